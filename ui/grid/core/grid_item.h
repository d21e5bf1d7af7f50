// TGridItem: one hidden row of the string grid, kept in the grid's hidden-row store while the row is out of
// the grid: its index, its height, its cells (texts with their cell objects, one per real column the grid had
// when the row was hidden; the row's cells themselves, moved out of the grid's cell store and back, never
// copied) and the hide level it belongs to. TGridItems is the store, a collection that owns its items. GUI
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/classes/collection.h"
#include "framework/classes/stringlist.h"
#include "framework/controls/grid_cell_store.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TGridItem : public fw::TCollectionItem {
 public:
  explicit TGridItem(fw::TCollection* Collection);
  ~TGridItem() override;
  // A hide level's entries come and go by the tens of thousands: they are taken from blocks of many, not a heap
  // block each. Another size (a derived class's) goes to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  // The row's real index.
  int Idx() const { return idx_; }
  void SetIdx(int value);
  int Height() const { return height_; }
  void SetHeight(int value) { height_ = value; }
  // The cells: CellCount columns, each a text and an object. The item owns the texts, never the objects.
  int CellCount() const { return cellCount_; }
  // The cells are kept by real column.
  const std::string& CellText(TRealCol col) const { return cells_.Text(col.Index()); }
  fw::TObject* CellObject(TRealCol col) const { return cells_.Object(col.Index()); }
  // A column inside CellCount.
  void SetCellText(TRealCol col, const std::string& text);
  // A column inside CellCount; the cell's object before is not freed (the caller gave it there). Emptying the
  // slot resets the cell's node level, as in the grid's cells.
  void SetCellObject(TRealCol col, fw::TObject* object);
  // How many nodes hold the row, kept with its first column's cell as in the grid's cells.
  int CellNodeLevel(TRealCol col) const { return cells_.NodeLevel(col.Index()); }
  void SetCellNodeLevel(TRealCol col, int level);
  // Columns put into (taken out of) the row at col; the cells after it move right (left).
  void InsertCells(TRealCol col, int count);
  void DeleteCell(TRealCol col);
  // The cells of count columns, given to the item; and taken from it (it is left with none).
  void PutCells(fw::TGridCellStore::TRowCells cells, int count);
  fw::TGridCellStore::TRowCells TakeCells();
  // The cells asked into the processor's caches ahead of TakeCells (TRowCells::Prefetch).
  void PrefetchCells() const { cells_.Prefetch(); }
  // The row's cell texts, one per column, each with its object: a list the item owns, made from the kept
  // cells at each call (changing it does not change the row; SetItems does).
  fw::TStrings* Items();
  // The list's texts and objects become the row's cells; the item owns the list from then on.
  void SetItems(fw::TStrings* value);
  // The hide level the row belongs to (0 the first), or kOutsideLevels for a row hidden outside them (a
  // contracted node's, the program's): undoing a level never shows those.
  static constexpr int kOutsideLevels = -1;
  int Level() const { return level_; }
  void SetLevel(int value) { level_ = value; }
  // The row's entry of the grid's row-index list (its place before sorting), kept while the row is out of the
  // grid; kNoRowIndex when the list was not in step with the rows as the row left.
  static constexpr int kNoRowIndex = -0x7FFFFFFF - 1;
  int RowIndex() const { return rowIndex_; }
  void SetRowIndex(int value) { rowIndex_ = value; }
  // Whether the program hid the row itself (HideRows), not a node's contraction or a level: opening a node
  // around it leaves it hidden; the program's UnhideRows shows it.
  bool HiddenByProgram() const { return hiddenByProgram_; }
  void SetHiddenByProgram(bool value) { hiddenByProgram_ = value; }
  // The row's text in the column a grouping took out of the grid while the row was hidden; the ungrouping
  // gives it back into the column it puts in again.
  // Null when there is none.
  const std::string* GroupText() const { return groupText_.get(); }
  void SetGroupText(std::optional<std::string> text) {
    groupText_ = text ? std::make_unique<std::string>(std::move(*text)) : nullptr;
  }

 private:
  // A hide level holds an entry per hidden row: the members are laid out without gaps, and the rarely used
  // ones are held apart.
  int idx_ = 0;
  int height_ = 0;
  fw::TGridCellStore::TRowCells cells_;
  int cellCount_ = 0;
  int level_ = 0;
  int rowIndex_ = kNoRowIndex;
  bool hiddenByProgram_ = false;
  std::unique_ptr<fw::TStrings> items_;
  std::unique_ptr<std::string> groupText_;

  // Tells the store the entry is in that one of its cells changed.
  void CellsChanged();
};

class TGridItems : public fw::TCollection {
 public:
  TGridItems() : fw::TCollection(fw::ItemClass<TGridItem>()) {}
  TGridItem* Item(int index) const { return static_cast<TGridItem*>(Items(index)); }
  TGridItem* AddItem() { return static_cast<TGridItem*>(Add()); }
  TGridItem* InsertItem(int index) { return static_cast<TGridItem*>(Insert(index)); }
  // The items' indices in ascending order, made again only after the store or an index changed; the
  // distinct ones (a row two entries name once).
  const std::vector<int>& SortedIndices() const;
  const std::vector<int>& DistinctIndices() const;
  // The first item (in the store's order) whose index is the real row, or null; found in the sorted indices.
  TGridItem* FindIdx(TRealRow row) const;
  void IndicesChanged() {
    sortedValid_ = false;
    ++changes_;
  }
  // The store's changes: an entry added or removed, an index or a cell of an entry changed. What is worked out
  // from the hidden rows too (a footer's figures) is worked out again when the count moved.
  std::uint64_t Changes() const { return changes_; }
  void CellsChanged() { ++changes_; }

 protected:
  void Notify(fw::TCollectionItem* Item, fw::TCollectionNotification Action) override;

 private:
  mutable std::vector<int> sorted_;
  // The items by index, in step with sorted_.
  mutable std::vector<TGridItem*> byIndex_;
  mutable std::vector<int> distinct_;
  mutable bool sortedValid_ = false;
  std::uint64_t changes_ = 0;
};

}  // namespace ui
