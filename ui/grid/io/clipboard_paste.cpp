// Paste: the richest clipboard format at a cell, the text parser and the measure of a text block.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <utility>
#include <string>

#include "framework/clipboard/clipboard.h"
#include "ui/foundation/held_exception.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/io/clipboard_session.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/io/delimited_text.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/transfer_text.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/core/grid_unit.h"

namespace ui {

namespace {

// The bytes of a clipboard block; false when it cannot be fetched or locked.
bool ReadClipboardBlock(UINT format, std::string& bytes) {
  HANDLE handle = fw::Clipboard()->GetAsHandle(format);
  if (handle == nullptr) return false;
  const void* data = GlobalLock(handle);
  if (data == nullptr) return false;
  bytes.assign(static_cast<const char*>(data), GlobalSize(handle));
  GlobalUnlock(handle);
  return true;
}

// The text before its first zero character, read as TAB-separated records.
TDelimitedReader PastedRecords(const std::string& text) {
  return TDelimitedReader(std::string_view(text).substr(0, text.find('\0')), '\t', TRecordEnds::AtCR);
}

}  // namespace

int TVxStringGrid::PasteClipboardAt(int col, int row, int& lineCount, int& lastLineFields) {
  fw::TClipboard* clipboard = fw::Clipboard();
  const UINT cellsFormat = GridCellsClipboardFormat();
  if (AllowFmtClipboard() && cellsFormat != 0 && clipboard->HasFormat(cellsFormat)) {
    int handled = 0;
    std::exception_ptr refusal;
    {
      TClipboardSession session;
      BeforePasteHook();
      std::string bytes;
      if (!ReadClipboardBlock(cellsFormat, bytes)) return 0;
      fw::TMemoryStream stream;
      stream.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
      // What another program put there is read whole before the grid grows or changes: a damaged block is
      // refused with EReadError and the grid stays as it was.
      stream.SetPosition(0);
      const TCellBlockHeader header = exchange_->CheckCellBlock(fw::TPoint{col, row}, &stream);
      const bool rowGrow = Navigation()->AllowClipboardRowGrow();
      const bool colGrow = Navigation()->AllowClipboardColGrow();
      const bool insert = Navigation()->ClipboardPasteAction() == paInsert;
      if (rowGrow || colGrow || insert) {
        // A whole-grid block lands at the grid's first cell, wherever it is pasted, and sizes the grid itself:
        // grown from the paste's cell, the grid would keep empty columns and rows past it.
        if (header.ColCount + col >= ColCount() && colGrow && !header.FullGrid) SetColCount(header.ColCount + col);
        // The footer rows stay below the block: the rows grown make room for the block above them.
        const int wanted = header.RowCount + row + FooterRowCount(*this);
        if (wanted > RowCount() && rowGrow && !header.FullGrid) model_->AddRowsAboveFooters(wanted - RowCount());
        lastLineFields = ColCount();
        lineCount = RowCount();
        if (insert) InsertRows(row, header.RowCount);
      }
      // Refused picture files are reported once the paste is complete: the cells are placed all the same.
      try {
        exchange_->PlaceUserCellBlock(fw::TPoint{col, row}, &stream);
      } catch (const EVxGridError&) {
        refusal = std::current_exception();
      }
      // The footer's figures take in the cells placed, as after a paste of text.
      CellsChangedUpdate();
      const bool fromHere = header.ID != 0 && header.ID == CellBlockWindowId(this);
      DrawModifiedHook(fromHere ? CopySourceCell : fw::TPoint{-1, -1},
                       fw::TRect{col, row, col + header.ColCount - 1, row + header.RowCount - 1}, LastClipboardCopy);
      handled = header.ColCount * header.RowCount;
    }
    AfterPasteHook();
    if (refusal) std::rethrow_exception(refusal);
    return handled;
  }

  const UINT rtfFormat = fw::TClipboard::RegisterFormat("Rich Text Format");
  if (Navigation()->AllowRTFClipboard() && clipboard->HasFormat(rtfFormat)) {
    std::string text;
    {
      TClipboardSession session;
      if (!ReadClipboardBlock(rtfFormat, text)) return 0;
    }
    text = text.substr(0, text.find('\0'));
    if (CanEditCell(RealColIndex(col), row)) StoreCellValue(col, row, text);
    lineCount = 1;
    lastLineFields = 1;
    return 0;
  }

  // The characters where the clipboard has them (the system gives them also for an 8-bit text another program
  // put there alone), else the 8-bit text.
  if (clipboard->HasFormat(CF_UNICODETEXT)) {
    return PasteText(col, row, lineCount, lastLineFields, clipboard->AsUnicodeText());
  }
  if (clipboard->HasFormat(CF_TEXT)) return PasteText(col, row, lineCount, lastLineFields, clipboard->AsText());
  return 0;
}

int TVxStringGrid::PasteText(int col, int row, int& lineCount, int& lastLineFields, const std::string& text) {
  return exchange_->PasteFields(col, row, lineCount, lastLineFields, text, false);
}

int TVxStringGrid::PasteText(int col, int row, int& lineCount, int& lastLineFields, const std::wstring& text) {
  return exchange_->PasteFields(col, row, lineCount, lastLineFields, ByteFormOf(text), true);
}

int TGridExchange::PasteFields(int col, int row, int& lineCount, int& lastLineFields, const std::string& text,
                               bool byteForm) {
  if (col < 0 || row < 0) return 0;
  // The temporary edit permission (EditingSuspended) counts as editing, as in every editability test.
  if (!q.Options().Contains(fw::goEditing) && !q.Navigation()->AllowClipboardAlways() &&
      !q.MouseActions()->RangeSelectAndEdit() && !q.EditingSuspended) {
    return 0;
  }
  fw::PairedScope sequence = UndoSequence(q);
  lineCount = 0;
  lastLineFields = 0;
  int i = row;
  int maxCol = col;
  int maxRow = row;
  int fields = 0;
  // The cells whose text the paste changed, by their real columns, as every other change of cells names them: a
  // paste of the texts the cells hold already, or one that only adds rows or columns, names none.
  std::optional<fw::TRect> changed;
  const auto name = [&changed](const fw::TRect& cells) {
    changed = changed ? fw::CoveringRect(*changed, cells) : cells;
  };
  // The cells of a merged area all write its base: whether the area changed is known once the last of them is
  // in. Its base's text before the first, and the cells written.
  struct TAreaPasted {
    std::string was;
    fw::TRect cells;
  };
  std::map<std::pair<int, int>, TAreaPasted> areas;
  TDelimitedReader records = PastedRecords(text);
  TDelimitedFields pieces;
  TDelimitedRecord line;
  // A handler that raises stops the paste where it is: the cells it changed so far are told all the same (below).
  THeldException stopped;
  {
    // The rows the paste adds one line at a time are laid out and painted once, when the lines are in.
    const fw::PairedScope repaints = q.GatherCellRepaints();
    const fw::PairedScope growing = q.HoldGrowthLayout();
    // An empty text is one empty line.
    stopped.Run([&] {
      do {
        line = NextPastedRecord(records, pieces);
        ++lineCount;
        q.PasteNotify(3, fw::TGridCoord{-1, i});
        if (!line.text.empty() && q.Navigation()->ClipboardPasteAction() == paInsert) q.InsertRows(i, 1);
        // A paste that begins on a footer row (the current cell is left there once every other row is filtered
        // out or removed, or a program put it there) puts its first line into a row added above the footer rows:
        // stored in a footer row, the line would go down with it as the next line's row is added, and that line
        // would overwrite it. An empty text adds no row.
        const bool somethingToPaste = !line.text.empty() || line.moreFollows;
        if (IsFooterRow(q, i) && somethingToPaste && q.Navigation()->AllowClipboardRowGrow()) {
          i = FirstFooterRow(q);
          q.AddRow();
        }
        lastLineFields = static_cast<int>(pieces.Count());
        int j = col;
        for (std::size_t k = 0; k < pieces.Count(); ++k) {
          std::string value = byteForm ? CellTextOfByteForm(pieces.Text(k)) : std::string(pieces.Text(k));
          if (j >= q.ColCount() && q.Navigation()->AllowClipboardColGrow()) q.SetColCount(j + 1);
          // The footer rows' texts are the grid's own: a paste writes the data rows only.
          if (j < q.ColCount() && i < FirstFooterRow(q) &&
              (q.CanEditCell(q.RealColIndex(j), i) || q.Navigation()->AllowClipboardAlways())) {
            TPastedCell pasted = StorePastedField(j, i, value);
            if (pasted.stored) {
              maxCol = std::max(maxCol, j);
              maxRow = std::max(maxRow, i);
              const fw::TRect cell{pasted.realCol, i, pasted.realCol, i};
              if (q.MergedAreaCount() > 0 && q.IsMergedCell(pasted.realCol, i)) {
                const fw::TPoint base = q.BaseCellOf(pasted.realCol, i);
                const auto [area, first] = areas.try_emplace({base.X, base.Y}, std::move(pasted.was), cell);
                if (!first) area->second.cells = fw::CoveringRect(area->second.cells, cell);
              } else if (pasted.changed) {
                name(cell);
              }
              TellPastedField(pasted, i, value);
            }
          }
          ++fields;
          ++j;
        }
        if (line.moreFollows) ++i;
        // The footer rows (a floating footer of the last-row style owns the last row) stop the paste above them,
        // and a row added moves them down. A floating footer of another style owns no row, and the last row
        // holds what was just pasted there: the added row comes after it (the row count moves no row then).
        const int rowLimit = FirstFooterRow(q);
        if (i >= rowLimit && line.endsWithBreak && line.moreFollows && q.Navigation()->AllowClipboardRowGrow()) {
          q.AddRow();
        }
      } while (line.moreFollows);
    });
  }
  stopped.Run([&] {
    for (const auto& [base, area] : areas) {
      if (q.GetCellEx(base.first, base.second) != area.was) name(area.cells);
    }
  });
  if (stopped.Raised()) {
    sequence.Close();
    if (changed) stopped.Run([&] { q.CellsChanged(*changed); });
    stopped.PassOn();
  }
  // The empty piece after a final line break is not stored, but counts.
  if (line.endsWithBreak) ++fields;
  // A current cell parked outside while only header rows were shown goes back once the paste added rows.
  if ((q.Col() < 0 || q.Col() >= q.ColCount() || q.Row() < 0 || q.Row() >= q.RowCount()) &&
      q.RowCount() > q.FixedRows()) {
    q.RestoreSelection();
  }
  sequence.Close();
  q.DrawModifiedHook(q.CopySourceCell, fw::TRect{col, row, maxCol, maxRow}, q.LastClipboardCopy);
  if (changed) q.CellsChanged(*changed);
  return fields;
}

TGridExchange::TPastedCell TGridExchange::StorePastedField(int col, int row, std::string& value) {
  bool allow = true;
  TPastedCell pasted;
  // The events report the cell by its real column, as the store holds it.
  pasted.realCol = q.RealColIndex(col);
  pasted.wide = value.starts_with("|\\");
  if (pasted.wide) {
    DecodeUnicodeText(value, pasted.wideValue);
    FireEvent(StateBefore(), q.OnClipboardBeforePasteWideCell, &q, pasted.realCol, row, pasted.wideValue, allow);
    EncodeUnicodeText(pasted.wideValue, value);
  } else if (q.OnClipboardBeforePasteCell) {
    FireEvent(StateBefore(), q.OnClipboardBeforePasteCell, &q, pasted.realCol, row, value, allow);
  }
  if (!allow) return pasted;
  pasted.was = q.GetCellEx(pasted.realCol, row);
  q.StoreCellValue(col, row, value);
  pasted.stored = true;
  pasted.changed = q.GetCellEx(pasted.realCol, row) != pasted.was;
  return pasted;
}

void TGridExchange::TellPastedField(const TPastedCell& pasted, int row, const std::string& value) {
  if (pasted.wide) {
    FireEvent(Completed(), q.OnClipboardAfterPasteWideCell, &q, pasted.realCol, row, pasted.wideValue);
  } else if (q.OnClipboardAfterPasteCell) {
    FireEvent(Completed(), q.OnClipboardAfterPasteCell, &q, pasted.realCol, row, value);
  }
}

void TVxStringGrid::MeasurePasteText(const std::wstring& text, fw::TPoint& size) {
  MeasurePasteText(ByteFormOf(text), size);
}

void TVxStringGrid::MeasurePasteText(const std::string& text, fw::TPoint& size) {
  TDelimitedReader records = PastedRecords(text);
  TDelimitedFields pieces;
  int columns = 0;
  int rows = 0;
  TDelimitedRecord line;
  do {
    line = records.Next(pieces);
    columns = std::max(columns, static_cast<int>(pieces.Count()));
    if (line.endsWithBreak) ++rows;
    if (line.text.empty()) --rows;
  } while (line.moreFollows);
  if (line.endsWithBreak) {
    columns = std::max(columns, 1);
    --rows;
  }
  size = fw::TPoint{columns, rows};
}

}  // namespace ui
