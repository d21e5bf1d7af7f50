// The layout of a list drop-down's grid (the multi-column and the grid drop-down): automatic column widths
// from the items' texts, the row heights of wrapping columns, the pop-up as wide as the table, the columns
// scaled to the pop-up, and the row steps of the edit's keys. GUI thread only.
#pragma once

#include <optional>

#include "framework/controls/string_grid.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/image_list.h"
#include "ui/dropdown/lists/dropdown_columns.h"
#include "ui/dropdown/lists/list_column.h"

namespace ui {

// Item r - 1 of grid row r, or null when there is none.
TDropDownItem* ItemOfListRow(TDropDownItems* Items, int Row);

// The columns below are the list's; Places gives the grid column each shows in, and a column the grid
// does not show is left out (its Width stays, and it neither sizes nor wraps anything).

// Every AutoSize column of Columns takes the width of its widest cell over the grid's rows 1 .. RowCount-1
// (item row - 1): the image (with Images) plus 4, the text measured in the column's font on Canvas plus 6;
// 0 without rows. The width goes to the column's Width and to the grid's column.
void AutoSizeListColumns(fw::TStringGrid& Grid, TDropDownColumns* Columns, TDropDownItems* Items,
                         fw::TCustomImageList* Images, fw::TCanvas* Canvas, const TListColumnPlaces& Places);

// When any shown column wraps: each data row from FirstRow on takes the height of its highest wrapping cell
// (the text measured at the column's width plus 6, an image plus 6), at least 24; a row without an item
// takes HeightWithoutItem.
void WordWrapListHeights(fw::TStringGrid& Grid, TDropDownColumns* Columns, TDropDownItems* Items,
                         fw::TCustomImageList* Images, fw::TCanvas* Canvas, int FirstRow, int HeightWithoutItem,
                         const TListColumnPlaces& Places);

// The smallest height of a data row once any column wraps its texts.
inline constexpr int kMinWrappedRowHeight = 24;

// The grid as wide as its columns and its own frame (plus a vertical scroll bar when not all rows are in
// view), the pop-up as wide as the grid and its borders, and the grid aligned to the pop-up's client area again.
void FitPopupToTable(fw::TStringGrid& Grid, fw::TWinControl& Popup, int BorderWidth, int FixedRows);

// Scales the shown columns to Available pixels, the width the grid takes inside the pop-up's border (less the
// grid's own frame, and a scroll bar when not all data rows are in view), in the proportions of their Width
// values, which stay; the rounding error runs on from column to column, and the columns together never take
// more than there is.
void ScaleListColumns(fw::TStringGrid& Grid, TDropDownColumns* Columns, int Available, int FixedRows,
                      const TListColumnPlaces& Places);

// The row steps of the edit's keys and the wheel over Count entries.
enum class TListStep { Next, Previous, PageDown, PageUp, First, Last };
// The entry a step from ItemIndex reaches; none when the step goes nowhere.
std::optional<int> ListStepTarget(TListStep Step, int ItemIndex, int Count);

}  // namespace ui
