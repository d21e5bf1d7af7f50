// What filtering and finding cost in a 100,000-row, 10-column string grid on a shown form: applying a
// one-condition filter (and switching it off again), and finding the last row's text from the start; the
// median of the runs.
//
//   grid_filter_find_bench [runs]     default 3; prints milliseconds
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

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kRows = 100000;
  constexpr int kCols = 10;
  try {
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddGrid();
    grid->SetColCount(kCols);
    grid->SetRowCount(kRows);
    for (int row = 1; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) grid->SetCells(col, row, std::to_string(row * kCols + col));
    }
    const std::string lastText = "the last row";
    grid->SetCells(kCols - 1, kRows - 1, lastText);
    form->Show();
    app->ProcessMessages();

    // Rows whose column 1 (row x 10 + 1) ends in 71: a tenth of them stay.
    ui::TFilterData* condition = grid->Filter()->AddCondition();
    condition->Column = 1;
    condition->Condition = "*71";
    std::vector<double> apply;
    std::vector<double> remove;
    std::vector<double> find;
    for (int run = 0; run < runs; ++run) {
      LONGLONG start = Counter();
      grid->SetFilterActive(true);
      apply.push_back(Milliseconds(Counter() - start));
      const int shown = grid->RowCount();
      start = Counter();
      grid->SetFilterActive(false);
      remove.push_back(Milliseconds(Counter() - start));
      if (shown != kRows / 10 + 1 || grid->RowCount() != kRows) {
        std::fprintf(stderr, "the filter kept %d rows, and %d came back\n", shown, grid->RowCount());
        return 1;
      }

      start = Counter();
      const fw::TPoint found = grid->FindCell(fw::TPoint{-1, -1}, lastText, 0);
      find.push_back(Milliseconds(Counter() - start));
      if (found.X != kCols - 1 || found.Y != kRows - 1) {
        std::fprintf(stderr, "the last row's text was not found\n");
        return 1;
      }
    }
    std::printf("string grid, %d rows x %d columns, median of %d runs:\n", kRows, kCols, runs);
    std::printf("  apply a one-condition filter             %8.1f ms\n", Median(apply));
    std::printf("  switch the filter off                    %8.1f ms\n", Median(remove));
    std::printf("  find the last row's text                 %8.1f ms\n", Median(find));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_filter_find_bench: %s\n", e.what());
    return 1;
  }
}
