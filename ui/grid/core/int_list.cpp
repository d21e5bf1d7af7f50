/*
 * Keeps 32-bit integers and control records in the framework's pointer list. Integers are cast
 * into the pointer slots themselves, so no value needs an allocation of its own, and sort columns
 * use the top bit of such a value for the direction. Announced changes go through Changed, while
 * SetValues and PutValue write the slots directly and stay silent. Control records are heap
 * objects the list owns, freed through Notify as their slot is deleted.
 */
#include "ui/grid/core/int_list.h"

#include <memory>

#include "framework/classes/stringlist.h"
#include "framework/rtl/intconv.h"
#include "ui/foundation/fire_event.h"

namespace ui {

namespace {

// The integers live in the pointer slots.
void* ToSlot(std::int32_t value) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(value)); }
// Widening keeps the sign and narrowing drops only copies of it, so -1 comes back as -1 with
// 64-bit pointers too.
std::int32_t FromSlot(void* slot) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(slot)); }

}  // namespace

// ---- TIntList --------------------------------------------------------------------------------------------

void TIntList::Changed() {
  FireEvent(Completed(), OnChange, this, colTag_, rowTag_);
}

std::int32_t TIntList::GetItem(int index) const { return FromSlot(Items(index)); }

void TIntList::SetItem(int index, std::int32_t value) {
  SetItems(index, ToSlot(value));
  Changed();
}

int TIntList::Add(std::int32_t value) {
  const int index = TList::Add(ToSlot(value));
  Changed();
  return index;
}

void TIntList::Insert(int index, std::int32_t value) { TList::Insert(index, ToSlot(value)); }

void TIntList::Delete(int index) {
  TList::Delete(index);
  Changed();
}

void TIntList::RemoveValue(std::int32_t value) {
  const int index = IndexOf(ToSlot(value));
  // Goes through this class's Delete, not the base's, so the change is announced.
  if (index >= 0) Delete(index);
}

bool TIntList::HasValue(std::int32_t value) const { return IndexOf(ToSlot(value)) >= 0; }

std::vector<std::int32_t> TIntList::Values() const {
  std::vector<std::int32_t> values(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) values[static_cast<std::size_t>(i)] = GetItem(i);
  return values;
}

void TIntList::PutValue(int index, std::int32_t value) { SetItems(index, ToSlot(value)); }

void TIntList::SetValues(const std::vector<std::int32_t>& values) {
  // Sized first, since SetItems only replaces entries that exist.
  SetCount(static_cast<int>(values.size()));
  for (int i = 0; i < Count(); ++i) SetItems(i, ToSlot(values[static_cast<std::size_t>(i)]));
}

std::string TIntList::CommaText() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(GetItem(i));
  }
  return text;
}

void TIntList::SetCommaText(std::string_view text) {
  fw::TStringList pieces;
  pieces.SetCommaText(text);
  TList::Clear();
  // Each Add announces its own change: "4,7" fires twice, and the first time the handler finds
  // only the 4 in the list.
  for (int i = 0; i < pieces.Count(); ++i) Add(fw::StrToInt(pieces.Strings(i)));
}

// ---- TSortIndexList --------------------------------------------------------------------------------------

void TSortIndexList::AddSortColumn(int col, bool ascending) {
  // Column 3 is stored as 3 when ascending and 0x80000003 when descending; ColumnAt masks the bit
  // off and gives 3 for both.
  const std::uint32_t entry = static_cast<std::uint32_t>(col) | (ascending ? 0u : kDescending);
  Add(static_cast<std::int32_t>(entry));
}

int TSortIndexList::FindSortColumn(int col) const {
  for (int i = 0; i < Count(); ++i) {
    if (ColumnAt(i) == col) return i;
  }
  return -1;
}

int TSortIndexList::ColumnAt(int position) const {
  return static_cast<int>(static_cast<std::uint32_t>(GetItem(position)) & ~kDescending);
}

void TSortIndexList::ToggleIndex(int col) {
  const int position = FindSortColumn(col);
  if (position < 0) return;
  SetItem(position, static_cast<std::int32_t>(static_cast<std::uint32_t>(GetItem(position)) ^ kDescending));
}

// ---- TControlList ----------------------------------------------------------------------------------------

TControlList::~TControlList() {
  // The base's destructor clears without reaching Notify here: free the items first.
  while (Count() > 0) TList::Delete(0);
}

TControlItem* TControlList::Add(int realCol, int realRow, fw::TControl* control) {
  auto item = std::make_unique<TControlItem>(realCol, realRow, control);
  // The list gets the pointer while item still owns the record, so it is freed if adding throws;
  // release then leaves it to the list.
  TList::Add(item.get());
  return item.release();
}

void TControlList::Notify(void* Ptr, fw::TListNotification Action) {
  TList::Notify(Ptr, Action);
  if (Action == fw::lnDeleted) delete static_cast<TControlItem*>(Ptr);
}

}  // namespace ui
