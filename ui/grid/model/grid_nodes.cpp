// TVxStringGrid: node rows. A node is a ctNode graphic in column 0 of its row: contracted in CellBoolean,
// its span (rows of the node, itself included; 0 up to the next node row) in CellIndex and its number of
// sub-node rows in CellErrFrom. Every row covered by a node counts it in its node level (RowNodeLevel).
#include <algorithm>
#include <vector>

#include "ui/foundation/held_exception.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TGridModel::CountNodeMarksOfRemovedColumns(TRealCol first, int count) {
  if (nodeCount_ == 0) return;
  const int from = first.Index();
  const int end = from + count;
  if (q.CellStore().HoldsObject(q.RowCount(), from, end)) {
    for (const fw::TGridCoord cell : q.CellStore().ObjectCells()) {
      if (cell.X < from || cell.X >= end || cell.Y >= q.RowCount()) continue;
      const TCellGraphic* mark = q.GetCellGraphic(cell.X, cell.Y);
      if (mark != nullptr && mark->CellType == ctNode) CountNodeGone();
    }
  }
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    const TGridItem* item = hiddenRows_.Item(i);
    for (int col = from; col < end && col < item->CellCount(); ++col) {
      const auto* props = dynamic_cast<const TCellProperties*>(item->CellObject(TRealCol{col}));
      const auto* mark = dynamic_cast<const TCellGraphic*>(TBaseGrid::PropsGraphicObject(props));
      if (mark != nullptr && mark->CellType == ctNode) CountNodeGone();
    }
  }
}

TCellGraphic* TGridModel::NodeGraphicOf(TDisplRow row) {
  if (row.Index() < 0 || row.Index() >= q.RowCount()) return nullptr;
  TCellGraphic* graphic = q.GetCellGraphic(0, row.Index());
  return graphic != nullptr && graphic->CellType == ctNode ? graphic : nullptr;
}

bool TVxStringGrid::RowIsNode(int row) { return row >= 0 && row < RowCount() && GetCellType(0, row) == ctNode; }

bool TVxStringGrid::IsSummaryRow(int row) {
  return row >= 0 && row < RowCount() && GetCellType(0, row) == ctSummary;
}

bool TVxStringGrid::IsNodeContracted(int row) {
  const TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
  return node != nullptr && node->CellBoolean;
}

int TVxStringGrid::GetNodeLevel(int row) {
  if (model_->NodeGraphicOf(TDisplRow{row}) == nullptr) return -1;
  return RowNodeLevel(TDisplRow{row});
}

int TVxStringGrid::NodeSpanOf(int row) {
  const TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
  return node != nullptr ? node->CellIndex : -1;
}

int TVxStringGrid::NodeSubNodeCount(int row) {
  const TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
  return node != nullptr ? node->CellErrFrom : 0;
}

bool TVxStringGrid::GridHasNodes() { return model_->NodeCount() > 0; }

int TVxStringGrid::NodeIndent(int row) {
  if (!GridHasNodes() || row < 0) return 0;
  return RowNodeLevel(TDisplRow{row}) * CellNode()->NodeIndent();
}

int TVxStringGrid::ParentNodeRow(int row) {
  if (!GridHasNodes() || row < 0) return -1;
  const bool isNode = RowIsNode(row);
  const int bound = isNode ? GetNodeLevel(row) : 65535;
  const int fallback = isNode ? row : -1;
  // A span counts real rows: the rows hidden inside it (a contracted node's, the program's) are in it.
  for (int r = std::min(row, RowCount() - 1); r >= FixedRows(); --r) {
    if (!RowIsNode(r) || GetNodeLevel(r) >= bound) continue;
    if (row < model_->NodeShownEnd(TDisplRow{r}).Index()) return r;
  }
  return fallback;
}

int TGridModel::RealSpanOf(TDisplRow first, TDisplRow end) const {
  if (end.Index() <= first.Index()) return 0;
  return q.DisplToRealRow(end.Index() - 1) + 1 - q.DisplToRealRow(first.Index());
}

TDisplRow TGridModel::ShownSpanEnd(TDisplRow first, int span) const {
  if (span <= 0) return first;
  const int end = q.RealToDisplRow(q.DisplToRealRow(first.Index()) + span);
  return TDisplRow{std::clamp(end, first.Index(), q.RowCount())};
}

TDisplRow TGridModel::EnclosingNodeRow(TDisplRow nodeRow) {
  const TDisplRow parent{q.ParentNodeRow(nodeRow.Index())};
  return parent == nodeRow ? TDisplRow{-1} : parent;
}

int TVxStringGrid::GetNodeLine(int row) {
  if (RowIsNode(row)) return 0;
  if (row < 0 || row >= RowCount() - FixedFooters() - 1) return 1;
  const TDisplRow next{row + 1};
  // A next row outside every node that holds no look of its own ends the line.
  const int nextLevel = RowNodeLevel(next);
  if (nextLevel == 0 && !HasCellProperties(0, next.Index())) return 1;
  return nextLevel >= RowNodeLevel(TDisplRow{row}) ? 2 : 1;
}

bool TVxStringGrid::HitsNodeGlyph(int row, int x) {
  if (!MouseActions()->PreciseNodeClick()) return true;
  // The glyph is hit where the painter draws it, right to left as well: the cells stand left to right in every
  // mode, the node column's glyphs with them.
  const fw::TRect glyph = NodeGlyphRect(TDisplRow{row});
  return x >= glyph.Left && x < glyph.Right;
}

void TVxStringGrid::AddNode(int realRow, int span) { AddNodeOver(realRow, span, TNodeRowsBelow::Raise); }

void TVxStringGrid::AddNodeOver(int realRow, int span, TNodeRowsBelow rowsBelow) {
  const int row = RealToDisplRow(realRow);
  // A grouping's header or summary row keeps its role: a node of the program's in its place would be a data
  // row of its group, which ungrouping keeps with the header's texts.
  if (model_->GroupedColumn().Index() >= 0 && TGridModel::IsGroupRowGraphic(GetCellGraphic(0, row))) return;
  TCellGraphic* node = CreateCellGraphic(0, row);
  if (node == nullptr) return;  // the grid is going away
  node->CellType = ctNode;
  node->CellAngle = row;
  node->CellBoolean = false;
  node->CellIndex = span;
  node->CellHAlign = haBeforeText;
  node->CellVAlign = vaCenter;
  node->CellErrFrom = 0;
  node->CellVariantValue = kProgramNodeVariant;
  // The span counts real rows: the shown ones among them take the level.
  const int end = rowsBelow == TNodeRowsBelow::Counted ? row + 1 : model_->ShownSpanEnd(TDisplRow{row}, span).Index();
  ChangeRowNodeLevels(TDisplRow{row}, TDisplRow{end}, 1);
  if (model_->NodeCount() == 0) RepaintCol(0);
  model_->CountNodeAdded();
  if (Col() == 0 && ColCount() > 1) SetCol(1);
}

void TVxStringGrid::MarkSummaryRow(int realRow) {
  if (TCellGraphic* summary = CreateCellGraphic(0, RealToDisplRow(realRow))) summary->CellType = ctSummary;
}

int TGridModel::TakeNodeAway(TRealRow realRow) {
  q.ExpandOneNode(realRow.Index());
  return TakeNodeMark(realRow);
}

int TGridModel::TakeNodeMark(TRealRow realRow) {
  const int row = q.DisplOf(realRow).Index();
  // A row that holds no node leaves the levels and the node count alone.
  if (!q.RowIsNode(row)) return -1;
  const int span = q.NodeSpanOf(row);
  if (span > 0) q.ChangeRowNodeLevels(TDisplRow{row}, TDisplRow{row + 1}, -1);
  q.RemoveCellGraphicOfType(0, row, ctNode);
  CountNodeGone();
  return span;
}

void TGridModel::RowsBelowLeaveNode(TRealRow realRow, int span) {
  const int row = q.DisplOf(realRow).Index();
  const int end = ShownSpanEnd(TDisplRow{row}, span).Index();
  q.ChangeRowNodeLevels(TDisplRow{row + 1}, TDisplRow{end}, -1);
}

void TVxStringGrid::RemoveNode(int realRow) {
  const int span = model_->TakeNodeAway(TRealRow{realRow});
  // The rows below the node row leave its level too.
  model_->RowsBelowLeaveNode(TRealRow{realRow}, span);
}

void TGridModel::EndNodeOfRemovedRow(TRealRow realRow, THeldException& held) {
  const TDisplRow row = q.DisplOf(realRow);
  if (q.IsNodeContracted(row.Index())) {
    // The edit's value is checked before the rows come back; a check that raises leaves it waiting in its cell,
    // which goes with the rows as they move, and the node opens all the same.
    held.Run([this] { EndEditBeforeRowsChange(); });
    held.Run([this, row] { OpenContractedNode(row); });
  }
  RowsBelowLeaveNode(realRow, TakeNodeMark(realRow));
}

bool TGridModel::RemoveRowsAroundNodes(int row, int count, THeldException& held, TRowRemoval remove) {
  if (!q.GridHasNodes()) return false;
  std::vector<int> realRows;
  bool nodeMet = false;
  for (int r = row; r < row + count && r < q.RowCount(); ++r) {
    realRows.push_back(q.DisplToRealRow(r));
    nodeMet = nodeMet || q.RowIsNode(r);
  }
  if (!nodeMet) return false;
  TVxStringGrid& grid = q;
  for (const int realRow : realRows) {
    if (grid.RowIsNode(grid.RealToDisplRow(realRow))) EndNodeOfRemovedRow(TRealRow{realRow}, held);
  }
  // The rows a node held came back between the removed ones.
  for (auto it = realRows.rbegin(); it != realRows.rend(); ++it) {
    held.Run([&] { (grid.*remove)(grid.RealToDisplRow(*it), 1); });
  }
  return true;
}

namespace {

// The node rows among shown rows first .. last, as far as the grid reaches.
int NodeRowsAmong(TVxStringGrid& grid, TDisplRow first, TDisplRow last) {
  int nodes = 0;
  const int end = std::min(last.Index(), grid.RowCount() - 1);
  for (int row = std::max(first.Index(), 0); row <= end; ++row) nodes += grid.RowIsNode(row) ? 1 : 0;
  return nodes;
}

}  // namespace

int TGridModel::NodesApartFromRows(TDisplRow first, TDisplRow last) {
  return q.GridHasNodes() ? nodeCount_ - NodeRowsAmong(q, first, last) : 0;
}

void TGridModel::RecountNodesAfterBlock(int nodesApart, TDisplRow first, TDisplRow last) {
  nodeCount_ = nodesApart + NodeRowsAmong(q, first, last);
}

int TGridModel::HoldingNodeRow(int row) {
  return q.RowIsNode(row) ? EnclosingNodeRow(TDisplRow{row}).Index() : q.ParentNodeRow(row);
}

TDisplRow TGridModel::NodeShownEnd(TDisplRow nodeRow) { return ShownSpanEnd(nodeRow, q.NodeSpanOf(nodeRow.Index())); }

void TVxStringGrid::RemoveAllNodes() {
  for (int row = 0; row < RowCount(); ++row) {
    if (!RowIsNode(row)) continue;
    // Expanding takes real rows: rows hidden above (by a filter) are counted in.
    ExpandNode(DisplToRealRow(row));
    const int end = model_->NodeShownEnd(TDisplRow{row}).Index();
    ChangeRowNodeLevels(TDisplRow{row}, TDisplRow{end}, -1);
    RemoveCellGraphicOfType(0, row, ctNode);
    model_->CountNodeGone();
  }
  model_->NodesLevelEmptied();
  Invalidate();
}

void TVxStringGrid::ChangeNodeSpan(int row, int delta) {
  if (TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row})) node->CellIndex += delta;
}

void TVxStringGrid::ChangeNodeSubNodeCount(int row, int delta) {
  if (TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row})) node->CellErrFrom += delta;
}

}  // namespace ui
