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
#include "framework/controls/rich_edit.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "framework/streams/memory_stream.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/row_texts.h"
#include "ui/grid/io/stream_pieces.h"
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
  TStreamPieces pieces(stream);
  std::string& bytes = pieces.Bytes();
  AppendDecimal(bytes, SaveColCount());
  bytes += ',';
  AppendDecimal(bytes, SaveRowCount());
  EndStreamLine(bytes);
  for (int col = 0; col < ColCount(); ++col) {
    bytes += "cw ";
    AppendDecimal(bytes, col);
    bytes += ',';
    AppendDecimal(bytes, ColWidths(col));
    EndStreamLine(bytes);
    pieces.Gathered();
  }
  const int colStart = SaveColStart();
  const int rowStart = SaveRowStart();
  // A group header's cell goes out as its value, not with the count the grid shows after it.
  const fw::PairedScope values = model_->GroupValuesRun();
  FindNotify(0, rowStart);
  // The save range counts shown columns; a cell is read at its real one. A cell of a column that reads in place,
  // with nothing of its own for SaveCell to do (no float format or save handler, no object, no rich text to turn
  // plain), goes out as its stored text, read where it lies.
  const bool plainSaves = !OnGetFloatFormat && !OnSaveCell;
  std::vector<int> realCols;
  std::vector<char> inPlace;
  for (int col = colStart; col <= SaveColEnd(); ++col) {
    realCols.push_back(DisplToRealCol(col));
    inPlace.push_back(plainSaves && model_->ColumnReadsInPlace(TRealCol{realCols.back()}));
  }
  const int lastInPlace = model_->LastRowReadInPlace();
  std::string saved;
  const long long cells = static_cast<long long>(SaveRowEnd() - rowStart + 1) * (SaveColEnd() - colStart + 1);
  for (int row = rowStart; row <= SaveRowEnd(); ++row) {
    pieces.Progress(static_cast<long long>(row - rowStart) * (SaveColEnd() - colStart + 1), cells);
    FindNotify(5, row);
    const bool rowInPlace = row >= 0 && row <= lastInPlace;
    for (int col = colStart; col <= SaveColEnd(); ++col) {
      const auto k = static_cast<std::size_t>(col - colStart);
      const std::string* text = nullptr;
      if (rowInPlace && inPlace[k] != 0) {
        fw::TObject* object = nullptr;
        const std::string& stored = CellStore().TextAndObject(realCols[k], row, object);
        if (object == nullptr && !fw::StartsAsRichText(stored)) text = &stored;
      }
      if (text == nullptr) {
        SaveCell(realCols[k], row, saved);
        text = &saved;
      }
      if (text->empty()) continue;
      const bool marked = NeedsSecondStreamForm(*text);
      if (marked) bytes += '+';
      AppendDecimal(bytes, col - colStart);
      bytes += ',';
      AppendDecimal(bytes, row - rowStart);
      bytes += ',';
      AppendStreamCellText(*text, marked, bytes);
      EndStreamLine(bytes);
      pieces.Gathered();
    }
  }
  pieces.Close();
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

// A cell line's parts: its offsets (the column's "+" of the second form read as a sign) and its text as the line
// carries it; false for a line of another form, which ends the cells.
struct TStreamCellLine {
  int col = 0;
  int row = 0;
  bool marked = false;
  std::string_view encoded;
};

bool ReadStreamCellLine(std::string_view line, TStreamCellLine& cell) {
  const size_t first = line.find(',');
  const size_t second = first == std::string_view::npos ? std::string_view::npos : line.find(',', first + 1);
  if (first == std::string_view::npos || first == 0 || second == std::string_view::npos || second == first + 1) {
    return false;
  }
  cell.col = fw::StrToInt(line.substr(0, first));
  cell.row = fw::StrToInt(line.substr(first + 1, second - first - 1));
  cell.marked = line[0] == '+';
  cell.encoded = line.substr(second + 1);
  return true;
}

bool IsStreamWidthLine(std::string_view line) { return line.starts_with("cw"); }

}  // namespace

void TVxStringGrid::ReadGridStream(fw::TMemoryStream* stream) {
  exchange_->ReadGridStreamCells(stream, Multilinecells);
}

// The whole stream is read and checked first, in place in the stream's memory; the grid changes only when all of
// it fits. Then its cell lines are read again into the cells, a row's at once.
void TGridExchange::ReadGridStreamCells(fw::TMemoryStream* stream, bool allLines) {
  const std::int64_t start = stream->Position();
  const std::int64_t size = stream->Size();
  const std::string_view bytes =
      start >= 0 && start < size
          ? std::string_view(static_cast<const char*>(stream->Memory()) + start, static_cast<std::size_t>(size - start))
          : std::string_view();
  const int colStart = q.SaveColStart();
  const int rowStart = q.SaveRowStart();
  bool sized = false;
  int cols = q.ColCount() - colStart;
  int rows = q.RowCount() - rowStart;
  std::vector<std::pair<int, int>> widths;
  std::size_t at = 0;
  if (!bytes.empty()) {
    const std::string_view line = NextStreamLine(bytes, at);
    if (!line.empty()) {
      const size_t comma = line.find(',');
      cols = fw::StrToInt(line.substr(0, comma));
      rows = fw::StrToInt(comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1));
      if (cols < 0 || rows < 0 || cols > kMaxStreamColumns - colStart || rows > kMaxStreamRows - rowStart) {
        RefuseStream("a size of " + std::to_string(cols) + " x " + std::to_string(rows));
      }
      sized = true;
    }
  }
  const std::size_t linesFrom = at;
  std::size_t linesEnd = bytes.size();  // where the cells' lines end: the end, or a line of another form
  TStreamCellLine cell;
  while (at < bytes.size()) {
    const std::size_t lineStart = at;
    const std::string_view line = NextStreamLine(bytes, at);
    if (IsStreamWidthLine(line)) {
      const std::string_view numbers = line.substr(std::min<std::size_t>(3, line.size()));
      const size_t comma = numbers.find(',');
      const int col = fw::StrToInt(numbers.substr(0, comma));
      const int width = fw::StrToInt(comma == std::string_view::npos ? std::string_view() : numbers.substr(comma + 1));
      if (col < 0 || col >= kMaxStreamColumns || !IsStreamWidthUsable(width)) {
        RefuseStream("column " + std::to_string(col) + " with width " + std::to_string(width));
      }
      widths.emplace_back(col, width);
      continue;
    }
    if (!ReadStreamCellLine(line, cell)) {
      linesEnd = lineStart;
      break;
    }
    if (cell.col < 0 || cell.row < 0 || cell.col >= cols || cell.row >= rows) {
      RefuseStream("a cell at " + std::to_string(cell.col) + "," + std::to_string(cell.row) + " outside its " +
                   std::to_string(cols) + " x " + std::to_string(rows) + " cells");
    }
  }
  // The writer gives every column of its grid a width line, so a size beyond them was not written by it.
  // The stream stands after the last line read, as a reader of one line after another leaves it.
  stream->SetPosition(start + static_cast<std::int64_t>(at));

  if (sized) {
    q.SetColCount(cols + colStart);
    q.SetRowCount(rows + rowStart);
  }
  // A width for a column this grid does not have (its save range starts elsewhere) is left out.
  for (const auto& [col, width] : widths) {
    if (col < q.ColCount()) q.SetColWidths(col, width);
  }
  {
    const fw::PairedScope repaints = q.GatherCellRepaints();
    TRowTexts row(
        [this](TDisplRow at, std::span<const fw::TGridCellStore::TColumnText> texts) { LoadRowTexts(at, texts); });
    for (at = linesFrom; at < linesEnd;) {
      const std::string_view line = NextStreamLine(bytes, at);
      if (IsStreamWidthLine(line)) continue;
      ReadStreamCellLine(line, cell);
      std::string_view text = cell.encoded;
      if (!CarriesTextAsItIs(cell.encoded, cell.marked)) {
        std::string& decoded = row.Held(TDisplRow{rowStart + cell.row});
        DecodeStreamCellText(cell.encoded, cell.marked, decoded);
        text = decoded;
      }
      if (!allLines) text = text.substr(0, text.find('\r'));
      row.Add(TDisplRow{rowStart + cell.row}, TRealCol{q.DisplToRealCol(colStart + cell.col)}, text);
    }
    row.Load();
  }
  if (linesEnd < bytes.size()) stream->SetPosition(start + static_cast<std::int64_t>(linesEnd));
  q.CellsChanged(fw::TRect{0, 0, q.ColCount(), q.RowCount()});
  q.CellsChangedUpdate();
}

}  // namespace ui
