#include "ui/grid/model/grid_item.h"

#include <algorithm>

namespace ui {

TGridItem::TGridItem(fw::TCollection* Collection)
    : fw::TCollectionItem(Collection), items_(std::make_unique<fw::TStringList>()) {}

TGridItem::~TGridItem() = default;

void TGridItem::SetItems(fw::TStrings* value) { items_.reset(value); }

void TGridItem::SetIdx(int value) {
  idx_ = value;
  if (auto* store = dynamic_cast<TGridItems*>(Collection()); store != nullptr) store->IndicesChanged();
}

const std::vector<int>& TGridItems::SortedIndices() const {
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
  SortedIndices();
  return distinct_;
}

void TGridItems::Notify(fw::TCollectionItem* Item, fw::TCollectionNotification Action) {
  fw::TCollection::Notify(Item, Action);
  IndicesChanged();
}

}  // namespace ui
