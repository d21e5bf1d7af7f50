// The multi-column list under the user's keys from the keyboard (the system's input queue, the focused window):
// the arrows and pages in the open list move the value and the highlight together, however the list was opened;
// a text typed over the whole text that ends as the text it was tells no change.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/real_keyboard.h"
#include "tests/ui_dropdown/multi_column_test_support.h"

namespace ui::testing {
namespace {

using trelvik::testing::kAltHeld;
using trelvik::testing::kShiftHeld;

class ListUserKeysTest : public MultiColumnTest {
 protected:
  void SetUp() override {
    MultiColumnTest::SetUp();
    keyboard_.emplace(App());
  }
  // A list of n rows "Item 01", "Item 02"... with a second column, in the foreground with the focus.
  TVxMultiColumnDropDown* MakeFocusedList(int n) {
    Rows rows;
    for (int i = 1; i <= n; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Item %02d", i);
      rows.push_back({name, std::to_string(i * 7)});
    }
    auto* list = MakeList(rows);
    SetForegroundWindow(Form()->Handle());
    EXPECT_TRUE(Focus(list));
    return list;
  }
  trelvik::testing::RealKeyboard& keys() { return *keyboard_; }

 private:
  std::optional<trelvik::testing::RealKeyboard> keyboard_;
};

enum class OpenBy { F4, AltDown, ButtonClick };

TEST_F(ListUserKeysTest, KeysInTheOpenListMoveTheValueAndTheHighlightTogether) {
  const struct {
    OpenBy by;
    const char* name;
  } openings[] = {{OpenBy::F4, "F4"}, {OpenBy::AltDown, "Alt+Down"}, {OpenBy::ButtonClick, "a click on the button"}};
  // Each key, and the row it leads to from the row before (from the value 2 the list opened on).
  const struct {
    WORD key;
    int index;
  } steps[] = {{VK_DOWN, 3}, {VK_DOWN, 4}, {VK_UP, 3}, {VK_NEXT, 13}, {VK_NEXT, 23}, {VK_NEXT, 24}, {VK_PRIOR, 14},
               {VK_UP, 13}};
  for (const auto& opening : openings) {
    SCOPED_TRACE(opening.name);
    auto* list = MakeFocusedList(25);
    list->SetItemIndex(2);
    switch (opening.by) {
      case OpenBy::F4: keys().Press(VK_F4); break;
      case OpenBy::AltDown: keys().Press(VK_DOWN, kAltHeld); break;
      case OpenBy::ButtonClick: ASSERT_TRUE(OpenByClick(list)); break;
    }
    keys().Settle();
    ASSERT_TRUE(list->DroppedDown());
    TMultiColumnGrid* grid = list->ListGrid();
    for (const auto& step : steps) {
      SCOPED_TRACE(::testing::Message() << "key " << step.key << " to " << step.index);
      keys().Press(step.key);
      ASSERT_TRUE(list->DroppedDown());
      EXPECT_EQ(list->ItemIndex(), step.index);
      EXPECT_EQ(grid->Row(), step.index + grid->FixedRows()) << "the highlight";
      EXPECT_GE(grid->Row(), grid->TopRow());
      EXPECT_LT(grid->Row(), grid->TopRow() + grid->VisibleRowCount()) << "the highlighted row in view";
    }
    keys().Press(VK_RETURN);
    EXPECT_FALSE(list->DroppedDown());
    EXPECT_EQ(list->ItemIndex(), 13);
    EXPECT_EQ(list->Text(), "Item 14");
    list->Free();
  }
}

}  // namespace
}  // namespace ui::testing
