// What a step on rows or columns changed, found from the record the cell store keeps while the step runs
// (fw::TGridRowJournal: where each row's line went, the texts the step wrote over or took out of the grid), so
// that no cell is copied before the step: after it, the text now at a place is compared with the text that
// stood there as the step began, read where the record says that row's line is now or from what it kept.
// The smallest rectangle over the differing cells is found from its edges inwards: the rows from the top and
// from the bottom, then the columns from the left and the right between them, each scan stopping at the first
// difference.
//
// A grid whose shown texts are not its stored ones (a handler or a derived grid makes them, or merged areas
// stand as the step begins: a covered cell reads as its base's text) has its cells recorded whole before and
// after the step instead (TCellsAsFound); a group header's count beside its value, the one shown text the grid
// makes itself, is recorded for that column alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/controls/grid_row_journal.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/model/cells_as_found.h"

namespace ui {

class TVxStringGrid;

// What the last step's comparison cost: the cells whose texts the record kept, and the cells compared after it.
struct TStepComparisonCost {
  std::size_t cellsKept = 0;
  std::size_t cellsCompared = 0;
};

class TRowColumnStepChanges {
 public:
  // Starts the record in the grid's cell store: the step's cells are those of every store column from firstCol on,
  // in every row from firstRow on.
  TRowColumnStepChanges(TVxStringGrid& grid, fw::TGridCellStore& store, int firstRow, int firstCol);
  ~TRowColumnStepChanges();
  TRowColumnStepChanges(const TRowColumnStepChanges&) = delete;
  TRowColumnStepChanges& operator=(const TRowColumnStepChanges&) = delete;

  // Once the step is done: the smallest rectangle (store columns, rows, inclusive) over the cells whose text
  // differs from as the step found it (a cell past the grid then or now reading as empty), or none.
  std::optional<fw::TRect> Changed();
  TStepComparisonCost Cost() const;

 private:
  // The text that stood at a place as the step began, and the one there now.
  const std::string& Before(int col, int row);
  const std::string& Now(int col, int row);
  bool Differs(int col, int row);

  TVxStringGrid& grid_;
  fw::TGridCellStore& store_;
  int firstRow_;
  int firstCol_;
  // Whole records before and after, for a grid whose shown texts the record cannot name.
  std::optional<TCellsAsFound> whole_;
  fw::TGridRowJournal journal_;
  int foundCols_ = 0;
  // The shown texts of the group count's column from firstRow on, as found; none while no count shows.
  std::optional<std::vector<std::string>> countColumn_;
  // Read at the comparison.
  int nowRows_ = 0;
  int nowCols_ = 0;
  bool nowStored_ = true;
  bool nowCountStored_ = true;
  std::string shown_;
  std::size_t compared_ = 0;
  bool attached_ = false;
};

}  // namespace ui
