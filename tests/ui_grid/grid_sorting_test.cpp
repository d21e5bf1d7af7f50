// Sorting the string grid: every compare style, the plain, indexed and node-group sorts, blanks, UnSort,
// column 0 kept aside, a sort that raises halfway, and the settings' own rules.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/counted_cell_props.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

// Exposes the cell comparison (the model part's).
class CompareGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  int CompareCells(TRealCol col, TDisplRow row1, TDisplRow row2, bool descending) {
    return Model().CompareCells(col, row1, row2, descending);
  }
};

// The locale separators a case sets, put back afterwards.
class DecimalSeparatorScope {
 public:
  DecimalSeparatorScope(char decimal, char thousand, char date, const std::string& dateFormat)
      : saved_(fw::FormatSettings) {
    fw::FormatSettings.DecimalSeparator = decimal;
    fw::FormatSettings.ThousandSeparator = thousand;
    fw::FormatSettings.DateSeparator = date;
    fw::FormatSettings.ShortDateFormat = dateFormat;
  }
  ~DecimalSeparatorScope() { fw::FormatSettings = saved_; }

 private:
  fw::TFormatSettings saved_;
};

class SortTest : public fw::testing::StdControlTest {
 protected:
  // Rows of "id|value|..." under one fixed header row; no fixed column.
  template <class Grid = TVxStringGrid>
  Grid* MakeGrid(const std::vector<std::vector<std::string>>& rows) {
    auto* grid = Make<Grid>();
    grid->SetColCount(static_cast<int>(rows[0].size()));
    grid->SetRowCount(static_cast<int>(rows.size()) + 1);
    grid->SetFixedCols(0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) grid->SetCells(c, r + 1, rows[r][c]);
    }
    return grid;
  }
  static std::string Column(TVxStringGrid* grid, int col) {
    std::string ids;
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) ids += grid->GetRawCellText(col, row) + ",";
    return ids;
  }
};

struct StyleCase {
  TSortStyle style;
  const char* suffix;
  char decimal;
  char thousand;
  const char* text1;
  const char* text2;
  int expected;
};

TEST_F(SortTest, EachStyleComparesByItsRule) {
  const StyleCase cases[] = {
      {ssText, "", '.', ',', "a", "B", 1},
      {ssTextSame, "", '.', ',', "ab", "abc", -1},
      {ssTextNoCase, "", '.', ',', "a", "B", -1},
      {ssLocaleTextNoCase, "", '.', ',', "a", "B", -1},
      {ssWideTextNoCase, "", '.', ',', "a", "B", -1},
      {ssHTMLText, "", '.', ',', "<b>b</b>", "a", 1},
      {ssNumber, " kg", '.', ',', "10 kg", "9 kg", 1},
      {ssNumber, "", ',', '.', "2,5", "2,4", 1},
      {ssNumber, "", ',', '.', "2,5", "3", -1},
      {ssNumber, "", '.', ',', "abc", "xyz", 0},
      {ssNumber, "", '.', ',', "", "5", -1},
      {ssNumber, "", '.', ',', "", "-1", 1},
      {ssNumber, "", '.', ',', "-7", "+3", -1},
      {ssNumber, "", '.', ',', "123456789012345679", "123456789012345678", 1},
      {ssNumber, "", '.', ',', "1234567890123456789", "123456789012345679", 1},
      {ssNumber, "", '.', ',', "-0", "0", 0},
      {ssNumber, "", '.', ',', "12", "12.5", -1},
      {ssGroupedNumber, "", '.', ',', "1,234", "999", 1},
      {ssDateDMY, "", '.', ',', "01/02/2020", "02/01/2020", 1},
      {ssDateMDY, "", '.', ',', "01/02/2020", "02/01/2020", -1},
      {ssNumberOrText, "", '.', ',', "10", "9", 1},
      {ssNumberOrText, "", '.', ',', "10", "x", -1},
      {ssAuto, "", '.', ',', "5", "10", -1},
      {ssAuto, "", '.', ',', "123/4", "2/1", -1},
      {ssAuto, "", '.', ',', "12/05/07", "13/06/06", 1},
      {ssCustomCompare, "", '.', ',', "aaa", "b", 1},
  };
  auto* grid = MakeGrid<CompareGrid>({{"", ""}, {"", ""}});
  grid->OnCustomCompare = [](fw::TObject*, const std::string& a, const std::string& b, int& res) {
    res = a.size() > b.size() ? 1 : (a.size() < b.size() ? -1 : 0);
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::string(c.text1) + " vs " + c.text2 + " style " + std::to_string(c.style));
    DecimalSeparatorScope separators(c.decimal, c.thousand, '/', "d/m/yy");
    grid->OnGetFormat = [&](fw::TObject*, int, TSortStyle& style, std::string&, std::string& suffix) {
      if (style == ssAuto) style = c.style;
      suffix = c.suffix;
    };
    grid->SetCells(1, 1, c.text1);
    grid->SetCells(1, 2, c.text2);
    EXPECT_EQ(grid->CompareCells(TRealCol{1}, TDisplRow{1}, TDisplRow{2}, false), c.expected);
  }
}

TEST_F(SortTest, CheckStatesImageKeysAndRawCompares) {
  auto* grid = MakeGrid<CompareGrid>({{"", ""}, {"", ""}});
  grid->CreateCellGraphic(1, 1)->CellType = ctCheckBox;
  grid->GetCellGraphic(1, 1)->CellBoolean = true;
  EXPECT_EQ(grid->CompareCells(TRealCol{1}, TDisplRow{1}, TDisplRow{2}, false), 1)
      << "ssAuto takes the check state from the first row";
  grid->OnGetFormat = [](fw::TObject*, int, TSortStyle& style, std::string&, std::string&) { style = ssRawCompare; };
  grid->OnRawCompare = [](fw::TObject*, int col, int row1, int row2, int& res) { res = col + row1 - row2; };
  EXPECT_EQ(grid->CompareCells(TRealCol{1}, TDisplRow{2}, TDisplRow{1}, false), 2);
}

TEST_F(SortTest, AscendingDescendingTiesAndFixedRowsAndFooters) {
  auto* grid = MakeGrid({{"1", "30", "b"}, {"2", "4", "z"}, {"3", "4", "a"}, {"4", "100", "x"}, {"F", "0", "f"}});
  grid->SetFixedFooters(1);
  grid->SetCells(1, 0, "head");
  grid->SortSettings()->Column = 1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "3,2,1,4,F,") << "numbers ascending, the tie on 4 decided by column 2";
  EXPECT_EQ(grid->GetRawCellText(1, 0), "head");
  grid->SortSettings()->Direction = sdDescending;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "4,1,2,3,F,");
  EXPECT_EQ(grid->RowCount(), 6);
  EXPECT_EQ(grid->DataRowCount(), 6);

  grid->SortSettings()->Column = -1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "4,1,2,3,F,");
}

TEST_F(SortTest, ANumberColumnSortsByValueWithTiesByTheNextColumnsOrInTheirOrderWithoutFull) {
  struct Case {
    bool full;
    TSortDirection direction;
    const char* ids;
  };
  const Case cases[] = {
      {true, sdAscending, "2,6,5,3,1,4,"},
      {false, sdAscending, "2,5,6,1,3,4,"},
      {true, sdDescending, "4,1,3,5,6,2,"},
      {false, sdDescending, "1,3,4,5,6,2,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.full ? "full, " : "") + (c.direction == sdAscending ? "ascending" : "descending"));
    // 10, 10 and 1e1 tie, and so do 3 and 3.0.
    auto* grid = MakeGrid({{"1", "10", "b"}, {"2", "-2.5", "a"}, {"3", "10", "a"},
                           {"4", "1e1", "c"}, {"5", "3", "z"}, {"6", "3.0", "y"}});
    grid->SortSettings()->Full = c.full;
    grid->SortSettings()->Direction = c.direction;
    grid->SortSettings()->Column = 1;
    grid->QSort();
    EXPECT_EQ(Column(grid, 0), c.ids);
    grid->UnSort();
    EXPECT_EQ(Column(grid, 0), "1,2,3,4,5,6,");
  }
}

// Short texts are compared in place, longer ones through their keys: both give the same order.
TEST_F(SortTest, ATextColumnSortsByItsTextsWithTiesByTheNextColumnsWhateverTheTextsLength) {
  struct Case {
    bool full;
    bool ignoreCase;
    TSortDirection direction;
    const char* ids;
  };
  const Case cases[] = {
      {true, false, sdAscending, "6,2,3,5,4,1,"},
      {true, true, sdAscending, "6,3,5,4,2,1,"},
      {true, false, sdDescending, "1,4,5,3,2,6,"},
      {false, false, sdAscending, "6,2,3,5,1,4,"},
  };
  for (const char* tail : {"", " and a text longer than the short ones"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.ids) + (*tail != 0 ? ", long texts" : ", short texts"));
      const auto text = [&](const char* head) { return std::string(head) + tail; };
      auto* grid = MakeGrid({{"1", text("b"), "30"},
                             {"2", text("B"), "10"},
                             {"3", text("a"), "20"},
                             {"4", text("b"), "5"},
                             {"5", text("ab"), "1"},
                             {"6", text("A"), "7"}});
      grid->SortSettings()->Full = c.full;
      grid->SortSettings()->IgnoreCase = c.ignoreCase;
      grid->SortSettings()->Direction = c.direction;
      grid->SortSettings()->Column = 1;
      grid->QSort();
      EXPECT_EQ(Column(grid, 0), c.ids);
    }
  }
}

// Most rows tie in the sorted column (as when grouping): the next column orders them, a tie there goes on to
// the column after, and rows tying in every column keep their order; the next column of numbers or of texts.
TEST_F(SortTest, RowsThatMostlyTieGoOnToTheNextColumnsAndThenKeepTheirOrder) {
  for (const bool numbers : {true, false}) {
    for (const TSortDirection direction : {sdAscending, sdDescending}) {
      SCOPED_TRACE(std::string(numbers ? "numbers" : "texts") +
                   (direction == sdAscending ? ", ascending" : ", descending"));
      const std::string one = numbers ? "1" : "p";
      const std::string two = numbers ? "2" : "q";
      auto* grid = MakeGrid({{"1", "x", two, "b"},
                             {"2", "x", one, "z"},
                             {"3", "x", two, "a"},
                             {"4", "y", one, "c"},
                             {"5", "x", one, "a"},
                             {"6", "x", one, "a"}});
      grid->SortSettings()->Direction = direction;
      grid->SortSettings()->Column = 1;
      grid->QSort();
      EXPECT_EQ(Column(grid, 0), direction == sdAscending ? "5,6,2,3,1,4," : "4,1,3,2,5,6,");
    }
  }
}

TEST_F(SortTest, RowsMoveWithTheirObjectsAndHeightsAndTiesKeepTheirOrder) {
  auto* grid = MakeGrid({{"1", "b"}, {"2", "a"}, {"3", "b"}, {"4", "a"}, {"5", "b"}, {"6", "a"}});
  std::vector<TCellProperties*> props;
  for (int row = 1; row <= 6; ++row) {
    props.push_back(grid->GetCellProperties(0, row));
    grid->SetRowHeights(row, 20 + row);
  }
  // A cell beyond the columns belongs to its row number, not to the content sorted there.
  grid->SetRawCellText(3, 2, "beyond");
  grid->SortSettings()->Full = false;
  grid->SortSettings()->Column = 1;
  for (const TSortDirection direction : {sdAscending, sdDescending}) {
    SCOPED_TRACE(direction == sdAscending ? "ascending" : "descending");
    grid->SortSettings()->Direction = direction;
    grid->QSort();
    const std::string expected = direction == sdAscending ? "2,4,6,1,3,5," : "1,3,5,2,4,6,";
    EXPECT_EQ(Column(grid, 0), expected);
    for (int row = 1; row <= 6; ++row) {
      const int was = std::stoi(grid->GetRawCellText(0, row));
      EXPECT_EQ(grid->GetRawCellObject(TRealCol{0}, TDisplRow{row}), props[static_cast<std::size_t>(was - 1)])
          << "row " << row;
      EXPECT_EQ(grid->RowHeights(row), 20 + was) << "row " << row;
    }
    EXPECT_EQ(grid->GetRawCellText(3, 2), "beyond");
    grid->UnSort();
    EXPECT_EQ(Column(grid, 0), "1,2,3,4,5,6,");
  }
}

TEST_F(SortTest, BlanksGoWhereBlankPosSaysInBothDirections) {
  auto* grid = MakeGrid({{"1", "b"}, {"2", ""}, {"3", "a"}});
  grid->SortSettings()->Column = 1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "2,3,1,") << "without IgnoreBlanks an empty text is the smallest";
  grid->SortSettings()->IgnoreBlanks = true;
  grid->SortSettings()->BlankPos = blLast;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "3,1,2,");
  grid->SortSettings()->Direction = sdDescending;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "1,3,2,");
  grid->SortSettings()->BlankPos = blFirst;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "2,1,3,");
}

TEST_F(SortTest, IndexedSortUsesTheListAndRefusesAnEmptyOne) {
  auto* grid = MakeGrid({{"1", "x", "b"}, {"2", "y", "a"}, {"3", "z", "a"}});
  EXPECT_THROW(grid->QSortIndexed(), EVxGridError);
  EXPECT_EQ(Column(grid, 0), "1,2,3,");
  HookGrid::ModelOf(*grid).SortIndexes()->AddSortColumn(2, true);
  HookGrid::ModelOf(*grid).SortIndexes()->AddSortColumn(0, false);
  grid->QSortIndexed();
  EXPECT_EQ(Column(grid, 0), "3,2,1,") << "ties in column 2 by column 0 descending";
  EXPECT_EQ(HookGrid::ModelOf(*grid).SortIndexes()->Count(), 2);
}

TEST_F(SortTest, UnSortRestoresTheOrderBeforeSeveralSorts) {
  auto* grid = MakeGrid({{"1", "c", "9"}, {"2", "a", "7"}, {"3", "b", "8"}, {"4", "a", "1"}});
  grid->SortSettings()->Column = 1;
  grid->QSort();
  grid->SortSettings()->Column = 2;
  grid->SortSettings()->Direction = sdDescending;
  grid->QSort();
  ASSERT_EQ(Column(grid, 0), "1,3,2,4,");
  grid->UnSort();
  EXPECT_EQ(Column(grid, 0), "1,2,3,4,");
}

// UnSort orders the rows by their row indices: a program's list with gaps and repeats still orders them, rows
// of one index keeping their order.
TEST_F(SortTest, UnSortOrdersByRowIndicesWithGapsAndRepeatsStably) {
  auto* grid = MakeGrid({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  const struct {
    const char* name;
    std::vector<int> indexes;  // rows 0 to 5
    const char* ids;
  } cases[] = {
      {"a permutation", {0, 4, 2, 5, 1, 3}, "4,2,5,1,3,"},
      {"gaps", {0, 40, 20, 50, 10, 30}, "4,2,5,1,3,"},
      {"repeats", {0, 2, 1, 2, 1, 0}, "5,2,4,1,3,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int row = 0; row < 6; ++row) grid->SetCells(0, row, row == 0 ? "id" : std::to_string(row));
    grid->RowIndexes()->Clear();
    for (const int index : c.indexes) grid->RowIndexes()->Add(index);
    grid->UnSort();
    EXPECT_EQ(Column(grid, 0), c.ids);
  }
}

TEST_F(SortTest, NormalCellsOnlyKeepsColumnZero) {
  auto* grid = MakeGrid({{"r1", "c"}, {"r2", "a"}, {"r3", "b"}});
  grid->SetFixedCols(1);
  TCellProperties* props = grid->GetCellProperties(0, 1);
  grid->SortSettings()->NormalCellsOnly = true;
  grid->SortSettings()->Column = 1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "r1,r2,r3,");
  EXPECT_EQ(Column(grid, 1), "a,b,c,");
  EXPECT_EQ(grid->GetRawCellObject(TRealCol{0}, TDisplRow{1}), props);
}

TEST_F(SortTest, NodeGroupSortingKeepsChildrenUnderTheirNodes) {
  auto* grid = MakeGrid({{"N1", "z"}, {"a", "3"}, {"b", "1"}, {"c", "2"}, {"N2", "a"}, {"d", "2"}, {"e", "1"}});
  grid->AddNode(1, 4);
  grid->AddNode(5, 3);
  grid->SortSettings()->Column = 1;
  grid->QSortGroup();
  EXPECT_EQ(Column(grid, 0), "N1,b,c,a,N2,e,d,");
  EXPECT_TRUE(grid->RowIsNode(1));
  EXPECT_TRUE(grid->RowIsNode(5));
}

// The only shown column is the node column, whose cells refuse being selected: the edit typed into one is
// never checked by a move. The sort ends it with the rows' texts in place, and an Escape after the sort
// writes nothing into the row that came to the edited place.
TEST_F(SortTest, AnEditTheSortEndedIsNotPutBackByEscape) {
  auto* grid = MakeGrid({{"r1", "c"}, {"r2", "a"}, {"r3", "b"}, {"r4", "d"}});
  grid->SetFixedCols(1);
  grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
  grid->AddNode(1, 2);
  Form()->Show();
  grid->HideColumn(1);
  grid->SetFocus();
  ASSERT_TRUE(WaitForFocus(grid->Handle()));
  grid->SetRow(1);
  ASSERT_EQ(grid->Col(), 0);
  SendMessageA(grid->Handle(), WM_CHAR, '7', 1);
  ASSERT_TRUE(grid->Editing());
  grid->SortSettings()->Column = 1;
  grid->QSort();
  ProcessMessages();
  EXPECT_FALSE(grid->Editing());
  const std::string sorted = Column(grid, 0);
  EXPECT_EQ(sorted, "r2,r3,7,r4,");
  SendMessageA(grid->Handle(), WM_CHAR, VK_ESCAPE, 1);
  ProcessMessages();
  EXPECT_EQ(Column(grid, 0), sorted);
}

TEST_F(SortTest, ASortThatRaisesLeavesTheGridAsItWas) {
  int destroyed = 0;
  {
    auto* grid = MakeGrid({{"1", "d", "h1"}, {"2", "b", "h2"}, {"3", "c", "h3"}, {"4", "a", "h4"}, {"5", "e", "h5"}});
    std::vector<TCellProperties*> props;
    for (int row = 1; row <= 5; ++row) {
      auto* counted = new CountedProps(grid, 1, row, &destroyed);
      grid->ReplaceCellProperties(1, row, counted);
      props.push_back(counted);
    }
    grid->HideColumn(2);
    const int colCount = grid->ColCount();
    const int lastWidth = grid->ColWidths(colCount - 1);
    // The format is asked once per column; the compare handler is called for every pair, and raises halfway.
    grid->OnGetFormat = [](fw::TObject*, int, TSortStyle& style, std::string&, std::string&) { style = ssRawCompare; };
    int calls = 0;
    grid->OnRawCompare = [&](fw::TObject*, int col, int row1, int row2, int& res) {
      if (++calls == 5) throw std::runtime_error("handler failed");
      const std::string a = grid->GetRawCellText(col, row1);
      const std::string b = grid->GetRawCellText(col, row2);
      res = (a > b) - (a < b);
    };
    grid->SortSettings()->Column = 1;
    EXPECT_THROW(grid->QSort(), std::runtime_error);

    EXPECT_EQ(Column(grid, 0), "1,2,3,4,5,");
    EXPECT_EQ(Column(grid, 1), "d,b,c,a,e,");
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid->GetRawCellObject(TRealCol{1}, TDisplRow{row}), props[row - 1]);
    EXPECT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->ColCount(), colCount);
    EXPECT_EQ(grid->ColWidths(colCount - 1), lastWidth);
    EXPECT_TRUE(grid->IsHiddenColumn(2));
    EXPECT_EQ(grid->GetRawCellText(2, 4), "h4");
    EXPECT_EQ(grid->UpdateCount(), 0);
    EXPECT_EQ(destroyed, 0);
    grid->Free();
  }
  EXPECT_EQ(destroyed, 5) << "every object freed once with the grid";
}

// A handler that raises in a header click's sort stops it before a row moved (the format asked while comparing,
// the current row parked for the sort) or after every row is in its place (the current row set back, the row
// update reported). Either way the sort is whole: undone, it is no sort, and UnSort keeps the rows as a later
// row move left them; standing, every row keeps its place from before it, and UnSort brings back that order,
// the row moved since among them.
TEST_F(SortTest, ASortAHandlerStopsIsUndoneOrStandsWholeForUnSort) {
  enum Handler { None, Format, RowUpdate };
  struct Case {
    const char* name;
    Handler handler;
    int raisingCall;  // the handler raises on this call alone
    bool moveRowOnSort;
    bool indexed;
    const char* sorted;    // the ids after the click
    const char* unsorted;  // after the last row was moved to the first, and UnSort
  };
  constexpr const char* kUndone = "1,2,3,4,5,6,";
  constexpr const char* kMovedUndone = "6,1,2,3,4,5,";
  constexpr const char* kStands = "4,2,6,1,5,3,";
  const Case cases[] = {
      {"no handler raises", None, 0, false, false, kStands, kUndone},
      {"the format asked while comparing", Format, 1, false, false, kUndone, kMovedUndone},
      {"the row update after the sort", RowUpdate, 1, false, false, kStands, kUndone},
      {"the row update of the current row parked for the sort", RowUpdate, 1, true, false, kUndone, kMovedUndone},
      {"the row update of the current row set back after the sort", RowUpdate, 2, true, false, kStands, kUndone},
      {"the same after an indexed sort", RowUpdate, 2, true, true, kStands, kUndone},
  };
  std::vector<std::string> reported;
  App().OnException = [&reported](fw::TObject*, fw::Exception& e) { reported.push_back(e.Message()); };
  Form()->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid({{"1", "d"}, {"2", "b"}, {"3", "f"}, {"4", "a"}, {"5", "e"}, {"6", "c"}});
    grid->SetBounds(0, 0, 300, 200);
    grid->SortSettings()->SetShow(true);
    grid->SortSettings()->IndexShow = c.indexed;
    grid->Navigation()->SetMoveRowOnSort(c.moveRowOnSort);
    // Row 2 ("b") stays row 2 sorted: the current row parked for the sort comes back to it.
    grid->SetRow(2);
    int calls = 0;
    const auto call = [&calls, &c] {
      if (++calls == c.raisingCall) throw fw::Exception("handler failed");
    };
    if (c.handler == Format) {
      grid->OnGetFormat = [call](fw::TObject*, int, TSortStyle&, std::string&, std::string&) { call(); };
    } else if (c.handler == RowUpdate) {
      grid->OnRowUpdate = [call](fw::TObject*, int, int) { call(); };
    }
    reported.clear();
    const fw::TPoint header = Mid(grid, 1, 0);
    Press(grid, header.X, header.Y);
    Release(grid, header.X, header.Y);
    ProcessMessages();
    grid->OnGetFormat = nullptr;
    grid->OnRowUpdate = nullptr;
    EXPECT_EQ(reported.size(), c.handler == None ? 0U : 1U) << "the exception reaches the application once";
    EXPECT_EQ(Column(grid, 0), c.sorted);
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->UpdateCount(), 0);
    grid->MoveRow(6, 1);
    grid->UnSort();
    EXPECT_EQ(Column(grid, 0), c.unsorted);
    grid->Free();
  }
  App().OnException = nullptr;
}

TEST_F(SortTest, SortRowAboveTheFixedRowsIsRefused) {
  auto* grid = MakeGrid({{"1"}, {"2"}});
  grid->SortSettings()->SetRow(1);
  EXPECT_EQ(grid->SortSettings()->Row(), 1);
  try {
    grid->SortSettings()->SetRow(2);
    FAIL() << "no exception";
  } catch (const fw::Exception& e) {
    EXPECT_STREQ(e.what(), "Sort row should be smaller than number of fixed rows");
  }
  EXPECT_EQ(grid->SortSettings()->Row(), 1);
}

}  // namespace
}  // namespace ui::testing

namespace ui::testing {
namespace {

// The typing look-up reads the column the sort indicator points at: the first fixed-free column without
// the indicator, the sorted column, or the first sort-index entry when the index is shown.
TEST_F(SortTest, SearchSortColumnLooksInTheColumnTheIndicatorShows) {
  auto* grid = MakeGrid({{"<b>alpha</b>", "zulu"}, {"beta", "yankee"}, {"Bravo", "xray"}});
  struct Case {
    bool show;
    bool indexShow;
    int column;
    int indexColumn;  // -1: empty sort index
    const char* text;
    int row;
  };
  const Case cases[] = {
      {false, false, 1, -1, "B", 2},  // no indicator: column 0 (FixedCols), markup stripped
      {false, false, 1, -1, "AL", 1},
      {true, false, 1, -1, "X", 3},   // the sorted column
      {true, false, 1, -1, "B", -1},  // nothing in it begins with B
      {true, true, 1, 1, "Y", 2},     // the first sort-index entry
      {true, true, 1, -1, "BR", 3},   // an empty index falls back to FixedCols
      {true, false, 0, -1, "", 1},    // an empty text matches the first data row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    grid->SortSettings()->SetShow(c.show);
    grid->SortSettings()->IndexShow = c.indexShow;
    grid->SortSettings()->Column = c.column;
    HookGrid::ModelOf(*grid).SortIndexes()->Clear();
    if (c.indexColumn >= 0) HookGrid::ModelOf(*grid).SortIndexes()->AddSortColumn(c.indexColumn, true);
    EXPECT_EQ(c.row, grid->SearchSortColumn(c.text));
  }
  grid->SetRowCount(1);
  EXPECT_EQ(-1, grid->SearchSortColumn(""));
}

// Counts the exchanges a sort makes through the overridable step, which moves the rows as the grid's own.
class ExchangeCountingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  int exchanges = 0;
  void SwapRows(int row1, int row2) override {
    ++exchanges;
    TVxStringGrid::SwapRows(row1, row2);
  }
};

// A grid of this class moves its rows in one pass where nothing sees the exchanges; a derived grid is given
// every exchange. Both end alike, after the sort and after UnSort.
TEST_F(SortTest, RowsMovedInOnePassEndAsTheExchangesLeaveThem) {
  const auto fill = [](TVxStringGrid* grid) {
    grid->SetColCount(4);
    grid->SetRowCount(41);
    grid->SetFixedCols(0);
    for (int row = 1; row <= 40; ++row) {
      grid->SetCells(0, row, std::to_string(row));
      grid->SetCells(1, row, std::to_string((row * 37) % 11 - 5));  // ties among 40 rows
      grid->SetCells(2, row, std::to_string((row * 13) % 7));
      grid->SetCells(3, row, "h" + std::to_string(row));
    }
    grid->SortSettings()->Column = 1;
    grid->HideColumn(3);
  };
  const struct {
    const char* name;
    void (*setUp)(TVxStringGrid*);
  } cases[] = {
      {"numbers with ties, the current row followed",
       [](TVxStringGrid* g) {
         g->Navigation()->SetMoveRowOnSort(true);
         g->SetRow(7);
       }},
      {"descending, ties in their order", [](TVxStringGrid* g) {
         g->SortSettings()->Direction = sdDescending;
         g->SortSettings()->Full = false;
       }},
      {"numbers behind a prefix",
       [](TVxStringGrid* g) {
         for (int row = 1; row <= 40; ++row) g->SetCells(1, row, "$" + g->GetRawCellText(1, row));
         g->OnGetFormat = [](fw::TObject*, int, TSortStyle& style, std::string& prefix, std::string&) {
           style = ssNumber;
           prefix = "$";
         };
       }},
      {"a text among the numbers", [](TVxStringGrid* g) { g->SetCells(1, 9, "n/a"); }},
      {"a cell with properties", [](TVxStringGrid* g) { g->GetCellProperties(1, 12)->FontSize = 12; }},
      {"display texts of a handler",
       [](TVxStringGrid* g) {
         g->OnGetDisplText = [](fw::TObject*, int col, int row, std::string& text) {
           if (col == 1 && row % 3 == 0) text = "-9";
         };
       }},
      {"rows of other heights", [](TVxStringGrid* g) { g->SetRowHeights(5, 40); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* onePass = Make<TVxStringGrid>();
    auto* exchanged = Make<ExchangeCountingGrid>();
    // The cells of every column (the hidden one too) and the heights; with the state: the current row and the
    // row-index list.
    const auto cells = [](TVxStringGrid* grid, bool state) {
      std::string all = state ? "row " + std::to_string(grid->Row()) + ":" : "";
      for (int row = 1; row < grid->RowCount(); ++row) {
        for (int col = 0; col < 4; ++col) all += grid->GetRawCellText(col, row) + ",";
        if (state) all += std::to_string(grid->RowIndexes()->GetItem(row)) + "/";
        all += std::to_string(grid->RowHeights(row)) + ";";
      }
      return all;
    };
    for (TVxStringGrid* grid : {onePass, static_cast<TVxStringGrid*>(exchanged)}) {
      fill(grid);
      c.setUp(grid);
    }
    const std::string before = cells(onePass, false);
    onePass->QSort();
    exchanged->QSort();
    EXPECT_GT(exchanged->exchanges, 0);
    EXPECT_EQ(cells(onePass, true), cells(exchanged, true));
    EXPECT_NE(cells(onePass, false), before);
    onePass->UnSort();
    exchanged->UnSort();
    EXPECT_EQ(cells(onePass, false), before);
    EXPECT_EQ(cells(exchanged, true), cells(onePass, true));
  }
}

// Rows that tie in the sorted column go on to the next columns' numbers, then texts, and keep their order when
// they tie in all; whether few rows tie or most, in both directions.
TEST_F(SortTest, TiesGoOnToTheNextNumbersAndTextsWhetherFewOrMostRowsTie) {
  struct Row {
    int id, first, second;
    std::string third;
  };
  for (const int distinct : {25, 3}) {
    for (const TSortDirection direction : {sdAscending, sdDescending}) {
      SCOPED_TRACE(std::to_string(distinct) +
                   (direction == sdAscending ? " values, ascending" : " values, descending"));
      std::vector<Row> rows;
      std::vector<std::vector<std::string>> texts;
      for (int id = 1; id <= 30; ++id) {
        const Row row{id, (id * 7) % distinct, (id * 5) % 4 - 2, std::string(1, static_cast<char>('a' + id % 3))};
        rows.push_back(row);
        texts.push_back({std::to_string(id), std::to_string(row.first), std::to_string(row.second), row.third});
      }
      auto* grid = MakeGrid(texts);
      grid->SortSettings()->Column = 1;
      grid->SortSettings()->Direction = direction;
      grid->QSort();

      const int sign = direction == sdAscending ? 1 : -1;
      std::stable_sort(rows.begin(), rows.end(), [sign](const Row& a, const Row& b) {
        if (a.first != b.first) return sign * (a.first - b.first) < 0;
        if (a.second != b.second) return sign * (a.second - b.second) < 0;
        return sign * a.third.compare(b.third) < 0;
      });
      std::string expected;
      for (const Row& row : rows) expected += std::to_string(row.id) + ",";
      EXPECT_EQ(Column(grid, 0), expected);
    }
  }
}

// A column of few texts sorts its ties by the next column's numbers, read with the texts, as when they were read
// for the ties alone: as numbers where the tied rows hold numbers, also when an untied row holds a text there,
// and as the format a handler gives that column (a text style: "10" before "9").
TEST_F(SortTest, TiesOfAColumnOfFewTextsGoOnToTheNextColumnAsItsFormatSays) {
  const struct {
    const char* name;
    const char* oddOne;  // the next column's text of row 7, alone in its group; none for a number
    bool textFormat;
  } cases[] = {
      {"numbers", nullptr, false}, {"a text among them", "x", false}, {"a handler's text style", nullptr, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    struct Row {
      int id;
      std::string group, next;
    };
    std::vector<Row> rows;
    std::vector<std::vector<std::string>> texts;
    for (int id = 1; id <= 40; ++id) {
      Row row{id, "g" + std::to_string((id * 7) % 3), std::to_string((id * 5) % 13 - 3)};
      if (id == 7 && c.oddOne != nullptr) {
        row.group = "h";
        row.next = c.oddOne;
      }
      rows.push_back(row);
      texts.push_back({std::to_string(id), row.group, row.next});
    }
    auto* grid = MakeGrid(texts);
    int formats = 0;
    if (c.textFormat) {
      grid->OnGetFormat = [&formats](fw::TObject*, int col, TSortStyle& style, std::string&, std::string&) {
        ++formats;
        if (col == 2) style = ssText;
      };
    }
    grid->SortSettings()->Column = 1;
    grid->QSort();

    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
      if (a.group != b.group) return a.group < b.group;
      return c.textFormat ? a.next < b.next : std::stoi(a.next) < std::stoi(b.next);
    });
    std::string expected;
    for (const Row& row : rows) expected += std::to_string(row.id) + ",";
    EXPECT_EQ(Column(grid, 0), expected);
    if (c.textFormat) {
      EXPECT_EQ(formats, 2);  // once for each column the sort compares
    }
  }
  // Without ties the next column is never compared, and its format never asked for.
  auto* grid = MakeGrid({{"1", "b", "2"}, {"2", "a", "1"}});
  int formats = 0;
  grid->OnGetFormat = [&formats](fw::TObject*, int, TSortStyle&, std::string&, std::string&) { ++formats; };
  grid->SortSettings()->Column = 1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "2,1,");
  EXPECT_EQ(formats, 1);
}

// A grid whose cells are read through the full keys: a derived class may answer any of the cell queries.
class FullKeyGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
};

// Short texts order byte by byte as unsigned values, a text before the longer ones it begins (also across the
// eighth byte, with a zero byte after it, and at the fifteenth), upper-cased first when the case is ignored;
// whether a column holds few distinct texts among many rows or every row its own text, in both directions, with
// ties going on to the next column or keeping their order. A grid of this class reads the stored texts, a derived
// one the full keys: both end in the order a stable sort of the texts gives.
TEST_F(SortTest, ShortTextsOrderByTheirBytesWhetherFewOrManyAndWhicheverWayTheyAreRead) {
  const std::vector<std::string> edges = {"b", "B", "a", "ab", std::string("ab\0", 3), "\xE9t\xE9", "\xFF", "",
                                          "abcdefgh", "abcdefghi", std::string("abcdefgh\0", 9), "abcdefgh\x80",
                                          "ABCDEFGH", "abcdefghijklmno", "abcdefghijklmnp", "abcdefghijklmn"};
  struct Row {
    int id;
    std::string text;
    int next;
  };
  for (const bool distinctRows : {false, true}) {
    for (const bool ignoreCase : {false, true}) {
      for (const bool full : {true, false}) {
        for (const TSortDirection direction : {sdAscending, sdDescending}) {
          SCOPED_TRACE(std::string(distinctRows ? "every row its own text" : "few texts") +
                       (ignoreCase ? ", case ignored" : "") + (full ? ", full" : "") +
                       (direction == sdAscending ? ", ascending" : ", descending"));
          std::vector<Row> rows;
          std::vector<std::vector<std::string>> cells;
          for (int id = 1; id <= 200; ++id) {
            std::string text = edges[static_cast<std::size_t>(id * 7) % edges.size()];
            // Texts of up to 11 bytes with a mark and the row's number after them: every text differs, none reads
            // as a number, none is past 15 bytes.
            if (distinctRows) text = text.substr(0, 11) + "~" + std::to_string(id);
            rows.push_back(Row{id, text, (id * 5) % 3});
            cells.push_back({std::to_string(id), text, std::to_string(rows.back().next)});
          }
          const int sign = direction == sdAscending ? 1 : -1;
          const auto folded = [&](std::string text) { return ignoreCase ? fw::UpperCase(text) : text; };
          std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const int texts = folded(a.text).compare(folded(b.text));
            if (texts != 0) return sign * texts < 0;
            return full && sign * (a.next - b.next) < 0;
          });
          std::string expected;
          for (const Row& row : rows) expected += std::to_string(row.id) + ",";
          for (TVxStringGrid* grid : {MakeGrid(cells), static_cast<TVxStringGrid*>(MakeGrid<FullKeyGrid>(cells))}) {
            grid->SortSettings()->IgnoreCase = ignoreCase;
            grid->SortSettings()->Full = full;
            grid->SortSettings()->Direction = direction;
            grid->SortSettings()->Column = 1;
            grid->QSort();
            EXPECT_EQ(Column(grid, 0), expected)
                << (typeid(*grid) == typeid(TVxStringGrid) ? "stored texts" : "full keys");
          }
        }
      }
    }
  }
}

// A number, a date, a cell with properties or a blank among the texts sends the column to the full keys: the
// plain grid orders it as a derived one does.
TEST_F(SortTest, ATextColumnWithANumberADateAPropertyOrABlankSortsAsThroughItsFullKeys) {
  const struct {
    const char* name;
    const char* odd;
    void (*setUp)(TVxStringGrid*);
  } cases[] = {
      {"a number", "12", [](TVxStringGrid*) {}},
      {"a date", "1/2", [](TVxStringGrid*) {}},
      {"a cell with properties", "m", [](TVxStringGrid* g) { g->GetCellProperties(1, 9)->FontSize = 12; }},
      {"blanks placed last", "", [](TVxStringGrid* g) {
         g->SortSettings()->IgnoreBlanks = true;
         g->SortSettings()->BlankPos = blLast;
       }},
  };
  DecimalSeparatorScope separators('.', ',', '/', "d/m/yyyy");
  for (const auto& c : cases) {
    for (const TSortDirection direction : {sdAscending, sdDescending}) {
      SCOPED_TRACE(std::string(c.name) + (direction == sdAscending ? ", ascending" : ", descending"));
      std::vector<std::vector<std::string>> cells;
      std::string unsorted;
      for (int id = 1; id <= 30; ++id) {
        const char* texts[] = {"k", "b", "zz", c.odd, "B"};
        cells.push_back({std::to_string(id), texts[(id * 3) % 5], std::to_string(id % 4)});
        unsorted += std::to_string(id) + ",";
      }
      std::vector<std::string> orders;
      for (TVxStringGrid* grid : {MakeGrid(cells), static_cast<TVxStringGrid*>(MakeGrid<FullKeyGrid>(cells))}) {
        c.setUp(grid);
        grid->SortSettings()->Direction = direction;
        grid->SortSettings()->Column = 1;
        grid->QSort();
        orders.push_back(Column(grid, 0));
      }
      EXPECT_EQ(orders[0], orders[1]);
      EXPECT_NE(orders[0], unsorted);
    }
  }
}

// Whole numbers past a double's precision still order by their values.
TEST_F(SortTest, NumbersADoubleCannotTellApartSortByTheirValues) {
  auto* grid = MakeGrid({{"1", "9007199254740993"}, {"2", "9007199254740992"}, {"3", "9007199254740994"},
                         {"4", "9007199254740991"}});
  grid->SortSettings()->Column = 1;
  grid->QSort();
  EXPECT_EQ(Column(grid, 0), "4,2,1,3,");
}

}  // namespace
}  // namespace ui::testing
