// What a user does with the main window of the real program, from the test's process: find a control by its
// text, click it, type into an edit, enter program mode, close by Alt+F4. Every wait bounded.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sim/run/program_windows.h"
#include "tests/program_e2e/program_run.h"

namespace e2e {

// The child window of the main window with the given text, or null.
inline HWND ChildWithText(HWND main, const std::string& text) {
  struct Search {
    std::string text;
    HWND found = nullptr;
  } search{text};
  EnumChildWindows(
      main,
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char caption[128] = {};
        GetWindowTextA(window, caption, sizeof caption);
        if (s->text != caption) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The middle of a child window, in the main window's client coordinates.
inline POINT MiddleOf(HWND main, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(main, &middle);
  return middle;
}

// "Enable Program Mode", clicked as a user does until it answers (it is enabled once the start-up is done).
inline bool EnterProgramMode(HWND main) {
  const auto height = [main] {
    RECT r{};
    GetWindowRect(main, &r);
    return r.bottom - r.top;
  };
  const LONG basic = height();
  return WaitUntil(
      [&] {
        trelvikrun::ClickAt(main, POINT{710, 40});
        return WaitUntil([&] { return height() != basic; }, 1000);
      },
      60000);
}

// A key pressed in a window of the program, as the keyboard gives it.
inline void PressKey(HWND window, WORD key) {
  const UINT scan = MapVirtualKeyA(key, 0);
  PostMessageA(window, WM_KEYDOWN, key, static_cast<LPARAM>(1 | (scan << 16)));
  PostMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
}

// The window that has the focus in the thread of the window.
inline HWND FocusOf(HWND window) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) ? thread.hwndFocus : nullptr;
}

// The edits of the "Encoders" group in reading order: 0 the course encoder's count, 1 its delay, 2 its gain, 3
// the speed encoder's count...
inline HWND EncoderEdit(HWND main, std::size_t index) {
  const HWND group = ChildWithText(main, "Encoders");
  std::vector<std::pair<RECT, HWND>> edits;
  for (HWND child = group != nullptr ? GetWindow(group, GW_CHILD) : nullptr; child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (std::string(name).find("Edit") == std::string::npos && std::string(name).find("EDIT") == std::string::npos) {
      continue;
    }
    RECT at{};
    GetWindowRect(child, &at);
    edits.emplace_back(at, child);
  }
  std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) {
    return a.first.top != b.first.top ? a.first.top < b.first.top : a.first.left < b.first.left;
  });
  return index < edits.size() ? edits[index].second : nullptr;
}
inline HWND CourseCountEdit(HWND main) { return EncoderEdit(main, 0); }

// A window's text through a bounded message.
inline std::string TextOf(HWND window) {
  char text[64] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &copied);
  return text;
}

// The user clicks into an encoder's edit, selects its text and types over it; whether the edit shows the text.
inline bool TypeInto(HWND main, HWND edit, const std::string& text) {
  if (!trelvikrun::ClickAt(main, MiddleOf(main, edit))) return false;
  if (!WaitUntil([&] { return FocusOf(main) == edit; }, 5000)) return false;
  SendMessageA(edit, EM_SETSEL, 0, -1);
  if (text.empty()) PressKey(edit, VK_BACK);
  for (const char c : text) PressKey(edit, static_cast<WORD>(VkKeyScanA(c) & 0xFF));
  return WaitUntil([&] { return TextOf(edit) == text; }, 5000);
}

// The left mouse button pressed, and held, on the middle of a window of the program; whether it answered.
inline bool PressMouseOn(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_MOUSEMOVE, 0, at, SMTO_ABORTIFHUNG, 2000, &result) != 0 &&
         SendMessageTimeoutA(window, WM_LBUTTONDOWN, MK_LBUTTON, at, SMTO_ABORTIFHUNG, 2000, &result) != 0;
}

// Alt+F4 typed into a window of the program: the system turns it into the close of its top-level window.
inline void AltF4(HWND window) {
  const LPARAM alt = static_cast<LPARAM>(1 | (MapVirtualKeyA(VK_F4, 0) << 16) | (1u << 29));
  PostMessageA(window, WM_SYSKEYDOWN, VK_F4, alt);
  PostMessageA(window, WM_SYSKEYUP, VK_F4, alt | static_cast<LPARAM>((1u << 30) | (1u << 31)));
}

}  // namespace e2e
