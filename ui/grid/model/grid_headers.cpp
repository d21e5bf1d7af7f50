// The column and row header lists that fill the first fixed row and column, the lookup items and the
// fixed font.
#include "ui/foundation/text_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// A header item's backslash-n sequences become line breaks in the cell.
std::string HeaderText(const std::string& item) {
  std::string text;
  DecodeNewLineEscapes(item, text);
  return text;
}

}  // namespace

void TVxStringGrid::SetColumnHeaders(fw::TStrings* value) {
  ColumnHeaders()->Assign(value);
  if (FixedRows() > 0) EmptyColumnHeaderCells();
  WriteColumnHeaders();
}

fw::TStringList* TVxStringGrid::ColumnHeaders() { return model_->ColumnHeadersSlot().get(); }
fw::TStringList* TVxStringGrid::RowHeaders() { return model_->RowHeadersSlot().get(); }
fw::TStringList* TVxStringGrid::LookupItems() { return model_->LookupItemsSlot().get(); }

void TGridModel::ColumnHeaderListChanged() {
  q.ColumnHeadersChanged();
  q.WriteColumnHeaders();
}

void TVxStringGrid::ColumnHeadersChanged() {}

void TVxStringGrid::EmptyColumnHeaderCells() {
  // Every real column's, as the headers are written into every real column.
  for (int col = 0; col < GetColCountEx(); ++col) SetCellEx(col, 0, "");
}

void TVxStringGrid::WriteColumnHeaders() {
  if (FixedRows() <= 0) return;
  const int count = std::min(ColumnHeaders()->Count(), GetColCountEx());
  for (int i = 0; i < count; ++i) SetCellEx(i, 0, HeaderText(ColumnHeaders()->Strings(i)));
}

void TVxStringGrid::SetRowHeaders(fw::TStrings* value) {
  RowHeaders()->Assign(value);
  if (ComponentState().Contains(fw::csDesigning) && FixedCols() > 0) EmptyRowHeaderCells();
  WriteRowHeaders();
}

void TVxStringGrid::EmptyRowHeaderCells() {
  for (int row = 0; row < RowCount(); ++row) SetCellEx(0, row, "");
}

void TVxStringGrid::WriteRowHeaders() {
  if (FixedCols() <= 0) return;
  const int count = std::min(RowHeaders()->Count(), RowCount());
  for (int i = 0; i < count; ++i) SetCellEx(0, i, HeaderText(RowHeaders()->Strings(i)));
}

void TVxStringGrid::SetLookupItems(fw::TStrings* value) {
  if (value != nullptr) LookupItems()->Assign(value);
}

void TVxStringGrid::SetFixedFont(fw::TFont* value) {
  FixedFont()->Assign(value);
  Invalidate();
}

}  // namespace ui
