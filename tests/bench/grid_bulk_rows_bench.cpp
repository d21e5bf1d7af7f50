// The string grid's operations on many rows at once, in a 100,000-row, 10-column grid on a shown form:
// inserting 10,000 rows in the middle and removing them again, sizing every column to its widest text
// (AutoSizeColumns), and grouping the rows on a column of 100 values and ungrouping them; the median of
// the runs.
//
//   grid_bulk_rows_bench [runs]     default 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/string_grid.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 10;
constexpr int kBlock = 10000;
constexpr int kGroups = 100;

void Fill(ui::TVxStringGrid* grid) {
  grid->SetColCount(kCols);
  grid->SetRowCount(kRows + 1);
  for (int row = 1; row <= kRows; ++row) {
    grid->SetCells(1, row, "g" + std::to_string(row % kGroups));
    for (int col = 2; col < kCols; ++col) grid->SetCells(col, row, std::to_string(row * kCols + col));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    bench::GridBenchHost host(800, 600);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddGrid();
    grid->SetBounds(0, 0, 780, 580);
    Fill(grid);
    form->Show();
    app->ProcessMessages();

    std::vector<double> insert;
    std::vector<double> remove;
    std::vector<double> autoSize;
    std::vector<double> group;
    std::vector<double> ungroup;
    const int middle = kRows / 2;
    for (int run = 0; run < runs; ++run) {
      // Grouping sorts the rows: what lies at the middle is read again each run.
      const std::string below = grid->Cells(2, middle);
      LONGLONG start = Counter();
      grid->InsertRows(middle, kBlock);
      insert.push_back(Milliseconds(Counter() - start));
      if (grid->RowCount() != kRows + 1 + kBlock || grid->Cells(2, middle + kBlock) != below) {
        std::fprintf(stderr, "the rows were not inserted\n");
        return 1;
      }
      start = Counter();
      grid->RemoveRows(middle, kBlock);
      remove.push_back(Milliseconds(Counter() - start));
      if (grid->RowCount() != kRows + 1 || grid->Cells(2, middle) != below) {
        std::fprintf(stderr, "the rows were not removed\n");
        return 1;
      }

      start = Counter();
      grid->AutoSizeColumns(false, 4);
      autoSize.push_back(Milliseconds(Counter() - start));
      app->ProcessMessages();

      start = Counter();
      grid->Group(1);
      group.push_back(Milliseconds(Counter() - start));
      if (grid->RowCount() != kRows + 1 + kGroups) {
        std::fprintf(stderr, "grouping made %d rows\n", grid->RowCount());
        return 1;
      }
      start = Counter();
      grid->UnGroup();
      ungroup.push_back(Milliseconds(Counter() - start));
      if (grid->RowCount() != kRows + 1) {
        std::fprintf(stderr, "ungrouping left %d rows\n", grid->RowCount());
        return 1;
      }
      app->ProcessMessages();
    }
    std::printf("string grid, %d rows x %d columns, median of %d runs:\n", kRows, kCols, runs);
    std::printf("  insert %d rows in the middle (InsertRows) %8.1f ms\n", kBlock, Median(insert));
    std::printf("  remove them again (RemoveRows)           %8.1f ms\n", Median(remove));
    std::printf("  size every column (AutoSizeColumns)      %8.1f ms\n", Median(autoSize));
    std::printf("  group on a column of %d values (Group)  %8.1f ms\n", kGroups, Median(group));
    std::printf("  ungroup (UnGroup)                        %8.1f ms\n", Median(ungroup));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_bulk_rows_bench: %s\n", e.what());
    return 1;
  }
}
