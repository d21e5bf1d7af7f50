// The floating footer's row: its calculation by each footer cell's calculation kind, its repaint, and the one
// place its figures are brought up to date, where they are read or painted (view/footer_figures_seen.h; its move
// to the new last row when the row count changes is the model's, model/grid_dimensions.cpp).
#include <algorithm>
#include <limits>
#include <vector>

#include "framework/rtl/formatsettings.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/column_tally.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/footer_figures_seen.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/footer_panel.h"

namespace ui {

void TVxStringGrid::RepaintFloatingFooter() {
  // A hidden panel paints whole when it shows.
  if (FooterPanel() != nullptr && FooterPanel()->Visible()) FooterPanel()->Invalidate();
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
  // The record keeps the writes a tally has not taken in yet (a handler's while the figures were worked out).
  std::uint64_t taken = CellStore().Revision();
  for (const TFooterColumnTally& column : seen.columns) {
    if (TColumnTally::ReadsTexts(column.tally.Kind())) taken = std::min(taken, column.takenAt);
  }
  if (!seen.valid) {
    CellStore().StopRecordingTextWrites();
    return;
  }
  CellStore().ForgetTextWritesUpTo(taken);
  seen.cellRevision = CellStore().Revision();
  seen.inputs = FooterInputs();
  CellStore().ArmRevisionWatch();
}

void TVxStringGrid::FollowFooterFigures() {
  TFooterFiguresSeen& seen = painter_->FooterFiguresSeen();
  if (seen.working) return;
  if (!FooterCalculates()) {
    if (seen.valid) CellStore().StopRecordingTextWrites();
    seen.valid = false;
    return;
  }
  const TFooterInputs inputs = FooterInputs();
  const fw::TGridCellStore& cells = CellStore();
  const bool every = !seen.valid || !(inputs == seen.inputs) || cells.PlacesRevisedSince(seen.cellRevision) ||
                     !cells.TextWrites().Complete();
  if (!every && cells.Revision() == seen.cellRevision) return;
  {
    const FlagScope working(seen.working);
    if (every) {
      UpdateFooter(-1);
    } else {
      FollowFooterWrites(inputs);
    }
  }
  // Should a calculation's handler raise, nothing is recorded: the next read or paint works them out again.
  FooterFiguresWorkedOut();
}

void TVxStringGrid::FollowFooterWrites(const TFooterInputs& inputs) {
  TFooterFiguresSeen& seen = painter_->FooterFiguresSeen();
  const fw::TGridCellStore& cells = CellStore();
  const std::uint64_t taken = cells.Revision();
  const int cols = inputs.allColCount;
  if (seen.columns.size() < static_cast<std::size_t>(cols)) seen.columns.resize(static_cast<std::size_t>(cols));
  // Each column whose cells changed: followed by its written cells, else worked out anew.
  std::vector<char> follow(static_cast<std::size_t>(cols), 0);
  std::vector<char> anew(static_cast<std::size_t>(cols), 0);
  // A cell a merged area covers reads as the area's text, which its base cell holds, in the area's first column:
  // while areas stand, a column's figures also follow the columns left of it.
  const bool areas = MergedAreaCount() > 0;
  bool leftChanged = false;
  for (int c = 0; c < cols; ++c) {
    const auto at = static_cast<std::size_t>(c);
    const bool changed = cells.ColumnRevisedSince(c, seen.cellRevision);
    leftChanged = leftChanged || changed;
    const std::uint8_t kind = inputs.calcTypes[at];
    // The program's own calculation may read any column: it follows every change of the cells.
    if (kind == fcCustom) {
      anew[at] = 1;
    } else if (!TColumnTally::ReadsTexts(kind)) {
      continue;  // the count of data rows follows the rows alone
    } else if (areas && leftChanged) {
      anew[at] = 1;
    } else if (changed) {
      const bool tallied = seen.columns[at].tally.Kind() == kind;
      (tallied && model_->ShowsStoredTexts(TRealCol{c}) ? follow : anew)[at] = 1;
    }
  }
  const int lastDataRow = RowCount() - 2;
  int moved = 0;
  const auto writes = cells.TextWrites().FirstWritesAfter([&](int col) {
    const auto at = static_cast<std::size_t>(col);
    return col < cols && follow[at] != 0 ? seen.columns[at].takenAt : std::numeric_limits<std::uint64_t>::max();
  });
  for (const fw::TCellTextWrites::TWrite* write : writes) {
    const auto at = static_cast<std::size_t>(write->col);
    if (follow[at] == 0) continue;  // a tally found the record out of step: worked out anew below
    const int row = write->row;
    if (row < FixedRows() || row > lastDataRow || !model_->IsCalcDataRow(TDisplRow{row})) continue;
    TColumnTally& tally = seen.columns[at].tally;
    if (!tally.Remove(write->before, true)) {
      follow[at] = 0;
      anew[at] = 1;
      continue;
    }
    tally.Add(cells.Text(write->col, row), true);
    ++moved;
  }
  if (FooterWorkProbe != nullptr) FooterWorkProbe(moved, 0);
  const int footerRow = RowCount() - 1;
  for (int c = 0; c < cols; ++c) {
    const auto at = static_cast<std::size_t>(c);
    if (anew[at] != 0) {
      UpdateFooter(c);
      continue;
    }
    // A tally no write touched took in every write up to now as well.
    seen.columns[at].takenAt = taken;
    if (follow[at] != 0) SetFloats(c, footerRow, static_cast<double>(seen.columns[at].tally.Figure()));
  }
}

void TVxStringGrid::FooterRowRead() { FollowFooterFigures(); }

// The program's own call works the figures out whatever changed; every column's then holds until the next change.
void TVxStringGrid::UpdateFooterRow(int col) {
  UpdateFooter(col);
  if (col < 0) FooterFiguresWorkedOut();
}

void TVxStringGrid::UpdateFooter(int col) {
  if (!FooterCalculates()) return;
  TFloatingFooter* footer = FloatingFooter();
  const int hidden = footer->CalculateHiddenRows ? NumHiddenRows() : 0;
  const int footerRow = RowCount() - 1;
  const int fromRow = FixedRows();
  const int toRow = RowCount() + hidden - 2;
  const int first = col < 0 ? 0 : col;
  const int last = col < 0 ? GetAllColCount() - 1 : col;
  if (last < first) return;
  const TGridModel::TCalcRange range = model_->CalcRange(fromRow, toRow);
  // The columns' tallies are worked out in one pass over the rows.
  TFooterFiguresSeen& seen = painter_->FooterFiguresSeen();
  if (seen.columns.size() <= static_cast<std::size_t>(last)) seen.columns.resize(static_cast<std::size_t>(last) + 1);
  const std::size_t rows = static_cast<std::size_t>(std::max(toRow - fromRow + 1, 0));
  std::vector<TGridModel::TTallied> tallied;
  for (int c = first; c <= last; ++c) {
    TFooterColumnTally& column = seen.columns[static_cast<std::size_t>(c)];
    const std::uint8_t kind = HasCellProperties(c, footerRow) ? GetCellProperties(c, footerRow)->CalcType
                                                                : std::uint8_t{fcNone};
    const bool reads = TColumnTally::ReadsTexts(kind);
    column.tally.Reset(reads ? kind : std::uint8_t{fcNone}, rows);
    column.takenAt = CellStore().Revision();
    if (!reads) continue;
    tallied.push_back(TGridModel::TTallied{TRealCol{c}, &column.tally});
  }
  model_->TallyColumns(range, tallied);
  if (FooterWorkProbe != nullptr && !tallied.empty()) FooterWorkProbe(0, static_cast<int>(tallied.size()));
  for (int c = first; c <= last; ++c) {
    if (!HasCellProperties(c, footerRow)) continue;
    const std::uint8_t kind = GetCellProperties(c, footerRow)->CalcType;
    if (TColumnTally::ReadsTexts(kind)) {
      SetFloats(c, footerRow, static_cast<double>(seen.columns[static_cast<std::size_t>(c)].tally.Figure()));
      continue;
    }
    switch (kind) {
      // The data rows of the range: a grouping's header rows are none.
      case fcCount: SetInts(c, footerRow, model_->CalcDataRows(range)); break;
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
