// The cell block of every cell a grid shows is the grid the user saw, whatever the grid hides (a column, a
// filter, rows a program hid, a contracted node, a column and a filter at once), read every way: into a fresh
// grid of another size, there at another point, pasted with Ctrl+V, back into the same grid (read or cut and
// pasted), and into a grid that hides a column of its own. A fresh grid becomes the shown grid, cells, size
// and widths; a grid that hides something keeps every cell it hides.
#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kSourceCols = 5;
constexpr int kSourceRows = 6;
// The shown column 2's width, which the block carries.
constexpr int kMarkedWidth = 91;

// A text per cell that names it; column 4 says which rows the filter keeps.
std::string NamedText(int col, int row) {
  if (col == 4) return (row == 3 ? "drop" : "keep") + std::to_string(row);
  return "c" + std::to_string(col) + "r" + std::to_string(row);
}

// One kind of hiding: how it is made and undone, the real columns and rows it hides, and whether Ctrl+A
// selects every shown cell (the node column takes no selection).
struct THiding {
  const char* name;
  std::function<void(TVxStringGrid*)> hide;
  std::function<void(TVxStringGrid*)> show;
  std::set<int> cols;
  std::set<int> rows;
  bool allSelectable = true;
};

void FilterOutRow3(TVxStringGrid* grid) {
  TFilterData* condition = grid->Filter()->Add();
  condition->Column = 4;
  condition->Condition = "keep*";
  grid->SetFilterActive(true);
}

const std::vector<THiding>& KindsOfHiding() {
  static const std::vector<THiding> hidings{
      {"nothing hidden", [](TVxStringGrid*) {}, [](TVxStringGrid*) {}, {}, {}},
      {"a hidden column", [](TVxStringGrid* g) { g->HideColumn(1); }, [](TVxStringGrid* g) { g->UnHideColumnsAll(); },
       {1}, {}},
      {"a filter", FilterOutRow3, [](TVxStringGrid* g) { g->SetFilterActive(false); }, {}, {3}},
      {"a hidden column and a filter",
       [](TVxStringGrid* g) {
         FilterOutRow3(g);
         g->HideColumn(1);
       },
       [](TVxStringGrid* g) {
         g->UnHideColumnsAll();
         g->SetFilterActive(false);
       },
       {1},
       {3}},
      {"rows a program hid", [](TVxStringGrid* g) { g->HideRows(1, 2); }, [](TVxStringGrid* g) { g->UnhideRows(1, 2); },
       {}, {1, 2}},
      {"a contracted node",
       [](TVxStringGrid* g) {
         g->AddNode(2, 3);
         g->ContractNode(2);
       },
       [](TVxStringGrid* g) { g->ExpandNode(2); }, {}, {3, 4}, false},
      // Nodes that hide nothing: the grid hides nothing, and its nodes are part of what the user had.
      {"an expanded node", [](TVxStringGrid* g) { g->AddNode(2, 3); }, [](TVxStringGrid*) {}, {}, {}, false},
  };
  return hidings;
}

class WholeShownGridBlockTest : public GridUnitTest {
 public:
  TVxStringGrid* NewGrid(int cols, int rows) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 400, 240});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goRangeSelect});
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->Handle();
    return grid;
  }
  // The source: every cell named, a shown column's width set apart, and the hiding made.
  TVxStringGrid* Source(const THiding& hiding) {
    TVxStringGrid* grid = NewGrid(kSourceCols, kSourceRows);
    for (int row = 0; row < kSourceRows; ++row) {
      for (int col = 0; col < kSourceCols; ++col) grid->SetCells(col, row, NamedText(col, row));
    }
    hiding.hide(grid);
    grid->SetColWidths(2, kMarkedWidth);
    return grid;
  }
  // The grid as its user saw it: the texts of the columns and rows not hidden.
  static std::vector<std::vector<std::string>> Shown(const THiding& hiding) {
    std::vector<std::vector<std::string>> shown;
    for (int row = 0; row < kSourceRows; ++row) {
      if (hiding.rows.count(row) > 0) continue;
      shown.emplace_back();
      for (int col = 0; col < kSourceCols; ++col) {
        if (hiding.cols.count(col) == 0) shown.back().push_back(NamedText(col, row));
      }
    }
    return shown;
  }
  // What a grid shows from its first cell, as many columns and rows as given.
  static std::vector<std::vector<std::string>> Showing(TVxStringGrid* grid, int cols, int rows) {
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        texts[static_cast<std::size_t>(row)].push_back(grid->Cells(grid->DisplToRealCol(col), row));
      }
    }
    return texts;
  }
  // Every cell of a grid shown again, as the source was filled.
  static std::string Whole(TVxStringGrid* grid) {
    if (grid->ColCount() != kSourceCols || grid->RowCount() != kSourceRows) {
      return "the grid has " + std::to_string(grid->ColCount()) + " x " + std::to_string(grid->RowCount()) + " cells";
    }
    for (int row = 0; row < kSourceRows; ++row) {
      for (int col = 0; col < kSourceCols; ++col) {
        if (grid->Cells(col, row) != NamedText(col, row))
          return "cell " + NamedText(col, row) + " holds " + grid->Cells(col, row);
      }
    }
    return "";
  }
  // The grid's nodes as a program reads them: the count, and each row's node, span and level.
  static std::string Nodes(TVxStringGrid* grid) {
    std::string shape = std::to_string(grid->NodeCount()) + " nodes:";
    for (int row = 0; row < grid->RowCount(); ++row) {
      const int level = grid->RowNodeLevel(TDisplRow{row});
      shape += " " + std::to_string(level) + (grid->RowIsNode(row) ? "n" + std::to_string(grid->NodeSpanOf(row)) : "");
    }
    return shape;
  }
  static void WriteAllShown(TVxStringGrid* grid, fw::TMemoryStream* stream) {
    grid->WriteCellBlock(TGridRect{0, 0, grid->ColCount() - 1, grid->RowCount() - 1}, stream);
    stream->SetPosition(0);
  }
  // A fresh grid holds the shown grid: its size, its texts, the width of the column set apart.
  void ExpectShownGrid(TVxStringGrid* grid, const THiding& hiding) {
    const auto shown = Shown(hiding);
    const int cols = static_cast<int>(shown[0].size());
    const int rows = static_cast<int>(shown.size());
    EXPECT_EQ(grid->ColCount(), cols);
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_EQ(Showing(grid, cols, rows), shown);
    // Shown column 2 is the one whose width was set (display column 2 in the source).
    EXPECT_EQ(grid->ColWidths(2), kMarkedWidth);
  }
};

TEST_F(WholeShownGridBlockTest, EveryReadingOfTheWholeShownGridGivesTheGridTheUserSawAndLosesNothing) {
  struct Reading {
    const char* name;
    bool selectsAll;  // the user selects the whole shown grid (Ctrl+A)
    std::function<void(WholeShownGridBlockTest&, const THiding&)> read;
  };
  const std::vector<Reading> readings{
      {"into a fresh 2 x 2 grid, at its first cell and at another point", false,
       [](WholeShownGridBlockTest& t, const THiding& hiding) {
         fw::TMemoryStream stream;
         TVxStringGrid* source = t.Source(hiding);
         WriteAllShown(source, &stream);
         for (const fw::TPoint at : {fw::TPoint{0, 0}, fw::TPoint{1, 1}}) {
           SCOPED_TRACE(std::to_string(at.X) + ", " + std::to_string(at.Y));
           TVxStringGrid* fresh = t.NewGrid(2, 2);
           stream.SetPosition(0);
           fresh->LoadCellsFromBinStream(at, &stream);
           t.ExpectShownGrid(fresh, hiding);
           // Where every row was shown, the fresh grid has the source's nodes as they were.
           if (hiding.rows.empty()) {
             EXPECT_EQ(Nodes(fresh), Nodes(source));
           }
         }
       }},
      {"copied and pasted into a fresh 2 x 2 grid with the keys", true,
       [](WholeShownGridBlockTest& t, const THiding& hiding) {
         TVxStringGrid* source = t.Source(hiding);
         PressWithControl(source, 'A');
         ASSERT_EQ(source->Selection(), (fw::TGridRect{0, 0, source->ColCount() - 1, source->RowCount() - 1}));
         PressWithControl(source, 'C');
         TVxStringGrid* fresh = t.NewGrid(2, 2);
         fresh->SetSelection(fw::TGridRect{1, 1, 1, 1});
         PressWithControl(fresh, 'V');
         t.ExpectShownGrid(fresh, hiding);
       }},
      {"back into the same grid", false,
       [](WholeShownGridBlockTest& t, const THiding& hiding) {
         TVxStringGrid* source = t.Source(hiding);
         const std::string nodes = Nodes(source);
         fw::TMemoryStream stream;
         WriteAllShown(source, &stream);
         for (int row = 0; row < source->RowCount(); ++row) {
           for (int col = 0; col < source->ColCount(); ++col) source->SetCells(source->DisplToRealCol(col), row, "");
         }
         source->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
         EXPECT_EQ(Nodes(source), nodes);
         hiding.show(source);
         EXPECT_EQ(Whole(source), "");
       }},
      {"cut and pasted back at another cell of the same grid", true,
       [](WholeShownGridBlockTest& t, const THiding& hiding) {
         TVxStringGrid* source = t.Source(hiding);
         const std::string nodes = Nodes(source);
         PressWithControl(source, 'A');
         ASSERT_EQ(source->Selection(), (fw::TGridRect{0, 0, source->ColCount() - 1, source->RowCount() - 1}));
         PressWithControl(source, 'X');
         source->SetSelection(fw::TGridRect{1, 1, 1, 1});
         PressWithControl(source, 'V');
         EXPECT_EQ(Nodes(source), nodes);
         hiding.show(source);
         EXPECT_EQ(Whole(source), "");
       }},
      {"into a grid that hides a column of its own", false,
       [](WholeShownGridBlockTest& t, const THiding& hiding) {
         fw::TMemoryStream stream;
         WriteAllShown(t.Source(hiding), &stream);
         TVxStringGrid* target = t.NewGrid(3, 3);
         for (int row = 0; row < 3; ++row) target->SetCells(1, row, "kept" + std::to_string(row));
         target->HideColumn(1);
         target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
         const auto shown = Shown(hiding);
         const int cols = static_cast<int>(shown[0].size());
         const int rows = static_cast<int>(shown.size());
         EXPECT_GE(target->ColCount(), cols);
         EXPECT_GE(target->RowCount(), rows);
         EXPECT_EQ(Showing(target, cols, rows), shown);
         target->UnHideColumnsAll();
         for (int row = 0; row < 3; ++row) EXPECT_EQ(target->Cells(1, row), "kept" + std::to_string(row)) << row;
       }},
  };
  for (const THiding& hiding : KindsOfHiding()) {
    for (const Reading& reading : readings) {
      if (reading.selectsAll && !hiding.allSelectable) continue;
      SCOPED_TRACE(std::string(hiding.name) + ", " + reading.name);
      reading.read(*this, hiding);
    }
  }
}

}  // namespace
}  // namespace ui::testing
