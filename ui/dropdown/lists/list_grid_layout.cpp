#include "ui/dropdown/lists/list_grid_layout.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/controls/draw_text.h"
#include "framework/rtl/arith.h"
#include "ui/dropdown/base/dropdown_drawing.h"

namespace ui {

namespace {

// The rows a page move steps.
constexpr int kPageRows = 10;

// The cell's image index in a ctImage column; -1 otherwise.
int CellImage(const TDropDownItem* Item, const TDropDownColumn* Column) {
  return Item != nullptr && Column->ColumnType() == ctImage ? Item->ImageIndex() : -1;
}

// The width of the grid's own frame (a client edge), both sides, without a vertical scroll bar it shows.
int GridFrameWidth(fw::TStringGrid& Grid) {
  if (!Grid.HandleAllocated()) return 0;
  RECT window{};
  RECT client{};
  GetWindowRect(Grid.Handle(), &window);
  GetClientRect(Grid.Handle(), &client);
  int frame = (window.right - window.left) - (client.right - client.left);
  if ((GetWindowLongA(Grid.Handle(), GWL_STYLE) & WS_VSCROLL) != 0) frame -= GetSystemMetrics(SM_CXVSCROLL);
  return std::max(frame, 0);
}

}  // namespace

TDropDownItem* ItemOfListRow(TDropDownItems* Items, int Row) {
  return Row - 1 >= 0 && Row - 1 < Items->Count() ? Items->Items(Row - 1) : nullptr;
}

void AutoSizeListColumns(fw::TStringGrid& Grid, TDropDownColumns* Columns, TDropDownItems* Items,
                         fw::TCustomImageList* Images, fw::TCanvas* Canvas, const TListColumnPlaces& Places) {
  for (int c = 0; c < Columns->Count(); ++c) {
    const TListColumn listColumn{c};
    TDropDownColumn* column = Columns->Items(c);
    const std::optional<int> place = Places(listColumn);
    if (!column->AutoSize() || !place) continue;
    Canvas->SetFont(column->Font());
    int width = 0;
    for (int r = 1; r < Grid.RowCount(); ++r) {
      const TDropDownItem* item = ItemOfListRow(Items, r);
      const std::string text = item != nullptr ? item->Line(listColumn.Index()) : std::string();
      int cell = CellImage(item, column) >= 0 && Images != nullptr ? Images->Width() + 4 : 0;
      if (!text.empty()) {
        SIZE size{};
        dropdown::GetTextSize(Canvas, text, size);
        cell += size.cx + 6;
      }
      width = std::max(width, cell);
    }
    column->SetWidth(width);
    Grid.SetColWidths(*place, width);
  }
}

void WordWrapListHeights(fw::TStringGrid& Grid, TDropDownColumns* Columns, TDropDownItems* Items,
                         fw::TCustomImageList* Images, fw::TCanvas* Canvas, int FirstRow, int HeightWithoutItem,
                         const TListColumnPlaces& Places) {
  // The wrapping columns the grid shows, with their grid columns.
  std::vector<std::pair<TListColumn, int>> wrapping;
  for (int c = 0; c < Columns->Count(); ++c) {
    const TListColumn listColumn{c};
    if (!Columns->Items(c)->Wordwrap()) continue;
    if (const std::optional<int> place = Places(listColumn)) wrapping.emplace_back(listColumn, *place);
  }
  if (wrapping.empty()) return;
  for (int r = FirstRow; r < Grid.RowCount(); ++r) {
    const TDropDownItem* item = ItemOfListRow(Items, r);
    if (item == nullptr) {
      Grid.SetRowHeights(r, HeightWithoutItem);
      continue;
    }
    int height = kMinWrappedRowHeight;
    for (const auto& [listColumn, place] : wrapping) {
      TDropDownColumn* column = Columns->Items(listColumn.Index());
      const std::string text = item->Line(listColumn.Index());
      int cell = CellImage(item, column) >= 0 && Images != nullptr ? Images->Height() + 6 : 0;
      if (!text.empty()) {
        Canvas->SetFont(column->Font());
        const fw::TRect measured =
            fw::DrawCanvasText(Canvas, text, fw::TRect{0, 0, Grid.ColWidths(place), 500}, DT_CALCRECT | DT_WORDBREAK);
        cell = std::max(cell, measured.Height() + 6);
      }
      height = std::max(height, cell);
    }
    Grid.SetRowHeights(r, height);
  }
}

void FitPopupToTable(fw::TStringGrid& Grid, fw::TWinControl& Popup, int BorderWidth, int FixedRows) {
  // The table is as wide as its columns and the grid's own frame.
  int width = GridFrameWidth(Grid);
  for (int c = 0; c < Grid.ColCount(); ++c) width += Grid.ColWidths(c);
  if (Grid.VisibleRowCount() + FixedRows != Grid.RowCount()) width += GetSystemMetrics(SM_CXVSCROLL);
  Grid.SetAlign(fw::alNone);
  Grid.SetWidth(width);
  Popup.SetWidth(Grid.Width() + 2 * BorderWidth);
  Grid.SetAlign(fw::alClient);
}

void ScaleListColumns(fw::TStringGrid& Grid, TDropDownColumns* Columns, int Available, int FixedRows,
                      const TListColumnPlaces& Places) {
  Grid.SetScrollBars(fw::ssVertical);
  // The shown columns with their grid columns: a hidden column takes no share of the width.
  std::vector<std::pair<int, int>> shown;  // the grid column and the list column's Width
  for (int c = 0; c < Columns->Count(); ++c) {
    if (const std::optional<int> place = Places(TListColumn{c})) shown.emplace_back(*place, Columns->Items(c)->Width());
  }
  if (shown.empty()) return;
  int total = 1;
  for (const auto& [place, width] : shown) total += width;
  // The grid's own frame takes its part of the width, and a scroll bar when not every row shows.
  Available -= GridFrameWidth(Grid);
  if (Grid.VisibleRowCount() < Grid.RowCount() - FixedRows) Available -= GetSystemMetrics(SM_CXVSCROLL);
  const double factor = static_cast<double>(Available) / total;
  // Each column is rounded; the rounding error runs on, and a column takes one pixel more whenever it
  // passes a whole pixel.
  std::vector<int> scaled;
  double error = 0.0;
  for (const auto& [place, width] : shown) {
    const double exact = factor * width;
    const int rounded = static_cast<int>(fw::Round(exact));
    error += exact - rounded;
    if (error > 1.0) {
      scaled.push_back(rounded + 1);
      error -= 1.0;
    } else {
      scaled.push_back(rounded);
    }
  }
  // Halves rounded up may add up to more than there is: the last columns give the pixels back, so the table
  // never reaches beyond the grid's client area (the grid would scroll its first column out of view).
  int excess = -Available;
  for (const int width : scaled) excess += width;
  for (size_t i = scaled.size(); i-- > 0 && excess > 0;) {
    const int taken = std::min(excess, scaled[i]);
    scaled[i] -= taken;
    excess -= taken;
  }
  for (size_t i = 0; i < shown.size(); ++i) Grid.SetColWidths(shown[i].first, scaled[i]);
}

std::optional<int> ListStepTarget(TListStep Step, int ItemIndex, int Count) {
  if (Count <= 0) return std::nullopt;
  if (ItemIndex < 0 && Step != TListStep::Last) return 0;
  switch (Step) {
    case TListStep::Next:
      if (ItemIndex + 1 < Count) return ItemIndex + 1;
      return std::nullopt;
    case TListStep::Previous:
      if (ItemIndex - 1 >= 0) return ItemIndex - 1;
      return std::nullopt;
    case TListStep::PageDown: return std::min(ItemIndex + kPageRows, Count - 1);
    case TListStep::PageUp: return std::max(ItemIndex - kPageRows, 0);
    case TListStep::First: return 0;
    case TListStep::Last: return Count - 1;
  }
  return std::nullopt;
}

}  // namespace ui
