// Auto-sizing of the string grid's columns and rows: widths and heights built from the margins, the grid
// lines, graphic sizes and the grid's own text measures, kept within the limits that loading sets.
#include <algorithm>
#include <string>

#include "framework/classes/component.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/column_size.h"

namespace ui::testing {
namespace {

using AutoSizingTest = fw::testing::StdControlTest;

// The width AutoSizeColInt gives a column whose widest content is `content` pixels.
int ColumnWidthFor(TVxStringGrid* grid, int content) {
  // The 2 at the end is a fixed allowance on top of the margins and both grid lines. An empty
  // column with the default margin 2 and line width 1 therefore gets 4 + 0 + 2 + 2 = 8, the number
  // several tests below spell out.
  return grid->GetXMargins() + content + 2 * grid->GridLineWidth() + 2;
}

// Returns the grid's own measure of one cell, so expected widths follow whatever font the machine
// supplies instead of fixed pixel counts. It has to be called while the cell still has the text
// and font that the sizing under test will see.
int TextWidth(TVxStringGrid* grid, int col, int row) {
  fw::TPoint size;
  grid->GetCellTextExtent(col, row, size, false, false);
  return size.X;
}

TEST_F(AutoSizingTest, AColumnOfSpanningCellsGetsOnlyItsMarginsAndLines) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(4);
  grid->SetRowCount(3);
  for (int row = 0; row < grid->RowCount(); ++row) {
    grid->SetCells(1, row, "a text far wider than the rest of the column");
    // Each merge covers columns 1 and 2 of its row, so column 2 has only covered cells. The text
    // is long so that any part of it charged to column 2 would push the width above 8.
    grid->MergeCells(1, row, 2, 1);
  }
  grid->AutoSizeCol(2, 0);
  EXPECT_EQ(grid->ColWidths(2), ColumnWidthFor(grid, 0));
  EXPECT_EQ(grid->ColWidths(2), 8);  // the default margin (2) and line width (1)
}

TEST_F(AutoSizingTest, ARowOfCheckBoxesGetsTheDefaultRowHeight) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  grid->SetDefaultRowHeight(26);
  // Every cell of row 2 holds a check box, and the height then builds on the default row height:
  // 26, plus twice the vertical margin, plus both lines.
  for (int col = 0; col < grid->ColCount(); ++col) grid->CreateCellGraphic(col, 2)->CellType = ctCheckBox;
  grid->AutoSizeRow(2, 0);
  EXPECT_EQ(grid->RowHeights(2), 26 + 2 * grid->CellMargin().Y + 2 * grid->GridLineWidth());
}

TEST_F(AutoSizingTest, TheLowerLimitsComeWithLoading) {
  auto* before = Make<TVxStringGrid>();
  before->SetColCount(3);
  // Created outside loading, this grid keeps a lower limit of 0, so its empty columns can shrink
  // to the bare 8 pixels.
  before->AutoSizeColumns(false, 0);
  EXPECT_EQ(before->ColWidthLowerLimit, 0);
  EXPECT_EQ(before->ColWidths(1), 8);  // no limit yet

  // The grid must be created between these two calls, because the limits are set as loading ends.
  // The default row height is changed inside the bracket, and the row limit takes that 40.
  fw::BeginLoading(Form());
  auto* loaded = Make<TVxStringGrid>();
  loaded->SetColCount(3);
  loaded->SetDefaultRowHeight(40);
  fw::EndLoading(Form());
  EXPECT_EQ(loaded->ColWidthLowerLimit, 10);
  EXPECT_EQ(loaded->RowHeightLowerLimit, 40);
  loaded->AutoSizeColumns(false, 0);
  // The empty column comes to 8 and is raised to the limit of 10.
  EXPECT_EQ(loaded->ColWidths(1), 10);
  EXPECT_EQ(loaded->ColWidths(0), 64);  // fixed columns are left out unless asked for
  // The row is first set below the limit, so the 40 checked next shows AutoSizeRow at work and not
  // a height the row already had.
  loaded->SetRowHeights(1, 12);
  loaded->AutoSizeRow(1, 0);
  EXPECT_EQ(loaded->RowHeights(1), 40);
  loaded->AutoSizeColumns(true, 0);
  EXPECT_EQ(loaded->ColWidths(0), 10);
}

TEST_F(AutoSizingTest, ExtraWidthIsAddedWithinTheLimits) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetCells(1, 1, "Hello world");
  const int measured = ColumnWidthFor(grid, TextWidth(grid, 1, 1));
  // An upper limit of 0 means no limit. In the last case the extra is added first and the sum is
  // cut afterwards: measured + 20 exceeds measured + 5, so the column ends at measured + 5.
  const struct {
    int extra, upper;
    int expected;
  } cases[] = {
      {0, 0, measured},
      {20, 0, measured + 20},
      {20, measured + 5, measured + 5},
  };
  for (const auto& c : cases) {
    grid->ColWidthUpperLimit = c.upper;
    grid->AutoSizeCol(1, c.extra);
    EXPECT_EQ(grid->ColWidths(1), c.expected) << "extra " << c.extra << " upper " << c.upper;
  }
  // The last case left its limit on the grid, which would cut column 1 short here. Without it the
  // extra reaches each sized column in full, and the empty column 2 gets 8 + 20 = 28.
  grid->ColWidthUpperLimit = 0;
  grid->AutoSizeColumns(false, 20);
  EXPECT_EQ(grid->ColWidths(1), measured + 20);
  EXPECT_EQ(grid->ColWidths(2), 8 + 20);
}

TEST_F(AutoSizingTest, ColumnSizingMeasuresTheChosenRowsAndAsksTheColumnSizeEvent) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  grid->SetCells(1, 0, "ab");
  grid->SetCells(1, 2, "a much longer text in a normal row");
  const int fixedWidth = ColumnWidthFor(grid, TextWidth(grid, 1, 0));
  const int normalWidth = ColumnWidthFor(grid, TextWidth(grid, 1, 2));
  // The short header and the long normal text give different widths, so the result shows which
  // rows were measured. With arAll the wider of the two decides.
  const struct {
    TAutoSizeRows rows;
    int expected;
  } cases[] = {{arFixed, fixedWidth}, {arNormal, normalWidth}, {arAll, normalWidth}};
  // The order matters: the last case leaves arAll set, and the checks after the loop rely on it to
  // expect normalWidth.
  for (const auto& c : cases) {
    grid->ColumnSize()->Rows = c.rows;
    grid->AutoSizeCol(1, 0);
    EXPECT_EQ(grid->ColWidths(1), c.expected) << int(c.rows);
  }

  int asked = -1;
  // The handler receives the computed width by reference, and what it leaves there becomes the
  // column's width: 77 + 1 = 78 for column 1.
  grid->OnUpdateColumnSize = [&](fw::TObject*, int col, int& width) {
    asked = width;
    width = 77 + col;
  };
  grid->AutoSizeCol(1, 0);
  EXPECT_EQ(asked, normalWidth);
  EXPECT_EQ(grid->ColWidths(1), 78);
  // Left in place, the handler would go on replacing the width and hide what AutoSizeNoShrink
  // does.
  grid->OnUpdateColumnSize = nullptr;

  // Growing only: a wider column stays, a narrower one grows.
  grid->AutoSizeNoShrink = true;
  grid->SetColWidths(1, 300);
  grid->AutoSizeCol(1, 0);
  EXPECT_EQ(grid->ColWidths(1), 300);
  grid->SetColWidths(1, 20);
  grid->AutoSizeCol(1, 0);
  EXPECT_EQ(grid->ColWidths(1), normalWidth);
}

TEST_F(AutoSizingTest, RowsSizeToTheirTextOrToANumberOfLines) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  grid->SetWordWrap(false);
  grid->Multilinecells = true;
  grid->SetCells(1, 1, "gh\rgh\rgh");
  // The tallest cell of the row by the grid's own measure.
  int tallest = 0;
  for (int col = 0; col < grid->ColCount(); ++col) {
    fw::TPoint text;
    grid->GetCellTextExtentEx(col, col, text, false, grid->WordWrap(), 1);
    tallest = std::max(tallest, text.Y);
  }
  fw::TPoint single;
  grid->GetCellTextExtentEx(2, 2, single, false, grid->WordWrap(), 1);
  // Cell (2,2) is empty and stands for a single line. If the three-line text measured no taller,
  // the heights below would prove nothing, so the test stops here.
  ASSERT_GT(tallest, single.Y);  // the three lines count
  grid->AutoSizeRow(1, 0);
  EXPECT_EQ(grid->RowHeights(1), grid->GetYMargins() + tallest + 2 * grid->GridLineWidth());
  // The extra 6 is added to a freshly computed height, not to the one the previous call left.
  grid->AutoSizeRow(1, 6);
  EXPECT_EQ(grid->RowHeights(1), grid->GetYMargins() + tallest + 2 * grid->GridLineWidth() + 6);

  // TextHeight measures in whatever font the canvas holds, so the cell font has to be put there
  // first.
  grid->ApplyCellFont(grid->FixedCols(), grid->FixedCols(), grid->Canvas()->Brush(), grid->Canvas()->Font(), 2);
  const int h = grid->Canvas()->TextHeight("gh");
  grid->SizeRowToLines(2, 3, 5);
  // Each line takes its text height plus an eighth of it, rounded down, and the 5 is added once
  // for the row. With h = 13 that is 5 + 3 * (13 + 1) = 47.
  EXPECT_EQ(grid->RowHeights(2), 5 + 3 * (h + h / 8));
}

TEST_F(AutoSizingTest, SizingAllCellsOnlyGrowsRowsButFitsColumns) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetCells(1, 1, "wide enough text");
  grid->SetRowHeights(1, 60);
  grid->SetRowHeights(2, 3);
  // The starting sizes lie on both sides of the fitting ones: column 1 is too wide and must shrink
  // to its text, row 1 is too tall and must stay, and row 2 is too low and must grow.
  grid->SetColWidths(1, 400);
  fw::TPoint size;
  grid->GetCellTextExtentEx(1, 1, size, false, false, 1);
  fw::TPoint empty;
  grid->GetCellTextExtentEx(1, 2, empty, false, false, 2);
  grid->AutoSizeCells(false, 4, 2);
  // AutoSizeCells adds up differently from AutoSizeCol: the extra and one cell margin, with no
  // grid lines, so ColumnWidthFor does not apply here.
  EXPECT_EQ(grid->ColWidths(1), size.X + 4 + grid->CellMargin().X);
  EXPECT_EQ(grid->RowHeights(1), 60);
  EXPECT_EQ(grid->RowHeights(2), std::max(3, empty.Y + 2 + grid->CellMargin().Y));
  // Any update bracket opened during the sizing must be closed again by the time it returns.
  EXPECT_EQ(grid->UpdateCount(), 0);
}

TEST_F(AutoSizingTest, MaxLinesInRowCountsLinesOnlyForMultiLineCells) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetCells(2, 1, "one\rtwo\rthree");
  grid->SetCells(1, 1, "one\rtwo");
  // Without Multilinecells the line breaks don't count. With it the row takes its largest cell, 3
  // rather than 2, and a row of empty cells still counts as one line.
  EXPECT_EQ(grid->MaxLinesInRow(1), 1);
  grid->Multilinecells = true;
  EXPECT_EQ(grid->MaxLinesInRow(1), 3);
  EXPECT_EQ(grid->MaxLinesInRow(2), 1);
}


// A grid of another class: column sizing asks it every cell query, which a derived grid may answer otherwise.
class QueriedGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
};

TEST_F(AutoSizingTest, ColumnWidthsAreThoseTheCellQueriesGive) {
  const auto fill = [](TVxStringGrid* grid) {
    grid->SetColCount(5);
    grid->SetRowCount(7);
    const char* texts[] = {"12", "a longer text", "Zu\xfc" "rich", "W", "", "Zu\xfc" "rich", "x y z"};
    for (int row = 0; row < grid->RowCount(); ++row) {
      // Seven rows and seven texts, shifted by one per column, put every text once into each
      // column, with a different one in the header row each time.
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, texts[(row + col) % 7]);
    }
  };
  const struct {
    const char* name;
    void (*setUp)(TVxStringGrid*);
  } cases[] = {
      {"plain texts, some not ASCII", [](TVxStringGrid*) {}},
      {"every row, fixed ones in a bold font",
       [](TVxStringGrid* g) {
         g->ColumnSize()->Rows = arAll;
         g->FixedFont()->SetStyle(fw::TFontStyles{fw::fsBold});
         g->FixedFont()->SetSize(14);
       }},
      {"every shown column kept fixed, the first one hidden",
       [](TVxStringGrid* g) {
         g->FixedFont()->SetStyle(fw::TFontStyles{fw::fsBold});
         g->FixedFont()->SetSize(14);
         g->SetFixedColAlways(true);
         g->HideColumn(0);
         // ColCount() is read after the column has been hidden, so the fixed count follows the
         // count the grid reports at that point.
         g->SetFixedCols(g->ColCount());
       }},
      {"zoomed", [](TVxStringGrid* g) { g->Zoom(3); }},
      {"a cell font of its own",
       [](TVxStringGrid* g) {
         g->SetCells(2, 3, "W");
         g->GetCellProperties(2, 3)->FontSize = 20;
       }},
      {"lines in a multi-line cell",
       [](TVxStringGrid* g) {
         g->Multilinecells = true;
         g->SetCells(3, 2, "ab\r\na much longer second line");
       }},
      {"a link shown without its protocol",
       [](TVxStringGrid* g) {
         g->URLShow = true;
         g->SetCells(1, 4, "http://www.example.com/a/path");
       }},
      {"an HTML text", [](TVxStringGrid* g) { g->SetCells(4, 5, "<b>bold</b> and a much longer plain part"); }},
      {"the sort indicator's room",
       [](TVxStringGrid* g) {
         // The header row has to be measured for the indicator to matter, and the long header text
         // set below makes that row decide the width of column 2.
         g->ColumnSize()->Rows = arAll;
         g->SortSettings()->Column = 2;
         g->SortSettings()->SetShow(true);
         g->SetCells(2, 0, "a much longer header text");
       }},
  };
  for (const auto& c : cases) {
    auto* direct = Make<TVxStringGrid>();
    auto* queried = Make<QueriedGrid>();
    // Both grids get the same contents and setup, and new ones are made for each case so no
    // setting carries over. The casts give the braced list a single element type, which the loop
    // needs.
    for (TVxStringGrid* grid : {static_cast<TVxStringGrid*>(direct), static_cast<TVxStringGrid*>(queried)}) {
      fill(grid);
      c.setUp(grid);
      grid->AutoSizeColumns(true, 0);
    }
    for (int col = 0; col < direct->ColCount(); ++col) {
      EXPECT_EQ(direct->ColWidths(col), queried->ColWidths(col)) << c.name << ", column " << col;
    }
  }
}

TEST_F(AutoSizingTest, TheTextAndFontHandlersAreAskedForEveryMeasuredCell) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  for (int row = 1; row < grid->RowCount(); ++row) grid->SetCells(1, row, "ab");
  grid->AutoSizeCol(1, 0);
  const int plain = grid->ColWidths(1);

  // Only row 2 gets the longer text, so the column grows only if the handler is asked beyond the
  // first measured row.
  grid->OnGetDisplText = [](fw::TObject*, int col, int row, std::string& text) {
    if (col == 1 && row == 2) text = "a text the handler made much longer";
  };
  grid->AutoSizeCol(1, 0);
  const int shown = grid->ColWidths(1);
  EXPECT_GT(shown, plain);
  grid->OnGetDisplText = nullptr;

  // This event passes the row before the column, the reverse of OnGetDisplText. The large font is
  // given to row 3 alone.
  grid->OnGetCellColor = [](fw::TObject*, int row, int, fw::TGridDrawState, fw::TBrush*, fw::TFont* font) {
    if (row == 3) font->SetSize(30);
  };
  grid->AutoSizeCol(1, 0);
  EXPECT_GT(grid->ColWidths(1), plain);
  grid->OnGetCellColor = nullptr;
  // Back at the plain width, the column shows that neither the handler's text nor its font stayed
  // with the cells.
  grid->AutoSizeCol(1, 0);
  EXPECT_EQ(grid->ColWidths(1), plain);
}


// Columns are sized one after another: a column-size handler that changes a later column's text sees that
// column sized with it.
TEST_F(AutoSizingTest, ALaterColumnIsSizedAfterTheColumnSizeHandlerOfAnEarlierOne) {
  auto* grid = Make<TVxStringGrid>();
  grid->SetColCount(3);
  grid->SetRowCount(4);
  for (int row = 1; row < grid->RowCount(); ++row) {
    grid->SetCells(1, row, "ab");
    grid->SetCells(2, row, "ab");
  }
  grid->AutoSizeColumns(false, 0);
  const int plain = grid->ColWidths(2);
  // The text of column 2 changes while column 1 is being sized. Had all columns been measured
  // beforehand, column 2 would keep its plain width.
  grid->OnUpdateColumnSize = [grid](fw::TObject*, int col, int&) {
    if (col == 1) grid->SetCells(2, 3, "a text the handler made much longer");
  };
  grid->AutoSizeColumns(false, 0);
  EXPECT_GT(grid->ColWidths(2), plain);
  EXPECT_EQ(grid->ColWidths(2), ColumnWidthFor(grid, TextWidth(grid, 2, 3)));

  // So is the grid's font a handler gives it (the normal rows alone, each measured in it).
  grid->ColumnSize()->Rows = arNormal;
  // The short text returns so that only the larger font can widen the column. The new handler also
  // replaces the one that would write the long text again.
  grid->SetCells(2, 3, "ab");
  grid->OnUpdateColumnSize = [grid](fw::TObject*, int col, int&) {
    if (col == 1) grid->Font()->SetSize(24);
  };
  grid->AutoSizeColumns(false, 0);
  EXPECT_GT(grid->ColWidths(2), plain);
  // TextWidth runs after the handler has changed the font, so the expected width is measured at
  // size 24 as well.
  EXPECT_EQ(grid->ColWidths(2), ColumnWidthFor(grid, TextWidth(grid, 2, 3)));
}

}  // namespace
}  // namespace ui::testing
