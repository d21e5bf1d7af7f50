// Copy and cut: the selection as text, rich text and cell block on the clipboard, and clearing after a cut.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/io/clipboard_session.h"
#include "ui/grid/io/delimited_text.h"
#include "ui/grid/io/grid_exchange.h"
#include "framework/controls/rich_edit.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/selection_rect.h"
#include "ui/grid/io/transfer_text.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

namespace {

// A movable shared memory block holding the bytes; null when the system has no memory for it.
HGLOBAL CopyToGlobal(const void* data, std::size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  if (block == nullptr) return nullptr;
  void* target = GlobalLock(block);
  if (target == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  if (size > 0) std::memcpy(target, data, size);
  GlobalUnlock(block);
  return block;
}

}  // namespace

void TVxStringGrid::ExtendSelectionToMerges() {
  fw::TGridRect selection = Selection();
  bool merged = false;
  // The selection is shown cells; the areas are found at their real columns and widened to where they show.
  const TRealCol topLeft = RealOf(TDisplCol{selection.Left});
  if (IsMergedCell(topLeft.Index(), selection.Top)) {
    merged = true;
    const fw::TPoint base = ShownBaseCellOf(TDisplCol{selection.Left}, TDisplRow{selection.Top});
    selection.Left = std::min(selection.Left, base.X);
    selection.Top = std::min(selection.Top, base.Y);
  }
  const TRealCol bottomRight = RealOf(TDisplCol{selection.Right});
  if (IsMergedCell(bottomRight.Index(), selection.Bottom)) {
    merged = true;
    const TRealCell base = BaseCellOf(bottomRight, TDisplRow{selection.Bottom});
    const fw::TPoint span = CellSpan(bottomRight.Index(), selection.Bottom);
    // The area's last shown column: the one before the first shown column past the area.
    const int lastShown = DisplOf(TRealCol{base.Col.Index() + span.X + 1}).Index() - 1;
    // An area may reach past the grid's last row or column (rows of it filtered out or contracted since):
    // the selection stays inside the grid.
    selection.Right = std::min(std::max(selection.Right, lastShown), ColCount() - 1);
    selection.Bottom = std::min(std::max(selection.Bottom, base.Row.Index() + span.Y), RowCount() - 1);
  }
  if (merged) SetSelection(selection);
}

void TVxStringGrid::ClipboardCopySelection() {
  ExtendSelectionToMerges();
  const fw::TGridRect selection = Selection();
  const TGridRect selected{selection.Left, selection.Top, selection.Right, selection.Bottom};
  if (MouseActions()->DisjunctRowSelect()) {
    if (Navigation()->AllowFmtClipboard()) {
      CopyRangeToClipboard(selected, false);
    } else {
      CopyRangeToClipboard(TGridRect{FixedCols(), SaveRowStart(), ColCount() - FixedRightCols() - 1, SaveRowEnd()},
                           true);
    }
  } else if (!MouseActions()->DisjunctColSelect() || Navigation()->AllowFmtClipboard()) {
    CopyRangeToClipboard(selected, false);
  } else {
    CopyRangeToClipboard(TGridRect{SaveColStart(), SaveRowStart(), SaveColEnd(), SaveRowEnd()}, true);
  }
  LastClipboardCopy = true;
}

void TVxStringGrid::CopyRangeToClipboard(const TGridRect& range, bool disjunctOnly) {
  CopySourceCell = fw::TPoint{range.Left, range.Top};
  // A group header's cell goes out as its value, as the cell block carries it: the count shown after it is
  // the grid's, and a grid showing counts that reads the text back adds its own.
  const fw::PairedScope values = model_->GroupValuesRun();
  FindNotify(0, -1);
  const bool rowFilter = MouseActions()->DisjunctRowSelect() && disjunctOnly && !MouseActions()->DisjunctColSelect();
  const bool colFilter = MouseActions()->DisjunctColSelect() && disjunctOnly;
  auto rowIncluded = [&](int row) {
    if (!rowFilter) return true;
    return model_->ShownRowSelected(TDisplRow{row});
  };
  auto colIncluded = [&](int col) { return !colFilter || GetColSelect(col); };
  // A cell's text in the byte form of its characters (transfer_text.h), as the delimited text is built.
  auto cellText = [&](int col, int row) {
    const int realCol = DisplToRealCol(col);
    std::string saved;
    SaveCell(realCol, row, saved);
    const bool stripTags = !Navigation()->CopyHTMLTagsToClipboard();
    std::string text;
    if (saved.starts_with("|\\")) {
      // An encoded Unicode cell (never rich text) loses its tags as its characters.
      text = ByteFormOf(CellCharacters(saved));
      if (stripTags && text.find("</") != std::string::npos) text = StripHTML(text);
    } else if (stripTags && saved.find("</") != std::string::npos) {
      // Any other as the grid strips a cell (its tags are the same bytes in its characters).
      text = ByteFormOf(WidenText(GetStrippedCell(realCol, row)));
    } else {
      text = ByteFormOf(exchange_->TransferCharacters(realCol, row, std::move(saved)));
    }
    // As a spreadsheet copies a cell: a text that holds a TAB, a line break or a quote is quoted, its quotes
    // doubled and its line breaks kept, so that it reads back as one cell, here and in a spreadsheet.
    std::string field;
    QuoteDelimitedField(text, '\t', field);
    return field;
  };
  const bool multiRow = range.Bottom > range.Top;
  const bool wholeData = range.Top <= FixedRows() - 1 && range.Bottom >= RowCount() - FixedFooters() - 1;
  // The measuring pass reads each cell once and sizes the text, the writing pass fills it.
  const auto width = static_cast<std::size_t>(std::max(0, range.Right - range.Left + 1));
  const auto height = static_cast<std::size_t>(std::max(0, range.Bottom - range.Top + 1));
  std::vector<std::string> fields(width * height);
  auto field = [&](int col, int row) -> std::string& {
    return fields[static_cast<std::size_t>(row - range.Top) * width + static_cast<std::size_t>(col - range.Left)];
  };
  std::size_t size = 0;
  for (int row = range.Top; row <= range.Bottom; ++row) {
    FindNotify(wholeData ? 1 : 3, row);
    if (!rowIncluded(row)) continue;
    for (int col = range.Left; col <= range.Right; ++col) {
      if (!colIncluded(col)) continue;
      field(col, row) = cellText(col, row);
      size += field(col, row).size() + (col < range.Right ? 1 : 0);
    }
    if (multiRow) size += 2;
  }
  std::string text;
  text.reserve(size);
  for (int row = range.Top; row <= range.Bottom; ++row) {
    FindNotify(1, row);
    if (!rowIncluded(row)) continue;
    for (int col = range.Left; col <= range.Right; ++col) {
      if (!colIncluded(col)) continue;
      text += field(col, row);
      if (col < range.Right) text += '\t';
    }
    if (multiRow) text += "\r\n";
  }
  // Its characters as UTF-16, and as the 8-bit text older readers take (a character the system code page
  // lacks is lost there only).
  const std::wstring characters = TextOfByteForm(text);
  {
    TClipboardSession session;
    fw::Clipboard()->SetAsText(NarrowText(characters));
    fw::Clipboard()->SetAsUnicodeText(characters);
    if (Navigation()->AllowRTFClipboard()) CopyRichTextToClipboard(RealOf(TDisplCol{range.Left}).Index(), range.Top);
    if (Navigation()->AllowFmtClipboard()) CopyCellsToClipboard(range);
  }
  FindNotify(2, -1);
}

void TVxStringGrid::CopyRichTextToClipboard(int realCol, int row) {
  const std::string text = GetCellEx(TRealCol{realCol}, TDisplRow{row});
  // Only rich text is offered as rich text: a reader would take any other text as a damaged document.
  if (!fw::StartsAsRichText(text)) return;
  HGLOBAL block = CopyToGlobal(text.c_str(), text.size() + 1);
  if (block == nullptr) return;
  try {
    TClipboardSession session;
    fw::Clipboard()->SetAsHandle(fw::TClipboard::RegisterFormat("Rich Text Format"), block);
  } catch (const fw::EClipboardException&) {
    GlobalFree(block);
  }
}

void TVxStringGrid::CopyCellsToClipboard(const TGridRect& range) {
  // Without the unit's start there is no cell format: format 0 is no format the clipboard takes, and the
  // refusal would end a Ctrl+C in an error box instead of the copied text.
  const UINT format = GridCellsClipboardFormat();
  if (format == 0) return;
  fw::TMemoryStream stream;
  WriteCellBlock(range, &stream);
  HGLOBAL block = CopyToGlobal(stream.Memory(), static_cast<std::size_t>(stream.Size()));
  if (block == nullptr) throw fw::EClipboardException("Out of memory for the clipboard");
  try {
    TClipboardSession session;
    fw::Clipboard()->SetAsHandle(format, block);
  } catch (...) {
    GlobalFree(block);
    throw;
  }
}

void TVxStringGrid::ClipboardCutSelection() {
  // The cut takes the cells as they are in force: an edit whose value waits for its check is checked and told
  // first (a value the check refused is being edited again, and nothing is cut).
  if (!CheckWaitingEdit()) return;
  const fw::TGridRect selection = Selection();
  ClipboardCopySelection();
  // Every selected row (column) is cleared whatever the change notice of one does: a handler that raises gets
  // its first exception through once the cut is whole, never a cut that stopped half-way.
  std::exception_ptr raised;
  const auto keepingTheRaise = [&raised](const auto& clear) {
    try {
      clear();
    } catch (...) {
      if (!raised) raised = std::current_exception();
    }
  };
  // Whether the cut changed a cell (a text, or the properties it freed): a cut of nothing tells nothing. The
  // disjunct rows' and columns' clearing tells its own changes.
  bool changed = false;
  if (MouseActions()->DisjunctRowSelect()) {
    for (int row = FixedRows(); row < RowCount(); ++row) {
      if (!model_->ShownRowSelected(TDisplRow{row})) continue;
      keepingTheRaise([this, row] { ClearRows(row, 1); });
      if (ShowModified()->Enabled()) SetRowModified(row, true);
    }
    if (raised) std::rethrow_exception(raised);
  } else if (MouseActions()->DisjunctColSelect()) {
    for (int col = FixedCols(); col < ColCount(); ++col) {
      if (GetColSelect(col)) keepingTheRaise([this, col] { ClearCols(RealColIndex(col), 1); });
    }
    if (raised) std::rethrow_exception(raised);
  } else {
    TVxGridUndoRedo* undo = UndoRedo();
    fw::PairedScope sequence = UndoSequence(*this);
    for (int col = selection.Left; col <= selection.Right; ++col) {
      const int realCol = RealColIndex(col);
      for (int row = selection.Top; row <= selection.Bottom; ++row) {
        if (!CanEditCell(realCol, row) && !Navigation()->AllowClipboardAlways()) continue;
        const std::string was = GetCellEx(realCol, row);
        if (undo != nullptr) undo->RecordChange(realCol, row, std::string(), was);
        SetCellEx(realCol, row, std::string());
        changed = changed || !was.empty();
      }
    }
    if (ShowModified()->Enabled()) {
      for (int row = selection.Top; row <= selection.Bottom; ++row) SetRowModified(row, true);
    }
    sequence.Close();
    if (Navigation()->AllowFmtClipboard()) {
      // The cut cells' properties, at the real columns of the shown ones (a hidden column's cells stay). A
      // merged area is freed only when the cut holds all of it: freeing a part would leave its base spanning
      // cells that no longer belong to it.
      std::vector<int> cutCols;
      for (int col = selection.Left; col <= selection.Right; ++col) cutCols.push_back(RealColIndex(col));
      const auto wholeAreaCut = [&](int realCol, int row) {
        if (!IsMergedCell(realCol, row)) return true;
        const fw::TPoint base = BaseCellOf(realCol, row);
        const fw::TPoint span = CellSpan(base.X, base.Y);
        if (base.Y < selection.Top || base.Y + span.Y > selection.Bottom) return false;
        for (int c = base.X; c <= base.X + span.X; ++c) {
          if (std::find(cutCols.begin(), cutCols.end(), c) == cutCols.end()) return false;
        }
        return true;
      };
      std::vector<fw::TPoint> freed;
      for (const int realCol : cutCols) {
        for (int row = selection.Top; row <= selection.Bottom; ++row) {
          if (wholeAreaCut(realCol, row)) freed.push_back(fw::TPoint{realCol, row});
        }
      }
      for (const fw::TPoint& cell : freed) {
        changed = changed || HasCellLook(cell.X, cell.Y);
        FreeCellPropsInRect(cell.X, cell.Y, cell.X, cell.Y);
      }
    }
  }
  LastClipboardCopy = false;
  // The change is told as every change of cells is, and the footer takes it in.
  // By the real columns, as every other change of cells names them.
  if (changed) {
    CellsChanged(
        fw::TRect{RealColIndex(selection.Left), selection.Top, RealColIndex(selection.Right), selection.Bottom});
  }
  if (NumHiddenColumns() > 0) Invalidate();
}

}  // namespace ui

