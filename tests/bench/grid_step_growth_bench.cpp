// What one user's step costs as the grid grows: the same steps on grids of 10,000, 100,000 and 400,000 rows. A
// step that changes one cell or one row should cost what it changed, whatever the grid holds; the table shows
// each step's median and worst time at each size, the growth from one size to the next beside the growth of the
// data, and the work each step did:
//   - a typed edit (a digit, then Enter, through the window's queue; the grid and the footer panel painted and
//     the edited column's footer figure read) in a column whose footer sums and in one whose footer counts
//     distinct values, with the eight footer kinds shown; the rows the footer read (its columns worked out from
//     every row) or the entries it moved (written cells it followed), and the program's own calculation's calls;
//   - the footer's first figures: every kind (sum, average, count, minimum, maximum, distinct, deviation and a
//     program's own) and the sum alone, from the calculations assigned to the figures read and painted;
//   - one row put in at the top and taken out again, Group on a column of 100 values and UnGroup, each without
//     and with an OnCellsChanged handler assigned, which counts the events and the cells they name.
// Every step changes what it times (another cell and digit, another row, another column grouped each step) and is
// checked against the data afterwards: the footer's figures against an oracle over the column's texts, the rows
// against their keys. Ends with the ratios the steps should keep at each size.
//
//   grid_step_growth_bench [steps] [rows...]     default 5 steps, 10000 100000 400000 rows; a step stops
//   repeating at a size once its steps there took 30 s
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/rtl/formatsettings.h"
#include "tests/bench/bench_timing.h"
#include "tests/bench/grid_bench_host.h"
#include "tests/ui_grid/footer_figures_oracle.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"

using bench::Check;
using bench::Median;
using bench::Time;

namespace {

// ---- the table ----

// What a step did: two counts, named by its series.
struct Work {
  long long first = 0;
  long long second = 0;
  bool operator<(const Work& other) const { return first != other.first ? first < other.first : second < other.second; }
};

// One step's times and work at each size (every step is timed at every size).
struct StepSeries {
  std::string work;  // what the two work figures count
  std::map<int, std::vector<double>> ms;
  std::map<int, std::vector<Work>> done;
};

// A step stops repeating at a size once its steps there took this long: while a step's cost grows with the square
// of the grid, one step at 400,000 rows takes minutes.
constexpr double kStepBudgetMs = 30000;

// The steps in the order they were first timed.
class StepTable {
 public:
  StepTable(std::vector<int> sizes, int steps) : sizes_(std::move(sizes)), steps_(steps) {}

  // Whether the step is to be timed again at the size: fewer than the steps asked for, within the budget.
  bool Wants(const std::string& step, int size) const {
    const auto series = series_.find(step);
    if (series == series_.end()) return true;
    const auto at = series->second.ms.find(size);
    if (at == series->second.ms.end()) return true;
    double spent = 0;
    for (const double ms : at->second) spent += ms;
    return static_cast<int>(at->second.size()) < steps_ && spent < kStepBudgetMs;
  }

  void Add(const std::string& step, const std::string& work, int size, double ms, Work done) {
    if (series_.find(step) == series_.end()) order_.push_back(step);
    StepSeries& series = series_[step];
    series.work = work;
    series.ms[size].push_back(ms);
    series.done[size].push_back(done);
  }

  double MedianAt(const std::string& step, int size) const { return Median(series_.at(step).ms.at(size)); }

  void Print() const {
    std::printf(
        "a user's step on N rows: median and worst of %d steps, milliseconds (* fewer: the step's steps at\n"
        "that size took %.0f s); growth = median over the median at the size before (below 1 ms taken as 1 ms),\n"
        "beside the growth of the rows\n",
        steps_, kStepBudgetMs / 1000);
    std::printf("  %-46s", "step");
    for (const int size : sizes_) std::printf(" %17d", size);
    std::printf("   growth");
    for (std::size_t i = 1; i < sizes_.size(); ++i) {
      std::printf(" (x%.0f)", static_cast<double>(sizes_[i]) / sizes_[i - 1]);
    }
    std::printf("\n  %-46s", "");
    for (std::size_t i = 0; i < sizes_.size(); ++i) std::printf(" %8s %8s", "median", "worst");
    std::printf("\n");
    for (const std::string& step : order_) {
      const StepSeries& series = series_.at(step);
      std::printf("  %-46s", step.c_str());
      for (const int size : sizes_) {
        const std::vector<double>& ms = series.ms.at(size);
        const bool fewer = static_cast<int>(ms.size()) < steps_;
        std::printf(" %8.1f %7.1f%c", Median(ms), *std::max_element(ms.begin(), ms.end()), fewer ? '*' : ' ');
      }
      std::printf("  ");
      for (std::size_t i = 1; i < sizes_.size(); ++i) {
        std::printf(" %7.2f", MedianAt(step, sizes_[i]) / std::max(MedianAt(step, sizes_[i - 1]), 1.0));
      }
      std::printf("\n");
      // The most work any one step did at each size.
      std::printf("    %-44s", series.work.c_str());
      for (const int size : sizes_) {
        const std::vector<Work>& done = series.done.at(size);
        const Work most = *std::max_element(done.begin(), done.end());
        char both[48];
        std::snprintf(both, sizeof both, "%lld / %lld", most.first, most.second);
        std::printf(" %17s", both);
      }
      std::printf("\n");
    }
  }

  // The ratio of two steps' medians at each size.
  void PrintRatio(const char* what, const std::string& step, const std::string& against) const {
    std::printf("  %-46s", what);
    for (const int size : sizes_) {
      std::printf(" %16.2fx", MedianAt(step, size) / std::max(MedianAt(against, size), 0.01));
    }
    std::printf("\n");
  }

 private:
  std::vector<int> sizes_;
  int steps_;
  std::vector<std::string> order_;
  std::map<std::string, StepSeries> series_;
};

// Every step of the table, named once.
const std::string kEditSum = "typed edit (digit, Enter) under a sum";
const std::string kEditDistinct = "typed edit under a distinct count";
const std::string kFirstAll = "footer's first figures, eight kinds";
const std::string kFirstSum = "footer's first figures, the sum alone";
const std::string kRowBare = "one row in at the top and out, no handler";
const std::string kRowHandled = "one row in at the top and out, handler";
const std::string kGroupBare = "Group on 100 values, no handler";
const std::string kGroupHandled = "Group on 100 values, handler";
const std::string kUngroupBare = "UnGroup, no handler";
const std::string kUngroupHandled = "UnGroup, handler";
const std::string kCalcWork = "rows read or entries moved / own calculations";
const std::string kEventWork = "events / the cells they named";

// ---- the footer's steps ----

// The footer's kinds by column from column 1: sum, average, count, minimum, maximum, distinct, deviation, and one
// of the program's own.
constexpr std::uint8_t kFooterKindOfCol[] = {1, 2, 3, 4, 5, 8, 9, 7};
constexpr int kFooterCols = static_cast<int>(std::size(kFooterKindOfCol));
constexpr int kSumCol = 1;
constexpr int kDistinctCol = 6;
constexpr int kCustomCol = 8;
constexpr std::uint8_t kCountKind = 3;

// What the footer did, told by its probe: the written cells whose entries it moved, and the columns it worked out
// from every row. The grid is the plain one a program uses (a derived grid has the footer work a written column out
// from its rows, as it may show other texts than those stored).
long long footerEntriesMoved = 0;
long long footerColumnsWorkedOut = 0;
void NoteFooterWork(int cellsFollowed, int columnsWorkedOut) {
  footerEntriesMoved += cellsFollowed;
  footerColumnsWorkedOut += columnsWorkedOut;
}

void Drain(fw::TApplication* app, std::initializer_list<HWND> paint) {
  app->ProcessMessages();
  for (HWND window : paint) UpdateWindow(window);
}

class FooterSteps {
 public:
  FooterSteps(bench::GridBenchHost& host, int rows) : host_(host), rows_(rows) {
    grid_ = fw::Create<ui::TVxStringGrid>(host.Form());
    ui::TVxStringGrid::FooterWorkProbe = &NoteFooterWork;
    grid_->SetParent(host.Form());
    grid_->SetBounds(0, 0, 800, 560);
    grid_->SetColCount(kFooterCols + 1);
    grid_->SetRowCount(rows + 2);
    for (int row = 0; row < rows + 2; ++row) {
      for (int col = 0; col <= kFooterCols; ++col) grid_->SetRawCellText(col, row, FirstText(col, row));
    }
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    grid_->OnFooterCalc = [this](fw::TObject*, int, int, std::string& value) {
      ++customCalls_;
      lastCustom_ = value = "own " + std::to_string(++customCallsEver_);
    };
    grid_->FloatingFooter()->SetVisible(true);
    Check(grid_->RowCount() - 1 == rows + 1, "the footer row is the last of rows + 2");
    grid_->SetFocus();
    Drain(host.App(), {grid_->Handle()});
  }
  ~FooterSteps() {
    ui::TVxStringGrid::FooterWorkProbe = nullptr;
    grid_->Free();
    host_.App()->ProcessMessages();
  }

  // The figures with the given kinds assigned, from the kinds set to the figures read and painted.
  void FirstFigures(StepTable& table, const std::string& step, bool every, int run) {
    SetKinds(false);
    // A column of another text each run: the figures are new ones, not the last run's.
    for (int col = 1; col <= kFooterCols; ++col) {
      const int row = DataRow(run * 31 + col);
      written_[{col, row}] = std::to_string(run * 1000003 + col * 7);
      grid_->SetCells(col, row, written_[{col, row}]);
    }
    ReadFigures();
    ResetCounts();
    const double ms = Time([&] {
      SetKinds(true, every);
      ReadFigures();
      grid_->FooterPanel()->Invalidate();
      UpdateWindow(grid_->FooterPanel()->Handle());
    });
    table.Add(step, kCalcWork, rows_, ms, Done());
    std::vector<int> cols{kSumCol};
    for (int col = kSumCol + 1; every && col <= kFooterCols; ++col) cols.push_back(col);
    CheckFigures(cols);
  }

  // A digit typed into a cell of the column and Enter, through the window's queue; every kind shown.
  void TypedEdit(StepTable& table, const std::string& step, int col, int run) {
    SetKinds(true);
    const int row = DataRow(run * 7919 + col * 104729 + 17);
    grid_->SetCol(col);
    grid_->SetRow(row);
    Drain(host_.App(), {grid_->Handle(), grid_->FooterPanel()->Handle()});
    ReadFigures();
    char digit = static_cast<char>('0' + (run * 3 + col) % 10);
    if (grid_->Cells(col, row) == std::string(1, digit)) digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
    ResetCounts();
    const double ms = Time([&] {
      PostMessageA(grid_->Handle(), WM_CHAR, static_cast<WPARAM>(digit), 1);
      host_.App()->ProcessMessages();
      PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
      Drain(host_.App(), {grid_->Handle(), grid_->FooterPanel()->Handle()});
      grid_->Cells(col, FooterRow());
    });
    table.Add(step, kCalcWork, rows_, ms, Done());
    Check(!grid_->Editing(), "the typed edit ended");
    written_[{col, row}] = std::string(1, digit);
    CheckFigures({col, kCustomCol});
  }

 private:
  int FooterRow() const { return grid_->RowCount() - 1; }
  static std::string FirstText(int col, int row) { return std::to_string(row * (kFooterCols + 1) + col); }
  // A cell's text as this bench wrote it.
  std::string WrittenText(int col, int row) const {
    const auto written = written_.find({col, row});
    return written == written_.end() ? FirstText(col, row) : written->second;
  }
  // A data row spread over the grid by a number.
  int DataRow(int number) const { return 1 + static_cast<int>(static_cast<long long>(number) * 7919 % rows_); }

  // Every kind on its column, or the sum alone; none when kinds is off.
  void SetKinds(bool kinds, bool every = true) {
    for (int col = 1; col <= kFooterCols; ++col) {
      const bool on = kinds && (every || col == kSumCol);
      grid_->GetCellProperties(col, FooterRow())->CalcType = on ? kFooterKindOfCol[col - 1] : 0;
    }
  }
  void ReadFigures() {
    for (int col = 1; col <= kFooterCols; ++col) grid_->Cells(col, FooterRow());
  }
  void ResetCounts() {
    footerEntriesMoved = 0;
    footerColumnsWorkedOut = 0;
    customCalls_ = 0;
  }
  Work Done() const { return Work{footerEntriesMoved + footerColumnsWorkedOut * rows_, customCalls_}; }

  // The columns' cells against the texts written, and their footer figures against the oracle over those texts.
  void CheckFigures(const std::vector<int>& cols) {
    const ui::testing::NumberFormat format{fw::FormatSettings.DecimalSeparator, fw::FormatSettings.ThousandSeparator};
    for (const int col : cols) {
      const std::uint8_t kind = kFooterKindOfCol[col - 1];
      const std::string shown = grid_->Cells(col, FooterRow());
      const std::string what = "the footer figure of kind " + std::to_string(kind) + " (\"" + shown + "\")";
      if (col == kCustomCol) {
        Check(!lastCustom_.empty() && shown == lastCustom_, what.c_str());
        continue;
      }
      const std::optional<double> figure = ui::testing::FooterFigureOf(shown, format);
      Check(figure.has_value(), what.c_str());
      if (kind == kCountKind) {
        Check(*figure == rows_, what.c_str());
        continue;
      }
      std::vector<std::string> texts;
      texts.reserve(static_cast<std::size_t>(rows_));
      for (int row = 1; row <= rows_; ++row) {
        texts.push_back(WrittenText(col, row));
        Check(grid_->Cells(col, row) == texts.back(), "a cell holds the text written into it");
      }
      const double expected = *ui::testing::FigureOfKind(ui::testing::FiguresOf(texts, format), kind);
      Check(ui::testing::ShownFigureMatches(*figure, expected), what.c_str());
    }
  }

  bench::GridBenchHost& host_;
  const int rows_;
  ui::TVxStringGrid* grid_ = nullptr;
  long long customCalls_ = 0;
  long long customCallsEver_ = 0;
  std::string lastCustom_;
  // The cells this bench wrote after filling the grid, by column and row.
  std::map<std::pair<int, int>, std::string> written_;
};

// ---- the row steps ----

constexpr int kRowCols = 10;
constexpr int kGroupValues = 100;
// The columns grouped on, in turn: each spreads its 100 values over the rows another way, so that each Group
// moves the rows the last one left in its order.
constexpr int kGroupCols[] = {1, 2, 3};

std::string GroupValue(int key, int col) {
  const int value = col == 1 ? key % kGroupValues : col == 2 ? key / 7 % kGroupValues : (key / 97 + key) % kGroupValues;
  return "g" + std::to_string(value);
}
std::string NumberOf(int key, int col) { return std::to_string(key * kRowCols + col); }
std::string RowText(int key, int col) {
  if (col == 0) return std::to_string(key);
  return col <= 3 ? GroupValue(key, col) : NumberOf(key, col);
}

class RowSteps {
 public:
  RowSteps(bench::GridBenchHost& host, int rows) : host_(host), rows_(rows) {
    grid_ = host.AddGrid();
    grid_->SetBounds(0, 0, 780, 580);
    grid_->SetColCount(kRowCols);
    grid_->SetRowCount(rows + 1);
    for (int col = 0; col < kRowCols; ++col) grid_->SetRawCellText(col, 0, "H" + std::to_string(col));
    for (int key = 1; key <= rows; ++key) {
      for (int col = 0; col < kRowCols; ++col) grid_->SetRawCellText(col, key, RowText(key, col));
    }
    host.App()->ProcessMessages();
  }
  ~RowSteps() {
    grid_->Free();
    host_.App()->ProcessMessages();
  }

  // One row put in at the top (another of the top rows each step) and taken out again.
  void RowInAndOut(StepTable& table, bool handled, int step) {
    Handle(handled);
    const int at = 1 + step % 8;
    const std::string above = grid_->Cells(kRowCols - 1, at);
    const std::string last = grid_->Cells(kRowCols - 1, rows_);
    double ms = Time([&] { grid_->InsertRows(at, 1); });
    Check(grid_->RowCount() == rows_ + 2 && grid_->Cells(kRowCols - 1, at + 1) == above &&
              grid_->Cells(kRowCols - 1, rows_ + 1) == last && grid_->Cells(kRowCols - 1, at).empty(),
          "one row put in");
    ms += Time([&] { grid_->RemoveRows(at, 1); });
    Check(grid_->RowCount() == rows_ + 1 && grid_->Cells(kRowCols - 1, at) == above &&
              grid_->Cells(kRowCols - 1, rows_) == last,
          "the row taken out");
    table.Add(handled ? kRowHandled : kRowBare, kEventWork, rows_, ms, Done());
  }

  // Group on another column than the step before, and UnGroup.
  void GroupAndUngroup(StepTable& table, bool handled, int step) {
    Handle(handled);
    const int col = kGroupCols[step % std::size(kGroupCols)];
    const double group = Time([&] { grid_->Group(col); });
    Check(grid_->RowCount() == rows_ + 1 + kGroupValues, "Group made a header row for each value");
    table.Add(handled ? kGroupHandled : kGroupBare, kEventWork, rows_, group, Done());
    events_ = cells_ = 0;
    const double ungroup = Time([&] { grid_->UnGroup(); });
    table.Add(handled ? kUngroupHandled : kUngroupBare, kEventWork, rows_, ungroup, Done());
    CheckRowsWhole();
    host_.App()->ProcessMessages();
  }

  // Every key once, each row's cells its key's.
  void CheckRowsWhole() {
    Check(grid_->RowCount() == rows_ + 1, "UnGroup left the data rows");
    std::vector<bool> seen(static_cast<std::size_t>(rows_) + 1);
    for (int row = 1; row <= rows_; ++row) {
      const int key = std::atoi(grid_->Cells(0, row).c_str());
      Check(key >= 1 && key <= rows_ && !seen[static_cast<std::size_t>(key)], "each key once");
      seen[static_cast<std::size_t>(key)] = true;
      for (int col = 1; col < kRowCols; ++col) Check(grid_->Cells(col, row) == RowText(key, col), "a row's cells");
    }
  }

 private:
  void Handle(bool handled) {
    events_ = cells_ = 0;
    grid_->OnCellsChanged = nullptr;
    if (!handled) return;
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& r) {
      ++events_;
      cells_ += static_cast<long long>(r.Right - r.Left + 1) * (r.Bottom - r.Top + 1);
    };
  }
  Work Done() const { return Work{events_, cells_}; }

  bench::GridBenchHost& host_;
  const int rows_;
  ui::TVxStringGrid* grid_ = nullptr;
  long long events_ = 0;
  long long cells_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::max(100, std::atoi(argv[i])));
  if (sizes.empty()) sizes = {10000, 100000, 400000};
  try {
    bench::GridBenchHost host(840, 660);
    host.Form()->Show();
    host.App()->ProcessMessages();
    StepTable table(sizes, steps);
    for (const int rows : sizes) {
      const LONGLONG start = bench::Counter();
      {
        FooterSteps footer(host, rows);
        for (int run = 0; run < steps; ++run) {
          if (table.Wants(kFirstAll, rows)) footer.FirstFigures(table, kFirstAll, true, run);
          if (table.Wants(kFirstSum, rows)) footer.FirstFigures(table, kFirstSum, false, run);
        }
        for (int run = 0; run < steps; ++run) {
          if (table.Wants(kEditSum, rows)) footer.TypedEdit(table, kEditSum, kSumCol, run);
          if (table.Wants(kEditDistinct, rows)) footer.TypedEdit(table, kEditDistinct, kDistinctCol, run);
        }
      }
      RowSteps rowSteps(host, rows);
      for (int run = 0; run < steps; ++run) {
        if (table.Wants(kRowBare, rows)) rowSteps.RowInAndOut(table, false, 2 * run);
        if (table.Wants(kRowHandled, rows)) rowSteps.RowInAndOut(table, true, 2 * run + 1);
      }
      rowSteps.CheckRowsWhole();
      for (int run = 0; run < steps; ++run) {
        if (table.Wants(kGroupBare, rows)) rowSteps.GroupAndUngroup(table, false, 2 * run);
        if (table.Wants(kGroupHandled, rows)) rowSteps.GroupAndUngroup(table, true, 2 * run + 1);
      }
      // A line as each size ends: the largest takes minutes while a step's cost grows with the grid.
      std::printf("%d rows measured in %.0f s\n", rows, bench::Milliseconds(bench::Counter() - start) / 1000);
      std::fflush(stdout);
    }
    std::printf("\n");
    table.Print();
    std::printf("\nthe steps against each other: the ratio of their medians at each size\n");
    table.PrintRatio("edit under a distinct count / under a sum", kEditDistinct, kEditSum);
    table.PrintRatio("first figures, eight kinds / the sum alone", kFirstAll, kFirstSum);
    table.PrintRatio("one row in and out, handler / none", kRowHandled, kRowBare);
    table.PrintRatio("Group, handler / none", kGroupHandled, kGroupBare);
    table.PrintRatio("UnGroup, handler / none", kUngroupHandled, kUngroupBare);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grid_step_growth_bench: %s\n", e.what());
    return 1;
  }
}
