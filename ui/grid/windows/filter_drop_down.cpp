/*
 * Holds the settings of the grid's column filter list and the two popup lists that offer a
 * column's values. Both lists look at each message first, let two shared helpers act on a
 * cancel-mode notice or a loss of focus, and then pass the message to their base class. Taking a
 * value from the pick list hides it before OnSelect fires, while a tick in the check list fires
 * OnSelect without hiding anything.
 */
#include "ui/grid/windows/filter_drop_down.h"

#include "framework/controls/messages.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"

namespace ui {

TFilterDropDown::TFilterDropDown()
    : font_(std::make_unique<fw::TFont>()),
      glyph_(std::make_unique<fw::TBitmap>()),
      glyphActive_(std::make_unique<fw::TBitmap>()) {}

TFilterDropDown::~TFilterDropDown() = default;

void TFilterDropDown::Assign(fw::TPersistent* Source) {
  auto* src = dynamic_cast<TFilterDropDown*>(Source);
  // A null source or one of another type leaves this object unchanged.
  if (src == nullptr) return;
  AutoSize = src->AutoSize;
  Height = src->Height;
  Width = src->Width;
  Color = src->Color;
  ColumnWidth = src->ColumnWidth;
  font_->Assign(src->font_.get());
  // Each glyph setter raises OnChange. At the first call the plain fields and the font already
  // hold the new values, the active glyph only at the second.
  SetGlyph(src->glyph_.get());
  SetGlyphActive(src->glyphActive_.get());
}

void TFilterDropDown::SetGlyph(fw::TBitmap* value) {
  glyph_->Assign(value);
  FireEvent(Completed(), OnChange, this);
}

void TFilterDropDown::SetGlyphActive(fw::TBitmap* value) {
  glyphActive_->Assign(value);
  FireEvent(Completed(), OnChange, this);
}

bool DropListCancelMode(fw::TWinControl* list, TVxStringGrid* grid) {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  const fw::TPoint at = list->ScreenToClient(fw::TPoint{cursor.x, cursor.y});
  const fw::TRect own = list->ClientRect();
  // Right and Bottom lie outside the list: with a client width of 150, x from 0 to 149 counts as
  // inside and keeps the list open.
  if (at.X >= own.Left && at.X < own.Right && at.Y >= own.Top && at.Y < own.Bottom) return false;
  if (grid != nullptr) grid->FilterDropDownColumn = -1;
  list->Hide();
  return true;
}

void DropListFocusLost(fw::TWinControl* list) {
  // A list that is already hidden is left alone, so a focus loss that follows its own hiding does
  // nothing more.
  if (list->Visible()) list->Hide();
}

TDropList::TDropList(fw::TComponent* AOwner) : fw::TListBox(AOwner) {}

void TDropList::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_CANCELMODE) DropListCancelMode(this, Grid);
  if (Message.Msg == WM_KILLFOCUS) DropListFocusLost(this);
  fw::TListBox::Dispatch(Message);
}

void TDropList::Choose() {
  Hide();
  FireEvent(Completed(), OnSelect, this, ItemIndex());
}

void TDropList::KeyDown(WORD& Key, fw::TShiftState Shift) {
  fw::TListBox::KeyDown(Key, Shift);
  // Key comes by reference, so this tests what the base class left in it.
  if (Key == VK_RETURN) Choose();
}

void TDropList::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TListBox::MouseUp(Button, Shift, X, Y);
  Choose();
}

TDropCheckList::TDropCheckList(fw::TComponent* AOwner) : fw::TCheckListBox(AOwner) {}

void TDropCheckList::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_CANCELMODE) DropListCancelMode(this, Grid);
  if (Message.Msg == WM_KILLFOCUS) DropListFocusLost(this);
  fw::TCheckListBox::Dispatch(Message);
}

void TDropCheckList::ClickCheck() {
  fw::TCheckListBox::ClickCheck();
  FireEvent(Completed(), OnSelect, this, -1);
}

void TVxStringGrid::SetFilterDropDown(TFilterDropDown* value) { FilterDropDown()->Assign(value); }

}  // namespace ui
