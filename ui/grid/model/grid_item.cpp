/*
 * Keeps the cells of a single row outside the grid, as texts and objects by column, with a count
 * that bounds column access. Whole rows move in and out through PutCells and TakeCells, while a
 * string list serves callers that want the row as strings. The collection of these items keeps
 * their row indices sorted, with and without duplicates. Those lists are built on demand, and
 * index changes and collection notices call IndicesChanged so that they are built again.
 */
#include "ui/grid/model/grid_item.h"

#include <algorithm>
#include <utility>

namespace ui {

TGridItem::TGridItem(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {}

TGridItem::~TGridItem() = default;

void TGridItem::SetCellText(int col, const std::string& text) {
  if (col < 0 || col >= cellCount_) return;
  // Set writes text and object together, so the present object is handed back to keep it.
  cells_.Set(col, text, cells_.Object(col));
}

// col may equal the count, which appends. Inserting 2 cells at 1 in a row of 4 keeps cell 0, moves
// cells 1 to 3 to 3 to 5 and leaves 1 and 2 unset.
void TGridItem::InsertCells(int col, int count) {
  if (col < 0 || col > cellCount_ || count <= 0) return;
  fw::TGridCellStore::TRowCells moved;
  for (int c = 0; c < cellCount_; ++c) moved.Set(c < col ? c : c + count, cells_.Text(c), cells_.Object(c));
  cells_ = std::move(moved);
  cellCount_ += count;
}

void TGridItem::DeleteCell(int col) {
  if (col < 0 || col >= cellCount_) return;
  fw::TGridCellStore::TRowCells moved;
  for (int c = 0; c < cellCount_; ++c) {
    if (c != col) moved.Set(c < col ? c : c - 1, cells_.Text(c), cells_.Object(c));
  }
  cells_ = std::move(moved);
  --cellCount_;
}

void TGridItem::PutCells(fw::TGridCellStore::TRowCells cells, int count) {
  cells_ = std::move(cells);
  cellCount_ = count;
}

fw::TGridCellStore::TRowCells TGridItem::TakeCells() {
  fw::TGridCellStore::TRowCells taken = std::move(cells_);
  // A moved-from store has no state to rely on, so a fresh one makes the row truly empty.
  cells_ = fw::TGridCellStore::TRowCells();
  cellCount_ = 0;
  return taken;
}

// The list is refilled on each call and stays the item's own. Changes made to it do not reach the
// cells.
fw::TStrings* TGridItem::Items() {
  if (!items_) items_ = std::make_unique<fw::TStringList>();
  items_->Clear();
  for (int c = 0; c < cellCount_; ++c) items_->AddObject(cells_.Text(c), cells_.Object(c));
  return items_.get();
}

// Takes ownership of value; null empties the row.
void TGridItem::SetItems(fw::TStrings* value) {
  std::unique_ptr<fw::TStrings> owned(value);
  fw::TGridCellStore::TRowCells cells;
  const int count = owned ? owned->Count() : 0;
  for (int c = 0; c < count; ++c) cells.Set(c, owned->Strings(c), owned->Objects(c));
  cells_ = std::move(cells);
  cellCount_ = count;
  items_ = std::move(owned);
}

void TGridItem::SetIdx(int value) {
  idx_ = value;
  if (auto* store = dynamic_cast<TGridItems*>(Collection()); store != nullptr) store->IndicesChanged();
}

const std::vector<int>& TGridItems::SortedIndices() const {
  // Indices 5, 2, 5 give 2, 5, 5 here and 2, 5 in the distinct list; std::unique drops only
  // neighbouring equals, hence the sort first.
  if (!sortedValid_) {
    sorted_.clear();
    sorted_.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) sorted_.push_back(Item(i)->Idx());
    std::sort(sorted_.begin(), sorted_.end());
    distinct_ = sorted_;
    distinct_.erase(std::unique(distinct_.begin(), distinct_.end()), distinct_.end());
    sortedValid_ = true;
  }
  return sorted_;
}

const std::vector<int>& TGridItems::DistinctIndices() const {
  // Called only to bring distinct_ up to date.
  SortedIndices();
  return distinct_;
}

void TGridItems::Notify(fw::TCollectionItem* Item, fw::TCollectionNotification Action) {
  fw::TCollection::Notify(Item, Action);
  IndicesChanged();
}

}  // namespace ui
