// TVxRichEdit: the grid's rich edit. One instance edits rich-text cells in place, growing its row as the
// text asks for more height; a second, hidden one lays out and measures rich-text cells for painting. The
// grid locks the editor's resize requests while it loads a cell into it.
#pragma once

#include "framework/controls/rich_edit.h"

namespace ui {

class TVxStringGrid;

class TVxRichEdit : public fw::TRichEdit {
 public:
  // The owner, when it is a grid, is the grid served.
  explicit TVxRichEdit(fw::TComponent* AOwner);

  // Makes the window anew (the grid does so before each edit).
  void RebuildWindow() { RecreateWnd(); }
  void LockResize() { locked_ = true; }
  void UnlockResize() { locked_ = false; }
  bool ResizeLocked() const { return locked_; }
  // The size the content last asked for.
  int ReqWidth = 0;
  int ReqHeight = 0;
  // Set before the window is made: the window is transparent (the hidden renderer's).
  bool TransparentWindow = false;
  TVxStringGrid* Grid() const { return grid_; }

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void RequestSize(const fw::TRect& Rect) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;

 private:
  TVxStringGrid* grid_ = nullptr;
  bool locked_ = false;
};

}  // namespace ui
