// Every way an open editor ends, for an editor kind of each family: the user's keys (through the system's queue
// to the window with the focus), clicks on another cell and outside the grid, the scroll bar, the wheel, a column
// sized by its header's border, and the program's steps that hide, move or close the edited cell's editor. Each
// edit is left changed, unchanged or typed back to its opening value. The oracle: the cell holds the value the
// user left where the user changed it (Escape aside), else the text it held; the program hears one
// OnCellValidate and one OnCellsChanged for a real change of the cell, by the time the edit has ended, the
// handler finding the new text in the cell; none where the cell kept its text, nor later.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/edit.h"
#include "framework/controls/inplace_edit.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "tests/support/real_keyboard.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::kShiftHeld;
using trelvik::testing::RealKeyboard;

std::string DayText(int year, int month, int day) {
  return fw::FormatDateTime("ddddd", fw::EncodeDate(static_cast<std::uint16_t>(year),
                                                    static_cast<std::uint16_t>(month),
                                                    static_cast<std::uint16_t>(day)));
}

// A kind with the text its cell opens on and the keys that change its value, and back.
struct EndedKind {
  const char* name;
  TEditorType kind;
  std::string opening;
  std::vector<WORD> change;
  std::vector<WORD> changeBack;
  bool wide;  // the cell holds the edit's value in its 16-bit form
  bool pageKeysLeave;  // Page Up leaves the editor (a drop-down's), where others take it as a step
};

std::vector<EndedKind> EndedKinds() {
  return {
      {"text editor", edNormal, "alpha", {VK_END, 'Z'}, {VK_END, 'Z', VK_BACK}, false, false},
      {"spin", edSpinEdit, "5", {VK_UP}, {VK_UP, VK_DOWN}, false, false},
      {"list combo", edComboList, "Banana", {VK_DOWN}, {VK_DOWN, VK_UP}, false, false},
      {"edit with a button", edEditBtn, "alpha", {VK_END, 'Z'}, {VK_END, 'Z', VK_BACK}, false, false},
      {"date", edDateEdit, DayText(2024, 3, 10), {VK_UP}, {VK_UP, VK_DOWN}, false, false},
      {"track bar drop-down", edTrackbarDropDown, "3", {VK_END, '5'}, {VK_END, '5', VK_BACK}, false, true},
      {"Unicode edit", edUniEdit, "alpha", {VK_END, 'Z'}, {VK_END, 'Z', VK_BACK}, true, false},
  };
}

enum class Left { Unchanged, TypedBack, Changed };

const char* Described(Left left) {
  return left == Left::Unchanged ? "unchanged" : left == Left::TypedBack ? "typed back" : "changed";
}

// The ways an edit ends: by the user, then by the program.
enum class End {
  Enter,
  ShiftEnter,
  Tab,
  ShiftTab,
  PageUp,
  Escape,
  ClickOtherCell,
  ClickBesideTheColumns,
  ClickOutside,
  ScrollBar,
  Wheel,
  ColumnSized,
  HideColumn,
  HideRow,
  InsertRowAbove,
  RemoveOtherRow,
  Sort,
  Filter,
  ShowCellEditElsewhere,
  SelectionThenRowHidden,
  ShowEveryRow,
};

struct EndRow {
  End end;
  const char* name;
};

constexpr EndRow kEnds[] = {
    {End::Enter, "Enter"},
    {End::ShiftEnter, "Shift+Enter"},
    {End::Tab, "Tab"},
    {End::ShiftTab, "Shift+Tab"},
    {End::PageUp, "Page Up"},
    {End::Escape, "Escape"},
    {End::ClickOtherCell, "a click on another cell"},
    {End::ClickBesideTheColumns, "a click on the grid beside its last column"},
    {End::ClickOutside, "a click outside the grid"},
    {End::ScrollBar, "the scroll bar"},
    {End::Wheel, "the wheel"},
    {End::ColumnSized, "a column sized by its header's border"},
    {End::HideColumn, "the program hiding the column"},
    {End::HideRow, "the program hiding the row"},
    {End::InsertRowAbove, "the program inserting a row above"},
    {End::RemoveOtherRow, "the program removing another row"},
    {End::Sort, "the program sorting"},
    {End::Filter, "the program filtering"},
    {End::ShowCellEditElsewhere, "the program editing another cell"},
    {End::SelectionThenRowHidden, "the program selecting another cell, then hiding a row"},
    {End::ShowEveryRow, "the program showing every row (one hidden before the edit)"},
};

class EditEndEventsTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    grid_->SetRowCount(kRows);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs, fw::goColSizing});
    for (const char* item : {"Apple", "Banana", "Cherry"}) grid_->GetComboEditor()->Items()->Add(item);
    other_ = Make<fw::TEdit>(fw::TRect{0, 270, 50, 290});
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string& value, bool&) {
      heard_.push_back("validate(" + std::to_string(col) + "," + std::to_string(row) + ") " + value);
    };
    grid_->OnCellValidateWide = [this](fw::TObject*, int col, int row, std::wstring& value, bool&) {
      heard_.push_back("validate(" + std::to_string(col) + "," + std::to_string(row) + ") " +
                       std::string(value.begin(), value.end()));
    };
    // Only the edited column's cells: a row the program inserts, removes or hides is a change of its own.
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      if (cells.Left != kEditCol || cells.Right != kEditCol) return;
      heard_.push_back("changed(" + std::to_string(cells.Left) + "," + std::to_string(cells.Top) + ") " +
                       CellText(cells.Left, cells.Top));
    };
    SetForegroundWindow(Form()->Handle());
  }

  RealKeyboard Keys() { return RealKeyboard(App()); }

  // What the open text editor shows.
  std::string EditorText() { return grid_->InplaceEditor() != nullptr ? grid_->InplaceEditor()->Text() : ""; }

  // The cell's text as the edit's value is written: the 16-bit text of a wide cell as its characters.
  std::string CellText(int col, int row) {
    const std::wstring wide = grid_->GetCellWideText(col, row);
    return std::string(wide.begin(), wide.end());
  }

  // The row whose key column holds the key (rows the program moved or hid come back where they are).
  int RowOf(const std::string& key) {
    for (int row = 1; row < grid_->RowCount(); ++row) {
      if (grid_->Cells(kKeyCol, row) == key) return row;
    }
    return -1;
  }

  void Prepare(const EndedKind& k) {
    grid_->HideCellEditor();
    grid_->SetFilterActive(false);
    grid_->Filter()->Clear();
    ShowEveryRow();
    grid_->UnHideColumnsAll();
    grid_->SetTopRow(1);
    grid_->SetColWidths(kEditCol, grid_->DefaultColWidth());
    for (int row = 1; row < grid_->RowCount(); ++row) {
      grid_->SetCells(kKeyCol, row, "k" + std::string(1, static_cast<char>('a' + row)));
      for (int col = kKeyCol + 1; col < grid_->ColCount(); ++col) {
        if (k.wide) {
          grid_->SetCellWideText(col, row, std::wstring(k.opening.begin(), k.opening.end()));
        } else {
          grid_->SetCells(col, row, k.opening);
        }
      }
    }
    grid_->MoveToCell(kEditCol, kEditRow);
    grid_->SetFocus();
    Keys().Settle();
  }

  void ShowEveryRow() {
    if (grid_->NumHiddenRows() > 0) grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows() - 1);
  }

  // A left click at a point of the grid, through its queue.
  void Click(int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Keys().Settle();
  }

  void EndBy(End end) {
    switch (end) {
      case End::Enter: Keys().Press(VK_RETURN); break;
      case End::ShiftEnter: Keys().Press(VK_RETURN, kShiftHeld); break;
      case End::Tab: Keys().Press(VK_TAB); break;
      case End::ShiftTab: Keys().Press(VK_TAB, kShiftHeld); break;
      case End::PageUp: Keys().Press(VK_PRIOR); break;
      case End::Escape:
        Keys().Press(VK_ESCAPE);
        // A list the first Escape closed leaves the editor open: the second ends the edit.
        if (grid_->Editing()) Keys().Press(VK_ESCAPE);
        break;
      case End::ClickOtherCell: {
        const fw::TRect r = grid_->CellRect(kOtherCol, kOtherRow);
        Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        break;
      }
      case End::ClickBesideTheColumns: {
        // The grid's own empty ground right of its last column, on another row: no cell is there.
        const fw::TRect r = grid_->CellRect(grid_->ColCount() - 1, kOtherRow);
        ASSERT_LT(r.Right + 10, grid_->ClientWidth());
        Click(r.Right + 10, (r.Top + r.Bottom) / 2);
        break;
      }
      case End::ClickOutside: {
        const fw::TRect r = other_->BoundsRect();
        POINT at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        const LPARAM lp = MAKELPARAM(at.x - r.Left, at.y - r.Top);
        PostMessageA(other_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, lp);
        PostMessageA(other_->Handle(), WM_LBUTTONUP, 0, lp);
        Keys().Settle();
        break;
      }
      case End::ScrollBar:
        // What the scroll bar's arrow sends the grid as it is pressed and released.
        PostMessageA(grid_->Handle(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        PostMessageA(grid_->Handle(), WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        Keys().Settle();
        break;
      case End::Wheel: {
        // The wheel turned over the grid (an editor with the focus that takes the wheel itself, a list, would
        // change its value by it).
        const fw::TRect r = grid_->CellRect(kOtherCol, kOtherRow);
        POINT at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        ClientToScreen(grid_->Handle(), &at);
        PostMessageA(grid_->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                     MAKELPARAM(at.x, at.y));
        Keys().Settle();
        break;
      }
      case End::ColumnSized: {
        const fw::TRect header = grid_->CellRect(kEditCol - 1, 0);
        const int y = (header.Top + header.Bottom) / 2;
        PostMessageA(grid_->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(header.Right - 1, y));
        PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(header.Right - 1, y));
        PostMessageA(grid_->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(header.Right + 15, y));
        PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(header.Right + 15, y));
        Keys().Settle();
        break;
      }
      case End::HideColumn: grid_->HideColumn(kEditCol); break;
      case End::HideRow: grid_->HideRows(kEditRow, kEditRow); break;
      case End::InsertRowAbove: grid_->InsertRows(kEditRow - 1, 1); break;
      case End::RemoveOtherRow: grid_->RemoveRows(kOtherRow, 1); break;
      case End::Sort:
        grid_->SortSettings()->Column = kKeyCol;
        grid_->SortSettings()->Direction = sdDescending;
        grid_->QSort();
        break;
      case End::Filter: {
        // Every row but the edited one filtered out.
        TFilterData* filter = grid_->Filter()->Add();
        filter->Column = kKeyCol;
        filter->Condition = grid_->Cells(kKeyCol, kEditRow);
        grid_->SetFilterActive(true);
        break;
      }
      case End::ShowCellEditElsewhere:
        grid_->MoveToCell(kOtherCol, kOtherRow);
        grid_->ShowCellEdit();
        break;
      case End::SelectionThenRowHidden:
        grid_->SetSelection(fw::TGridRect{kOtherCol, kOtherRow, kOtherCol, kOtherRow});
        grid_->HideRows(kOtherRow + 1, kOtherRow + 1);
        break;
      case End::ShowEveryRow:
        ShowEveryRow();
        break;
    }
    Keys().Settle();
  }

  void EndEveryKind(End first, End last);

  static constexpr int kRows = 40;
  static constexpr int kKeyCol = 1;
  static constexpr int kEditCol = 2;
  static constexpr int kEditRow = 3;
  static constexpr int kOtherCol = 3;
  static constexpr int kOtherRow = 5;
  fw::TEdit* other_ = nullptr;
  std::vector<std::string> heard_;
};

std::string HeardText(const std::vector<std::string>& heard) {
  std::string told;
  for (const std::string& h : heard) told += " [" + h + "]";
  return told.empty() ? " nothing" : told;
}

// Every kind ended each way from first to last of the table (the rows between them too), each way left
// unchanged, typed back and changed.
void EditEndEventsTest::EndEveryKind(End first, End last) {
  for (const EndedKind& k : EndedKinds()) {
    for (const EndRow& way : kEnds) {
      if (way.end < first || way.end > last) continue;
      if (way.end == End::PageUp && !k.pageKeysLeave) continue;
      for (const Left left : {Left::Unchanged, Left::TypedBack, Left::Changed}) {
        SCOPED_TRACE(std::string(k.name) + ", " + Described(left) + ", ended by " + way.name);
        kind_ = k.kind;
        Prepare(k);
        const std::string key = grid_->Cells(kKeyCol, kEditRow);
        if (way.end == End::ShowEveryRow) grid_->HideRows(kOtherRow, kOtherRow);
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        if (left == Left::Changed) Keys().Burst(k.change);
        if (left == Left::TypedBack) Keys().Burst(k.changeBack);
        // The value the user left, as the cell takes it (what the editor writes back).
        const std::string value = grid_->EditPart().EditorValueText();
        heard_.clear();
        EndBy(way.end);
        // A way that leaves the editor open (the text editor follows its cell as the grid scrolls) ends nothing:
        // the edit ends when the program closes it below.
        const bool ended = !grid_->Editing() && !grid_->EditPart().ValidatePending();
        grid_->SetFilterActive(false);
        ShowEveryRow();
        grid_->UnHideColumnsAll();
        Keys().Settle();
        const int row = RowOf(key);
        ASSERT_GE(row, 0);

        const bool changes = left == Left::Changed && way.end != End::Escape;
        const std::string cell = CellText(kEditCol, row);
        if (changes) {
          EXPECT_NE(cell, k.opening) << "the user's change was lost";
          if (!k.wide && !value.empty()) {
            EXPECT_EQ(cell, value);
          }
        } else {
          EXPECT_EQ(cell, k.opening);
        }
        std::vector<std::string> ending = heard_;
        // Nothing is told later, when the current cell moves on.
        heard_.clear();
        grid_->HideCellEditor();
        grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
        Keys().Settle();
        if (ended) {
          EXPECT_EQ(HeardText(heard_), " nothing") << "told late";
        } else {
          ending.insert(ending.end(), heard_.begin(), heard_.end());
        }

        const std::string edited = "(" + std::to_string(kEditCol) + ",";
        std::vector<std::string> expected;
        if (changes) {
          expected = {"validate" + edited, "changed" + edited};
        }
        EXPECT_EQ(ending.size(), expected.size()) << HeardText(ending);
        for (std::size_t i = 0; i < expected.size() && i < ending.size(); ++i) {
          EXPECT_EQ(ending[i].rfind(expected[i], 0), 0u) << HeardText(ending);
          EXPECT_EQ(ending[i].substr(ending[i].find(") ") + 2), cell) << HeardText(ending);
        }
      }
    }
  }
}

TEST_F(EditEndEventsTest, EachKeyThatEndsAnEditLeavesTheUsersValueAndTellsEachRealChangeOnce) {
  EndEveryKind(End::Enter, End::Escape);
}
TEST_F(EditEndEventsTest, EachClickScrollOrSizingThatEndsAnEditLeavesTheUsersValueAndTellsEachRealChangeOnce) {
  EndEveryKind(End::ClickOtherCell, End::ColumnSized);
}
TEST_F(EditEndEventsTest, EachProgramStepThatEndsAnEditLeavesTheUsersValueAndTellsEachRealChangeOnce) {
  EndEveryKind(End::HideColumn, End::ShowEveryRow);
}

// Up on the first row checks the text editor's value on its way to the grid, which has no row to move to: the
// editor stays open and the edit goes on from the value just checked. What is typed after it is the user's too:
// checked and told once as the edit ends, each way, measured against the value the first check accepted (a
// change typed back is a change again); Escape goes back to that value. The edit is opened by F2 and by a
// double click.
TEST_F(EditEndEventsTest, AnEditGoingOnAfterUpOnTheFirstRowTellsWhatWasTypedAfterItAsItEnds) {
  const EndedKind kinds[] = {EndedKinds().front(),
                             {"numeric", edNumeric, "5", {VK_END, '7'}, {VK_END, '7', VK_BACK}, false, false}};
  struct Typing {
    const char* name;
    bool beforeUp;
    bool afterUp;  // the change, or with one before the Up, the keys that take it back
  };
  constexpr Typing kTypings[] = {{"changed after the Up", false, true},
                                 {"changed before the Up", true, false},
                                 {"changed before the Up and typed back after it", true, true}};
  constexpr End kWays[] = {End::Enter, End::Tab,        End::Escape, End::ClickOtherCell,
                           End::ClickOutside, End::HideColumn, End::Sort};
  constexpr int kFirstRow = 1;
  for (const EndedKind& k : kinds) {
    for (const bool doubleClick : {false, true}) {
      for (const Typing& typing : kTypings) {
        for (const End end : kWays) {
          SCOPED_TRACE(std::string(k.name) + (doubleClick ? ", opened by a double click, " : ", opened by F2, ") +
                       typing.name + ", ended by " + kEnds[static_cast<int>(end)].name);
          kind_ = k.kind;
          Prepare(k);
          grid_->MoveToCell(kEditCol, kFirstRow);
          Keys().Settle();
          const std::string key = grid_->Cells(kKeyCol, kFirstRow);
          if (doubleClick) {
            const fw::TRect r = grid_->CellRect(kEditCol, kFirstRow);
            const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            for (const UINT down : {static_cast<UINT>(WM_LBUTTONDOWN), static_cast<UINT>(WM_LBUTTONDBLCLK)}) {
              PostMessageA(grid_->Handle(), down, MK_LBUTTON, at);
              PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
            }
            Keys().Settle();
            // The double click leaves the caret where it fell: the keys below go on from the text's end.
          } else {
            Keys().Press(VK_F2);
          }
          ASSERT_TRUE(grid_->Editing());
          heard_.clear();
          if (typing.beforeUp) Keys().Burst(k.change);
          const std::string checked = EditorText();
          Keys().Press(VK_UP);
          ASSERT_TRUE(grid_->Editing()) << "the editor closed on Up";
          ASSERT_EQ(grid_->Row(), kFirstRow);
          std::vector<std::string> atUp = heard_;
          heard_.clear();
          if (typing.afterUp) {
            Keys().Burst(typing.beforeUp ? std::vector<WORD>{VK_END, VK_BACK} : k.change);
          }
          const std::string left = EditorText();
          EndBy(end);
          grid_->UnHideColumnsAll();
          Keys().Settle();
          const int row = RowOf(key);
          ASSERT_GE(row, 0);
          const std::string cell = CellText(kEditCol, row);
          std::vector<std::string> ending = heard_;
          heard_.clear();
          grid_->HideCellEditor();
          grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
          Keys().Settle();
          EXPECT_EQ(HeardText(heard_), " nothing") << "told late";

          // The Up checks and tells the change typed before it; the end, the change typed after it.
          const std::string edited = "(" + std::to_string(kEditCol) + ",";
          std::vector<std::string> expectedAtUp;
          if (typing.beforeUp) expectedAtUp = {"validate" + edited + std::to_string(kFirstRow) + ") " + checked,
                                               "changed" + edited + std::to_string(kFirstRow) + ") " + checked};
          EXPECT_EQ(atUp, expectedAtUp) << HeardText(atUp);
          const bool changesAtEnd = typing.afterUp && end != End::Escape;
          EXPECT_EQ(cell, changesAtEnd ? left : checked);
          std::vector<std::string> expected;
          if (changesAtEnd) expected = {"validate" + edited, "changed" + edited};
          EXPECT_EQ(ending.size(), expected.size()) << HeardText(ending);
          for (std::size_t i = 0; i < expected.size() && i < ending.size(); ++i) {
            EXPECT_EQ(ending[i].rfind(expected[i], 0), 0u) << HeardText(ending);
            EXPECT_EQ(ending[i].substr(ending[i].find(") ") + 2), cell) << HeardText(ending);
          }
        }
      }
    }
  }
}

// Up or Down leaves the text editor for the row above or below, whose cell holds the text the edit opened on (the
// edit's cells all hold it): the edit's change goes into its own cell and is told once; the cell the arrow moved
// to keeps its text, whether the edit was opened by F2 and typed at its end or by a typed character over the text.
TEST_F(EditEndEventsTest, AnArrowLeavingAnEditForACellHoldingTheTextItOpenedOnLeavesThatCellsText) {
  struct Opening {
    const char* name;
    const char* text;
    bool typedOver;  // opened by the character typed over the text, else by F2 and typed at the text's end
  };
  constexpr Opening kOpenings[] = {{"an empty cell, opened by typing", "", true},
                                   {"an empty cell, opened by F2", "", false},
                                   {"a text, opened by typing", "pear", true},
                                   {"a text, opened by F2", "pear", false}};
  for (const Opening& opening : kOpenings) {
    for (const WORD arrow : {static_cast<WORD>(VK_UP), static_cast<WORD>(VK_DOWN)}) {
      SCOPED_TRACE(std::string(opening.name) + (arrow == VK_UP ? ", left by Up" : ", left by Down"));
      kind_ = edNormal;
      Prepare(EndedKind{"text editor", edNormal, opening.text, {}, {}, false, false});
      if (!opening.typedOver) Keys().Press(VK_F2);
      if (!opening.typedOver) Keys().Press(VK_END);
      Keys().Burst({'Q', 'Z'});
      ASSERT_TRUE(grid_->Editing());
      const std::string typed = opening.typedOver ? "qz" : std::string(opening.text) + "qz";
      ASSERT_EQ(EditorText(), typed);
      heard_.clear();
      Keys().Press(arrow);
      const int target = arrow == VK_UP ? kEditRow - 1 : kEditRow + 1;
      EXPECT_EQ(grid_->Row(), target);
      EXPECT_EQ(CellText(kEditCol, kEditRow), typed);
      EXPECT_EQ(CellText(kEditCol, target), opening.text);
      const std::string edited = "(" + std::to_string(kEditCol) + "," + std::to_string(kEditRow) + ") ";
      EXPECT_EQ(heard_, (std::vector<std::string>{"validate" + edited + typed, "changed" + edited + typed}))
          << HeardText(heard_);
      heard_.clear();
    }
  }
}

// Each drop-down and spin kind writes back a value of its own form (a colour's name, a memo's lines each with its
// line end, a time made whole, a calculation's result, a number as the cell keeps numbers), which may differ from
// the text its edit shows: whatever leaves the editor, its list open or closed, the check and OnCellsChanged hear
// the text the cell took, once per real change, and nothing for an edit that leaves the cell's text as it was.
struct OwnFormEnded {
  const char* name;
  TEditorType kind;
  std::string opening;
  std::vector<WORD> change;
  std::string stored;  // what the cell holds once the change is written back
  // A letter searches its list: the search of the case before must have run out (half a second).
  bool typesAhead = false;
  // The cell holds an image's index, which the picker writes back.
  bool imageCell = false;
};

std::vector<OwnFormEnded> OwnFormsEnded() {
  return {
      {"integer spin, a leading zero typed", edSpinEdit, "5", {VK_RIGHT, VK_LEFT, '0'}, "5"},
      {"integer spin", edSpinEdit, "5", {VK_RIGHT, '0'}, "50"},
      {"float spin", edFloatSpinEdit, "1.5", {VK_RIGHT, '7'}, "1.57"},
      {"colour picker", edColorPickerDropDown, "", {'A'}, "Aqua", true},
      {"memo", edMemoDropDown, "alpha", {VK_END, 'Z'}, "alphaz\r\n"},
      {"time picker", edTimePickerDropDown, "", {VK_HOME, '1', '2'}, "12:00:00"},
      {"calculator", edCalculatorDropDown, "2", {VK_END, VK_ADD, '3'}, "5.00"},
      {"track bar", edTrackbarDropDown, "3", {VK_END, VK_BACK, '7'}, "7"},
      {"detail list", edDetailDropDown, "alpha", {VK_END, 'Z'}, "alphaz"},
      {"grid drop-down", edGridDropDown, "alpha", {VK_END, 'Z'}, "alphaz"},
      {"grid drop-down of its own columns", edVxGridDropDown, "alpha", {VK_END, 'Z'}, "alphaz"},
      {"image picker", edImagePickerDropDown, "1", {VK_HOME}, "0", false, true},
  };
}

TEST_F(EditEndEventsTest, EachKindWritingBackItsOwnFormLeftEachWayTellsTheTextTheCellTook) {
  UseImages();
  const End ways[] = {End::Enter, End::Tab, End::ShiftTab, End::ClickOtherCell, End::ClickOutside, End::Escape};
  for (const OwnFormEnded& k : OwnFormsEnded()) {
    for (const End way : ways) {
      const char* wayName = "";
      for (const EndRow& row : kEnds) {
        if (row.end == way) wayName = row.name;
      }
      // Tab goes on into the next cell's editor where the grid opens editors as it moves.
      for (const bool nextEditor : {false, true}) {
        if (nextEditor && way != End::Tab && way != End::ShiftTab) continue;
        for (const bool listOpen : {false, true}) {
          for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (changed ? ", changed" : ", unchanged") +
                         (listOpen ? ", its list open," : "") + ", ended by " + wayName +
                         (nextEditor ? " into the next cell's editor" : ""));
            kind_ = k.kind;
            grid_->Navigation()->SetAlwaysEdit(nextEditor);
            Prepare(EndedKind{k.name, k.kind, k.opening, {}, {}, false, false});
            // The colour picker opens on the cell's colour, which its write-back sets.
            grid_->SetCellBrushColor(kEditCol, kEditRow, fw::clNone);
            grid_->RemoveCellGraphic(kEditCol, kEditRow);
            if (k.imageCell) grid_->CreateCellGraphic(kEditCol, kEditRow)->CellType = ctDataImage;
            Keys().Press(VK_F2);
            ASSERT_TRUE(grid_->Editing());
            if (changed && k.typesAhead) Keys().Pause(600);
            if (changed) Keys().Burst(k.change);
            if (listOpen) Keys().Press(VK_F4);
            heard_.clear();
            EndBy(way);
            grid_->Navigation()->SetAlwaysEdit(false);
            grid_->HideCellEditor();
            std::vector<std::string> ending = heard_;
            heard_.clear();
            grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
            Keys().Settle();
            EXPECT_EQ(HeardText(heard_), " nothing") << "told late";

            // Keys that leave the value as it was (a leading zero typed into a number) are no change.
            const bool changes = changed && way != End::Escape && k.stored != k.opening;
            const std::string cell = grid_->Cells(kEditCol, kEditRow);
            EXPECT_EQ(cell, changes ? k.stored : k.opening);
            const std::string edited = "(" + std::to_string(kEditCol) + "," + std::to_string(kEditRow) + ") ";
            const std::vector<std::string> expected =
                changes ? std::vector<std::string>{"validate" + edited + cell, "changed" + edited + cell}
                        : std::vector<std::string>{};
            EXPECT_EQ(HeardText(ending), HeardText(expected));
          }
        }
      }
    }
  }
}

// Page Up and Page Down leave a closed drop-down editor from inside its own key handling; with its list open they
// are the list's (they page it, or do nothing in a pop-up without a list) and check nothing: a value the check
// refuses as the closed editor is left is refused as on Enter. The check hears it once, the edit goes on on the
// same cell (whose text stays), nothing is told as changed, and Escape then leaves the cell as it was.
TEST_F(EditEndEventsTest, APageKeyOnADropDownWhoseValueTheCheckRefusesKeepsTheEditOnItsCell) {
  UseImages();
  std::vector<std::string> checked;
  grid_->OnCellValidate = [&checked](fw::TObject*, int, int, std::string& value, bool& valid) {
    checked.push_back(value);
    valid = false;
  };
  int changes = 0;
  grid_->OnCellsChanged = [&changes](fw::TObject*, const fw::TRect&) { ++changes; };
  for (const OwnFormEnded& k : OwnFormsEnded()) {
    // The spin kinds take the page keys as steps of their own.
    if (k.kind == edSpinEdit || k.kind == edFloatSpinEdit) continue;
    for (const WORD key : {static_cast<WORD>(VK_PRIOR), static_cast<WORD>(VK_NEXT)}) {
      for (const bool listOpen : {false, true}) {
        SCOPED_TRACE(std::string(k.name) + (key == VK_PRIOR ? ", Page Up" : ", Page Down") +
                     (listOpen ? ", its list open" : ""));
        kind_ = k.kind;
        grid_->OnCellValidate = nullptr;
        Prepare(EndedKind{k.name, k.kind, k.opening, {}, {}, false, false});
        grid_->MoveToCell(kEditCol, kOtherRow);
        grid_->SetCellBrushColor(kEditCol, kOtherRow, fw::clNone);
        grid_->RemoveCellGraphic(kEditCol, kOtherRow);
        if (k.imageCell) grid_->CreateCellGraphic(kEditCol, kOtherRow)->CellType = ctDataImage;
        Keys().Settle();
        grid_->OnCellValidate = [&checked](fw::TObject*, int, int, std::string& value, bool& valid) {
          checked.push_back(value);
          valid = false;
        };
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        Keys().Burst(k.change);
        if (listOpen) Keys().Press(VK_F4);
        checked.clear();
        changes = 0;
        Keys().Press(key);
        const std::vector<std::string> refused{k.stored};
        if (!listOpen || !checked.empty()) {
          EXPECT_EQ(checked, refused);
        }
        const std::size_t checks = checked.size();
        EXPECT_TRUE(grid_->Editing());
        EXPECT_EQ(grid_->Row(), kOtherRow);
        EXPECT_EQ(grid_->Col(), kEditCol);
        EXPECT_EQ(grid_->Cells(kEditCol, kOtherRow), k.opening);
        Keys().Press(VK_ESCAPE);
        if (grid_->Editing()) Keys().Press(VK_ESCAPE);
        EXPECT_FALSE(grid_->Editing());
        grid_->OnCellValidate = nullptr;
        grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
        Keys().Settle();
        EXPECT_EQ(grid_->Cells(kEditCol, kOtherRow), k.opening);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(checked.size(), checks) << "checked again later";
      }
    }
  }
}

// A colour the check refuses is no value of the cell's: whichever way the user leaves the colour editor with it,
// the cell keeps its text and its colour (a shape cell its shape's colour), also where the check raised first
// and refuses when the value is checked again, and where it offers a correction of the text. A colour it takes
// is the cell's, its text and its colour.
TEST_F(EditEndEventsTest, AColourTheCheckRefusesLeavesTheCellsTextAndColourAsTheyWere) {
  enum class Check { Takes, Refuses, Corrects, RaisesThenRefuses, RaisesThenCancelled };
  struct CheckRow {
    Check check;
    const char* name;
  };
  constexpr CheckRow kChecks[] = {{Check::Takes, "a check that takes it"},
                                  {Check::Refuses, "a check that refuses it"},
                                  {Check::Corrects, "a check that refuses it with a correction"},
                                  {Check::RaisesThenRefuses, "a check that raises, then refuses it"},
                                  {Check::RaisesThenCancelled, "a check that raises, then Escape"}};
  std::vector<std::string> raised;
  App().OnException = [&raised](fw::TObject*, fw::Exception& e) { raised.push_back(e.Message()); };
  Check check = Check::Takes;
  int checks = 0;
  grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool& valid) {
    ++checks;
    if (check == Check::Takes) return;
    if ((check == Check::RaisesThenRefuses || check == Check::RaisesThenCancelled) && checks == 1) {
      throw fw::Exception("the check failed");
    }
    // Escape alone takes the waiting colour back.
    if (check == Check::RaisesThenCancelled) return;
    if (check == Check::Corrects) value = "Lime";
    valid = false;
  };
  // The edited column's changes: a row the program hides and shows again is a change of its own.
  int changes = 0;
  grid_->OnCellsChanged = [&changes](fw::TObject*, const fw::TRect& cells) {
    if (cells.Left == kEditCol && cells.Right == kEditCol) ++changes;
  };
  const EndedKind colour{"colour picker", edColorPickerDropDown, "Red", {}, {}, false, false};
  for (const bool shape : {false, true}) {
    for (const CheckRow& c : kChecks) {
      for (const End way : {End::Enter, End::Tab, End::ClickOtherCell, End::ClickOutside, End::HideRow}) {
        // Escape needs the editor a key left open.
        if (c.check == Check::RaisesThenCancelled && way != End::Enter && way != End::Tab) continue;
        SCOPED_TRACE(std::string(shape ? "a shape cell, " : "a cell, ") + c.name + ", left by " +
                     kEnds[static_cast<int>(way)].name);
        kind_ = colour.kind;
        check = Check::Takes;
        Prepare(colour);
        grid_->RemoveCellGraphic(kEditCol, kEditRow);
        grid_->SetCellBrushColor(kEditCol, kEditRow, fw::clRed);
        if (shape) {
          grid_->CreateCellGraphic(kEditCol, kEditRow)->CellType = ctShape;
          grid_->SetShapeValue(kEditCol, kEditRow, fw::clYellow);
        }
        // The colour the cell's editor sets: the shape's, else the cell's own; the other stays as it is.
        const auto colourOf = [&](int row) {
          return shape ? grid_->GetShapeValue(kEditCol, row) : grid_->GetCellBrushColor(kEditCol, row);
        };
        const std::string key = grid_->Cells(kKeyCol, kEditRow);
        const fw::TColor before = colourOf(kEditRow);
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        Keys().Press('A');
        ASSERT_EQ(grid_->EditPart().EditorValueText(), std::to_string(fw::clAqua) + "\nAqua");
        check = c.check;
        checks = 0;
        changes = 0;
        raised.clear();
        EndBy(way);
        const bool raises = c.check == Check::RaisesThenRefuses || c.check == Check::RaisesThenCancelled;
        if (raises) {
          EXPECT_EQ(raised.size(), 1u);
          // The editor the key left open with the value waiting is cancelled.
          if (c.check == Check::RaisesThenCancelled) {
            ASSERT_TRUE(grid_->Editing());
            Keys().Press(VK_ESCAPE);
          }
        } else if (c.check != Check::Takes) {
          // The refused colour is not the cell's, while the edit goes on as on the cell.
          if (way == End::HideRow) ShowEveryRow();
          EXPECT_EQ(colourOf(RowOf(key)), before);
        }
        // The next move checks a value still waiting; Escape cancels an edit the refusal opened again.
        grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
        Keys().Settle();
        if (grid_->Editing()) Keys().Press(VK_ESCAPE);
        check = Check::Takes;
        grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
        ShowEveryRow();
        Keys().Settle();
        const bool taken = c.check == Check::Takes;
        const int row = RowOf(key);
        ASSERT_GE(row, 0);
        EXPECT_EQ(grid_->Cells(kEditCol, row), taken ? "Aqua" : colour.opening);
        EXPECT_EQ(colourOf(row), taken ? fw::clAqua : before);
        EXPECT_EQ(changes, taken ? 1 : 0);
        EXPECT_GE(checks, c.check == Check::RaisesThenRefuses ? 2 : 1);
      }
    }
  }
  App().OnException = nullptr;
}

// The colour editor looks a colour up by the letters typed into it: an edit opened right after another (Tab into
// the next cell's editor, or F2 after Enter or Escape) starts a look-up of its own, so that its first letter
// finds what it finds in an edit opened on its own.
TEST_F(EditEndEventsTest, EachColourEditLooksUpFromItsOwnFirstLetter) {
  const EndedKind colour{"colour picker", edColorPickerDropDown, "", {}, {}, false, false};
  kind_ = colour.kind;
  Prepare(colour);
  Keys().Press(VK_F2);
  ASSERT_TRUE(grid_->Editing());
  Keys().Pause(600);
  Keys().Press('B');
  const std::string alone = grid_->EditPart().EditorValueText();
  ASSERT_NE(alone.find("\nB"), std::string::npos) << alone;
  Keys().Press(VK_ESCAPE);
  for (const WORD between : {static_cast<WORD>(VK_TAB), static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_ESCAPE)}) {
    SCOPED_TRACE(between == VK_TAB ? "Tab into the next editor" : between == VK_RETURN ? "Enter, F2" : "Escape, F2");
    Prepare(colour);
    Keys().Pause(600);
    grid_->Navigation()->SetAlwaysEdit(between == VK_TAB);
    Keys().Press(VK_F2);
    ASSERT_TRUE(grid_->Editing());
    Keys().Burst(between == VK_TAB ? std::vector<WORD>{'A', VK_TAB, 'B'}
                                   : std::vector<WORD>{'A', between, VK_F2, 'B'});
    ASSERT_TRUE(grid_->Editing());
    EXPECT_EQ(grid_->EditPart().EditorValueText(), alone);
    grid_->Navigation()->SetAlwaysEdit(false);
    Keys().Press(VK_ESCAPE);
  }
}

// A program step that closes an editor holding the focus (in its window, or in its open pop-up) leaves the focus
// with the grid: the user's next keys reach it, as after the user's own way out. Down, typed after the step,
// moves the current cell a row down.
TEST_F(EditEndEventsTest, AProgramStepThatClosesAFocusedEditorLeavesTheFocusWithTheGrid) {
  std::vector<EndedKind> kinds = EndedKinds();
  kinds.push_back({"memo drop-down, its pop-up open", edMemoDropDown, "alpha", {VK_F4, VK_END, 'Z'}, {}, false, true});
  for (const EndedKind& k : kinds) {
    for (const End end : {End::HideColumn, End::HideRow, End::InsertRowAbove, End::RemoveOtherRow, End::Sort}) {
      SCOPED_TRACE(std::string(k.name) + ", closed by " + kEnds[static_cast<int>(end)].name);
      kind_ = k.kind;
      Prepare(k);
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      Keys().Burst(k.change);
      EndBy(end);
      ASSERT_FALSE(grid_->Editing());
      EXPECT_EQ(GetFocus(), grid_->Handle());
      const int row = grid_->Row();
      Keys().Press(VK_DOWN);
      EXPECT_EQ(grid_->Row(), row + 1) << "the arrow was lost";
    }
  }
}

// The text editor checks its value when an arrow key would leave it at the end of its text; where the grid then
// moves nowhere (Up on the first row, Down on the last) the editor stays open on its cell and the edit goes on:
// what the user types after it is kept, checked and told once as the edit ends, each way; an edit left unchanged
// tells nothing.
TEST_F(EditEndEventsTest, AnEditGoingOnAfterAnArrowTheGridDidNotFollowTellsItsLaterChange) {
  const EndedKind text = EndedKinds().front();
  std::vector<std::string> told;
  grid_->OnCellsChanged = [this, &told](fw::TObject*, const fw::TRect& cells) {
    told.push_back("(" + std::to_string(cells.Left) + "," + std::to_string(cells.Top) + ") " +
                   grid_->Cells(cells.Left, cells.Top));
  };
  struct Refusal {
    const char* name;
    WORD key;
  };
  const Refusal refusals[] = {{"Up on the first row", VK_UP}, {"Down on the last row", VK_DOWN}};
  for (const Refusal& refusal : refusals) {
    for (const End end : {End::Enter, End::Tab, End::ClickOtherCell, End::ClickBesideTheColumns, End::ClickOutside}) {
      for (const Left left : {Left::Unchanged, Left::Changed}) {
        SCOPED_TRACE(std::string(refusal.name) + ", " + Described(left) + ", ended by " +
                     kEnds[static_cast<int>(end)].name);
        kind_ = text.kind;
        Prepare(text);
        const int col = kEditCol;
        const int row = refusal.key == VK_UP ? 1 : grid_->RowCount() - 1;
        grid_->MoveToCell(col, row);
        Keys().Settle();
        Keys().Press(VK_F2);
        ASSERT_TRUE(grid_->Editing());
        Keys().Press(refusal.key);
        ASSERT_TRUE(grid_->Editing());
        ASSERT_EQ(grid_->Row(), row);
        if (left == Left::Changed) Keys().Burst(text.change);
        told.clear();
        EndBy(end);
        grid_->HideCellEditor();
        grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
        Keys().Settle();
        const std::string now = grid_->Cells(col, row);
        std::vector<std::string> expected;
        if (left == Left::Changed) {
          EXPECT_EQ(now, text.opening + "z") << "the user's change was lost";
          expected.push_back("(" + std::to_string(col) + "," + std::to_string(row) + ") " + now);
        }
        EXPECT_EQ(told, expected);
      }
    }
  }
}

// The grid freed with a changed value in its open editor: its owner, being freed with it, hears nothing of the
// edit, and the freeing ends whole.
TEST_F(EditEndEventsTest, AGridFreedWithAChangedEditorOpenTellsNothing) {
  for (const EndedKind& k : EndedKinds()) {
    SCOPED_TRACE(k.name);
    auto* grid = Make<HookGrid>(fw::TRect{0, 0, 380, 200});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->OnGetEditorType = [&k](fw::TObject*, int, int, TEditorType& kind) { kind = k.kind; };
    for (const char* item : {"Apple", "Banana", "Cherry"}) grid->GetComboEditor()->Items()->Add(item);
    int told = 0;
    grid->OnCellValidate = [&told](fw::TObject*, int, int, std::string&, bool&) { ++told; };
    grid->OnCellValidateWide = [&told](fw::TObject*, int, int, std::wstring&, bool&) { ++told; };
    grid->OnCellsChanged = [&told](fw::TObject*, const fw::TRect&) { ++told; };
    grid->SetCells(kEditCol, kEditRow, k.opening);
    grid->MoveToCell(kEditCol, kEditRow);
    grid->SetFocus();
    Keys().Settle();
    Keys().Press(VK_F2);
    ASSERT_TRUE(grid->Editing());
    Keys().Burst(k.change);
    grid->Free();
    Keys().Settle();
    EXPECT_EQ(told, 0);
  }
}

// Down checks an editor control's value and OnCellsChanged tells the change; the program's handler raises, which
// stops the key before it closes the editor. The value was accepted and told: the edit goes on from it. Escape
// and an edit left unchanged keep it in the cell with nothing told; what is typed next (a change typed back to
// the text from before the first check included) is checked and told once as the edit ends.
TEST_F(EditEndEventsTest, AnEditorLeftOpenByARaisingChangeHandlerGoesOnFromTheValueItAccepted) {
  std::vector<std::string> reported;
  App().OnException = [&reported](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  const fw::PairedScope exceptionsBack([this] { App().OnException = nullptr; });
  bool raising = false;
  grid_->OnCellsChanged = [this, &raising](fw::TObject*, const fw::TRect& cells) {
    heard_.push_back("changed(" + std::to_string(cells.Left) + "," + std::to_string(cells.Top) + ") " +
                     CellText(cells.Left, cells.Top));
    if (std::exchange(raising, false)) throw fw::Exception("cells changed handler");
  };
  const EndedKind text = EndedKinds().front();
  std::vector<EndedKind> kinds{text, EndedKinds()[3], EndedKinds()[6]};
  kinds.push_back({"Unicode edit with a button", edUniEditBtn, "alpha", text.change, {}, true, false});
  struct Then {
    const char* name;
    std::vector<WORD> keys;
    End end;
    const char* left;  // what the cell holds after the edit; nullptr: the value the first check accepted
  };
  const Then thens[] = {
      {"Escape", {}, End::Escape, nullptr},
      {"left unchanged by Enter", {}, End::Enter, nullptr},
      {"typed into and left by Enter", {'Q'}, End::Enter, "alphazq"},
      {"typed into and left by a click on another cell", {'Q'}, End::ClickOtherCell, "alphazq"},
      {"typed back and left by Tab", {VK_BACK}, End::Tab, "alpha"},
  };
  for (const EndedKind& k : kinds) {
    for (const Then& then : thens) {
      SCOPED_TRACE(std::string(k.name) + ", then " + then.name);
      kind_ = k.kind;
      Prepare(k);
      Keys().Press(VK_F2);
      ASSERT_TRUE(grid_->Editing());
      Keys().Burst(k.change);
      heard_.clear();
      reported.clear();
      raising = true;
      Keys().Press(VK_DOWN);
      ASSERT_EQ(reported.size(), 1u);
      ASSERT_TRUE(grid_->Editing()) << "the raise closed the editor";
      const std::string accepted = CellText(kEditCol, kEditRow);
      ASSERT_EQ(accepted, "alphaz");
      EXPECT_EQ(HeardText(heard_), " [validate(2,3) alphaz] [changed(2,3) alphaz]");
      heard_.clear();
      if (!then.keys.empty()) Keys().Burst(then.keys);
      EndBy(then.end);
      grid_->HideCellEditor();
      grid_->MoveToCell(kOtherCol + 1, kOtherRow + 1);
      Keys().Settle();
      const std::string cell = CellText(kEditCol, kEditRow);
      EXPECT_EQ(cell, then.left != nullptr ? then.left : accepted);
      const std::string told = then.left != nullptr
                                   ? " [validate(2,3) " + cell + "] [changed(2,3) " + cell + "]"
                                   : std::string(" nothing");
      EXPECT_EQ(HeardText(heard_), told);
      EXPECT_TRUE(reported.size() == 1u) << reported.size();
    }
  }
}

}  // namespace
}  // namespace ui::testing
