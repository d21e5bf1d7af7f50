// What the floating footer's calculated row costs a user of a large grid (100,000 rows by default), one column for
// each of the eight calculation kinds (sum, average, count, minimum, maximum, distinct count, spread, and one of the
// program's own):
// - the first figures of all eight kinds, against those of a sum alone (UpdateFooterRow(-1)); before each run other
//   cells are written, so that each works out other figures;
// - a typed edit under each kind: digits typed into a cell and Enter, through the window's queue, the footer panel
//   painted after it; each step types other digits into another row, so that every step changes a figure;
// - a scroll by one row (the grid and the panel painted).
// Each line gives the median and the worst step of all runs, and the work a step did: the written cells whose
// entries the footer moved, the columns it worked out from every row, and the times the program's own calculation
// was asked. After each run the footer's figures are held to figures worked out from the cells' texts apart from
// the grid (tests/ui_grid/footer_figures_oracle.h); a figure that differs stops the benchmark.
//
//   grid_footer_bench [steps] [rows] [seed]     default 20 steps per kind and run, 100,000 rows, seed 196; 3 runs
//   (5 of the first figures)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "framework/rtl/formatsettings.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "tests/ui_grid/footer_figures_oracle.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

using bench::Counter;
using bench::Milliseconds;

namespace {

constexpr int kCols = 8;
constexpr int kRuns = 3;
// The first figures are worked out more often: the first time, a column's tally takes memory the system has not
// given the program before, which the later runs find in place.
constexpr int kFirstRuns = 5;
// Cells written between two runs of the first figures, in every column.
constexpr int kWrittenBetweenRuns = 200;

// The footer's kinds by column from column 1.
struct Kind {
  std::uint8_t calcType;
  const char* name;
};
constexpr Kind kKinds[kCols] = {{1, "sum"},     {2, "average"},  {3, "count"},     {4, "minimum"},
                                {5, "maximum"}, {8, "distinct"}, {9, "deviation"}, {7, "program's own"}};
constexpr int kDistinctCol = 6;
constexpr int kCustomCol = 8;

// What the footer did, told by its test seam.
struct Work {
  long long cellsFollowed = 0;
  long long columnsWorkedOut = 0;
  long long customsAsked = 0;
};
Work work;

void NoteWork(int cellsFollowed, int columnsWorkedOut) {
  work.cellsFollowed += cellsFollowed;
  work.columnsWorkedOut += columnsWorkedOut;
}

Work Since(const Work& before) {
  return Work{work.cellsFollowed - before.cellsFollowed, work.columnsWorkedOut - before.columnsWorkedOut,
              work.customsAsked - before.customsAsked};
}

void Drain(fw::TApplication* app, HWND window) {
  app->ProcessMessages();
  if (window != nullptr) UpdateWindow(window);
}

// A cell's text as the data holds it: numbers with a sign, a note now and then; the distinct column's words
// repeat, a few in capitals.
std::string DataText(std::mt19937& random, int col) {
  if (col == kDistinctCol) {
    const int word = std::uniform_int_distribution<int>(0, 20000)(random);
    const bool capital = std::uniform_int_distribution<int>(0, 99)(random) == 0;
    return (capital ? "W" : "w") + std::to_string(word);
  }
  if (std::uniform_int_distribution<int>(0, 199)(random) == 0) return "n/a";
  return std::to_string(std::uniform_int_distribution<int>(-50000, 50000)(random));
}

// Digits a user types over a cell: one to three, never the text it holds.
std::string TypedDigits(std::mt19937& random, const std::string& held) {
  for (;;) {
    const int length = std::uniform_int_distribution<int>(1, 3)(random);
    std::string digits;
    for (int i = 0; i < length; ++i) {
      digits += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    }
    if (digits != held) return digits;
  }
}

// The footer's figures held to the cells' texts.
void CheckFigures(ui::TVxStringGrid* grid, int rows, bool sumAlone, const char* when) {
  const int footerRow = grid->RowCount() - 1;
  const ui::testing::NumberFormat format{fw::FormatSettings.DecimalSeparator, fw::FormatSettings.ThousandSeparator};
  for (int c = 1; c <= kCols; ++c) {
    const std::uint8_t kind = kKinds[c - 1].calcType;
    if (sumAlone && kind != 1) continue;
    const std::string shown = grid->Cells(c, footerRow);
    std::string what = std::string(kKinds[c - 1].name) + " " + when + ": " + shown;
    if (kind == 3) {
      bench::Check(shown == std::to_string(rows), what.c_str());
      continue;
    }
    if (kind == 7) {
      bench::Check(shown == std::to_string(work.customsAsked), what.c_str());
      continue;
    }
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) texts.push_back(grid->Cells(c, row));
    const ui::testing::FooterFigures expected = ui::testing::FiguresOf(texts, format);
    const std::optional<double> figure = ui::testing::FooterFigureOf(shown, format);
    const double wanted = *ui::testing::FigureOfKind(expected, kind);
    what += " (the data: " + std::to_string(wanted) + ")";
    bench::Check(figure.has_value() && ui::testing::ShownFigureMatches(*figure, wanted), what.c_str());
  }
}

struct Steps {
  std::vector<double> times;
  Work work;
  void Add(double ms, const Work& did) {
    times.push_back(ms);
    work.cellsFollowed += did.cellsFollowed;
    work.columnsWorkedOut += did.columnsWorkedOut;
    work.customsAsked += did.customsAsked;
  }
  double Median() const { return bench::Median(times); }
  double Worst() const { return *std::max_element(times.begin(), times.end()); }
  void Print(const char* what) const {
    const double count = static_cast<double>(times.size());
    std::printf("  %-30s %9.2f ms %9.2f ms %11.1f %11.2f %9.2f\n", what, Median(), Worst(),
                static_cast<double>(work.cellsFollowed) / count, static_cast<double>(work.columnsWorkedOut) / count,
                static_cast<double>(work.customsAsked) / count);
  }
};

void SetKinds(ui::TVxStringGrid* grid, bool sumAlone) {
  const int footerRow = grid->RowCount() - 1;
  for (int c = 1; c <= kCols; ++c) {
    const std::uint8_t kind = kKinds[c - 1].calcType;
    grid->GetCellProperties(c, footerRow)->CalcType = sumAlone && kind != 1 ? 0 : kind;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const int rows = argc > 2 ? std::max(10, std::atoi(argv[2])) : 100000;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 196u;
  try {
    std::mt19937 random(seed);
    bench::GridBenchHost host(840, 660);
    auto* app = host.App();
    ui::TVxStringGrid* grid = host.AddGrid();
    grid->SetBounds(0, 0, 800, 560);
    grid->SetColCount(kCols + 1);
    grid->SetRowCount(rows + 2);
    for (int row = 1; row <= rows; ++row) {
      grid->SetCells(0, row, std::to_string(row));
      for (int col = 1; col <= kCols; ++col) grid->SetCells(col, row, DataText(random, col));
    }
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->OnFooterCalc = [](fw::TObject*, int, int, std::string& value) {
      ++work.customsAsked;
      value = std::to_string(work.customsAsked);
    };
    ui::TVxStringGrid::FooterWorkProbe = &NoteWork;
    grid->FloatingFooter()->SetVisible(true);
    const int footerRow = grid->RowCount() - 1;

    // The first figures: each run writes other cells first, then works out the sum alone and all eight kinds.
    Steps sumFirst, allFirst;
    const auto writeSomeCells = [&] {
      for (int i = 0; i < kWrittenBetweenRuns; ++i) {
        const int row = std::uniform_int_distribution<int>(1, rows)(random);
        for (int col = 1; col <= kCols; ++col) grid->SetCells(col, row, DataText(random, col));
      }
    };
    for (int run = 0; run < kFirstRuns; ++run) {
      for (const bool sumAlone : {true, false}) {
        writeSomeCells();
        SetKinds(grid, sumAlone);
        const Work before = work;
        const double ms = bench::Time([grid] { grid->UpdateFooterRow(-1); });
        (sumAlone ? sumFirst : allFirst).Add(ms, Since(before));
        CheckFigures(grid, rows, sumAlone, "first figures");
      }
    }

    host.Form()->Show();
    grid->SetFocus();
    Drain(app, grid->Handle());
    Drain(app, grid->FooterPanel()->Handle());

    // A typed edit under each kind: other rows and other digits each step.
    std::vector<Steps> edits(kCols);
    Steps scroll;
    for (int run = 0; run < kRuns; ++run) {
      for (int c = 1; c <= kCols; ++c) {
        for (int i = 0; i < steps; ++i) {
          const int row = std::uniform_int_distribution<int>(1, rows)(random);
          const std::string typed = TypedDigits(random, grid->Cells(c, row));
          grid->SetCol(c);
          grid->SetRow(row);
          Drain(app, grid->Handle());
          Drain(app, grid->FooterPanel()->Handle());
          const Work before = work;
          const LONGLONG start = Counter();
          PostMessageA(grid->Handle(), WM_CHAR, static_cast<WPARAM>(typed[0]), 1);
          Drain(app, nullptr);
          for (std::size_t k = 1; k < typed.size(); ++k) {
            PostMessageA(GetFocus(), WM_CHAR, static_cast<WPARAM>(typed[k]), 1);
          }
          PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
          Drain(app, grid->FooterPanel()->Handle());
          edits[static_cast<std::size_t>(c - 1)].Add(Milliseconds(Counter() - start), Since(before));
          bench::Check(grid->Cells(c, row) == typed, "the typed digits are in the cell");
          bench::Check(!grid->Editing(), "the typed edit ended");
        }
      }
      CheckFigures(grid, rows, false, "after the typed edits");
      for (int i = 0; i < steps; ++i) {
        const Work before = work;
        const LONGLONG start = Counter();
        SendMessageA(grid->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
        Drain(app, grid->Handle());
        UpdateWindow(grid->FooterPanel()->Handle());
        scroll.Add(Milliseconds(Counter() - start), Since(before));
      }
    }
    bench::Check(grid->Cells(kCustomCol, footerRow) == std::to_string(work.customsAsked),
                 "the program's own figure is its last answer");

    std::printf("string grid, %d rows x %d columns, a floating footer calculating %d columns (seed %u),\n", rows,
                kCols + 1, kCols, seed);
    std::printf("%d runs; each run's figures checked against the cells' texts\n", kRuns);
    std::printf("                                    median      worst   cells moved  columns read  own asked\n");
    std::printf("                                                           a step       a step      a step\n");
    std::printf("first figures (%d runs, each after %d rows written):\n", kFirstRuns, kWrittenBetweenRuns);
    sumFirst.Print("the sum alone");
    allFirst.Print("all eight kinds");
    std::printf("a typed edit (digits, Enter), %d steps under each kind:\n", kRuns * steps);
    for (int c = 1; c <= kCols; ++c) edits[static_cast<std::size_t>(c - 1)].Print(kKinds[c - 1].name);
    std::printf("a scroll by one row, %d steps:\n", kRuns * steps);
    scroll.Print("scroll");
    const double sumEdit = edits[0].Median();
    std::printf("an edit under the distinct count: %.2f x one under the sum (median), %.2f x (worst)\n",
                edits[kDistinctCol - 1].Median() / sumEdit, edits[kDistinctCol - 1].Worst() / edits[0].Worst());
    std::printf("the eight kinds' first figures: %.2f x the sum's alone (median)\n",
                allFirst.Median() / sumFirst.Median());
    ui::TVxStringGrid::FooterWorkProbe = nullptr;
    return 0;
  } catch (const std::exception& e) {
    ui::TVxStringGrid::FooterWorkProbe = nullptr;
    std::fprintf(stderr, "grid_footer_bench: %s\n", e.what());
    return 1;
  }
}
