// The footer's six figures and the program's column calculations after each operation that changes which rows
// hold data or which show: typed edits, a paste from the clipboard, rows inserted and deleted by their keys (also
// on a group header and a summary row) and by the program, a header-click sort (also of a node's rows), a choice
// in a filter list, rows hidden and shown again, a grouping undone and its groups contracted and expanded, columns
// hidden, shown, inserted, removed and dragged (also the grouped one, and the first one while grouped); with
// hidden rows counted and not, a row hidden before or none, in a "." and a "," decimal locale. Every figure is
// held to a plain model of the data rows (group header rows and the footer row are never data), worked out by the
// oracle of footer_figures_oracle.h.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/formatsettings.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/footer_figures_oracle.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/windows/filter_drop_down.h"

namespace ui::testing::footer_figures {
namespace {

// The columns: 0 the row's key (fixed), 1 its group, then one column for each calculation kind.
constexpr int kRowKeyCol = 0;
constexpr int kGroupByCol = 1;
constexpr int kFirstFigureCol = 2;
constexpr int kFigureKinds = static_cast<int>(std::size(kFooterKinds));
// Last, a column whose footer counts the data rows (its CalcType 3).
constexpr int kCountCol = kFirstFigureCol + kFigureKinds;
constexpr const char* kCountHeader = "count";

// The data rows, numbers written with "." for the decimal separator and "_" for the thousand separator (the
// locale's take their places).
struct DataRow {
  const char* key;
  const char* group;
  const char* texts[kFigureKinds];
};
constexpr DataRow kFigureRows[] = {
    {"r1", "x", {"12.5", "3", "7", "-2", "Apple", "4"}},   {"r2", "x", {"1_250.75", "(8)", "", "15.25", "apple", "4"}},
    {"r3", "x", {"-4", "n/a", "2.5", "9", "pear", "10"}},  {"r4", "y", {"0.25", "6", "-3.75", "", "", "-6.5"}},
    {"r5", "y", {"100", "6.5", "11", "4", "Pear", "(2)"}}, {"r6", "z", {"$7", "2", "1_000", "-", "fig", "3.25"}},
    {"r7", "z", {"", "-1.5", "5", "20", "fig", "n/a"}},    {"r8", "z", {"3.75", "9", "12", "7.5", "kiwi", "1"}},
};
constexpr int kFigureRowCount = static_cast<int>(std::size(kFigureRows));

// The plain model: every data row with its texts by kind and whether it is hidden.
struct ModelRow {
  std::string key;
  std::string group;
  std::vector<std::string> texts;
  bool hidden = false;
  // The kinds whose cell a merged area covers: the cell reads as the area's text (its entry in texts), with no
  // figure of its own.
  std::set<int> covered;
};

struct Case {
  bool countHidden;
  bool rowHiddenBefore;  // r5 hidden by the program before the operation
  char decimal;
};

class FooterFiguresTest : public GridUnitTest {
 protected:
  void SetUp() override {
    GridUnitTest::SetUp();
    saved_ = fw::FormatSettings;
  }
  void TearDown() override {
    fw::FormatSettings = saved_;
    GridUnitTest::TearDown();
  }

  // A number written in the model's way, in the locale's.
  std::string Local(const std::string& text) const {
    std::string local = text;
    for (char& c : local) {
      if (c == '.')
        c = format_.decimal;
      else if (c == '_')
        c = format_.thousand;
    }
    return local;
  }

  void MakeGrid(const Case& c) {
    format_ = c.decimal == ',' ? NumberFormat{',', '.'} : NumberFormat{'.', ','};
    fw::FormatSettings.DecimalSeparator = format_.decimal;
    fw::FormatSettings.ThousandSeparator = format_.thousand;
    Form()->SetBounds(0, 0, 700, 460);
    Form()->Show();
    grid_ = Make<HookGrid>(fw::TRect{0, 0, 660, 420});
    grid_->SetColCount(kCountCol + 1);
    grid_->SetRowCount(kFigureRowCount + 2);
    grid_->SetDefaultColWidth(72);
    grid_->SetDefaultRowHeight(20);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->Navigation()->SetAllowInsertRow(true);
    grid_->Navigation()->SetAllowDeleteRow(true);
    grid_->Navigation()->SetAllowClipboardShortCuts(true);
    grid_->SortSettings()->SetShow(true);
    grid_->FilterDropDownAuto = true;
    grid_->SetCells(kRowKeyCol, 0, "key");
    grid_->SetCells(kGroupByCol, 0, "group");
    for (int k = 0; k < kFigureKinds; ++k) grid_->SetCells(kFirstFigureCol + k, 0, kFooterKinds[k].name);
    grid_->SetCells(kCountCol, 0, kCountHeader);
    model_.clear();
    for (int r = 0; r < kFigureRowCount; ++r) {
      ModelRow row{kFigureRows[r].key, kFigureRows[r].group, {}, false, {}};
      grid_->SetCells(kRowKeyCol, r + 1, row.key);
      grid_->SetCells(kGroupByCol, r + 1, row.group);
      for (int k = 0; k < kFigureKinds; ++k) {
        row.texts.push_back(Local(kFigureRows[r].texts[k]));
        grid_->SetCells(kFirstFigureCol + k, r + 1, row.texts.back());
      }
      model_.push_back(row);
    }
    TFloatingFooter* footer = grid_->FloatingFooter();
    footer->CalculateHiddenRows = c.countHidden;
    footer->SetVisible(true);
    const int footerRow = grid_->RowCount() - 1;
    for (int k = 0; k < kFigureKinds; ++k) {
      grid_->GetCellProperties(kFirstFigureCol + k, footerRow)->CalcType = kFooterKinds[k].calcType;
    }
    grid_->GetCellProperties(kCountCol, footerRow)->CalcType = 3;
    grid_->UpdateFooterRow(-1);
    grid_->SetFocus();
    ProcessMessages();
    countHidden_ = c.countHidden;
    if (c.rowHiddenBefore) {
      grid_->HideRows(5, 5);
      Find("r5").hidden = true;
      Check("r5 hidden before");
    }
  }

  ModelRow& Find(const std::string& key) {
    for (ModelRow& row : model_) {
      if (row.key == key) return row;
    }
    ADD_FAILURE() << "no row " << key << " in the model";
    return model_.front();
  }
  // The key of the row at a display row.
  std::string KeyAt(int row) { return grid_->Cells(kRowKeyCol, row); }

  // The column that shows a kind, found by its header wherever the grouping moved it.
  int ColumnOf(int kind) { return ColumnHeaded(kFooterKinds[kind].name); }
  int ColumnHeaded(const std::string& header) {
    for (int c = 0; c < grid_->GetColCountEx(); ++c) {
      if (grid_->Cells(c, 0) == header) return c;
    }
    return -1;
  }
  // The data rows the footer counts: every row of the model, the hidden ones when it counts them.
  int ExpectedCount() const {
    int rows = 0;
    for (const ModelRow& row : model_) rows += countHidden_ || !row.hidden ? 1 : 0;
    return rows;
  }

  FooterFigures Expected(int kind, bool withHidden) const {
    std::vector<DataCell> cells;
    for (const ModelRow& row : model_) {
      if (withHidden || !row.hidden) {
        cells.push_back(DataCell{row.texts[static_cast<size_t>(kind)], !row.covered.contains(kind)});
      }
    }
    return FiguresOf(cells, format_);
  }

  // After every step: the grid shows the model's rows, the footer shows each kind's figure over the data rows
  // (the hidden ones too when it counts them), and each calculation over the shown rows and over all rows gives
  // the oracle's.
  void Check(const std::string& step) {
    SCOPED_TRACE(step);
    std::multiset<std::string> shownKeys, modelKeys;
    for (int r = grid_->FixedRows(); r < grid_->RowCount() - 1; ++r) {
      if (!KeyAt(r).empty()) shownKeys.insert(KeyAt(r));
    }
    for (const ModelRow& row : model_) {
      if (!row.hidden && !row.key.empty()) modelKeys.insert(row.key);
    }
    ASSERT_EQ(shownKeys, modelKeys) << "the test's model of the shown rows";
    std::ostringstream wrong;
    const int footerRow = grid_->RowCount() - 1;
    const int allRowsEnd = grid_->RowCount() + grid_->NumHiddenRows() - 2;
    using Calc = long double (TVxStringGrid::*)(int, int, int);
    const Calc calcs[] = {&TVxStringGrid::CalcColumnSum,      &TVxStringGrid::CalcColumnAverage,
                          &TVxStringGrid::CalcColumnMin,      &TVxStringGrid::CalcColumnMax,
                          &TVxStringGrid::CalcColumnDistinct, &TVxStringGrid::CalcColumnStdDev};
    for (int k = 0; k < kFigureKinds; ++k) {
      const int col = ColumnOf(k);
      ASSERT_GE(col, 0) << kFooterKinds[k].name;
      const std::string shown = grid_->Cells(col, footerRow);
      const double expected = *FigureOfKind(Expected(k, countHidden_), kFooterKinds[k].calcType);
      const std::optional<double> figure = FooterFigureOf(shown, format_);
      if (!figure || !ShownFigureMatches(*figure, expected)) {
        wrong << "\n  footer " << kFooterKinds[k].name << " shows \"" << shown << "\", expected " << expected;
      }
      // The program's calls, on this kind's column: every calculation, over the shown data rows and over all.
      for (int f = 0; f < kFigureKinds; ++f) {
        for (const bool all : {false, true}) {
          const double got =
              static_cast<double>((grid_->*calcs[f])(col, all ? grid_->FixedRows() : -1, all ? allRowsEnd : -1));
          const double want = *FigureOfKind(Expected(k, all), kFooterKinds[f].calcType);
          if (!CalculatedFigureMatches(got, want)) {
            wrong << "\n  " << kFooterKinds[f].name << " of column " << kFooterKinds[k].name
                  << (all ? " over all rows" : " over the shown rows") << " is " << got << ", expected " << want;
          }
        }
      }
    }
    const int countCol = ColumnHeaded(kCountHeader);
    ASSERT_GE(countCol, 0) << kCountHeader;
    if (grid_->Cells(countCol, footerRow) != std::to_string(ExpectedCount())) {
      wrong << "\n  footer count shows \"" << grid_->Cells(countCol, footerRow) << "\", expected " << ExpectedCount();
    }
    EXPECT_EQ(wrong.str(), "");
  }

  // ---- What a user does ----
  void ClickCell(int col, int row) {
    const fw::TPoint p = Mid(grid_, col, row);
    Click(grid_, p.X, p.Y);
    ProcessMessages();
  }
  void Type(const std::string& text) {
    for (const char ch : text) PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(ch), 1);
    ProcessMessages();
  }
  void Press(WORD key, bool ctrl = false) { PressOnFocused(App(), key, false, ctrl); }

  // Types over the cell of a kind in a display row, and Enter.
  void TypeInto(int kind, int row, const std::string& text) {
    ClickCell(ColumnOf(kind), row);
    const std::string key = KeyAt(row);
    Type(text);
    Press(VK_RETURN);
    ASSERT_EQ(grid_->Cells(ColumnOf(kind), grid_->DisplRowIndex(RealRowOfKey(key))), text);
    Find(key).texts[static_cast<size_t>(kind)] = text;
  }
  int RealRowOfKey(const std::string& key) {
    for (int r = 0; r < grid_->RowCount(); ++r) {
      if (KeyAt(r) == key) return grid_->DisplToRealRow(r);
    }
    return -1;
  }

  // The filter list of a column opened by its header's glyph, and the value picked by a click on it.
  void PickFilter(int col, const std::string& value) {
    const fw::TRect header = grid_->CellRect(col, 0);
    Click(grid_, header.Right - 8, header.Top + 5);
    ProcessMessages();
    TDropList* list = HookGrid::ModelOf(*grid_).DropList();
    ASSERT_TRUE(list->HandleAllocated() && IsWindowVisible(list->Handle()));
    const int item = list->Items()->IndexOf(value);
    ASSERT_GE(item, 0);
    SendMessageA(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(item), 0);
    RECT rect{};
    ASSERT_NE(SendMessageA(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect)),
              LB_ERR);
    POINT screen{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const POINT client = screen;
    ClientToScreen(list->Handle(), &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    PostMessageA(list->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    ProcessMessages();
    ASSERT_TRUE(grid_->FilterActive());
  }

  // The display row of the group header whose rows hold a group value (the first data row below it).
  int HeaderOf(const std::string& group) {
    for (int r = grid_->FixedRows(); r < grid_->RowCount() - 1; ++r) {
      if (grid_->RowIsNode(r) && r + 1 < grid_->RowCount() - 1 && !KeyAt(r + 1).empty() &&
          Find(KeyAt(r + 1)).group == group) {
        return r;
      }
    }
    return -1;
  }
  void HideGroup(const std::string& group, bool hidden) {
    for (ModelRow& row : model_) {
      if (row.group == group && !(row.key == "r5" && rowHiddenBefore_)) row.hidden = hidden;
    }
  }

  HookGrid* grid_ = nullptr;
  std::vector<ModelRow> model_;
  NumberFormat format_;
  bool countHidden_ = true;
  bool rowHiddenBefore_ = false;
  fw::TFormatSettings saved_;
};

class FooterFiguresTable;
struct Operation {
  const char* name;
  std::function<void(FooterFiguresTable&)> run;
};

class FooterFiguresTable : public FooterFiguresTest {
 public:
  void Run(const Operation& op);

  // Friends of the fixture's helpers for the table's lambdas.
  using FooterFiguresTest::Check;
  using FooterFiguresTest::ClickCell;
  using FooterFiguresTest::ColumnHeaded;
  using FooterFiguresTest::ColumnOf;
  using FooterFiguresTest::Find;
  using FooterFiguresTest::grid_;
  using FooterFiguresTest::HeaderOf;
  using FooterFiguresTest::HideGroup;
  using FooterFiguresTest::KeyAt;
  using FooterFiguresTest::Local;
  using FooterFiguresTest::model_;
  using FooterFiguresTest::PickFilter;
  using FooterFiguresTest::Press;
  using FooterFiguresTest::Type;
  using FooterFiguresTest::TypeInto;
  using fw::testing::StdControlTest::App;
  using fw::testing::StdControlTest::ProcessMessages;
};

void FooterFiguresTable::Run(const Operation& op) {
  for (const bool countHidden : {true, false}) {
    for (const bool hiddenBefore : {false, true}) {
      for (const char decimal : {'.', ','}) {
        std::ostringstream name;
        name << op.name << (countHidden ? ", hidden rows counted" : ", hidden rows not counted")
             << (hiddenBefore ? ", r5 hidden before" : "") << ", decimal '" << decimal << "'";
        SCOPED_TRACE(name.str());
        rowHiddenBefore_ = hiddenBefore;
        MakeGrid(Case{countHidden, hiddenBefore, decimal});
        op.run(*this);
        Check("after the operation");
        grid_->Free();
        grid_ = nullptr;
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Groups the rows by their group column: the header rows come in, no data changes.
void GroupRows(FooterFiguresTable& t) {
  t.grid_->Group(kGroupByCol);
  t.Check("grouped");
}

// The Insert key on a row, its cell clicked first: one row more.
void PressInsertOn(FooterFiguresTable& t, int row) {
  t.ClickCell(t.ColumnOf(3), row);
  const int rows = t.grid_->RowCount();
  t.Press(VK_INSERT);
  ASSERT_EQ(t.grid_->RowCount(), rows + 1);
}

// Grouped, the Insert key on the header of group x: the new row goes in right under the header, an empty data
// row of the group; the header keeps its mark and its value. header: its display row.
void InsertOnHeaderOfX(FooterFiguresTable& t, int& header) {
  GroupRows(t);
  header = t.HeaderOf("x");
  ASSERT_GE(header, 0);
  std::vector<std::string> texts;
  for (int col = 0; col < t.grid_->ColCount(); ++col) texts.push_back(t.grid_->GetRawCellText(col, header));
  PressInsertOn(t, header);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_TRUE(t.grid_->RowIsNode(header));
  EXPECT_FALSE(t.grid_->RowIsNode(header + 1));
  for (int col = 0; col < t.grid_->ColCount(); ++col) {
    EXPECT_EQ(t.grid_->GetRawCellText(col, header), texts[static_cast<size_t>(col)]);
  }
  t.model_.push_back(ModelRow{"", "x", std::vector<std::string>(kFigureKinds), false, {}});
  t.Check("the Insert key on x's header");
}

// A column's header dragged by the user onto another column's header.
void DragHeader(FooterFiguresTable& t, const std::string& from, const std::string& to) {
  t.grid_->SetOptions(t.grid_->Options() + fw::TGridOptions{fw::goColMoving});
  const int fromCol = t.ColumnHeaded(from), toCol = t.ColumnHeaded(to);
  DragBetween(t.grid_, Mid(t.grid_, t.grid_->RealToDisplCol(fromCol), 0),
              Mid(t.grid_, t.grid_->RealToDisplCol(toCol), 0));
  t.ProcessMessages();
  ASSERT_EQ(t.ColumnHeaded(from), toCol) << "the header drag moved the column";
}

// Grouped, then a column the program inserts before the node column takes the group headers' marks out of
// column 0: the grid no longer knows them for headers, and ungrouping leaves them as plain rows, each with its
// group's value in the column of the values (the sum's). hideAHeader: the first header is hidden by the program
// before the ungrouping (its marks go into the hidden-row store with it) and every row shown again after it.
void UngroupWithTheMarksMoved(FooterFiguresTable& t, bool hideAHeader) {
  GroupRows(t);
  t.grid_->InsertCols(0, 1);
  if (hideAHeader) {
    const int header = t.grid_->DisplToRealRow(t.grid_->FixedRows());
    t.grid_->HideRows(header, header);
  }
  t.grid_->UnGroup();
  if (hideAHeader) {
    t.grid_->UnhideRows(0, t.grid_->RowCount() + t.grid_->NumHiddenRows() - 1);
    for (ModelRow& row : t.model_) row.hidden = false;
  }
  for (const char* group : {"x", "y", "z"}) {
    ModelRow row{"", "", std::vector<std::string>(kFigureKinds), false, {}};
    row.texts[0] = group;
    t.model_.push_back(row);
  }
  // The inserted column goes last again, and the marks left in the first column with it.
  t.grid_->MoveColumn(0, t.grid_->GetColCountEx() - 1);
  ASSERT_EQ(t.KeyAt(0), "key");
  t.Check("ungrouped with the marks moved");
}

// The rows the first grouping left are plain rows: no header of a new grouping, nor removed by its ungrouping.
void GroupedAgainAfterTheMarksMoved(FooterFiguresTable& t, bool hideAHeader) {
  UngroupWithTheMarksMoved(t, hideAHeader);
  if (::testing::Test::HasFatalFailure()) return;
  t.grid_->Group(kGroupByCol);
  t.Check("grouped again");
  t.grid_->UnGroup();
}

const Operation kOperations[] = {
    {"a figure column hidden, the count column hidden, both shown again",
     [](FooterFiguresTable& t) {
       t.grid_->HideColumn(t.ColumnOf(1));
       t.Check("the average's column hidden");
       t.grid_->HideColumn(t.ColumnHeaded(kCountHeader));
       t.Check("the count's column hidden too");
       t.grid_->UnHideColumnsAll();
     }},
    {"columns inserted between and before the figures, then removed",
     [](FooterFiguresTable& t) {
       t.grid_->InsertCols(kFirstFigureCol + 2, 2);
       t.Check("two inserted among the figures");
       t.grid_->InsertCols(1, 1);
       t.Check("one inserted before them");
       t.grid_->RemoveCols(kFirstFigureCol + 3, 2);
       t.grid_->RemoveCols(1, 1);
     }},
    {"a figure column dragged by its header past others",
     [](FooterFiguresTable& t) { DragHeader(t, kFooterKinds[1].name, kFooterKinds[4].name); }},
    {"a figure column hidden, another dragged over its place, the hidden one shown again",
     [](FooterFiguresTable& t) {
       t.grid_->HideColumn(t.ColumnOf(2));
       t.Check("the minimum's column hidden");
       DragHeader(t, kFooterKinds[0].name, kFooterKinds[3].name);
       t.Check("the sum's column dragged");
       t.grid_->UnHideColumnsAll();
     }},
    {"grouped by the group column after a user dragged it behind the figures, then ungrouped",
     [](FooterFiguresTable& t) {
       DragHeader(t, "group", kFooterKinds[5].name);
       if (::testing::Test::HasFatalFailure()) return;
       t.grid_->Group(t.ColumnHeaded("group"));
       t.Check("grouped");
       t.grid_->UnGroup();
     }},
    {"ungrouped with the headers' marks moved out of the first column, the marks moved back, grouped again",
     [](FooterFiguresTable& t) { GroupedAgainAfterTheMarksMoved(t, false); }},
    {"as above, one header hidden by the program over the ungrouping",
     [](FooterFiguresTable& t) { GroupedAgainAfterTheMarksMoved(t, true); }},
    {"grouped with summaries, ungrouped after the summaries were switched off, grouped again",
     [](FooterFiguresTable& t) {
       t.grid_->Grouping()->Summary = true;
       GroupRows(t);
       t.grid_->Grouping()->Summary = false;
       t.grid_->UnGroup();
       // The summary rows stay, plain rows with nothing in the figures' columns.
       for (int i = 0; i < 3; ++i) {
         t.model_.push_back(ModelRow{"", "", std::vector<std::string>(kFigureKinds), false, {}});
       }
       t.Check("ungrouped");
       t.grid_->Group(kGroupByCol);
     }},
    {"the Insert key on a group header, then the new row and the group's rows removed",
     [](FooterFiguresTable& t) {
       int header = -1;
       InsertOnHeaderOfX(t, header);
       if (::testing::Test::HasFatalFailure()) return;
       // The header is left alone: no data row.
       t.grid_->RemoveRows(header + 1, 4);
       std::erase_if(t.model_, [](const ModelRow& row) { return row.group == "x"; });
       ASSERT_TRUE(t.grid_->RowIsNode(header));
     }},
    {"the Insert key on a group header, then ungrouped",
     [](FooterFiguresTable& t) {
       int header = -1;
       InsertOnHeaderOfX(t, header);
       if (::testing::Test::HasFatalFailure()) return;
       t.grid_->UnGroup();
       // Every row of x, the new one too, has its group's value back.
       int inX = 0;
       for (int r = 1; r < t.grid_->RowCount() - 1; ++r) inX += t.grid_->Cells(kGroupByCol, r) == "x" ? 1 : 0;
       EXPECT_EQ(inX, 4);
     }},
    {"the Insert key on a summary row",
     [](FooterFiguresTable& t) {
       t.grid_->Grouping()->Summary = true;
       GroupRows(t);
       int summary = t.grid_->FixedRows();
       while (summary < t.grid_->RowCount() && !t.grid_->IsSummaryRow(summary)) ++summary;
       ASSERT_LT(summary, t.grid_->RowCount());
       PressInsertOn(t, summary);
       if (::testing::Test::HasFatalFailure()) return;
       EXPECT_FALSE(t.grid_->IsSummaryRow(summary));
       EXPECT_TRUE(t.grid_->IsSummaryRow(summary + 1));
       t.model_.push_back(ModelRow{"", "", std::vector<std::string>(kFigureKinds), false, {}});
     }},
    {"a group header removed with its rows",
     [](FooterFiguresTable& t) {
       GroupRows(t);
       t.grid_->RemoveRows(t.HeaderOf("x"), 4);
       std::erase_if(t.model_, [](const ModelRow& row) { return row.group == "x"; });
     }},
    {"typed edits",
     [](FooterFiguresTable& t) {
       t.TypeInto(1, 2, t.Local("4.5"));
       t.Check("one typed");
       t.TypeInto(4, 3, "Kiwi");
       t.Check("two typed");
       t.TypeInto(0, 4, t.Local("2_000"));
     }},
    {"a paste from the clipboard (Ctrl+V)",
     [](FooterFiguresTable& t) {
       const std::string block = t.Local("5.5") + "\t-1\r\n\t" + t.Local("7.25");
       fw::Clipboard()->SetAsText(block);
       t.ClickCell(kFirstFigureCol, 3);
       const std::string first = t.KeyAt(3), second = t.KeyAt(4);
       t.Press('V', true);
       ASSERT_EQ(t.grid_->Cells(kFirstFigureCol + 1, 4), t.Local("7.25"));
       t.Find(first).texts[0] = t.Local("5.5");
       t.Find(first).texts[1] = "-1";
       t.Find(second).texts[0] = "";
       t.Find(second).texts[1] = t.Local("7.25");
     }},
    {"a cell block copied and pasted (Ctrl+C, Ctrl+V)",
     [](FooterFiguresTable& t) {
       t.grid_->Navigation()->SetAllowFmtClipboard(true);
       t.ClickCell(kFirstFigureCol, 1);
       const std::string source = t.KeyAt(1), target = t.KeyAt(4);
       t.Press('C', true);
       t.ClickCell(kFirstFigureCol, 4);
       t.Press('V', true);
       t.Find(target).texts[0] = t.Find(source).texts[0];
       ASSERT_EQ(t.grid_->Cells(kFirstFigureCol, 4), t.Find(source).texts[0]);
     }},
    {"a cell cut (Ctrl+X)",
     [](FooterFiguresTable& t) {
       t.ClickCell(kFirstFigureCol, 2);
       const std::string key = t.KeyAt(2);
       t.Press('X', true);
       ASSERT_EQ(t.grid_->Cells(kFirstFigureCol, 2), "");
       t.Find(key).texts[0] = "";
     }},
    {"a column moved that splits a merged area",
     [](FooterFiguresTable& t) {
       // The area over the average's and the minimum's cells of r4 hides the column's smallest figure; the move
       // of the minimum's column splits it and the figure counts again.
       t.grid_->MergeCells(kFirstFigureCol + 1, 4, 2, 1);
       t.grid_->UpdateFooterRow(-1);
       t.grid_->MoveColumn(kFirstFigureCol + 2, kFirstFigureCol + 4);
       ASSERT_FALSE(t.grid_->IsMergedCell(t.ColumnOf(2), 4));
     }},
    {"a typed edit of a merged area's base, the area covering the next column's cell",
     [](FooterFiguresTable& t) {
       // The maximum's and the distinct's cells of a row merged: the distinct's column reads the area's text, so
       // the edit of the maximum's cell changes both columns' figures (a text the distinct column holds already).
       t.grid_->MergeCells(kFirstFigureCol + 3, 2, 2, 1);
       t.grid_->UpdateFooterRow(-1);
       const std::string key = t.KeyAt(2);
       t.Find(key).covered.insert(4);
       t.Find(key).texts[4] = t.Find(key).texts[3];
       t.Check("merged");
       t.TypeInto(3, 2, "fig");
       t.Find(key).texts[4] = "fig";
     }},
    {"a row inserted by the Insert key",
     [](FooterFiguresTable& t) {
       t.ClickCell(kFirstFigureCol, 4);
       const int rows = t.grid_->RowCount();
       t.Press(VK_INSERT);
       ASSERT_EQ(t.grid_->RowCount(), rows + 1);
       t.model_.push_back(ModelRow{"", "", std::vector<std::string>(kFigureKinds), false, {}});
     }},
    {"a row deleted by the Delete key",
     [](FooterFiguresTable& t) {
       t.ClickCell(kFirstFigureCol, 3);
       const std::string key = t.KeyAt(3);
       t.Press(VK_DELETE);
       std::erase_if(t.model_, [&](const ModelRow& row) { return row.key == key; });
     }},
    {"rows inserted and removed by the program",
     [](FooterFiguresTable& t) {
       t.grid_->InsertRows(3, 2);
       for (int i = 0; i < 2; ++i) {
         t.model_.push_back(ModelRow{"", "", std::vector<std::string>(kFigureKinds), false, {}});
       }
       t.Check("two inserted");
       const std::string first = t.KeyAt(5), second = t.KeyAt(6);
       t.grid_->RemoveRows(5, 2);
       std::erase_if(t.model_, [&](const ModelRow& row) { return row.key == first || row.key == second; });
     }},
    {"a sort by a header click",
     [](FooterFiguresTable& t) {
       const fw::TPoint header = Mid(t.grid_, kFirstFigureCol + 2, 0);
       Click(t.grid_, header.X - 10, header.Y);
       ASSERT_EQ(t.grid_->SortSettings()->Column, kFirstFigureCol + 2);
     }},
    {"a sort by a header click of the rows of a program's node that reaches the footer row",
     [](FooterFiguresTable& t) {
       // Its rows are sorted; the footer row, where the span runs on into it, stays the last.
       int row = t.grid_->FixedRows();
       while (row < t.grid_->RowCount() && t.KeyAt(row) != "r6") ++row;
       const int real = t.grid_->DisplToRealRow(row);
       t.grid_->AddNode(real, t.grid_->RowCount() + t.grid_->NumHiddenRows() - real);
       const fw::TPoint header = Mid(t.grid_, kFirstFigureCol + 2, 0);
       Click(t.grid_, header.X - 10, header.Y);
       ASSERT_EQ(t.grid_->SortSettings()->Column, kFirstFigureCol + 2);
     }},
    {"a filter picked from the header's list",
     [](FooterFiguresTable& t) {
       t.PickFilter(kGroupByCol, "y");
       for (ModelRow& row : t.model_) row.hidden = row.hidden || row.group != "y";
     }},
    {"rows hidden and shown again by the program",
     [](FooterFiguresTable& t) {
       t.grid_->HideRows(2, 3);
       t.Find("r2").hidden = t.Find("r3").hidden = true;
       t.Check("hidden");
       t.grid_->UnhideRows(2, 3);
       t.Find("r2").hidden = t.Find("r3").hidden = false;
       t.Check("shown again");
       t.grid_->UnhideRows(1, kFigureRowCount);
       for (ModelRow& row : t.model_) row.hidden = false;
     }},
    {"grouped and ungrouped",
     [](FooterFiguresTable& t) {
       GroupRows(t);
       t.grid_->UnGroup();
     }},
    {"a group contracted and expanded",
     [](FooterFiguresTable& t) {
       GroupRows(t);
       t.grid_->ContractNode(t.grid_->DisplToRealRow(t.HeaderOf("x")));
       t.HideGroup("x", true);
       t.Check("x contracted");
       t.grid_->ContractAllNodes();
       t.HideGroup("y", true);
       t.HideGroup("z", true);
       t.Check("all contracted");
       t.grid_->ExpandNode(t.grid_->DisplToRealRow(t.grid_->FixedRows() + 2));  // z
       t.HideGroup("z", false);
       t.Check("z expanded");
       t.grid_->ExpandAllNodes();
       t.HideGroup("x", false);
       t.HideGroup("y", false);
     }},
    {"a row moved by the program out of a merged area",
     [](FooterFiguresTable& t) {
       // The area over r3's and r4's averages hides r4's figure; the program's move of r4 splits it and r4's
       // figure counts again.
       t.grid_->MergeCells(kFirstFigureCol + 1, 3, 1, 2);
       t.grid_->UpdateFooterRow(-1);
       t.grid_->MoveRow(4, 1);
       ASSERT_FALSE(t.grid_->IsMergedCell(kFirstFigureCol + 1, 1));
     }},
    {"a row dragged by the user out of a merged area",
     [](FooterFiguresTable& t) {
       t.grid_->SetOptions(t.grid_->Options() + fw::TGridOptions{fw::goRowMoving});
       t.grid_->MergeCells(kFirstFigureCol + 1, 3, 1, 2);
       t.grid_->UpdateFooterRow(-1);
       const std::string key = t.KeyAt(4);
       DragBetween(t.grid_, Mid(t.grid_, kRowKeyCol, 4), Mid(t.grid_, kRowKeyCol, 1));
       t.ProcessMessages();
       ASSERT_EQ(t.KeyAt(1), key);
       ASSERT_FALSE(t.grid_->IsMergedCell(kFirstFigureCol + 1, 1));
     }},
    {"a check box toggled by Space whose change handler raises",
     [](FooterFiguresTable& t) {
       // A check box that writes its check text into the cell: "10" checked, "0" not.
       t.grid_->OnGetCheckTrue = [](fw::TObject*, int, int, std::string& text) { text = "10"; };
       t.grid_->OnGetCheckFalse = [](fw::TObject*, int, int, std::string& text) { text = "0"; };
       t.grid_->CreateCellGraphic(kFirstFigureCol, 2)->CellType = ctDataCheckBox;
       t.grid_->OnCheckBoxChange = [](fw::TObject*, int, int, bool) { throw fw::Exception("handler"); };
       std::vector<std::string> raised;
       t.App().OnException = [&raised](fw::TObject*, fw::Exception& e) { raised.push_back(e.Message()); };
       const std::string key = t.KeyAt(2);
       t.grid_->MoveToCell(kFirstFigureCol, 2);
       t.Press(VK_SPACE);
       t.App().OnException = nullptr;
       t.grid_->OnCheckBoxChange = nullptr;
       ASSERT_EQ(raised, std::vector<std::string>{"handler"});
       ASSERT_EQ(t.grid_->Cells(kFirstFigureCol, 2), "10");
       t.Find(key).texts[0] = "10";
     }},
    {"a typed value the validation corrects",
     [](FooterFiguresTable& t) {
       const std::string typed = t.Local("4.5"), corrected = t.Local("45");
       t.grid_->OnCellValidate = [&](fw::TObject*, int, int, std::string& value, bool&) {
         if (value == typed) value = corrected;
       };
       t.ClickCell(t.ColumnOf(1), 2);
       const std::string key = t.KeyAt(2);
       t.Type(typed);
       t.Press(VK_RETURN);
       t.grid_->OnCellValidate = nullptr;
       ASSERT_EQ(t.grid_->Cells(t.ColumnOf(1), 2), corrected);
       t.Find(key).texts[1] = corrected;
     }},
    {"the whole grid read back from its text stream, two texts apart only by a zero character",
     [](FooterFiguresTable& t) {
       // The locale's order gives a zero no weight: the distinct count must still tell the texts apart.
       constexpr int distinctKind = 4;
       const std::string zeroEnded("fig\0", 4);
       t.Find(t.KeyAt(1)).texts[distinctKind] = zeroEnded;
       t.grid_->SetCells(kFirstFigureCol + distinctKind, 1, zeroEnded);
       fw::TMemoryStream stream;
       t.grid_->WriteGridStream(&stream);
       stream.SetPosition(0);
       t.grid_->ReadGridStream(&stream);
       ASSERT_EQ(t.grid_->Cells(kFirstFigureCol + distinctKind, 1), zeroEnded);
     }},
    {"a typed edit and a sort in a grouped grid",
     [](FooterFiguresTable& t) {
       GroupRows(t);
       const int row = t.HeaderOf("z") + 1;
       t.TypeInto(5, row, t.Local("-3.5"));
       t.Check("typed");
       t.grid_->SortSettings()->Column = 2;
       t.grid_->QSortGroup();
     }},
};

TEST_F(FooterFiguresTable, EveryFigureFollowsEveryOperation) {
  for (const Operation& op : kOperations) {
    Run(op);
    if (HasFatalFailure()) return;
  }
}

// A handler of the change that raises does not keep the footer from following the rows.
TEST_F(FooterFiguresTable, AChangeHandlerThatRaisesLeavesTheFooterRight) {
  for (const bool hiddenBefore : {false, true}) {
    SCOPED_TRACE(hiddenBefore ? "r5 hidden before" : "no row hidden before");
    rowHiddenBefore_ = hiddenBefore;
    MakeGrid(Case{true, hiddenBefore, '.'});
    grid_->OnCellsChanged = [](fw::TObject*, const fw::TRect&) { throw fw::Exception("handler"); };
    EXPECT_THROW(grid_->InsertRows(3, 2), fw::Exception);
    for (int i = 0; i < 2; ++i) model_.push_back(ModelRow{"", "", std::vector<std::string>(kFigureKinds), false, {}});
    Check("two rows inserted");
    grid_->OnCellsChanged = nullptr;
    grid_->Free();
  }
}

}  // namespace
}  // namespace ui::testing::footer_figures
