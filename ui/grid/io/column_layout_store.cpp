// Column widths ("Col" entries) and the column order ("Pos" entries) kept between runs, in the registry
// (the current user's key ColumnSize.Key, a sub-key per section) or in the INI file named by the key.
#include <vector>

#include "framework/ini/meminifile.h"
#include "framework/ini/registry_inifile.h"
#include "framework/rtl/intconv.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"

namespace ui {

std::unique_ptr<fw::TCustomIniFile> TGridExchange::OpenColumnStore() {
  if (q.ComponentState().Contains(fw::csDesigning)) return nullptr;
  if (q.ColumnSize()->Key.empty() || q.ColumnSize()->Section.empty()) return nullptr;
  if (q.ColumnSize()->Location == clIniFile) return std::make_unique<fw::TMemIniFile>(q.ColumnSize()->Key);
  return std::make_unique<fw::TRegistryIniFile>(q.ColumnSize()->Key);
}

void TVxStringGrid::SaveColumnSizes() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  const std::string& section = ColumnSize()->Section;
  for (int col = 0; col < ColCount(); ++col) store->WriteInteger(section, "Col" + fw::IntToStr(col), ColWidths(col));
  store->UpdateFile();
}

void TVxStringGrid::LoadColumnSizes() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  const std::string& section = ColumnSize()->Section;
  for (int col = 0; col < ColCount(); ++col) {
    const int width = store->ReadInteger(section, "Col" + fw::IntToStr(col), ColWidths(col));
    if (width != ColWidths(col)) SetColWidths(col, width);
  }
  store->UpdateFile();
}

void TVxStringGrid::SaveColumnPositions() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  for (int pos = 0; pos < ColumnOrder()->Count(); ++pos) {
    store->WriteInteger(ColumnSize()->Section, "Pos" + fw::IntToStr(pos), ColumnOrder()->GetItem(pos));
  }
  store->UpdateFile();
}

void TGridExchange::ReadColumnOrder(fw::TCustomIniFile& store, int count) {
  q.ColumnOrder()->Clear();
  for (int pos = 0; pos < count; ++pos) {
    const std::string name = "Pos" + fw::IntToStr(pos);
    if (store.ValueExists(q.ColumnSize()->Section, name)) {
      q.ColumnOrder()->Add(store.ReadInteger(q.ColumnSize()->Section, name, 0));
    }
  }
}

void TVxStringGrid::LoadColumnPositions() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  if (store->ReadInteger(ColumnSize()->Section, "Pos0", -1) != -1) {
    const int count = ColCount() + NumHiddenColumns();
    exchange_->ReadColumnOrder(*store, count);
    // The inverse order: for each column index, the positions that name it.
    std::vector<int> inverse;
    for (int col = 0; col < count; ++col) {
      for (int pos = 0; pos < ColumnOrder()->Count(); ++pos) {
        if (ColumnOrder()->GetItem(pos) == col) inverse.push_back(pos);
      }
    }
    // A store that misses positions gives a shorter inverse list: only the entries it has are taken.
    ColumnOrder()->Clear();
    std::vector<int> hidden;
    for (int col = 0; col < count; ++col) {
      if (col < static_cast<int>(inverse.size())) ColumnOrder()->Add(inverse[static_cast<size_t>(col)]);
      if (IsHiddenColumn(col)) hidden.push_back(col);
    }
    UnHideColumnsAll();
    if (ColumnOrder()->Count() > 0) RestoreColumnOrder();
    for (int col : hidden) HideColumn(col);
    exchange_->ReadColumnOrder(*store, count);
  }
  store->UpdateFile();
}

}  // namespace ui
