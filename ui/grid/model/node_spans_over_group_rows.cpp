// TGridModel: the nodes that stay while a grouping puts its header and summary rows in or takes them out keep
// exactly their own rows: a span counts the grouping's rows that lie inside it while they are there, and no more
// once they are gone. The rows hidden inside a group count its header in their level as the shown ones do.
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// The real rows of shown rows, ascending.
std::vector<int> SortedRealRows(const TVxStringGrid& grid, const std::vector<TDisplRow>& rows) {
  std::vector<int> reals;
  reals.reserve(rows.size());
  for (const TDisplRow row : rows) reals.push_back(grid.DisplToRealRow(row.Index()));
  std::sort(reals.begin(), reals.end());
  return reals;
}

}  // namespace

std::vector<std::pair<int, TCellGraphic*>> TGridModel::NodesWithSpans() {
  std::vector<std::pair<int, TCellGraphic*>> nodes;
  if (!q.GridHasNodes()) return nodes;
  for (int row = q.FixedRows(); row < q.RowCount(); ++row) {
    TCellGraphic* node = NodeGraphicOf(TDisplRow{row});
    if (node != nullptr && node->CellIndex > 0) nodes.emplace_back(q.DisplToRealRow(row), node);
  }
  // A node whose own row is hidden keeps its rows too.
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    const TGridItem* item = hiddenRows_.Item(i);
    TCellGraphic* node = NodeOfHiddenRow(*item);
    if (node != nullptr && node->CellIndex > 0) nodes.emplace_back(item->Idx(), node);
  }
  return nodes;
}

void TGridModel::WidenNodesOverNewRows(const std::vector<TDisplRow>& added) {
  const std::vector<int> reals = SortedRealRows(q, added);
  for (const auto& [real, node] : NodesWithSpans()) {
    // From the top: each new row inside pushes the node's last rows down by one, and its end with them. A row
    // put in right after the node's last row, or in front of the node's own row, stays outside.
    for (const int newRow : reals) {
      if (newRow <= real || newRow >= real + node->CellIndex) continue;
      ++node->CellIndex;
      const TDisplRow row{q.RealToDisplRow(newRow)};
      q.ChangeRowNodeLevels(row, TDisplRow{row.Index() + 1}, 1);
    }
  }
}

void TGridModel::NarrowNodesOverRowsGoing(const std::vector<TDisplRow>& gone) {
  const std::vector<int> reals = SortedRealRows(q, gone);
  for (const auto& [real, node] : NodesWithSpans()) {
    if (std::binary_search(reals.begin(), reals.end(), real)) continue;
    const auto first = std::upper_bound(reals.begin(), reals.end(), real);
    const auto end = std::lower_bound(first, reals.end(), real + node->CellIndex);
    node->CellIndex -= static_cast<int>(end - first);
  }
}

void TGridModel::ChangeHiddenRowLevels(std::vector<std::pair<int, int>> spans, int delta) {
  if (spans.empty() || hiddenRows_.Count() == 0) return;
  // The group headers' spans do not overlap: a row lies in the last one starting at or before it, or in none.
  std::sort(spans.begin(), spans.end());
  for (int i = 0; i < hiddenRows_.Count(); ++i) {
    TGridItem* item = hiddenRows_.Item(i);
    if (item->CellCount() < 1) continue;
    const int idx = item->Idx();
    const auto after = std::upper_bound(spans.begin(), spans.end(), std::pair<int, int>{idx, 0},
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    if (after == spans.begin()) continue;
    const auto& [nodeRow, span] = *std::prev(after);
    if (idx <= nodeRow || idx >= nodeRow + span) continue;
    item->SetCellNodeLevel(TRealCol{0}, std::max(0, item->CellNodeLevel(TRealCol{0}) + delta));
  }
}

}  // namespace ui
