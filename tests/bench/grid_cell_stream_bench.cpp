// What writing a 1,000 x 50 block of a string grid as a cell stream and reading it back into another grid
// costs, with properties on every tenth cell; the median of the runs.
//
//   grid_cell_stream_bench [runs]     default 3; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/streams/memory_stream.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/string_grid.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

// Fills one source grid with numbered text, then in each run writes its cells to a fresh memory
// stream and loads them into a newly added grid. Only the write and the load are timed; adding,
// checking and freeing the target fall outside both spans. A target that differs in the checked
// places, or an exception, ends the program with 1 and no figures.
int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  constexpr int kRows = 1000;
  constexpr int kCols = 50;
  try {
    bench::GridBenchHost host(500, 400);
    auto* app = host.App();
    auto* form = host.Form();
    form->Show();
    app->ProcessMessages();

    auto* source = host.AddGrid();
    source->SetColCount(kCols);
    source->SetRowCount(kRows);
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        source->SetCells(col, row, std::to_string(row * kCols + col));
        // Since 50 columns divide evenly by ten, the coloured cells are columns 0, 10, 20, 30 and
        // 40 of every row.
        if ((row * kCols + col) % 10 == 0) source->SetCellBrushColor(col, row, 0x00C0FF);
      }
    }
    std::vector<double> writes;
    std::vector<double> reads;
    std::int64_t size = 0;
    for (int run = 0; run < runs; ++run) {
      fw::TMemoryStream stream;
      LONGLONG start = Counter();
      source->WriteCellBlock(ui::TGridRect{0, 0, kCols - 1, kRows - 1}, &stream);
      writes.push_back(Milliseconds(Counter() - start));
      size = stream.Size();
      auto* target = host.AddGrid();
      // Writing leaves the position at the end of the data, so the load needs it back at the
      // start.
      stream.SetPosition(0);
      start = Counter();
      target->LoadCellsFromBinStream(fw::TPoint{0, 0}, &stream);
      reads.push_back(Milliseconds(Counter() - start));
      // The last cell must read 49999, and column 40 of row 999, number 49990, must have kept its
      // colour, so both text and properties are checked at the far end.
      if (target->RowCount() != kRows || target->Cells(kCols - 1, kRows - 1) != std::to_string(kRows * kCols - 1) ||
          target->GetCellBrushColor(kCols - 10, kRows - 1) != 0x00C0FF) {
        std::fprintf(stderr, "the grid does not hold the block\n");
        return 1;
      }
      target->Free();
    }
    std::printf("string grid cell stream, %d rows x %d columns, properties on every tenth cell (%lld bytes), "
                "median of %d runs:\n",
                kRows, kCols, static_cast<long long>(size), runs);
    std::printf("  WriteCellBlock                           %8.1f ms\n", Median(writes));
    std::printf("  LoadCellsFromBinStream                   %8.1f ms\n", Median(reads));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_cell_stream_bench: %s\n", e.what());
    return 1;
  }
}
