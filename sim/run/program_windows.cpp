/*
 * Reads and drives another process's windows through window messages and the window manager. The
 * enumerations pass their results out through the LPARAM, because a callback without captures is
 * what the system accepts; the calls are synchronous, so a local variable can receive them.
 * Messages that need an answer go out with a time limit, so a hung program cannot hold up the
 * caller for good. Reading a status bar takes more: a buffer inside the program's own memory.
 */
#include "sim/run/program_windows.h"

#include <commctrl.h>

#include <string>

#include "controller/app/zedarave.h"

namespace trelvikrun {

std::vector<HWND> TopLevelWindows(DWORD processId) {
  struct Search {
    DWORD processId;
    std::vector<HWND> found;
  } search{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s->processId) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> MessageBoxes(DWORD processId) {
  std::vector<HWND> boxes;
  constexpr const char* kDialogClass = "#32770";
  // Each search resumes behind the window found last; the system filters by class, and the process
  // is checked here.
  for (HWND window = FindWindowExA(nullptr, nullptr, kDialogClass, nullptr); window != nullptr;
       window = FindWindowExA(nullptr, window, kDialogClass, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId) boxes.push_back(window);
  }
  return boxes;
}

HWND FindMainWindow(DWORD processId) {
  for (HWND window : TopLevelWindows(processId)) {
    char caption[128] = {};
    GetWindowTextA(window, caption, sizeof caption);
    // The whole caption must match, so the process's other top-level windows are passed over.
    if (std::string(caption) == trelvik::kMainCaption) return window;
  }
  return nullptr;
}

std::vector<std::vector<std::string>> ListBoxLines(HWND window) {
  std::vector<HWND> boxes;
  if (window == nullptr) return {};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) -> BOOL {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        // The framework's list boxes are subclasses named after the system class ("Trelvik.LISTBOX").
        const std::string className = CharUpperA(name);
        if (className.ends_with("LISTBOX")) reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&boxes));
  constexpr UINT kAnswerMs = 2000;
  std::vector<std::vector<std::string>> lists;
  for (HWND box : boxes) {
    std::vector<std::string> lines;
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(box, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &count)) continue;
    for (DWORD_PTR i = 0; i < count; ++i) {
      // Across processes the text travels as UTF-16; the program's texts are plain ASCII.
      wchar_t line[512] = {};
      DWORD_PTR length = 0;
      // Below 511 the text and its null fit the 512 characters. A longer or unanswered line is
      // still added, as an empty text, so the later lines keep their positions.
      if (SendMessageTimeoutW(box, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length) && length < 511) {
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line), SMTO_ABORTIFHUNG, kAnswerMs, &copied);
      }
      std::string text;
      for (const wchar_t* c = line; *c != 0; ++c) text += static_cast<char>(*c);
      lines.push_back(text);
    }
    lists.push_back(lines);
  }
  return lists;
}

std::string StatusPanelText(HWND window, int panel) {
  HWND bar = nullptr;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM found) -> BOOL {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        // The framework's status bar is a subclass named after the system class ("Trelvik.msctls_statusbar32").
        const std::string className = CharUpperA(name);
        if (!className.ends_with("STATUSBAR32")) return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        // Ends the enumeration at the first status bar.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&bar));
  if (bar == nullptr) return {};
  DWORD processId = 0;
  GetWindowThreadProcessId(bar, &processId);
  // The message carries only a pointer, which the program reads in its own address space, so the
  // buffer has to be allocated there and copied back.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return {};
  constexpr SIZE_T kSize = 512;
  char text[kSize] = {};
  void* remote = VirtualAllocEx(process, nullptr, kSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote != nullptr) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutA(bar, SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0, SMTO_ABORTIFHUNG, 2000, &length) &&
        LOWORD(length) < kSize) {
      DWORD_PTR result = 0;
      SIZE_T read = 0;
      if (SendMessageTimeoutA(bar, SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(remote),
                              SMTO_ABORTIFHUNG, 2000, &result)) {
        // One byte less than the buffer, so the zero-filled text stays null-terminated.
        ReadProcessMemory(process, remote, text, kSize - 1, &read);
      }
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return text;
}

bool ClickAt(HWND window, POINT clientPoint) {
  if (window == nullptr) return false;
  HWND target = window;
  POINT point = clientPoint;
  for (;;) {
    // Gives the window itself when no child lies at the point, and null when the point is outside;
    // both end the descent. Hidden, disabled and transparent children are looked through.
    HWND child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
    if (child == nullptr || child == target) break;
    // The point must follow into the child's coordinates, for the next search and for the
    // messages: (710, 40) in a child placed at (700, 30) becomes (10, 10).
    MapWindowPoints(target, child, &point, 1);
    target = child;
  }
  const LPARAM at = MAKELPARAM(point.x, point.y);
  constexpr UINT kAnswerMs = 2000;
  DWORD_PTR result = 0;
  // Each message is sent only if the one before was taken, and a true result means the program has
  // handled all three.
  return SendMessageTimeoutA(target, WM_MOUSEMOVE, 0, at, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0 &&
         SendMessageTimeoutA(target, WM_LBUTTONDOWN, MK_LBUTTON, at, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0 &&
         SendMessageTimeoutA(target, WM_LBUTTONUP, 0, at, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0;
}

std::string CutOffWindow(HWND window) {
  struct Search {
    std::string found;
  } search;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        // Also skips a child whose parent is hidden, since visibility depends on every ancestor.
        if (!IsWindowVisible(child)) return TRUE;
        const HWND parent = GetAncestor(child, GA_PARENT);
        RECT client{};
        GetClientRect(parent, &client);
        // Two points make the rectangle; in screen coordinates it can be compared with what
        // GetWindowRect gives.
        MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&client), 2);
        RECT whole{};
        GetWindowRect(child, &whole);
        RECT shown{};
        IntersectRect(&shown, &whole, &client);
        // Whole means the overlap equals the child: one reaching from 0 to 100 in a client area 80
        // high overlaps only to 80 and is reported. A visible child with an empty rectangle is
        // reported as well.
        if (EqualRect(&shown, &whole) && !IsRectEmpty(&whole)) return TRUE;
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        // Back to the parent's client coordinates, so the reported place does not depend on where
        // the window stands on the screen.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&whole), 2);
        reinterpret_cast<Search*>(data)->found = std::string(name) + " at (" + std::to_string(whole.left) + ", " +
                                                 std::to_string(whole.top) + ")-(" + std::to_string(whole.right) +
                                                 ", " + std::to_string(whole.bottom) + ")";
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace trelvikrun
