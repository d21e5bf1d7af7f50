// The scenario checks of the two kinds of column index: every cell an event reports names a shown real column
// and a row of the grid; every shown cell of a merged area shows the area's one rectangle, beside and across
// hidden columns; the disjunct row and column flags read for every shown row and column; the text of a
// selection (what an OLE drag carries) is the shown cells' texts; and the cell block on the clipboard read
// back as the texts it carries.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/ui_grid_scenarios/scenario_model.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

// Chains onto every event of the grid that names a column or a row (the handlers already bound keep running
// after the check): a column must be a real column of the store that shows (a merged area's base may lie in a
// hidden column), never a display column taken as real; a row a row of the grid, or for the events that name a
// real row one that counts the hidden rows. The column's own events of an action (its sizing, move, sort,
// filter and header menu) must name the real column the action works on, when the action says which.
// Not watched: OnEditCellDone, which reports the cell as it was when the edit ended, the events that name a
// scroll position (OnDragScroll) or a rectangle of shown cells (OnSelectionChanged, OnSelectionResize), and
// OnGetFloatFormat, whose handler, bound at all, makes every number show in its format.
// Install after every other handler of the scenario is bound.
class ReportedCellWatch {
 public:
  void Install(TVxStringGrid* grid);
  // The first problem since the last call; empty when there was none.
  std::string Take();
  // The real columns the action under way works on: its column's own events may name these alone (none:
  // any shown real column). Cleared by Take.
  void ExpectColumns(std::set<int> realCols) { expected_ = std::move(realCols); }
  // How many column events named one of the expected columns since the last Take.
  int ExpectedSeen() const { return expectedSeen_; }

 private:
  // A cell; with noneAllowed a column or row of -1 means no cell (a click outside the cells), with pastAllowed
  // the column may lie past the grid's real ones (a cell of the store beyond them).
  void Report(const char* event, int realCol, int row, bool noneAllowed = false, bool pastAllowed = false);
  // A column's own event. What is checked beside the range: that the column shows (kShown), that it is the
  // action's (kExpected); with kPast the place after the last real column is one too (a drop there).
  enum ColumnCheck : unsigned { kRange = 0, kShown = 1, kExpected = 2, kPast = 4 };
  void ReportColumn(const char* event, int realCol, unsigned checks = kShown | kExpected);
  // A row; with real a row counting the hidden rows; with noneAllowed -1 means no row.
  void ReportRow(const char* event, int row, bool real = false, bool noneAllowed = false);
  void Problem(const std::string& text);

  TVxStringGrid* grid_ = nullptr;
  std::string problem_;
  std::set<int> expected_;
  int expectedSeen_ = 0;
};

// The merged areas as the shown cells place them, and the disjunct flags as read for each shown row and
// column; empty when all hold, else what failed.
std::string CheckShownAreasAndFlags(TVxStringGrid* grid);

// The selection's text (tabs between cells, line breaks between rows) against the plain texts of its shown
// cells, read at the real columns the model gives them; empty when it matches or the selection holds cells
// whose text the copy rewrites (merged, multi-line, encoded, rich or HTML texts) or is not one plain block.
std::string CheckSelectionText(TVxStringGrid* grid, const GridModel& model);

// The cell block on the clipboard as a paste places it: its texts row by row, its width and rows, and whether
// it is a whole grid's block (which lands at a grid's first cell wherever it is pasted, or at its first normal
// cell when the block starts past the corner cell, and grows the grid to hold it).
struct ClipboardBlock {
  std::vector<std::string> texts;
  int width = 0;
  int rows = 0;
  bool wholeGrid = false;
  bool fromCorner = false;  // a whole grid's block whose first cell is the grid's corner cell (0, 0)
};

// The clipboard's cell block, placed into a scratch grid. False when the clipboard holds no block that places.
bool ClipboardBlockTexts(ClipboardBlock& block);

}  // namespace ui::scenarios
