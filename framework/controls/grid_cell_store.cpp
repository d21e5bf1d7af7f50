#include "framework/controls/grid_cell_store.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/controls/grid_index_moves.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/format.h"
#include "framework/rtl/textutils.h"

namespace fw {

namespace {

// The limit of the operations that move whole rows.
constexpr int kEveryColumn = std::numeric_limits<int>::max();

const std::string& NoText() {
  static const std::string empty;
  return empty;
}

// The first cell at or after col. Most rows hold every column from their first on, so a column's cell is
// first looked for at its distance from the first; a column past the last cell (a row's limit) is told by the
// last cell alone.
template <class Line>
auto LowerBound(Line& line, int col) {
  if (line.empty() || line.back().col < col) return line.end();
  const auto at = static_cast<std::size_t>(col - line.front().col);
  if (at < line.size() && line[at].col == col) return line.begin() + static_cast<std::ptrdiff_t>(at);
  return std::lower_bound(line.begin(), line.end(), col, [](const auto& cell, int c) { return cell.col < c; });
}

// Asks the processor for a line's cells, all of them.
template <class Line>
void PrefetchLine(const Line& line) {
  const char* cells = reinterpret_cast<const char*>(line.data());
  const std::size_t bytes = line.size() * sizeof(line[0]);
  for (std::size_t at = 0; at < bytes; at += 64) AskForCacheLine(cells + at);
}

// Finds the run a row lies in, the rows coming in any order (runs each reach from their row to the next run's).
template <class Run>
class TRunFinder {
 public:
  // No runs: every row lies before them.
  explicit TRunFinder(const std::vector<Run>* runs) : runs_(runs) {}
  // The run the row lies in; nullptr before the first one.
  const Run* At(std::size_t row) const {
    if (runs_ == nullptr) return nullptr;
    const auto after = std::upper_bound(runs_->begin(), runs_->end(), row, [](std::size_t at, const Run& run) {
      return at < static_cast<std::size_t>(std::max(run.row, 0));
    });
    return after == runs_->begin() ? nullptr : &*std::prev(after);
  }

 private:
  const std::vector<Run>* runs_;
};

// One column's texts noted row by row, the rows coming in any order, and handed out as runs in the rows' order:
// each distinct text is kept once, each row keeps its text's number (0 for none).
class TTextsByRow {
 public:
  TTextsByRow(std::vector<int>& numbers, std::size_t rows) : numbers_(numbers) { numbers_.assign(rows, 0); }
  // The row's text (copied when it is the first of its kind).
  void Note(std::size_t row, const std::string& text) {
    if (text.empty()) return;
    auto found = byText_.find(text);
    if (found == byText_.end()) {
      found = byText_.emplace(text, static_cast<int>(texts_.size())).first;
      texts_.push_back(&found->first);
    }
    numbers_[row] = found->second;
  }
  // The texts as runs, from row 0 on: a row not noted holds none.
  void HandOut(std::vector<TGridCellStore::TTextRun>& runs) const {
    for (std::size_t row = 0; row < numbers_.size(); ++row) {
      TGridCellStore::NoteRun(runs, row, *texts_[static_cast<std::size_t>(numbers_[row])]);
    }
  }

 private:
  std::vector<int>& numbers_;
  std::unordered_map<std::string, int> byText_;
  std::vector<const std::string*> texts_{&NoText()};
};

// A pass by where the lines lie takes them by the memory page (4 KB) their cells start in.
constexpr std::size_t kPageBytesShift = 12;

// Where the run k of runs ends, rowEnd at most.
template <class Run>
int RunEnd(const std::vector<Run>& runs, std::size_t k, int rowEnd) {
  return std::min(k + 1 < runs.size() ? runs[k + 1].row : rowEnd, rowEnd);
}

// The row after the last one below rowEnd that a run holding something reaches.
template <class Run, class Holds>
std::size_t RunsReach(const std::vector<Run>& runs, int rowEnd, Holds holds) {
  int reach = 0;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    if (holds(runs[k])) reach = std::max(reach, RunEnd(runs, k, rowEnd));
  }
  return static_cast<std::size_t>(reach);
}

// The row's line, made when missing. A line that has no room yet gets room for one cell more than the row
// above holds: rows are mostly alike, and every buffer a row outgrows is a free, which the Windows heap
// makes dear (it fills each freed block, and a heap full of outgrown buffers of one size is slow to give
// out the next size). The cell more takes a column that every row gets later (a node column) without a
// new buffer per row.
template <class Rows>
auto& LineForWrite(Rows& rows, int row) {
  const auto at = static_cast<std::size_t>(row);
  if (at >= rows.size()) rows.resize(at + 1);
  auto& line = rows[at];
  if (line.capacity() == 0) line.reserve(std::max<std::size_t>(at > 0 ? rows[at - 1].size() + 1 : 0, 4));
  return line;
}

}  // namespace

void TGridCellStore::RaiseIndexError(int index) {
  throw EListError(Format("List index out of bounds (%d)", index));
}

void TGridCellStore::NoteRun(std::vector<TTextRun>& runs, std::size_t row, const std::string& text) {
  if (runs.empty() || runs.back().text != text) runs.push_back(TTextRun{static_cast<int>(row), text});
}

void TGridCellStore::NoteRun(std::vector<TLevelRun>& runs, std::size_t row, int delta) {
  if (runs.empty() || runs.back().delta != delta) runs.push_back(TLevelRun{static_cast<int>(row), delta});
}

std::vector<TGridCellStore::TTextRun> TGridCellStore::TextRuns(int col, int rowEnd) const {
  Check(col);
  std::vector<TTextRun> runs;
  for (int row = 0; row < rowEnd; ++row) NoteRun(runs, static_cast<std::size_t>(row), Text(col, row));
  return runs;
}

const TGridCellStore::Cell* TGridCellStore::FindIn(const Line& line, int col) {
  // A row whose cells are all filled from column 0 on keeps each cell at its column's index.
  const auto at = static_cast<std::size_t>(col);
  if (at < line.size() && line[at].col == col) return &line[at];
  const auto cell = LowerBound(line, col);
  return cell != line.end() && cell->col == col ? &*cell : nullptr;
}

TGridCellStore::Cell& TGridCellStore::PlaceIn(Line& line, int col) {
  // A cell at its column's index is found without reading further (the row's last cell may be far off).
  if (const auto at = static_cast<std::size_t>(col); at < line.size() && line[at].col == col) return line[at];
  // A row filled from left to right gets each cell at its end.
  if (line.empty() || line.back().col < col) return line.emplace_back(Cell{col, 0, std::string(), nullptr});
  auto cell = LowerBound(line, col);
  if (cell == line.end() || cell->col != col) cell = line.insert(cell, Cell{col, 0, std::string(), nullptr});
  return *cell;
}

void TGridCellStore::TidyIn(Line& line, int col) {
  const auto cell = LowerBound(line, col);
  if (cell != line.end() && cell->col == col && HoldsNothing(*cell)) line.erase(cell);
}

TGridCellStore::Line TGridCellStore::SplitTail(Line& line, int colLimit) const {
  Line tail;
  if (NoTailsAt(colLimit) || line.empty() || line.back().col < colLimit) return tail;
  const auto from = LowerBound(line, colLimit);
  tail.assign(std::make_move_iterator(from), std::make_move_iterator(line.end()));
  line.erase(from, line.end());
  return tail;
}

const TGridCellStore::Line* TGridCellStore::FindLine(int row) const {
  return static_cast<std::size_t>(row) < rows_.size() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

TGridCellStore::Line& TGridCellStore::LineAt(int row) {
  const auto at = static_cast<std::size_t>(row);
  if (at >= rows_.size()) rows_.resize(at + 1);
  return rows_[at];
}


bool TGridCellStore::ColumnRevisedSince(int col, std::uint64_t mark) const {
  if (placesRevised_ > mark) return true;
  return col >= 0 && static_cast<std::size_t>(col) < colRevised_.size() &&
         colRevised_[static_cast<std::size_t>(col)] > mark;
}

void TGridCellStore::Changed(int col) {
  ++revision_;
  if (static_cast<std::size_t>(col) >= colRevised_.size()) colRevised_.resize(static_cast<std::size_t>(col) + 1, 0);
  colRevised_[static_cast<std::size_t>(col)] = revision_;
  if (watchArmed_) [[unlikely]] TellWatch();
}

void TGridCellStore::TextChanged(int col, int row, std::string before) {
  textWrites_.Wrote(col, row, std::move(before), revision_ + 1);
  Changed(col);
}

void TGridCellStore::TellWatch() {
  watchArmed_ = false;
  if (watch_) watch_();
}

void TGridCellStore::KeepForJournal(int row, int lo, int hi) {
  if (journal_ == nullptr) [[likely]]
    return;
  // Cells past every column written hold nothing, nor, while no column moved, do those past the found ones.
  const int end = std::min({hi, colEnd_, journal_->ColumnsMoved() ? colEnd_ : journal_->ReachCols()});
  const Line* line = FindLine(row);
  for (int col = lo; col < end; ++col) {
    const Cell* cell = line != nullptr ? FindIn(*line, col) : nullptr;
    journal_->Keep(col, row, cell != nullptr ? cell->text : NoText());
  }
}

const TGridCellStore::Cell* TGridCellStore::FindCell(int col, int row) const {
  Check(col);
  Check(row);
  const Line* line = FindLine(row);
  return line != nullptr ? FindIn(*line, col) : nullptr;
}

const std::string& TGridCellStore::TextOutOfPlace(int col, int row) const {
  const Cell* cell = FindCell(col, row);
  return cell != nullptr ? cell->text : NoText();
}

void TGridCellStore::SetText(int col, int row, std::string text) {
  Check(col);
  Check(row);
  if (text.empty()) {
    // Emptying a cell: found once, and dropped when it holds nothing else either.
    if (static_cast<std::size_t>(row) >= rows_.size()) return;
    Line& line = rows_[static_cast<std::size_t>(row)];
    const auto cell = LowerBound(line, col);
    if (cell == line.end() || cell->col != col) return;
    if (!cell->text.empty()) {
      KeepForJournal(row, col, col + 1);
      CountText(col, -1);
      TextChanged(col, row, std::move(cell->text));
    }
    cell->text.clear();
    if (HoldsNothing(*cell)) line.erase(cell);
    return;
  }
  Line& line = LineForWrite(rows_, row);
  NoteColumn(col);
  std::string& held = PlaceIn(line, col).text;
  if (held == text) return;
  KeepForJournal(row, col, col + 1);
  if (held.empty()) CountText(col, 1);
  std::string before = std::exchange(held, std::move(text));
  TextChanged(col, row, std::move(before));
}

void TGridCellStore::SetTexts(int row, std::span<const TColumnText> texts) {
  Check(row);
  if (texts.empty()) return;
  bool ascending = true;
  std::size_t filled = 0;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    Check(texts[k].col);
    if (k > 0 && texts[k].col <= texts[k - 1].col) ascending = false;
    if (!texts[k].text.empty()) ++filled;
  }
  const Line* known = FindLine(row);
  if (!ascending || (known != nullptr && !known->empty() && known->back().col >= texts.front().col)) {
    for (const TColumnText& entry : texts) SetText(entry.col, row, std::string(entry.text));
    return;
  }
  if (filled == 0) return;  // an empty text where no cell is leaves nothing
  NoteColumn(texts.back().col);
  KeepForJournal(row, texts.front().col, texts.back().col + 1);
  Line& line = LineAt(row);
  // Room for one cell more, as a new row gets (a column every row gets later).
  if (line.capacity() < line.size() + filled) line.reserve(line.size() + filled + 1);
  for (const TColumnText& entry : texts) {
    if (entry.text.empty()) continue;
    Cell& cell = line.emplace_back();
    cell.col = entry.col;
    CopyText(entry.text, cell.text);
    CountText(entry.col, 1);
    TextChanged(entry.col, row, std::string());
  }
  NoteColumn(line.back().col);
}

const std::string& TGridCellStore::TextAndObject(int col, int row, TObject*& object, int* level) const {
  const Cell* cell = FindCell(col, row);
  object = cell != nullptr ? cell->object : nullptr;
  if (level != nullptr) *level = cell != nullptr ? cell->nodeLevel : 0;
  return cell != nullptr ? cell->text : NoText();
}

TObject* TGridCellStore::Object(int col, int row) const {
  const Cell* cell = FindCell(col, row);
  return cell != nullptr ? cell->object : nullptr;
}

void TGridCellStore::SetObject(int col, int row, TObject* object) {
  Check(col);
  Check(row);
  if (object == nullptr && FindCell(col, row) == nullptr) return;
  Line& line = LineForWrite(rows_, row);
  NoteColumn(col);
  Cell& cell = PlaceIn(line, col);
  if (cell.object != object) Changed(col);
  if ((cell.object == nullptr) != (object == nullptr)) CountObject(col, object != nullptr ? 1 : -1);
  cell.object = object;
  if (object == nullptr) cell.nodeLevel = 0;
  TidyIn(line, col);
}

int TGridCellStore::NodeLevel(int col, int row) const {
  const Cell* cell = FindCell(col, row);
  return cell != nullptr ? cell->nodeLevel : 0;
}

void TGridCellStore::SetNodeLevel(int col, int row, int level) {
  Check(col);
  Check(row);
  if (level == 0 && FindCell(col, row) == nullptr) return;
  Line& line = LineForWrite(rows_, row);
  NoteColumn(col);
  Cell& cell = PlaceIn(line, col);
  cell.nodeLevel = level;
  if (HoldsNothing(cell)) TidyIn(line, col);
}

void TGridCellStore::AddToNodeLevels(int col, int first, int end, int delta) {
  Check(col);
  Check(first);
  if (end <= first || delta == 0) return;
  LineAt(end - 1);
  NoteColumn(col);
  for (int row = first; row < end; ++row) {
    // Rows that follow each other on the screen lie anywhere in memory once sorted: the lines ahead are asked for.
    const auto ahead = static_cast<std::size_t>(row) + kLinesAhead;
    if (ahead < static_cast<std::size_t>(end)) PrefetchLine(rows_[ahead]);
    Line& line = rows_[static_cast<std::size_t>(row)];
    Cell& cell = PlaceIn(line, col);
    cell.nodeLevel += delta;
    if (HoldsNothing(cell)) TidyIn(line, col);
  }
}

std::vector<TGridCoord> TGridCellStore::ObjectCells() const {
  std::vector<TGridCoord> cells;
  // The columns' counts tell a store that holds no object without a look at its rows.
  if (std::all_of(objectsIn_.begin(), objectsIn_.end(), [](int count) { return count == 0; })) return cells;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    for (const Cell& cell : rows_[row]) {
      if (cell.object != nullptr) cells.push_back(TGridCoord{cell.col, static_cast<int>(row)});
    }
  }
  return cells;
}

bool TGridCellStore::HoldsObject(int rowEnd, int first, int end) const {
  const auto from = static_cast<std::size_t>(std::max(first, 0));
  const auto to = std::min(objectsIn_.size(), static_cast<std::size_t>(std::max(end, 0)));
  if (from >= to || std::all_of(objectsIn_.begin() + static_cast<std::ptrdiff_t>(from),
                                objectsIn_.begin() + static_cast<std::ptrdiff_t>(to), [](int n) { return n == 0; })) {
    return false;
  }
  const std::size_t rows = std::min(rows_.size(), static_cast<std::size_t>(std::max(rowEnd, 0)));
  for (std::size_t row = 0; row < rows; ++row) {
    const Line& line = rows_[row];
    for (auto cell = LowerBound(line, first); cell != line.end() && cell->col < end; ++cell) {
      if (cell->object != nullptr) return true;
    }
  }
  return false;
}

void TGridCellStore::MoveRow(int from, int to) {
  Check(from);
  Check(to);
  if (from == to) return;
  FollowRows(kEveryColumn, [=](int row) { return MovedIndex(row, from, to); });
  ChangedAll();
  if (journal_ != nullptr) {
    if (from < to) {
      journal_->RowsTurned(from, from + 1, to + 1);
    } else {
      journal_->RowsTurned(to, from, from + 1);
    }
  }
  LineAt(std::max(from, to));
  const auto first = rows_.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void TGridCellStore::MoveColumn(int from, int to) {
  Check(from);
  Check(to);
  if (from == to) return;
  const int low = std::min(from, to);
  const int high = std::max(from, to);
  FollowColumns([=](int col) { return MovedIndex(col, from, to); });
  NoteColumn(high);
  ChangedAll();
  if (journal_ != nullptr) journal_->ColumnMoved(from, to);
  MoveCounts(from, to);
  for (Line& line : rows_) {
    const auto begin = LowerBound(line, low);
    auto end = begin;
    while (end != line.end() && end->col <= high) ++end;
    if (begin == end) continue;
    if (from < to) {
      const bool moving = begin->col == from;
      for (auto cell = moving ? std::next(begin) : begin; cell != end; ++cell) --cell->col;
      if (moving) {
        begin->col = to;
        std::rotate(begin, std::next(begin), end);
      }
    } else {
      const auto last = std::prev(end);
      const bool moving = last->col == from;
      for (auto cell = begin; cell != (moving ? last : end); ++cell) ++cell->col;
      if (moving) {
        last->col = to;
        std::rotate(begin, last, end);
      }
    }
  }
}

void TGridCellStore::MoveCounts(int from, int to) {
  const auto high = static_cast<std::size_t>(std::max(from, to));
  for (std::vector<int>* counts : {&textsIn_, &objectsIn_}) {
    if (high >= counts->size()) counts->resize(high + 1, 0);
    const auto begin = counts->begin();
    if (from < to) {
      std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
      std::rotate(begin + to, begin + from, begin + from + 1);
    }
  }
}

TGridCellStore::TColumnTurn TGridCellStore::RotateColumns(int rowEnd, int first, int middle, int end) {
  if (middle >= end) {
    Check(first);
    return TColumnTurn{};
  }
  return TurnColumns(rowEnd, first, middle, end, false);
}

void TGridCellStore::ChangeLevels(int rowEnd, const TLevelChange& levels) {
  if (levels.empty()) return;
  for (std::size_t k = 0; k < levels.runs.size(); ++k) {
    const TLevelRun& run = levels.runs[k];
    AddToNodeLevels(levels.col, std::max(run.row, 0), RunEnd(levels.runs, k, rowEnd), run.delta);
  }
}

TGridCellStore::TColumnTurn TGridCellStore::RotateColumnsIn(int rowEnd, int first, int middle, int end,
                                                            TColumnComing coming) {
  if (coming.levels.col >= first) RaiseIndexError(coming.levels.col);
  if (journal_ == nullptr && middle < end) {
    return TurnColumns(rowEnd, first, middle, end, false, &coming.texts, &coming.levels);
  }
  const TColumnTurn turn = RotateColumns(rowEnd, first, middle, end);
  PutColumnComing(rowEnd, first, coming);
  return turn;
}

void TGridCellStore::PutColumnComing(int rowEnd, int col, const TColumnComing& coming) {
  Check(col);
  for (std::size_t k = 0; k < coming.texts.size(); ++k) {
    const std::string& text = coming.texts[k].text;
    if (text.empty()) continue;
    for (int row = std::max(coming.texts[k].row, 0); row < RunEnd(coming.texts, k, rowEnd); ++row) {
      SetText(col, row, text);
    }
  }
  ChangeLevels(rowEnd, coming.levels);
}

TGridCellStore::TColumnTurn TGridCellStore::EmptyAndRotateColumns(int rowEnd, int first, int middle, int end,
                                                                  std::vector<TTextRun>* runsOfFirst,
                                                                  const TLevelChange* levels) {
  if (levels != nullptr && levels->col >= first) RaiseIndexError(levels->col);
  if (runsOfFirst != nullptr) runsOfFirst->clear();
  return TurnColumns(rowEnd, first, middle, end, true, nullptr, levels, runsOfFirst);
}

const std::vector<int>& TGridCellStore::RowsInOrder(std::size_t rows) {
  visit_.resize(rows);
  std::iota(visit_.begin(), visit_.end(), 0);
  return visit_;
}

const std::vector<int>& TGridCellStore::RowsByPlace(std::size_t first, std::size_t end) const {
  end = std::min(end, rows_.size());
  first = std::min(first, end);
  const std::size_t rows = end - first;
  // Counted out by the page each line's cells start in (a line without cells before all): lines of one page
  // come together, the pages in increasing order.
  std::uintptr_t low = std::numeric_limits<std::uintptr_t>::max();
  std::uintptr_t high = 0;
  for (std::size_t row = first; row < end; ++row) {
    if (rows_[row].empty()) continue;
    const auto at = reinterpret_cast<std::uintptr_t>(rows_[row].data());
    low = std::min(low, at);
    high = std::max(high, at);
  }
  // Pages are taken together where the lines spread over more pages than there are rows.
  std::size_t shift = kPageBytesShift;
  while (low <= high && ((high - low) >> shift) > rows) ++shift;
  const std::size_t places = low <= high ? ((high - low) >> shift) + 2 : 1;
  const auto placeOf = [&](std::size_t row) -> std::size_t {
    if (rows_[row].empty()) return 0;
    return ((reinterpret_cast<std::uintptr_t>(rows_[row].data()) - low) >> shift) + 1;
  };
  placeStarts_.assign(places + 1, 0);
  for (std::size_t row = first; row < end; ++row) ++placeStarts_[placeOf(row) + 1];
  std::partial_sum(placeStarts_.begin(), placeStarts_.end(), placeStarts_.begin());
  visit_.resize(rows);
  for (std::size_t row = first; row < end; ++row) {
    visit_[static_cast<std::size_t>(placeStarts_[placeOf(row)]++)] = static_cast<int>(row);
  }
  return visit_;
}

TGridCellStore::TColumnTurn TGridCellStore::TurnColumns(int rowEnd, int first, int middle, int end, bool emptyFirst,
                                                        const std::vector<TTextRun>* texts, const TLevelChange* levels,
                                                        std::vector<TTextRun>* runsOfFirst) {
  Check(first);
  TColumnTurn turn;
  if (first >= middle || middle > end) {
    // No columns turn: the levels change all the same.
    if (levels != nullptr) ChangeLevels(rowEnd, *levels);
    return turn;
  }
  FollowColumns(
      [=](int col) {
        const bool emptied = emptyFirst && col >= first && col < middle;
        return emptied ? -1 : TurnedIndex(col, first, middle, end);
      },
      rowEnd);
  NoteColumn(end - 1);
  ChangedAll();
  // The texts the emptying takes out, for the journal, by row then column.
  std::vector<TGridRowJournal::TLeftText> left;
  const std::size_t rowsTo = static_cast<std::size_t>(std::max(rowEnd, 0));
  // Rows given a text or a level change come into the store if they were not in it.
  const bool levelsChange = levels != nullptr && !levels->empty();
  std::size_t given = 0;
  const int reachTo = std::max(rowEnd, 0);
  if (texts != nullptr) given = RunsReach(*texts, reachTo, [](const TTextRun& run) { return !run.text.empty(); });
  if (levelsChange) {
    NoteColumn(levels->col);
    given = std::max(given, RunsReach(levels->runs, reachTo, [](const TLevelRun& run) { return run.delta != 0; }));
  }
  if (given > rows_.size()) LineAt(static_cast<int>(given) - 1);
  const std::size_t rows = std::min(rows_.size(), rowsTo);
  // When every row the store keeps turns, the columns' counts turn with them at the end, not cell by cell.
  const bool countsTurnWhole = rows_.size() <= rowsTo;
  // A text the turn brings into column first, written as SetText writes it (the turn is a change of places: no
  // journal is kept for these); counted once the turn is over.
  int brought = 0;
  const TRunFinder<TTextRun> textRuns(texts);
  const auto bringText = [&](std::size_t row, Line& line) {
    const TTextRun* run = textRuns.At(row);
    if (run == nullptr || run->text.empty()) return;
    NoteColumn(first);
    std::string& held = PlaceIn(line, first).text;
    if (held.empty()) ++brought;
    std::string before = std::exchange(held, run->text);
    TextChanged(first, static_cast<int>(row), std::move(before));
  };
  // The level changes go first, in their column before the turning ones, as AddToNodeLevels makes them.
  const TRunFinder<TLevelRun> levelRuns(levelsChange ? &levels->runs : nullptr);
  const auto changeLevel = [&](std::size_t row, Line& line) {
    const TLevelRun* run = levelRuns.At(row);
    if (run == nullptr || run->delta == 0) return;
    Cell& cell = PlaceIn(line, levels->col);
    cell.nodeLevel += run->delta;
    if (HoldsNothing(cell)) TidyIn(line, levels->col);
  };
  // Each line is read and written whole, and each row's turn is its own: without a journal (which takes the
  // emptied texts row by row), the lines are passed in the order they lie in memory, which after a sort is far
  // from the rows' own. The first column's texts are handed out as runs once every row is passed.
  const std::vector<int>& visit = journal_ == nullptr ? RowsByPlace(0, rows) : RowsInOrder(rows);
  std::optional<TTextsByRow> textsOfFirst;
  if (runsOfFirst != nullptr) textsOfFirst.emplace(textNumbers_, rows);
  const auto askForLine = [this](int row) { PrefetchLine(rows_[static_cast<std::size_t>(row)]); };
  VisitAskingAhead(visit, askForLine, [&](int visited) {
    const auto row = static_cast<std::size_t>(visited);
    Line& line = rows_[row];
    changeLevel(row, line);
    auto begin = LowerBound(line, first);
    auto mid = LowerBound(line, middle);
    const std::ptrdiff_t moved = LowerBound(line, end) - mid;
    if (textsOfFirst && begin != mid && begin->col == first) textsOfFirst->Note(row, begin->text);
    if (emptyFirst && begin != mid) {
      // The emptied cells that keep an object go round to the end; the others leave the row first, so that the
      // cells after them move once (a cell's move copies its text).
      for (auto cell = begin; cell != mid; ++cell) {
        if (cell->text.empty()) continue;
        CountText(cell->col, -1);
        if (journal_ != nullptr) {
          left.push_back(TGridRowJournal::TLeftText{static_cast<int>(row), cell->col, std::move(cell->text)});
        }
        cell->text.clear();
      }
      const auto kept = std::remove_if(begin, mid, [](const Cell& cell) { return cell.object == nullptr; });
      const std::ptrdiff_t keptCount = kept - begin;
      mid = line.erase(kept, mid);
      begin = mid - keptCount;
    }
    const auto stop = mid + moved;
    if (begin == stop) {
      bringText(row, line);
      return;
    }
    for (auto cell = begin; cell != stop; ++cell) {
      if (!countsTurnWhole) {
        if (!cell->text.empty()) CountText(cell->col, -1);
        if (cell->object != nullptr) CountObject(cell->col, -1);
      }
      cell->col += cell < mid ? end - middle : -(middle - first);
      if (!countsTurnWhole) {
        if (!cell->text.empty()) CountText(cell->col, 1);
        if (cell->object != nullptr) CountObject(cell->col, 1);
      }
    }
    if (texts == nullptr) {
      turn.cameRound = turn.cameRound || mid != stop;
    } else {
      // A cell that comes round holding only a level is an emptied one: the texts' column comes in clean.
      for (auto cell = mid; cell != stop; ++cell) {
        if (cell->text.empty() && cell->object == nullptr) {
          cell->nodeLevel = 0;
        } else {
          turn.cameRound = true;
        }
      }
    }
    turn.wentRound = turn.wentRound || begin != mid;
    std::rotate(begin, mid, stop);
    bringText(row, line);
    if (texts != nullptr) TidyIn(line, first);
  });
  if (textsOfFirst) textsOfFirst->HandOut(*runsOfFirst);
  if (runsOfFirst != nullptr && rows < rowsTo) NoteRun(*runsOfFirst, rows, NoText());
  if (countsTurnWhole) {
    for (std::vector<int>* counts : {&textsIn_, &objectsIn_}) {
      if (counts->size() < static_cast<std::size_t>(end)) counts->resize(static_cast<std::size_t>(end), 0);
      std::rotate(counts->begin() + first, counts->begin() + middle, counts->begin() + end);
    }
  }
  if (brought > 0) CountText(first, brought);
  if (journal_ != nullptr) journal_->ColumnsTurned(rowEnd, first, middle, end, emptyFirst, std::move(left));
  return turn;
}

void TGridCellStore::DeleteRow(int row) {
  Check(row);
  DeleteRows(row, 1);
}

void TGridCellStore::DeleteRows(int row, int count) {
  Check(row);
  if (count <= 0) return;
  FollowRows(kEveryColumn, [=](int at) { return at < row ? at : (at < row + count ? -1 : at - count); });
  ChangedAll();
  const auto first = std::min(rows_.size(), static_cast<std::size_t>(row));
  const auto end = std::min(rows_.size(), static_cast<std::size_t>(row) + static_cast<std::size_t>(count));
  const auto lines = rows_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto linesEnd = rows_.begin() + static_cast<std::ptrdiff_t>(end);
  for (auto line = lines; line != linesEnd; ++line) CountCells(*line, -1);
  // The journal takes the lines as they are: a deletion moves them out, never copies a text.
  if (journal_ != nullptr) {
    journal_->RowsDeleted(row, count,
                          std::vector<Line>(std::make_move_iterator(lines), std::make_move_iterator(linesEnd)));
  }
  rows_.erase(lines, linesEnd);
}

void TGridCellStore::DeleteColumn(int col) {
  Check(col);
  FollowColumns([=](int at) { return at < col ? at : (at == col ? -1 : at - 1); });
  ChangedAll();
  for (std::vector<int>* counts : {&textsIn_, &objectsIn_}) {
    if (static_cast<std::size_t>(col) < counts->size()) counts->erase(counts->begin() + col);
  }
  std::vector<TGridRowJournal::TLeftText> left;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    Line& line = rows_[row];
    auto cell = LowerBound(line, col);
    if (cell != line.end() && cell->col == col) {
      if (journal_ != nullptr && !cell->text.empty()) {
        left.push_back(TGridRowJournal::TLeftText{static_cast<int>(row), col, std::move(cell->text)});
      }
      cell = line.erase(cell);
    }
    for (; cell != line.end(); ++cell) --cell->col;
  }
  if (journal_ != nullptr) journal_->ColumnDeleted(col, std::move(left));
}

void TGridCellStore::PermuteRows(int first, const std::vector<int>& order, int colLimit) {
  Check(first);
  const int count = static_cast<int>(order.size());
  if (count == 0) return;
  // done[k]: where row first + k goes, once the order named it (its room kept, as the moved lines').
  std::vector<int>& done = placed_;
  done.assign(order.size(), -1);
  for (int place = first; const int source : order) {
    const int k = source - first;
    if (k < 0 || k >= count || done[static_cast<std::size_t>(k)] >= 0) {
      RaiseIndexError(source);
    }
    done[static_cast<std::size_t>(k)] = place;
    ++place;
  }
  FollowRows(colLimit, [&](int row) {
    return row >= first && row < first + count ? done[static_cast<std::size_t>(row - first)] : row;
  });
  ChangedAll();
  if (journal_ != nullptr) {
    // The cells beyond the limit stay in their rows: as written over by the moved rows' ones.
    for (int row = first; row < first + count && !NoTailsAt(colLimit); ++row) {
      KeepForJournal(row, colLimit, kEveryColumn);
    }
    journal_->RowsPermuted(first, order);
  }
  LineAt(first + count - 1);
  Line* lines = rows_.data() + first;
  // The cells beyond the limit keep their rows: taken aside first, put back last.
  std::vector<std::pair<int, Line>> tails;
  for (int k = 0; k < count && !NoTailsAt(colLimit); ++k) {
    Line tail = SplitTail(lines[k], colLimit);
    if (!tail.empty()) tails.emplace_back(k, std::move(tail));
  }
  // Every line is moved once into a list in the order's sequence, then back: the order is read in sequence and
  // the lines it names are reads that do not wait for one another, which the processor overlaps. (A walk round
  // each cycle learns where the next line is only from the one before: on a large grid, whose lines no longer
  // fit the processor's caches, a wait for the memory per row.)
  moved_.clear();
  // Room for a few more rows than asked: the permutation of a few rows put in (a grouping's headers) after a sort
  // of them all then finds its room made.
  if (moved_.capacity() < order.size()) moved_.reserve(order.size() + order.size() / 16);
  for (const int source : order) moved_.push_back(std::move(lines[source - first]));
  std::move(moved_.begin(), moved_.end(), lines);
  moved_.clear();
  for (auto& [k, tail] : tails) {
    Line& line = lines[k];
    line.insert(line.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  }
}

void TGridCellStore::RotateRows(int first, int middle, int end, int colLimit) {
  Check(first);
  if (first >= middle || middle >= end) return;
  if (!NoTailsAt(colLimit)) {
    std::vector<int> order(static_cast<std::size_t>(end - first));
    std::iota(order.begin(), order.end(), first);
    std::rotate(order.begin(), order.begin() + (middle - first), order.end());
    PermuteRows(first, order, colLimit);
    return;
  }
  FollowRows(kEveryColumn, [=](int row) { return TurnedIndex(row, first, middle, end); });
  ChangedAll();
  if (journal_ != nullptr) journal_->RowsTurned(first, middle, end);
  LineAt(end - 1);
  const auto begin = rows_.begin();
  if (middle == end - 1) {
    // One row to the front (one row inserted): the rows between move down one each.
    Line held = std::move(rows_[static_cast<std::size_t>(middle)]);
    std::move_backward(begin + first, begin + middle, begin + end);
    rows_[static_cast<std::size_t>(first)] = std::move(held);
    return;
  }
  std::rotate(begin + first, begin + middle, begin + end);
}

void TGridCellStore::ExchangeRows(int row1, int row2, int colLimit) {
  Check(row1);
  Check(row2);
  if (row1 == row2) return;
  FollowExchange(row1, row2, colLimit);
  ChangedAll();
  if (journal_ != nullptr) {
    if (!NoTailsAt(colLimit)) {
      KeepForJournal(row1, colLimit, kEveryColumn);
      KeepForJournal(row2, colLimit, kEveryColumn);
    }
    journal_->RowsExchanged(row1, row2);
  }
  LineAt(std::max(row1, row2));
  Line& line1 = rows_[static_cast<std::size_t>(row1)];
  Line& line2 = rows_[static_cast<std::size_t>(row2)];
  if (NoTailsAt(colLimit)) {
    line1.swap(line2);
    return;
  }
  Line tail1 = SplitTail(line1, colLimit);
  Line tail2 = SplitTail(line2, colLimit);
  line1.swap(line2);
  line1.insert(line1.end(), std::make_move_iterator(tail1.begin()), std::make_move_iterator(tail1.end()));
  line2.insert(line2.end(), std::make_move_iterator(tail2.begin()), std::make_move_iterator(tail2.end()));
}

void TGridCellStore::CopyRow(int from, int to, int colLimit) {
  Check(from);
  Check(to);
  if (from == to) return;
  FollowTakenOut(to, colLimit);
  const Line* source = FindLine(from);
  if ((source == nullptr || source->empty()) && FindLine(to) == nullptr) return;
  ChangedAll();
  Line& target = LineAt(to);
  KeepForJournal(to, 0, colLimit);
  Line tail = SplitTail(target, colLimit);
  source = FindLine(from);  // LineAt may have moved the lines
  CountCells(target, -1);
  target.clear();
  if (source != nullptr) {
    for (const Cell& cell : *source) {
      if (cell.col >= colLimit) break;
      target.push_back(cell);
    }
  }
  CountCells(target, 1);
  target.insert(target.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
}

void TGridCellStore::MoveRowsOnto(int from, int count, int to, int colLimit) {
  Check(from);
  Check(to);
  if (count <= 0 || from == to) return;
  FollowRows(colLimit, [=](int row) {
    if (row >= from && row < from + count) return row - from + to;
    return row >= to && row < to + count ? -1 : row;
  });
  ChangedAll();
  for (int k = 0; k < count && journal_ != nullptr; ++k) {
    KeepForJournal(from + k, 0, colLimit);
    KeepForJournal(to + k, 0, colLimit);
  }
  LineAt(std::max(from, to) + count - 1);
  // Going down, the last row moves first; going up, the first: a row that is written over has moved already.
  for (int k = 0; k < count; ++k) {
    const int i = to > from ? count - 1 - k : k;
    Line& source = rows_[static_cast<std::size_t>(from + i)];
    Line& target = rows_[static_cast<std::size_t>(to + i)];
    Line targetTail = SplitTail(target, colLimit);
    Line sourceTail = SplitTail(source, colLimit);
    CountCells(target, -1);
    target = std::move(source);
    target.insert(target.end(), std::make_move_iterator(targetTail.begin()), std::make_move_iterator(targetTail.end()));
    source = std::move(sourceTail);
  }
}

void TGridCellStore::EmptyRow(int row, int colLimit) {
  Check(row);
  FollowTakenOut(row, colLimit);
  if (static_cast<std::size_t>(row) >= rows_.size()) return;
  Line& line = rows_[static_cast<std::size_t>(row)];
  const auto end = LowerBound(line, colLimit);
  if (end == line.begin()) return;
  ChangedAll();
  KeepForJournal(row, 0, colLimit);
  CountCells(line, -1, colLimit);
  line.erase(line.begin(), end);
}

TGridCellStore::TRowCells TGridCellStore::TakeRow(int row, int colLimit) {
  Check(row);
  FollowTakenOut(row, colLimit);
  if (static_cast<std::size_t>(row) >= rows_.size()) return TRowCells();
  ChangedAll();
  KeepForJournal(row, 0, colLimit);
  Line& line = rows_[static_cast<std::size_t>(row)];
  CountCells(line, -1, colLimit);
  Line tail = SplitTail(line, colLimit);
  Line head = std::move(line);
  line = std::move(tail);
  return TRowCells(std::move(head));
}

void TGridCellStore::PutRow(int row, TRowCells cells, int colLimit) {
  Check(row);
  FollowTakenOut(row, colLimit);
  ChangedAll();
  KeepForJournal(row, 0, colLimit);
  Line& line = LineAt(row);
  Line tail = SplitTail(line, colLimit);
  CountCells(line, -1);
  line = std::move(cells.cells_);
  line.erase(LowerBound(line, colLimit), line.end());
  CountCells(line, 1);
  if (!line.empty()) NoteColumn(line.back().col);
  line.insert(line.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
}

const std::string& TGridCellStore::TRowCells::Text(int col) const {
  const Cell* cell = FindIn(cells_, col);
  return cell != nullptr ? cell->text : NoText();
}

TObject* TGridCellStore::TRowCells::Object(int col) const {
  const Cell* cell = FindIn(cells_, col);
  return cell != nullptr ? cell->object : nullptr;
}

int TGridCellStore::TRowCells::NodeLevel(int col) const {
  const Cell* cell = FindIn(cells_, col);
  return cell != nullptr ? cell->nodeLevel : 0;
}

void TGridCellStore::TRowCells::SetNodeLevel(int col, int level) {
  Check(col);
  PlaceIn(cells_, col).nodeLevel = level;
  TidyIn(cells_, col);
}

void TGridCellStore::TRowCells::Set(int col, std::string text, TObject* object) {
  Check(col);
  Cell& cell = PlaceIn(cells_, col);
  cell.text = std::move(text);
  cell.object = object;
  TidyIn(cells_, col);
}

}  // namespace fw
