// TVxRichEdit: the grid's rich edit. One instance edits rich-text cells in place, growing its row as the
// text asks for more height; a second, hidden one lays out and measures rich-text cells for painting. The
// grid locks the editor's resize requests while it loads a cell into it.
#pragma once

#include <functional>
#include <string>

#include "framework/controls/rich_edit.h"

namespace ui {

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
  // Set by the grid's rich-text kind that made it: the size its content asks for (the editor's row grows, the
  // renderer keeps it), and a key it hands to the grid while it edits (Escape while shown, Up and Down).
  std::function<void(TVxRichEdit* Sender, const fw::TRect& Requested)> SizeRequestRelay;
  std::function<void(WORD Key)> GridKeyRelay;
  // Tab while the grid moves between cells by Tab (asked before the key comes), handed to the grid with its
  // direction; the form would take it as a focus move out of the grid.
  std::function<bool()> TabWanted;
  std::function<void(bool Backward)> TabRelay;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void RequestSize(const fw::TRect& Rect) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void Dispatch(fw::TMessage& Message) override;

 private:
  // Made by a grid (its owner): its relays serve that grid.
  bool inGrid_ = false;
  bool locked_ = false;
};

// A rich edit's content as the text a cell keeps: its rich text (empty for no content); and a cell's text loaded
// into a rich edit (none: emptied), its inverse.
std::string RichTextOf(fw::TRichEdit* RichEdit);
void LoadRichText(fw::TRichEdit* RichEdit, const std::string& text);

}  // namespace ui
