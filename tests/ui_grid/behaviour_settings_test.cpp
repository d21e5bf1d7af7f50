// The grid's behaviour settings: navigation, mouse actions, the synchronised grid, row bands, balloon
// tooltips and the modified-row marker: their defaults, the setters with side effects, which writes tell
// the grid, Assign, and a stored grid read back with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "framework/classes/component.h"
#include "framework/classes/writer.h"
#include "framework/controls/string_grid.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/settings_test_support.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/balloon_settings.h"
#include "ui/grid/settings/bands.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/show_modified.h"
#include "ui/grid/settings/sync_grid.h"

namespace ui::testing {
namespace {

// Checks the grid's settings objects on their own first, and then as parts of a whole grid that is
// written out and read back. Two tables of member pointers pair the getter and setter of a boolean
// setting with its expected default, so the same three loops can check the defaults, invert the
// values and compare the result for either class. Settings of other types are written out by hand
// in the tests. Counters hooked to the objects' events show which writes notify; where Assign is
// tested, they are attached after the source has been filled, so that the preparing writes are not
// counted.
template <class T>
struct Switch {
  // Put into the failure trace by the loops below; without it a failed comparison would not tell
  // which row of the table it came from.
  const char* name;
  bool (T::*get)() const;
  void (T::*set)(bool);
  // The value a newly constructed object must report. The tests write its opposite, so a switch
  // that Assign or the reader drops stays at its default and is noticed.
  bool byDefault;
};

// A new switch needs a row here to be covered by the default, Assign and stored-grid tests, since
// all of them walk this table. AdvanceAuto also switches AdvanceOnEnter on, which does no harm to
// the inverted state: both default to false, so both are expected to be true after the loop,
// whichever is written first.
const Switch<TNavigation> kNavigationSwitches[] = {
    {"AllowInsertRow", &TNavigation::AllowInsertRow, &TNavigation::SetAllowInsertRow, false},
    {"AllowDeleteRow", &TNavigation::AllowDeleteRow, &TNavigation::SetAllowDeleteRow, false},
    {"AdvanceOnEnter", &TNavigation::AdvanceOnEnter, &TNavigation::SetAdvanceOnEnter, false},
    {"AdvanceInsert", &TNavigation::AdvanceInsert, &TNavigation::SetAdvanceInsert, false},
    {"AutoGotoWhenSorted", &TNavigation::AutoGotoWhenSorted, &TNavigation::SetAutoGotoWhenSorted, false},
    {"AutoGotoIncremental", &TNavigation::AutoGotoIncremental, &TNavigation::SetAutoGotoIncremental, false},
    {"AutoComboDropSize", &TNavigation::AutoComboDropSize, &TNavigation::SetAutoComboDropSize, false},
    {"AllowClipboardShortCuts", &TNavigation::AllowClipboardShortCuts, &TNavigation::SetAllowClipboardShortCuts, false},
    {"AllowRTFClipboard", &TNavigation::AllowRTFClipboard, &TNavigation::SetAllowRTFClipboard, false},
    {"AllowSmartClipboard", &TNavigation::AllowSmartClipboard, &TNavigation::SetAllowSmartClipboard, false},
    {"AllowClipboardAlways", &TNavigation::AllowClipboardAlways, &TNavigation::SetAllowClipboardAlways, false},
    {"AllowClipboardColGrow", &TNavigation::AllowClipboardColGrow, &TNavigation::SetAllowClipboardColGrow, true},
    {"AllowClipboardRowGrow", &TNavigation::AllowClipboardRowGrow, &TNavigation::SetAllowClipboardRowGrow, true},
    {"CopyHTMLTagsToClipboard", &TNavigation::CopyHTMLTagsToClipboard, &TNavigation::SetCopyHTMLTagsToClipboard, true},
    {"AdvanceAuto", &TNavigation::AdvanceAuto, &TNavigation::SetAdvanceAuto, false},
    {"AdvanceAutoEdit", &TNavigation::AdvanceAutoEdit, &TNavigation::SetAdvanceAutoEdit, true},
    {"CursorWalkEditor", &TNavigation::CursorWalkEditor, &TNavigation::SetCursorWalkEditor, false},
    {"CursorWalkAlwaysEdit", &TNavigation::CursorWalkAlwaysEdit, &TNavigation::SetCursorWalkAlwaysEdit, true},
    {"MoveRowOnSort", &TNavigation::MoveRowOnSort, &TNavigation::SetMoveRowOnSort, false},
    {"KeepScrollOnSort", &TNavigation::KeepScrollOnSort, &TNavigation::SetKeepScrollOnSort, false},
    {"ImproveMaskSel", &TNavigation::ImproveMaskSel, &TNavigation::SetImproveMaskSel, false},
    {"AlwaysEdit", &TNavigation::AlwaysEdit, &TNavigation::SetAlwaysEdit, false},
    {"LineFeedOnEnter", &TNavigation::LineFeedOnEnter, &TNavigation::SetLineFeedOnEnter, false},
    {"KeepHorizScroll", &TNavigation::KeepHorizScroll, &TNavigation::SetKeepHorizScroll, false},
    {"AllowFmtClipboard", &TNavigation::AllowFmtClipboard, &TNavigation::SetAllowFmtClipboard, false},
    {"TabToNextAtEnd", &TNavigation::TabToNextAtEnd, &TNavigation::SetTabToNextAtEnd, false},
    {"EditSelectAll", &TNavigation::EditSelectAll, &TNavigation::SetEditSelectAll, true},
    {"SkipFixedCells", &TNavigation::SkipFixedCells, &TNavigation::SetSkipFixedCells, true},
    {"SkipDisabledRows", &TNavigation::SkipDisabledRows, &TNavigation::SetSkipDisabledRows, true},
    {"AllowCtrlEnter", &TNavigation::AllowCtrlEnter, &TNavigation::SetAllowCtrlEnter, true},
    {"AppendOnArrowDown", &TNavigation::AppendOnArrowDown, &TNavigation::SetAppendOnArrowDown, false},
    {"LeftRightRowSelect", &TNavigation::LeftRightRowSelect, &TNavigation::SetLeftRightRowSelect, true},
    {"MoveScrollOnly", &TNavigation::MoveScrollOnly, &TNavigation::SetMoveScrollOnly, false},
    {"ComboGetUpDown", &TNavigation::ComboGetUpDown, &TNavigation::SetComboGetUpDown, true},
    {"AdvanceOnEnterLoop", &TNavigation::AdvanceOnEnterLoop, &TNavigation::SetAdvanceOnEnterLoop, true},
};

// HotmailRowSelect switches on DisjunctRowSelect and CheckAllCheck as a side effect. All three
// default to false, so the inverted state wants them all true and the row order does not matter.
// If one of the two defaulted to true, the result would depend on which row came last.
const Switch<TMouseActions> kMouseSwitches[] = {
    {"ColSelect", &TMouseActions::ColSelect, &TMouseActions::SetColSelect, false},
    {"RowSelect", &TMouseActions::RowSelect, &TMouseActions::SetRowSelect, false},
    {"AllSelect", &TMouseActions::AllSelect, &TMouseActions::SetAllSelect, false},
    {"DirectEdit", &TMouseActions::DirectEdit, &TMouseActions::SetDirectEdit, false},
    {"DirectComboDrop", &TMouseActions::DirectComboDrop, &TMouseActions::SetDirectComboDrop, false},
    {"DirectComboClose", &TMouseActions::DirectComboClose, &TMouseActions::SetDirectComboClose, false},
    {"DirectDateClose", &TMouseActions::DirectDateClose, &TMouseActions::SetDirectDateClose, false},
    {"DirectDateDrop", &TMouseActions::DirectDateDrop, &TMouseActions::SetDirectDateDrop, false},
    {"DisjunctRowSelect", &TMouseActions::DisjunctRowSelect, &TMouseActions::SetDisjunctRowSelect, false},
    {"DisjunctColSelect", &TMouseActions::DisjunctColSelect, &TMouseActions::SetDisjunctColSelect, false},
    {"AllColumnSize", &TMouseActions::AllColumnSize, &TMouseActions::SetAllColumnSize, false},
    {"AllRowSize", &TMouseActions::AllRowSize, &TMouseActions::SetAllRowSize, false},
    {"CaretPositioning", &TMouseActions::CaretPositioning, &TMouseActions::SetCaretPositioning, false},
    {"SizeFixedCol", &TMouseActions::SizeFixedCol, &TMouseActions::SetSizeFixedCol, false},
    {"SizeFixedRow", &TMouseActions::SizeFixedRow, &TMouseActions::SetSizeFixedRow, false},
    {"DisjunctCellSelect", &TMouseActions::DisjunctCellSelect, &TMouseActions::SetDisjunctCellSelect, false},
    {"HotmailRowSelect", &TMouseActions::HotmailRowSelect, &TMouseActions::SetHotmailRowSelect, false},
    {"RangeSelectAndEdit", &TMouseActions::RangeSelectAndEdit, &TMouseActions::SetRangeSelectAndEdit, false},
    {"NoAutoRangeScroll", &TMouseActions::NoAutoRangeScroll, &TMouseActions::SetNoAutoRangeScroll, false},
    {"PreciseCheckBoxCheck", &TMouseActions::PreciseCheckBoxCheck, &TMouseActions::SetPreciseCheckBoxCheck, false},
    {"PreciseNodeClick", &TMouseActions::PreciseNodeClick, &TMouseActions::SetPreciseNodeClick, true},
    {"CheckAllCheck", &TMouseActions::CheckAllCheck, &TMouseActions::SetCheckAllCheck, false},
    {"NodeAllExpandContract", &TMouseActions::NodeAllExpandContract, &TMouseActions::SetNodeAllExpandContract, false},
    {"MoveRowOnNodeClick", &TMouseActions::MoveRowOnNodeClick, &TMouseActions::SetMoveRowOnNodeClick, false},
    {"RowSelectPersistent", &TMouseActions::RowSelectPersistent, &TMouseActions::SetRowSelectPersistent, false},
    {"SelectOnRightClick", &TMouseActions::SelectOnRightClick, &TMouseActions::SetSelectOnRightClick, false},
    {"NoScrollOnPartialRow", &TMouseActions::NoScrollOnPartialRow, &TMouseActions::SetNoScrollOnPartialRow, false},
    {"AutoSizeColOnDblClick", &TMouseActions::AutoSizeColOnDblClick, &TMouseActions::SetAutoSizeColOnDblClick, true},
    {"EditOnDblClickOnly", &TMouseActions::EditOnDblClickOnly, &TMouseActions::SetEditOnDblClickOnly, false},
    {"DisjunctRowSelectNoCtrl", &TMouseActions::DisjunctRowSelectNoCtrl, &TMouseActions::SetDisjunctRowSelectNoCtrl,
     false},
};

// Every switch of the table at its default, then (on a second object) every switch turned over, which is
// what Assign must carry.
template <class T, std::size_t N>
void ExpectSwitchDefaults(T& settings, const Switch<T> (&table)[N]) {
  for (const Switch<T>& s : table) {
    SCOPED_TRACE(s.name);
    // The parentheses around the member access are required, because a call binds tighter than the
    // pointer-to-member operator.
    EXPECT_EQ((settings.*s.get)(), s.byDefault);
  }
}
// Writes the opposite of the table's default, not of the current value. A second call therefore
// repeats the same state instead of restoring the defaults, and a switch that was already turned
// over beforehand simply stays so.
template <class T, std::size_t N>
void TurnEverySwitchOver(T& settings, const Switch<T> (&table)[N]) {
  for (const Switch<T>& s : table) (settings.*s.set)(!s.byDefault);
}
// Counterpart of the writing loop: it expects the state that loop leaves, either on the same
// object or on one that received the values by Assign or from a stream.
template <class T, std::size_t N>
void ExpectEverySwitchTurnedOver(T& settings, const Switch<T> (&table)[N]) {
  for (const Switch<T>& s : table) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ((settings.*s.get)(), !s.byDefault);
  }
}

// ---- navigation ----

TEST(Navigation, StartsWithItsDefaults) {
  TNavigation navigation;
  ExpectSwitchDefaults(navigation, kNavigationSwitches);
  // The enumerated settings have no place in the table, whose getters and setters take and return
  // bool, so each is compared by hand here and again after Assign and after reading back.
  EXPECT_EQ(navigation.ClipboardPasteAction(), paReplace);
  EXPECT_EQ(navigation.AdvanceDirection(), adLeftRight);
  EXPECT_EQ(navigation.InsertPosition(), pInsertBefore);
  EXPECT_EQ(navigation.HomeEndKey(), heFirstLastColumn);
  EXPECT_EQ(navigation.TabAdvanceDirection(), adLeftRight);
  EXPECT_EQ(navigation.CursorAdvance(), caDefault);
}

TEST(Navigation, AdvanceAutoSwitchesOnAdvanceOnEnterButNeverOff) {
  TNavigation navigation;
  navigation.SetAdvanceAuto(true);
  EXPECT_TRUE(navigation.AdvanceOnEnter());
  // AdvanceAuto itself goes back to false, but AdvanceOnEnter keeps the true it was given. Code
  // that wants both off has to clear AdvanceOnEnter separately.
  navigation.SetAdvanceAuto(false);
  EXPECT_TRUE(navigation.AdvanceOnEnter());
  EXPECT_FALSE(navigation.AdvanceAuto());

  // Unchanged, it does nothing: AdvanceOnEnter switched off in between stays off.
  navigation.SetAdvanceOnEnter(false);
  navigation.SetAdvanceAuto(false);
  EXPECT_FALSE(navigation.AdvanceOnEnter());
}

// The cases share one object and run in order, so each depends on the state left by those before
// it. "same direction" is a repeat just because the row above has written adTopBottom; reordering
// or removing rows changes the expected counts.
TEST(Navigation, OnlyAChangedAdvanceDirectionOrAdvanceInsertTellsTheGrid) {
  TNavigation navigation;
  Counter changes;
  navigation.OnChange = changes.Handler();
  struct Case {
    const char* what;
    std::function<void()> write;
    // Notifications expected from this one write; the counter is set back to zero before each
    // case, so the numbers do not add up over the table.
    int tells;
  };
  const Case cases[] = {
      {"direction", [&] { navigation.SetAdvanceDirection(adTopBottom); }, 1},
      {"same direction", [&] { navigation.SetAdvanceDirection(adTopBottom); }, 0},
      {"insert", [&] { navigation.SetAdvanceInsert(true); }, 1},
      {"same insert", [&] { navigation.SetAdvanceInsert(true); }, 0},
      {"advance auto", [&] { navigation.SetAdvanceAuto(true); }, 0},
      {"every switch", [&] { TurnEverySwitchOver(navigation, kNavigationSwitches); }, 0},  // AdvanceInsert stays on
      {"insert off", [&] { navigation.SetAdvanceInsert(false); }, 1},
      {"tab direction", [&] { navigation.SetTabAdvanceDirection(adTopBottom); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    changes.count = 0;
    c.write();
    EXPECT_EQ(changes.count, c.tells);
  }
  // The event names the settings object itself as its sender, not a grid.
  EXPECT_EQ(changes.lastSender, &navigation);
}

TEST(Navigation, AssignCopiesEverySwitchWithoutTellingAndIgnoresAnotherClass) {
  TNavigation source, target;
  TurnEverySwitchOver(source, kNavigationSwitches);
  source.SetClipboardPasteAction(paInsert);
  source.SetAdvanceDirection(adTopBottom);
  source.SetInsertPosition(pInsertAfter);
  source.SetHomeEndKey(heFirstLastCell);
  source.SetTabAdvanceDirection(adTopBottom);
  source.SetCursorAdvance(caSnake);
  Counter sourceChanges, changes;
  // Attached after the source has been filled, so this counter starts at zero and can move only if
  // something fires the source's handler from here on.
  source.OnChange = sourceChanges.Handler();
  target.OnChange = changes.Handler();

  target.Assign(&source);
  ExpectEverySwitchTurnedOver(target, kNavigationSwitches);
  EXPECT_EQ(target.ClipboardPasteAction(), paInsert);
  EXPECT_EQ(target.AdvanceDirection(), adTopBottom);
  EXPECT_EQ(target.InsertPosition(), pInsertAfter);
  EXPECT_EQ(target.HomeEndKey(), heFirstLastCell);
  EXPECT_EQ(target.TabAdvanceDirection(), adTopBottom);
  EXPECT_EQ(target.CursorAdvance(), caSnake);
  EXPECT_EQ(changes.count, 0);
  // The target received AdvanceInsert as true, so writing false is a real change and must notify.
  // Had Assign copied the handler along with the values, the source's counter would have moved
  // instead of the target's.
  target.SetAdvanceInsert(false);
  EXPECT_EQ(changes.count, 1);  // its own handler stayed
  EXPECT_EQ(sourceChanges.count, 0);

  // An object of another settings class and a null pointer are both accepted without effect: the
  // fresh object still has the defaults of the whole switch table afterwards.
  TNavigation fresh;
  TBands foreign;
  fresh.Assign(&foreign);
  fresh.Assign(nullptr);
  ExpectSwitchDefaults(fresh, kNavigationSwitches);
}

// ---- mouse actions ----

TEST(MouseActions, StartsWithItsDefaults) {
  TMouseActions mouse;
  ExpectSwitchDefaults(mouse, kMouseSwitches);
  EXPECT_EQ(mouse.FixedRowsEdit(), fceNone);
  EXPECT_EQ(mouse.FixedColsEdit(), fceNone);
  EXPECT_EQ(mouse.FixedRowsEditor(), fceEdit);
  EXPECT_EQ(mouse.FixedColsEditor(), fceEdit);
  EXPECT_EQ(mouse.WheelIncrement(), 0);
  EXPECT_EQ(mouse.WheelAction(), waMoveSelection);
  // The list exists from construction on, so callers can add to it without setting one first.
  EXPECT_EQ(mouse.FixedComboValues()->Count(), 0);
}

TEST(MouseActions, HotmailRowSelectTurnsOnTheRowCheckBoxesAndAlwaysAsksForARepaint) {
  TMouseActions mouse;
  Counter repaints;
  mouse.OnRepaint = repaints.Handler();
  mouse.SetHotmailRowSelect(true);
  EXPECT_TRUE(mouse.DisjunctRowSelect());
  EXPECT_TRUE(mouse.CheckAllCheck());
  EXPECT_EQ(repaints.count, 1);
  // The value does not change here, yet the count goes from 1 to 2. This setter does not compare
  // with the old value first, unlike SetWheelAction, which stays silent on a repeat.
  mouse.SetHotmailRowSelect(true);
  EXPECT_EQ(repaints.count, 2);
  mouse.SetHotmailRowSelect(false);
  EXPECT_EQ(repaints.count, 3);
  EXPECT_TRUE(mouse.DisjunctRowSelect());  // switching off leaves them
  EXPECT_TRUE(mouse.CheckAllCheck());
  EXPECT_EQ(repaints.lastSender, &mouse);
}

TEST(MouseActions, WheelActionTellsWhenItChangesAndEditOnDblClickOnlyWhenSwitchedOn) {
  TMouseActions mouse;
  Counter changes, editOffs;
  mouse.OnChange = changes.Handler();
  mouse.OnEditOff = editOffs.Handler();
  // waMoveSelection is the starting value, so this is a write without a change and must not be
  // told.
  mouse.SetWheelAction(waMoveSelection);
  EXPECT_EQ(changes.count, 0);
  mouse.SetWheelAction(waScroll);
  EXPECT_EQ(changes.count, 1);
  mouse.SetEditOnDblClickOnly(true);
  mouse.SetEditOnDblClickOnly(true);
  mouse.SetEditOnDblClickOnly(false);
  // Of the three writes the two that pass true each fire OnEditOff, the repeated one included, and
  // the one that passes false does not, which gives 2.
  EXPECT_EQ(editOffs.count, 2);
  EXPECT_FALSE(mouse.EditOnDblClickOnly());

  // At run time the disjunct selection kinds combine.
  mouse.SetDisjunctRowSelect(true);
  mouse.SetDisjunctColSelect(true);
  mouse.SetDisjunctCellSelect(true);
  EXPECT_TRUE(mouse.DisjunctRowSelect());
  EXPECT_TRUE(mouse.DisjunctColSelect());
  // Still the single notification from the wheel action: neither the double-click switch nor the
  // three disjunct switches fire OnChange.
  EXPECT_EQ(changes.count, 1);
}

TEST(MouseActions, FixedComboValuesAndAssignCopyTheItemsIntoTheOwnList) {
  fw::TStringList values;
  values.Add("Alpha");
  values.Add("Bravo");
  TMouseActions source;
  source.SetFixedComboValues(&values);
  // Added after the list was handed over. The source still holds two items, which shows that the
  // setter copied the strings and did not keep a reference to the caller's list, so the caller may
  // change or destroy its own.
  values.Add("Charlie");
  ASSERT_EQ(source.FixedComboValues()->Count(), 2);
  EXPECT_EQ(source.FixedComboValues()->Strings(1), "Bravo");

  TurnEverySwitchOver(source, kMouseSwitches);
  source.SetFixedRowsEdit(fceRightClick);
  source.SetFixedColsEdit(fceDblClick);
  source.SetFixedRowsEditor(fceComboList);
  source.SetFixedColsEditor(fceComboEdit);
  source.SetWheelIncrement(3);
  source.SetWheelAction(waScroll);
  TMouseActions target;
  Counter changes, repaints;
  target.OnChange = changes.Handler();
  target.OnRepaint = repaints.Handler();
  target.Assign(&source);
  ExpectEverySwitchTurnedOver(target, kMouseSwitches);
  EXPECT_EQ(target.FixedRowsEdit(), fceRightClick);
  EXPECT_EQ(target.FixedColsEdit(), fceDblClick);
  EXPECT_EQ(target.FixedRowsEditor(), fceComboList);
  EXPECT_EQ(target.FixedColsEditor(), fceComboEdit);
  EXPECT_EQ(target.WheelIncrement(), 3);
  EXPECT_EQ(target.WheelAction(), waScroll);
  ASSERT_EQ(target.FixedComboValues()->Count(), 2);
  // The two objects must not share one list, otherwise a later edit of one would show up in the
  // other.
  EXPECT_NE(target.FixedComboValues(), source.FixedComboValues());
  // A sum of zero means that both counters are zero. SetHotmailRowSelect asks for a repaint on
  // every write, so the silence also shows that Assign does not notify the way that setter does.
  EXPECT_EQ(changes.count + repaints.count, 0);

  // Emptying the source's list must leave the target's items in place, which tests the separation
  // by behaviour and not just by comparing pointers.
  source.FixedComboValues()->Clear();
  EXPECT_EQ(target.FixedComboValues()->Strings(0), "Alpha");
  TNavigation foreign;
  target.Assign(&foreign);
  // The default increment is 0, so a remaining 3 shows that assigning an object of another class
  // neither changed nor reset the value.
  EXPECT_EQ(target.WheelIncrement(), 3);
}

// ---- synchronised grid ----

using SyncGridTest = fw::testing::StdControlTest;

TEST_F(SyncGridTest, RefusesTheOwningGridAndKeepsThePreviousOne) {
  RecordingOwner owner;
  // The grid that the owner gives as its own; the settings compare a new partner with it, since a
  // grid cannot be synchronised with itself.
  owner.self = Make<fw::TStringGrid>();
  auto* other = Make<fw::TStringGrid>();
  TSyncGrid sync(&owner);
  EXPECT_EQ(sync.Grid(), nullptr);
  EXPECT_FALSE(sync.ScrollHorizontal() || sync.ScrollVertical() || sync.SelectionRow() || sync.SelectionColumn() ||
               sync.MoveRow() || sync.MoveColumn());

  sync.SetGrid(other);
  EXPECT_EQ(sync.Grid(), other);
  // The refusal is silent and leaves the earlier partner linked; it does not clear the link. A
  // caller that needs to know has to read Grid() back.
  sync.SetGrid(owner.self);
  EXPECT_EQ(sync.Grid(), other);
  // Null is a valid argument and removes the partner, in contrast to the owning grid, which is
  // ignored.
  sync.SetGrid(nullptr);
  EXPECT_EQ(sync.Grid(), nullptr);
}

TEST_F(SyncGridTest, AssignSetsTheGridThroughItsSetterAndCopiesTheSwitches) {
  RecordingOwner owner, otherOwner;
  owner.self = Make<fw::TStringGrid>();
  otherOwner.self = Make<fw::TStringGrid>();
  auto* third = Make<fw::TStringGrid>();
  TSyncGrid source(&otherOwner), target(&owner);
  source.SetGrid(owner.self);  // the target's own grid: the target refuses it
  source.SetScrollHorizontal(true);
  source.SetScrollVertical(true);
  source.SetSelectionRow(true);
  source.SetSelectionColumn(true);
  source.SetMoveRow(true);
  source.SetMoveColumn(true);
  // Gives the target a partner of its own beforehand, so that a refused grid can be told apart
  // from one that was cleared.
  target.SetGrid(third);

  target.Assign(&source);
  // The source's partner is the target's owning grid, so the target's setter turns it down and the
  // third grid stays. The six switches are still copied, so a refused partner does not cut the
  // Assign short.
  EXPECT_EQ(target.Grid(), third);
  EXPECT_TRUE(target.ScrollHorizontal() && target.ScrollVertical() && target.SelectionRow() &&
              target.SelectionColumn() && target.MoveRow() && target.MoveColumn());

  source.SetGrid(otherOwner.self);  // refused by the source itself
  EXPECT_EQ(source.Grid(), owner.self);
  source.SetGrid(third);
  // Cleared first, so that the third grid found after the next Assign can only have come from the
  // source and is not left over from before.
  target.SetGrid(nullptr);
  target.Assign(&source);
  EXPECT_EQ(target.Grid(), third);
  TBands foreign;
  target.Assign(&foreign);
  EXPECT_EQ(target.Grid(), third);
}

// ---- bands ----

TEST(Bands, StartWithOneRowEachInTooltipAndWindowColour) {
  TBands bands;
  EXPECT_FALSE(bands.Print());
  EXPECT_FALSE(bands.Active());
  EXPECT_EQ(bands.PrimaryLength(), 1);
  EXPECT_EQ(bands.SecondaryLength(), 1);
  // One primary row plus one secondary row.
  EXPECT_EQ(bands.BandPeriod(), 2);
  EXPECT_EQ(bands.PrimaryColor(), static_cast<fw::TColor>(0x80000018));
  EXPECT_EQ(bands.SecondaryColor(), static_cast<fw::TColor>(0x80000005));
}

TEST(Bands, ThePeriodIsTheSumOfTheLengthsAndTheFirstPrimaryLengthRowsArePrimary) {
  TBands bands;
  bands.SetPrimaryColor(fw::clRed);
  bands.SetSecondaryColor(fw::clBlue);
  bands.SetPrimaryLength(3);
  // Three primary rows and the default one secondary row make 4. Offsets 0 to 2 fall in the
  // primary band and 3 in the secondary; offset 4 is the start of the next period and is primary
  // again.
  EXPECT_EQ(bands.BandPeriod(), 4);
  const fw::TColor expected[] = {fw::clRed, fw::clRed, fw::clRed, fw::clBlue,
                                 fw::clRed, fw::clRed, fw::clRed, fw::clBlue};
  for (int offset = 0; offset < 8; ++offset) {
    SCOPED_TRACE(offset);
    // Reset on every pass, so that a colour left by the previous offset cannot pass for the answer
    // to this one.
    fw::TColor color = fw::clNone;
    ASSERT_TRUE(bands.BandColorAt(offset, color));
    EXPECT_EQ(color, expected[offset]);
  }

  // No period, no bands; negative lengths are taken as they are.
  fw::TColor color = fw::clNone;
  bands.SetPrimaryLength(0);
  bands.SetSecondaryLength(0);
  EXPECT_EQ(bands.BandPeriod(), 0);
  // With both lengths at zero there is no period to place an offset in, so the function reports
  // false instead of choosing a colour. Callers must test the result before using the colour.
  EXPECT_FALSE(bands.BandColorAt(0, color));
  bands.SetPrimaryLength(-2);
  EXPECT_EQ(bands.PrimaryLength(), -2);
  // The secondary length is still 0, so the sum is -2. A negative period is treated like an empty
  // one and gives no band.
  EXPECT_EQ(bands.BandPeriod(), -2);
  EXPECT_FALSE(bands.BandColorAt(5, color));
  // The period becomes -2 + 4 = 2, which is positive, so there are bands again. Offset 0 is not
  // below the primary length of -2, so even the first row gets the secondary colour.
  bands.SetSecondaryLength(4);
  ASSERT_TRUE(bands.BandColorAt(0, color));
  EXPECT_EQ(color, fw::clBlue);
}

TEST(Bands, ColoursAndLengthsTellTheGridOnlyWhileActive) {
  TBands bands;
  Counter changes;
  bands.OnChange = changes.Handler();
  struct Case {
    const char* what;
    std::function<void()> write;
    int tells;
  };
  // Later rows build on earlier ones here too: the colour and length writes begin to count once
  // the "active" row has run. Switching off is itself a change worth a repaint, so the last row
  // expects one notification although the bands are inactive afterwards.
  const Case cases[] = {
      {"colour while inactive", [&] { bands.SetPrimaryColor(fw::clRed); }, 0},
      {"length while inactive", [&] { bands.SetSecondaryLength(2); }, 0},
      {"print", [&] { bands.SetPrint(true); }, 0},
      {"active", [&] { bands.SetActive(true); }, 1},
      {"same active", [&] { bands.SetActive(true); }, 0},
      {"colour while active", [&] { bands.SetSecondaryColor(fw::clGreen); }, 1},
      {"same colour", [&] { bands.SetSecondaryColor(fw::clGreen); }, 0},
      {"primary length", [&] { bands.SetPrimaryLength(5); }, 1},
      {"same length", [&] { bands.SetPrimaryLength(5); }, 0},
      {"inactive", [&] { bands.SetActive(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    changes.count = 0;
    c.write();
    EXPECT_EQ(changes.count, c.tells);
  }
  // The primary length 5 written while active plus the secondary length 2 written while inactive:
  // a write that told nobody has still been taken into the period.
  EXPECT_EQ(bands.BandPeriod(), 7);
}

TEST(Bands, AssignCopiesTheValuesAndKeepsThePeriodTheSum) {
  TBands source, target;
  source.SetPrint(true);
  source.SetActive(true);
  source.SetPrimaryLength(2);
  source.SetSecondaryLength(3);
  source.SetPrimaryColor(fw::clRed);
  source.SetSecondaryColor(fw::clBlue);
  Counter changes;
  target.OnChange = changes.Handler();
  // The target becomes active and takes new lengths and colours, changes which would each notify
  // through the setters while active, yet its handler must not be called.
  target.Assign(&source);
  EXPECT_TRUE(target.Print());
  EXPECT_TRUE(target.Active());
  EXPECT_EQ(target.PrimaryLength(), 2);
  EXPECT_EQ(target.SecondaryLength(), 3);
  EXPECT_EQ(target.BandPeriod(), 5);
  EXPECT_EQ(target.PrimaryColor(), fw::clRed);
  EXPECT_EQ(target.SecondaryColor(), fw::clBlue);
  EXPECT_EQ(changes.count, 0);
  TShowModified foreign;
  target.Assign(&foreign);
  // The period of a new object is 2, so the 5 shows that the foreign object left the lengths
  // alone.
  EXPECT_EQ(target.BandPeriod(), 5);
}

// ---- balloon and modified-row marker ----

TEST(BalloonSettings, StartUnsetAndEveryEnableWriteTellsTheGrid) {
  TBalloonSettings balloon;
  EXPECT_FALSE(balloon.Initialised());
  EXPECT_EQ(balloon.BackgroundColor(), fw::clNone);
  EXPECT_EQ(balloon.TextColor(), fw::clNone);
  // The delays start at -1 and not at 0, because 0 is a delay that can be set; the stored-grid
  // test below reads one back.
  EXPECT_EQ(balloon.ReshowDelay(), -1);
  EXPECT_EQ(balloon.InitialDelay(), -1);
  EXPECT_EQ(balloon.AutoHideDelay(), -1);
  EXPECT_EQ(balloon.Transparency(), 0);
  EXPECT_FALSE(balloon.Enable());

  Counter changes;
  balloon.OnEnableChange = changes.Handler();
  // Writes the value it already has and is counted all the same.
  balloon.SetEnable(false);
  balloon.SetEnable(true);
  balloon.SetEnable(true);
  balloon.SetInitialDelay(200);
  // Three writes of Enable give three notifications, with or without a change; the write of the
  // initial delay adds none.
  EXPECT_EQ(changes.count, 3);
  EXPECT_TRUE(balloon.Enable());

  TBalloonSettings copy;
  Counter copyChanges;
  copy.OnEnableChange = copyChanges.Handler();
  balloon.SetTextColor(fw::clRed);
  balloon.SetTransparency(40);
  // Set on the source so that the check below can fail: if it were false on both sides, copying it
  // would go unnoticed.
  balloon.SetInitialised(true);
  copy.Assign(&balloon);
  EXPECT_TRUE(copy.Enable());
  EXPECT_EQ(copy.InitialDelay(), 200);
  EXPECT_EQ(copy.TextColor(), fw::clRed);
  EXPECT_EQ(copy.Transparency(), 40);
  EXPECT_FALSE(copy.Initialised());  // the copy has no balloon window of its own
  EXPECT_EQ(copyChanges.count, 0);
}

TEST(ShowModified, StartsOffInYellowAndEveryColourWriteTellsTheGrid) {
  TShowModified marker;
  EXPECT_FALSE(marker.Enabled());
  EXPECT_EQ(marker.Color(), 0x0000FFFF);
  Counter changes;
  marker.OnChange = changes.Handler();
  // Yellow is already the starting colour, so this write changes nothing but still has to notify.
  marker.SetColor(fw::clYellow);
  marker.SetColor(fw::clRed);
  marker.SetEnabled(true);
  // Two colour writes, one notification each; switching the marker on does not fire this event.
  EXPECT_EQ(changes.count, 2);

  TShowModified copy;
  Counter copyChanges;
  copy.OnChange = copyChanges.Handler();
  copy.Assign(&marker);
  EXPECT_TRUE(copy.Enabled());
  EXPECT_EQ(copy.Color(), fw::clRed);
  EXPECT_EQ(copyChanges.count, 0);
  TBands foreign;
  copy.Assign(&foreign);
  EXPECT_EQ(copy.Color(), fw::clRed);
}

// ---- a stored grid ----

// A grid written as a component record and read back into a new grid of the form, as a stored form
// description is read: while the form loads, the new grid's Loaded running at the end.
class StoredGridTest : public fw::testing::StdControlTest {
 protected:
  // Returns the written component as raw bytes. The string serves as a buffer and is built with an
  // explicit size, because a binary record can contain zero bytes that would end a C string early.
  static std::string Record(TVxStringGrid* grid) {
    fw::TMemoryStream stream;
    // The writer is a temporary that is destroyed at the end of this statement, so whatever it
    // does on destruction is finished before the stream's memory is read.
    fw::TWriter(&stream).WriteComponent(grid);
    return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
  }
  TVxStringGrid* ReadBack(const std::string& record) {
    fw::TMemoryStream stream;
    stream.WriteBuffer(record.data(), static_cast<std::int32_t>(record.size()));
    // Writing left the position at the end of the data; without the rewind the reader would start
    // there and find nothing.
    stream.SetPosition(0);
    // Loading must begin before the copy is created and end after the record has been read, so
    // that the new grid goes through both under a loading form.
    fw::BeginLoading(Form());
    auto* copy = Make<TVxStringGrid>();
    fw::TReader(&stream, Form()).ReadComponent(copy);
    fw::EndLoading(Form());
    return copy;
  }
};

TEST_F(StoredGridTest, DefaultSettingsStoreNothingAndEveryChangedOneIsReadBack) {
  auto* grid = Make<TVxStringGrid>();
  const std::string plain = Record(grid);
  // Property names stand as readable text in a record, so a settings object that wrote anything
  // would leave its name in the bytes. A default that differed between construction and storage
  // would show up here.
  for (const char* object : {"Navigation", "Bands", "MouseActions", "SyncGrid", "Balloon", "ShowModified"}) {
    EXPECT_EQ(plain.find(object), std::string::npos) << object;
  }

  auto* partner = Make<fw::TStringGrid>();
  // Named before the grid is written, because a stored link to another component is kept by name.
  // Reading the copy back on the same form must lead to this very object.
  partner->SetName("Partner");
  TNavigation* navigation = grid->Navigation();
  TurnEverySwitchOver(*navigation, kNavigationSwitches);
  navigation->SetClipboardPasteAction(paInsert);
  navigation->SetAdvanceDirection(adTopBottom);
  navigation->SetInsertPosition(pInsertAfter);
  navigation->SetHomeEndKey(heFirstLastCell);
  navigation->SetTabAdvanceDirection(adTopBottom);
  navigation->SetCursorAdvance(caLoop);
  TMouseActions* mouse = grid->MouseActions();
  TurnEverySwitchOver(*mouse, kMouseSwitches);
  mouse->SetFixedRowsEdit(fceRightClick);
  mouse->SetFixedColsEdit(fceDblClick);
  mouse->SetFixedRowsEditor(fceComboList);
  mouse->SetFixedColsEditor(fceComboEdit);
  mouse->SetWheelIncrement(3);
  mouse->SetWheelAction(waScroll);
  mouse->FixedComboValues()->Add("Alpha");
  mouse->FixedComboValues()->Add("Beta");
  grid->SyncGrid()->SetGrid(partner);
  // Two of the six switches are set and the other four stay off, so that a value read back into
  // the wrong switch is noticed.
  grid->SyncGrid()->SetScrollVertical(true);
  grid->SyncGrid()->SetMoveColumn(true);
  grid->Bands()->SetPrint(true);
  grid->Bands()->SetActive(true);
  grid->Bands()->SetPrimaryLength(3);
  grid->Bands()->SetSecondaryLength(2);
  // A plain colour value with three different bytes, next to a named system colour below, so both
  // kinds have to survive the round trip.
  grid->Bands()->SetPrimaryColor(0x102030);
  grid->Bands()->SetSecondaryColor(fw::clBtnFace);
  TBalloonSettings* balloon = grid->Balloon();
  balloon->SetBackgroundColor(fw::clRed);
  balloon->SetTextColor(fw::clWhite);
  balloon->SetReshowDelay(100);
  // Zero differs from the default of -1 and therefore has to be stored; a rule that left out zero
  // values would bring back -1.
  balloon->SetInitialDelay(0);
  balloon->SetAutoHideDelay(3000);
  balloon->SetTransparency(40);
  balloon->SetEnable(true);
  grid->ShowModified()->SetEnabled(true);
  grid->ShowModified()->SetColor(fw::clLime);

  TVxStringGrid* copy = ReadBack(Record(grid));
  ExpectEverySwitchTurnedOver(*copy->Navigation(), kNavigationSwitches);
  EXPECT_EQ(copy->Navigation()->ClipboardPasteAction(), paInsert);
  EXPECT_EQ(copy->Navigation()->AdvanceDirection(), adTopBottom);
  EXPECT_EQ(copy->Navigation()->InsertPosition(), pInsertAfter);
  EXPECT_EQ(copy->Navigation()->HomeEndKey(), heFirstLastCell);
  EXPECT_EQ(copy->Navigation()->TabAdvanceDirection(), adTopBottom);
  EXPECT_EQ(copy->Navigation()->CursorAdvance(), caLoop);
  ExpectEverySwitchTurnedOver(*copy->MouseActions(), kMouseSwitches);
  EXPECT_EQ(copy->MouseActions()->FixedRowsEdit(), fceRightClick);
  EXPECT_EQ(copy->MouseActions()->FixedColsEdit(), fceDblClick);
  EXPECT_EQ(copy->MouseActions()->FixedRowsEditor(), fceComboList);
  EXPECT_EQ(copy->MouseActions()->FixedColsEditor(), fceComboEdit);
  EXPECT_EQ(copy->MouseActions()->WheelIncrement(), 3);
  EXPECT_EQ(copy->MouseActions()->WheelAction(), waScroll);
  // Compares the number of items, their texts and their order in one step.
  EXPECT_EQ(copy->MouseActions()->FixedComboValues()->CommaText(), "Alpha,Beta");
  EXPECT_EQ(copy->SyncGrid()->Grid(), partner);
  EXPECT_TRUE(copy->SyncGrid()->ScrollVertical() && copy->SyncGrid()->MoveColumn());
  EXPECT_FALSE(copy->SyncGrid()->ScrollHorizontal() || copy->SyncGrid()->SelectionRow() ||
               copy->SyncGrid()->SelectionColumn() || copy->SyncGrid()->MoveRow());
  TBands* bands = copy->Bands();
  EXPECT_TRUE(bands->Print() && bands->Active());
  EXPECT_EQ(bands->PrimaryLength(), 3);
  EXPECT_EQ(bands->SecondaryLength(), 2);
  // 3 + 2: the period must agree with the lengths after reading as it does after the setters.
  EXPECT_EQ(bands->BandPeriod(), 5);
  EXPECT_EQ(bands->PrimaryColor(), 0x102030);
  EXPECT_EQ(bands->SecondaryColor(), fw::clBtnFace);
  EXPECT_EQ(copy->Balloon()->BackgroundColor(), fw::clRed);
  EXPECT_EQ(copy->Balloon()->TextColor(), fw::clWhite);
  EXPECT_EQ(copy->Balloon()->ReshowDelay(), 100);
  EXPECT_EQ(copy->Balloon()->InitialDelay(), 0);
  EXPECT_EQ(copy->Balloon()->AutoHideDelay(), 3000);
  EXPECT_EQ(copy->Balloon()->Transparency(), 40);
  EXPECT_TRUE(copy->Balloon()->Enable());
  EXPECT_TRUE(copy->ShowModified()->Enabled());
  EXPECT_EQ(copy->ShowModified()->Color(), fw::clLime);
  // The grid's own handlers stay with the copy's settings.
  EXPECT_TRUE(copy->Bands()->OnChange && copy->ShowModified()->OnChange && copy->Balloon()->OnEnableChange);
}

}  // namespace
}  // namespace ui::testing
