#pragma once
// What a run of operations did to a cell store's rows and columns, kept while the run goes on so that the texts
// the cells held as it began can be read afterwards without a copy of the cells. The store tells the journal
// where its lines went (turned, permuted, exchanged, deleted) and where the cells of its columns went (moved,
// turned, deleted), hands it the lines and the texts that leave it, and before it writes over a cell hands it the
// text it held. A cell is named by its place as the run began (its "found" row and column); the journal says
// where that cell is now, or the text it held when the run wrote over it or took it out.
//
// The cost follows the run: each operation is one entry (a permutation keeps its order, exchanges are kept by the
// rows they moved); the lines a deletion takes out are moved into its entry, not copied, and so are the texts a
// column's removal takes out; a text written over is copied once.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

class TObject;

// A cell as the store keeps it: its column, node level, text and object.
struct TStoredCell {
  int col = 0;
  int nodeLevel = 0;
  std::string text;
  TObject* object = nullptr;
};
using TStoredLine = std::vector<TStoredCell>;  // ordered by column

class TGridRowJournal {
 public:
  // reachRows, reachCols: the cells whose texts as found matter (rows 0 .. reachRows - 1, columns 0 ..
  // reachCols - 1); the others held nothing anyone compares.
  TGridRowJournal(int reachRows, int reachCols) : reachRows_(reachRows), reachCols_(reachCols) {}

  // ---- Told by the store before each operation ----------------------------------------------------------------
  // The found place of the cell at col, row now (a place that came from past the store's end was empty).
  struct TFound {
    int row;
    int col;
  };
  TFound FoundAt(int col, int row) const;
  // Whether the text of the cell now at col, row as found is still to be kept before a write over it.
  bool Keeps(int col, int row) const;
  // Keeps the text (as found) of the cell now at col, row: written over next. What was kept of it before stays.
  void Keep(int col, int row, const std::string& text);
  // Rows first .. end - 1 turned as std::rotate turns them, middle coming to first.
  void RowsTurned(int first, int middle, int end);
  // Row first + k took what row order[k] held.
  void RowsPermuted(int first, const std::vector<int>& order);
  void RowsExchanged(int row1, int row2);
  // Rows row .. row + count - 1 left the store, the rows after them moving up; lines holds those the store had
  // (the first lines.size() of them), moved out of it.
  void RowsDeleted(int row, int count, std::vector<TStoredLine> lines);
  // Column from took place to, the columns between shifting by one towards from, in every row.
  void ColumnMoved(int from, int to);
  // In rows 0 .. rowEnd - 1, columns first .. end - 1 turned as std::rotate turns them, middle coming to first;
  // when emptied, the texts of columns first .. middle - 1 left the store first: texts holds them (row, column,
  // text), moved out of it.
  struct TLeftText {
    int row;
    int col;
    std::string text;
  };
  void ColumnsTurned(int rowEnd, int first, int middle, int end, bool emptied, std::vector<TLeftText> texts);
  // The column left every row, the columns after it moving left; texts: its texts, moved out of the store.
  void ColumnDeleted(int col, std::vector<TLeftText> texts);

  // ---- Read after the run --------------------------------------------------------------------------------------
  int ReachRows() const { return reachRows_; }
  int ReachCols() const { return reachCols_; }
  // Where the cell found at col, row is now; or, when the run wrote over it or took it out, the text it held.
  struct TNow {
    int row = -1;
    int col = -1;
    const std::string* text = nullptr;  // when not null: the text as found
  };
  TNow Now(int col, int row) const;
  // Whether a column moved during the run (a found column then may be another column now).
  bool ColumnsMoved() const { return columnsMoved_; }
  // Whether the found column is the same column now in every row: no column operation reached it.
  bool ColumnStayed(int col) const;
  // Whether a text kept or taken out of the store in the found column is not empty.
  bool HeldTextIn(int col) const;
  // The cells whose texts the journal holds: the cost of what the run wrote over or took out.
  std::size_t CellsHeld() const { return cellsHeld_; }

 private:
  enum class TKind { Turn, Permute, Exchanges, Delete, ColumnMove, ColumnTurn, ColumnDelete };
  struct TEntry {
    TKind kind;
    // Rows (or columns) first .. end - 1, middle as in a turn; for a column turn, rowEnd.
    int first = 0;
    int middle = 0;
    int end = 0;
    int rowEnd = 0;
    bool emptied = false;  // a column turn's: columns first .. middle - 1 emptied first
    // A permutation: from[k], where row first + k came from; to[k], where row first + k went.
    std::vector<int> from;
    std::vector<int> to;
    // Exchanges: only the rows that moved.
    std::unordered_map<int, int> cameFrom;
    std::unordered_map<int, int> wentTo;
    std::vector<TStoredLine> lines;  // a deletion's
    std::vector<TLeftText> texts;    // a column's removal's, by row then column
  };
  // The text of a found cell before the first write over it.
  static long long Key(int col, int row) { return (static_cast<long long>(row) << 32) | static_cast<unsigned>(col); }
  void NoteHeldText(int col, const std::string& text);

  int reachRows_;
  int reachCols_;
  std::vector<TEntry> entries_;
  std::unordered_map<long long, std::string> kept_;
  std::vector<bool> heldTextIn_;
  bool columnsMoved_ = false;
  std::size_t cellsHeld_ = 0;
};

}  // namespace fw
