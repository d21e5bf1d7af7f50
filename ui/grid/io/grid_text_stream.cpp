// The whole-grid text stream: the size line, one "cw" line per column width and one line per non-empty
// cell of the save range ("column offset,row offset,escaped text"). A reader stops before the first line
// of another form, so the stream can carry more after it.
#include <string>

#include "framework/rtl/intconv.h"
#include "framework/streams/memory_stream.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/text_stream_lines.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::WriteGridStream(fw::TMemoryStream* stream) {
  WriteStreamLine(stream, fw::IntToStr(SaveColCount()) + "," + fw::IntToStr(SaveRowCount()));
  for (int col = 0; col < ColCount(); ++col) {
    WriteStreamLine(stream, "cw " + fw::IntToStr(col) + "," + fw::IntToStr(ColWidths(col)));
  }
  const int colStart = SaveColStart();
  const int rowStart = SaveRowStart();
  FindNotify(0, rowStart);
  std::string text;
  std::string escaped;
  for (int row = rowStart; row <= SaveRowEnd(); ++row) {
    FindNotify(5, row);
    for (int col = colStart; col <= SaveColEnd(); ++col) {
      SaveCell(col, row, text);
      if (text.empty()) continue;
      EscapeLineBreaks(text, escaped);
      WriteStreamLine(stream, fw::IntToStr(col - colStart) + "," + fw::IntToStr(row - rowStart) + "," + escaped);
    }
  }
  FindNotify(2, -1);
}

void TVxStringGrid::ReadGridStream(fw::TMemoryStream* stream) {
  const int colStart = SaveColStart();
  const int rowStart = SaveRowStart();
  std::string line;
  if (stream->Position() < stream->Size() && ReadStreamLine(stream, line) > 0) {
    const size_t comma = line.find(',');
    const std::string cols = line.substr(0, comma);
    const std::string rows = comma == std::string::npos ? std::string() : line.substr(comma + 1);
    SetColCount(fw::StrToInt(cols) + colStart);
    SetRowCount(fw::StrToInt(rows) + rowStart);
  }
  std::string text;
  while (stream->Position() < stream->Size()) {
    const std::int64_t lineStart = stream->Position();
    ReadStreamLine(stream, line);
    if (line.rfind("cw", 0) == 0) {
      line.erase(0, 3);
      const size_t comma = line.find(',');
      const std::string width = comma == std::string::npos ? std::string() : line.substr(comma + 1);
      SetColWidths(fw::StrToInt(line.substr(0, comma)), fw::StrToInt(width));
      continue;
    }
    const size_t first = line.find(',');
    const size_t second = first == std::string::npos ? std::string::npos : line.find(',', first + 1);
    if (first == std::string::npos || first == 0 || second == std::string::npos || second == first + 1) {
      stream->SetPosition(lineStart);
      break;
    }
    const int col = fw::StrToInt(line.substr(0, first));
    const int row = fw::StrToInt(line.substr(first + 1, second - first - 1));
    UnescapeLineBreaks(std::string_view(line).substr(second + 1), Multilinecells, text);
    LoadCell(colStart + col, rowStart + row, text);
  }
  CellsChanged(fw::TRect{0, 0, ColCount(), RowCount()});
  CellsChangedUpdate();
}

}  // namespace ui
