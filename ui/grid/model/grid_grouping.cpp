// TVxStringGrid: grouping rows by a column's values into node rows (a header row above each run of equal
// values, optionally a summary row after it), a second level of groups inside them, and undoing both.
#include <algorithm>
#include <exception>
#include <string>

#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/model/search_panel.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// A value no cell holds: the first row always starts a group.
const std::string kNoValue = "\xFF\xFE";

// The node cell's variant of a group header; a node a program added holds -1, a sub-group header its column.
constexpr int kGroupHeaderNode = 0;
constexpr int kProgramNode = -1;

fw::TColor AsRGB(fw::TColor color, bool toRGB) {
  return toRGB && color != kColorNotSet ? static_cast<fw::TColor>(fw::ColorToRGB(color)) : color;
}

}  // namespace

bool TGridModel::GroupingAutoCheckGroup() { return q.grouping_->AutoCheckGroup; }

void TGridModel::ApplyGroupRowColors(int row, fw::TColor color, fw::TColor colorTo, fw::TColor textColor,
                                        bool toRGB) {
  if (color != kColorNotSet) q.SetRowBrushColor(row, AsRGB(color, toRGB));
  if (colorTo != kColorNotSet) q.SetRowBrushColorTo(row, AsRGB(colorTo, toRGB));
  if (textColor != kColorNotSet) q.SetRowFontColor(row, AsRGB(textColor, toRGB));
}

void TGridModel::MergeGroupRow(int row, int fromCol, fw::TColor color, fw::TColor colorTo, fw::TColor textColor) {
  q.MergeCells(fromCol, row, q.ColCount() - fromCol, 1);
  if (color != kColorNotSet) q.SetCellBrushColor(fromCol, row, color);
  if (colorTo != kColorNotSet) q.SetCellBrushColorTo(fromCol, row, colorTo);
  if (textColor != kColorNotSet) q.SetCellFontColor(fromCol, row, textColor);
}

void TGridModel::ClearGroupRowColors(int row, fw::TColor color, fw::TColor colorTo) {
  if (color != kColorNotSet) q.SetRowBrushColor(row, fw::clNone);
  if (colorTo != kColorNotSet) q.SetRowBrushColorTo(row, fw::clNone);
}

void TGridModel::RecordGroupColumn(int col, bool displayTexts) {
  q.groupColumn_ = col;
  // The column is a real one; a hidden column's width is the one it had when it was hidden.
  groupColWidth_ = q.IsHiddenColumn(col) ? q.rowColMap_->hiddenColumnWidths_[static_cast<std::size_t>(col)]
                                       : q.ColWidths(q.RealToDisplCol(col));
  const auto text = [&](int row) { return displayTexts ? q.GetCellEx(col, row) : q.GetRawCellText(col, row); };
  groupHeaderText_ = q.FixedRows() > 0 ? text(0) : std::string();
  groupFooterText_ = q.FixedFooters() > 0 ? text(q.RowCount() - 1) : std::string();
}

void TVxStringGrid::Group(int col) {
  // Column 0 holds the node graphics grouping makes: it is never the group column.
  if (col < FixedCols() || col < 1) return;
  if (groupColumn_ != -1) UnGroup();
  if (RowCount() - FixedRows() < 1) return;
  // An open editor writes its value back before rows are inserted and the column goes.
  HideCellEditor();

  TGrouping* g = grouping_.get();
  // The search bar is laid out again once the update is over (declared first, so closed last).
  const fw::PairedScope relayout([this] { model_->RelayoutSearchPanel(); });
  const fw::PairedScope update = UpdateLock();
  // A raising handler (the sort's, a change event's) before the column has gone leaves the grid not grouped:
  // the recorded column goes too, so that no later UnGroup puts a column back that was never taken out. The
  // column counts as gone once the grid has one column less, also when a notice of its removal raised.
  const int columnsBefore = GetAllColCount();
  fw::PairedScope forgetUnlessGrouped([this, columnsBefore] {
    if (GetAllColCount() == columnsBefore) groupColumn_ = -1;
  });
  {
    model_->RecordGroupColumn(col, false);
    const int header = col == 1 ? 2 : 1;
    if (sortSettings_->AutoSortForGrouping) {
      sortSettings_->Column = col;
      QSort();
    }

    // Closes the group headed by last (rows last .. next - 1), with the summary row of the group before it.
    const auto closeGroup = [&](int& last, int& next) {
      if (g->Summary && last > FixedRows()) {
        InsertRows(last, 1);
        MarkSummaryRow(DisplToRealRow(last));
        if (!g->MergeSummary) model_->ApplyGroupRowColors(last, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor, false);
        ++last;
        ++next;
      }
      AddNode(DisplToRealRow(last), next - last);
      if (TCellGraphic* node = NodeGraphicOf(last)) node->CellVariantValue = kGroupHeaderNode;
    };

    int i = FixedRows();
    std::string previous = kNoValue;
    int last = -1;
    while (i <= RowCount() - 1 - FixedFooters()) {
      const std::string value = GetRawCellText(col, i);
      if (value != previous) {
        if (last != -1) closeGroup(last, i);
        InsertRows(i, 1);
        SetCellEx(header, i, value);
        if (!g->MergeHeader) model_->ApplyGroupRowColors(i, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, true);
        last = i;
        ++i;
      }
      // Row i holds value: a header inserted above moved it down to i.
      if (i < RowCount() - 1) previous = value;
      ++i;
    }
    if (last != -1) {
      closeGroup(last, i);
      if (!g->MergeHeader) model_->ApplyGroupRowColors(last, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, false);
      if (g->Summary) {
        InsertRows(i, 1);
        MarkSummaryRow(DisplToRealRow(i));
        if (!g->MergeSummary) model_->ApplyGroupRowColors(i, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor, false);
      }
    }

    RemoveCols(col, 1);

    const bool mergeSummary = g->MergeSummary && g->Summary;
    if (g->MergeHeader || mergeSummary) {
      for (int row = FixedRows(); row < RowCount(); ++row) {
        if (g->MergeHeader && RowIsNode(row)) {
          model_->MergeGroupRow(row, 1, AsRGB(g->HeaderColor, true), AsRGB(g->HeaderColorTo, true),
                        AsRGB(g->HeaderTextColor, true));
        } else if (mergeSummary && IsSummaryRow(row)) {
          model_->MergeGroupRow(row, 1, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor);
        }
      }
    }
    if (CellNode()->ExpandOne()) {
      for (int row = FixedRows(); row < RowCount(); ++row) {
        if (!RowIsNode(row)) continue;
        ExpandNode(DisplToRealRow(row));
        break;
      }
    }
    if (Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount()) {
      MoveColRow(FixedCols(), FixedRows(), false, false);
    }
    SetRow(FixedRows());
  }
}

void TGridModel::RelayoutSearchPanel() {
  if (!q.SearchFooterVisible() || q.searchPanel_ == nullptr) return;
  const int width = q.searchPanel_->Width();
  q.searchPanel_->SetWidth(width + 1);
  q.searchPanel_->SetWidth(width);
}

void TVxStringGrid::SubGroup(int col) {
  if (col < FixedCols() || col < 1) return;
  TGrouping* g = grouping_.get();
  const fw::PairedScope update = UpdateLock();
  {
    model_->RecordGroupColumn(col, true);
    const int header = col + 1;
    const auto plainRow = [&](int row) { return !RowIsNode(row) && !IsSummaryRow(row); };
    const auto styleHeader = [&](int row) {
      if (g->MergeHeader) {
        model_->MergeGroupRow(row, header, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor);
      } else {
        model_->ApplyGroupRowColors(row, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, false);
      }
    };
    const auto makeSubNode = [&](int row, int span) {
      AddNode(DisplToRealRow(row), span);
      NodeGraphicOf(row)->CellVariantValue = col;
    };

    int i = FixedRows() + 1;
    std::string previous = kNoValue;
    int last = -1;
    bool boundary = false;
    while (i < RowCount() - FixedFooters()) {
      const std::string value = GetCellEx(col, i);
      if (value != previous || !plainRow(i)) {
        boundary = true;
        if (last != -1 && plainRow(last)) makeSubNode(last, i - last);
        if (plainRow(i)) {
          InsertNodeChild(DisplToRealRow(i), false);
          SetCellEx(header, i, value);
          styleHeader(i);
        }
        last = i;
        ++i;
      }
      if (i < RowCount() && plainRow(i - 1)) {
        previous = GetCellEx(col, i);
        SetCellEx(col, i, "");
        ++i;
      } else {
        previous = kNoValue;
      }
    }
    if (last == -1 || !IsSummaryRow(last)) {
      if (!boundary) {
        if (i + 1 < RowCount()) {
          InsertNodeChild(DisplToRealRow(i), false);
          makeSubNode(i, 2);
          SetCellEx(header, i, GetCellEx(col, i + 1));
          SetCellEx(col, i + 1, "");
        }
      } else if (plainRow(last)) {
        makeSubNode(last, i - last);
      }
    }
    if (g->Summary) {
      InsertRows(i, 1);
      MarkSummaryRow(DisplToRealRow(i));
      if (g->MergeSummary) {
        model_->MergeGroupRow(i, header, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor);
      } else {
        model_->ApplyGroupRowColors(i, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor, false);
      }
    }
    SetRow(FixedRows());
  }
}

void TVxStringGrid::UnGroup() {
  if (groupColumn_ < 1) return;
  HideCellEditor();
  // One repaint at the end, not one per cell written and row removed.
  const fw::PairedScope update = UpdateLock();
  TGrouping* g = grouping_.get();
  const bool expandOne = CellNode()->ExpandOne();
  CellNode()->SetExpandOne(false);
  // Once the column is back the grid is no longer grouped, also when a handler raises while the group rows
  // are taken out; ExpandOne gets its value back in any case.
  const int columnsBefore = GetColCountEx();
  fw::PairedScope ungrouped([this, expandOne, columnsBefore] {
    if (GetColCountEx() > columnsBefore) groupColumn_ = -1;
    CellNode()->SetExpandOne(expandOne);
  });
  ExpandAllNodes();
  // The column goes back where it was taken out, or last when a program cut the column count below that
  // place (the recorded place follows the insertion itself).
  const int col = std::min(groupColumn_, GetColCountEx());
  const int header = col == 1 ? 2 : 1;

  InsertCols(col, 1);
  SetColWidths(RealToDisplCol(col), model_->groupColWidth_);
  if (FixedRows() > 0) SetCellEx(col, 0, model_->groupHeaderText_);
  if (FixedFooters() > 0) SetCellEx(col, RowCount() - 1, model_->groupFooterText_);

  // A node the program added is a row of the group it lies in, never a header: it keeps its texts.
  const auto programNode = [this](int row) {
    const TCellGraphic* node = NodeGraphicOf(row);
    return node != nullptr && node->CellVariantValue == TCellVariant(kProgramNode);
  };
  // The header and summary rows go whatever the change notices of their clearing and removal do: a handler
  // that raises there must not leave a cleared row behind and the rest of the groups in place. Its exception
  // goes on to the caller once the grid is ungrouped.
  std::exception_ptr raised;
  const auto takeOut = [this, &raised](int row) {
    for (const bool remove : {false, true}) {
      try {
        if (remove) {
          RemoveRows(row, 1);
        } else {
          ClearRows(row, 1);
        }
      } catch (...) {
        if (!raised) raised = std::current_exception();
      }
    }
  };
  int i = FixedRows();
  std::string value;
  while (i <= RowCount() - FixedFooters() - 1) {
    if (!RowIsNode(i) || programNode(i)) {
      SetCellEx(col, i, value);
      ++i;
      continue;
    }
    if (g->Summary) {
      const int summary = i + NodeSpanOf(i);
      if (summary < RowCount() && IsSummaryRow(summary)) {
        if (g->MergeSummary) {
          UnmergeCells(1, summary);
        } else {
          model_->ClearGroupRowColors(summary, g->SummaryColor, g->SummaryColorTo);
        }
        takeOut(summary);
      }
    }
    value = GetRawCellText(header, i);
    RemoveNode(DisplToRealRow(i));
    if (g->MergeHeader) {
      UnmergeCells(1, i);
    } else {
      model_->ClearGroupRowColors(i, g->HeaderColor, g->HeaderColorTo);
    }
    const int rowsBefore = RowCount();
    takeOut(i);
    // The grid keeps one row: a header that could not go was the last row, and no row is left to take a value.
    if (RowCount() == rowsBefore) break;
  }

  ungrouped.Close();
  Invalidate();
  if (raised) std::rethrow_exception(raised);
}

void TVxStringGrid::SubUnGroup(int col) {
  ExpandAllNodes();
  TGrouping* g = grouping_.get();
  int i = FixedRows();
  std::string value;
  while (i <= RowCount() - 1 - FixedFooters()) {
    if (!RowIsNode(i)) {
      // Summary rows keep their own texts.
      if (!IsSummaryRow(i)) SetCellEx(col, i, value);
      ++i;
      continue;
    }
    if (!(NodeGraphicOf(i)->CellVariantValue == TCellVariant(col))) {
      ++i;
      continue;
    }
    value = GetCellEx(col + 1, i);
    RemoveNode(DisplToRealRow(i));
    if (g->MergeHeader) {
      UnmergeCells(col + 1, i);
    } else {
      model_->ClearGroupRowColors(i, g->HeaderColor, g->HeaderColorTo);
      if (g->HeaderTextColor != kColorNotSet) SetRowFontColor(i, fw::clNone);
    }
    RemoveNodeChild(DisplToRealRow(i));
  }
}

}  // namespace ui
