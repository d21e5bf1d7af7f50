// The main form in process: its own application, a scratch program folder, the board library stand-in,
// no real sleeping, message boxes answered by the test, and the user's mouse and keys through the queue.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/app/zedarave.h"
#include "framework/classes/strings.h"
#include "framework/controls/win_control.h"
#include "fake_board_api.h"
#include "framework/forms/application.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/clock.h"
#include "framework/services/messagebox.h"
#include "framework/rtl/programfolder.h"
#include "tests/support/scratch_folder.h"

namespace trelvik::testing {

inline std::vector<std::string> Lines(fw::TStrings* strings) {
  std::vector<std::string> lines;
  for (int i = 0; i < strings->Count(); ++i) lines.push_back(strings->Strings(i));
  return lines;
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Drain();
    app_ = std::make_unique<fw::TApplication>();
  }
  void TearDown() override {
    app_.reset();
    Drain();
  }
  static void Drain() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message != WM_QUIT) DispatchMessageA(&msg);
    }
  }
  // Makes the main form as the program does (its creation handler runs inside).
  TZedArave* MakeForm() {
    TZedArave* form = nullptr;
    app_->CreateForm(form);
    return form;
  }
  // A form whose start-up discovery bound the given boards: output no longer suspended, the library's
  // calls so far forgotten.
  TZedArave* DiscoveredForm(std::vector<FakeBoard> boards) {
    folder_.Write("CONFIG.INI", "[SETTINGS]\r\nDEVICE_LOAD_DELAY=2\r\n");
    Boards().boards = std::move(boards);
    TZedArave* form = MakeForm();
    form->Load_Input_Assignments("");
    form->refresh_devices(0, 2);
    form->output_suspended = false;
    Boards().calls.clear();
    return form;
  }
  // The window as the program shows it in program mode, the status page's settings on view, started from the
  // given CONFIG.INI (none: the file stays as it is).
  TZedArave* ShownInProgramMode(const std::optional<std::string>& config) {
    if (config) folder_.Write("CONFIG.INI", *config);
    TZedArave* form = MakeForm();
    form->Timer1->SetEnabled(false);
    form->Load_Input_Assignments("");
    form->Show();
    form->Button35Click();
    app_->ProcessMessages();
    return form;
  }
  // A window's rectangle on the screen.
  static RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
  }
  // Frees the form, running its shut-down (none when making it failed).
  void FreeForm(TZedArave* form) {
    if (form != nullptr) form->Free();
  }
  // The user's mouse and keys, through the message queue.
  // The deepest window under the point of the window's client area that the system would give the mouse.
  static HWND WindowAt(HWND window, POINT client) {
    for (;;) {
      const HWND child =
          ChildWindowFromPointEx(window, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
      if (child == nullptr || child == window) return window;
      MapWindowPoints(window, child, &client, 1);
      window = child;
    }
  }
  // A left click at the centre of the control (a point of the form's client area for the window-less ones), to
  // whatever window lies there.
  void Click(TZedArave* form, fw::TControl* control, POINT at = {-1, -1}) {
    if (at.x < 0) at = POINT{control->Width() / 2, control->Height() / 2};
    if (auto* windowed = dynamic_cast<fw::TWinControl*>(control); windowed != nullptr && windowed->HandleAllocated()) {
      MapWindowPoints(windowed->Handle(), form->Handle(), &at, 1);
    } else {
      MapWindowPoints(control->Parent()->Handle(), form->Handle(), &at, 1);
      at.x += control->Left();
      at.y += control->Top();
    }
    ClickAt(form, at);
  }
  void ClickAt(TZedArave* form, POINT client) {
    const HWND target = WindowAt(form->Handle(), client);
    MapWindowPoints(form->Handle(), target, &client, 1);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    PostMessageA(target, WM_MOUSEMOVE, 0, at);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(target, WM_LBUTTONUP, 0, at);
    app_->ProcessMessages();
  }
  // A key pressed in the focused window, Ctrl held or not (in the thread's keyboard state as well, which the
  // message loop's translation into characters reads).
  void Press(WORD key, bool ctrl = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    const HWND to = GetFocus();
    const UINT scan = MapVirtualKeyA(key, 0);
    PostMessageA(to, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageA(to, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
    app_->ProcessMessages();
    state[VK_CONTROL] = state[VK_LCONTROL] = 0;
    SetKeyboardState(state);
  }
  // Ctrl+V in the focused window, the clipboard holding the text.
  void Paste(const std::string& text) {
    PutOnClipboard(text);
    Press('V', true);
  }
  static void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
  }

  FakeBoardLibrary& Boards() { return api_.library(); }
  fw::TApplication& App() { return *app_; }

  ScratchFolder folder_{"main_form"};
  fw::ServiceDouble<std::string()> programFolder_{fw::ProgramFolder, [this] { return folder_.Path(); }};
  fw::ServiceDouble<void(std::uint32_t)> noSleep_{fw::SleepMs, [](std::uint32_t) {}};
  // A message is always waiting: the idle handler runs one pass and returns.
  fw::ServiceDouble<bool(std::uint32_t)> noWait_{fw::WaitForMessageMs, [](std::uint32_t) { return true; }};
  std::vector<fw::MessageBoxRequest> asked_;
  int answer_ = IDCANCEL;
  fw::ServiceDouble<int(const fw::MessageBoxRequest&)> boxes_{fw::ShowMessageBox,
                                                               [this](const fw::MessageBoxRequest& r) {
                                                                 asked_.push_back(r);
                                                                 return answer_;
                                                               }};
  FakeBoardApi api_;
  std::unique_ptr<fw::TApplication> app_;
};

}  // namespace trelvik::testing
