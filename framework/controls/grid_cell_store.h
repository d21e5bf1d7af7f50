#pragma once
// The cells of a string grid: a text, an object slot and a node level per cell, kept only for cells that hold
// something.
// The store knows nothing of the grid's counts: a cell is kept wherever it was written, so cells beyond
// the grid's columns and rows stay until they are overwritten, and show again when the grid grows. The
// objects in the slots belong to whoever put them there; the store never frees one. A negative column
// or row raises EListError.
//
// Layout: one line object per row, in a vector indexed by row; a line keeps its cells in a small array
// ordered by column. Moving, exchanging or reordering rows moves line objects, never the cells' texts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/cell_text_writes.h"
#include "framework/controls/grid_row_journal.h"
#include "framework/controls/grid_types.h"
#include "framework/rtl/cache_line.h"
#include "framework/rtl/object.h"

namespace fw {

class TGridCellStore {
 public:
  // A text for a column of one row, for SetTexts.
  struct TColumnText {
    int col = 0;
    std::string_view text;
  };

  // The text stays valid until the store changes. A row filled from column 0 on keeps each cell at its column's
  // index, where a scan over many cells finds it without a call.
  const std::string& Text(int col, int row) const {
    if (col >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
      const Line& line = rows_[static_cast<std::size_t>(row)];
      const auto at = static_cast<std::size_t>(col);
      if (at < line.size() && line[at].col == col) return line[at].text;
    }
    return TextOutOfPlace(col, row);
  }
  void SetText(int col, int row, std::string text);
  // As SetText for each of the texts in turn, into one row: a row filled from left to right (a file read
  // line by line) gets its cells appended to one buffer, each text copied once. A negative index raises
  // EListError before anything is written.
  void SetTexts(int row, std::span<const TColumnText> texts);
  TObject* Object(int col, int row) const;
  void SetObject(int col, int row, TObject* object);
  // How many of the owner's nodes hold the cell (the owner keeps it in its first column): kept with the cell
  // through every move of rows and columns as its text is, and no change of its texts or objects (it counts
  // in no revision). Emptying the cell's object slot resets it, as the look the object held goes.
  int NodeLevel(int col, int row) const;
  void SetNodeLevel(int col, int row, int level);
  // Each of rows first .. end - 1 gets delta added to its cell's level in the column.
  void AddToNodeLevels(int col, int first, int end, int delta);
  // Text and Object (and NodeLevel, when asked) in one look-up, for a scan over many cells.
  const std::string& TextAndObject(int col, int row, TObject*& object, int* level = nullptr) const;
  // Asks the processor to bring the row's cells from the column's index on (the first ones by default) into its
  // caches: a scan over many rows reads each row's cells from a block of their own, which it cannot foresee.
  // Reads no cell, and a row not in the store is passed over.
  void Prefetch(int row, int col = 0) const {
    if (static_cast<std::size_t>(row) >= rows_.size()) return;
    const Line& line = rows_[static_cast<std::size_t>(row)];
    if (line.empty()) return;
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(col, 0)), line.size() - 1);
    const char* cell = reinterpret_cast<const char*>(line.data() + at);
    AskForCacheLine(cell);
    AskForCacheLine(cell + 64);
  }
  // Calls visit(row) once for each of rows first .. end - 1, the rows the store keeps in the order their lines lie
  // in memory (a scan of a sorted grid in the rows' order would wait for each line's), asking for their cells from
  // column col on some rows ahead, then the rows past them in order. The visit must not change the store.
  template <class Visit>
  void VisitRowsByPlace(int first, int end, int col, Visit visit) const {
    first = std::max(first, 0);
    VisitAskingAhead(
        RowsByPlace(static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(end, 0))),
        [&](int row) { Prefetch(row, col); }, visit);
    for (int row = std::max(first, static_cast<int>(rows_.size())); row < end; ++row) visit(row);
  }
  // The cells whose object slot is not empty, wherever they lie, row by row from the top left.
  std::vector<TGridCoord> ObjectCells() const;
  // Whether a cell of columns first .. end - 1 in rows 0 .. rowEnd - 1 holds an object: the rows are looked
  // through only when a cell of those columns holds one somewhere in the store.
  bool HoldsObject(int rowEnd, int first, int end) const;
  // Whether a cell of the column holds a text (an object), in any row the store keeps (beyond the grid's rows too).
  bool ColumnHoldsText(int col) const {
    return col >= 0 && static_cast<std::size_t>(col) < textsIn_.size() && textsIn_[static_cast<std::size_t>(col)] > 0;
  }
  bool ColumnHoldsObject(int col) const { return ObjectCount(col) > 0; }
  // How many cells of the column hold an object, in every row the store keeps.
  int ObjectCount(int col) const {
    return col >= 0 && static_cast<std::size_t>(col) < objectsIn_.size() ? objectsIn_[static_cast<std::size_t>(col)]
                                                                         : 0;
  }

  // The store numbers its revisions: each text or object a write changes (a write of what a cell holds already is
  // none), and each move, exchange, copy, emptying or removal of rows or columns, is one. What is worked out from
  // the cells (a footer's figures) keeps the revision it was worked out at and asks whether one since then touched
  // a column; a revision of the cells' places touches every column. (No event is told from it: the change events
  // compare values, fw::THeardValue.)
  std::uint64_t Revision() const { return revision_; }
  bool ColumnRevisedSince(int col, std::uint64_t mark) const;
  // Whether a change since the mark moved, exchanged, copied, emptied or removed rows or columns.
  bool PlacesRevisedSince(std::uint64_t mark) const { return placesRevised_ > mark; }
  // The texts the writes changed, with what each cell held before (cell_text_writes.h), kept while someone follows
  // them: the follower has the record forget the writes it took in, and stop when it no longer follows.
  const TCellTextWrites& TextWrites() const { return textWrites_; }
  void ForgetTextWritesUpTo(std::uint64_t change) { textWrites_.ForgetUpTo(change); }
  void StopRecordingTextWrites() { textWrites_.StopRecording(); }
  // The watch is called at the first change after ArmRevisionWatch, which that change disarms: whoever showed
  // what it worked out from the cells is told once that it no longer holds (it arms the watch again when it
  // worked it out anew). Null: none.
  void SetRevisionWatch(std::function<void()> watch) { watch_ = std::move(watch); }
  void ArmRevisionWatch() { watchArmed_ = true; }

  // Cells the store follows through every change of the cells' places (the cell an edit belongs to, the cell a
  // value was read from), each at a place number of its own: each operation below that moves rows or columns
  // moves them as it moves the cells, a text or object written leaves them where they are. An operation that
  // takes a followed cell out (its row or column deleted, emptied by EmptyRow or by EmptyAndRotateColumns, taken
  // out by TakeRow, written over by CopyRow or PutRow) ends its following: Followed() names no cell then,
  // {-1, -1}. The operations that take a row or column limit move one only where they move its cell.
  static constexpr int kFollowedCells = 2;
  struct TFollowedCell {
    int index;  // 0 .. kFollowedCells - 1
  };
  void Follow(TFollowedCell which, TGridCoord cell) { FollowedAt(which) = cell; }
  TGridCoord Followed(TFollowedCell which) const { return followed_[static_cast<std::size_t>(which.index)]; }
  // One row the store follows the same way, apart from the cell (the row a sort keeps current): it goes where
  // the row operations take the cells of its first columns, and no longer names a row (-1) once one of them
  // takes those out; a column operation leaves it in its row.
  void FollowRow(int row) { followedRow_ = row; }
  int FollowedRow() const { return followedRow_; }

  // The journal told of every operation below that moves rows or columns and handed what each takes out of the
  // store and the texts each writes over, while it is set (null: none); whoever sets it clears it before it goes.
  void SetRowJournal(TGridRowJournal* journal) { journal_ = journal; }

  // Row (column) from takes place to; the rows between shift by one towards from.
  void MoveRow(int from, int to);
  void MoveColumn(int from, int to);
  // In rows 0 .. rowEnd - 1, the cells of columns first .. end - 1 turn as std::rotate turns them: column
  // middle becomes column first. The other cells stay. The turn says which side held cells: cameRound, a cell
  // of columns middle .. end - 1 (false: columns first .. first + end - middle - 1 are empty in those rows
  // now); wentRound, a cell of columns first .. middle - 1 (false: the columns from first + end - middle on).
  struct TColumnTurn {
    bool cameRound = false;
    bool wentRound = false;
  };
  TColumnTurn RotateColumns(int rowEnd, int first, int middle, int end);
  // A run of equal texts down a column: its first row and its text (a row without a cell there has the empty one).
  struct TTextRun {
    int row = 0;
    std::string text;
  };
  // A run of one change down a column's node levels: its first row and what each row's level gets added.
  struct TLevelRun {
    int row = 0;
    int delta = 0;
  };
  // Runs, here and below, reach each to the next run's row, the last to the operation's row end; rows before the
  // first run are left as they are. Noted row by row, a run starts at the row unless its value goes on the last.
  static void NoteRun(std::vector<TTextRun>& runs, std::size_t row, const std::string& text);
  static void NoteRun(std::vector<TLevelRun>& runs, std::size_t row, int delta);
  // A change of one column's node levels, made by a turn of the columns after it as it passes each row: none when
  // col is negative. A col at or after the turn's first column raises EListError before anything changes.
  struct TLevelChange {
    int col = -1;
    std::vector<TLevelRun> runs;
    bool empty() const { return col < 0 || runs.empty(); }
  };
  // Each level change made (AddToNodeLevels), in rows 0 .. rowEnd - 1.
  void ChangeLevels(int rowEnd, const TLevelChange& levels);
  // What a column put in comes with: its texts, as runs, and a change of the levels of a column before it.
  struct TColumnComing {
    std::vector<TTextRun> texts;
    TLevelChange levels;
    bool empty() const { return texts.empty() && levels.empty(); }
  };
  // As RotateColumns(rowEnd, first, middle, end) and then PutColumnComing(rowEnd, first, coming): a column put
  // in with its texts, and the levels changed beside it. Each line is passed once when no journal is kept (with
  // one, the texts are written after the turn).
  TColumnTurn RotateColumnsIn(int rowEnd, int first, int middle, int end, TColumnComing coming);
  // Each text of coming that is not empty written to column col (SetText) and its level change made
  // (ChangeLevels), in rows 0 .. rowEnd - 1.
  void PutColumnComing(int rowEnd, int col, const TColumnComing& coming);
  // The column's texts in rows 0 .. rowEnd - 1, as runs.
  std::vector<TTextRun> TextRuns(int col, int rowEnd) const;
  // As emptying the texts of columns first .. middle - 1 in rows 0 .. rowEnd - 1 (a cell left with nothing
  // leaves its row) and then RotateColumns(rowEnd, first, middle, end), in one pass over the rows; middle may
  // equal end (the columns are only emptied). runsOfFirst, when given, receives column first's texts as they
  // were, as TextRuns gives them. levels, when given: a change of an earlier column's levels made in the same pass.
  TColumnTurn EmptyAndRotateColumns(int rowEnd, int first, int middle, int end,
                                    std::vector<TTextRun>* runsOfFirst = nullptr, const TLevelChange* levels = nullptr);
  // The row (column) leaves the store; every row (column) after it moves up (left) by one.
  void DeleteRow(int row);
  void DeleteColumn(int col);
  // As count calls of DeleteRow(row).
  void DeleteRows(int row, int count);

  // The operations below act on the cells of the columns before colLimit only; the cells of a row at or
  // beyond it stay in that row.
  // Row first + k takes what row order[k] held, for every k; order names each of the rows first ..
  // first + order.size() - 1 once (else EListError, and nothing changed).
  void PermuteRows(int first, const std::vector<int>& order, int colLimit);
  // Rows first .. end - 1 turned as std::rotate turns them: row middle becomes row first.
  void RotateRows(int first, int middle, int end, int colLimit);
  void ExchangeRows(int row1, int row2, int colLimit);
  // Row to gets copies of row from's texts and the same objects; row from is unchanged.
  void CopyRow(int from, int to, int colLimit);
  // Rows from .. from + count - 1 move to to .. to + count - 1 and write over what those held (nothing is
  // freed); a row they leave that none of them comes to is left empty.
  void MoveRowsOnto(int from, int count, int to, int colLimit);
  // Every cell of the row is emptied: no text, no object (nothing is freed).
  void EmptyRow(int row, int colLimit);
  // The row's texts and objects, column 0 to colLimit - 1, taken out of the store (the row is left empty)
  // and put back into a row, replacing what it held.
  class TRowCells;
  TRowCells TakeRow(int row, int colLimit);
  void PutRow(int row, TRowCells cells, int colLimit);

 private:
  using Cell = TStoredCell;
  using Line = TStoredLine;  // ordered by column
  // How far ahead a pass over many rows asks for their entries in the rows' list and for their cells: after a sort
  // a row's line lies anywhere in memory, and a wait for each one in turn would cost the pass most of its time.
  static constexpr std::size_t kEntriesAhead = 32;
  static constexpr std::size_t kLinesAhead = 8;
  // Calls visit(row) for each row of rows in turn, asking for the entry of the row kEntriesAhead places ahead and
  // calling askFor(row) for the row kLinesAhead places ahead.
  template <class AskFor, class Visit>
  void VisitAskingAhead(const std::vector<int>& rows, AskFor askFor, Visit visit) const {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (k + kEntriesAhead < rows.size()) AskForCacheLine(&rows_[static_cast<std::size_t>(rows[k + kEntriesAhead])]);
      if (k + kLinesAhead < rows.size()) askFor(rows[k + kLinesAhead]);
      visit(rows[k]);
    }
  }

 public:
  // A row's cells outside the store (a hidden row's, for instance): read by column, nothing owned but the
  // texts.
  class TRowCells {
   public:
    TRowCells() = default;
    const std::string& Text(int col) const;
    TObject* Object(int col) const;
    int NodeLevel(int col) const;
    // The cell's text and object; its node level stays.
    void Set(int col, std::string text, TObject* object);
    void SetNodeLevel(int col, int level);
    // Asks the processor to bring the last cell, which putting the cells back reads, into its caches.
    void Prefetch() const {
      if (!cells_.empty()) AskForCacheLine(&cells_.back());
    }

   private:
    friend class TGridCellStore;
    explicit TRowCells(Line cells) : cells_(std::move(cells)) {}
    Line cells_;
  };

 private:
  static void Check(int index) {
    if (index < 0) RaiseIndexError(index);
  }
  [[noreturn]] static void RaiseIndexError(int index);
  static const Cell* FindIn(const Line& line, int col);
  // The cell at (col, row), nullptr when the store keeps none; a negative index raises EListError.
  const Cell* FindCell(int col, int row) const;
  const std::string& TextOutOfPlace(int col, int row) const;
  static Cell& PlaceIn(Line& line, int col);
  // RotateColumns, and EmptyAndRotateColumns when emptyFirst.
  // texts: the texts column first comes in with (a column put in), null for none; levels: null for none.
  TColumnTurn TurnColumns(int rowEnd, int first, int middle, int end, bool emptyFirst,
                          const std::vector<TTextRun>* texts = nullptr, const TLevelChange* levels = nullptr,
                          std::vector<TTextRun>* runsOfFirst = nullptr);
  // Rows as a pass over their lines visits them: rows 0 .. rows - 1 in their order, or the rows first .. end - 1
  // the store keeps by where their lines lie in memory. The list lasts until the next call.
  const std::vector<int>& RowsInOrder(std::size_t rows);
  const std::vector<int>& RowsByPlace(std::size_t first, std::size_t end) const;
  // No text, no object and no level: a cell the line need not keep.
  static bool HoldsNothing(const Cell& cell) {
    return cell.text.empty() && cell.object == nullptr && cell.nodeLevel == 0;
  }
  // Drops the cell at col when it holds nothing any more.
  static void TidyIn(Line& line, int col);
  // The cells at or beyond colLimit, taken out of the line (which keeps those before).
  Line SplitTail(Line& line, int colLimit) const;
  // No cell lies at or beyond colLimit: the row operations then move whole lines.
  bool NoTailsAt(int colLimit) const { return colLimit >= colEnd_; }
  void NoteColumn(int col) { colEnd_ = std::max(colEnd_, col + 1); }
  const Line* FindLine(int row) const;
  Line& LineAt(int row);
  void Changed(int col);
  // A text write changed the cell, which held before.
  void TextChanged(int col, int row, std::string before);
  void ChangedAll() {
    placesRevised_ = ++revision_;
    if (watchArmed_) [[unlikely]] TellWatch();
  }
  void TellWatch();
  // The count of cells holding a text (an object), by column.
  static void Count(std::vector<int>& counts, int col, int delta) {
    const auto at = static_cast<std::size_t>(col);
    if (at >= counts.size()) counts.resize(at + 1, 0);
    counts[at] += delta;
  }
  void CountText(int col, int delta) { Count(textsIn_, col, delta); }
  void CountObject(int col, int delta) { Count(objectsIn_, col, delta); }
  // Both counts, delta for each cell of the line before colLimit that holds a text or an object.
  void CountCells(const Line& line, int delta, int colLimit = std::numeric_limits<int>::max()) {
    for (const Cell& cell : line) {
      if (cell.col >= colLimit) break;
      if (!cell.text.empty()) CountText(cell.col, delta);
      if (cell.object != nullptr) CountObject(cell.col, delta);
    }
  }
  // Both counts of columns moved as the counts' indices move: column from takes place to.
  void MoveCounts(int from, int to);
  // Hands the journal the texts of columns lo .. hi - 1 of the row before they are written over or taken out.
  void KeepForJournal(int row, int lo, int hi);

  std::vector<Line> rows_;
  TGridRowJournal* journal_ = nullptr;
  std::vector<int> textsIn_;
  std::vector<int> objectsIn_;
  // The lines of a permutation on their way, empty between two: its room is kept, as a new list of a large
  // grid's size would cost the first touch of every one of its pages each time.
  std::vector<Line> moved_;
  // Where each row of a permutation goes, kept likewise.
  std::vector<int> placed_;
  // The rows a pass over every line visits, in the order it visits them, and the counts that order them by where
  // their lines lie: kept likewise.
  mutable std::vector<int> visit_;
  mutable std::vector<int> placeStarts_;
  // The number of each row's text in a turn that hands out its first column's texts as runs, kept likewise.
  std::vector<int> textNumbers_;
  // Past the highest column a cell may hold: raised by every write, never lowered.
  int colEnd_ = 0;
  std::uint64_t revision_ = 0;
  // The count at the last change of the cells' places, and at the last change of each column's cells.
  std::uint64_t placesRevised_ = 0;
  std::vector<std::uint64_t> colRevised_;
  TCellTextWrites textWrites_;
  std::function<void()> watch_;
  bool watchArmed_ = false;
  std::array<TGridCoord, kFollowedCells> followed_{FollowedNone(), FollowedNone()};
  int followedRow_ = -1;
  static constexpr TGridCoord FollowedNone() { return TGridCoord{-1, -1}; }
  TGridCoord& FollowedAt(TFollowedCell which) {
    if (which.index < 0 || which.index >= kFollowedCells) RaiseIndexError(which.index);
    return followed_[static_cast<std::size_t>(which.index)];
  }
  // The followed cells' and row's places once a row operation on the cells before colLimit moved them:
  // place(row) is where that row's cells go, -1 where they leave the store. A followed cell beyond the
  // limit stays; the followed row is its cells before it.
  template <class Place>
  void FollowRows(int colLimit, Place place) {
    for (TGridCoord& followed : followed_) {
      if (followed.Y < 0 || followed.X >= colLimit) continue;
      const int row = place(followed.Y);
      followed = row < 0 ? FollowedNone() : TGridCoord{followed.X, row};
    }
    if (followedRow_ >= 0 && colLimit > 0) followedRow_ = std::max(place(followedRow_), -1);
  }
  // The followed cells' places once an operation moved their columns: column(col) is where a column goes, -1
  // where it leaves the store (its followed cells then name none); rowEnd: only cells of rows before it move.
  template <class Column>
  void FollowColumns(Column column, int rowEnd = std::numeric_limits<int>::max()) {
    for (TGridCoord& followed : followed_) {
      if (followed.X < 0 || followed.Y >= rowEnd) continue;
      const int col = column(followed.X);
      followed = col < 0 ? FollowedNone() : TGridCoord{col, followed.Y};
    }
  }
  // Follows row1 and row2 trading places, or the row taken out of the store.
  void FollowExchange(int row1, int row2, int colLimit) {
    FollowRows(colLimit, [=](int row) { return row == row1 ? row2 : (row == row2 ? row1 : row); });
  }
  void FollowTakenOut(int taken, int colLimit) {
    FollowRows(colLimit, [=](int row) { return row == taken ? -1 : row; });
  }
};

}  // namespace fw
