// Column widths ("Col" entries) and the column order ("Pos" entries) kept between runs, in the registry
// (the current user's key ColumnSize.Key, a sub-key per section) or in the INI file named by the key.
#include <algorithm>
#include <vector>

#include "framework/controls/custom_grid.h"
#include "framework/ini/meminifile.h"
#include "framework/ini/registry_inifile.h"
#include "framework/rtl/intconv.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {
namespace {

// A stored width is taken only when a user could have given it by dragging the column's border: from 0 to the
// grid's largest width. Any other (a negative one, which would hide the column for good, one past what the
// grid lays out, a damaged entry) is refused: the column keeps the width it has, and no change is reported.
bool IsStoredWidthUsable(int width) { return width >= 0 && width <= fw::TCustomGrid::kLargestColWidth; }

}  // namespace

std::unique_ptr<fw::TCustomIniFile> TGridExchange::OpenColumnStore() {
  if (q.ComponentState().Contains(fw::csDesigning)) return nullptr;
  if (q.ColumnSize()->Key.empty() || q.ColumnSize()->Section.empty()) return nullptr;
  if (q.ColumnSize()->Location == clIniFile) return std::make_unique<fw::TMemIniFile>(q.ColumnSize()->Key);
  return std::make_unique<fw::TRegistryIniFile>(q.ColumnSize()->Key);
}

// "Col"+i is the width of real column i, a hidden column's the width it shows with again: the columns are
// counted as the column-order list counts them, hidden ones included.
void TVxStringGrid::SaveColumnSizes() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  const std::string& section = ColumnSize()->Section;
  for (int col = 0; col < GetColCountEx(); ++col) {
    store->WriteInteger(section, "Col" + fw::IntToStr(col), ColumnWidthOf(TRealCol{col}));
  }
  store->UpdateFile();
}

void TGridExchange::ReadColumnWidths(fw::TCustomIniFile& store) {
  const std::string& section = q.ColumnSize()->Section;
  for (int col = 0; col < q.GetColCountEx(); ++col) {
    const TRealCol real{col};
    const int present = q.ColumnWidthOf(real);
    const int stored = store.ReadInteger(section, "Col" + fw::IntToStr(col), present);
    if (stored != present && IsStoredWidthUsable(stored)) q.SetColumnWidthOf(real, stored);
  }
}

void TVxStringGrid::LoadColumnSizes() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  exchange_->ReadColumnWidths(*store);
  store->UpdateFile();
}

void TVxStringGrid::SaveColumnPositions() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  for (int pos = 0; pos < model_->ColumnOrder()->Count(); ++pos) {
    store->WriteInteger(ColumnSize()->Section, "Pos" + fw::IntToStr(pos), model_->ColumnOrder()->GetItem(pos));
  }
  store->UpdateFile();
}

void TGridExchange::ReadColumnOrder(fw::TCustomIniFile& store, int count) {
  q.Model().ColumnOrder()->Clear();
  for (int pos = 0; pos < count; ++pos) {
    const std::string name = "Pos" + fw::IntToStr(pos);
    if (store.ValueExists(q.ColumnSize()->Section, name)) {
      q.Model().ColumnOrder()->Add(store.ReadInteger(q.ColumnSize()->Section, name, 0));
    }
  }
}

// The stored order names the columns by the index they were designed with: the columns go back to that
// order first, and a hidden column is hidden again wherever its own cells went, whatever real position it
// had before. The stored widths are those of the places, written with the columns in the stored order: they
// are read again once the columns stand there, since widths read before (with the window) travel with the
// columns moved into place and would end on other columns.
void TVxStringGrid::LoadColumnPositions() {
  const std::unique_ptr<fw::TCustomIniFile> store = exchange_->OpenColumnStore();
  if (!store) return;
  if (store->ReadInteger(ColumnSize()->Section, "Pos0", -1) != -1) {
    const int count = GetColCountEx();
    // Where each column stood before: the moves below carry these entries with the columns.
    std::vector<int> wasAt(static_cast<std::size_t>(count));
    std::vector<int> hidden;
    for (int col = 0; col < count; ++col) {
      wasAt[static_cast<std::size_t>(col)] = col;
      if (IsHiddenColumn(col)) hidden.push_back(col);
    }
    model_->RestoreColumnOrderCarrying(&wasAt);
    exchange_->ReadColumnOrder(*store, count);
    // The inverse order: for each column index, the positions that name it.
    std::vector<int> inverse;
    for (int col = 0; col < count; ++col) {
      for (int pos = 0; pos < model_->ColumnOrder()->Count(); ++pos) {
        if (model_->ColumnOrder()->GetItem(pos) == col) inverse.push_back(pos);
      }
    }
    // A store that misses positions gives a shorter inverse list: only the entries it has are taken.
    model_->ColumnOrder()->Clear();
    for (int col = 0; col < count && col < static_cast<int>(inverse.size()); ++col) {
      model_->ColumnOrder()->Add(inverse[static_cast<size_t>(col)]);
    }
    if (model_->ColumnOrder()->Count() > 0) model_->RestoreColumnOrderCarrying(&wasAt);
    for (const int col : hidden) {
      const auto at = std::find(wasAt.begin(), wasAt.end(), col);
      if (at != wasAt.end()) HideColumn(static_cast<int>(at - wasAt.begin()));
    }
    exchange_->ReadColumnOrder(*store, count);
    exchange_->ReadColumnWidths(*store);
  }
  store->UpdateFile();
}

}  // namespace ui
