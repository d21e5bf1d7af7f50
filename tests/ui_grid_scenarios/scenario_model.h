// The plain model beside a scenario's grid: its rows in real order (shown and hidden) with their texts, one per
// real column, and which columns are hidden. Each row carries a key that the grid holds too, in a hidden key
// column, so that a row is known wherever the grid put it.
//
// After every action the grid is read (GridSnapshot) and reconciled with the model: the action either told
// the model exactly what the grid must look like, or it allows named freedoms (a new order of the rows, rows
// shown or hidden, new rows, cells that may take a text by a narrower rule). What is allowed is then taken
// into the model; everything else must be equal. The model's rows stand in real order, each hidden one where
// the grid would show it again (its real index), so that an action that keeps the order keeps that of the
// hidden rows among the shown ones too.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui::scenarios {

// A cell's text for a message or a trace: a control character (a 16-bit text's zero bytes, a line break) as \xNN.
std::string Printable(const std::string& text);

struct ModelRow {
  std::string key;  // empty for a row the grid made and the model has not named yet
  std::vector<std::string> texts;
  int hidden = -1;  // -1 shown; 0 hidden by a node; n > 0 hidden by hide level n
};

struct GridSnapshot {
  struct Row {
    std::string key;
    std::vector<std::string> texts;
    int real = -1;  // a hidden row's real index (its place among all rows, shown and hidden)
  };
  std::vector<Row> shown;   // in display order
  std::vector<Row> hidden;  // in the store's order
  std::vector<bool> colHidden;
  int keyCol = -1;
  int fixedRows = 0;  // as the grid counts them now
};

// What an action lets the grid do beyond the model's prediction.
struct Allowance {
  bool orderFree = false;       // the normal shown rows may come in another order
  bool visibilityFree = false;  // rows may be shown or hidden (the newly hidden ones take hiddenLevel)
  int hiddenLevel = 0;
  bool newRows = false;  // rows the model does not know may appear (empty unless newRowTexts)
  bool newRowTexts = false;
  bool rowsMayGo = false;        // rows may leave the grid
  bool columnOrderFree = false;  // the shown columns may come in another order
  // Cells (row key, real column) that may take another text, when rule accepts it (no rule: any text).
  std::set<std::pair<std::string, int>> freeCells;
  std::set<int> freeColumns;  // every cell of these real columns
  std::set<std::string> unmatchedRows;  // rows (keys) whose texts do not tell moved columns apart (figures)
  std::function<bool(const std::string& key, int col, const std::string& before, const std::string& after)> rule;
  bool Any() const {
    return orderFree || visibilityFree || newRows || rowsMayGo || columnOrderFree || !freeCells.empty() ||
           !freeColumns.empty();
  }
};

class GridModel {
 public:
  std::vector<ModelRow> rows;
  std::vector<bool> colHidden;
  int keyCol = 0;
  int fixedRows = 0;
  int fixedFooters = 0;
  int hideLevels = 0;
  // After a reconciliation that took in a new order of the columns: the column each real column came from
  // (empty when none moved).
  std::vector<int> columnsFrom;

  int ShownCount() const;
  // The model index of the shown row at a display row; -1 outside.
  int ShownIndex(int displayRow) const;
  int DisplayCols() const;
  int RealCol(int displayCol) const;
  int RealCols() const { return static_cast<int>(colHidden.size()); }
  // The display rows of the normal shown rows: fixedRows .. ShownCount - fixedFooters - 1.
  int FirstNormal() const { return fixedRows; }
  int EndNormal() const { return ShownCount() - fixedFooters; }

  // Exact changes, as the Parts lay them down.
  void InsertShownRows(int displayRow, int count);
  void RemoveShownRows(int displayRow, int count);
  void MoveShownRow(int from, int to);
  void InsertColumns(int realCol, int count);
  void RemoveColumns(int realCol, int count);
  void MoveColumn(int fromReal, int toReal);
  std::string& Text(int displayCol, int displayRow);

  // Compares the grid with the model under the allowance; on success the allowed changes are taken in and
  // the keys the new rows need are returned (display row, key) for the runner to write into the grid; a new
  // row hidden at once is given as -1 - its index in the hidden-row store.
  bool Reconcile(const GridSnapshot& grid, const Allowance& allow, std::string& error,
                 std::vector<std::pair<int, std::string>>& newKeys);
  std::string NewKey() { return "#" + std::to_string(nextKey_++); }
  std::string Describe() const;

 private:
  int nextKey_ = 1;
};

}  // namespace ui::scenarios
