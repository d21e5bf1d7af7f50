/*
 * Judges the positions of an OLE drag over the grid and carries out the drop. DragOverPoint finds
 * the cell, scrolls near the edges, lets the event decide and places the arrow markers; the drop
 * methods find the cell again from their own point, so nothing about the target cell is carried
 * over from the drag. Positions are display indexes, turned into reported or real columns for
 * events and cell writes. The markers, the scroll counter and the drag pictures live in the grid's
 * exchange part, which the drop target and the drop source both reach through the grid.
 */
#include "ui/grid/io/grid_drop_target.h"

#include <windows.h>

#include <algorithm>

#include "framework/forms/form.h"
#include "framework/messaging/exception_boundary.h"
#include "framework/rtl/textutils.h"
#include "framework/services/cursorpos.h"
#include "framework/streams/memory_stream.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/io/arrow_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/header_drag_button.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

}  // namespace

// ---- TGridDropTarget --------------------------------------------------------------------------------------

TGridExchange& TGridDropTarget::Exchange() const { return grid_->ExchangePart(); }

void TGridDropTarget::HideArrows(bool up, bool down, bool right) {
  if (up) Exchange().ArrowWindow(kArrowUp)->HideArrow();
  if (down) Exchange().ArrowWindow(kArrowDown)->HideArrow();
  if (right) Exchange().ArrowWindow(kArrowRight)->HideArrow();
}

void TGridDropTarget::HideHeaderImage() { Exchange().HeaderDragButton()->HideButton(); }

TDisplCell TGridDropTarget::DropCell(fw::TPoint point, bool columnOffered, bool& append) {
  int col = -1;
  int row = -1;
  grid_->CellAtScreenPoint(point, col, row);
  append = false;
  const TDragDropSettings* settings = grid_->DragDropSettings();
  if (row != -1 || columnOffered || !settings->OleEntireRows || !settings->OleAppendRows) {
    return TDisplCell{TDisplCol{col}, TDisplRow{row}};
  }
  const fw::TPoint client = grid_->ScreenToClient(point);
  const fw::TRect last = grid_->CellRectEx(grid_->LeftCol(), grid_->RowCount() - 1);
  // Row -1 says no more than that no row was hit; the comparison picks out the points at or under
  // the last row's bottom edge.
  if (client.Y < last.Bottom) return TDisplCell{TDisplCol{col}, TDisplRow{row}};
  append = true;
  // The append position names the last existing row, so a caller has to step one further once the
  // grid has grown.
  return TDisplCell{TDisplCol{grid_->FixedCols()}, TDisplRow{grid_->RowCount() - 1}};
}

void TGridDropTarget::DragOverPoint(fw::TPoint point, bool& allow, int offeredFormats) {
  const bool column = (offeredFormats & kOfferedColumn) != 0;
  const bool files = (offeredFormats & kOfferedFiles) != 0;
  const bool cells = (offeredFormats & kOfferedCells) != 0;
  const TDragDropSettings* settings = grid_->DragDropSettings();
  bool append = false;
  const TDisplCell drop = DropCell(point, column, append);
  int c = drop.Col.Index();
  int r = drop.Row.Index();
  const fw::TPoint client = grid_->ScreenToClient(point);
  allow = c >= 0 && r >= 0;

  if (allow && !column) {
    const int fixedRows = grid_->FixedRows();
    // Row 0 under the pointer while the view is scrolled means the pointer is on the header: with
    // one fixed row and top row 5, the top row becomes 4. Without fixed rows there is no header to
    // point at, and a strip of 8 pixels at the top does the same.
    if ((r == 0 && grid_->TopRow() > fixedRows) || (client.Y < 8 && fixedRows == 0 && grid_->TopRow() > 0)) {
      grid_->SetTopRow(grid_->TopRow() - 1);
    } else if (r == grid_->TopRow() + grid_->VisibleRowCount()) {
      grid_->SetTopRow(grid_->TopRow() + 1);
    }
    // Sideways at most once per timer period.
    if (Exchange().DragScrollCounter() % 2 == 0) {
      Exchange().StepDragScrollCounter();
      if (c == 0 && grid_->LeftCol() > grid_->FixedCols()) {
        grid_->SetLeftCol(grid_->LeftCol() - 1);
      } else if (c == grid_->LeftCol() + grid_->VisibleColCount() && c < grid_->ColCount()) {
        grid_->SetLeftCol(grid_->LeftCol() + 1);
      }
    }
  }

  if (!column) {
    // Fixed rows refuse what is dropped, except a header that is the grid's single row: there the
    // drop lands below it (see LandingRow).
    if (r >= 0 && r < grid_->FixedRows() && !(grid_->RowCount() == 1 && grid_->FixedRowAlways())) allow = false;
  } else if (c == -1) {
    // A column dragged to where no column lies is taken as going behind the last one, so c can
    // equal ColCount from here on.
    c = grid_->ColCount();
    r = 0;
    allow = true;
  } else {
    // Over a column, a dragged header is welcome on the fixed rows alone, and not over the fixed
    // columns.
    allow = r >= 0 && r < grid_->FixedRows() && c >= grid_->FixedCols();
  }
  // Files and cells override the refusals above before the event is asked, so a handler can still
  // turn them down.
  allow = allow || files || cells;
  // The events of a drop name the real column under the point.
  FireEvent(StateBefore(), grid_->OnOleDragOver, grid_, r, Exchange().ReportedCol(c), allow);
  // A handler cannot allow a position outside the cells, except for files, which can be loaded as
  // a whole without a target cell.
  allow = allow && ((r >= 0 && c >= 0) || files);

  if (column && allow) {
    // Right of the last column the markers stand at its right edge.
    const int last = grid_->ColCount() - 1;
    // With 5 columns and c = 5 the rectangle is that of column 4, and its left edge is then moved
    // to its right edge.
    fw::TRect rect = grid_->CellRectEx(std::min(c, last), r);
    if (c > last) rect.Left = rect.Right;
    const fw::TPoint top = grid_->ClientToScreen(fw::TPoint{rect.Left, rect.Top});
    const fw::TPoint bottom = grid_->ClientToScreen(fw::TPoint{rect.Left, rect.Bottom});
    Exchange().ArrowWindow(kArrowDown)->ShowAt(top.X, top.Y - 8);
    Exchange().ArrowWindow(kArrowUp)->ShowAt(bottom.X, bottom.Y);
  } else if (allow && r >= 0 && c >= 0) {
    // A drop on a header that is kept goes below it, so the marker moves to row 1 and stands at
    // that row's top.
    if (r == 0 && grid_->FixedRowAlways()) {
      r = 1;
      append = false;
    }
    const int markedCol = settings->OleEntireRows ? grid_->FixedCols() : c;
    // A header-only grid has no row 1 yet: its marker stands under the last row.
    const int markedRow = std::min(r, grid_->RowCount() - 1);
    fw::TRect rect = grid_->CellRectEx(markedCol, markedRow);
    if (r > markedRow) rect.Top = rect.Bottom;
    const fw::TPoint at = grid_->ClientToScreen(fw::TPoint{rect.Left, append ? rect.Bottom : rect.Top});
    Exchange().ArrowWindow(kArrowRight)->ShowAt(at.X - 10, at.Y);
  } else {
    HideArrows(true, true, true);
  }
}

void TGridDropTarget::DragLeft() { HideArrows(true, true, true); }

void TGridDropTarget::DropText(fw::TPoint point, const std::string& text) { DropUnicodeText(point, WidenText(text)); }

void TGridDropTarget::DropUnicodeText(fw::TPoint point, const std::wstring& text) {
  const TDragDropSettings* settings = grid_->DragDropSettings();
  bool append = false;
  const TDisplCell drop = DropCell(point, false, append);
  int c = drop.Col.Index();
  int r = drop.Row.Index();
  fw::TGridRect dropped{};
  // Text that arrives outside the cells (offered beside files) has no place to go.
  if (c < 0 || r < 0) {
    RefuseDrop();
  } else {
    bool allow = true;
    fw::TPoint size{0, 0};
    grid_->MeasurePasteText(text, size);
    const bool rowSelect = grid_->Options().Contains(fw::goRowSelect);
    // With row selection the column under the pointer does not count: the text starts at column 0
    // or at the first normal column.
    if (rowSelect) c = settings->OleEntireRows ? 0 : grid_->FixedCols();
    // The event's text is 8-bit: the dropped characters in the system code page.
    FireEvent(StateBefore(), grid_->OnOleDrop, grid_, r, Exchange().ReportedCol(c), NarrowText(text), allow);
    if (allow) {
      // size.Y is the distance from the first line to the last, not their number: three lines give
      // 2 and an extent of 3.
      const int extent = size.Y + 1;
      if (settings->OleRemoveRows) Exchange().ShiftDragSourceRows(TDisplRow{r}, extent);
      r = LandingRow(r);
      if (settings->OleInsertRows) {
        // The top row is noted before rows are added and set again afterwards. One scrolled past
        // the fixed rows moves on by one, whatever the extent: with one fixed row, 5 becomes 6.
        int top = grid_->TopRow();
        if (top > grid_->FixedRows()) ++top;
        // Rows dropped on or below the footer rows come in above them: the footer rows stay last.
        if (FooterRowCount(*grid_) > 0 && (append || r > FirstFooterRow(*grid_))) {
          r = FirstFooterRow(*grid_);
          append = false;
        }
        // With 10 rows and an extent of 3, appending makes 13 rows and moves r from 9, the old
        // last row, to 10, the first new one.
        if (append) {
          grid_->SetRowCount(grid_->RowCount() + extent);
          ++r;
        } else {
          grid_->InsertRows(r, extent);
        }
        if (top > 0) grid_->SetTopRow(top);
      }
      int lines = 0;
      int lastFields = 0;
      grid_->PasteText(c, r, lines, lastFields, text);
      c = std::max(c, grid_->FixedCols());
      const int width = size.X - (rowSelect ? grid_->FixedCols() : 0);
      // The dropped block may reach past the grid and goes to the event uncut, while the selection
      // is limited to existing cells. The inner maximum keeps the right edge from falling left of
      // c when the width is 0.
      dropped = fw::TGridRect{c, r, std::max(c, c + width - 1), r + size.Y};
      grid_->SetSelection(fw::TGridRect{c, r, std::min(dropped.Right, grid_->ColCount() - 1),
                                        std::min(dropped.Bottom, grid_->RowCount() - 1)});
    } else {
      RefuseDrop();
    }
  }
  HideArrows(false, true, true);
  HideHeaderImage();
  // The event also follows a refused drop, with the rectangle still as it was initialised.
  FireEvent(Completed(), grid_->OnOleDropped, grid_, dropped);
}

void TGridDropTarget::DropCells(fw::TPoint point, fw::TMemoryStream* stream) {
  int c = -1;
  int r = -1;
  grid_->CellAtScreenPoint(point, c, r);
  HideArrows(false, true, true);
  HideHeaderImage();
  // Outside the cells the block has no origin: nothing changes and the drop takes no effect.
  if (c < 0 || r < 0) {
    // Unlike a refused text drop, this one returns without firing OnOleDropped.
    RefuseDrop();
    return;
  }
  stream->SetPosition(0);
  // Refused picture files come to the user as the application shows errors (the drop itself swallows what
  // raises): the cells are placed all the same and the drop goes on.
  try {
    Exchange().PlaceUserCellBlock(fw::TPoint{c, r}, stream);
  } catch (const EVxGridError&) {
    fw::HandleException(grid_);
  }
  FireEvent(Completed(), grid_->OnOleDropped, grid_, grid_->Selection());
}

void TGridDropTarget::DropColumn(fw::TPoint point, int column) {
  int c = -1;
  int r = -1;
  grid_->CellAtScreenPoint(point, c, r);
  if (c == -1) {
    const int last = grid_->ColCount() - 1;
    const fw::TPoint client = grid_->ScreenToClient(point);
    // A point beyond the right edge counts as behind the last column; elsewhere outside the
    // columns c stays -1 and nothing is moved. Row 0 stands in for a missing row, as the edge
    // needs some cell's rectangle.
    if (client.X >= grid_->CellRectEx(last, std::max(r, 0)).Right) c = grid_->ColCount();
  }
  HideArrows(true, true, false);
  HideHeaderImage();
  if (grid_->DragDropSettings()->OleColumnReorder) {
    // Behind the last column means becoming the last: with 5 columns, 5 turns into 4. Without
    // reordering the event gets the uncut position.
    c = std::min(c, grid_->ColCount() - 1);
    const int from = grid_->DisplayColumnOf(column);
    // The nodes' marks stand in real column 0: a dropped header neither takes them along nor lands on them.
    const auto nodeColumn = [this](int displ) { return grid_->NodeCount() > 0 && grid_->RealColIndex(displ) == 0; };
    if (c >= 0 && from >= 0 && from < grid_->ColCount() && from != c && !nodeColumn(from) && !nodeColumn(c)) {
      const bool enhanced = grid_->EnhRowColMove;
      // The setting is switched on for this one move and put back on both ways out, as MoveColumn
      // may throw.
      grid_->EnhRowColMove = true;
      try {
        grid_->MoveColumn(from, c);
      } catch (...) {
        grid_->EnhRowColMove = enhanced;
        throw;
      }
      grid_->EnhRowColMove = enhanced;
    }
  }
  // Reported whether or not a column was moved, so a handler can act on the drop with reordering
  // switched off.
  FireEvent(Completed(), grid_->OnOleDropCol, grid_, r, column, Exchange().ReportedCol(c));
}

int TGridDropTarget::LandingRow(int r) const {
  // Row 0 of a one-row grid becomes 1, which equals RowCount: text drops insert rows there, while
  // DropIntoCell finds no cell and refuses. With two or more rows, r is returned unchanged.
  return r == 0 && grid_->FixedRowAlways() && grid_->RowCount() == 1 ? 1 : r;
}

void TGridDropTarget::DropIntoCell(fw::TPoint point, const std::string& text, const TOleDragDropEvent& event) {
  int c = -1;
  int r = -1;
  grid_->CellAtScreenPoint(point, c, r);
  bool allow = true;
  // The handler is asked before the position is checked, so it may receive row -1 for a point
  // outside the cells.
  if (event) event(grid_, r, Exchange().ReportedCol(c), text, allow);
  // The shown cell under the point takes the text, at its real column.
  const int landing = LandingRow(r);
  if (allow && c >= 0 && landing >= 0) {
    if (landing < grid_->RowCount()) {
      grid_->SetCellEx(grid_->RealOf(TDisplCol{c}).Index(), landing, text);
    } else {
      RefuseDrop();
    }
  }
  HideArrows(false, true, true);
}

void TGridDropTarget::DropRichText(fw::TPoint point, const std::string& text) {
  DropIntoCell(point, text, grid_->OnOleDrop);
}

void TGridDropTarget::DropLink(fw::TPoint point, const std::string& text) {
  DropIntoCell(point, text, grid_->OnOleDropURL);
}

void TGridDropTarget::DropFiles(fw::TPoint point, fw::TStrings* fileNames) {
  // Several files at once are not loaded and fire no event; just the markers are hidden.
  if (fileNames != nullptr && fileNames->Count() == 1) {
    const std::string name = fileNames->Strings(0);
    int c = -1;
    int r = -1;
    grid_->CellAtScreenPoint(point, c, r);
    bool allow = true;
    FireEvent(StateBefore(), grid_->OnOleDropFile, grid_, r, Exchange().ReportedCol(c), name, allow);
    if (allow) {
      // Upper case makes the search ignore case, and since it looks for contained text, a name
      // ending in .xlsx also takes the .XLS branch.
      const std::string upper = fw::UpperCase(name);
      if (upper.find(".CSV") != std::string::npos) {
        // A second event asks about loading the file as a whole, so it names no cell and passes -1
        // for row and column.
        FireEvent(StateBefore(), grid_->OnOleDrop, grid_, -1, -1, name, allow);
        if (allow) grid_->LoadCSVFile(name, 0);
      }
      if (upper.find(".XLS") != std::string::npos) {
        FireEvent(StateBefore(), grid_->OnOleDrop, grid_, -1, -1, name, allow);
        if (allow) grid_->LoadXLSFile(name);
      }
    }
  }
  HideArrows(false, true, true);
}

// ---- TGridDropSource --------------------------------------------------------------------------------------

TGridExchange& TGridDropSource::Exchange() const { return grid_->ExchangePart(); }

void TGridDropSource::DragStep() {
  const POINT cursor = fw::CursorPos();
  if (!grid_->DragDropSettings()->ShowCells()) {
    THeaderDragButton* header = Exchange().HeaderDragButton();
    // Subtracting the height puts the header picture's bottom edge at the cursor.
    header->MoveTo(cursor.x, cursor.y - header->Height(), false);
  } else if (Exchange().DragImageWindow() != nullptr && Exchange().DragImageWindow()->HandleAllocated()) {
    SetWindowPos(Exchange().DragImageWindow()->Handle(), nullptr, cursor.x + 4, cursor.y + 4, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TGridDropSource::DragFinished() {
  TASGDropSource::DragFinished();
  if (grid_->DragDropSettings()->ShowCells() && Exchange().DragImageWindow() != nullptr) {
    // The pointer is left null, which the test in DragStep relies on until another picture is
    // made.
    fw::FreeAndNil(Exchange().DragImageWindow());
  }
}

}  // namespace ui
