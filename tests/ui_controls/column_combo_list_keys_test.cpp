// The multi-column combo box's open list under the keyboard, against the platform's own drop-down list combo
// (CBS_DROPDOWNLIST) given the same keys from SendInput: the row each way out leaves chosen, and the change
// events on the way.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/ui_controls/styled_test_support.h"
#include "ui/controls/column_combo_box.h"

namespace ui {
namespace {

// The platform's combo's selection changes, as its parent hears them.
std::vector<std::string>* platformComboLog = nullptr;

LRESULT CALLBACK PlatformComboHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && platformComboLog != nullptr) {
    platformComboLog->push_back("change");
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// What an earlier use of the combo did before the keys under test; every use is done to both combos alike.
enum class EarlierUse {
  None,
  PickedByKeys,
  ArrowedThenEscape,
  PickedByMouse,
  SetWhileOpen,
  LetterTyped,
  LetterTypedOpen,
  AltArrows
};
const char* const kEarlierUseNames[] = {"none", "picked by keys", "arrowed then Escape", "picked by mouse",
                                        "set by the program while open", "a letter typed", "a letter typed while open",
                                        "Alt+Down then Alt+Up"};

// The way the open list is left after Down, Down.
enum class ListWayOut { Escape, Enter, AltUp };
const char* const kListWayOutNames[] = {"Escape", "Enter", "Alt+Up"};

class ColumnComboAgainstPlatformTest : public testing::StyledControlTest,
                                       public ::testing::WithParamInterface<std::tuple<EarlierUse, ListWayOut>> {
 protected:
  void SetUp() override {
    testing::StyledControlTest::SetUp();
    Form()->Show();
    SetForegroundWindow(Form()->Handle());
    combo_ = Make<TColumnComboBox>(fw::Rect(10, 10, 200, 32));
    combo_->Columns()->Add();
    for (const char* text : {"alpha", "beta", "gamma", "delta", "epsilon"}) {
      combo_->ComboItems()->Add()->Strings()->Add(text);
    }
    combo_->OnChange = [this](fw::TObject*) { log_.push_back("change"); };
    WNDCLASSA host{};
    host.lpfnWndProc = PlatformComboHostProc;
    host.hInstance = GetModuleHandleA(nullptr);
    host.lpszClassName = "PlatformComboHost";
    RegisterClassA(&host);
    host_ = CreateWindowA("PlatformComboHost", "", WS_CHILD | WS_VISIBLE, 10, 60, 220, 200, Form()->Handle(), nullptr,
                          host.hInstance, nullptr);
    platform_ = CreateWindowA("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0,
                              190, 150, host_, nullptr, host.hInstance, nullptr);
    for (const char* text : {"alpha", "beta", "gamma", "delta", "epsilon"}) {
      SendMessageA(platform_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    platformComboLog = &platformLog_;
  }
  void TearDown() override {
    platformComboLog = nullptr;
    DestroyWindow(host_);
    testing::StyledControlTest::TearDown();
  }

  // Runs the loop until the keys sent are taken and what they posted is handled (bounded).
  void Settle() {
    const ULONGLONG deadline = GetTickCount64() + 3000;
    do {
      ProcessMessages();
    } while (HIWORD(GetQueueStatus(QS_KEY | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0 && GetTickCount64() < deadline);
    for (int i = 0; i < 3; ++i) ProcessMessages();
  }
  // One key pressed and let go on the keyboard, with Alt held around it.
  void Press(WORD key, bool alt = false) {
    std::vector<INPUT> keys;
    const auto add = [&keys](WORD vk, DWORD flags) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = vk;
      in.ki.dwFlags = flags;
      keys.push_back(in);
    };
    if (alt) add(VK_MENU, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (alt) add(VK_MENU, KEYEVENTF_KEYUP);
    ASSERT_EQ(SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)), keys.size());
    Settle();
  }
  TColumnComboBox* combo_ = nullptr;
  HWND host_ = nullptr;
  HWND platform_ = nullptr;
  std::vector<std::string> log_;
  std::vector<std::string> platformLog_;

  // One combo's side of the case: the earlier use, then F4, Down, Down and the way out. The row chosen after
  // the keys, and the change events they fired, go to row and changes.
  void Run(HWND window, const std::function<void(int)>& setRow, const std::vector<std::string>& changeLog, int& row,
           int& changes) {
    setRow(1);
    SetFocus(window);
    ASSERT_TRUE(WaitForFocus(window));
    switch (std::get<0>(GetParam())) {
      case EarlierUse::None: break;
      case EarlierUse::PickedByKeys: Press(VK_F4); Press(VK_DOWN); Press(VK_RETURN); break;
      case EarlierUse::ArrowedThenEscape: Press(VK_F4); Press(VK_DOWN); Press(VK_ESCAPE); break;
      case EarlierUse::PickedByMouse: {
        RECT client{};
        GetClientRect(window, &client);
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 5, client.bottom / 2));
        PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 5, client.bottom / 2));
        Settle();
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(window, &info));
        PostMessageA(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
        PostMessageA(info.hwndList, WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
        Settle();
        break;
      }
      case EarlierUse::SetWhileOpen: Press(VK_F4); setRow(3); Settle(); Press(VK_ESCAPE); break;
      case EarlierUse::LetterTyped: Press('G'); break;
      case EarlierUse::LetterTypedOpen: Press(VK_F4); Press('G'); Press(VK_ESCAPE); break;
      case EarlierUse::AltArrows: Press(VK_DOWN, true); Press(VK_UP, true); break;
    }
    const std::size_t changesBefore = changeLog.size();
    Press(VK_F4);
    ASSERT_NE(SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0), 0);
    Press(VK_DOWN);
    Press(VK_DOWN);
    switch (std::get<1>(GetParam())) {
      case ListWayOut::Escape: Press(VK_ESCAPE); break;
      case ListWayOut::Enter: Press(VK_RETURN); break;
      case ListWayOut::AltUp: Press(VK_UP, true); break;
    }
    EXPECT_EQ(SendMessageA(window, CB_GETDROPPEDSTATE, 0, 0), 0);
    row = static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
    changes = static_cast<int>(changeLog.size() - changesBefore);
  }
};

// The keys leave the same row chosen in both combos and fire as many change events as the platform's
// selection-change notifications: the arrows each report their row, and the way out none (Wine's list keeps
// the row the arrows chose, on Escape too).
TEST_P(ColumnComboAgainstPlatformTest, TheKeysChooseWhatThePlatformsComboChooses) {
  int platformRow = -2, platformChanges = -1, row = -2, changes = -1;
  Run(
      platform_, [this](int value) { SendMessageA(platform_, CB_SETCURSEL, static_cast<WPARAM>(value), 0); },
      platformLog_, platformRow, platformChanges);
  Run(combo_->Handle(), [this](int value) { combo_->SetItemIndex(value); }, log_, row, changes);
  EXPECT_EQ(row, platformRow);
  EXPECT_EQ(combo_->GetItemIndex(), platformRow);
  EXPECT_EQ(changes, platformChanges);
  EXPECT_EQ(platformChanges, 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEarlierUseAndWayOut, ColumnComboAgainstPlatformTest,
    ::testing::Combine(::testing::Values(EarlierUse::None, EarlierUse::PickedByKeys, EarlierUse::ArrowedThenEscape,
                                         EarlierUse::PickedByMouse, EarlierUse::SetWhileOpen, EarlierUse::LetterTyped,
                                         EarlierUse::LetterTypedOpen, EarlierUse::AltArrows),
                       ::testing::Values(ListWayOut::Escape, ListWayOut::Enter, ListWayOut::AltUp)),
    [](const ::testing::TestParamInfo<std::tuple<EarlierUse, ListWayOut>>& info) {
      std::string name = std::string(kEarlierUseNames[static_cast<int>(std::get<0>(info.param))]) + "_then_" +
                         kListWayOutNames[static_cast<int>(std::get<1>(info.param))];
      for (char& c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace ui
