// The string grid: sorting 100,000 rows of 10 columns on a numeric column with the automatic compare style, and
// putting them back in their earlier order with UnSort; the median of the runs asked for (default 3).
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

// Fills one grid with repeatable pseudo-random numbers, shows it, then times QSort and UnSort in
// pairs on that same grid. UnSort is timed work and also the reset that gives the next run the
// same unsorted rows.
int main(int argc, char** argv) {
  // A count that is not a number reads as 0 and is raised to 1, so the medians have at least one
  // time.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kRows = 100000;
  constexpr int kCols = 10;
  try {
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddGrid();
    grid->SetColCount(kCols);
    grid->SetRowCount(kRows + 1);
    unsigned value = 12345u;
    for (int row = 1; row <= kRows; ++row) {
      // Unsigned arithmetic wraps at 32 bits, and the fixed seed repeats the same keys in every
      // process: row 1 gets 884438.
      value = value * 1103515245u + 12345u;
      grid->SetRawCellText(1, row, std::to_string((value >> 8) % 1000000));
      for (int col = 2; col < kCols; ++col) grid->SetRawCellText(col, row, std::to_string(row % 97));
    }
    form->Show();
    // Handles the messages pending from showing the form before the first timing starts.
    app->ProcessMessages();

    grid->SortSettings()->Column = 1;
    std::vector<double> sort;
    std::vector<double> unsort;
    for (int run = 0; run < runs; ++run) {
      LONGLONG start = Counter();
      grid->QSort();
      sort.push_back(Milliseconds(Counter() - start));
      start = Counter();
      grid->UnSort();
      unsort.push_back(Milliseconds(Counter() - start));
    }
    std::printf("string grid, %d rows x %d columns, median of %d runs:\n", kRows, kCols, runs);
    std::printf("  sort on a numeric column, ssAuto (QSort) %8.1f ms\n", Median(sort));
    std::printf("  back to the earlier order (UnSort)       %8.1f ms\n", Median(unsort));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_sort_bench: %s\n", e.what());
    return 1;
  }
}
