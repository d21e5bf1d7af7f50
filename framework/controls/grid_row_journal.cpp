/*
 * Records what a run of operations does to a cell store's rows and columns as an ordered list of
 * entries, then answers questions about cells by replaying that list. FoundAt undoes the entries
 * to turn a present place into the place as the run began, and Now applies them forwards. Texts
 * about to be written over are filed under their found place, which Keep works out from the
 * entries recorded so far, so calls must arrive in the order in which the store changes.
 */
#include "framework/controls/grid_row_journal.h"

#include <algorithm>
#include <utility>

#include "framework/controls/grid_index_moves.h"

namespace fw {

namespace {

// Static because Now hands out the address of this string, which must outlive the call.
const std::string& JournalNoText() {
  static const std::string empty;
  return empty;
}

// The text a removal took out of a cell, from its texts by row then column; empty where the cell held none.
const std::string& LeftTextOf(const std::vector<TGridRowJournal::TLeftText>& texts, int row, int col) {
  // The binary search relies on texts being sorted by row, then column; in another order it could
  // miss a text that is there.
  const auto at = std::lower_bound(texts.begin(), texts.end(), std::pair{row, col}, [](const auto& left, auto key) {
    return std::pair{left.row, left.col} < key;
  });
  return at != texts.end() && at->row == row && at->col == col ? at->text : JournalNoText();
}

}  // namespace

// Walks from the newest entry to the oldest, since each entry's indices count rows and columns as
// they stood at that operation.
TGridRowJournal::TFound TGridRowJournal::FoundAt(int col, int row) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    switch (entry->kind) {
      case TKind::Turn: row = IndexTurnedTo(row, entry->first, entry->middle, entry->end); break;
      case TKind::Permute:
        if (row >= entry->first && row < entry->first + static_cast<int>(entry->from.size())) {
          row = entry->from[static_cast<std::size_t>(row - entry->first)];
        }
        break;
      case TKind::Exchanges:
        if (const auto came = entry->cameFrom.find(row); came != entry->cameFrom.end()) row = came->second;
        break;
      case TKind::Delete:
        // With rows 2 to 4 deleted (first 2, end 5), the row now at 2 was at 5.
        if (row >= entry->first) row += entry->end - entry->first;
        break;
      // The swapped arguments undo the move: after column 1 moved to 3, column 3 leads back to 1
      // and column 1 to 2.
      case TKind::ColumnMove: col = MovedIndex(col, entry->end, entry->first); break;
      case TKind::ColumnTurn:
        // By now row has been walked back to the moment of this turn, which is when rowEnd was
        // counted.
        if (row < entry->rowEnd) {
          col = IndexTurnedTo(col, entry->first, entry->middle, entry->end);
          // A cell the turn emptied: its text as found left with the turn.
          if (entry->emptied && col >= entry->first && col < entry->middle) return TFound{-1, -1};
        }
        break;
      case TKind::ColumnDelete:
        if (col >= entry->first) ++col;
        break;
    }
  }
  return TFound{row, col};
}

bool TGridRowJournal::Keeps(int col, int row) const {
  const TFound found = FoundAt(col, row);
  // An emptied cell's -1 fails here too, so nothing is kept for it.
  if (found.row < 0 || found.row >= reachRows_ || found.col < 0 || found.col >= reachCols_) return false;
  return !kept_.contains(Key(found.col, found.row));
}

void TGridRowJournal::Keep(int col, int row, const std::string& text) {
  const TFound found = FoundAt(col, row);
  if (found.row < 0 || found.row >= reachRows_ || found.col < 0 || found.col >= reachCols_) return;
  // The first text kept for a found place wins, because a later one would be text the run itself
  // wrote.
  if (!kept_.try_emplace(Key(found.col, found.row), text).second) return;
  ++cellsHeld_;
  NoteHeldText(found.col, text);
}

void TGridRowJournal::NoteHeldText(int col, const std::string& text) {
  if (text.empty()) return;
  const auto at = static_cast<std::size_t>(col);
  if (at >= heldTextIn_.size()) heldTextIn_.resize(at + 1, false);
  heldTextIn_[at] = true;
}

TGridRowJournal::TNow TGridRowJournal::Now(int col, int row) const {
  // Kept texts come before the walk: if a cell was written over and its row then deleted, the
  // deleted line carries the newer text, and only kept_ has the one as found. The returned pointer
  // refers into the journal and must not outlive it.
  if (!kept_.empty()) {
    if (const auto kept = kept_.find(Key(col, row)); kept != kept_.end()) return TNow{-1, -1, &kept->second};
  }
  for (const TEntry& entry : entries_) {
    switch (entry.kind) {
      case TKind::Turn: row = TurnedIndex(row, entry.first, entry.middle, entry.end); break;
      case TKind::Permute:
        if (row >= entry.first && row < entry.first + static_cast<int>(entry.to.size())) {
          row = entry.to[static_cast<std::size_t>(row - entry.first)];
        }
        break;
      case TKind::Exchanges:
        if (const auto went = entry.wentTo.find(row); went != entry.wentTo.end()) row = went->second;
        break;
      case TKind::Delete:
        if (row >= entry.end) {
          row -= entry.end - entry.first;
        } else if (row >= entry.first) {
          const auto k = static_cast<std::size_t>(row - entry.first);
          // A deletion may reach past the lines the store had; such rows read as empty.
          if (k >= entry.lines.size()) return TNow{-1, -1, &JournalNoText()};
          const TStoredLine& line = entry.lines[k];
          const auto cell =
              std::lower_bound(line.begin(), line.end(), col, [](const TStoredCell& c, int at) { return c.col < at; });
          return TNow{-1, -1, cell != line.end() && cell->col == col ? &cell->text : &JournalNoText()};
        }
        break;
      case TKind::ColumnMove: col = MovedIndex(col, entry.first, entry.end); break;
      case TKind::ColumnTurn:
        if (row < entry.rowEnd) {
          if (entry.emptied && col >= entry.first && col < entry.middle) {
            return TNow{-1, -1, &LeftTextOf(entry.texts, row, col)};
          }
          col = TurnedIndex(col, entry.first, entry.middle, entry.end);
        }
        break;
      case TKind::ColumnDelete:
        if (col == entry.first) return TNow{-1, -1, &LeftTextOf(entry.texts, row, col)};
        if (col > entry.first) --col;
        break;
    }
  }
  return TNow{row, col, nullptr};
}

// The found column is compared with each entry without being followed through them: until the
// first entry that reaches it its index is unchanged, and that entry already settles the answer.
bool TGridRowJournal::ColumnStayed(int col) const {
  return std::none_of(entries_.begin(), entries_.end(), [col](const TEntry& entry) {
    switch (entry.kind) {
      // For a move, first and end are source and target, so either may be the larger.
      case TKind::ColumnMove: return col >= std::min(entry.first, entry.end) && col <= std::max(entry.first, entry.end);
      case TKind::ColumnTurn: return col >= entry.first && col < entry.end;
      case TKind::ColumnDelete: return col >= entry.first;
      default: return false;
    }
  });
}

bool TGridRowJournal::HeldTextIn(int col) const {
  if (col >= 0 && static_cast<std::size_t>(col) < heldTextIn_.size() && heldTextIn_[static_cast<std::size_t>(col)]) {
    return true;
  }
  // What the deletions and the columns' removals took out, looked at only when asked: a found column is the
  // column it was until a column moved, which the caller asks about apart.
  for (const TEntry& entry : entries_) {
    for (const TStoredLine& line : entry.lines) {
      for (const TStoredCell& cell : line) {
        if (cell.col == col && !cell.text.empty()) return true;
      }
    }
    for (const TLeftText& left : entry.texts) {
      if (left.col == col && !left.text.empty()) return true;
    }
  }
  return false;
}

void TGridRowJournal::RowsTurned(int first, int middle, int end) {
  // If either part is empty, the turn moves nothing and needs no entry.
  if (first >= middle || middle >= end) return;
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::Turn;
  entry.first = first;
  entry.middle = middle;
  entry.end = end;
}

void TGridRowJournal::RowsPermuted(int first, const std::vector<int>& order) {
  if (order.empty()) return;
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::Permute;
  entry.first = first;
  entry.from = order;
  entry.to.resize(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    // The order must name each row of the block exactly once, as absolute rows, or this index
    // leaves the vector. With first 5 and order {7, 5, 6}, to becomes {6, 7, 5}: row 5 went to 6,
    // 6 to 7 and 7 to 5.
    entry.to[static_cast<std::size_t>(order[k] - first)] = first + static_cast<int>(k);
  }
}

void TGridRowJournal::RowsExchanged(int row1, int row2) {
  if (row1 == row2) return;
  // Successive exchanges share one entry; another operation in between starts a new one, as row
  // numbers may then mean different lines.
  if (entries_.empty() || entries_.back().kind != TKind::Exchanges) entries_.emplace_back().kind = TKind::Exchanges;
  TEntry& entry = entries_.back();
  // The lines at row1 and row2 trade places: each one's origin goes with it.
  const auto origin = [&entry](int row) {
    const auto came = entry.cameFrom.find(row);
    return came != entry.cameFrom.end() ? came->second : row;
  };
  // Both origins are read before either is placed, since placing changes the map. Exchanging 1
  // with 2, then 2 with 3, leaves row 1 from 2, row 2 from 3 and row 3 from 1.
  const int from1 = origin(row1);
  const int from2 = origin(row2);
  const auto place = [&entry](int row, int from) {
    // A line back at its own row is dropped from both maps, so exchanging the same pair twice
    // leaves nothing.
    if (row == from) {
      entry.cameFrom.erase(row);
      entry.wentTo.erase(from);
    } else {
      entry.cameFrom[row] = from;
      entry.wentTo[from] = row;
    }
  };
  place(row1, from2);
  place(row2, from1);
}

void TGridRowJournal::RowsDeleted(int row, int count, std::vector<TStoredLine> lines) {
  if (count <= 0) return;
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::Delete;
  entry.first = row;
  entry.end = row + count;
  for (const TStoredLine& line : lines) cellsHeld_ += line.size();
  entry.lines = std::move(lines);
}

void TGridRowJournal::ColumnMoved(int from, int to) {
  if (from == to) return;
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::ColumnMove;
  entry.first = from;
  entry.end = to;
  columnsMoved_ = true;
}

void TGridRowJournal::ColumnsTurned(int rowEnd, int first, int middle, int end, bool emptied,
                                    std::vector<TLeftText> texts) {
  // No early return for a turn that shifts nothing: with middle equal to end, an emptying turn
  // still has texts to hold.
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::ColumnTurn;
  entry.rowEnd = rowEnd;
  entry.first = first;
  entry.middle = middle;
  entry.end = end;
  entry.emptied = emptied;
  cellsHeld_ += texts.size();
  entry.texts = std::move(texts);
  columnsMoved_ = true;
}

void TGridRowJournal::ColumnDeleted(int col, std::vector<TLeftText> texts) {
  TEntry& entry = entries_.emplace_back();
  entry.kind = TKind::ColumnDelete;
  entry.first = col;
  // Counted before the move below, which takes the texts out of the parameter.
  cellsHeld_ += texts.size();
  entry.texts = std::move(texts);
  columnsMoved_ = true;
}

}  // namespace fw
