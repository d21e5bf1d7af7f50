// The string grid's operations on many rows at once, in a 100,000-row, 10-column grid on a shown form, without
// and with an OnCellsChanged handler: one row put in at the top and taken out again, 10,000 rows put in at the
// middle and taken out again, grouping the rows on a column of about 100 values and ungrouping them, and sizing
// every column to its widest text (AutoSizeColumns). Each run works on other rows (the rows put in land a few
// rows further down, the groups are made on another count of values) and is checked against the data afterwards:
// the rows, the texts around them, every row's group value, and with the handler the one event each step tells
// and the cells it names. Prints the median and the worst of the runs for each step, the ratio with the handler
// to without, and the work the comparison behind the event did (cells the store's record kept, cells compared).
//
//   grid_bulk_rows_bench [runs] [rows]     default 5 runs, 100,000 rows; prints milliseconds
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/string_grid.h"

using bench::Check;
using bench::Counter;
using bench::Median;
using bench::Milliseconds;

namespace {

constexpr int kCols = 10;
constexpr int kBlock = 10000;
constexpr int kGroups = 100;

// Row r's number: the texts of columns 2 on are r * kCols + col, so a row names itself wherever it moved.
std::string NumberText(int row, int col) { return std::to_string(row * kCols + col); }
int NumberOfRow(ui::TVxStringGrid* grid, int row) { return std::atoi(grid->Cells(2, row).c_str()) / kCols; }
std::string GroupText(int number, int groups) { return "g" + std::to_string(number % groups); }

void Fill(ui::TVxStringGrid* grid, int rows) {
  grid->SetColCount(kCols);
  grid->SetRowCount(rows + 1);
  for (int row = 1; row <= rows; ++row) {
    grid->SetCells(1, row, GroupText(row, kGroups));
    for (int col = 2; col < kCols; ++col) grid->SetCells(col, row, NumberText(row, col));
  }
}

// One step's times and work over the runs.
struct StepFigures {
  std::vector<double> ms;
  std::size_t kept = 0;
  std::size_t compared = 0;
};

struct Told {
  int events = 0;
  fw::TRect cells{};
};

class BulkRowsBench {
 public:
  BulkRowsBench(ui::TVxStringGrid* grid, fw::TApplication* app, int rows) : grid_(grid), app_(app), rows_(rows) {}

  // Runs every step once; with the handler assigned when heard.
  void Run(int run, bool heard) {
    Told told;
    grid_->OnCellsChanged = heard ? ui::TCellsChangedEvent([&told](fw::TObject*, const fw::TRect& cells) {
      ++told.events;
      told.cells = cells;
    })
                                  : ui::TCellsChangedEvent();
    const auto measure = [&](const char* step, const auto& action, bool tellsChange = true) {
      told = Told{};
      const LONGLONG start = Counter();
      action();
      StepFigures& figures = Figures(step, heard);
      figures.ms.push_back(Milliseconds(Counter() - start));
      if (heard && tellsChange) {
        const ui::TStepComparisonCost cost = ui::TGridModel::Of(*grid_).LastStepCost();
        figures.kept = std::max(figures.kept, cost.cellsKept);
        figures.compared = std::max(figures.compared, cost.cellsCompared);
        Check(told.events == 1, "a step with a handler tells its change once");
      } else {
        Check(told.events == 0, "no event but a step's");
      }
    };
    const auto toldRows = [&](int top, int bottom) {
      if (!heard) return;
      // Column 0 is empty in every row; the numbers fill the others, so every row a move shifts differs.
      Check(told.cells.Left == 1 && told.cells.Right == kCols - 1, "the event names the columns that hold texts");
      Check(told.cells.Top == top && told.cells.Bottom == bottom, "the event names the rows the step moved");
    };

    // One row at the top, a row further down each run.
    const int top = 1 + run;
    const std::string atTop = grid_->Cells(2, top);
    measure("one row in at the top", [&] { grid_->InsertRows(top, 1); });
    Check(grid_->RowCount() == rows_ + 2 && grid_->Cells(2, top).empty() && grid_->Cells(2, top + 1) == atTop,
          "one row inserted at the top");
    toldRows(top, rows_ + 1);
    measure("that row out again", [&] { grid_->RemoveRows(top, 1); });
    Check(grid_->RowCount() == rows_ + 1 && grid_->Cells(2, top) == atTop, "the row removed again");
    toldRows(top, rows_ + 1);

    // 10,000 rows at the middle, a few rows further down each run.
    const int middle = rows_ / 2 + 7 * run;
    const std::string atMiddle = grid_->Cells(2, middle);
    const std::string last = grid_->Cells(2, rows_);
    measure("10,000 rows in at the middle", [&] { grid_->InsertRows(middle, kBlock); });
    Check(grid_->RowCount() == rows_ + 1 + kBlock && grid_->Cells(2, middle + kBlock) == atMiddle &&
              grid_->Cells(2, middle + kBlock - 1).empty() && grid_->Cells(2, rows_ + kBlock) == last,
          "10,000 rows inserted at the middle");
    toldRows(middle, rows_ + kBlock);
    measure("those rows out again", [&] { grid_->RemoveRows(middle, kBlock); });
    Check(grid_->RowCount() == rows_ + 1 && grid_->Cells(2, middle) == atMiddle && grid_->Cells(2, rows_) == last,
          "the 10,000 rows removed again");
    toldRows(middle, rows_ + kBlock);

    // Grouping on another count of values each run: the group column is written anew first (not timed).
    const int groups = kGroups + run;
    for (int row = 1; row <= rows_; ++row) grid_->SetCells(1, row, GroupText(NumberOfRow(grid_, row), groups));
    measure("Group", [&] { grid_->Group(1); });
    Check(grid_->RowCount() == rows_ + 1 + groups, "grouping put in a header row per value");
    measure("UnGroup", [&] { grid_->UnGroup(); });
    Check(grid_->RowCount() == rows_ + 1, "ungrouping took the header rows out");
    std::vector<bool> seen(static_cast<std::size_t>(rows_) + 1, false);
    for (int row = 1; row <= rows_; ++row) {
      const int number = NumberOfRow(grid_, row);
      Check(number >= 1 && number <= rows_ && !seen[static_cast<std::size_t>(number)], "every row once");
      seen[static_cast<std::size_t>(number)] = true;
      Check(grid_->Cells(1, row) == GroupText(number, groups) &&
                grid_->Cells(kCols - 1, row) == NumberText(number, kCols - 1),
            "every row keeps its texts through grouping");
    }

    measure(
        "AutoSizeColumns", [&] { grid_->AutoSizeColumns(false, 4); }, false);
    app_->ProcessMessages();
    grid_->OnCellsChanged = nullptr;
  }

  void Print(int runs) const {
    std::printf("string grid, %d rows x %d columns, %d runs each without and with an OnCellsChanged handler\n", rows_,
                kCols, runs);
    std::printf("  %-30s %10s %10s %10s %10s %7s %12s %12s\n", "step", "median", "worst", "median", "worst", "ratio",
                "cells kept", "compared");
    std::printf("  %-30s %21s %21s\n", "", "without (ms)", "with (ms)");
    for (const std::string& step : order_) {
      const StepFigures& without = figures_.at({step, false});
      const StepFigures& with = figures_.at({step, true});
      const double worstWithout = *std::max_element(without.ms.begin(), without.ms.end());
      const double worstWith = *std::max_element(with.ms.begin(), with.ms.end());
      std::printf("  %-30s %10.1f %10.1f %10.1f %10.1f %7.2f %12zu %12zu\n", step.c_str(), Median(without.ms),
                  worstWithout, Median(with.ms), worstWith, Median(with.ms) / Median(without.ms), with.kept,
                  with.compared);
    }
  }

 private:
  StepFigures& Figures(const std::string& step, bool heard) {
    if (std::find(order_.begin(), order_.end(), step) == order_.end()) order_.push_back(step);
    return figures_[{step, heard}];
  }

  ui::TVxStringGrid* grid_;
  fw::TApplication* app_;
  int rows_;
  std::vector<std::string> order_;
  std::map<std::pair<std::string, bool>, StepFigures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int rows = argc > 2 ? std::max(2 * kBlock, std::atoi(argv[2])) : 100000;
  try {
    bench::GridBenchHost host(800, 600);
    auto* app = host.App();
    auto* form = host.Form();
    auto* grid = host.AddGrid();
    grid->SetBounds(0, 0, 780, 580);
    Fill(grid, rows);
    form->Show();
    app->ProcessMessages();

    BulkRowsBench bench(grid, app, rows);
    // Without and with the handler in turns, so that neither gets the warmer heap.
    for (int run = 0; run < runs; ++run) {
      bench.Run(2 * run, false);
      bench.Run(2 * run + 1, true);
    }
    bench.Print(runs);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_bulk_rows_bench: %s\n", e.what());
    return 1;
  }
}
