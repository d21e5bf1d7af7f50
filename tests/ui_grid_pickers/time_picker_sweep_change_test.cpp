// The time picker editor's watch sweeps its hands to the time a key or a click asks for; the editor's value is
// that time as soon as the key or the click is handled. OnEditChange tells it then, once, and nothing is left to
// be told later: neither when the hands arrive nor when a program's step closes the pop-up or ends the edit
// before they do (the program's step comes before the hands' first tick, as a program's handler or a fast
// caller's next call does).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/messaging/timer.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/dropdown/watch/watch.h"

namespace ui::testing {
namespace {

using trelvik::testing::RealKeyboard;

class TimePickerSweepTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    kind_ = edTimePickerDropDown;
    SetForegroundWindow(Form()->Handle());
    grid_->OnEditChange = [this](fw::TObject*, int, int, const std::string& text) { told_.push_back(text); };
  }
  // The cell's editor opened by F2 and its watch dropped down by F4, as a user does it.
  TVxWatch* OpenWatchOn(const std::string& held) {
    grid_->SetCells(kCol, kRow, held);
    grid_->MoveToCell(kCol, kRow);
    grid_->SetFocus();
    RealKeyboard keys(App());
    keys.Settle();
    keys.Press(VK_F2);
    keys.Press(VK_F4);
    TVxTimePickerDropDown* picker = grid_->GetTimepickerDropDownEditor();
    return picker->DroppedDown() ? picker->Watch() : nullptr;
  }
  // A key pressed and released on the window with the focus (the open pop-up), handled before any tick.
  static void KeyOnPopup(WORD key) {
    const HWND focus = GetFocus();
    SendMessageA(focus, WM_KEYDOWN, key, 1);
    SendMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }

  static constexpr int kCol = 1;
  static constexpr int kRow = 2;
  std::vector<std::string> told_;
};

TEST_F(TimePickerSweepTest, AMoveOnTheWatchIsToldWithItAndNotWhenTheHandsArriveOrTheProgramEndsTheEdit) {
  const struct {
    const char* name;
    std::function<void(TVxWatch*)> move;
    const char* asked;  // from 10:40:00
  } moves[] = {
      {"Right", [](TVxWatch*) { KeyOnPopup(VK_RIGHT); }, "10:41:00"},
      {"Left", [](TVxWatch*) { KeyOnPopup(VK_LEFT); }, "10:39:00"},
      {"P", [](TVxWatch*) { KeyOnPopup('P'); }, "22:40:00"},
      {"a click in the ring at nine o'clock",
       [](TVxWatch* watch) {
         const fw::TRect face = watch->GetFaceRect();
         const LPARAM at = MAKELPARAM(1, (face.Top + face.Bottom) / 2);
         SendMessageA(watch->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
         SendMessageA(watch->Handle(), WM_LBUTTONUP, 0, at);
       },
       "10:45:00"},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    TVxWatch* watch = OpenWatchOn("10:40:00");
    ASSERT_NE(watch, nullptr) << "the watch dropped down";
    told_.clear();
    m.move(watch);
    ASSERT_TRUE(watch->AnimationTimer()->Enabled()) << "the hands sweep";
    EXPECT_EQ(grid_->GetTimepickerDropDownEditor()->Text(), m.asked);
    EXPECT_EQ(told_, std::vector<std::string>{m.asked});
    // The program's steps before the hands arrive: the focus to the grid (the pop-up closes), the edit ended.
    const std::vector<std::string> toldByTheMove = told_;
    grid_->SetFocus();
    ProcessMessages();
    grid_->HideCellEditor();
    ProcessMessages();
    EXPECT_EQ(told_, toldByTheMove) << "told by the program's steps";
    EXPECT_EQ(grid_->Cells(kCol, kRow), m.asked);
  }
}

}  // namespace
}  // namespace ui::testing
