// A drop-down whose picker is a plain panel, so the pop-up's protocol is seen without a real picker, and a
// fixture that opens it on a shown form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/controls/panel.h"
#include "framework/services/keystate.h"
#include "tests/ui_dropdown/dropdown_test_support.h"
#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_button.h"
#include "ui/dropdown/base/dropdown_form.h"

namespace ui::testing {

// The ways a user leaves a drop-down without changing anything: its pop-up opened and closed again, or the
// closed control left.
enum class LeaveBy {
  Enter,
  F4,
  AltUp,
  ButtonClick,
  ProgramCloseUp,
  OtherControl,
  OtherWindow,
  ClosedEscape,
  ClosedEnter,
  ClosedTab,
  ClosedOtherControl
};

struct LeaveWay {
  LeaveBy by;
  const char* name;
  bool opens;  // the pop-up is opened first (by F4)
};

inline constexpr LeaveWay kLeaveWays[] = {
    {LeaveBy::Enter, "Enter in the open pop-up", true},
    {LeaveBy::F4, "F4 in the open pop-up", true},
    {LeaveBy::AltUp, "Alt+Up in the open pop-up", true},
    {LeaveBy::ButtonClick, "a click on the button of the open pop-up", true},
    {LeaveBy::ProgramCloseUp, "CloseUp(false)", true},
    {LeaveBy::OtherControl, "a click on another control while open", true},
    {LeaveBy::OtherWindow, "another window activated while open", true},
    {LeaveBy::ClosedEscape, "Esc while closed", false},
    {LeaveBy::ClosedEnter, "Enter while closed", false},
    {LeaveBy::ClosedTab, "Tab while closed", false},
    {LeaveBy::ClosedOtherControl, "a click on another control while closed", false},
};

class PanelPicker : public TVxCustomDropDown {
 public:
  explicit PanelPicker(fw::TComponent* AOwner) : TVxCustomDropDown(AOwner), Panel(fw::Create<fw::TPanel>(this)) {
    Panel->SetBounds(0, 0, 120, 60);
    // Set before the pop-up exists, the picker keeps its own size for the first opening.
    SetControl(Panel);
  }

  fw::TPanel* Panel;
  // The value a closing by deactivation keeps (the pickers that keep it clear the flag here).
  bool KeepOnDeactivate = false;

  void BeforeDropDown() override {
    TVxCustomDropDown::BeforeDropDown();
    DropDownForm()->SetCancelOnDeactivate(!KeepOnDeactivate);
    SetControl(Panel);
  }
};

class PopupTest : public DropDownTest {
 public:
  PanelPicker* MakePicker(fw::TRect bounds = fw::TRect{20, 20, 220, 41}) {
    auto* picker = MakeDropDown<PanelPicker>(bounds);
    Form()->Show();
    ProcessMessages();
    return picker;
  }
  // Opens the pop-up and lets its window settle.
  TDropDownForm* Open(TVxCustomDropDown* dropDown) {
    dropDown->DropDown();
    ProcessMessages();
    return dropDown->DropDownForm();
  }
  // The user presses and releases the mouse on the drop-down's button, through the message queue; false
  // when no pop-up showed within ten seconds.
  bool OpenByClick(TVxCustomDropDown* dropDown) {
    const HWND button = dropDown->Button()->Handle();
    RECT r{};
    GetClientRect(button, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(button, WM_LBUTTONUP, 0, at);
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (dropDown->DropDownForm() == nullptr || !dropDown->DropDownForm()->Visible()) {
      if (GetTickCount64() >= deadline) return false;
      ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    ProcessMessages();
    return true;
  }
  // Esc closes the open pop-up; a click on the button may open it again once the reopening guard is over,
  // waited out while it holds.
  void CloseWithEscape(TVxCustomDropDown* dropDown) {
    SendMessageA(dropDown->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    ProcessMessages();
    TDropDownForm* popup = dropDown->DropDownForm();
    for (int waited = 0; popup != nullptr && popup->ReopenGuarded() && waited < 1000; waited += 10) Sleep(10);
  }
  // A key through the message queue as the keyboard sends it to the focused window (or the control's), Alt
  // as a system key with the Alt key held meanwhile.
  void PressOnFocus(TVxCustomDropDown* dropDown, WORD key, bool alt = false) {
    const auto held = [alt](int k) -> SHORT { return alt && k == VK_MENU ? SHORT(-32768) : SHORT(0); };
    const fw::ServiceDouble<SHORT(int)> state(fw::KeyState, held);
    const fw::ServiceDouble<SHORT(int)> now(fw::AsyncKeyState, held);
    const HWND focus = GetFocus();
    const HWND window = focus != nullptr ? focus : dropDown->Handle();
    const LPARAM altBit = alt ? (LPARAM{1} << 29) : 0;
    PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | altBit);
    PostMessageA(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u) | altBit);
    ProcessMessages();
  }
  // A plain edit on the form beside the drop-down, to click on.
  fw::TEdit* OtherControl() {
    if (otherControl_ == nullptr) otherControl_ = Make<fw::TEdit>(fw::TRect{20, 120, 170, 144});
    return otherControl_;
  }
  // Leaves the drop-down without changing anything (the ways that open it expect it opened, by F4).
  void Leave(const LeaveWay& way, TVxCustomDropDown* dropDown) {
    switch (way.by) {
      case LeaveBy::Enter:
      case LeaveBy::ClosedEnter: PressOnFocus(dropDown, VK_RETURN); break;
      case LeaveBy::F4: PressOnFocus(dropDown, VK_F4); break;
      case LeaveBy::AltUp: PressOnFocus(dropDown, VK_UP, true); break;
      case LeaveBy::ButtonClick: {
        // The press activates the form first, which takes the activation from the pop-up; the reopening
        // guard then keeps the click from opening it again.
        SetForegroundWindow(Form()->Handle());
        SetActiveWindow(Form()->Handle());
        const HWND button = dropDown->Button()->Handle();
        RECT r{};
        GetClientRect(button, &r);
        PostClick(button, r.right / 2, r.bottom / 2);
        break;
      }
      case LeaveBy::ProgramCloseUp: dropDown->CloseUp(false); break;
      case LeaveBy::OtherControl:
      case LeaveBy::ClosedOtherControl:
        SetForegroundWindow(Form()->Handle());
        OtherControl()->SetFocus();
        break;
      case LeaveBy::OtherWindow: ActivateOtherForm(); break;
      case LeaveBy::ClosedEscape: PressOnFocus(dropDown, VK_ESCAPE); break;
      case LeaveBy::ClosedTab: PressOnFocus(dropDown, VK_TAB); break;
    }
    ProcessMessages();
  }
  // The pop-up window's place and size on the screen.
  static RECT WindowRect(fw::TWinControl* control) {
    RECT r{};
    GetWindowRect(control->Handle(), &r);
    return r;
  }
  // Activates another top-level window, which closes an open pop-up; false when the activation never came.
  bool ActivateOtherForm() {
    if (other_ == nullptr) {
      other_ = fw::Create<fw::TForm>(&App());
      other_->SetBounds(500, 400, 100, 80);
    }
    other_->Show();
    SetForegroundWindow(other_->Handle());
    SetActiveWindow(other_->Handle());
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (GetActiveWindow() != other_->Handle()) {
      if (GetTickCount64() >= deadline) return false;
      ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    ProcessMessages();
    return true;
  }

 private:
  fw::TForm* other_ = nullptr;
  fw::TEdit* otherControl_ = nullptr;
};

}  // namespace ui::testing
