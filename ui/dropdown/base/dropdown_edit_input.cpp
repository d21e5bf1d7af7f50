// The drop-down edit's keys, mouse, focus, borders and the highlighted value of the editor-disabled mode.
#include <windows.h>
#include <windowsx.h>

#include <utility>

#include "framework/forms/form.h"
#include "framework/forms/screen.h"
#include "framework/graphics/canvas.h"
#include "framework/services/keystate.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// The window DC (border included) of a window, released at the end of the scope.
class WholeWindowDC {
 public:
  // GetWindowDC reaches the border as well as the client area, so everything drawn through this DC
  // counts from the window's own top left corner. The call can fail and leave a null DC, which the
  // destructor checks for.
  explicit WholeWindowDC(HWND window) : window_(window), dc_(GetWindowDC(window)) {}
  // A copy would release the same DC a second time, so there is exactly one owner.
  WholeWindowDC(const WholeWindowDC&) = delete;
  WholeWindowDC& operator=(const WholeWindowDC&) = delete;
  ~WholeWindowDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The nearest form among the control's parents; null when the chain holds none.
fw::TCustomForm* NearestForm(fw::TControl* control) {
  // The walk starts at the parent, so a control that is itself a form is not returned, and it
  // passes through nested panels until one parent turns out to be a form.
  for (fw::TWinControl* parent = control->Parent(); parent != nullptr; parent = parent->Parent()) {
    if (auto* form = dynamic_cast<fw::TCustomForm*>(parent)) return form;
  }
  return nullptr;
}

// Posted rather than sent, so the message being handled now finishes before the other window sees
// the key. The key-up carries bits 30 and 31 (was down, is being released), as a real WM_KEYUP
// does.
void PostKeyTo(HWND window, WORD key) {
  PostMessageA(window, WM_KEYDOWN, key, 0);
  PostMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u));
}

}  // namespace

// ---- keys ----

bool TVxCustomDropDown::IsUserActionMessage(UINT Msg) {
  // Only these messages get the one-change wrapping in WndProc. Text written by the program
  // arrives through other messages and is reported without it.
  switch (Msg) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MOUSEWHEEL:
    case WM_CUT: case WM_PASTE: case WM_CLEAR: case WM_UNDO: case EM_UNDO:
      return true;
    default:
      return false;
  }
}

void TVxCustomDropDown::WndProc(fw::TMessage& Message) {
  // A user's action is one change at most: OnChange once, when the control holds something else at its end.
  if (IsUserActionMessage(Message.Msg)) {
    HandleWhole([&] { AsOneChange([&] { HandleMessage(Message); }); });
    return;
  }
  HandleWhole([&] { HandleMessage(Message); });
}

// Calls nest: closing the pop-up inside a key message moves the focus back here, and the resulting
// focus message enters again before the first one has ended.
void TVxCustomDropDown::HandleWhole(const std::function<void()>& Handling) { changeRaised_.Handle(Handling); }

void TVxCustomDropDown::HandleMessage(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_KEYDOWN:
      // True means the key is finished with: either it was dropped, or KeyDownSwallowed has
      // already given it to the base class. Passing it on here as well would handle it twice.
      if (!Designing() && KeyDownSwallowed(Message)) return;
      break;
    case WM_GETDLGCODE:
      // The edit's own answer: the framework's handlers have no say.
      DefaultHandler(Message);
      return;
    case EM_SETREADONLY:
      // The edit takes its new read-only state first; the button is repainted after that.
      fw::TCustomMaskEdit::WndProc(Message);
      if (button_ != nullptr) button_->Button()->Invalidate();
      return;
    default:
      break;
  }
  fw::TCustomMaskEdit::WndProc(Message);
}

// Returns true when the caller must not pass the key on. With the editor disabled the key is
// mostly dropped; with it enabled the base handles it in here, because some steps have to come
// before and some after.
bool TVxCustomDropDown::KeyDownSwallowed(fw::TMessage& Message) {
  const auto key = static_cast<WORD>(Message.WParam);
  const bool altToggle = fw::IsKeyDown(VK_MENU) && (key == VK_UP || key == VK_DOWN);
  // Done before the branches, so Alt+Up and Alt+Down work in both editor modes. ShowDropDown
  // itself refuses a disabled or read-only control.
  if (altToggle) ToggleDropDown();
  if (!editorEnabled_ && Enabled()) {
    if (!ReadOnly()) {
      // HideDropDown does nothing while the pop-up is hidden, so these calls need no check of
      // their own.
      if (key == VK_RETURN) HideDropDown(false);
      if (key == VK_ESCAPE) HideDropDown(true);
      if (key == VK_F4) ToggleDropDown();
    }
    // Only Enter and Esc go on; nothing else moves the caret or reaches the key events.
    return key != VK_RETURN && key != VK_ESCAPE;
  }
  // Ctrl+Tab and Ctrl+Enter take the ordinary route through HandleMessage and leave the pop-up as
  // it is.
  if (fw::IsKeyDown(VK_CONTROL) && (key == VK_TAB || key == VK_RETURN)) return false;
  // Set before the base deletes anything, so code that runs during the deletion already finds the
  // control modified.
  if (key == VK_DELETE) SetModifiedFlag(true);
  {
    // The key events see Alt too: they must not toggle the pop-up back.
    const FlagScope toggled(altToggled_, altToggle);
    fw::TCustomMaskEdit::WndProc(Message);
  }
  // Works on the text left after the deletion, so it has to follow the base call.
  if (key == VK_DELETE && editType_ == 7) FormatThousands();
  // These tests use the copy of the key taken at the start. A key handler that clears the key in
  // the message does not stop the pop-up from closing or toggling.
  if (key == VK_RETURN) HideDropDown(false);
  if (key == VK_ESCAPE) HideDropDown(true);
  if (key == VK_F4) ToggleDropDown();
  return true;
}

// ShowDropDown may refuse; droppedDown_ then stays false and the next call tries to open again.
void TVxCustomDropDown::ToggleDropDown() {
  if (droppedDown_) {
    HideDropDown(false);
  } else {
    ShowDropDown();
  }
}

void TVxCustomDropDown::KeyDown(WORD& Key, fw::TShiftState Shift) {
  fw::TCustomMaskEdit::KeyDown(Key, Shift);
  // Key is read after the base call, so a handler that sets it to 0 prevents the toggle.
  // altToggled_ is set while KeyDownSwallowed passes on a key it has already acted on; without
  // that test Alt+Down would open the pop-up and close it at once.
  if (Shift.Contains(fw::ssAlt) && (Key == VK_UP || Key == VK_DOWN) && !altToggled_) ToggleDropDown();
}

void TVxCustomDropDown::KeyPress(char& Key) {
  fw::TCustomMaskEdit::KeyPress(Key);
  // The edit would beep at Enter.
  if (Key == '\r') Key = 0;
}

void TVxCustomDropDown::WantSpecialKey(fw::TMessage& Message) {
  fw::TCustomForm* form = NearestForm(this);
  if (form == nullptr) return;  // not handled: the control does not claim the key
  const auto key = static_cast<WORD>(Message.WParam);
  // With key preview on, the form deals with the keys first and nothing is posted to the parent
  // from here.
  if (!form->KeyPreview()) {
    if (key == VK_ESCAPE) {
      SelectValue();
      modifiedFlag_ = false;
      // The base call below then finds no key in the message; the parent gets its own posted Esc
      // instead. The local copy still says Esc for the last test.
      Message.WParam = 0;
      Message.Result = 0;
      if (Parent() != nullptr) PostKeyTo(Parent()->Handle(), VK_ESCAPE);
    } else if (key == VK_RETURN && Parent() != nullptr && Parent()->HandleAllocated() &&
               GetFocus() == Parent()->Handle()) {
      // Enter goes on only while the parent window itself has the focus: the edit's own Enter (closing the
      // pop-up, a grid editor's leaving the cell) is not answered a second time by its parent.
      PostKeyTo(Parent()->Handle(), VK_RETURN);
    }
  }
  fw::TCustomMaskEdit::Dispatch(Message);
  // Has to follow the base call, which may write the result. With the pop-up open the control
  // claims Esc, so the key closes the pop-up and is not taken as the form's cancel key.
  if (key == VK_ESCAPE && droppedDown_) Message.Result = 1;
}

// ---- messages ----

void TVxCustomDropDown::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_SIZE:
      // The base goes first, so the button is placed by the new size.
      fw::TCustomMaskEdit::Dispatch(Message);
      UpdateButtonBounds();
      return;
    case WM_CHAR: CharTyped(Message); return;
    case WM_CUT: case WM_COPY: case WM_PASTE: ClipboardMessage(Message); return;
    case WM_SETFOCUS: FocusReceived(Message); return;
    case WM_KILLFOCUS: FocusLost(Message); return;
    case fw::CN_COMMAND:
      if (ChangeSuppressed(Message)) return;
      break;
    case fw::CM_TEXTCHANGED:
      if (silentWrite_) {
        // The control's own rewrite: only the edit's change report is left out, the rest goes on.
        fw::TWinControl::Dispatch(Message);
        return;
      }
      break;
    case WM_LBUTTONDOWN: LeftButtonDown(Message); return;
    case WM_LBUTTONUP: LeftButtonUp(Message); return;
    case WM_PAINT:
      // The base paints the ordinary edit first; the highlighted value and the borders are then
      // drawn over it.
      fw::TCustomMaskEdit::Dispatch(Message);
      DrawFocusedText();
      if (borderColor_ != fw::clNone || focusBorderColor_ != fw::clNone || (!Enabled() && disabledBorder_)) {
        DrawBorders();
      }
      return;
    case WM_NCPAINT:
      fw::TCustomMaskEdit::Dispatch(Message);
      if (borderColor_ != fw::clNone || focusBorderColor_ != fw::clNone) DrawBorders();
      return;
    case fw::CM_ENABLEDCHANGED:
      fw::TCustomMaskEdit::Dispatch(Message);
      if (button_ != nullptr) button_->SetEnabled(Enabled());
      return;
    case fw::CM_ENTER:
      // With the left button down the focus came from a click, which places the caret itself, so
      // the value is not selected.
      if (AutoSelect() && !fw::IsKeyDown(VK_LBUTTON)) SelectValue();
      fw::TCustomMaskEdit::Dispatch(Message);
      DrawBorders();
      return;
    case fw::CM_EXIT: {
      fw::TCustomMaskEdit::Dispatch(Message);
      // The window may still hold the focus while it is told that it loses it.
      const FlagScope leaving(focusLeaving_);
      DrawBorders();
      return;
    }
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      fw::TCustomMaskEdit::Dispatch(Message);
      // Messages about a child control can pass through here too, with that child in LParam. Only
      // this control's own, or one naming no control, changes the hover state.
      if (reinterpret_cast<fw::TControl*>(Message.LParam) == this || Message.LParam == 0) {
        MouseInside(Message.Msg == fw::CM_MOUSEENTER);
      }
      return;
    case fw::CM_PARENTFONTCHANGED:
      fw::TCustomMaskEdit::Dispatch(Message);
      if (label_ != nullptr && ParentFont()) {
        label_->Font()->Assign(Font());
        UpdateLabel();
      }
      return;
    case fw::CM_FONTCHANGED:
      fw::TCustomMaskEdit::Dispatch(Message);
      // Without a window there is no rectangle to set; DoEnter sets it again when the control is
      // entered.
      if (HandleAllocated()) SetEditRect();
      return;
    case fw::CM_VISIBLECHANGED:
      fw::TCustomMaskEdit::Dispatch(Message);
      if (label_ != nullptr && !label_->Caption().empty()) label_->SetVisible(Visible());
      return;
    case fw::CM_WANTSPECIALKEY:
      WantSpecialKey(Message);
      return;
    default:
      break;
  }
  fw::TCustomMaskEdit::Dispatch(Message);
}

void TVxCustomDropDown::DoEnter() {
  SetEditRect();
  fw::TCustomMaskEdit::DoEnter();
}

// ---- mouse ----

void TVxCustomDropDown::LeftButtonDown(fw::TMessage& Message) {
  if (!editorEnabled_) {
    fw::TCustomMaskEdit::Dispatch(Message);
    // TryShowDropDown, unlike ShowDropDown, respects the reopening guard, so the click that has
    // just closed the pop-up does not open it again.
    TryShowDropDown();
    return;
  }
  const fw::TPoint point{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
  const int index = CharFromPos(point);
  const int start = SelStart();
  const int length = SelLength();
  // Both ends count as inside: with start 2 and length 3, positions 2 to 5 keep the selection.
  // Without the focus the press goes to the base, which lets the edit take the focus.
  if (length > 0 && index >= start && index <= start + length && Focused()) {
    // A press inside the selection keeps it (the start of dragging it elsewhere).
    buttonDownInSelection_ = true;
    Message.Result = 0;
    return;
  }
  fw::TCustomMaskEdit::Dispatch(Message);
}

void TVxCustomDropDown::LeftButtonUp(fw::TMessage& Message) {
  if (!editorEnabled_ || ReadOnly()) DrawFocusedText();
  // The edit never saw this press, so the caret is placed here at the release point and the
  // selection ends.
  if (buttonDownInSelection_) {
    const int index = CharFromPos(fw::TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
    SetSelStart(index);
    SetSelLength(0);
  }
  buttonDownInSelection_ = false;
  fw::TCustomMaskEdit::Dispatch(Message);
}

bool TVxCustomDropDown::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  // The base's answer is returned unchanged, whether or not the item moves.
  const bool handled = fw::TCustomMaskEdit::DoMouseWheelDown(Shift, MousePos);
  if (UserMayChange()) SelectNextItem();
  return handled;
}

bool TVxCustomDropDown::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  const bool handled = fw::TCustomMaskEdit::DoMouseWheelUp(Shift, MousePos);
  if (UserMayChange()) SelectPreviousItem();
  return handled;
}

void TVxCustomDropDown::MouseInside(bool Value) {
  // Repeated messages with the same state redraw nothing.
  if (!Enabled() || mouseInside_ == Value) return;
  mouseInside_ = Value;
  DrawBorders();
}

// ---- painting ----

void TVxCustomDropDown::DrawFocusedText() {
  // The highlight stands in for a caret and selection, so it is drawn only when the editor is
  // disabled and the control's window holds the focus.
  if (editorEnabled_ || !focusDraw_ || Designing() || !HandleAllocated() || GetFocus() != Handle()) return;
  // Declared before the canvas, so the DC is released after the canvas is gone.
  const WholeWindowDC dc(Handle());
  fw::TCanvas canvas;
  canvas.SetHandle(dc.Get());
  // In window coordinates, leaving the border and the button free. With width 100 and buttonWidth_
  // 17 the box runs from 2 to 82 and the text from 4 to 79.
  fw::TRect r{2, 2, Width() - buttonWidth_ - 1, Height() - 2};
  canvas.Pen()->SetColor(fw::clBlack);
  canvas.Brush()->SetColor(fw::clHighlight);
  canvas.Rectangle(r);
  r.Left += 2;
  r.Right -= 3;
  canvas.SetFont(Font());
  canvas.Font()->SetColor(fw::clHighlightText);
  SetBkMode(canvas.Handle(), TRANSPARENT);
  RECT text = r.ToRECT();
  const std::string value = Text();
  DrawTextA(canvas.Handle(), value.c_str(), static_cast<int>(value.size()), &text, DT_SINGLELINE | DT_VCENTER);
  // Detaches the DC, which belongs to the scope object above and not to the canvas.
  canvas.SetHandle(nullptr);
}

bool TVxCustomDropDown::Hot() {
  if (Designing()) return false;
  return mouseInside_ || fw::Screen->ActiveControl() == this;
}

void TVxCustomDropDown::DrawBorders() {
  // An enabled control with neither colour set keeps the border the base drew, and its button's
  // focus state is not touched here. A disabled one goes on, for the disabled border.
  if (Enabled() && borderColor_ == fw::clNone && focusBorderColor_ == fw::clNone) return;
  if (HandleAllocated()) {
    const WholeWindowDC dc(Handle());
    DrawBorder(dc.Get());
  }
  if (button_ != nullptr) {
    button_->Button()->SetFocused(Designing() ? Enabled() : mouseInside_ || fw::Screen->ActiveControl() == this);
  }
}

void TVxCustomDropDown::DrawBorder(HDC DC) {
  if (Designing()) return;
  RECT window{};
  GetWindowRect(Handle(), &window);
  // The screen rectangle is moved to the origin, as the window DC expects: 300,200 to 400,221
  // becomes 0,0 to 100,21.
  RECT r{0, 0, window.right - window.left, window.bottom - window.top};
  const bool focused = GetFocus() == Handle() && !focusLeaving_;
  auto frame = [&](fw::TColor color) {
    // FrameRect paints a one-pixel ring. ColorToRGB comes first because system colours such as
    // clBtnFace are codes, not RGB values.
    const fw::GdiObject<HBRUSH> brush(CreateSolidBrush(fw::ColorToRGB(color)));
    FrameRect(DC, &r, brush.Get());
  };
  // The first matching case wins. With both colours set, an unfocused control gets borderColor_
  // and a focused one focusBorderColor_. With only focusBorderColor_ set, an unfocused control
  // draws nothing here.
  if (!Enabled() && themed_ && disabledBorder_) {
    frame(0xC0C0C0);
  } else if (borderColor_ != fw::clNone && (!focused || focusBorderColor_ == fw::clNone)) {
    frame(borderColor_);
  } else if (focusBorderColor_ != fw::clNone) {
    if (focused) frame(focusBorderColor_);
  } else {
    const bool hot = Hot();
    const fw::TColor color = hot ? fw::clBtnFace : (Parent() != nullptr ? Parent()->Brush()->Color() : fw::clBtnFace);
    if (hot) {
      // BF_ADJUST shrinks the rectangle by the edge just drawn, so the frame that follows lies
      // inside it.
      DrawEdge(DC, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
      frame(color);
    } else {
      frame(color);
      // The second ring completes a two-pixel border in the parent's colour, which makes the
      // control look flat.
      InflateRect(&r, -1, -1);
      frame(color);
    }
  }
}

}  // namespace ui
