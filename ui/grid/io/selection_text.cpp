// The selection as tab-separated text (what a drag of cells carries): its cells' characters, a rich-text cell's
// as the plain text the renderer shows.
#include <string>
#include <vector>

#include "framework/controls/rich_edit.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/transfer_text.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

// Only rich text goes through the renderer: a text it would load as plain text comes back from it with its
// lone CRs made line breaks (CR LF) and a line break added at its end.
bool TGridExchange::RichCellAsPlainText(int col, int row, std::string& text) {
  if (!fw::StartsAsRichText(text)) return false;
  TVxRichEdit* renderer = q.GetRichRenderer();
  if (renderer == nullptr) return false;
  q.CellToRich(col, row, renderer);
  text = renderer->Text();
  return true;
}

std::wstring TGridExchange::TransferCharacters(int realCol, int row, std::string raw) {
  if (RichCellAsPlainText(realCol, row, raw)) return WidenText(raw);
  return CellCharacters(raw);
}

void TGridExchange::GetSelectionAsWideText(std::wstring& characters) {
  fw::TGridRect range = q.GetSelection();
  // Whole rows drag every column, the fixed ones too, so that they land where they were taken from.
  if (q.Options().Contains(fw::goRowSelect) && DragDropSettings()->OleEntireRows) {
    range.Left = 0;
    range.Right = q.ColCount() - 1;
  }
  std::vector<int> rows;
  if (q.MouseActions()->DisjunctRowSelect()) {
    for (int row = q.FixedRows(); row < q.RowCount(); ++row) {
      if (q.Model().ShownRowSelected(TDisplRow{row})) rows.push_back(row);
    }
  } else {
    for (int row = range.Top; row <= range.Bottom; ++row) rows.push_back(row);
  }
  // Built in the byte form of the cells' characters (transfer_text.h).
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) text += "\r\n";
    for (int col = range.Left; col <= range.Right; ++col) {
      // The selection is shown columns; the text is the cell's at its real column.
      const TRealCol realCol = q.RealOf(TDisplCol{col});
      std::string cell =
          ByteFormOf(TransferCharacters(realCol.Index(), rows[i], q.GetCellEx(realCol, TDisplRow{rows[i]})));
      if (LineCount(cell, q.Multilinecells) > 1 && q.CopyLineBreaks) EncodeCellLineBreaks(cell);
      text += cell;
      if (col < range.Right) text += '\t';
    }
  }
  characters = TextOfByteForm(text);
}

void TVxStringGrid::GetSelectionAsText(std::string& text) {
  std::wstring characters;
  exchange_->GetSelectionAsWideText(characters);
  text = NarrowText(characters);
}

}  // namespace ui
