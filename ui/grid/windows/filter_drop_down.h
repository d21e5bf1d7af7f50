// TFilterDropDown: the look and size of the string grid's column filter list, and the glyphs a filter
// row shows for a column without and with a condition. The grid owns it and sets OnChange to repaint
// itself when a glyph changes. TDropList and TDropCheckList: the pick list and the check list the grid
// pops up for a column's values; both are made by the grid, parented to it, hidden and sized 0 until
// shown, and report a choice through OnSelect. GUI thread only.
#pragma once

#include <memory>
#include <functional>

#include "framework/classes/events.h"
#include "framework/classes/persistent.h"
#include "framework/controls/check_list_box.h"
#include "framework/controls/list_box.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/font.h"

namespace ui {

class TVxStringGrid;

class TFilterDropDown : public fw::TPersistent {
 public:
  TFilterDropDown();
  ~TFilterDropDown() override;
  // Copies every published setting (font and glyphs by copying) from another TFilterDropDown.
  void Assign(fw::TPersistent* Source) override;

  bool AutoSize = false;
  int Height = 150;
  int Width = 150;
  fw::TColor Color = fw::clWindow;
  bool ColumnWidth = false;
  fw::TFont* Font() const { return font_.get(); }
  void SetFont(fw::TFont* value) { font_->Assign(value); }
  // Shown for a column without a condition.
  fw::TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(fw::TBitmap* value);
  // Shown for a column with a condition.
  fw::TBitmap* GlyphActive() const { return glyphActive_.get(); }
  void SetGlyphActive(fw::TBitmap* value);
  fw::TNotifyEvent OnChange;

 private:
  std::unique_ptr<fw::TFont> font_;
  std::unique_ptr<fw::TBitmap> glyph_;
  std::unique_ptr<fw::TBitmap> glyphActive_;
};

// Sender and the chosen item (-1 from the check list's ticks).
using TDropSelectEvent = std::function<void(fw::TObject* Sender, int ItemIndex)>;

// Hides itself and resets the grid's open column on a cancel-mode notice outside its own rectangle.
bool DropListCancelMode(fw::TWinControl* list, TVxStringGrid* grid);
// Hides a shown list that lost the focus (Tab, or the program focusing another control); the grid's open column
// stays until the next release elsewhere, as after a value is taken.
void DropListFocusLost(fw::TWinControl* list);

class TDropList : public fw::TListBox {
 public:
  explicit TDropList(fw::TComponent* AOwner);
  void Dispatch(fw::TMessage& Message) override;
  TVxStringGrid* Grid = nullptr;
  TDropSelectEvent OnSelect;

 protected:
  // Return hides the list and reports the current item.
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  // A mouse release hides the list and reports the current item.
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  void Choose();
};

class TDropCheckList : public fw::TCheckListBox {
 public:
  explicit TDropCheckList(fw::TComponent* AOwner);
  void Dispatch(fw::TMessage& Message) override;
  TVxStringGrid* Grid = nullptr;
  TDropSelectEvent OnSelect;

 protected:
  // A tick or untick reports -1.
  void ClickCheck() override;
};

}  // namespace ui
