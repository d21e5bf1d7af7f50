// Copying another string grid: settings first, then the settings objects, the counts and fixed areas,
// sizes, headers and scroll settings, the cells last, so that every size lands on a line that exists.
#include "framework/streams/memory_stream.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/hint_info.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/model/drag_scroll_options.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/view/focus_helper.h"

namespace ui {

void TVxStringGrid::Assign(fw::TPersistent* Source) {
  auto* src = dynamic_cast<TVxStringGrid*>(Source);
  if (src == nullptr) return;
  Font()->Assign(src->Font());
  ActiveCellColor = src->ActiveCellColor;
  ActiveCellColorTo = src->ActiveCellColorTo;
  ActiveCellFont()->Assign(src->ActiveCellFont());
  ActiveCellShow = src->ActiveCellShow;
  SetActiveRowShow(src->ActiveRowShow());
  SetAlign(src->Align());
  AnchorHint = src->AnchorHint;
  AutoNumAlign = src->AutoNumAlign;
  AutoSize = src->AutoSize;
  AutoThemeAdapt = src->AutoThemeAdapt;
  AutoFilterUpdate = src->AutoFilterUpdate;

  MouseActions()->Assign(src->MouseActions());
  Navigation()->Assign(src->Navigation());
  Grouping()->Assign(src->Grouping());
  PrintSettings()->Assign(src->PrintSettings());
  HTMLSettings()->Assign(src->HTMLSettings());
  Bands()->Assign(src->Bands());
  CellNode()->Assign(src->CellNode());
  SortSettings()->Assign(src->SortSettings());
  DragScrollOptions()->Assign(src->DragScrollOptions());
  DragDropSettings()->Assign(src->DragDropSettings());
  ProgressAppearance()->Assign(src->ProgressAppearance());
  ColumnSize()->Assign(src->ColumnSize());
  SyncGrid()->Assign(src->SyncGrid());
  FocusHelper()->Assign(src->FocusHelper());
  OfficeHint()->Assign(src->OfficeHint());
  // Filtering, find and the search footer
  FilterDropDown()->Assign(src->FilterDropDown());
  SearchFooter()->Assign(src->SearchFooter());
  Filter()->Assign(src->Filter());

  SetFixedRowAlways(src->FixedRowAlways());
  SetColCount(src->ColCount());
  SetRowCount(src->RowCount());
  SetFixedRows(src->FixedRows());
  SetFixedCols(src->FixedCols());
  SetDefaultColWidth(src->DefaultColWidth());
  SetDefaultRowHeight(src->DefaultRowHeight());
  SetFixedRowHeight(src->FixedRowHeight());
  SetFixedColWidth(src->FixedColWidth());
  InvalidEntryTitle = src->InvalidEntryTitle;
  InvalidEntryIcon = src->InvalidEntryIcon;
  InvalidEntryText = src->InvalidEntryText;
  SetOptions(src->Options());
  for (int col = 0; col < ColCount(); ++col) SetColWidths(col, src->ColWidths(col));
  ColumnHeaders()->Assign(src->ColumnHeaders());
  for (int row = 0; row < RowCount(); ++row) SetRowHeights(row, src->RowHeights(row));

  ScrollProportional = src->ScrollProportional;
  ScrollSynch = src->ScrollSynch;
  ScrollWidth = src->ScrollWidth;
  ScrollHints = src->ScrollHints;
  ScrollBarAlways = src->ScrollBarAlways;
  SetScrollBars(src->ScrollBars());
  ScrollColor = src->ScrollColor;
  SetScrollType(src->ScrollType());
  ScrollWidth = src->ScrollWidth;

  CopyFromGrid(src);
}

// The cells travel through the whole-grid stream: the source writes it, this grid reads it. A copy is whole:
// a cell keeps all its lines, also where this grid's cells show only their first, and rich text stays rich.
void TVxStringGrid::CopyFromGrid(fw::TPersistent* Source) {
  auto* src = dynamic_cast<TVxStringGrid*>(Source);
  if (src == nullptr) return;
  fw::TMemoryStream stream;
  {
    const FlagScope forCopy(src->exchange_->SavingForCopy());
    src->WriteGridStream(&stream);
  }
  stream.SetPosition(0);
  exchange_->ReadGridStreamCells(&stream, true);
}

}  // namespace ui
