// The message loop's queue reading: each message taken once, in the form its window expects. The system is
// the oracle: an ANSI peek that looks at the window first and then removes the message in that window's form
// must hand every window procedure the same messages, in the same order, as the single Unicode take.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/messaging/ansi_message.h"
#include "framework/messaging/message_queue.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool unicode;  // taken in (or reaching a procedure in) the Unicode form
  bool operator==(const Received& other) const {
    return std::tie(window, message, wParam, lParam, unicode) ==
           std::tie(other.window, other.message, other.wParam, other.lParam, other.unicode);
  }
};

std::ostream& operator<<(std::ostream& out, const Received& r) {
  return out << (r.window != nullptr ? (r.unicode ? "W " : "A ") : "thread ") << r.window << std::hex << " msg 0x"
             << r.message << " w 0x" << r.wParam << " l 0x" << r.lParam << std::dec;
}

std::vector<Received>* procLog = nullptr;

// The probe windows record the posted messages and leave them unhandled (no menu or system key handling).
LRESULT CALLBACK AnsiProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message < WM_KEYFIRST) return DefWindowProcA(window, message, wParam, lParam);
  if (procLog != nullptr) procLog->push_back({window, message, wParam, lParam, false});
  return 0;
}

LRESULT CALLBACK WideProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message < WM_KEYFIRST) return DefWindowProcW(window, message, wParam, lParam);
  if (procLog != nullptr) procLog->push_back({window, message, wParam, lParam, true});
  return 0;
}

// The message loop as it used to take messages: an ANSI look at the next message's window, then the message
// removed in that window's form.
bool TakeWithTwoPeeks(MSG& msg, bool& unicode) {
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) return false;
  unicode = msg.hwnd != nullptr && IsWindowUnicode(msg.hwnd) != FALSE;
  return (unicode ? PeekMessageW : PeekMessageA)(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE;
}

// The key and character messages of a log (painting and timers come as the machine's timing has it).
std::vector<Received> KeyMessages(std::vector<Received> log) {
  log.erase(std::remove_if(log.begin(), log.end(),
                           [](const Received& r) { return r.message < WM_KEYFIRST || r.message > WM_KEYLAST; }),
            log.end());
  return log;
}

// Compares two logs, naming the first place where they part.
void ExpectSameLog(const std::vector<Received>& actual, const std::vector<Received>& expected) {
  const size_t common = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < common; ++i) {
    if (!(actual[i] == expected[i])) {
      ADD_FAILURE() << "entry " << i << ": " << actual[i] << ", expected " << expected[i];
      return;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

using TakeFunction = std::function<bool(MSG&, bool&)>;

// Empties the queue with take, translating and dispatching as the loop does; returns what was taken and
// what the window procedures received, one after the other.
std::vector<Received> Drain(const TakeFunction& take) {
  std::vector<Received> log;
  procLog = &log;
  MSG msg{};
  bool unicode = false;
  while (take(msg, unicode)) {
    log.push_back({msg.hwnd, msg.message, msg.wParam, msg.lParam, unicode});
    TranslateMessage(&msg);
    if (unicode) {
      DispatchMessageW(&msg);
    } else {
      DispatchMessageA(&msg);
    }
  }
  procLog = nullptr;
  return log;
}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    WNDCLASSA ansiClass{};
    ansiClass.lpfnWndProc = AnsiProc;
    ansiClass.hInstance = GetModuleHandleA(nullptr);
    ansiClass.lpszClassName = "MessageQueueTestAnsi";
    RegisterClassA(&ansiClass);
    WNDCLASSW wideClass{};
    wideClass.lpfnWndProc = WideProc;
    wideClass.hInstance = GetModuleHandleW(nullptr);
    wideClass.lpszClassName = L"MessageQueueTestWide";
    RegisterClassW(&wideClass);
    ansi_ = CreateWindowExA(0, "MessageQueueTestAnsi", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    wide_ = CreateWindowExW(0, L"MessageQueueTestWide", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(ansi_, nullptr);
    ASSERT_NE(wide_, nullptr);
    ASSERT_FALSE(IsWindowUnicode(ansi_));
    ASSERT_TRUE(IsWindowUnicode(wide_));
  }
  void TearDown() override {
    DestroyWindow(ansi_);
    DestroyWindow(wide_);
  }

  // Queues the same messages twice and drains them once with the two peeks and once with the queue reader.
  void ExpectSameAsTwoPeeks(const std::function<void()>& post) {
    post();
    const std::vector<Received> before = Drain(TakeWithTwoPeeks);
    post();
    TMessageQueue queue;
    const std::vector<Received> after = Drain([&](MSG& msg, bool& unicode) { return queue.Take(msg, unicode); });
    ASSERT_FALSE(before.empty());
    ExpectSameLog(after, before);
  }

  HWND ansi_ = nullptr;
  HWND wide_ = nullptr;
};

constexpr UINT kCharacterMessages[] = {WM_CHAR,       WM_DEADCHAR, WM_SYSCHAR, WM_SYSDEADCHAR,    WM_IME_CHAR,
                                       WM_CHARTOITEM, WM_MENUCHAR, WM_KEYDOWN, EM_SETPASSWORDCHAR, WM_USER + 7};

// ASCII, the code page's upper half (é, €, bytes the code page leaves undefined), characters it lacks (Greek,
// CJK, a surrogate pair's halves), control characters, and words carrying a character in each half.
constexpr WPARAM kCharacters[] = {
    'a',    '~',    0x00E9, 0x20AC, 0x0081, 0x008D, 0x00FF, 0x03A9, 0x4E2D, 0xD83D, 0xDE00, 0x0000, 0x0008,
    0x000D, 0x001B, 0x007F, 0x3042, 0xFF71, MAKEWPARAM(0xD83D, 0xDE00), MAKEWPARAM('a', 0x00E9),
    MAKEWPARAM(0x4E2D, 0x0005)};

TEST_F(MessageQueueTest, EachMessageReachesAnAnsiAUnicodeWindowAndTheThreadAsThroughTwoPeeks) {
  for (const UINT message : kCharacterMessages) {
    for (const WPARAM character : kCharacters) {
      SCOPED_TRACE(::testing::Message() << std::hex << "message 0x" << message << " wParam 0x" << character);
      const LPARAM lParam = message == WM_KEYDOWN ? 0x001E0001 : 0x12345678;
      ExpectSameAsTwoPeeks([&] {
        PostMessageW(ansi_, message, character, lParam);
        PostMessageW(wide_, message, character, lParam);
        PostThreadMessageW(GetCurrentThreadId(), message, character, lParam);
      });
    }
  }
}

// Characters posted in the ANSI form (the code page's bytes, undefined ones too) reach both windows alike.
TEST_F(MessageQueueTest, CharactersPostedAsBytesAsThroughTwoPeeks) {
  for (const WPARAM byte : {WPARAM{'a'}, WPARAM{0x80}, WPARAM{0x81}, WPARAM{0xE9}, WPARAM{0xFF}}) {
    SCOPED_TRACE(byte);
    ExpectSameAsTwoPeeks([&] {
      PostMessageA(ansi_, WM_CHAR, byte, 1);
      PostMessageA(wide_, WM_CHAR, byte, 1);
    });
  }
}

// A burst: many messages queued for both windows before any is taken keep their order.
TEST_F(MessageQueueTest, ABurstForBothWindowsKeepsItsOrder) {
  ExpectSameAsTwoPeeks([&] {
    for (const HWND window : {wide_, ansi_}) {
      for (const WPARAM character : kCharacters) {
        PostMessageW(window, WM_CHAR, character, 1);
        PostMessageW(window, WM_USER, character, 2);
      }
    }
  });
}

// In a double-byte code page a character is two bytes: the ANSI form of WM_CHAR is two messages, lead byte
// first; WM_IME_CHAR keeps both bytes in one. Characters of one byte stay one message.
TEST(AnsiMessageTest, DoubleByteCharactersInTheJapaneseCodePage) {
  struct Case {
    UINT message;
    WPARAM wide;
    WPARAM ansi;
    int trail;  // the trail byte's WM_CHAR, -1 for none
  };
  const Case cases[] = {
      {WM_CHAR, 0x3042, 0x82, 0xA0},                            // HIRAGANA A
      {WM_CHAR, 0x4E2D, 0x92, 0x86},                            // CJK 'middle'
      {WM_CHAR, 'a', 'a', -1},
      {WM_CHAR, 0xFF71, 0xB1, -1},                              // half-width KATAKANA A: one byte
      {WM_IME_CHAR, MAKEWPARAM(0x3042, 0x0005), MAKEWPARAM(0x82A0, 0x0005), -1},
      {WM_IME_CHAR, 'a', 'a', -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "message 0x" << c.message << " wParam 0x" << c.wide);
    HWND const window = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    MSG msg{window, c.message, c.wide, 0x00AB0001, 77, {3, 4}};
    const std::optional<MSG> trail = ToAnsiMessage(msg, 932);
    EXPECT_EQ(msg.wParam, c.ansi);
    ASSERT_EQ(trail.has_value(), c.trail >= 0);
    if (!trail) continue;
    EXPECT_EQ(trail->hwnd, window);
    EXPECT_EQ(trail->message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(trail->wParam, static_cast<WPARAM>(c.trail));
    EXPECT_EQ(trail->lParam, 0x00AB0001);
    EXPECT_EQ(trail->time, 77u);
  }
}

// Real keys, Unicode packets among them, typed into a framework edit (an ANSI window) and a Unicode edit
// beside it: each window sees the same key and character messages as through the two peeks, and the
// application's loop types the same text.
class TypedKeysTest : public testing::StdControlTest {
 protected:
  static LRESULT CALLBACK RecordAnsi(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(window, message, wParam, lParam, false);
    return CallWindowProcA(previousAnsi_, window, message, wParam, lParam);
  }
  static LRESULT CALLBACK RecordWide(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(window, message, wParam, lParam, true);
    return CallWindowProcW(previousWide_, window, message, wParam, lParam);
  }
  static void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool unicode) {
    if (message == WM_KEYUP) ++keysUp_;
    if (procLog != nullptr && message >= WM_KEYFIRST && message <= WM_KEYLAST) {
      procLog->push_back({window, message, wParam, lParam, unicode});
    }
  }

  // Types the keys into the window and runs pump until the last key is up; returns what pump returned.
  std::vector<Received> Type(HWND window, std::vector<INPUT> keys, const std::function<std::vector<Received>()>& pump) {
    SetWindowTextW(window, L"");
    keysUp_ = 0;
    SetForegroundWindow(Form()->Handle());
    SetFocus(window);
    EXPECT_TRUE(WaitForFocus(window));
    EXPECT_EQ(SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)), keys.size());
    std::vector<Received> all;
    const ULONGLONG deadline = GetTickCount64() + 5000;
    for (;;) {
      std::vector<Received> some = pump();
      all.insert(all.end(), some.begin(), some.end());
      if (keysUp_ == keys.size() / 2 || GetTickCount64() >= deadline) break;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    EXPECT_EQ(keysUp_, keys.size() / 2);
    return all;
  }
  static std::wstring Text(HWND window) {
    std::wstring text(64, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), 64)));
    return text;
  }

  static std::vector<INPUT> Keys() {
    std::vector<INPUT> keys;
    auto press = [&](WORD vk, WORD scan, DWORD flags) {
      INPUT down{};
      down.type = INPUT_KEYBOARD;
      down.ki.wVk = vk;
      down.ki.wScan = scan;
      down.ki.dwFlags = flags;
      INPUT up = down;
      up.ki.dwFlags |= KEYEVENTF_KEYUP;
      keys.push_back(down);
      keys.push_back(up);
    };
    for (const WORD vk : {WORD{'Q'}, WORD{'7'}, WORD{VK_OEM_1}, WORD{VK_SPACE}}) press(vk, 0, 0);
    for (const WORD unit : {WORD{'z'}, WORD{0x00E9}, WORD{0x20AC}, WORD{0x03A9}, WORD{0x4E2D}, WORD{0xD83D},
                            WORD{0xDE00}, WORD{0x00FF}}) {
      press(0, unit, KEYEVENTF_UNICODE);
    }
    press(VK_BACK, 0, 0);
    return keys;
  }

  static inline WNDPROC previousAnsi_ = nullptr;
  static inline WNDPROC previousWide_ = nullptr;
  static inline size_t keysUp_ = 0;
};

TEST_F(TypedKeysTest, TypedIntoAFrameworkEditAndAUnicodeEditAsThroughTwoPeeks) {
  auto* edit = Make<TEdit>(Rect(10, 10, 200, 21));
  const HWND wide = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 40, 200, 21, Form()->Handle(),
                                    nullptr, nullptr, nullptr);
  ASSERT_NE(wide, nullptr);
  Form()->Show();
  ASSERT_FALSE(IsWindowUnicode(edit->Handle()));
  ASSERT_TRUE(IsWindowUnicode(wide));
  previousAnsi_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordAnsi)));
  previousWide_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(wide, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordWide)));
  const std::vector<INPUT> keys = Keys();

  for (const HWND window : {edit->Handle(), wide}) {
    SCOPED_TRACE(window == wide ? "Unicode edit" : "framework edit");
    const std::vector<Received> before = Type(window, keys, [] { return KeyMessages(Drain(TakeWithTwoPeeks)); });
    const std::wstring typedBefore = Text(window);
    TMessageQueue queue;
    const std::vector<Received> after = Type(window, keys, [&] {
      return KeyMessages(Drain([&](MSG& msg, bool& unicode) { return queue.Take(msg, unicode); }));
    });
    ExpectSameLog(after, before);
    EXPECT_EQ(Text(window), typedBefore);

    // The application's loop, with its key preview, types the same text.
    Type(window, keys, [this] {
      App().ProcessMessages();
      return std::vector<Received>{};
    });
    EXPECT_EQ(Text(window), typedBefore);
    if (window == wide) {
      EXPECT_EQ(Text(window), std::wstring(L"q7; z\x00E9\x20AC\x03A9\x4E2D\xD83D\xDE00"));
    } else if (InputCodePage() == 1252) {
      EXPECT_EQ(Text(window), std::wstring(L"q7; z\x00E9\x20ACO???"));  // Omega as its nearest Latin letter
    }
  }
  SetWindowLongPtrA(edit->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousAnsi_));
  SetWindowLongPtrW(wide, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousWide_));
  DestroyWindow(wide);
}

}  // namespace
}  // namespace fw
