// The CSV reader: a delimited text file or stream into the grid, growing it as it reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/csv_delimiter.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/progress_reports.h"
#include "ui/grid/model/string_grid.h"

namespace ui {
namespace {

// The grid grows by this many rows whenever the reader reaches its end.
constexpr int kCsvGrowthStep = 1000;

// Puts the delimiter back however the load ends.
class DelimiterRestore {
 public:
  explicit DelimiterRestore(char& delimiter) : delimiter_(delimiter), saved_(delimiter) {}
  ~DelimiterRestore() { delimiter_ = saved_; }
  DelimiterRestore(const DelimiterRestore&) = delete;
  DelimiterRestore& operator=(const DelimiterRestore&) = delete;

 private:
  char& delimiter_;
  char saved_;
};

// The lines of a text read as one block, as a string list reads a text: each line ends at "\r\n", "\r" or
// "\n", and a break at the very end starts no further line. Lines are read in order, each as a view into the
// block: no string is made per line.
class TTextLines {
 public:
  explicit TTextLines(fw::TStream* stream) {
    const std::int64_t remaining = stream->Size() - stream->Position();
    text_.resize(static_cast<std::size_t>(std::max<std::int64_t>(remaining, 0)));
    if (!text_.empty()) stream->ReadBuffer(text_.data(), static_cast<std::int32_t>(text_.size()));
  }
  bool Empty() const { return text_.empty(); }
  bool AtEnd() const { return at_ >= text_.size(); }
  // The next line (the read position moves past it and its break).
  std::string_view Next() { return NextFrom(at_); }
  // The line this many lines after the next one (0: the next one), or "" past the end; the read position stays.
  std::string_view Peek(int ahead) const {
    std::size_t at = at_;
    std::string_view line;
    for (int i = 0; i <= ahead; ++i) line = at < text_.size() ? NextFrom(at) : std::string_view();
    return line;
  }
  // The lines from the read position on.
  int CountLeft() const {
    int count = 0;
    for (std::size_t at = at_; at < text_.size(); ++count) NextFrom(at);
    return count;
  }

 private:
  std::string_view NextFrom(std::size_t& at) const {
    std::size_t end = text_.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text_.size();
    const std::string_view line(text_.data() + at, end - at);
    at = end;
    if (at < text_.size() && text_[at] == '\r') ++at;
    if (at < text_.size() && text_[at] == '\n') ++at;
    return line;
  }

  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace

void TVxStringGrid::LoadCSVFile(const std::string& fileName, int maxRows) { LoadCSVFileEx(fileName, false, maxRows); }

void TVxStringGrid::LoadCSVFileEx(const std::string& fileName, bool append, int maxRows) {
  fw::TFileStream file(fileName, fw::fmOpenRead | fw::fmShareDenyNone);
  LoadCSVStream(&file, append, maxRows);
}

void TVxStringGrid::LoadCSVStream(fw::TStream* stream, bool append, int maxRows) {
  const int firstCol = SaveColStart();
  const int firstRow = SaveRowStart();
  TTextLines lines(stream);
  if (lines.Empty()) throw fw::Exception("File is empty");

  // A footer row keeps its texts below the appended lines; the reader starts on it, emptied. Its cell
  // objects stay in place and move with the row count, which carries the footer row to the new last row.
  const bool footerRow = FooterRowShown();
  std::vector<std::string> footerTexts;
  int row = firstRow;
  if (append) {
    row = RowCount();
    if (footerRow) {
      --row;
      for (int col = 0; col < ColCount(); ++col) {
        footerTexts.push_back(GetRawCellText(col, row));
        SetRawCellText(col, row, "");
      }
    }
  }

  DelimiterRestore restore(Delimiter);
  if (Delimiter == '\0') Delimiter = DetectCsvDelimiter(lines.Peek(0), lines.Peek(1));
  const char delimiter = Delimiter;

  int counted = 0;
  if (OnFileProgress) {
    const int count = lines.CountLeft();
    counted = count - (LoadFirstLine ? 0 : 1);
    SetRowCount(append ? count + RowCount() : count + firstRow + FixedFooters());
  }

  // Each line is read into this one buffer.
  std::string line;
  if (!LoadFirstLine) lines.Next();
  const int hiddenCount = IncludeHiddenColumns ? NumHiddenColumns() : 0;

  int linesRead = 0;
  int lastProgress = -1;
  TProgressReports progressReports(OnFileProgress, this);
  // The rows the reader fills are repainted once, at the end or before a progress event.
  const fw::PairedScope repaints = GatherCellRepaints();
  while (!lines.AtEnd() && (maxRows <= 0 || linesRead < maxRows)) {
    line.assign(lines.Next());
    ++linesRead;
    if (OemConvert) OemToAnsiString(line);
    if (row >= RowCount() - FixedFooters()) SetRowCount(row + kCsvGrowthStep);
    exchange_->LoadCSVLine(line, delimiter, TDisplRow{row}, firstCol, hiddenCount);
    ++row;
    if (OnFileProgress && counted > 0) {
      const int progress = static_cast<int>(fw::Round(static_cast<double>(linesRead) / counted * 100.0));
      if (progress != lastProgress) {
        lastProgress = progress;
        RepaintGatheredCells();
        progressReports.Report(static_cast<std::int16_t>(progress));
      }
    }
  }

  SetRowCount(row + FixedFooters());
  largestRowCount_ = RowCount();
  if (footerRow) {
    const int last = RowCount() - 1;
    for (int col = 0; col < ColCount(); ++col) {
      const size_t i = static_cast<size_t>(col);
      SetRawCellText(col, last, i < footerTexts.size() ? footerTexts[i] : std::string());
    }
  }
  CellsChanged(fw::TRect{0, 0, ColCount(), RowCount()});
  CellsChangedUpdate();
  progressReports.PassOnRaised();
}

void TGridExchange::LoadCSVLine(std::string& line, char delimiter, TDisplRow row, int firstField, int hiddenCount) {
  const auto decode = [this](std::string& field) {
    if (q.TildeLineBreaks) {
      DecodeTildeLineBreaks(field);
    } else {
      DecodeCellLineBreaks(field);
    }
  };
  int position = firstField;
  const auto store = [&](std::string& field) {
    decode(field);
    // A field's position counts the shown columns unless the hidden ones are included; the store takes real
    // columns.
    const TRealCol realCol = q.IncludeHiddenColumns ? TRealCol{position} : q.RealOf(TDisplCol{position});
    q.LoadCell(realCol.Index(), row.Index(), field);
    ++position;
    if (q.ColCount() < position - hiddenCount) q.SetColCount(position - hiddenCount);
  };

  // What is left of the line to parse: the fields before it are cut off its front.
  std::string_view rest(line);
  std::string field;
  for (std::size_t at = delimiter != '\0' ? rest.find(delimiter) : std::string_view::npos;
       at != std::string_view::npos; at = rest.find(delimiter)) {
    if (rest[0] == '"') {
      rest.remove_prefix(1);
      int quote = 0;
      FindUnpairedChar('"', rest, quote);
      if (quote > 0) {
        RemoveDoubledChar('"', rest.substr(0, static_cast<size_t>(quote - 1)), field);
        rest.remove_prefix(static_cast<size_t>(quote));
      } else {
        // An unterminated quoted field is empty; the parser goes on after the next delimiter.
        field.clear();
      }
      at = rest.find(delimiter);
    } else {
      field.assign(rest.substr(0, at));
    }
    if (at != std::string_view::npos) rest.remove_prefix(at + 1);
    store(field);
  }
  if (rest.empty()) return;
  if (rest[0] == '"') {
    rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
  }
  RemoveDoubledChar('"', rest, field);
  store(field);
}

}  // namespace ui
