/*
 * Keeps one check state per list item in a vector that runs parallel to the items, and draws box
 * and text itself. The item hooks insert, erase or resize states so that positions keep matching.
 * Clicks and Space go through Toggle, which steps the state and fires the event, while SetState
 * changes it silently; both then invalidate just the one item, and the owner-draw message paints
 * it from the vector.
 */
#include "framework/controls/check_list_box.h"

#include <algorithm>

#include "framework/controls/owner_draw.h"
#include "framework/graphics/canvas_scope.h"
#include "framework/rtl/exceptions.h"

namespace fw {

namespace {
// The check box sits in a square of the item's height at the item's left.
constexpr int kBoxSize = 13;
}

TCheckListBox::TCheckListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}

void TCheckListBox::CreateParams(TCreateParams& Params) {
  TCustomListBox::CreateParams(Params);
  // With the fixed style all items share one height, which the window asks for through
  // CN_MEASUREITEM.
  Params.Style |= LBS_OWNERDRAWFIXED;
}

void TCheckListBox::CheckIndex(int Index) const {
  // Tested against the states, not the items, since the states are what the callers index.
  if (Index < 0 || Index >= static_cast<int>(states_.size())) {
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  }
}

TCheckBoxState TCheckListBox::State(int Index) const {
  CheckIndex(Index);
  return states_[static_cast<size_t>(Index)];
}

void TCheckListBox::SetState(int Index, TCheckBoxState value) {
  CheckIndex(Index);
  if (states_[static_cast<size_t>(Index)] == value) return;
  states_[static_cast<size_t>(Index)] = value;
  InvalidateItem(Index);
}

void TCheckListBox::SetItemHeight(int value) {
  // Before the window exists the height is only stored, and CN_MEASUREITEM hands it over later. At
  // least 1, so zero or negative values never reach the window.
  itemHeight_ = std::max(value, 1);
  if (HandleAllocated()) {
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, itemHeight_);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
}

// A reload (sorting, a whole new list) keeps the states by position.
void TCheckListBox::ItemsReloaded() { states_.resize(static_cast<size_t>(Items()->Count()), cbUnchecked); }

void TCheckListBox::ItemAdded(int index) {
  // A new item starts unchecked, and the states from its position on move up by one. The clamp
  // keeps the insert position valid, with an index past the end appending.
  states_.insert(states_.begin() + std::clamp(index, 0, static_cast<int>(states_.size())), cbUnchecked);
}

void TCheckListBox::ItemRemoved(int index) {
  if (index >= 0 && index < static_cast<int>(states_.size())) states_.erase(states_.begin() + index);
}

void TCheckListBox::InvalidateItem(int Index) {
  if (!HandleAllocated()) return;
  RECT rect{};
  // The rectangle is in client coordinates; LB_ERR means there is no such item and nothing to
  // repaint.
  if (SendMessageA(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
    InvalidateRect(Handle(), &rect, FALSE);
  }
}

// Does not check Index, so callers must test it against states_ first. With grayed allowed the
// cycle is unchecked, grayed, checked, unchecked. The new state is stored before the event fires,
// so a handler reads it already changed.
void TCheckListBox::Toggle(int Index) {
  TCheckBoxState& state = states_[static_cast<size_t>(Index)];
  switch (state) {
    case cbUnchecked: state = allowGrayed_ ? cbGrayed : cbChecked; break;
    case cbGrayed: state = cbChecked; break;
    case cbChecked: state = cbUnchecked; break;
  }
  InvalidateItem(Index);
  ClickCheck();
}

void TCheckListBox::ClickCheck() {
  if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && HandleAllocated()) {
    const LRESULT hit = SendMessageA(Handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(X, Y));
    const int index = LOWORD(hit);
    // The high word is set when the point lies below the last item.
    if (HIWORD(hit) == 0 && index < static_cast<int>(states_.size()) && X < itemHeight_) Toggle(index);
  }
  // The inherited handling runs for every press, whether or not it toggled a box.
  TCustomListBox::MouseDown(Button, Shift, X, Y);
}

void TCheckListBox::KeyPress(char& Key) {
  // Once per press: the held key's repeats toggle no more.
  if (Key == ' ' && !KeyPresses().Repeating()) {
    const int index = ItemIndex();
    // ItemIndex can be negative when no item is selected; Space then toggles nothing.
    if (index >= 0 && index < static_cast<int>(states_.size())) Toggle(index);
  }
  TCustomListBox::KeyPress(Key);
}

void TCheckListBox::DrawCheckItem(const DRAWITEMSTRUCT& item) {
  CanvasDCScope scope(&canvas_, item.hDC);
  canvas_.SetFont(Font());
  const TOwnerDrawState state = OwnerDrawState(item.itemState);
  const TRect rect = TRect::FromRECT(item.rcItem);
  canvas_.Brush()->SetColor(Color());
  // The square behind the box keeps the control's own colour even when the item is selected; only
  // the text part is highlighted.
  canvas_.FillRect(TRect{rect.Left, rect.Top, rect.Left + itemHeight_, rect.Bottom});
  const int index = static_cast<int>(item.itemID);
  // An empty list can still ask for drawing with item ID -1, which ends here after the background
  // is filled.
  if (index < 0 || index >= Items()->Count() || index >= static_cast<int>(states_.size())) return;

  // At the default height of 16 the box starts (16 - 13) / 2 = 1 pixel in from the left and top.
  RECT box{rect.Left + (itemHeight_ - kBoxSize) / 2, rect.Top + (rect.Height() - kBoxSize) / 2, 0, 0};
  box.right = box.left + kBoxSize;
  box.bottom = box.top + kBoxSize;
  UINT look = DFCS_BUTTONCHECK | DFCS_FLAT;
  switch (states_[static_cast<size_t>(index)]) {
    case cbChecked: look |= DFCS_CHECKED; break;
    // Assigned rather than added to, because the three-state box replaces the plain check box
    // type.
    case cbGrayed: look = DFCS_BUTTON3STATE | DFCS_FLAT | DFCS_CHECKED | DFCS_INACTIVE; break;
    case cbUnchecked: break;
  }
  DrawFrameControl(item.hDC, &box, DFC_BUTTON, look);

  const TRect text{rect.Left + itemHeight_, rect.Top, rect.Right, rect.Bottom};
  if (state.Contains(odSelected)) {
    canvas_.Brush()->SetColor(clHighlight);
    canvas_.Font()->SetColor(clHighlightText);
  }
  // Filled before the text, in the highlight colour if selected and otherwise in the control's
  // colour still set on the brush.
  canvas_.FillRect(text);
  canvas_.TextOut(text.Left + 2, text.Top, Items()->Strings(index));
  if (state.Contains(odFocused)) {
    const RECT focus = text.ToRECT();
    DrawFocusRect(item.hDC, &focus);
  }
}

void TCheckListBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CN_DRAWITEM:
      DrawCheckItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam));
      Message.Result = TRUE;
      return;
    case CN_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(Message.LParam)->itemHeight = static_cast<UINT>(itemHeight_);
      Message.Result = TRUE;
      return;
    default:
      break;
  }
  TCustomListBox::Dispatch(Message);
}

}  // namespace fw
