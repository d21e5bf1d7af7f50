// The figures the grid works out for the user, checked after every step of a scenario against the runner's model
// of the data rows: the footer row's calculated cells (sum, average, minimum, maximum, deviation, distinct count,
// over the shown rows or over every row as the footer counts hidden rows or not) and the program's column
// calculations over the shown rows and over all rows. The header rows, the footer rows and the group headers a
// grouping put in are never data; the oracle is tests/ui_grid/footer_figures_oracle.h.
#pragma once

#include <set>
#include <string>

#include "tests/ui_grid_scenarios/scenario_model.h"
#include "tests/ui_grid_scenarios/scenario_script.h"

namespace ui {
class TVxStringGrid;
}

namespace ui::scenarios {

// A cell written as a program writes it: SetCells alone (the footer's figures follow it as they follow every
// change, with nothing asked of them).
void WriteCellAsProgram(TVxStringGrid& grid, int realCol, int row, const std::string& text);

// Whether a scenario's footer counts hidden rows (CalculateHiddenRows): half the scenarios do.
bool FooterCountsHiddenRows(const Scenario& scenario);

class FooterFigureChecks {
 public:
  // After a step whose rows the model took in: what differs, empty when every figure is the model's. The footer
  // row is the row of footerKey (empty without calculations in the footer); customFooter: a column may hold a
  // calculation of the program's own; textsMarked: the search bar's highlight may have marked the cells' texts,
  // which the calculations then read as they stand (no figures are checked then).
  std::string Problem(TVxStringGrid& grid, const GridModel& model, const std::string& footerKey, bool customFooter,
                      bool textsMarked);

 private:
  // The group headers the grouping put in: the rows new at the first step that found the grid grouped.
  void FollowGrouping(TVxStringGrid& grid, const GridModel& model);
  bool GroupMarksInPlace(TVxStringGrid& grid, const GridModel& model) const;

  bool grouped_ = false;
  std::set<std::string> groupHeaders_;
  std::set<std::string> keysBefore_;
};

}  // namespace ui::scenarios
