/*
 * Keeps the rows hidden from the grid: each entry holds one row's cells, and the store finds
 * entries by row index. Entry memory comes from a shared pool of fixed-size slots. A changed cell
 * text or object, or a new set of cells, raises the store's change count; a changed index or
 * membership also makes the sorted lists stale, and the next lookup rebuilds them. An index
 * altered without that report would leave lookups working from old values.
 */
#include "ui/grid/core/grid_item.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Room for entries, in blocks of many. A slot freed is taken again first; the blocks go back to the heap once
// no entry lives, so a filter switched off leaves nothing behind. GUI thread only, as the entries are.
class TGridItemPool {
 public:
  void* Take() {
    if (free_ != nullptr) {
      Slot* slot = free_;
      free_ = slot->next;
      ++live_;
      return slot;
    }
    if (blocks_.empty() || used_ == kSlotsPerBlock) {
      // Growing the vector first means emplace_back cannot throw while the new block is still a
      // raw pointer, which would leak it.
      blocks_.reserve(blocks_.size() + 1);
      blocks_.emplace_back(new Slot[kSlotsPerBlock]);
      used_ = 0;
    }
    ++live_;
    return &blocks_.back()[used_++];
  }
  void Give(void* memory) {
    auto* slot = static_cast<Slot*>(memory);
    slot->next = free_;
    free_ = slot;
    if (--live_ == 0) {
      // free_ points into the blocks, so it must be reset with them; otherwise the next Take would
      // hand out freed memory.
      blocks_.clear();
      free_ = nullptr;
      used_ = 0;
    }
  }

 private:
  // While free, a slot's own bytes hold the link to the next free one, so the free list needs no
  // memory of its own.
  union Slot {
    Slot* next;
    alignas(TGridItem) unsigned char bytes[sizeof(TGridItem)];
  };
  static constexpr std::size_t kSlotsPerBlock = 1024;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::size_t used_ = 0;
  Slot* free_ = nullptr;
  std::size_t live_ = 0;
};

// Kept to the process's end: an entry freed while statics are torn down still finds it.
TGridItemPool& ItemPool() {
  static auto* const pool = new TGridItemPool;
  return *pool;
}

}  // namespace

void* TGridItem::operator new(std::size_t size) {
  return size == sizeof(TGridItem) ? ItemPool().Take() : ::operator new(size);
}

// The size must lead to the same choice as in operator new, or a heap block would land in the
// pool; the virtual destructor makes it the size of the object's real class.
void TGridItem::operator delete(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (size == sizeof(TGridItem)) {
    ItemPool().Give(memory);
  } else {
    ::operator delete(memory);
  }
}

TGridItem::TGridItem(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {}

TGridItem::~TGridItem() = default;

void TGridItem::CellsChanged() {
  if (auto* store = dynamic_cast<TGridItems*>(Collection()); store != nullptr) store->CellsChanged();
}

void TGridItem::SetCellText(TRealCol realCol, const std::string& text) {
  const int col = realCol.Index();
  if (col < 0 || col >= cellCount_) return;
  // Set writes text and object together, so the present object is read and passed along to
  // survive.
  cells_.Set(col, text, cells_.Object(col));
  CellsChanged();
}

void TGridItem::SetCellObject(TRealCol realCol, fw::TObject* object) {
  const int col = realCol.Index();
  if (col < 0 || col >= cellCount_) return;
  cells_.Set(col, cells_.Text(col), object);
  if (object == nullptr) cells_.SetNodeLevel(col, 0);
  CellsChanged();
}

void TGridItem::SetCellNodeLevel(TRealCol realCol, int level) {
  const int col = realCol.Index();
  if (col < 0 || col >= cellCount_) return;
  cells_.SetNodeLevel(col, level);
}

namespace {

// The cell at from of one row's cells given to to of another: text, object and level.
void CopyCellTo(const fw::TGridCellStore::TRowCells& from, int fromCol, fw::TGridCellStore::TRowCells& to, int toCol) {
  to.Set(toCol, from.Text(fromCol), from.Object(fromCol));
  if (const int level = from.NodeLevel(fromCol); level != 0) to.SetNodeLevel(toCol, level);
}

}  // namespace

// The row is rebuilt in a fresh cell set. With cells A B C, two columns put in at 1 send A to 0, B
// to 3 and C to 4; 1 and 2 are left unset and the count becomes 5. A column equal to the count
// appends.
void TGridItem::InsertCells(TRealCol realCol, int count) {
  const int col = realCol.Index();
  if (col < 0 || col > cellCount_ || count <= 0) return;
  fw::TGridCellStore::TRowCells moved;
  for (int c = 0; c < cellCount_; ++c) CopyCellTo(cells_, c, moved, c < col ? c : c + count);
  cells_ = std::move(moved);
  cellCount_ += count;
  CellsChanged();
}

void TGridItem::DeleteCell(TRealCol realCol) {
  const int col = realCol.Index();
  if (col < 0 || col >= cellCount_) return;
  fw::TGridCellStore::TRowCells moved;
  for (int c = 0; c < cellCount_; ++c) {
    if (c != col) CopyCellTo(cells_, c, moved, c < col ? c : c - 1);
  }
  cells_ = std::move(moved);
  --cellCount_;
  CellsChanged();
}

void TGridItem::PutCells(fw::TGridCellStore::TRowCells cells, int count) {
  cells_ = std::move(cells);
  cellCount_ = count;
  CellsChanged();
}

fw::TGridCellStore::TRowCells TGridItem::TakeCells() {
  fw::TGridCellStore::TRowCells taken = std::move(cells_);
  cells_ = fw::TGridCellStore::TRowCells();
  cellCount_ = 0;
  CellsChanged();
  return taken;
}

fw::TStrings* TGridItem::Items() {
  // One list serves repeated calls: the next call refills it, so a pointer kept from an earlier
  // one shows the new contents.
  if (!items_) items_ = std::make_unique<fw::TStringList>();
  items_->Clear();
  for (int c = 0; c < cellCount_; ++c) items_->AddObject(cells_.Text(c), cells_.Object(c));
  return items_.get();
}

void TGridItem::SetItems(fw::TStrings* value) {
  // Owned from the start, so the list is freed should filling the cells throw. Null leaves the row
  // with no cells.
  std::unique_ptr<fw::TStrings> owned(value);
  fw::TGridCellStore::TRowCells cells;
  const int count = owned ? owned->Count() : 0;
  for (int c = 0; c < count; ++c) cells.Set(c, owned->Strings(c), owned->Objects(c));
  cells_ = std::move(cells);
  cellCount_ = count;
  items_ = std::move(owned);
  CellsChanged();
}

void TGridItem::SetIdx(int value) {
  idx_ = value;
  if (auto* store = dynamic_cast<TGridItems*>(Collection()); store != nullptr) store->IndicesChanged();
}

// Indices 7, 3, 7 give sorted_ 3, 7, 7 and distinct_ 3, 7. The flag is set last, so a rebuild cut
// short by an exception is done again.
const std::vector<int>& TGridItems::SortedIndices() const {
  if (!sortedValid_) {
    byIndex_.clear();
    byIndex_.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) byIndex_.push_back(Item(i));
    std::sort(byIndex_.begin(), byIndex_.end(),
              [](const TGridItem* a, const TGridItem* b) { return a->Idx() < b->Idx(); });
    sorted_.clear();
    sorted_.reserve(byIndex_.size());
    for (const TGridItem* item : byIndex_) sorted_.push_back(item->Idx());
    distinct_ = sorted_;
    distinct_.erase(std::unique(distinct_.begin(), distinct_.end()), distinct_.end());
    sortedValid_ = true;
  }
  return sorted_;
}

TGridItem* TGridItems::FindIdx(TRealRow row) const {
  const int idx = row.Index();
  const std::vector<int>& sorted = SortedIndices();
  const auto first = std::lower_bound(sorted.begin(), sorted.end(), idx);
  if (first == sorted.end() || *first != idx) return nullptr;
  const auto at = static_cast<std::size_t>(first - sorted.begin());
  // Should two entries share an index, the first of them in the store's order is the one,
  // and the store may have been reordered since the sort, so those few are looked for in the store.
  if (at + 1 >= sorted.size() || sorted[at + 1] != idx) return byIndex_[at];
  for (int i = 0; i < Count(); ++i) {
    if (Item(i)->Idx() == idx) return Item(i);
  }
  return nullptr;
}

const std::vector<int>& TGridItems::DistinctIndices() const {
  SortedIndices();
  return distinct_;
}

void TGridItems::Notify(fw::TCollectionItem* Item, fw::TCollectionNotification Action) {
  fw::TCollection::Notify(Item, Action);
  // byIndex_ holds plain pointers, so it must go stale whenever an entry leaves.
  IndicesChanged();
}

}  // namespace ui
