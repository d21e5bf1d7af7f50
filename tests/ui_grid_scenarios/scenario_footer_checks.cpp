#include "tests/ui_grid_scenarios/scenario_footer_checks.h"

#include <exception>
#include <optional>
#include <sstream>
#include <vector>

#include "framework/rtl/formatsettings.h"
#include "tests/ui_grid/footer_figures_oracle.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/string_grid.h"

namespace ui::scenarios {

using testing::DataCell;
using testing::FigureOfKind;
using testing::FooterFigures;
using testing::kFooterKinds;

void WriteCellAsProgram(TVxStringGrid& grid, int realCol, int row, const std::string& text) {
  grid.SetCells(realCol, row, text);
}

bool FooterCountsHiddenRows(const Scenario& scenario) { return ((scenario.seed >> 3) + scenario.index) % 2 == 0; }

namespace {

using Calc = long double (TVxStringGrid::*)(int, int, int);
// In the order of kFooterKinds.
constexpr Calc kCalcs[] = {&TVxStringGrid::CalcColumnSum,      &TVxStringGrid::CalcColumnAverage,
                           &TVxStringGrid::CalcColumnMin,      &TVxStringGrid::CalcColumnMax,
                           &TVxStringGrid::CalcColumnDistinct, &TVxStringGrid::CalcColumnStdDev};

// A data row of the model: its index among the model's rows and, when shown, its display row (-1 when hidden).
struct DataRow {
  size_t index;
  int shownAt;
};

}  // namespace

void FooterFigureChecks::FollowGrouping(TVxStringGrid& grid, const GridModel& model) {
  const bool grouped = testing::HookGrid::ModelOf(grid).GroupedColumn().Index() >= 0;
  if (grouped && !grouped_) {
    for (const ModelRow& row : model.rows) {
      if (keysBefore_.count(row.key) == 0) groupHeaders_.insert(row.key);
    }
  }
  if (!grouped) groupHeaders_.clear();
  grouped_ = grouped;
  keysBefore_.clear();
  for (const ModelRow& row : model.rows) keysBefore_.insert(row.key);
}

// A column operation while grouped takes the header rows' marks (the node cells of column 0) along with the
// column, or away with it, and a node the program adds on a header row makes it the program's: from then on the
// grid no longer knows those rows for headers, and no figure is held to the model's headers until the grouping is
// undone.
bool FooterFigureChecks::GroupMarksInPlace(TVxStringGrid& grid, const GridModel& model) const {
  const auto programs = [](const TCellGraphic* node) {
    return node != nullptr && node->CellType == ctNode && node->CellVariantValue == TCellVariant(kProgramNodeVariant);
  };
  const TGridItems& hidden = testing::HookGrid::ModelOf(grid).HiddenRows();
  for (int i = 0; i < hidden.Count(); ++i) {
    const TGridItem& item = *hidden.Item(i);
    const std::string key = model.keyCol < item.CellCount() ? item.CellText(TRealCol{model.keyCol}) : std::string();
    if (groupHeaders_.count(key) == 0) continue;
    const TCellGraphic* mark = TGridModel::GraphicOfHiddenRow(item);
    if (mark == nullptr || programs(mark) || (mark->CellType != ctNode && mark->CellType != ctSummary)) return false;
  }
  for (int d = 0; d < model.ShownCount(); ++d) {
    const std::string& key = model.rows[static_cast<size_t>(model.ShownIndex(d))].key;
    if (groupHeaders_.count(key) == 0) continue;
    if (!grid.RowIsNode(d) && !grid.IsSummaryRow(d)) return false;
    // A node the program added over a header makes the row one of the program's nodes.
    if (programs(grid.GetCellGraphic(0, d))) return false;
  }
  return true;
}

std::string FooterFigureChecks::Problem(TVxStringGrid& grid, const GridModel& model, const std::string& footerKey,
                                        bool customFooter, bool textsMarked) {
  FollowGrouping(grid, model);
  if (textsMarked || !GroupMarksInPlace(grid, model)) return {};
  // The data rows: no header row (those the grid was made with, and those it holds fixed now), no footer row (the
  // last shown rows the grid keeps fixed, the row of the footer's calculations), no group header.
  std::set<size_t> footerRows;
  const int shown = model.ShownCount();
  for (int d = std::max(0, shown - model.fixedFooters); d < shown; ++d) {
    footerRows.insert(static_cast<size_t>(model.ShownIndex(d)));
  }
  // The header rows the grid keeps: while every normal row is gone it counts one of them as normal, and a grid
  // that keeps its first row fixed holds it as a header that no filter tests.
  const int fixedRows = std::max(model.fixedRows, testing::HookGrid::ModelOf(grid).HeaderRowsKept());
  std::vector<int> shownAt(model.rows.size(), -1);
  for (int d = 0; d < shown; ++d) shownAt[static_cast<size_t>(model.ShownIndex(d))] = d;
  std::vector<DataRow> data;
  for (size_t i = 0; i < model.rows.size(); ++i) {
    const ModelRow& row = model.rows[i];
    const bool header = row.key.rfind("#h", 0) == 0 || (shownAt[i] >= 0 && shownAt[i] < fixedRows);
    if (header || footerRows.count(i) != 0 || row.key == footerKey || groupHeaders_.count(row.key) != 0) continue;
    data.push_back(DataRow{i, shownAt[i]});
  }
  const testing::NumberFormat format{fw::FormatSettings.DecimalSeparator, fw::FormatSettings.ThousandSeparator};
  // A column's data cells, shown ones only or all: a shown cell covered by a merged area holds no figure of its
  // own and reads as the area's text.
  const auto cellsOf = [&](int col, bool all) {
    std::vector<DataCell> cells;
    for (const DataRow& row : data) {
      if (!all && row.shownAt < 0) continue;
      DataCell cell{model.rows[row.index].texts[static_cast<size_t>(col)], true};
      if (row.shownAt >= 0 && !grid.IsBaseCell(col, row.shownAt)) {
        const fw::TPoint base = grid.BaseCellOf(col, row.shownAt);
        const int baseIndex = model.ShownIndex(base.Y);
        cell.own = false;
        cell.text = baseIndex >= 0 && base.X >= 0 && base.X < model.RealCols()
                        ? model.rows[static_cast<size_t>(baseIndex)].texts[static_cast<size_t>(base.X)]
                        : std::string();
      }
      cells.push_back(cell);
    }
    return testing::FiguresOf(cells, format);
  };

  std::ostringstream problem;
  TFloatingFooter* footer = grid.FloatingFooter();
  const int footerRow = grid.RowCount() - 1;
  // An open edit (or a value still waiting for its check) has put its text in the cell; the footer takes it in
  // once the value is accepted.
  const bool editing = grid.Editing() || grid.EditPart().ValidatePending();
  const bool footerShown = !editing && !footerKey.empty() && footer->Visible() &&
                           footer->FooterStyle() == fsFixedLastRow && model.ShownIndex(footerRow) >= 0 &&
                           model.rows[static_cast<size_t>(model.ShownIndex(footerRow))].key == footerKey;
  const int allEnd = grid.RowCount() + grid.NumHiddenRows() - grid.FixedFooters() - 1;
  try {
    for (int col = 0; col < model.RealCols(); ++col) {
      if (col == model.keyCol) continue;
      const FooterFigures shownFigures = cellsOf(col, false);
      const FooterFigures allFigures = cellsOf(col, true);
      if (footerShown) {
        const auto* props =
            dynamic_cast<const TCellProperties*>(grid.GetRawCellObject(TRealCol{col}, TDisplRow{footerRow}));
        const std::optional<double> expected =
            props == nullptr ? std::nullopt
                             : FigureOfKind(footer->CalculateHiddenRows ? allFigures : shownFigures, props->CalcType);
        const std::string& text =
            model.rows[static_cast<size_t>(model.ShownIndex(footerRow))].texts[static_cast<size_t>(col)];
        const std::optional<double> figure = testing::FooterFigureOf(text, format);
        if (expected && !(customFooter && props->CalcType == 7) &&
            (!figure || !testing::ShownFigureMatches(*figure, *expected))) {
          problem << " the footer's kind " << static_cast<int>(props->CalcType) << " of real column " << col
                  << " shows \"" << text << "\" where the data rows give " << *expected << ";";
        }
      }
      for (size_t k = 0; k < std::size(kCalcs); ++k) {
        for (const bool all : {false, true}) {
          const double got =
              static_cast<double>((grid.*kCalcs[k])(col, all ? grid.FixedRows() : -1, all ? allEnd : -1));
          const double want = *FigureOfKind(all ? allFigures : shownFigures, kFooterKinds[k].calcType);
          if (!testing::CalculatedFigureMatches(got, want)) {
            problem << " the " << kFooterKinds[k].name << " of real column " << col
                    << (all ? " over every row" : " over the shown rows") << " is " << got
                    << " where the data rows give " << want << ";";
          }
        }
      }
    }
  } catch (const std::exception& e) {
    problem << " a column calculation raised \"" << e.what() << "\"";
  }
  if (problem.str().empty()) return {};
  return "the figures differ from the data rows' (" + std::to_string(data.size()) + " of them):" + problem.str();
}

}  // namespace ui::scenarios
