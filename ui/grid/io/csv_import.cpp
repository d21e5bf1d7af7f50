// The CSV reader: a delimited text file or stream into the grid, growing it as it reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/csv_delimiter.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/progress_reports.h"
#include "ui/grid/string_grid.h"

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
    std::size_t end = at;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    const std::string_view line(text_.data() + at, end - at);
    at = end;
    if (at < text_.size() && text_[at] == '\r') ++at;
    if (at < text_.size() && text_[at] == '\n') ++at;
    return line;
  }

  std::string text_;
  std::size_t at_ = 0;
};

// The first place of c in text (npos: none). The fields of a line are short: a loop of the program's own finds
// them faster than a call into the C library for each.
std::size_t FindChar(std::string_view text, char c) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == c) return at;
  }
  return std::string_view::npos;
}

}  // namespace

// The fields of one CSV line: each a view of the line, or of a text made for it where the line's text is not
// the field's (quotes undone, line breaks decoded). The buffers are kept from line to line.
class TCsvFields {
 public:
  void Clear() {
    fields_.clear();
    madeUsed_ = 0;
  }
  void Add(std::string_view text) { Push(text, -1); }
  // A text made for the next field, given to it by AddMade.
  std::string& Made() {
    if (madeUsed_ == made_.size()) made_.emplace_back();
    return made_[madeUsed_];
  }
  void AddMade() { Push(std::string_view(), static_cast<int>(madeUsed_++)); }
  std::size_t Count() const { return fields_.size(); }
  std::string_view Text(std::size_t k) const {
    const TField& field = fields_[k];
    return field.made < 0 ? field.text : std::string_view(made_[static_cast<std::size_t>(field.made)]);
  }
  // The row's texts by column, for one write of the row.
  std::vector<fw::TGridCellStore::TColumnText>& Row() { return row_; }

 private:
  struct TField {
    std::string_view text;
    int made = -1;  // the index of the made text, or -1
  };
  // Member by member into its place: a field made aside and copied whole is read back before its parts are
  // written, a stall on every field.
  void Push(std::string_view text, int made) {
    TField& field = fields_.emplace_back();
    field.text = text;
    field.made = made;
  }
  std::vector<TField> fields_;
  std::vector<std::string> made_;  // only ever grows: views into it are taken after a line is read
  std::size_t madeUsed_ = 0;
  std::vector<fw::TGridCellStore::TColumnText> row_;
};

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

  // A line is copied only to be converted.
  std::string converted;
  TCsvFields fields;
  if (!LoadFirstLine) lines.Next();
  const int hiddenCount = IncludeHiddenColumns ? NumHiddenColumns() : 0;

  int linesRead = 0;
  int lastProgress = -1;
  TProgressReports progressReports(OnFileProgress, this);
  // The rows the reader fills are repainted once, at the end or before a progress event.
  const fw::PairedScope repaints = GatherCellRepaints();
  while (!lines.AtEnd() && (maxRows <= 0 || linesRead < maxRows)) {
    std::string_view line = lines.Next();
    ++linesRead;
    if (OemConvert) {
      converted.assign(line);
      OemToAnsiString(converted);
      line = converted;
    }
    if (row >= RowCount() - FixedFooters()) SetRowCount(row + kCsvGrowthStep);
    exchange_->LoadCSVLine(line, delimiter, TDisplRow{row}, firstCol, hiddenCount, fields);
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

void TGridExchange::LoadCSVLine(std::string_view line, char delimiter, TDisplRow row, int firstField,
                                int hiddenCount, TCsvFields& fields) {
  fields.Clear();
  // A field whose line breaks are stored encoded is decoded into a made text; the others stay views.
  const bool tilde = q.TildeLineBreaks;
  const auto add = [&fields, tilde](std::string_view text, bool made) {
    const bool encoded = tilde ? FindChar(text, '~') != std::string_view::npos || text == "^"
                               : FindChar(text, '\x0B') != std::string_view::npos;
    if (!encoded) {
      if (made) {
        fields.AddMade();
      } else {
        fields.Add(text);
      }
      return;
    }
    std::string& decoded = fields.Made();
    if (!made) decoded.assign(text);
    if (tilde) {
      DecodeTildeLineBreaks(decoded);
    } else {
      DecodeCellLineBreaks(decoded);
    }
    fields.AddMade();
  };
  // Quotes undone into a made text; a field without quotes stays a view.
  const auto addUnquoted = [&fields, &add](std::string_view text) {
    if (FindChar(text, '"') == std::string_view::npos) {
      add(text, false);
      return;
    }
    std::string& plain = fields.Made();
    RemoveDoubledChar('"', text, plain);
    add(plain, true);
  };

  // What is left of the line to parse: the fields before it are cut off its front.
  std::string_view rest(line);
  for (std::size_t at = delimiter != '\0' ? FindChar(rest, delimiter) : std::string_view::npos;
       at != std::string_view::npos; at = FindChar(rest, delimiter)) {
    if (rest[0] == '"') {
      rest.remove_prefix(1);
      int quote = 0;
      FindUnpairedChar('"', rest, quote);
      std::string& field = fields.Made();
      if (quote > 0) {
        RemoveDoubledChar('"', rest.substr(0, static_cast<size_t>(quote - 1)), field);
        rest.remove_prefix(static_cast<size_t>(quote));
      } else {
        // An unterminated quoted field is empty; the parser goes on after the next delimiter.
        field.clear();
      }
      add(field, true);
      at = FindChar(rest, delimiter);
    } else {
      add(rest.substr(0, at), false);
    }
    if (at != std::string_view::npos) rest.remove_prefix(at + 1);
  }
  if (!rest.empty()) {
    if (rest[0] == '"') {
      rest.remove_prefix(1);
      if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
    }
    addUnquoted(rest);
  }
  if (fields.Count() == 0) return;

  // A field's position counts the shown columns unless the hidden ones are included; the store takes real
  // columns.
  const auto realCol = [this](int position) {
    return q.IncludeHiddenColumns ? TRealCol{position} : q.RealOf(TDisplCol{position});
  };
  const int lastPosition = firstField + static_cast<int>(fields.Count());
  // A plain grid without a load handler takes the row in one write when it has the columns already; a derived
  // grid's LoadCell, a handler or a growing column count take the fields one by one.
  if (typeid(q) == typeid(TVxStringGrid) && !q.OnLoadCell && q.ColCount() >= lastPosition - hiddenCount) {
    auto& texts = fields.Row();
    texts.clear();
    for (std::size_t k = 0; k < fields.Count(); ++k) {
      auto& entry = texts.emplace_back();
      entry.col = realCol(firstField + static_cast<int>(k)).Index();
      entry.text = fields.Text(k);
    }
    q.SetRawRowTexts(row, texts);
    return;
  }
  std::string field;
  for (std::size_t k = 0; k < fields.Count(); ++k) {
    const int position = firstField + static_cast<int>(k);
    field.assign(fields.Text(k));
    q.LoadCell(realCol(position).Index(), row.Index(), field);
    if (q.ColCount() < position + 1 - hiddenCount) q.SetColCount(position + 1 - hiddenCount);
  }
}

}  // namespace ui
