// The scenario checks of the two kinds of column index: every cell an event reports names a shown real column
// and a row of the grid; every shown cell of a merged area shows the area's one rectangle, beside and across
// hidden columns; the disjunct row and column flags read for every shown row and column; the text of a
// selection (what an OLE drag carries) is the shown cells' texts; and the cell block on the clipboard read
// back as the texts it carries.
#pragma once

#include <string>
#include <vector>

#include "tests/ui_grid_scenarios/scenario_model.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

// Chains onto the grid's events that report a cell of the store as it is now (the handlers already bound keep
// running after the check): each report that names a hidden column, a column past the real ones or a row past
// the grid's adds a problem. Not watched: the mouse's click events, which report the shown column under the
// mouse (-1 outside the cells), and OnEditCellDone, which reports the cell as it was when the edit ended.
// Install after every other handler of the scenario is bound.
class ReportedCellWatch {
 public:
  void Install(TVxStringGrid* grid);
  // The first problem since the last call; empty when there was none.
  std::string Take();

 private:
  void Report(const char* event, int realCol, int row);

  TVxStringGrid* grid_ = nullptr;
  std::string problem_;
};

// The merged areas as the shown cells place them, and the disjunct flags as read for each shown row and
// column; empty when all hold, else what failed.
std::string CheckShownAreasAndFlags(TVxStringGrid* grid);

// The selection's text (tabs between cells, line breaks between rows) against the plain texts of its shown
// cells, read at the real columns the model gives them; empty when it matches or the selection holds cells
// whose text the copy rewrites (merged, multi-line, encoded, rich or HTML texts) or is not one plain block.
std::string CheckSelectionText(TVxStringGrid* grid, const GridModel& model);

// The cell block on the clipboard, placed into a scratch grid: its texts row by row, its width and rows.
// False when the clipboard holds no block that places.
bool ClipboardBlockTexts(std::vector<std::string>& texts, int& width, int& rows);

}  // namespace ui::scenarios
