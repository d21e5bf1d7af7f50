// A press of the left button held on a window while a message box comes and is answered OK, then its release on
// the same point, as a user's hand gives them: the box comes from a timer while the button is held (owned by
// nothing, or by the form), or from the focused edit's exit as the press takes the focus (as an edit holding a
// text it cannot take shows one). The caller states what the press and its release changed.
#pragma once

#include <windows.h>

#include <utility>

#include "framework/controls/edit.h"
#include "tests/support/posted_input.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/real_mouse.h"

namespace trelvik::testing {

enum class BoxBetween { kTimersBox, kTimersBoxOfTheForm, kTheFocusedEditsExit };

inline constexpr std::pair<BoxBetween, const char*> kBoxesBetween[] = {
    {BoxBetween::kTimersBox, "a press a timer's message box interrupts, released after it"},
    {BoxBetween::kTimersBoxOfTheForm, "a press a timer's message box of the form interrupts, released after it"},
    {BoxBetween::kTheFocusedEditsExit, "a press the focused edit's message box interrupts, released after it"},
};

namespace interrupted_press {

inline HWND boxOwner = nullptr;
inline int boxesShown = 0;

inline void CALLBACK AnswerTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

inline void ShowTheBox(const char* text) {
  SetTimer(nullptr, 0, 50, &AnswerTheBox);
  MessageBoxA(boxOwner, text, "Check", MB_OK);
  ++boxesShown;
}

inline void CALLBACK ShowTheBoxNow(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  ShowTheBox("The link was lost.");
}

}  // namespace interrupted_press

// `edit`: an edit of the form, not the window pressed; it has the focus before the press when the box comes from
// its exit. The release comes over the point pressed, or over `releasedAt` of `releasedOn` when one is given.
// False when the press, the box or the release did not come as meant.
inline bool PressPastAMessageBox(fw::TApplication& app, RealKeyboard& keys, fw::TCustomEdit* edit, HWND window,
                                 POINT at, BoxBetween between, HWND releasedOn = nullptr, POINT releasedAt = {}) {
  namespace box = interrupted_press;
  RealMouse mouse(app);
  box::boxesShown = 0;
  box::boxOwner = between == BoxBetween::kTimersBoxOfTheForm ? GetAncestor(window, GA_ROOT) : nullptr;
  bool pressed = false;
  if (between == BoxBetween::kTheFocusedEditsExit) {
    edit->SetFocus();
    if (!FocusCameTo(keys, edit->Handle())) return false;
    // The edit's value is put right after the box: a second exit finds nothing to tell.
    edit->OnExit = [](fw::TObject*) {
      if (box::boxesShown == 0) box::ShowTheBox("The value cannot be taken.");
    };
    pressed = mouse.Press(window, at);
  } else {
    pressed = mouse.Press(window, at);
    SetTimer(nullptr, 0, 10, &box::ShowTheBoxNow);
  }
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (box::boxesShown == 0 && GetTickCount64() < deadline) keys.Pause(10);
  edit->OnExit = nullptr;
  const bool released = releasedOn != nullptr ? mouse.Release(releasedOn, releasedAt) : mouse.Release(window, at);
  keys.Settle();
  return pressed && box::boxesShown == 1 && released;
}

}  // namespace trelvik::testing
