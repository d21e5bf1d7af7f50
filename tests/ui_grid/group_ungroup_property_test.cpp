// Group and UnGroup on random grids, against a plain model of what the user meant: the rows a grouping shows
// (a header above each run of equal values among the shown rows, its value in column 1 and its count of rows, a
// summary row after each group, the header and summary rows merged where asked), which rows it keeps hidden and
// which of them each group's node spans, the check boxes that go with their rows, and the one change event each
// step tells over the cells whose shown texts differ; then the grid ungrouped, every row back with its value,
// and, once the hidden rows are shown again, every cell as the grid held it but for the order the sort gave.
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/soak_run.h"
#include "tests/ui_grid/differing_texts.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::SoakRun;

// One row of the table: its cells by real column, whether the program hid it, its check box's state (the box
// stands in the last column of every data row).
struct TableRow {
  std::vector<std::string> cells;
  bool hidden = false;
  bool checked = false;
};

struct Table {
  int cols = 0;
  int groupCol = 1;
  bool footer = false;
  bool summary = false;
  bool mergeHeader = false;
  bool mergeSummary = false;
  bool showCount = false;
  bool autoSort = false;
  std::vector<TableRow> data;  // the data rows, top down, by real row
  std::vector<std::string> top;
  std::vector<std::string> bottom;

  std::string Describe() const {
    std::string text = std::to_string(cols) + " columns, grouped on " + std::to_string(groupCol) +
                       (footer ? ", footer" : "") + (summary ? ", summaries" : "") +
                       (mergeHeader ? ", merged headers" : "") + (mergeSummary ? ", merged summaries" : "") +
                       (showCount ? ", counts" : "") + (autoSort ? ", sorted" : "") + "; rows:";
    for (const TableRow& row : data) {
      text += " " + row.cells[0] + "=" + row.cells[static_cast<std::size_t>(groupCol)] +
              (row.hidden ? "(hidden)" : "") + (row.checked ? "(x)" : "");
    }
    return text + "\n";
  }
};

// Column 0 names the row (k00, k01, ...), the grouped column holds one of three values, every other column the
// row's name and the column's letter: the names order as the rows stand, so that a sort's ties, which go on to
// the next column, keep the rows' order. The check boxes stand in the last column, never the grouped one's
// neighbour.
Table DrawGroupingTable(std::mt19937& random) {
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Table t;
  t.cols = between(4, 6);
  t.groupCol = between(1, t.cols - 3);
  t.footer = between(0, 2) == 0;
  t.summary = between(0, 1) == 1;
  t.mergeHeader = between(0, 2) == 0;
  t.mergeSummary = between(0, 1) == 1;
  t.showCount = between(0, 1) == 1;
  t.autoSort = between(0, 1) == 1;
  const int rows = between(1, 12);
  const char* values[] = {"A", "B", "C"};
  for (int r = 0; r < rows; ++r) {
    TableRow row;
    const std::string name = (r < 10 ? "k0" : "k") + std::to_string(r);
    for (int col = 0; col < t.cols; ++col) {
      if (col == 0) {
        row.cells.push_back(name);
      } else if (col == t.groupCol) {
        row.cells.push_back(values[between(0, 2)]);
      } else {
        row.cells.push_back(name + static_cast<char>('a' + col));
      }
    }
    row.checked = between(0, 1) == 1;
    t.data.push_back(row);
  }
  // Up to two rows the program hid, at least one row left shown.
  const int hidden = rows > 2 ? between(0, 2) : 0;
  for (int k = 0; k < hidden; ++k) t.data[static_cast<std::size_t>(between(0, rows - 1))].hidden = true;
  if (std::all_of(t.data.begin(), t.data.end(), [](const TableRow& r) { return r.hidden; })) t.data[0].hidden = false;
  for (int col = 0; col < t.cols; ++col) {
    t.top.push_back("H" + std::to_string(col));
    t.bottom.push_back("F" + std::to_string(col));
  }
  return t;
}

// What the model says each shown row is once grouped.
enum class RowKind { Fixed, Header, Data, Summary };
struct ShownRow {
  RowKind kind = RowKind::Fixed;
  std::vector<std::string> raw;    // by real column of the grouped grid
  std::vector<std::string> shown;  // the texts the grid shows (a header's count, a merged area's base text)
  int span = 0;                    // a header's node: its real rows, itself included
  bool merged = false;
  int data = -1;  // the table's data row
};

// The grouped grid as the user means it: the data rows sorted first where asked (the shown ones among
// themselves, stably; the hidden ones keep their places), then a header row in front of each run of equal
// values among the shown rows and a summary after each group. A group's node spans from its header to its last
// row, the rows hidden between its rows included.
struct Grouped {
  std::vector<int> order;  // the data rows in their real order after the sort
  std::vector<ShownRow> rows;
};

std::vector<std::string> CellsWithout(const std::vector<std::string>& cells, int col) {
  std::vector<std::string> rest = cells;
  rest.erase(rest.begin() + col);
  return rest;
}

Grouped GroupedModel(const Table& t) {
  Grouped g;
  std::vector<int> shown;
  for (int r = 0; r < static_cast<int>(t.data.size()); ++r) {
    if (!t.data[static_cast<std::size_t>(r)].hidden) shown.push_back(r);
  }
  const auto value = [&](int r) {
    return t.data[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(t.groupCol)];
  };
  std::vector<int> sorted = shown;
  if (t.autoSort) std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) { return value(a) < value(b); });
  // The shown rows take the shown places in their new order.
  std::size_t next = 0;
  for (int r = 0; r < static_cast<int>(t.data.size()); ++r) {
    g.order.push_back(t.data[static_cast<std::size_t>(r)].hidden ? r : sorted[next++]);
  }
  const int cols = t.cols - 1;
  g.rows.push_back(ShownRow{RowKind::Fixed, CellsWithout(t.top, t.groupCol), CellsWithout(t.top, t.groupCol)});
  // Runs of equal values over the shown rows, by their places in the real order.
  std::vector<std::size_t> places;
  for (std::size_t p = 0; p < g.order.size(); ++p) {
    if (!t.data[static_cast<std::size_t>(g.order[p])].hidden) places.push_back(p);
  }
  for (std::size_t k = 0; k < places.size();) {
    std::size_t end = k + 1;
    while (end < places.size() && value(g.order[places[end]]) == value(g.order[places[k]])) ++end;
    const std::string v = value(g.order[places[k]]);
    const int span = static_cast<int>(places[end - 1] - places[k]) + 2;
    ShownRow header{RowKind::Header, std::vector<std::string>(static_cast<std::size_t>(cols)),
                    std::vector<std::string>(static_cast<std::size_t>(cols)), span, t.mergeHeader};
    header.raw[1] = v;
    const std::string shownValue = t.showCount ? v + " (" + std::to_string(span - 1) + ")" : v;
    for (int col = 1; col < cols; ++col) {
      if (col == 1 || t.mergeHeader) header.shown[static_cast<std::size_t>(col)] = shownValue;
    }
    g.rows.push_back(header);
    for (std::size_t i = k; i < end; ++i) {
      const int r = g.order[places[i]];
      const std::vector<std::string> cells = CellsWithout(t.data[static_cast<std::size_t>(r)].cells, t.groupCol);
      ShownRow row{RowKind::Data, cells, cells};
      row.data = r;
      g.rows.push_back(row);
    }
    if (t.summary) {
      g.rows.push_back(ShownRow{RowKind::Summary, std::vector<std::string>(static_cast<std::size_t>(cols)),
                                std::vector<std::string>(static_cast<std::size_t>(cols)), 0, t.mergeSummary});
    }
    k = end;
  }
  if (t.footer)
    g.rows.push_back(ShownRow{RowKind::Fixed, CellsWithout(t.bottom, t.groupCol), CellsWithout(t.bottom, t.groupCol)});
  return g;
}

// The names of the boxes, one after another.
std::string BoxesNamed(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += " " + name;
  return joined.empty() ? " none" : joined;
}

// The shown rows in their sorted order, every column: the grid as the sort leaves it, and as ungrouping does.
GridTexts SortedShown(const Table& t, const Grouped& g) {
  GridTexts texts{t.top};
  for (const int r : g.order) {
    if (!t.data[static_cast<std::size_t>(r)].hidden) texts.push_back(t.data[static_cast<std::size_t>(r)].cells);
  }
  if (t.footer) texts.push_back(t.bottom);
  return texts;
}

class GroupUngroupPropertyTest : public GridUnitTest {
 protected:
  TVxStringGrid* Filled(const Table& t) {
    auto* grid = Make<TVxStringGrid>(fw::Bounds(0, 0, 400, 300));
    grid->SetColCount(t.cols);
    grid->SetRowCount(static_cast<int>(t.data.size()) + 1 + (t.footer ? 1 : 0));
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    if (t.footer) grid->SetFixedFooters(1);
    for (int col = 0; col < t.cols; ++col) {
      grid->SetCells(col, 0, t.top[static_cast<std::size_t>(col)]);
      if (t.footer) grid->SetCells(col, grid->RowCount() - 1, t.bottom[static_cast<std::size_t>(col)]);
    }
    for (int r = 0; r < static_cast<int>(t.data.size()); ++r) {
      const TableRow& row = t.data[static_cast<std::size_t>(r)];
      for (int col = 0; col < t.cols; ++col) grid->SetCells(col, r + 1, row.cells[static_cast<std::size_t>(col)]);
      grid->CreateCellGraphic(t.cols - 1, r + 1)->CellType = ctCheckBox;
      grid->SetCheckBoxState(t.cols - 1, r + 1, row.checked);
    }
    TGrouping* g = grid->Grouping();
    g->Summary = t.summary;
    g->MergeHeader = t.mergeHeader;
    g->MergeSummary = t.mergeSummary;
    g->ShowGroupCount = t.showCount;
    grid->SortSettings()->AutoSortForGrouping = t.autoSort;
    // Hidden from the bottom up: each block's real index is the table's.
    for (int r = static_cast<int>(t.data.size()) - 1; r >= 0; --r) {
      if (t.data[static_cast<std::size_t>(r)].hidden) grid->HideRows(r + 1, r + 1);
    }
    grid->OnCellsChanged = [this](fw::TObject*, const fw::TRect& r) { told_.push_back(RectNamed(r)); };
    told_.clear();
    return grid;
  }

  // The one event of the step (the sort a grouping starts with is a part of it) against the box of the shown
  // texts that differ.
  std::string CheckTold(const char* step, const GridTexts& before, const GridTexts& after) {
    const std::vector<std::string> expected = BoxOfDiffering(before, after);
    const std::vector<std::string> told = std::move(told_);
    told_.clear();
    return told == expected ? ""
                            : std::string(step) + " told" + BoxesNamed(told) + ", not" + BoxesNamed(expected) + "\n";
  }

  std::string CheckGrouped(TVxStringGrid* grid, const Table& t, const Grouped& g) {
    std::string why;
    const auto fail = [&why](const std::string& what) { why += what + "\n"; };
    const int rows = static_cast<int>(g.rows.size());
    const int hidden =
        static_cast<int>(std::count_if(t.data.begin(), t.data.end(), [](const TableRow& r) { return r.hidden; }));
    if (grid->RowCount() != rows || grid->GetColCountEx() != t.cols - 1 || grid->NumHiddenRows() != hidden) {
      fail("grouped: " + std::to_string(grid->GetColCountEx()) + " x " + std::to_string(grid->RowCount()) + ", " +
           std::to_string(grid->NumHiddenRows()) + " hidden; expected " + std::to_string(t.cols - 1) + " x " +
           std::to_string(rows) + ", " + std::to_string(hidden));
      return why;
    }
    for (int row = 0; row < rows; ++row) {
      const ShownRow& want = g.rows[static_cast<std::size_t>(row)];
      const std::string at = "grouped row " + std::to_string(row);
      for (int col = 0; col < t.cols - 1; ++col) {
        const std::string raw = grid->GetRawCellText(col, row);
        const std::string shown = grid->Cells(col, row);
        if (raw != want.raw[static_cast<std::size_t>(col)] || shown != want.shown[static_cast<std::size_t>(col)]) {
          fail(at + " column " + std::to_string(col) + ": \"" + raw + "\" shown \"" + shown + "\", expected \"" +
               want.raw[static_cast<std::size_t>(col)] + "\" shown \"" + want.shown[static_cast<std::size_t>(col)] +
               "\"");
        }
      }
      if (grid->RowIsNode(row) != (want.kind == RowKind::Header) ||
          grid->IsSummaryRow(row) != (want.kind == RowKind::Summary))
        fail(at + " is of another kind");
      if (want.kind == RowKind::Header && grid->NodeSpanOf(row) != want.span)
        fail(at + " spans " + std::to_string(grid->NodeSpanOf(row)) + ", expected " + std::to_string(want.span));
      if (want.kind == RowKind::Header || want.kind == RowKind::Summary) {
        if (grid->IsMergedCell(1, row) != want.merged || grid->IsMergedCell(t.cols - 2, row) != want.merged)
          fail(at + (want.merged ? " is not merged" : " is merged"));
      }
      if (want.kind == RowKind::Data) {
        bool checked = false;
        if (!grid->GetCheckBoxState(t.cols - 2, grid->DisplToRealRow(row), checked) ||
            checked != t.data[static_cast<std::size_t>(want.data)].checked)
          fail(at + ": its check box did not come along");
        if (grid->IsMergedCell(1, row)) fail(at + " is merged");
      }
    }
    if (grid->Row() != grid->FixedRows()) fail("grouped: the current row is " + std::to_string(grid->Row()));
    return why;
  }

  // The ungrouped grid: the shown rows as grouped, without the group rows, each with its value back.
  std::string CheckUngrouped(TVxStringGrid* grid, const Table& t, const Grouped& g) {
    std::string why;
    const GridTexts want = SortedShown(t, g);
    const GridTexts now = AllTexts(grid);
    if (now != want) why += "ungrouped, the shown texts differ: " + BoxesNamed(BoxOfDiffering(want, now)) + "\n";
    if (grid->NodeCount() != 0 || grid->MergedAreaCount() != 0) why += "ungrouped, nodes or merged areas are left\n";
    for (int row = 0; row < grid->RowCount(); ++row) {
      if (grid->IsSummaryRow(row)) why += "ungrouped, a summary row is left\n";
      if (grid->RowNodeLevel(TDisplRow{row}) != 0) why += "ungrouped, row " + std::to_string(row) + " keeps a level\n";
    }
    return why;
  }

  // Every row shown again: the whole table in the sorted order, the hidden rows with their own values.
  std::string CheckWhole(TVxStringGrid* grid, const Table& t, const Grouped& g) {
    grid->UnhideRows(1, static_cast<int>(t.data.size()));
    GridTexts want;
    want.push_back(t.top);
    for (const int r : g.order) want.push_back(t.data[static_cast<std::size_t>(r)].cells);
    if (t.footer) want.push_back(t.bottom);
    std::string why;
    if (AllTexts(grid) != want)
      why += "every row shown again, the texts differ: " + BoxesNamed(BoxOfDiffering(want, AllTexts(grid))) + "\n";
    for (std::size_t k = 0; k < g.order.size(); ++k) {
      bool checked = false;
      const int real = static_cast<int>(k) + 1;
      if (!grid->GetCheckBoxState(t.cols - 1, real, checked) ||
          checked != t.data[static_cast<std::size_t>(g.order[k])].checked)
        why += "every row shown again, row " + std::to_string(real) + "'s check box is not its own\n";
      if (grid->RowNodeLevel(TDisplRow{real}) != 0)
        why += "every row shown again, row " + std::to_string(real) + " keeps a level\n";
    }
    return why;
  }

  std::vector<std::string> told_;
};

TEST_F(GroupUngroupPropertyTest, GroupAndUnGroupShowWhatTheModelSays) {
  SoakRun run("grid-group-ungroup", 204, 120);
  while (run.Next()) {
    const Table t = DrawGroupingTable(run.Random());
    run.SetInput(t.Describe());
    const Grouped g = GroupedModel(t);
    TVxStringGrid* grid = Filled(t);

    const GridTexts before = AllTexts(grid);
    grid->Group(t.groupCol);
    GridTexts groupedShown;
    for (const ShownRow& row : g.rows) groupedShown.push_back(row.shown);
    std::string why = CheckTold("Group", before, groupedShown) + CheckGrouped(grid, t, g);

    const GridTexts grouped = AllTexts(grid);
    grid->UnGroup();
    why += CheckTold("UnGroup", grouped, AllTexts(grid)) + CheckUngrouped(grid, t, g);
    why += CheckWhole(grid, t, g);
    grid->Free();
    if (!why.empty()) run.Fail(t.Describe() + why);
    run.Count("grids");
  }
}

}  // namespace
}  // namespace ui::testing
