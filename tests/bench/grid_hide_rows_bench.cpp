// What hiding every other row of a 100,000-row string grid as one hide level costs, and showing the rows
// again, on a shown form; the median of the runs.
//
//   grid_hide_rows_bench [runs]     default 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/string_grid.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

// Fills a grid with row numbers, then repeatedly hides the odd rows in one call and brings them
// back, timing the two halves separately. The same grid and row list serve all runs, so each run
// depends on the previous one having restored the grid. A failed restore or an exception ends the
// program with 1 before any figures are printed.
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kRows = 100000;
  try {
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddGrid();
    grid->SetRowCount(kRows);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, std::to_string(row));
    }
    form->Show();
    app->ProcessMessages();

    ui::TIntList everyOther(0, 0);
    // Rows 1, 3, 5 up to 99999 go in, 50,000 in ascending order; row 0 stays visible.
    for (int row = 1; row < kRows; row += 2) everyOther.Add(row);
    std::vector<double> hide;
    std::vector<double> show;
    for (int run = 0; run < runs; ++run) {
      LONGLONG start = Counter();
      grid->HideRowList(everyOther);
      hide.push_back(Milliseconds(Counter() - start));
      start = Counter();
      grid->UnhideLastLevel();
      // The hide level is stepped back by one once the rows are back, and this counts towards the
      // show time.
      grid->SetHideLevel(grid->HideLevel() - 1);
      show.push_back(Milliseconds(Counter() - start));
      // Row 99999 is odd, so it was among the hidden ones; finding its own number there shows that
      // it returned to its place.
      if (grid->RowCount() != kRows || grid->Cells(1, kRows - 1) != std::to_string(kRows - 1)) {
        std::fprintf(stderr, "the grid did not come back as it was\n");
        return 1;
      }
    }
    std::printf("string grid, %d rows x %d columns, median of %d runs:\n", kRows, grid->ColCount(), runs);
    std::printf("  hide every other row (HideRowList)       %8.1f ms\n", Median(hide));
    std::printf("  show them again (UnhideLastLevel)        %8.1f ms\n", Median(show));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_hide_rows_bench: %s\n", e.what());
    return 1;
  }
}
