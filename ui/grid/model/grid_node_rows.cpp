// TVxStringGrid: contracting and expanding nodes through the hidden-row store, and inserting and removing
// rows of a tree (top-level rows and rows inside a node, with the spans of the enclosing nodes kept).
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/controls/control.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/model/hidden_row_indices.h"

namespace ui {

void TVxStringGrid::ContractNode(int realRow) {
  // The edit ends, its value checked, before the mark is set: a check that raises on the way to hiding the rows
  // would leave the node marked contracted over rows still shown, and a second call would find nothing to do.
  model_->EndEditBeforeRowsChange();
  fw::PairedScope moving = model_->InternalMoveRun();
  const int row = RealToDisplRow(realRow);
  TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
  if (node == nullptr || node->CellBoolean) return;
  node->CellBoolean = true;
  // The node's rows are real rows: those a filter or another node hides already are among them and stay hidden.
  const int realEnd = model_->NodeRealEnd(TDisplRow{row});
  // A contracted sub-node's rows are hidden already and join the others; the sub-node is marked expanded, so
  // that expanding this node shows the whole subtree.
  // A sub-node whose rows reach past this node's end keeps its mark: this node's expansion leaves its rows to it.
  for (int c = row + 1; c < RowCount() && DisplToRealRow(c) < realEnd; ++c) {
    if (!IsNodeContracted(c) || model_->NodeRealEnd(TDisplRow{c}) > realEnd) continue;
    model_->NodeGraphicOf(TDisplRow{c})->CellBoolean = false;
    if (fw::TControl* control = GetCellControl(1, c + 1)) control->SetVisible(false);
  }
  if (realEnd > realRow + 1) model_->HideRowBlock(realRow + 1, realEnd - 1, false);
  moving.Close();
}

void TVxStringGrid::ExpandOneNode(int realRow) {
  const TDisplRow row{RealToDisplRow(realRow)};
  if (!IsNodeContracted(row.Index())) return;
  // As for a contraction: an open editor writes its value back while its cell is still the row it edits (the
  // rows shown above it would slide another row under it), and the value is checked before the mark changes.
  model_->EndEditBeforeRowsChange();
  model_->OpenContractedNode(row);
}

void TGridModel::OpenContractedNode(TDisplRow row) {
  TCellGraphic* node = NodeGraphicOf(row);
  if (node == nullptr || !node->CellBoolean) return;
  node->CellBoolean = false;
  // The node's own rows: rows hidden right after them (the program's, another level's) stay hidden, and so do
  // the rows of a node among them still contracted.
  const int realEnd = NodeRealEnd(row);
  const int keptTop = q.TopRow();
  const int keptRow = q.Row();
  fw::PairedScope disjunctOff([this, disjunctRows = q.MouseActions()->DisjunctRowSelect()] {
    q.MouseActions()->SetDisjunctRowSelect(disjunctRows);
  });
  q.MouseActions()->SetDisjunctRowSelect(false);
  const bool rowSelect = q.Options().Contains(fw::goRowSelect);
  fw::PairedScope rowSelectOff;
  if (rowSelect) {
    q.SetOptions(q.Options() - fw::TGridOptions{fw::goRowSelect});
    rowSelectOff = fw::PairedScope([this] { q.SetOptions(q.Options() + fw::TGridOptions{fw::goRowSelect}); });
  }

  {
    const fw::PairedScope update = q.UpdateLock();
    ShowRowsOutsideContractedNodes(q.DisplToRealRow(row.Index()) + 1, realEnd - 1);
    if (rowSelect) {
      rowSelectOff.Close();
      if (keptRow >= q.FixedRows() && keptRow < q.RowCount()) q.MoveColRow(q.Col(), keptRow, true, false);
      q.SetTopRow(keptTop);
    }
  }
  disjunctOff.Close();
}

void TVxStringGrid::ExpandNode(int realRow) {
  if (CellNode()->ExpandOne()) {
    for (int row = FixedRows(); row < RowCount(); ++row) {
      if (RowIsNode(row) && !IsNodeContracted(row)) ContractNode(DisplToRealRow(row));
    }
  }
  ExpandOneNode(realRow);
}

int TGridModel::NodeRealEnd(TDisplRow nodeRow) {
  const TCellGraphic* node = NodeGraphicOf(nodeRow);
  const int real = q.DisplToRealRow(nodeRow.Index());
  const int end = std::max(NormalRealRowsEnd(), real + 1);
  // A span left longer than the rows there are (rows removed below the node, a sort that took the node down)
  // ends with the last normal row: the fixed footer rows are in no node.
  if (node != nullptr && node->CellIndex > 0) return std::min(real + node->CellIndex, end);
  int next = nodeRow.Index() + 1;
  while (next < q.RowCount() && !q.RowIsNode(next)) ++next;
  return next < q.RowCount() ? std::min(q.DisplToRealRow(next), end) : end;
}

const TCellGraphic* TGridModel::NodeOfRealRow(int real) {
  const TGridItem* item = hiddenRows_.FindIdx(TRealRow{real});
  if (item == nullptr) return NodeGraphicOf(TDisplRow{q.RealToDisplRow(real)});
  return NodeOfHiddenRow(*item);
}

TCellGraphic* TGridModel::GraphicOfHiddenRow(const TGridItem& item) {
  const auto* props =
      item.CellCount() > 0 ? dynamic_cast<const TCellProperties*>(item.CellObject(TRealCol{0})) : nullptr;
  return dynamic_cast<TCellGraphic*>(TBaseGrid::PropsGraphicObject(props));
}

TCellGraphic* TGridModel::NodeOfHiddenRow(const TGridItem& item) {
  TCellGraphic* node = GraphicOfHiddenRow(item);
  return node != nullptr && node->CellType == ctNode ? node : nullptr;
}

void TGridModel::ShowRowsOutsideContractedNodes(int first, int last) {
  // The rows under a contracted node met on the way: its span's, or up to the next node row for a span of 0;
  // these and the program's stay hidden.
  std::vector<bool> staysHidden(static_cast<std::size_t>(std::max(0, last - first + 1)), false);
  int coveredEnd = first;
  bool toNextNode = false;
  for (int real = first; real <= last; ++real) {
    const TCellGraphic* node = NodeOfRealRow(real);
    if (node != nullptr) toNextNode = false;
    // A row the program hid stays hidden too: the node's opening undoes its own contraction only.
    const TGridItem* item = hiddenRows_.FindIdx(TRealRow{real});
    const bool programs = item != nullptr && item->HiddenByProgram();
    staysHidden[static_cast<std::size_t>(real - first)] = real < coveredEnd || toNextNode || programs;
    if (node == nullptr || !node->CellBoolean) continue;
    if (node->CellIndex > 0) {
      coveredEnd = std::max(coveredEnd, real + node->CellIndex);
    } else {
      toNextNode = true;
    }
  }
  // Block by block between them: UnhideRows shows every row the program hid in the block it is given. Every
  // block comes back whatever a handler of one block's return raises: the node is marked expanded already.
  THeldException held;
  for (int real = first; real <= last;) {
    if (staysHidden[static_cast<std::size_t>(real - first)]) {
      ++real;
      continue;
    }
    int end = real;
    while (end + 1 <= last && !staysHidden[static_cast<std::size_t>(end + 1 - first)]) ++end;
    held.Run([this, real, end] { ShowHiddenRowBlock(real, end); });
    real = end + 1;
  }
  held.PassOn();
}

void TGridModel::BringNewRowUnderRowAbove(TDisplRow newRow) {
  // The rows hidden between the two (the program's, after the row above) move down past the new row: the
  // new row takes the row above's cells, and the hidden rows stay behind those.
  const int above = q.DisplToRealRow(newRow.Index() - 1);
  const int real = q.DisplToRealRow(newRow.Index());
  if (real <= above + 1) return;
  const TRealRowTurn turn{above + 1, real, real + 1};
  TurnHiddenRows(hiddenRows_, turn);
  for (int i = 0; i < ControlList()->Count(); ++i) {
    TControlItem* item = ControlList()->GetItem(i);
    item->Row = TRealRow{turn.Moved(item->Row.Index())};
  }
}

int TGridModel::NormalRealRowsEnd() const {
  return q.RowCount() + static_cast<int>(hiddenRows_.DistinctIndices().size()) - q.FixedFooters();
}

std::vector<std::pair<int, int>> TGridModel::ContractedRealSpans() {
  std::vector<std::pair<int, int>> spans;
  if (!q.GridHasNodes()) return spans;
  // Every node row by its real row, the ones the program hid too: a node keeps its rows while its own row is away.
  std::vector<std::pair<int, const TCellGraphic*>> nodes;
  for (int row = q.FixedRows(); row < q.RowCount(); ++row) {
    if (const TCellGraphic* node = NodeGraphicOf(TDisplRow{row})) nodes.emplace_back(q.DisplToRealRow(row), node);
  }
  for (const int real : hiddenRows_.DistinctIndices()) {
    if (const TCellGraphic* node = NodeOfRealRow(real)) nodes.emplace_back(real, node);
  }
  std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const int rows = NormalRealRowsEnd();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto [real, node] = nodes[i];
    if (!node->CellBoolean) continue;
    // A span of 0 ends at the next node row; a span longer than the rows there are, with the last normal row.
    const int end = node->CellIndex > 0 ? std::min(real + node->CellIndex, rows)
                                        : std::min(i + 1 < nodes.size() ? nodes[i + 1].first : rows, rows);
    spans.emplace_back(real + 1, end - 1);
  }
  return spans;
}

void TVxStringGrid::ExpandAllNodes() {
  // An open editor writes its value back before any node opens: a validation that raises there stops the call
  // with every node and row as it was, rather than inside one node's opening, whose mark the loop below sets.
  model_->EndEditBeforeRowsChange();
  const fw::PairedScope update = UpdateLock();
  // A handler that raises while a node opens (its rows' change notice) leaves no other node closed: every node
  // opens, and the exception passes on at the end.
  THeldException held;
  const int last = RowCount() + NumHiddenRows() - 1;
  for (int row = FixedRows(); row <= last && row < RowCount(); ++row) {
    if (!RowIsNode(row)) continue;
    held.Run([&] { ExpandNode(DisplToRealRow(row)); });
    if (TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row})) node->CellBoolean = false;
  }
  // Rows the nodes' level still holds lie under no node now (a sort took their node row away from them): they
  // come back too, before the level closes over them.
  held.Run([this] { model_->ShowRowsLeftInNodesLevel(); });
  model_->NodesLevelEmptied();
  held.PassOn();
}

void TGridModel::ShowRowsLeftInNodesLevel() {
  if (contractAllLevel_ < 0) return;
  // A node still contracted (its row hidden by the program, so no expansion reached it) keeps its rows hidden,
  // outside the levels from now on.
  const std::vector<std::pair<int, int>> contracted = ContractedRealSpans();
  std::vector<int> reals;
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    if (item->Level() != contractAllLevel_) continue;
    const int idx = item->Idx();
    if (std::any_of(contracted.begin(), contracted.end(),
                    [idx](const std::pair<int, int>& span) { return idx >= span.first && idx <= span.second; })) {
      item->SetLevel(TGridItem::kOutsideLevels);
    } else {
      reals.push_back(idx);
    }
  }
  std::sort(reals.begin(), reals.end());
  // Block by block of neighbouring real rows: UnhideRows would show the program's rows between two blocks too.
  // Every block comes back whatever a handler of one block's return raises: the level closes after this, and a
  // row left in it would be out of reach of every later UnhideRows. The first exception gets through at the end.
  THeldException held;
  for (std::size_t k = 0; k < reals.size();) {
    std::size_t end = k + 1;
    while (end < reals.size() && reals[end] == reals[end - 1] + 1) ++end;
    held.Run([this, first = reals[k], last = reals[end - 1]] { q.UnhideRows(first, last); });
    k = end;
  }
  held.PassOn();
}

void TVxStringGrid::ContractAllNodes() {
  // The edit ends before the first mark is set: a write-back that raises on the way to hiding the rows would
  // leave the nodes marked contracted over rows still shown.
  model_->EndEditBeforeRowsChange();
  const fw::PairedScope update = UpdateLock();
  ExpandAllNodes();
  TIntList rows(0, 0);
  int row = FixedRows();
  while (row < RowCount()) {
    TCellGraphic* node = model_->NodeGraphicOf(TDisplRow{row});
    if (node == nullptr) {
      ++row;
      continue;
    }
    node->CellBoolean = true;
    // The node's rows still shown: its span counts real rows, some of which a filter may hide.
    const int realEnd = model_->NodeRealEnd(TDisplRow{row});
    int end = row + 1;
    while (end < RowCount() && DisplToRealRow(end) < realEnd) rows.Add(end++);
    row = std::max(end, row + 1);
  }
  // The level is the nodes' until they are all expanded again (NodesLevelEmptied); with nothing to hide
  // none is opened.
  if (rows.Count() > 0) {
    model_->OpenNodesLevel();
    HideRowList(rows);
  }
  UpdateCellControls(false);
}

void TGridModel::OpenNodesLevel() { contractAllLevel_ = hideLevel_; }

void TGridModel::NodesLevelEmptied() {
  const int level = std::exchange(contractAllLevel_, -1);
  if (level < 0 || level >= hideLevel_) return;
  // The level closes now, whatever levels lie over it: their rows move down one level, so that no empty level
  // stays open under a filter, for the filter's end to leave behind or the next filter to stack on.
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    if (item->Level() > level) item->SetLevel(item->Level() - 1);
  }
  --hideLevel_;
  EndFilterHeaderRows();
}

std::vector<int> TGridModel::OpenNodesOverFilterLevel() {
  if (contractAllLevel_ < 0 || contractAllLevel_ != hideLevel_ - 1) return {};
  std::vector<int> contracted;
  for (int row = q.FixedRows(); row < q.RowCount(); ++row) {
    if (q.IsNodeContracted(row)) contracted.push_back(q.DisplToRealRow(row));
  }
  q.ExpandAllNodes();
  return contracted;
}

void TGridModel::ContractNodesAgain(const std::vector<int>& realRows) {
  // Contracted each by itself now: their rows stay hidden outside the levels, whatever a filter does later.
  for (const int realRow : realRows) q.ContractNode(realRow);
}

void TVxStringGrid::InsertTopLevelRow(int realRow) {
  // InsertRows moves the hidden rows below the new one down past it.
  InsertRows(RealToDisplRow(realRow), 1, true);
}

void TVxStringGrid::RemoveTopLevelRow(int row) {
  // RemoveRowsEx lowers DataRowCount with the row count already.
  RemoveRowsEx(row, 1);
}

void TVxStringGrid::InsertNodeChild(int realRow, bool below) {
  int level = 1;
  const int parent = ParentNodeRow(RealToDisplRow(realRow));
  if (parent != -1) {
    ChangeNodeSpan(parent, 1);
    ChangeNodeSubNodeCount(parent, 1);
    ExpandNode(DisplToRealRow(parent));
    level = GetNodeLevel(parent);
    // The enclosing nodes grow with it, each one level further out, up to the top level.
    int outer = parent;
    int bound = level;
    while (bound > 1 && outer >= FixedRows()) {
      outer = model_->EnclosingNodeRow(TDisplRow{outer}).Index();
      if (outer == -1) break;
      ChangeNodeSpan(outer, 1);
      ChangeNodeSubNodeCount(outer, 1);
      ExpandNode(DisplToRealRow(outer));
      bound = GetNodeLevel(outer);
    }
  }
  // A contracted node row opens too: the new row goes in right below it (its first child when it takes the node
  // row's cells), before the node's rows, not behind them.
  if (IsNodeContracted(RealToDisplRow(realRow))) ExpandNode(realRow);
  // Expanding may have moved the row (ExpandOne contracts the other nodes first).
  const int row = RealToDisplRow(realRow);
  const bool onNodeAbove = RowIsNode(row) && !below;
  if (RowIsNode(row)) below = true;
  InsertRows(row + (below ? 1 : 0), 1, true);
  // A grouping's header keeps its texts: they are its group's value, which ungrouping gives back to the group's
  // rows; the new row is the group's first data row, empty.
  const bool groupHeader =
      model_->GroupedColumn().Index() >= 0 && TGridModel::IsGroupRowGraphic(GetCellGraphic(0, row));
  if (onNodeAbove) model_->BringNewRowUnderRowAbove(TDisplRow{row + 1});
  if (onNodeAbove && !groupHeader) {
    // The node row stays where it is, emptied but for its node, above its new first child.
    for (int col = 0; col < GetColCountEx(); ++col) {
      SetRawCellText(col, row + 1, GetRawCellText(col, row));
      SetRawCellText(col, row, "");
      if (col == 0) continue;
      fw::TObject* object = GetCellUserObject(col, row);
      if (object == nullptr) continue;
      SetCellUserObject(col, row + 1, object);
      SetCellUserObject(col, row, nullptr);
    }
  }
  if (parent != -1) SetRowNodeLevel(TDisplRow{row + (below ? 1 : 0)}, level);
}

void TVxStringGrid::RemoveNodeChild(int realRow) {
  const int row = RealToDisplRow(realRow);
  int parent = model_->HoldingNodeRow(row);
  if (parent != -1) {
    const int parentLevel = GetNodeLevel(parent);
    if (NodeSpanOf(parent) > 1) {
      ChangeNodeSpan(parent, -1);
      ChangeNodeSubNodeCount(parent, -1);
    }
    for (;;) {
      ExpandNode(DisplToRealRow(parent));
      if (GetNodeLevel(parent) <= 1) break;
      parent = model_->EnclosingNodeRow(TDisplRow{parent}).Index();
      if (parent == -1 || GetNodeLevel(parent) >= parentLevel) break;
      if (NodeSpanOf(parent) > 1) {
        ChangeNodeSpan(parent, -1);
        ChangeNodeSubNodeCount(parent, -1);
      }
    }
  }
  // The removal takes the row's own control and moves the controls below up.
  RemoveRows(RealToDisplRow(realRow), 1);
  --dataRowCount_;
}

}  // namespace ui
