// The floating footer's row: its calculation by each footer cell's calculation kind, its repaint, and the one
// place its figures are brought up to date, where they are read or painted (view/footer_figures_seen.h; its move
// to the new last row when the row count changes is the model's, model/grid_dimensions.cpp).
#include "framework/rtl/formatsettings.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/footer_figures_seen.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/footer_panel.h"

namespace ui {

namespace {

// The calculation kinds of a footer cell (its properties' CalcType).
enum TFooterCalc : std::uint8_t {
  fcNone = 0, fcSum = 1, fcAverage = 2, fcCount = 3, fcMinimum = 4, fcMaximum = 5, fcCustom = 7, fcDistinct = 8,
  fcStdDev = 9,
};

}  // namespace

void TVxStringGrid::RepaintFloatingFooter() {
  if (FooterPanel() != nullptr) FooterPanel()->Invalidate();
}

bool TVxStringGrid::FooterCalculates() {
  const TFloatingFooter* footer = FloatingFooter();
  return footer->Visible() && footer->FooterStyle() == fsFixedLastRow && footer->CalculationOn();
}

TFooterInputs TVxStringGrid::FooterInputs() {
  TFooterInputs inputs;
  inputs.hiddenRowChanges = model_->HiddenRows().Changes();
  inputs.mergeChanges = MergeChanges();
  inputs.rowCount = RowCount();
  inputs.allColCount = GetAllColCount();
  inputs.fixedRows = FixedRows();
  inputs.fixedFooters = FixedFooters();
  inputs.hiddenRows = NumHiddenRows();
  inputs.headerRowsKept = model_->HeaderRowsKept();
  inputs.groupedColumn = model_->GroupedColumn().Index();
  inputs.countHidden = FloatingFooter()->CalculateHiddenRows;
  inputs.decimalSeparator = fw::FormatSettings.DecimalSeparator;
  inputs.thousandSeparator = fw::FormatSettings.ThousandSeparator;
  inputs.floatFormat = FloatFormat;
  const int footerRow = RowCount() - 1;
  inputs.calcTypes.reserve(static_cast<std::size_t>(inputs.allColCount));
  for (int c = 0; c < inputs.allColCount; ++c) {
    inputs.calcTypes.push_back(footerRow >= 0 && HasCellProperties(c, footerRow)
                                   ? GetCellProperties(c, footerRow)->CalcType
                                   : std::uint8_t{0});
  }
  return inputs;
}

void TVxStringGrid::FooterFiguresWorkedOut() {
  TFooterFiguresSeen& seen = painter_->FooterFiguresSeen();
  seen.valid = FooterCalculates();
  if (!seen.valid) return;
  seen.cellChanges = CellStore().Changes();
  seen.inputs = FooterInputs();
  CellStore().ArmChangeWatch();
}

void TVxStringGrid::FollowFooterFigures() {
  TFooterFiguresSeen& seen = painter_->FooterFiguresSeen();
  if (seen.working) return;
  if (!FooterCalculates()) {
    seen.valid = false;
    return;
  }
  const TFooterInputs inputs = FooterInputs();
  const fw::TGridCellStore& cells = CellStore();
  const bool every = !seen.valid || !(inputs == seen.inputs);
  if (!every && cells.Changes() == seen.cellChanges) return;
  {
    const FlagScope working(seen.working);
    if (every) {
      UpdateFooter(-1);
    } else {
      // A cell a merged area covers reads as the area's text, which its base cell holds, in the area's first
      // column: while areas stand, a column's figures also follow the columns left of it.
      const bool areas = MergedAreaCount() > 0;
      bool leftChanged = false;
      for (int c = 0; c < inputs.allColCount; ++c) {
        const bool changed = cells.ColumnChangedSince(c, seen.cellChanges);
        leftChanged = leftChanged || changed;
        const std::uint8_t kind = inputs.calcTypes[static_cast<std::size_t>(c)];
        if (kind == fcNone) continue;
        // The program's own calculation may read any column: it follows every change of the cells.
        if (kind == fcCustom || changed || (areas && leftChanged)) UpdateFooter(c);
      }
    }
  }
  // Should a calculation's handler raise, nothing is recorded: the next read or paint works them out again.
  FooterFiguresWorkedOut();
}

void TVxStringGrid::FooterRowRead() { FollowFooterFigures(); }

void TVxStringGrid::UpdateFooter(int col) {
  if (!FooterCalculates()) return;
  TFloatingFooter* footer = FloatingFooter();
  const int hidden = footer->CalculateHiddenRows ? NumHiddenRows() : 0;
  const int footerRow = RowCount() - 1;
  const int fromRow = FixedRows();
  const int toRow = RowCount() + hidden - 2;
  const int first = col < 0 ? 0 : col;
  const int last = col < 0 ? GetAllColCount() - 1 : col;
  for (int c = first; c <= last; ++c) {
    if (!HasCellProperties(c, footerRow)) continue;
    switch (GetCellProperties(c, footerRow)->CalcType) {
      case fcSum: SetFloats(c, footerRow, static_cast<double>(CalcColumnSum(c, fromRow, toRow))); break;
      case fcAverage: SetFloats(c, footerRow, static_cast<double>(CalcColumnAverage(c, fromRow, toRow))); break;
      // The data rows of the range: a grouping's header rows are none.
      case fcCount: SetInts(c, footerRow, model_->CalcDataRows(model_->CalcRange(fromRow, toRow))); break;
      case fcMinimum: SetFloats(c, footerRow, static_cast<double>(CalcColumnMin(c, fromRow, toRow))); break;
      case fcMaximum: SetFloats(c, footerRow, static_cast<double>(CalcColumnMax(c, fromRow, toRow))); break;
      case fcDistinct: SetFloats(c, footerRow, static_cast<double>(CalcColumnDistinct(c, fromRow, toRow))); break;
      case fcStdDev: SetFloats(c, footerRow, static_cast<double>(CalcColumnStdDev(c, fromRow, toRow))); break;
      case fcCustom: {
        std::string value;
        if (OnFooterCalc) {
          FireEvent(Completed(), OnFooterCalc, this, c, RowCount() + hidden - 1, value);
        } else if (footer->OnCalcFooter) {
          FireEvent(Completed(), footer->OnCalcFooter, this, c, RowCount() + hidden - 1, value);
        }
        SetCellEx(c, footerRow, value);
        break;
      }
      default: break;
    }
  }
}

}  // namespace ui
