// What a user's paste of the grid's own cell block (Ctrl+V's path, ClipboardPasteSelection) costs in a large
// grid: square blocks of 10, 100 and 300 cells a side, texts on every cell and a look (a brush colour) on every
// tenth, pasted over cells that hold other texts; the median of the runs, each run pasting onto rows of its own so
// that every paste changes its cells. The paste's cost should follow the block's size, not the grid's: run it with
// two row counts to see which.
//
//   grid_paste_bench [side] [rows] [runs]     side 0 (default): 10, 100 and 300; rows default 100,000; runs 3
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

using bench::Median;

namespace {

constexpr int kFilledCols = 10;
constexpr fw::TColor kBlockLook = 0x00C0FF;

// The grid unit's start, which registers the clipboard format of the grid's cells.
struct GridUnitRunning {
  GridUnitRunning() { ui::StartGridUnit(); }
  ~GridUnitRunning() { ui::StopGridUnit(); }
  GridUnitRunning(const GridUnitRunning&) = delete;
  GridUnitRunning& operator=(const GridUnitRunning&) = delete;
};

// A grid whose block of side x side cells from (1, 1) holds its own texts, every tenth cell with a look; the
// block is put on the clipboard as the grid's cells (and as text). The grid stays: the form frees it.
void CopyBlock(bench::GridBenchHost& host, int side) {
  ui::TVxStringGrid* source = host.AddGrid();
  source->Navigation()->SetAllowFmtClipboard(true);
  // Larger than the block: a copy of the whole grid would replace the grid it is pasted into.
  source->SetColCount(side + 2);
  source->SetRowCount(side + 2);
  for (int row = 1; row <= side; ++row) {
    for (int col = 1; col <= side; ++col) {
      source->SetCells(col, row, "b" + std::to_string(row * side + col));
      if ((row * side + col) % 10 == 0) source->SetCellBrushColor(col, row, kBlockLook);
    }
  }
  source->SetSelection(fw::TGridRect{1, 1, side, side});
  source->ClipboardCopySelection();
}

// The paste's milliseconds, each run's paste at rows of its own, checked for its cells and its one change event.
std::vector<double> TimePastes(ui::TVxStringGrid& grid, int side, int runs) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const int top = 1 + run * side;
    std::vector<fw::TRect> told;
    grid.OnCellsChanged = [&told](fw::TObject*, const fw::TRect& r) { told.push_back(r); };
    grid.SetSelection(fw::TGridRect{1, top, 1, top});
    times.push_back(bench::Time([&grid] { grid.ClipboardPasteSelection(); }));
    grid.OnCellsChanged = nullptr;
    const int bottom = top + side - 1;
    bench::Check(grid.Cells(side, bottom) == "b" + std::to_string(side * side + side), "the block's last cell");
    bench::Check(grid.GetCellBrushColor(side, bottom) == kBlockLook || (side * side + side) % 10 != 0,
                 "the block's last cell's look");
    bench::Check(told.size() == 1 && told[0].Left == 1 && told[0].Top == top && told[0].Right == side &&
                     told[0].Bottom == bottom,
                 "one change told over the block");
  }
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const int only = argc > 1 ? std::max(0, std::atoi(argv[1])) : 0;
  const int rows = argc > 2 ? std::max(1000, std::atoi(argv[2])) : 100000;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  std::vector<int> sides = {10, 100, 300};
  if (only > 0) sides = {only};
  try {
    bench::GridBenchHost host(500, 400);
    const GridUnitRunning gridUnit;
    bench::Check(ui::GridCellsClipboardFormat() != 0, "the grid's cell format is registered");
    host.Form()->Show();
    host.App()->ProcessMessages();
    ui::TVxStringGrid* grid = host.AddGrid();
    grid->SetBounds(0, 0, 480, 380);
    grid->Navigation()->SetAllowFmtClipboard(true);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    const int widest = *std::max_element(sides.begin(), sides.end());
    grid->SetColCount(std::max(kFilledCols, widest) + 1);
    grid->SetRowCount(rows);
    for (int row = 1; row < rows; ++row) {
      for (int col = 1; col <= kFilledCols; ++col) grid->SetCells(col, row, std::to_string(row * kFilledCols + col));
    }
    bench::Check(grid->RowCount() > widest * runs, "the grid holds every run's block");
    std::printf("string grid, %d rows x %d columns, texts in %d columns; a user's paste of the grid's cell block, "
                "a look on every tenth cell; median of %d runs:\n",
                rows, grid->ColCount(), kFilledCols, runs);
    for (const int side : sides) {
      CopyBlock(host, side);
      const std::vector<double> times = TimePastes(*grid, side, runs);
      std::printf("  block %3d x %-3d %10.1f ms\n", side, side, Median(times));
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_paste_bench: %s\n", e.what());
    return 1;
  }
}
