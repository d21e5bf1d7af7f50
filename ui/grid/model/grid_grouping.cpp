// TVxStringGrid: grouping rows by a column's values into node rows (a header row above each run of equal
// values, optionally a summary row after it), a second level of groups inside them, and undoing both.
#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// How far ahead of the ungrouping's walk over every row the rows' cells are asked into the processor's caches.
constexpr int kRowsAhead = 8;

// A value no cell holds: the first row always starts a group.
const std::string kNoValue = "\xFF\xFE";

// The node cell's variant of a group header; a node a program added holds kProgramNodeVariant, a sub-group
// header its column.
constexpr int kGroupHeaderNode = 0;

fw::TColor AsRGB(fw::TColor color, bool toRGB) {
  return toRGB && color != kColorNotSet ? static_cast<fw::TColor>(fw::ColorToRGB(color)) : color;
}

// The hidden rows (filtered out) get their values back at UnGroup too: the one kept aside when the grid was
// grouped, else the one of the group they were hidden from (headers: real row and value, in real row order).
void GiveHiddenRowsTheirGroupValues(TGridItems& hidden, TRealCol col,
                                    const std::vector<std::pair<int, std::string>>& headers) {
  for (int i = 0; i < hidden.Count(); ++i) {
    TGridItem* item = hidden.Item(i);
    std::string text;
    if (item->GroupText()) {
      text = *item->GroupText();
    } else {
      const auto after = std::lower_bound(headers.begin(), headers.end(), item->Idx(),
                                          [](const std::pair<int, std::string>& h, int idx) { return h.first < idx; });
      if (after != headers.begin()) text = std::prev(after)->second;
    }
    item->SetGroupText(std::nullopt);
    item->SetCellText(col, text);
  }
}

}  // namespace

bool TGridModel::IsGroupRowGraphic(const TCellGraphic* graphic) {
  if (graphic == nullptr) return false;
  return graphic->CellType == ctSummary ||
         (graphic->CellType == ctNode && !(graphic->CellVariantValue == TCellVariant(kProgramNodeVariant)));
}

bool TGridModel::GroupingAutoCheckGroup() { return q.Grouping()->AutoCheckGroup; }

void TGridModel::ApplyGroupRowColors(TDisplRow row, fw::TColor color, fw::TColor colorTo, fw::TColor textColor,
                                     bool toRGB) {
  if (color != kColorNotSet) q.SetRowBrushColor(row.Index(), AsRGB(color, toRGB));
  if (colorTo != kColorNotSet) q.SetRowBrushColorTo(row.Index(), AsRGB(colorTo, toRGB));
  if (textColor != kColorNotSet) q.SetRowFontColor(row.Index(), AsRGB(textColor, toRGB));
}

void TGridModel::MergeGroupRow(TDisplRow row, TRealCol fromCol, fw::TColor color, fw::TColor colorTo,
                               fw::TColor textColor) {
  const int col = fromCol.Index();
  q.MergeCells(col, row.Index(), q.ColCount() - col, 1);
  if (color != kColorNotSet) q.SetCellBrushColor(col, row.Index(), color);
  if (colorTo != kColorNotSet) q.SetCellBrushColorTo(col, row.Index(), colorTo);
  if (textColor != kColorNotSet) q.SetCellFontColor(col, row.Index(), textColor);
}

void TGridModel::ClearGroupRowColors(TDisplRow row, fw::TColor color, fw::TColor colorTo) {
  if (color != kColorNotSet) q.SetRowBrushColor(row.Index(), fw::clNone);
  if (colorTo != kColorNotSet) q.SetRowBrushColorTo(row.Index(), fw::clNone);
}

std::map<int, std::string> TGridModel::GroupTextsKeptAside() const {
  std::map<int, std::string> kept;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    const TGridItem* item = hiddenRows_.Item(i);
    if (item->GroupText()) kept.emplace(item->Idx(), *item->GroupText());
  }
  return kept;
}

void TGridModel::ShowHiddenGroupRows() {
  std::vector<int> reals;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    const TGridItem* item = hiddenRows_.Item(i);
    // A node the program added is a row of its group: it stays as it is.
    if (IsGroupRowGraphic(GraphicOfHiddenRow(*item))) reals.push_back(item->Idx());
  }
  std::sort(reals.begin(), reals.end());
  // Every one comes back whatever a handler of the rows' return raises: a header left in the store would come
  // back after the ungrouping as a data row. The first exception gets through once all are shown.
  THeldException held;
  for (const int real : reals) held.Run([this, real] { q.UnhideRows(real, real); });
  held.PassOn();
}

void TGridModel::PutBackGroupTexts(TRealCol col, const std::map<int, std::string>& kept) {
  for (const auto& [real, text] : kept) {
    // A row still hidden gets its value from its entry.
    if (!q.IsHiddenRow(real)) q.SetCellEx(col.Index(), q.RealToDisplRow(real), text);
  }
}

void TGridModel::DropGroupMarksLeftBehind() {
  // The walk of the ungrouping met every mark in column 0 (the hidden ones came back for it first): what is left
  // stands in other columns, where a program's column operation took column 0's cells.
  const int columns = q.GetColCountEx();
  if (q.CellStore().HoldsObject(q.RowCount(), 1, columns)) {
    for (const fw::TGridCoord cell : q.CellStore().ObjectCells()) {
      if (cell.X < 1 || cell.Y >= q.RowCount()) continue;
      const TCellGraphic* mark = q.GetCellGraphic(cell.X, cell.Y);
      if (!IsGroupRowGraphic(mark)) continue;
      if (mark->CellType == ctNode) CountNodeGone();
      q.RemoveCellGraphic(cell.X, cell.Y);
    }
  }
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    for (int col = 1; col < item->CellCount(); ++col) {
      auto* props = dynamic_cast<TCellProperties*>(item->CellObject(TRealCol{col}));
      auto* mark = dynamic_cast<TCellGraphic*>(TBaseGrid::PropsGraphicObject(props));
      if (!IsGroupRowGraphic(mark)) continue;
      if (mark->CellType == ctNode) CountNodeGone();
      props->GraphicObject = nullptr;
      mark->Free();
    }
  }
}

void TGridModel::RecordGroupColumn(TRealCol col, TRealCol valuesCol, bool displayTexts) {
  const int real = col.Index();
  KeepGroupColumn(col, valuesCol);
  // The column is a real one; a hidden column's width is the one it had when it was hidden.
  groupColWidth_ = q.ColumnWidthOf(col);
  const auto text = [&](int row) { return displayTexts ? q.GetCellEx(real, row) : q.GetRawCellText(real, row); };
  groupHeaderText_ = q.FixedRows() > 0 ? text(0) : std::string();
  groupFooterText_ = q.FixedFooters() > 0 ? text(q.RowCount() - 1) : std::string();
}

TDisplRow TGridModel::GroupSummaryRow(TDisplRow headerRow) {
  const int end = q.RowCount() - q.FixedFooters();
  for (int row = NodeShownEnd(headerRow).Index(); row < end; ++row) {
    if (q.IsSummaryRow(row)) return TDisplRow{row};
    const TCellGraphic* node = NodeGraphicOf(TDisplRow{row});
    if (node != nullptr && node->CellVariantValue == TCellVariant(kGroupHeaderNode)) break;
  }
  return TDisplRow{-1};
}

void TGridModel::CopyGroupValues(TRealCol from, TRealCol to, TRealCol marksCol) {
  // The header rows are told by their node marks, in the column that holds them (the first unless a program's
  // move took that elsewhere).
  const auto groupHeader = [](const TCellGraphic* node) {
    return node != nullptr && node->CellType == ctNode && node->CellVariantValue == TCellVariant(kGroupHeaderNode);
  };
  for (int row = q.FixedRows(); row < q.RowCount(); ++row) {
    if (groupHeader(q.GetCellGraphic(marksCol.Index(), row))) {
      q.SetRawCellText(to.Index(), row, q.GetRawCellText(from.Index(), row));
    }
  }
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    if (from.Index() >= item->CellCount() || marksCol.Index() >= item->CellCount()) continue;
    const auto* props = dynamic_cast<const TCellProperties*>(item->CellObject(marksCol));
    if (!groupHeader(dynamic_cast<const TCellGraphic*>(TBaseGrid::PropsGraphicObject(props)))) continue;
    // A header hidden while the grid had fewer columns holds none for the ones added since: it gets them empty.
    if (to.Index() >= item->CellCount()) {
      item->InsertCells(TRealCol{item->CellCount()}, to.Index() + 1 - item->CellCount());
    }
    item->SetCellText(to, item->CellText(from));
  }
}

void TGridModel::RestoreGroupColumn(TRealCol col) {
  q.SetColWidths(q.RealToDisplCol(col.Index()), groupColWidth_);
  if (q.FixedRows() > 0) q.SetCellEx(col.Index(), 0, groupHeaderText_);
  if (q.FixedFooters() > 0) q.SetCellEx(col.Index(), q.RowCount() - 1, groupFooterText_);
}

void TVxStringGrid::Group(int col) {
  // Column 0 holds the node graphics grouping makes: it is never the group column.
  if (col < FixedCols() || col < 1) return;
  if (model_->GroupedColumn().Index() != -1) UnGroup();
  if (RowCount() - FixedRows() < 1) return;
  // The edit ends before rows are inserted and the column goes, as before a sort: an open editor writes its value
  // back, and a value waiting for its check is checked and told now.
  EndEditForProgram();
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{0}, [&] {
    TGrouping* g = Grouping();
    // The search bar is laid out again once the update is over (declared first, so closed last).
    const fw::PairedScope relayout([this] { model_->RelayoutSearchPanel(); });
    const fw::PairedScope update = UpdateLock();
    // A raising handler (the sort's, a change event's) before the column has gone leaves the grid not grouped:
    // the recorded column goes too, so that no later UnGroup puts a column back that was never taken out. The
    // column counts as gone once the grid has one column less, also when a notice of its removal raised.
    const int columnsBefore = GetAllColCount();
    fw::PairedScope forgetUnlessGrouped([this, columnsBefore] {
      if (GetAllColCount() == columnsBefore) model_->KeepGroupColumn(TRealCol{-1}, TRealCol{-1});
    });
    // A change notice that raises while the group rows come in stops nothing half-way: the grid is grouped
    // whole and the exception passes on at the end.
    THeldException held;
    {
      model_->RecordGroupColumn(TRealCol{col}, TRealCol{-1}, false);
      if (SortSettings()->AutoSortForGrouping) {
        SortSettings()->Column = col;
        QSort();
      }

      // A row hidden now (filtered out) is in no group: it keeps its value aside for the ungrouping.
      for (int i = 0; i < model_->HiddenRows().Count(); ++i) {
        TGridItem* item = model_->HiddenRows().Item(i);
        item->SetGroupText(col < item->CellCount() ? std::optional<std::string>(item->CellText(TRealCol{col}))
                                                   : std::nullopt);
      }
      // Every data row shown comes into a group, whose header's node holds it: the rows take that level in the
      // column's removal, which passes every row anyway, and the headers' nodes raise only their own rows.
      const int end = RowCount() - FixedFooters();
      const fw::TGridCellStore::TLevelChange inGroups{0, {{FixedRows(), 1}, {end, 0}}};
      // The column goes first, its texts taken out with it (the groups are read from them, not from every row's
      // cells again), whatever the notice of its clearing does: a handler that raises there leaves the grid
      // grouped with its values' column known, which ungrouping reads and every column move follows.
      std::vector<fw::TGridCellStore::TTextRun> runs;
      held.Run([&] { RemoveColumnsTaking(col, 1, &runs, &inGroups); });
      // Column 1 holds the values from now on, whichever column the grouped one was.
      model_->KeepGroupValuesColumn(TRealCol{1});
      constexpr int header = 1;

      // The groups: each run of equal stored texts in the column among the data rows, by its first row.
      std::vector<int> starts;
      std::vector<std::string> values;
      for (std::size_t k = 0; k < runs.size(); ++k) {
        const int first = std::max(runs[k].row, FixedRows());
        const int runEnd = std::min(k + 1 < runs.size() ? runs[k + 1].row : RowCount(), end);
        if (first >= runEnd) continue;
        starts.push_back(first);
        values.push_back(std::move(runs[k].text));
      }
      const int groups = static_cast<int>(starts.size());
      const auto groupEnd = [&](int group) {
        return group + 1 < groups ? starts[static_cast<std::size_t>(group + 1)] : end;
      };

      // A header row above each group and, with summaries, a summary row after each, all come in one pass: the
      // summary of a group before the next group's header.
      std::vector<TDisplRow> newRows;
      for (int group = 0; group < groups; ++group) {
        const int first = starts[static_cast<std::size_t>(group)];
        if (g->Summary && group > 0) newRows.emplace_back(first);
        newRows.emplace_back(first);
      }
      if (g->Summary && groups > 0) newRows.emplace_back(end);
      held.Run([&] { model_->InsertRowsBefore(newRows); });
      // A node the program added before the grouping keeps its rows: the grouping's rows that come in among them
      // are in its span until the ungrouping takes them out again.
      std::vector<TDisplRow> groupRows;
      groupRows.reserve(newRows.size());
      for (std::size_t k = 0; k < newRows.size(); ++k) groupRows.emplace_back(newRows[k].Index() + static_cast<int>(k));
      model_->WidenNodesOverNewRows(groupRows);

      // Each group's header (its value in the header column, the header colours) becomes a node over the group's
      // rows, followed by its summary row.
      int added = 0;
      TDisplRow last{-1};
      std::vector<std::pair<int, int>> headerSpans;
      for (int group = 0; group < groups; ++group) {
        const int first = starts[static_cast<std::size_t>(group)];
        const int rows = groupEnd(group) - first;
        const TDisplRow headerRow{first + added};
        held.Run([&] { SetCellEx(header, headerRow.Index(), values[static_cast<std::size_t>(group)]); });
        if (!g->MergeHeader) {
          model_->ApplyGroupRowColors(headerRow, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, true);
        }
        // The span counts real rows: the rows hidden among the group's are in its node, so that its contraction
        // hides every row of the group and its opening leaves them hidden.
        const TDisplRow groupEndRow{headerRow.Index() + rows + 1};
        headerSpans.emplace_back(RealOf(headerRow).Index(), model_->RealSpanOf(headerRow, groupEndRow));
        AddNodeOver(headerSpans.back().first, headerSpans.back().second, TNodeRowsBelow::Counted);
        if (TCellGraphic* node = model_->NodeGraphicOf(headerRow)) node->CellVariantValue = kGroupHeaderNode;
        added += 1;
        if (g->Summary) {
          const TDisplRow summaryRow{first + added + rows};
          MarkSummaryRow(RealOf(summaryRow).Index());
          if (!g->MergeSummary) {
            model_->ApplyGroupRowColors(summaryRow, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor, false);
          }
          added += 1;
        }
        last = headerRow;
      }
      if (groups > 0 && !g->MergeHeader) {
        model_->ApplyGroupRowColors(last, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, false);
      }
      // The rows hidden among a group's count its header as its shown rows do, for when they are shown again.
      model_->ChangeHiddenRowLevels(std::move(headerSpans), 1);

      const bool mergeSummary = g->MergeSummary && g->Summary;
      if (g->MergeHeader || mergeSummary) {
        for (int row = FixedRows(); row < RowCount(); ++row) {
          if (g->MergeHeader && RowIsNode(row)) {
            model_->MergeGroupRow(TDisplRow{row}, TRealCol{1}, AsRGB(g->HeaderColor, true),
                                  AsRGB(g->HeaderColorTo, true), AsRGB(g->HeaderTextColor, true));
          } else if (mergeSummary && IsSummaryRow(row)) {
            model_->MergeGroupRow(TDisplRow{row}, TRealCol{1}, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor);
          }
        }
      }
      if (CellNode()->ExpandOne()) {
        for (int row = FixedRows(); row < RowCount(); ++row) {
          if (!RowIsNode(row)) continue;
          held.Run([&] { ExpandNode(DisplToRealRow(row)); });
          break;
        }
      }
      held.Run([&] {
        if (Col() < 0 || Col() >= ColCount() || Row() < 0 || Row() >= RowCount()) {
          MoveColRow(FixedCols(), FixedRows(), false, false);
        }
      });
      held.Run([&] { SetRow(FixedRows()); });
    }
    held.PassOn();
  });
}

void TGridModel::RelayoutSearchPanel() {
  if (!SearchFooterVisible(q) || SearchPanel() == nullptr) return;
  const int width = SearchPanel()->Width();
  SearchPanel()->SetWidth(width + 1);
  SearchPanel()->SetWidth(width);
}

void TVxStringGrid::SubGroup(int col) {
  if (col < FixedCols() || col < 1) return;
  // As before grouping: the edit ends before rows are inserted.
  EndEditForProgram();
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{0}, [&] {
    TGrouping* g = Grouping();
    const fw::PairedScope update = UpdateLock();
    {
      // Ungrouping reads the values from column 1 (column 2 once the recorded column is back at 1).
      model_->RecordGroupColumn(TRealCol{col}, TRealCol{1}, true);
      const int header = col + 1;
      const auto plainRow = [&](int row) { return !RowIsNode(row) && !IsSummaryRow(row); };
      const auto styleHeader = [&](int row) {
        if (g->MergeHeader) {
          model_->MergeGroupRow(TDisplRow{row}, TRealCol{header}, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor);
        } else {
          model_->ApplyGroupRowColors(TDisplRow{row}, g->HeaderColor, g->HeaderColorTo, g->HeaderTextColor, false);
        }
      };
      const auto makeSubNode = [&](int row, int span) {
        AddNode(DisplToRealRow(row), span);
        model_->NodeGraphicOf(TDisplRow{row})->CellVariantValue = col;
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
          model_->MergeGroupRow(TDisplRow{i}, TRealCol{header}, g->SummaryColor, g->SummaryColorTo,
                                g->SummaryTextColor);
        } else {
          model_->ApplyGroupRowColors(TDisplRow{i}, g->SummaryColor, g->SummaryColorTo, g->SummaryTextColor, false);
        }
      }
      SetRow(FixedRows());
    }
  });
}

bool TGridModel::ShowsGroupCount() const { return q.Grouping()->ShowGroupCount && !groupValuesRun_; }

fw::PairedScope TGridModel::GroupValuesRun() {
  return fw::PairedScope([this, previous = std::exchange(groupValuesRun_, true)] { groupValuesRun_ = previous; });
}

int TGridModel::GroupValuesColumn() const {
  // The values stand in the column that held them when the grid was grouped, wherever it went since (a program's
  // move may have put it first); one a program cut off with the column count leaves the first place after the
  // node column, where grouping put them (past the last column when the grid had no other).
  const int values = groupValuesCol_.Index();
  if (values >= 0 && values < q.GetColCountEx()) return values;
  return 1;
}

void TVxStringGrid::UnGroup() {
  if (model_->GroupedColumn().Index() < 1) return;
  // As before grouping: the edit ends before the rows go.
  EndEditForProgram();
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{0}, [&] {
    // One repaint at the end, not one per cell written and row removed.
    const fw::PairedScope update = UpdateLock();
    TGrouping* g = Grouping();
    const bool expandOne = CellNode()->ExpandOne();
    CellNode()->SetExpandOne(false);
    // Once the column is back the grid is no longer grouped, also when a handler raises while the group rows
    // are taken out; ExpandOne gets its value back in any case.
    const int columnsBefore = GetColCountEx();
    fw::PairedScope ungrouped([this, expandOne, columnsBefore] {
      if (GetColCountEx() > columnsBefore) model_->KeepGroupColumn(TRealCol{-1}, TRealCol{-1});
      CellNode()->SetExpandOne(expandOne);
    });
    // The header and summary rows go whatever a handler of the nodes' opening or the rows' removal does: one that
    // raises there must not leave a cleared row behind and the rest of the groups in place. Its exception goes on
    // to the caller once the grid is ungrouped. The rows' clearing is part of the step, told with it.
    THeldException held;
    const FlagScope toldByStep = model_->SuppressCellsChangedWhileClearing();
    // Taken before the nodes open: a row they show again (a program's contracted node) had its value kept aside.
    const std::map<int, std::string> keptAside = model_->GroupTextsKeptAside();
    // The headers and summaries the program hid go with the others, and the rows hidden under a hidden header take
    // that header's value.
    held.Run([this] { model_->ShowHiddenGroupRows(); });
    // With no row hidden, no closed node hides any: one closed that spans no other row is opened where the walk
    // below meets it (a header by its removal), rather than in a pass of its own over every row.
    const bool opensInWalk = NumHiddenRows() == 0;
    const auto openNode = [&](int row) {
      TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
      if (node == nullptr || !node->CellBoolean) return;
      held.Run([&] { ExpandNode(DisplToRealRow(row)); });
      node->CellBoolean = false;
    };
    if (opensInWalk) {
      for (int row = RowCount() - FixedFooters(); row < RowCount(); ++row) openNode(row);
    } else {
      held.Run([this] { ExpandAllNodes(); });
    }
    // The column goes back where it was taken out, or last when a program cut the column count below that
    // place; it comes in with its values once the walk below has worked them out (one pass over the rows' cells
    // for both), and the recorded place follows the insertion itself.
    const int col = std::min(model_->GroupedColumn().Index(), GetColCountEx());
    const int header = model_->GroupValuesColumn();

    // A node the program added is a row of the group it lies in, never a header: it keeps its texts.
    const auto programNode = [this](int row) {
      const TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
      return node != nullptr && node->CellVariantValue == TCellVariant(kProgramNodeVariant);
    };
    // Each is cleared where the walk meets it, and all go together once the walk is over (rows below them move up
    // once, not once per header); the walk's rows keep their places meanwhile.
    std::vector<char> taken(static_cast<std::size_t>(RowCount()), 0);
    bool anyTaken = false;
    bool nodesMet = false;
    const auto takeOut = [&](int row) {
      held.Run([&] { ClearRows(row, 1); });
      // Whether the first row to go left a grid with nodes: removed then, it would have put the current cell in
      // the first normal column.
      if (!anyTaken) nodesMet = GridHasNodes();
      anyTaken = true;
      taken[static_cast<std::size_t>(row)] = 1;
    };
    const int end = RowCount() - FixedFooters();
    std::string value;
    // The values the column comes in with, by shown row, and the rows' leaving the headers' nodes, both as runs:
    // the column's insertion makes them in its one pass over the rows' cells (the rows keep their places until
    // the walk is over).
    fw::TGridCellStore::TColumnComing coming;
    coming.levels.col = 0;
    const auto noteRow = [&coming](int row, const std::string& text, int delta) {
      fw::TGridCellStore::NoteRun(coming.texts, static_cast<std::size_t>(row), text);
      fw::TGridCellStore::NoteRun(coming.levels.runs, static_cast<std::size_t>(row), delta);
    };
    const std::string none;
    // The headers by real row, with their values: a row hidden while the grid was grouped takes its group's.
    std::vector<std::pair<int, std::string>> headers;
    // The group headers' spans by real row: the rows still hidden inside them leave their levels too.
    std::vector<std::pair<int, int>> headerSpans;
    // The ends of the headers' spans still open: the rows the walk comes to leave one level for each.
    std::vector<int> openSpans;
    const auto isHeader = [&](int row) { return GetCellType(0, row) == ctNode && !programNode(row); };
    // A row inside a header's span that holds no object in the node column is a plain row of its group, which
    // the walk only gives the header's value and one level less per open span. When no object of that column
    // lies inside a span (told by the header rows and the rows between spans alone), the walk passes over those
    // rows, whose cells the insertion then reads once. With rows hidden, a span counts rows not shown: the walk
    // comes to every row.
    const bool passesSpans = opensInWalk && [&] {
      int met = 0;
      for (int row = 0; row < RowCount();) {
        if (CellStore().Object(0, row) != nullptr) ++met;
        const int spanEnd = isHeader(row) ? model_->ShownSpanEnd(TDisplRow{row}, NodeSpanOf(row)).Index() : 0;
        row = std::max(row + 1, spanEnd);
      }
      return met == CellStore().ObjectCount(0);
    }();
    for (int i = FixedRows(); i < end; ++i) {
      // The rows lie anywhere in memory once sorted: the node column of the ones some rows ahead is asked for.
      CellStore().Prefetch(i + kRowsAhead);
      std::erase_if(openSpans, [i](int spanEnd) { return spanEnd <= i; });
      const int leaving = -static_cast<int>(openSpans.size());
      if (taken[static_cast<std::size_t>(i)] != 0) {
        noteRow(i, none, 0);
        continue;
      }
      const TCellType kind = GetCellType(0, i);
      // A summary row whose group's summaries were switched off since the grouping stays, a plain row.
      if (kind == ctSummary) RemoveCellGraphicOfType(0, i, ctSummary);
      const bool isNode = kind == ctNode;
      if (!isNode || programNode(i)) {
        if (isNode && opensInWalk) openNode(i);
        noteRow(i, value, leaving);
        continue;
      }
      if (g->Summary) {
        const int summary = model_->GroupSummaryRow(TDisplRow{i}).Index();
        if (summary >= 0 && taken[static_cast<std::size_t>(summary)] == 0) {
          if (g->MergeSummary) {
            UnmergeCells(1, summary);
          } else {
            model_->ClearGroupRowColors(TDisplRow{summary}, g->SummaryColor, g->SummaryColorTo);
          }
          takeOut(summary);
        }
      }
      value = GetRawCellText(header, i);
      headers.emplace_back(RealOf(TDisplRow{i}).Index(), value);
      if (model_->NodeGraphicOf(TDisplRow{i})->CellVariantValue == TCellVariant(kGroupHeaderNode)) {
        headerSpans.emplace_back(headers.back().first, NodeSpanOf(i));
      }
      const int span = model_->TakeNodeAway(RealOf(TDisplRow{i}));
      if (span > 1) openSpans.push_back(model_->ShownSpanEnd(TDisplRow{i}, span).Index());
      if (g->MergeHeader) {
        UnmergeCells(1, i);
      } else {
        model_->ClearGroupRowColors(TDisplRow{i}, g->HeaderColor, g->HeaderColorTo);
      }
      takeOut(i);
      noteRow(i, none, 0);
      if (passesSpans && !openSpans.empty()) {
        const int plainEnd = std::min(std::ranges::min(openSpans), end);
        if (i + 1 < plainEnd) {
          noteRow(i + 1, value, -static_cast<int>(openSpans.size()));
          i = plainEnd - 1;
        }
      }
    }
    noteRow(end, none, 0);
    InsertColumnsWith(col, 1, std::move(coming));
    model_->RestoreGroupColumn(TRealCol{col});
    held.Run([&] { model_->PutBackGroupTexts(TRealCol{col}, keptAside); });
    GiveHiddenRowsTheirGroupValues(model_->HiddenRows(), TRealCol{col}, headers);
    // Without header rows a grid whose every row was a group's keeps one row, emptied.
    std::vector<TDisplRow> gone;
    for (std::size_t row = 0; row < taken.size(); ++row) {
      if (taken[row] != 0) gone.emplace_back(static_cast<int>(row));
    }
    model_->ChangeHiddenRowLevels(std::move(headerSpans), -1);
    // A node the program added keeps its own rows: the headers and summaries inside its span leave it.
    model_->NarrowNodesOverRowsGoing(gone);
    held.Run([&] { model_->RemoveRowsAt(gone, nodesMet); });
    model_->DropGroupMarksLeftBehind();

    ungrouped.Close();
    Invalidate();
    held.PassOn();
  });
}

void TVxStringGrid::SubUnGroup(int col) {
  // As before ungrouping: the edit ends before the rows go.
  EndEditForProgram();
  model_->RunRowColumnStep(TDisplRow{0}, TRealCol{0}, [&] {
    ExpandAllNodes();
    TGrouping* g = Grouping();
    int i = FixedRows();
    std::string value;
    while (i <= RowCount() - 1 - FixedFooters()) {
      if (!RowIsNode(i)) {
        // Summary rows keep their own texts.
        if (!IsSummaryRow(i)) SetCellEx(col, i, value);
        ++i;
        continue;
      }
      if (!(model_->NodeGraphicOf(TDisplRow{i})->CellVariantValue == TCellVariant(col))) {
        ++i;
        continue;
      }
      value = GetCellEx(col + 1, i);
      RemoveNode(DisplToRealRow(i));
      if (g->MergeHeader) {
        UnmergeCells(col + 1, i);
      } else {
        model_->ClearGroupRowColors(TDisplRow{i}, g->HeaderColor, g->HeaderColorTo);
        if (g->HeaderTextColor != kColorNotSet) SetRowFontColor(i, fw::clNone);
      }
      RemoveNodeChild(DisplToRealRow(i));
    }
  });
}

}  // namespace ui
