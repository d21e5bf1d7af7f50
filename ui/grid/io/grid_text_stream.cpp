// A cell's text as the grid writes it out (SaveCell), and the whole-grid text stream: the size line, one "cw"
// line per column width and one line per non-empty cell of the save range ("column offset,row offset,text", the
// text in a form that gives it back whole: stream_cell_text.h). A reader stops before the first line of another
// form, so the stream can carry more after it.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/custom_grid.h"
#include "framework/controls/grid_axis.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "framework/streams/memory_stream.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/stream_cell_text.h"
#include "ui/grid/io/text_stream_lines.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/string_grid.h"

namespace ui {

void TVxStringGrid::SaveCell(int col, int row, std::string& text) {
  text = GetFormattedCell(col, row);
  if (text.empty()) {
    // A check box without text writes the check text of its state (the row is a real row).
    fw::TCheckBoxState state = fw::cbUnchecked;
    const TCellType type = GetCellType(col, row);
    if ((type == ctCheckBox || type == ctTriStateCheckBox) && GetCheckBoxStateEx(col, row, state)) {
      if (state == fw::cbChecked) {
        GetCheckTrue(col, row, text);
      } else {
        GetCheckFalse(col, row, text);
      }
    }
  }
  // Rich text goes out as its plain text (into another grid as it is); HTML, and text that only starts as
  // rich text does, stay as they are.
  if (!exchange_->SavingForCopy()) exchange_->RichCellAsPlainText(col, row, text);
  FireEvent(Completed(), OnSaveCell, this, col, row, text);
}

void TVxStringGrid::WriteGridStream(fw::TMemoryStream* stream) {
  WriteStreamLine(stream, fw::IntToStr(SaveColCount()) + "," + fw::IntToStr(SaveRowCount()));
  for (int col = 0; col < ColCount(); ++col) {
    WriteStreamLine(stream, "cw " + fw::IntToStr(col) + "," + fw::IntToStr(ColWidths(col)));
  }
  const int colStart = SaveColStart();
  const int rowStart = SaveRowStart();
  // A group header's cell goes out as its value, not with the count the grid shows after it.
  const fw::PairedScope values = model_->GroupValuesRun();
  FindNotify(0, rowStart);
  std::string text;
  std::string escaped;
  for (int row = rowStart; row <= SaveRowEnd(); ++row) {
    FindNotify(5, row);
    for (int col = colStart; col <= SaveColEnd(); ++col) {
      // The save range counts shown columns; a cell is read at its real one.
      SaveCell(DisplToRealCol(col), row, text);
      if (text.empty()) continue;
      bool marked = false;
      EncodeStreamCellText(text, escaped, marked);
      WriteStreamLine(stream, (marked ? "+" : "") + fw::IntToStr(col - colStart) + "," + fw::IntToStr(row - rowStart) +
                                  "," + escaped);
    }
  }
  FindNotify(2, -1);
}

namespace {

// Limits of what a whole-grid stream may ask of the grid: its size line's columns and rows (empty cells have
// no lines, so only a sane limit bounds them).
constexpr int kMaxStreamRows = 1 << 22;
constexpr int kMaxStreamColumns = 1 << 16;

// The widths a writer gives its columns, and so all a reader takes: what a user's drag of a border can give (0
// to the grid's largest width, as for the stored widths), or -1 for a column the program hid by its width. Any
// other (a width below -1, which would hide the column as well, one past the largest) was never written.
bool IsStreamWidthUsable(int width) {
  return width == fw::TGridAxis::kHidden || (width >= 0 && width <= fw::TCustomGrid::kLargestColWidth);
}

[[noreturn]] void RefuseStream(const std::string& what) { throw fw::EReadError("Invalid grid stream: " + what); }

struct TStreamCell {
  int col;
  int row;
  std::string text;
};

}  // namespace

void TVxStringGrid::ReadGridStream(fw::TMemoryStream* stream) {
  exchange_->ReadGridStreamCells(stream, Multilinecells);
}

// The whole stream is read and checked first; the grid changes only when all of it fits.
void TGridExchange::ReadGridStreamCells(fw::TMemoryStream* stream, bool allLines) {
  const std::int64_t start = stream->Position();
  const int colStart = q.SaveColStart();
  const int rowStart = q.SaveRowStart();
  std::string line;
  bool sized = false;
  int cols = q.ColCount() - colStart;
  int rows = q.RowCount() - rowStart;
  std::vector<std::pair<int, int>> widths;
  std::vector<TStreamCell> cells;
  std::int64_t stop = -1;
  try {
    if (stream->Position() < stream->Size() && ReadStreamLine(stream, line) > 0) {
      const size_t comma = line.find(',');
      cols = fw::StrToInt(line.substr(0, comma));
      rows = fw::StrToInt(comma == std::string::npos ? std::string() : line.substr(comma + 1));
      if (cols < 0 || rows < 0 || cols > kMaxStreamColumns - colStart || rows > kMaxStreamRows - rowStart) {
        RefuseStream("a size of " + std::to_string(cols) + " x " + std::to_string(rows));
      }
      sized = true;
    }
    std::string text;
    while (stream->Position() < stream->Size()) {
      const std::int64_t lineStart = stream->Position();
      ReadStreamLine(stream, line);
      if (line.rfind("cw", 0) == 0) {
        line.erase(0, 3);
        const size_t comma = line.find(',');
        const int col = fw::StrToInt(line.substr(0, comma));
        const int width = fw::StrToInt(comma == std::string::npos ? std::string() : line.substr(comma + 1));
        if (col < 0 || col >= kMaxStreamColumns || !IsStreamWidthUsable(width)) {
          RefuseStream("column " + std::to_string(col) + " with width " + std::to_string(width));
        }
        widths.emplace_back(col, width);
        continue;
      }
      const size_t first = line.find(',');
      const size_t second = first == std::string::npos ? std::string::npos : line.find(',', first + 1);
      if (first == std::string::npos || first == 0 || second == std::string::npos || second == first + 1) {
        stop = lineStart;
        break;
      }
      const int col = fw::StrToInt(line.substr(0, first));
      const int row = fw::StrToInt(line.substr(first + 1, second - first - 1));
      if (col < 0 || row < 0 || col >= cols || row >= rows) {
        RefuseStream("a cell at " + std::to_string(col) + "," + std::to_string(row) + " outside its " +
               std::to_string(cols) + " x " + std::to_string(rows) + " cells");
      }
      DecodeStreamCellText(std::string_view(line).substr(second + 1), line[0] == '+', text);
      if (!allLines) text.resize(std::min(text.size(), text.find('\r')));
      cells.push_back(TStreamCell{colStart + col, rowStart + row, text});
    }
    // The writer gives every column of its grid a width line, so a size beyond them was not written by it.
  } catch (...) {
    stream->SetPosition(start);
    throw;
  }

  if (sized) {
    q.SetColCount(cols + colStart);
    q.SetRowCount(rows + rowStart);
  }
  // A width for a column this grid does not have (its save range starts elsewhere) is left out.
  for (const auto& [col, width] : widths) {
    if (col < q.ColCount()) q.SetColWidths(col, width);
  }
  for (const TStreamCell& cell : cells) q.LoadCell(q.DisplToRealCol(cell.col), cell.row, cell.text);
  if (stop >= 0) stream->SetPosition(stop);
  q.CellsChanged(fw::TRect{0, 0, q.ColCount(), q.RowCount()});
  q.CellsChangedUpdate();
}

}  // namespace ui
