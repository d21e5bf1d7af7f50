// What the floating footer's calculated row costs a user of a 100,000-row grid: a typed edit (a digit typed into
// a cell and Enter, through the window's queue, the footer panel painted after it) and a scroll by one row (the
// grid and the panel painted), each averaged over the steps of a run; the median of the runs. Printed beside each:
// how many column calculations ran per step (each calculation tells its start to FindNotify) and how many times the
// program's own calculation (a custom column) was asked.
//
//   grid_footer_bench [steps]     default 20 steps per run, 3 runs
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

using bench::Counter;
using bench::Median;
using bench::Milliseconds;

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 8;
constexpr int kRuns = 3;
// The footer's kinds by column from column 1: sum, average, count, minimum, maximum, distinct, deviation, and
// one of the program's own.
constexpr std::uint8_t kCalcs[] = {1, 2, 3, 4, 5, 8, 9, 7};

// Counts the column calculations by the start each tells FindNotify.
class CountingGrid : public ui::TVxStringGrid {
 public:
  using ui::TVxStringGrid::TVxStringGrid;
  int calculations = 0;

 protected:
  void FindNotify(int stage, int index) override {
    if (stage == 0) ++calculations;
    ui::TVxStringGrid::FindNotify(stage, index);
  }
};

void Drain(fw::TApplication* app, HWND window) {
  app->ProcessMessages();
  if (window != nullptr) UpdateWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  try {
    bench::GridBenchHost host(840, 660);
    auto* app = host.App();
    auto* grid = fw::Create<CountingGrid>(host.Form());
    grid->SetParent(host.Form());
    grid->SetBounds(0, 0, 800, 560);
    grid->SetColCount(kCols + 1);
    grid->SetRowCount(kRows + 2);
    for (int row = 0; row < kRows + 2; ++row) {
      for (int col = 0; col <= kCols; ++col) grid->SetCells(col, row, std::to_string(row * (kCols + 1) + col));
    }
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    int customs = 0;
    grid->OnFooterCalc = [&customs](fw::TObject*, int, int, std::string& value) {
      ++customs;
      value.assign(1, 'c');
    };
    grid->FloatingFooter()->SetVisible(true);
    const int footerRow = grid->RowCount() - 1;
    for (int c = 1; c <= kCols; ++c) grid->GetCellProperties(c, footerRow)->CalcType = kCalcs[c - 1];
    const double firstFigures = bench::Time([grid] { grid->UpdateFooterRow(-1); });
    host.Form()->Show();
    grid->SetFocus();
    Drain(app, grid->Handle());

    std::vector<double> edit, scroll;
    int editCalcs = 0, scrollCalcs = 0, editCustoms = 0, scrollCustoms = 0;
    for (int run = 0; run < kRuns; ++run) {
      grid->calculations = customs = 0;
      LONGLONG start = Counter();
      for (int i = 0; i < steps; ++i) {
        grid->SetCol(1 + i % 3);
        grid->SetRow(1 + i);
        Drain(app, nullptr);
        PostMessageA(grid->Handle(), WM_CHAR, '0' + i % 10, 1);
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
        Drain(app, grid->FooterPanel()->Handle());
        bench::Check(grid->Cells(1 + i % 3, 1 + i) == std::string(1, static_cast<char>('0' + i % 10)),
                     "the typed digit is in the cell");
      }
      edit.push_back(Milliseconds(Counter() - start) / steps);
      editCalcs = grid->calculations;
      editCustoms = customs;
      bench::Check(!grid->Editing(), "the typed edit ended");
      grid->calculations = customs = 0;
      start = Counter();
      for (int i = 0; i < steps; ++i) {
        SendMessageA(grid->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
        Drain(app, grid->Handle());
        UpdateWindow(grid->FooterPanel()->Handle());
      }
      scroll.push_back(Milliseconds(Counter() - start) / steps);
      scrollCalcs = grid->calculations;
      scrollCustoms = customs;
    }
    std::printf("string grid, %d rows x %d columns, a floating footer calculating %d columns,\n", kRows, kCols + 1,
                kCols);
    std::printf("the figures worked out once: %.0f ms\n", firstFigures);
    std::printf("median of %d runs of %d steps:\n", kRuns, steps);
    const auto perStep = [steps](int count) { return static_cast<double>(count) / steps; };
    std::printf("                                             column calculations   program's own\n");
    std::printf("  a typed edit (digit, Enter)   %8.2f ms   %8.2f a step        %6.2f a step\n", Median(edit),
                perStep(editCalcs), perStep(editCustoms));
    std::printf("  a scroll by one row           %8.2f ms   %8.2f a step        %6.2f a step\n", Median(scroll),
                perStep(scrollCalcs), perStep(scrollCustoms));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_footer_bench: %s\n", e.what());
    return 1;
  }
}
