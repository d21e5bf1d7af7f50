// Tab and Shift+Tab on a list drop-down, pressed as a user presses them: the control is tabbed into from the
// control before it, a row is chosen (Down on the closed control, Down in the open list, or none), and Tab moves
// on to the next control (Shift+Tab back to the one before) keeping what the user chose, or what the control
// held, without a change of its own; an open list closes. Over the look-up, narrowing, list-only, program-rows
// and multi-column set-ups, each first used and left in one of the ways a user leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "tests/ui_grid_pickers/list_earlier_uses.h"

namespace ui::testing {
namespace {

// What the user does between tabbing in and tabbing out.
enum class Choice { ClosedDown, OpenDown, OpenNoMove };

struct ChoiceCase {
  Choice choice;
  const char* name;
};

constexpr ChoiceCase kChoices[] = {
    {Choice::ClosedDown, "Down on the closed control"},
    {Choice::OpenDown, "F4 and Down in the open list"},
    {Choice::OpenNoMove, "F4 and no move"},
};

class ListTabLeavesTest : public ListUseTest {
 protected:
  // The entry a step down from Held reaches: in the edit the next entry (the first from none), in the list
  // the row below the highlighted one (the list opens on the first row when nothing is held). Down goes where
  // the focus is: an open multi-column list forwards it to the edit.
  static int Below(int held, Choice choice, bool inList) {
    const int last = static_cast<int>(std::size(kEntries)) - 1;
    if (choice == Choice::OpenNoMove) return held;
    if (held < 0) return inList ? 1 : 0;
    return std::min(held + 1, last);
  }

  void EveryUseAndChoice(TypedKind kind);
  void TabOut(TypedKind kind, const EarlierUseCase& earlier, const ChoiceCase& choice, bool backwards) {
    const PlacedList placed = Place(kind);
    const fw::PairedScope freed([&placed] { placed.Free(); });
    const TypedList& list = placed.list;
    fw::TEdit* before = placed.before;
    fw::TEdit* after = OtherControl();
    TVxCustomDropDown* control = list.Control;
    UseEarlier(list, earlier.use);
    if (HasFatalFailure()) return;
    const Value held = list.Held();
    ASSERT_EQ(held, EntryValue(held.ItemIndex)) << "the earlier use left a text beside another row";
    ASSERT_TRUE(TabInto(placed)) << "Tab from the control before";
    if (choice.choice != Choice::ClosedDown) {
      UserPress(VK_F4);
      ASSERT_TRUE(control->DroppedDown());
    }
    // The list's window has the focus; else the keys reach the edit (through the pop-up's key forwarding).
    const bool inList = GetFocus() == list.EntryPoint(0).first;
    if (choice.choice != Choice::OpenNoMove) UserPress(VK_DOWN);
    const Value chosen = EntryValue(Below(held.ItemIndex, choice.choice, inList));
    EXPECT_EQ(list.Index(), chosen.ItemIndex) << "before Tab";

    int changes = 0;
    std::vector<Value> reported;
    control->OnChange = [&](fw::TObject*) {
      ++changes;
      reported.push_back(list.Held());
    };
    UserPress(VK_TAB, backwards);
    control->OnChange = nullptr;
    EXPECT_FALSE(control->DroppedDown()) << "the list stayed open";
    EXPECT_EQ(GetFocus(), backwards ? before->Handle() : after->Handle()) << "the focus did not move on";
    // The row was reported as it was chosen: Tab changes nothing.
    EXPECT_EQ(list.Held(), chosen);
    EXPECT_EQ(changes, 0) << "Tab reported a change";
    for (const Value& value : reported) EXPECT_EQ(value, chosen) << "reported by OnChange";
    // A click elsewhere keeps it.
    PostClick(before);
    EXPECT_EQ(list.Held(), chosen) << "after a click away";
  }
};

void ListTabLeavesTest::EveryUseAndChoice(TypedKind kind) {
  for (const EarlierUseCase& earlier : kEarlierUses) {
    for (const ChoiceCase& choice : kChoices) {
      // Shift+Tab takes the same way back: once, with a row moved to in the open list.
      for (const bool backwards : {false, true}) {
        if (backwards && choice.choice != Choice::OpenDown) continue;
        SCOPED_TRACE(std::string(TypedKindName(kind)) + ", " + earlier.name + ", " + choice.name + ", " +
                     (backwards ? "Shift+Tab" : "Tab"));
        TabOut(kind, earlier, choice, backwards);
        if (HasFatalFailure()) return;
      }
    }
  }
}

// One test per set-up, so that the shards of the area share them.
TEST_F(ListTabLeavesTest, TabMovesOnKeepingTheRowTheUserChoseInTheLookUp) { EveryUseAndChoice(TypedKind::GridItems); }
TEST_F(ListTabLeavesTest, TabMovesOnKeepingTheRowTheUserChoseInTheNarrowing) {
  EveryUseAndChoice(TypedKind::GridNarrowing);
}
TEST_F(ListTabLeavesTest, TabMovesOnKeepingTheRowTheUserChoseInTheListOnly) {
  EveryUseAndChoice(TypedKind::GridListOnly);
}
TEST_F(ListTabLeavesTest, TabMovesOnKeepingTheRowTheUserChoseInTheProgramsRows) {
  EveryUseAndChoice(TypedKind::GridRows);
}
TEST_F(ListTabLeavesTest, TabMovesOnKeepingTheRowTheUserChoseInTheMultiColumnList) {
  EveryUseAndChoice(TypedKind::MultiColumn);
}

}  // namespace
}  // namespace ui::testing
