// The cells of a grid as a plain model for tests of column operations: one list of texts per real column, row by
// row, with the column a grouping took out kept apart. Columns inserted, removed and moved change the model as
// the grid's operations of the same names change the grid; Ungrouped gives the columns as they must stand once
// the grid is ungrouped and every row and column shows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/grid/string_grid.h"

namespace ui::testing {

struct GroupedColumnsModel {
  std::vector<std::vector<std::string>> cols;
  std::vector<std::string> groupCol;
  // The group column comes back in front of the column at this place; -1 while the grid is not grouped.
  int groupPlace = -1;

  // The grid's cells, the model of a grid about to be grouped on groupedCol (-1: not grouped).
  void Take(const std::vector<std::vector<std::string>>& cells, int groupedCol) {
    cols = cells;
    groupPlace = groupedCol;
    if (groupedCol < 0) return;
    groupCol = cols[static_cast<std::size_t>(groupedCol)];
    cols.erase(cols.begin() + groupedCol);
  }
  // Columns inserted at col: the group column keeps its place among the others.
  void Insert(int col, int count) {
    const std::size_t rows = cols.empty() ? groupCol.size() : cols[0].size();
    cols.insert(cols.begin() + col, static_cast<std::size_t>(count), std::vector<std::string>(rows));
    if (groupPlace >= col) groupPlace += count;
  }
  void Remove(int col) {
    cols.erase(cols.begin() + col);
    if (groupPlace > col) groupPlace = std::max(1, groupPlace - 1);
  }
  // A column taken out at from and put in at to: one that crosses the group column's place changes sides.
  void Move(int from, int to) {
    std::vector<std::string> moved = cols[static_cast<std::size_t>(from)];
    Remove(from);
    Insert(to, 1);
    cols[static_cast<std::size_t>(to)] = moved;
  }
  std::vector<std::vector<std::string>> Ungrouped() const {
    std::vector<std::vector<std::string>> all = cols;
    if (groupPlace >= 0) all.insert(all.begin() + groupPlace, groupCol);
    return all;
  }
};

// Every real column's raw texts, row by row, over the rows the grid shows.
inline std::vector<std::vector<std::string>> CellsByRealColumn(TVxStringGrid* grid) {
  std::vector<std::vector<std::string>> cols;
  for (int col = 0; col < grid->GetColCountEx(); ++col) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid->RowCount(); ++row) texts.push_back(grid->GetRawCellText(col, row));
    cols.push_back(texts);
  }
  return cols;
}

}  // namespace ui::testing
