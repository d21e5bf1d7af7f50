// What the mouse move costs on a 1,000 x 50 string grid with the hover row and hot fixed cells on: 1,000
// moves (WM_MOUSEMOVE) sweeping diagonally across the grid's client area, each followed by the repaint it
// asked for; the median of the runs.
//
//   grid_mouse_move_bench [moves]     default 1000 moves per run, 3 runs; prints milliseconds per 1,000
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

int main(int argc, char** argv) {
  const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  constexpr int kRows = 1000;
  constexpr int kCols = 50;
  constexpr int kRuns = 3;
  constexpr int kWidth = 800;
  constexpr int kHeight = 600;
  try {
    bench::GridBenchHost host(kWidth + 40, kHeight + 60);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddNumberedGrid(kWidth, kHeight, kCols, kRows);
    grid->HoverRow = true;
    grid->HoverFixedCells = ui::hfAll;
    form->Show();
    app->ProcessMessages();
    const HWND window = grid->Handle();

    std::vector<double> perThousand;
    for (int run = 0; run < kRuns; ++run) {
      const LONGLONG start = Counter();
      for (int i = 0; i < moves; ++i) {
        const int x = (i * 7) % kWidth;
        const int y = (i * 5) % kHeight;
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        UpdateWindow(window);
      }
      GdiFlush();
      perThousand.push_back(Milliseconds(Counter() - start) * 1000.0 / moves);
    }
    std::printf("string grid, %d rows x %d columns, %d x %d pixels, hover row and hot fixed cells on,\n", kRows,
                kCols, kWidth, kHeight);
    std::printf("median of %d runs of %d mouse moves, each with its repaint:\n", kRuns, moves);
    std::printf("  1,000 mouse moves                        %8.2f ms\n", Median(perThousand));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_mouse_move_bench: %s\n", e.what());
    return 1;
  }
}
