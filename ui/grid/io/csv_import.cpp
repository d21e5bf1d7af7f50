// The CSV reader: a delimited text file or stream into the grid, growing it as it reads.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/grid_cell_store.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/file_stream.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/csv_delimiter.h"
#include "ui/grid/io/delimited_text.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/progress_reports.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {
namespace {

// The grid grows by this many rows whenever the reader reaches its end.
constexpr int kCsvGrowthStep = 1000;

// The UTF-8 byte-order mark a spreadsheet writes at the start of a file saved as UTF-8: not part of the text.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The stream's bytes from its position to its end, in one read into memory that nothing fills before.
struct TStreamText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::string_view View() const { return std::string_view(bytes.get(), size); }
};

TStreamText ReadRest(fw::TStream* stream) {
  TStreamText text;
  const std::int64_t remaining = stream->Size() - stream->Position();
  text.size = static_cast<std::size_t>(std::max<std::int64_t>(remaining, 0));
  text.bytes = std::make_unique_for_overwrite<char[]>(text.size);
  if (text.size > 0) stream->ReadBuffer(text.bytes.get(), static_cast<std::int32_t>(text.size));
  return text;
}

}  // namespace

void TVxStringGrid::LoadCSVFile(const std::string& fileName, int maxRows) { LoadCSVFileEx(fileName, false, maxRows); }

void TVxStringGrid::LoadCSVFileEx(const std::string& fileName, bool append, int maxRows) {
  fw::TFileStream file(fileName, fw::fmOpenRead | fw::fmShareDenyNone);
  LoadCSVStream(&file, append, maxRows);
}

void TVxStringGrid::LoadCSVStream(fw::TStream* stream, bool append, int maxRows) {
  const int firstCol = SaveColStart();
  const int firstRow = SaveRowStart();
  // The header rows the grid has before the load stay whatever the file holds, a file without a line for a
  // data row too. The framework grid keeps a normal row below them, but where FixedRowAlways lets them stand
  // alone or footer rows follow them: the reader never sizes the grid below that.
  const int headerRows = model_->HeaderRowsKept();
  const int footers = FixedFooters();
  const bool normalRowNeeded = !FixedRowAlways() && footers == 0;
  const int rowsAtLeast = headerRows + (normalRowNeeded ? 1 : 0) + footers;
  const TStreamText read = ReadRest(stream);
  std::string_view text = read.View();
  // The mark goes before anything reads the text (the OEM conversion would turn it into other characters); the
  // rest is read as it is, in the grid's code page. A file of the mark alone holds no line.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (text.empty()) throw fw::Exception("File is empty");
  std::string converted;
  if (OemConvert) {
    converted.assign(text);
    OemToAnsiString(converted);
    text = converted;
  }

  // A footer row keeps its texts below the appended lines; the reader starts on it, emptied. Its cell
  // objects stay in place and move with the row count, which carries the footer row to the new last row.
  const bool footerRow = FooterRowShown(*this);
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

  // A record is a line of the file, or several where a quoted field holds line breaks.
  TDelimitedReader records(text, '\0', TRecordEnds::AtAnyBreak);
  // The delimiter found in the file holds for this load only, however it ends.
  const fw::PairedScope delimiterBack([this, saved = Delimiter] { Delimiter = saved; });
  if (Delimiter == '\0') Delimiter = DetectCsvDelimiter(records.Peek(0), records.Peek(1));
  records.SetDelimiter(Delimiter);

  int counted = 0;
  if (OnFileProgress) {
    const int count = records.CountLeft();
    counted = count - (LoadFirstLine ? 0 : 1);
    SetRowCount(std::max(append ? count + RowCount() : count + firstRow + footers, rowsAtLeast));
  }

  TDelimitedFields fields;
  if (!LoadFirstLine) records.Skip();
  const int hiddenCount = IncludeHiddenColumns ? NumHiddenColumns() : 0;

  int linesRead = 0;
  int lastProgress = -1;
  TProgressReports progressReports(OnFileProgress, this);
  // The rows the reader fills are repainted once, at the end or before a progress event; the grid's growth
  // in steps reaches the window once, after the last record.
  const fw::PairedScope repaints = GatherCellRepaints();
  fw::PairedScope growing = HoldGrowthLayout();
  while (!records.AtEnd() && (maxRows <= 0 || linesRead < maxRows)) {
    NextCsvRecord(records, fields, TildeLineBreaks);
    ++linesRead;
    if (row >= RowCount() - FixedFooters()) SetRowCount(row + kCsvGrowthStep);
    exchange_->LoadCSVFields(fields, TDisplRow{row}, firstCol, hiddenCount);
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
  growing.Close();

  SetRowCount(std::max(row + footers, rowsAtLeast));
  // A normal row kept below the header rows when no line reached it is no line of the file: it holds nothing.
  if (normalRowNeeded && row <= headerRows) {
    for (int col = 0; col < GetColCountEx(); ++col) SetRawCellText(col, headerRows, "");
  }
  model_->ResetLargestRowCount(RowCount());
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

void TGridExchange::LoadCSVFields(TDelimitedFields& fields, TDisplRow row, int firstField, int hiddenCount) {
  if (fields.Count() == 0) return;

  // A field's position counts the shown columns unless the hidden ones are included; the store takes real
  // columns.
  const auto realCol = [this](int position) {
    return q.IncludeHiddenColumns ? TRealCol{position} : q.RealOf(TDisplCol{position});
  };
  const int lastPosition = firstField + static_cast<int>(fields.Count());
  // A grid that loads rows whole takes the row in one write when it has the columns already; a growing column
  // count takes the fields one by one.
  if (LoadsRowsWhole() && q.ColCount() >= lastPosition - hiddenCount) {
    auto& texts = rowTexts_;
    texts.clear();
    for (std::size_t k = 0; k < fields.Count(); ++k) {
      auto& entry = texts.emplace_back();
      entry.col = realCol(firstField + static_cast<int>(k)).Index();
      entry.text = fields.Text(k);
    }
    LoadRowTexts(row, texts);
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

bool TGridExchange::LoadsRowsWhole() const { return typeid(q) == typeid(TVxStringGrid) && !q.OnLoadCell; }

void TGridExchange::LoadRowTexts(TDisplRow row, std::span<const fw::TGridCellStore::TColumnText> texts) {
  if (LoadsRowsWhole()) {
    q.SetRawRowTexts(row, texts);
    return;
  }
  std::string text;
  for (const fw::TGridCellStore::TColumnText& entry : texts) {
    text.assign(entry.text);
    q.LoadCell(entry.col, row.Index(), text);
  }
}

}  // namespace ui
