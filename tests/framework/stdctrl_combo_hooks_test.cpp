// The combo box's child hooks and typing limit, driven by the characters a user's typing sends to the
// edit child.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/controls/combo_box.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

using testing::StdControlTest;

// Records the characters and list messages its children get; swallows '#' before the edit sees it.
class HookedCombo : public TComboBox {
 public:
  using TComboBox::TComboBox;
  std::string typed;
  std::vector<UINT> listMessages;
  std::string* log = nullptr;  // every character a child gets, kept past the combo box's life

 protected:
  void ComboWndProc(TMessage& Message, HWND ChildWindow, WNDPROC ChildProc) override {
    if (log != nullptr && Message.Msg == WM_CHAR) *log += static_cast<char>(Message.WParam);
    if (ChildWindow == EditHandle() && Message.Msg == WM_CHAR) {
      typed += static_cast<char>(Message.WParam);
      if (Message.WParam == '#') return;
    }
    if (ChildWindow == ListHandle()) listMessages.push_back(Message.Msg);
    TComboBox::ComboWndProc(Message, ChildWindow, ChildProc);
  }
};

void TypeInto(HWND window, const std::string& text) {
  for (char c : text) PostMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 1);
}

TEST_F(StdControlTest, ComboHookSeesTheEditChildsCharactersAndMaxLengthLimitsTyping) {
  auto* combo = Make<HookedCombo>(Rect(10, 10, 160, 31));
  combo->Items()->Add("ILS");
  combo->SetMaxLength(4);
  Form()->Show();
  ASSERT_NE(combo->EditHandle(), nullptr);
  ASSERT_NE(combo->ListHandle(), nullptr);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };

  TypeInto(combo->EditHandle(), "VO#R12");
  ProcessMessages();
  EXPECT_EQ(combo->typed, "VO#R12");
  EXPECT_EQ(combo->Text(), "VOR1");  // '#' taken by the hook, '2' beyond the limit
  EXPECT_GE(changes, 1);
  SendMessageA(combo->ListHandle(), LB_GETCOUNT, 0, 0);
  EXPECT_NE(std::find(combo->listMessages.begin(), combo->listMessages.end(), static_cast<UINT>(LB_GETCOUNT)),
            combo->listMessages.end());

  // A new window is hooked again and keeps the limit; no limit lets everything through.
  combo->SetStyle(csSimple);
  combo->SetText("");
  combo->typed.clear();
  combo->SetMaxLength(0);
  TypeInto(combo->EditHandle(), "NDB#12345");
  ProcessMessages();
  EXPECT_EQ(combo->typed, "NDB#12345");
  EXPECT_EQ(combo->Text(), "NDB12345");
}

std::string WindowText(HWND window) {
  char text[64]{};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// A child that dies before its combo box is let go at its last message while the other child stays hooked;
// one that outlives its combo box gets its own procedure back and no longer calls into the object.
TEST_F(StdControlTest, ComboChildDyingFirstOrOutlivingItsComboIsUnhooked) {
  std::string log;
  auto* combo = Make<HookedCombo>(Rect(10, 10, 160, 31));
  combo->log = &log;
  Form()->Show();
  const HWND list = combo->ListHandle();
  ASSERT_TRUE(DestroyWindow(combo->EditHandle()));
  EXPECT_EQ(combo->EditHandle(), nullptr);
  EXPECT_EQ(combo->ListHandle(), list);
  SendMessageA(list, WM_CHAR, 'l', 1);
  EXPECT_EQ(log, "l");
  combo->Free();

  log.clear();
  combo = Make<HookedCombo>(Rect(10, 10, 160, 31));
  combo->log = &log;
  const HWND edit = combo->EditHandle();
  const LONG_PTR hooked = GetWindowLongPtrA(edit, GWLP_WNDPROC);
  SendMessageA(edit, WM_CHAR, 'a', 1);
  EXPECT_EQ(log, "a");
  SetParent(edit, Form()->Handle());
  combo->Free();
  ASSERT_TRUE(IsWindow(edit));
  EXPECT_NE(GetWindowLongPtrA(edit, GWLP_WNDPROC), hooked);
  SendMessageA(edit, WM_CHAR, 'b', 1);
  EXPECT_EQ(log, "a");
  EXPECT_EQ(WindowText(edit), "ab");  // the edit's own procedure took it
  DestroyWindow(edit);
}

}  // namespace
}  // namespace fw
