// The grid's binary cell stream: a block of cells written as component records and placed again.
#include <climits>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <string>
#include <vector>

#include "framework/classes/writer.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "framework/streams/memory_stream.h"
#include "ui/foundation/held_exception.h"
#include "ui/foundation/local_file.h"
#include "ui/grid/io/cell_look_record.h"
#include "ui/grid/io/cell_stream_components.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/io/progress_reports.h"
#include "ui/grid/io/row_texts.h"
#include "ui/grid/io/stream_pieces.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/model/grid_undo_redo.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// Reads the next record into the component; records carry no name for the component to keep.
void ReadRecord(fw::TReader& reader, fw::TComponent* component) {
  reader.ReadComponent(component);
  component->SetName(std::string());
}

// Limits of a block a reader accepts: no more cells than a grid can sensibly take in one paste, and column
// widths and row heights a window can show.
constexpr long long kMaxBlockCells = 1LL << 24;
constexpr int kMaxCellExtent = 32767;

// The decimals of a width or height list; fewer than count entries, or one that is no number or no size,
// makes the block malformed.
std::vector<int> SizeList(const std::string& text, int count, const char* what) {
  std::vector<int> sizes;
  std::size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::int32_t value = 0;
    if (!fw::TryStrToInt(std::string_view(text).substr(start, comma - start), value) || value < -1 ||
        value > kMaxCellExtent) {
      throw fw::EReadError(std::string("Invalid ") + what + " in the cell block");
    }
    sizes.push_back(value);
    start = comma + 1;
  }
  if (static_cast<int>(sizes.size()) < count) {
    throw fw::EReadError(std::string("Too few ") + what + " in the cell block");
  }
  return sizes;
}

// Where the cells of a block land: at their distance from the block's first cell from the reading point.
// A whole-grid block replaces the grid wherever it is read: written with the fixed cells (its first cell at
// (0, 0)) it lands at (0, 0), written without them at the reading grid's first normal cell (normalStart), the
// reading point aside. Positions travel as 16 bits, so a block copied across row (column) 65535 has its later
// cells wrapped to small numbers: the distance is taken the same way. A block of more than 65536 rows wraps
// more than once, so the row distance is followed from record to record instead: the writer goes down the
// rows in order, each record's row a small step from the last one's.
class TBlockLanding {
 public:
  TBlockLanding(bool fullGrid, fw::TPoint point, fw::TPoint normalStart)
      : fullGrid_(fullGrid), point_(point), normalStart_(normalStart) {}
  fw::TPoint Of(const TGridCellIO& cell) {
    if (first_) {
      origin_ = fw::TPoint{cell.Col, cell.Row};
      if (fullGrid_) point_ = cell.Col == 0 && cell.Row == 0 ? fw::TPoint{0, 0} : normalStart_;
      rowDistance_ = 0;
    } else {
      const int step = (cell.Row - lastRow_) & 0xFFFF;
      rowDistance_ += step <= 0x7FFF ? step : step - 0x10000;
    }
    first_ = false;
    lastRow_ = cell.Row;
    // A foreign block that goes up or down without end lands outside the grid, never on a wrapped row.
    const long long row = std::clamp(rowDistance_ + point_.Y, -1LL, static_cast<long long>(INT_MAX));
    return fw::TPoint{((cell.Col - origin_.X) & 0xFFFF) + point_.X, static_cast<int>(row)};
  }

 private:
  bool fullGrid_;
  fw::TPoint point_;
  fw::TPoint normalStart_;
  fw::TPoint origin_{0, 0};
  bool first_ = true;
  int lastRow_ = 0;
  long long rowDistance_ = 0;
};

// Reads the record of the object a graphic of this type carries, into its component.
void ReadObjectRecord(fw::TReader& reader, TCellStreamComponents& io, TCellType type) {
  switch (type) {
    case ctBitmap:
    case ctBitButton: ReadRecord(reader, io.bitmap); break;
    case ctIcon: ReadRecord(reader, io.icon); break;
    case ctRadio:
    case ctImages:
      // An empty list is not in the record: it must not read as the previous cell's list.
      io.strings->Strings()->Clear();
      ReadRecord(reader, io.strings);
      break;
    case ctPicture: ReadRecord(reader, io.picture); break;
    case ctFilePicture: ReadRecord(reader, io.filePicture); break;
    default: break;
  }
}

// A new object of the graphic, in its slot before it takes the record's content (so the graphic owns it
// also when the copy fails).
template <class T, class Slot>
void PlaceCopy(Slot& slot, fw::TPersistent* source) {
  auto* copy = fw::Create<T>();
  slot = copy;
  copy->Assign(source);
}

// A file picture of a placed block opens only an ordinary file of this computer: a block another program or
// machine made must not make the grid reach out to whatever server or device its names point at. A refused
// name is dropped (the cell shows no picture) and kept for the one message at the end of the placing.
void AdmitFilePicture(TFilePicture& picture, std::vector<std::string>& refused) {
  const std::string name = picture.Filename();
  if (name.empty()) return;
  if (!IsOrdinaryLocalFile(name)) {
    refused.push_back(name);
    TFilePicture none;
    picture.Assign(&none);
    return;
  }
  try {
    picture.SetFilename(name);
  } catch (const fw::Exception&) {
    // A local file that does not load (gone, another format) keeps its name without a size.
  }
}

// A cell's merge state as a block carries it: base flag and spans.
struct TBlockSpans {
  bool base = true;
  int x = -1;
  int y = -1;
};

// Spans that travel in a block are made to fit the grid they land in, so that every covered cell leads to
// its base cell in one step and no area reaches past the grid: a base cell's area is cut at the grid's last
// column and row, a covered cell must lie right of or below a base cell inside the grid, and anything else
// (a damaged block) becomes a plain cell.
TBlockSpans FittedSpans(TBlockSpans spans, TRealCol realCol, TDisplRow storeRow, int cols, int rows) {
  const int col = realCol.Index();
  const int row = storeRow.Index();
  const TBlockSpans plain;
  if (spans.base) {
    if (spans.x < 0 || spans.y < 0) return plain;
    spans.x = std::min(spans.x, std::max(cols - 1 - col, 0));
    spans.y = std::min(spans.y, std::max(rows - 1 - row, 0));
    return spans;
  }
  const bool points = spans.x >= 0 && spans.y >= 0 && (spans.x > 0 || spans.y > 0);
  if (!points || spans.x > col || spans.y > row) return plain;
  return spans;
}

int Percent(int part, int whole) {
  return static_cast<int>(fw::Round(static_cast<double>(part) / static_cast<double>(whole < 1 ? 1 : whole) * 100.0));
}

}  // namespace

// What the check keeps of a block for its placing, which reads the cell records again: the header, where the cells
// land and where their records start, and each cell that brings a property record with the place of that record
// and of the record after its own ones. Nothing is kept of a plain cell, so a block of many cells costs its reading
// twice rather than a copy of every text.
struct TReadCellBlock {
  struct TLook {
    fw::TPoint target;
    std::int64_t propsAt = 0;
    std::int64_t nextAt = 0;
    TBlockSpans spans;  // as the property record carries them
    bool kept = true;
  };
  TCellBlockHeader header;
  std::vector<int> widths;   // a whole-grid block's column widths and row heights
  std::vector<int> heights;
  // Where the cells land, as the first cell record meets it.
  TBlockLanding landing{false, fw::TPoint{0, 0}, fw::TPoint{0, 0}};
  std::int64_t cellsAt = 0;  // the stream's position of the first cell record
  std::int64_t end = 0;      // the stream's position after the block
  long long count = 0;       // the cell records
  // The cells of a block that is not a whole grid landing on or below this row are left out (a user's paste
  // keeps the footer rows); what is kept of the others: how many, the first one's landing and their bounds.
  int keptAbove = INT_MAX;
  long long kept = 0;
  fw::TPoint first{0, 0};
  fw::TRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  std::vector<TLook> looks;

  bool Keeps(fw::TPoint target) const { return header.FullGrid || target.Y < keptAbove; }
  void Keep(fw::TPoint target) {
    if (kept++ == 0) first = target;
    bounds = fw::TRect{std::min(bounds.Left, target.X), std::min(bounds.Top, target.Y),
                       std::max(bounds.Right, target.X), std::max(bounds.Bottom, target.Y)};
  }
};

namespace {

// Where a whole grid's block lays its first cell: at (0, 0), or, for a block of the normal cells alone, at the
// grid's first normal cell; the fixed cells before it keep their texts and sizes, and the counts take them in.
fw::TPoint WholeGridLanding(const TReadCellBlock& block) { return block.kept == 0 ? fw::TPoint{0, 0} : block.first; }

// A block's cell records one after another from the stream's position, up to its last byte: each read where it
// lies when it has the writer's form (TakeCellRecord), else by the component reader into the cell component, which
// keeps what a record leaves out for the next one; and where each lands. The bytes are the stream's own in a
// memory stream, else read into memory once. The component reader takes the records after a cell's own from the
// stream at Position.
class TCellRecords {
 public:
  TCellRecords(fw::TStream* stream, fw::TReader& reader, TGridCellIO& io, TBlockLanding landing)
      : stream_(stream), reader_(reader), io_(io), landing_(landing), start_(stream->Position()) {
    const std::int64_t left = std::max<std::int64_t>(stream->Size() - start_, 0);
    if (typeid(*stream) == typeid(fw::TMemoryStream) && left > 0) {
      bytes_ = std::string_view(static_cast<const char*>(static_cast<fw::TMemoryStream*>(stream)->Memory()) + start_,
                                static_cast<std::size_t>(left));
    } else if (left > 0) {
      copy_.resize(static_cast<std::size_t>(left));
      for (std::int64_t read = 0; read < left;) {
        const auto piece = static_cast<std::int32_t>(std::min<std::int64_t>(left - read, 1 << 30));
        stream->ReadBuffer(copy_.data() + read, piece);
        read += piece;
      }
      bytes_ = copy_;
    }
  }
  // Reads the next record; false at the stream's last byte.
  bool Next() {
    if (at_ + 1 >= bytes_.size()) return false;
    TCellRecordView cell;
    inPlace_ = TakeCellRecord(bytes_, at_, cell);
    if (inPlace_) {
      io_.Col = cell.col;
      io_.Row = cell.row;
      io_.HasProp = cell.hasProp;
      text_ = cell.text;
    } else {
      ByComponents([this] { ReadRecord(reader_, &io_); });
      read_ = std::move(io_.Cell);
      io_.Cell.clear();
      text_ = read_;
    }
    target_ = landing_.Of(io_);
    return true;
  }
  fw::TPoint Target() const { return target_; }
  bool HasProp() const { return io_.HasProp; }
  std::string_view Text() const { return text_; }
  // Whether Text lasts as long as the records do.
  bool TextLasts() const { return inPlace_; }
  // The stream's position after what was read: a cell's property record, when it has one.
  std::int64_t Position() const { return start_ + static_cast<std::int64_t>(at_); }
  // A read by the component reader from Position; the records go on where it stops.
  template <class Read>
  void ByComponents(Read read) {
    stream_->SetPosition(Position());
    read();
    at_ = static_cast<std::size_t>(stream_->Position() - start_);
  }
  void SkipTo(std::int64_t position) { at_ = static_cast<std::size_t>(position - start_); }

 private:
  fw::TStream* stream_;
  fw::TReader& reader_;
  TGridCellIO& io_;
  TBlockLanding landing_;
  std::int64_t start_;
  std::string copy_;
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool inPlace_ = false;
  std::string read_;
  std::string_view text_;
  fw::TPoint target_{0, 0};
};

// Reads the block at the stream's position whole, raising EReadError for one that cannot be placed whole (see
// CheckCellBlock), and puts the position back. Keeps what the placing needs in block, when given.
// The counts a painter or sizer steps through, as a cell record brings them: a nesting no grid makes (either
// way from 0: a level below 0 lays out as none) or more rating stars than a cell's layout holds is refused
// with the block, not laid out.
void RefuseCountsNoCellHolds(const TCellPropertiesRecord& props, const TCellGraphic* graphic) {
  if (props.NodeLevel < -kDeepestNodeLevel || props.NodeLevel > kDeepestNodeLevel) {
    throw fw::EReadError("A cell of the cell block is nested " + std::to_string(props.NodeLevel) +
                         " levels deep; a grid nests its nodes at most " + std::to_string(kDeepestNodeLevel) + " deep");
  }
  if (graphic != nullptr && graphic->CellType == ctRating && graphic->CellAngle > kMostRatingStars) {
    throw fw::EReadError("A rating of the cell block has " + std::to_string(graphic->CellAngle) +
                         " stars; a cell lays out at most " + std::to_string(kMostRatingStars));
  }
}

TCellBlockHeader CheckCellBlockRecords(TVxStringGrid* grid, fw::TPoint point, fw::TStream* stream,
                                       TReadCellBlock* block);

}  // namespace

void TVxStringGrid::WriteCellBlock(const TGridRect& rect, fw::TMemoryStream* stream) {
  TCellStreamComponents io(this);
  fw::TWriter writer(stream);

  TGridPropIO& header = *io.header;
  header.RowCount = rect.Bottom - rect.Top + 1;
  header.ColCount = rect.Right - rect.Left + 1;
  // The whole grid is the grid the user sees: its shown columns and rows, whatever it hides. A reader that
  // hides nothing takes the block as its new content; one that hides columns or rows keeps what it hides
  // (PlaceReadCellBlock).
  if (SaveFixedCells) {
    header.FullGrid = RowCount() == header.RowCount && ColCount() == header.ColCount;
  } else {
    header.FullGrid = RowCount() - FixedRows() == header.RowCount && ColCount() - FixedCols() == header.ColCount;
  }
  header.ID = CellBlockWindowId(this);
  // A block may reach past the grid (a selection left where rows or columns went): those columns and rows
  // are written with the default sizes, their cells as the store holds them.
  for (int col = rect.Left; col <= rect.Right; ++col) {
    if (col > rect.Left) header.ColWidths += ',';
    const bool inGrid = col >= 0 && col < ColCount();
    header.ColWidths += fw::IntToStr(inGrid ? ColWidths(col) : DefaultColWidth());
  }
  for (int row = rect.Top; row <= rect.Bottom; ++row) {
    if (row > rect.Top) header.RowHeights += ',';
    const bool inGrid = row >= 0 && row < RowCount();
    header.RowHeights += fw::IntToStr(inGrid ? RowHeights(row) : DefaultRowHeight());
  }
  writer.WriteComponent(&header);

  // What a new property object holds of the two values Assign leaves out.
  const TCellProperties fresh(this, 0, 0);
  int lastProgress = -1;
  TProgressReports progressReports(OnFileProgress, this);
  // Copying a cell's properties into the record's asks for repaints of that cell: one at the end instead.
  const fw::PairedScope repaints = GatherCellRepaints();
  // A group header's cell travels as its value: the group's count it shows is the grid's, not the cell's.
  const fw::PairedScope values = model_->GroupValuesRun();
  // The cell records gather in pieces; a cell's look goes to the stream by the component writer, after them.
  TStreamPieces pieces(stream);
  const long long cells = static_cast<long long>(header.RowCount) * header.ColCount;
  // The record is placed by the shown column the user saw; the cell is read at its store column. The texts of a
  // column that reads in place are read where they lie, with the cell's object and level in the same look-up.
  // Worked out again after each progress event, whose handler may change the grid.
  std::vector<int> storeCols;
  std::vector<char> inPlace;
  int lastStoredRow = -1;
  const auto readColumns = [&] {
    storeCols.clear();
    inPlace.clear();
    for (int displCol = rect.Left; displCol <= rect.Right; ++displCol) {
      const TRealCol col = exchange_->BlockStoreCol(TDisplCol{displCol});
      storeCols.push_back(col.Index());
      inPlace.push_back(model_->ColumnReadsInPlace(col));
    }
    lastStoredRow = model_->LastRowReadInPlace();
  };
  readColumns();
  std::string read;
  FindNotify(0, rect.Top);
  for (int row = rect.Top; row <= rect.Bottom; ++row) {
    pieces.Progress(static_cast<long long>(row - rect.Top) * header.ColCount, cells);
    FindNotify(5, row);
    const bool rowInPlace = row >= 0 && row <= lastStoredRow;
    for (int displCol = rect.Left; displCol <= rect.Right; ++displCol) {
      const auto k = static_cast<std::size_t>(displCol - rect.Left);
      const int col = storeCols[k];
      const std::string* text = &read;
      bool hasProp = false;
      if (rowInPlace && inPlace[k] != 0) {
        fw::TObject* object = nullptr;
        int level = 0;
        text = &CellStore().TextAndObject(col, row, object, &level);
        hasProp = object != nullptr ? HasCellLook(col, row) : level != 0;
      } else {
        read = GetCellEx(col, row);
        hasProp = HasCellLook(col, row);
      }
      AppendCellRecord(pieces.Bytes(), static_cast<std::uint16_t>(displCol), static_cast<std::uint16_t>(row), *text,
                       hasProp);
      if (!hasProp) {
        pieces.Gathered();
        continue;
      }
      pieces.Flush();
      WriteCellLook(*this, io, writer, col, row, fresh);
    }
    if (OnFileProgress) {
      const int progress = Percent(row - rect.Top, rect.Bottom - rect.Top);
      if (progress != lastProgress) {
        lastProgress = progress;
        pieces.Flush();
        RepaintGatheredCells();
        progressReports.Report(static_cast<std::int16_t>(progress));
        readColumns();
      }
    }
  }
  pieces.Close();
  FindNotify(2, -1);
  progressReports.PassOnRaised();
}

TRealCol TGridExchange::BlockStoreCol(TDisplCol col) const {
  if (col.Index() < q.ColCount()) return q.RealOf(col);
  // Past the shown columns: every hidden column lies before them.
  return TRealCol{col.Index() + q.NumHiddenColumns()};
}

namespace {

// CheckCellBlockRecords, with what its object records' readers raise turned into the block's EReadError;
// the stream's position is put back.
TCellBlockHeader CheckBlock(TVxStringGrid* grid, fw::TPoint point, fw::TStream* stream, TReadCellBlock* block) {
  const std::int64_t start = stream->Position();
  try {
    return CheckCellBlockRecords(grid, point, stream, block);
  } catch (const fw::EReadError&) {
    stream->SetPosition(start);
    throw;
  } catch (const fw::Exception& e) {
    // What the object records' own readers raise (a picture that does not decode, say) is the block's
    // damage too: one kind of refusal for the caller.
    stream->SetPosition(start);
    throw fw::EReadError("The cell block is damaged: " + e.Message());
  }
}

}  // namespace

void TVxStringGrid::LoadCellsFromBinStream(fw::TPoint point, fw::TStream* stream) {
  TReadCellBlock block;
  CheckBlock(this, point, stream, &block);
  exchange_->PlaceReadCellBlock(block, stream, TBlockChanges::NotRecorded);
}

TCellBlockHeader TGridExchange::CheckCellBlock(fw::TPoint point, fw::TStream* stream) {
  return CheckBlock(&q, point, stream, nullptr);
}

void TGridExchange::PlaceCellBlock(fw::TPoint point, fw::TStream* stream, TBlockChanges changes) {
  TReadCellBlock block;
  CheckBlock(&q, point, stream, &block);
  PlaceReadCellBlock(block, stream, changes);
}

void TGridExchange::PlaceUserCellBlock(fw::TPoint point, fw::TStream* stream) {
  TReadCellBlock block;
  // The footer rows' texts are the grid's own, and nothing waits below them for the grid to grow.
  if (FooterRowCount(q) > 0) block.keptAbove = FirstFooterRow(q);
  CheckBlock(&q, point, stream, &block);
  // The cells the block can change, as the user's paste finds them, by the shown columns it lands on: the
  // landed ones, or, for a whole grid that clears it, every cell from the block's first one on, before and after.
  fw::TRect area = block.bounds;
  if (block.header.FullGrid) {
    const fw::TPoint first = WholeGridLanding(block);
    area = fw::TRect{first.X, first.Y, INT_MAX, INT_MAX};
  }
  TCellsAsFound found(q, area, TCellColumns::Shown, std::make_unique<TCellLookRecorder>(q));
  THeldException placing;
  placing.Run([&] { PlaceReadCellBlock(block, stream, TBlockChanges::Recorded); });
  if (const std::optional<fw::TRect> changed = found.Changed()) {
    placing.Run([&] { q.CellsChanged(*changed); });
  }
  placing.PassOn();
}

namespace {

TCellBlockHeader CheckCellBlockRecords(TVxStringGrid* grid, fw::TPoint point, fw::TStream* stream,
                                       TReadCellBlock* block) {
  const std::int64_t start = stream->Position();
  TCellStreamComponents io(grid);
  fw::TReader reader(stream);
  ReadRecord(reader, io.header);
  const TGridPropIO& header = *io.header;
  const long long claimed = static_cast<long long>(header.ColCount) * header.RowCount;
  if (header.ColCount < 0 || header.RowCount < 0 || claimed > kMaxBlockCells) {
    throw fw::EReadError("The cell block's size (" + std::to_string(header.ColCount) + " x " +
                         std::to_string(header.RowCount) + ") is not one a grid can take");
  }
  if (header.FullGrid) {
    std::vector<int> widths = SizeList(header.ColWidths, header.ColCount, "column widths");
    std::vector<int> heights = SizeList(header.RowHeights, header.RowCount, "row heights");
    if (block != nullptr) {
      block->widths = std::move(widths);
      block->heights = std::move(heights);
    }
  }
  const TBlockLanding landing(header.FullGrid, point, fw::TPoint{grid->FixedCols(), grid->FixedRows()});
  if (block != nullptr) {
    block->header.FullGrid = header.FullGrid;
    block->landing = landing;
    block->cellsAt = stream->Position();
  }

  // The same reads as the placing below, in the same order and into the same reused components, so a
  // block that passes here reads the same way there.
  TCellGraphic* ioGraphic = io.graphic->CellGraphic();
  TCellRecords records(stream, reader, *io.cell, landing);
  long long cells = 0;
  while (records.Next()) {
    const fw::TPoint target = records.Target();
    if (++cells > claimed) break;
    if (target.X < 0 || target.Y < 0) {
      throw fw::EReadError("A cell of the cell block lands before the grid's first column or row");
    }
    const bool kept = block != nullptr && block->Keeps(target);
    if (kept) block->Keep(target);
    if (!records.HasProp()) continue;
    const std::int64_t propsAt = records.Position();
    TBlockSpans spans;
    records.ByComponents([&] {
      ReadRecord(reader, io.props);
      const TCellPropertiesRecord& read = *io.props->CellProperties();
      spans = TBlockSpans{read.IsBaseCell, read.CellSpanX, read.CellSpanY};
      if (!io.props->HasGraphic) RefuseCountsNoCellHolds(read, nullptr);
      if (io.props->HasGraphic) {
        ioGraphic->CellText.clear();
        ioGraphic->CellValue = 0.0;
        ReadRecord(reader, io.graphic);
        RefuseCountsNoCellHolds(read, ioGraphic);
        ReadObjectRecord(reader, io, ioGraphic->CellType);
        if (ioGraphic->CellType == ctImages && ioGraphic->CellCreated) {
          // Image indexes that are no numbers would stop the placing half-way.
          TIntList indexes(0, 0);
          indexes.SetCommaText(io.strings->Strings()->CommaText());
        }
      }
    });
    if (block != nullptr)
      block->looks.push_back(TReadCellBlock::TLook{target, propsAt, records.Position(), spans, kept});
  }
  if (cells != claimed) {
    throw fw::EReadError("The cell block holds " + std::string(cells > claimed ? "more" : "fewer") +
                         " cells than its size (" + std::to_string(header.ColCount) + " x " +
                         std::to_string(header.RowCount) + ") says");
  }
  const TCellBlockHeader read{header.ColCount, header.RowCount, header.FullGrid, header.ID};
  if (block != nullptr) {
    block->header = read;
    block->count = cells;
    block->end = records.Position();
  }
  stream->SetPosition(start);
  return read;
}

// A block holds no node's role (whose node it is): a node read into a node's place keeps that node's role, so a
// group's header read back stays one and ungrouping still takes it out; one read anywhere else is the
// program's, as every node the program adds.
const TCellGraphic* NodeAt(const TVxStringGrid& grid, TRealCol col, TDisplRow row) {
  const auto* props = dynamic_cast<const TCellProperties*>(grid.Objects(col.Index(), row.Index()));
  const auto* replaced = dynamic_cast<const TCellGraphic*>(TBaseGrid::PropsGraphicObject(props));
  return replaced != nullptr && replaced->CellType == ctNode ? replaced : nullptr;
}

TCellVariant NodeRoleAt(const TVxStringGrid& grid, TRealCol col, TDisplRow row) {
  const TCellGraphic* replaced = NodeAt(grid, col, row);
  return replaced != nullptr ? replaced->CellVariantValue : kProgramNodeVariant;
}

// A cell's property record, at its place in the stream, into the cell (col, row) over what the cell holds: its
// spans fitted to the grid, unless the cell brings the spans it lands on.
void ReadCellPropertiesInto(TVxStringGrid& q, TCellStreamComponents& io, fw::TReader& reader, fw::TStream* stream,
                            std::int64_t propsAt, int col, int row, bool spansAsTheyAre) {
  TCellPropertiesRecord* ioProps = io.props->CellProperties();
  TCellProperties* target = q.GetCellProperties(col, row);
  ioProps->Assign(target);
  ioProps->NodeLevel = q.CellNodeLevel(TRealCol{col}, TDisplRow{row});
  stream->SetPosition(propsAt);
  ReadRecord(reader, io.props);
  ioProps->OwnerCol = col;
  ioProps->OwnerRow = row;
  const TBlockSpans read{ioProps->IsBaseCell, ioProps->CellSpanX, ioProps->CellSpanY};
  const TBlockSpans fitted =
      spansAsTheyAre ? read : FittedSpans(read, TRealCol{col}, TDisplRow{row}, q.GetColCountEx(), q.RowCount());
  ioProps->IsBaseCell = fitted.base;
  ioProps->CellSpanX = fitted.x;
  ioProps->CellSpanY = fitted.y;
  target->Assign(ioProps);
  q.SetCellNodeLevel(TRealCol{col}, TDisplRow{row}, ioProps->NodeLevel);
}

// The object of a graphic that owns it, read just before, into the graphic at (col, row); a file picture that is
// no ordinary local file is refused by name.
void PlaceGraphicObject(TCellGraphic* graphic, TCellStreamComponents& io, int col, int row,
                        std::vector<std::string>& refusedFiles) {
  switch (graphic->CellType) {
    case ctBitmap:
    case ctBitButton: PlaceCopy<fw::TBitmap>(graphic->CellContent, io.bitmap->Bitmap()); break;
    case ctIcon: PlaceCopy<fw::TIcon>(graphic->CellIconContent, io.icon->Icon()); break;
    case ctRadio: PlaceCopy<fw::TStringList>(graphic->CellContent, io.strings->Strings()); break;
    case ctImages: {
      auto* indexes = new TIntList(col, row);
      graphic->CellContent = indexes;
      indexes->SetCommaText(io.strings->Strings()->CommaText());
      break;
    }
    case ctPicture: PlaceCopy<fw::TPicture>(graphic->CellContent, io.picture->Picture()); break;
    case ctFilePicture:
      AdmitFilePicture(*io.filePicture->Picture(), refusedFiles);
      PlaceCopy<TFilePicture>(graphic->CellContent, io.filePicture->Picture());
      break;
    default: break;
  }
}

// The roles of the nodes the block's cells with a look land on, read before a whole grid read over a grid that hides
// nothing clears it: there the block's columns are the store's.
std::vector<TCellVariant> NodeRolesBeforeClearing(const TVxStringGrid& grid, const TReadCellBlock& block) {
  std::vector<TCellVariant> roles;
  roles.reserve(block.looks.size());
  for (const TReadCellBlock::TLook& look : block.looks) {
    roles.push_back(NodeRoleAt(grid, TRealCol{look.target.X}, TDisplRow{look.target.Y}));
  }
  return roles;
}

}  // namespace

void TGridExchange::PlaceReadCellBlock(const TReadCellBlock& block, fw::TStream* stream, TBlockChanges changes) {
  TCellStreamComponents io(&q);
  fw::TReader reader(stream);
  const TCellBlockHeader& header = block.header;
  // A user's paste or drop is recorded as a text paste is: every cell it changes, as one sequence.
  TVxGridUndoRedo* const undo = changes == TBlockChanges::Recorded ? q.UndoRedo() : nullptr;
  fw::PairedScope sequence = undo != nullptr ? UndoSequence(q) : fw::PairedScope();
  // The nodes of the rows the block leaves alone (hidden ones, and the shown rows it does not land on) stay;
  // those of the rows it lands on are what the grid holds once the block is in: a whole grid read into a grid
  // that hides nothing clears it, nodes and all, and the block's node rows bring theirs, levels and all.
  TDisplRow blockTop{block.bounds.Top};
  TDisplRow blockBottom{block.bounds.Bottom};
  if (header.FullGrid) {
    blockTop = TDisplRow{0};
    blockBottom = TDisplRow{INT_MAX};
  }
  const int nodesElsewhere = q.Model().NodesApartFromRows(blockTop, blockBottom);
  // A node keeps the role of the node it lands on (NodeRoleAt), also where the block clears the grid first.
  std::vector<TCellVariant> nodeRolesBefore;
  THeldException clearing;

  if (header.FullGrid) nodeRolesBefore = MakeRoomForWholeGrid(block, changes, undo, clearing);

  const std::vector<bool> spansAsTheyAre = SplitAreasTheBlockReshapes(block);

  int lastRow = -1;
  int lastProgress = -1;
  TProgressReports progressReports(q.OnFileProgress, &q);
  // The placed cells are repainted once, at the end or before a progress event.
  const fw::PairedScope repaints = q.GatherCellRepaints();
  std::vector<std::string> refusedFiles;
  // The texts of plain cells (no look in the block, none in the grid, not the floating footer's row) go in a row
  // at a time, as the raw write of each would put them; the others one by one as the grid writes a cell.
  TRowTexts plain(
      [this](TDisplRow row, std::span<const fw::TGridCellStore::TColumnText> texts) { q.SetRawRowTexts(row, texts); });
  stream->SetPosition(block.cellsAt);
  TCellRecords records(stream, reader, *io.cell, block.landing);
  std::size_t looks = 0;
  for (long long i = 0; i < block.count && records.Next(); ++i) {
    const fw::TPoint target = records.Target();
    const std::size_t look = records.HasProp() ? looks++ : block.looks.size();
    if (!block.Keeps(target)) {
      if (look < block.looks.size()) records.SkipTo(block.looks[look].nextAt);
      continue;
    }
    // The block lands on shown columns; each cell goes into the store at the real column behind it.
    const int col = BlockStoreCol(TDisplCol{target.X}).Index();
    const int row = target.Y;
    if (undo == nullptr && look == block.looks.size() && records.TextLasts() && !q.HasCellProperties(col, row) &&
        !(q.ReserveLastRow && row == q.RowCount() - 1)) {
      plain.Add(TDisplRow{row}, TRealCol{col}, records.Text());
    } else {
      plain.Load();
      const std::string text(records.Text());
      // The text a merged area shows is its base cell's, which the write of a covered cell changes.
      if (undo != nullptr) undo->RecordChange(col, row, text, q.GetCellEx(col, row));
      q.SetCellEx(col, row, text);
    }
    if (row != lastRow) {
      lastRow = row;
      const int progress = Percent(row, q.RowCount());
      if (q.OnFileProgress && progress != lastProgress) {
        lastProgress = progress;
        plain.Load();
        q.RepaintGatheredCells();
        progressReports.Report(static_cast<std::int16_t>(progress));
      }
    }
    if (look == block.looks.size()) continue;
    const TCellVariant* nodeRole = nodeRolesBefore.empty() ? nullptr : &nodeRolesBefore[look];
    PlaceCellLook(io, reader, stream, block.looks[look].propsAt, TRealCol{col}, TDisplRow{row}, spansAsTheyAre[look],
                  nodeRole, refusedFiles);
    records.SkipTo(block.looks[look].nextAt);
  }
  plain.Load();
  UndoHalfLandedAreas(block, spansAsTheyAre);
  stream->SetPosition(block.end);
  q.Model().RecountNodesAfterBlock(nodesElsewhere, blockTop, blockBottom);
  sequence.Close();
  clearing.PassOn();
  if (!refusedFiles.empty()) throw EVxGridError(NotOrdinaryLocalFileMessage("Pasted pictures", refusedFiles));
  progressReports.PassOnRaised();
}

void TGridExchange::PlaceCellLook(TCellStreamComponents& io, fw::TReader& reader, fw::TStream* stream,
                                  std::int64_t propsAt, TRealCol realCol, TDisplRow displRow, bool spansAsTheyAre,
                                  const TCellVariant* nodeRoleBefore, std::vector<std::string>& refusedFiles) {
  const int col = realCol.Index();
  const int row = displRow.Index();
  // The cell's look and kind are replaced by the block's.
  ReadCellPropertiesInto(q, io, reader, stream, propsAt, col, row, spansAsTheyAre);
  if (!io.props->HasGraphic) return;
  // Values a record leaves out are the empty ones, not those of the previous graphic.
  TCellGraphic* ioGraphic = io.graphic->CellGraphic();
  ioGraphic->CellText.clear();
  ioGraphic->CellValue = 0.0;
  ReadRecord(reader, io.graphic);
  const TCellVariant nodeRole = nodeRoleBefore == nullptr ? NodeRoleAt(q, realCol, displRow) : *nodeRoleBefore;
  // Nor which rows are hidden under a node: a node read into a contracted node's place stays contracted over the
  // rows that node hides (its span theirs); one read anywhere else (a whole grid read after clearing lands where
  // nothing is hidden) is open, the rows under it shown as they were.
  const TCellGraphic* replacedNode = nodeRoleBefore == nullptr ? NodeAt(q, realCol, displRow) : nullptr;
  const bool landsContracted = replacedNode != nullptr && replacedNode->CellBoolean;
  const int contractedSpan = landsContracted ? replacedNode->CellIndex : 0;
  TCellGraphic* graphic = q.CreateCellGraphic(col, row);
  if (graphic != nullptr) graphic->Assign(ioGraphic);
  if (graphic != nullptr && graphic->CellType == ctNode) {
    graphic->CellVariantValue = nodeRole;
    graphic->CellBoolean = landsContracted;
    if (landsContracted) graphic->CellIndex = contractedSpan;
  }
  ReadObjectRecord(reader, io, ioGraphic->CellType);
  // The object is made only for a graphic that owns it: one the record says the graphic did not make would belong
  // to nobody.
  if (graphic != nullptr && graphic->CellCreated) PlaceGraphicObject(graphic, io, col, row, refusedFiles);
}

std::vector<TCellVariant> TGridExchange::MakeRoomForWholeGrid(const TReadCellBlock& block, TBlockChanges changes,
                                                              TVxGridUndoRedo* undo, THeldException& clearing) {
  const TCellBlockHeader& header = block.header;
  std::vector<TCellVariant> nodeRolesBefore;
  const fw::TPoint at = WholeGridLanding(block);
  if (q.NumHiddenColumns() == 0 && q.NumHiddenRows() == 0) {
    nodeRolesBefore = NodeRolesBeforeClearing(q, block);
    if (undo != nullptr) {
      RecordShownCellsCleared(*undo, fw::TGridRect{at.X, at.Y, q.ColCount() - 1, q.RowCount() - 1});
    }
    // A cells-changed handler that raises while the grid is cleared stops no reading: the block lands
    // whole, then the exception goes on. A user's block is told as one change by its caller, the clearing in it.
    const fw::PairedScope toldByCaller =
        changes == TBlockChanges::Recorded ? fw::PairedScope(q.Model().SuppressCellsChangedWhileClearing())
                                           : fw::PairedScope();
    clearing.Run([&] {
      if (at.X == 0 && at.Y == 0) {
        q.ClearAll();
      } else if (q.RowCount() > at.Y && q.ColCount() > at.X) {
        q.ClearRect(at.X, at.Y, q.ColCount() - 1, q.RowCount() - 1);
      }
    });
    q.SetRowCount(at.Y + header.RowCount);
    q.SetColCount(at.X + header.ColCount);
  } else {
    // Clearing this grid would take away the cells of the columns and rows it hides, and shrinking it would
    // drop rows they belong between: the block is laid over the shown cells, the grid grown to hold it.
    q.SetRowCount(std::max(q.RowCount(), at.Y + header.RowCount));
    q.SetColCount(std::max(q.ColCount(), at.X + header.ColCount));
  }
  for (int col = 0; col < header.ColCount; ++col) {
    q.SetColWidths(at.X + col, block.widths[static_cast<std::size_t>(col)]);
  }
  // The rows' heights in one step: row by row, each would lay the grid out and size its scroll bars anew.
  std::vector<int> heights(static_cast<std::size_t>(q.RowCount()));
  for (int row = 0; row < q.RowCount(); ++row) {
    const int blockRow = row - at.Y;
    heights[static_cast<std::size_t>(row)] =
        blockRow >= 0 && blockRow < header.RowCount
            ? std::max(block.heights[static_cast<std::size_t>(blockRow)], fw::TGridAxis::kHidden)
            : q.RowHeights(row);
  }
  q.SetAllRowHeights(heights);
  return nodeRolesBefore;
}

std::vector<bool> TGridExchange::SplitAreasTheBlockReshapes(const TReadCellBlock& block) {
  // A cell that brings its properties brings its spans: an area of the grid whose cell it would give other
  // spans is split first (its other cells keep their texts), so that the cell's text goes into the cell itself
  // and no area is left with cells the block made its own. An area the block lays out as it is (a block read
  // back in its place) stays, and takes the texts into its base as before; a cell that brings exactly the
  // spans it has keeps them unfitted, as an area whose rows a filter hid reaches past the rows shown.
  std::vector<bool> spansAsTheyAre(block.looks.size(), false);
  for (std::size_t i = 0; i < block.looks.size(); ++i) {
    const TReadCellBlock::TLook& look = block.looks[i];
    const int col = BlockStoreCol(TDisplCol{look.target.X}).Index();
    const int row = look.target.Y;
    if (!look.kept || !q.IsMergedCell(col, row)) continue;
    const TCellProperties* own = q.PropsAt(TRealCol{col}, TDisplRow{row});
    const TBlockSpans mine{own->IsBaseCell, own->CellSpanX, own->CellSpanY};
    if (look.spans.base == mine.base && look.spans.x == mine.x && look.spans.y == mine.y) {
      spansAsTheyAre[i] = true;
      continue;
    }
    const TBlockSpans brought = FittedSpans(look.spans, TRealCol{col}, TDisplRow{row}, q.GetColCountEx(), q.RowCount());
    if (brought.base != mine.base || brought.x != mine.x || brought.y != mine.y) q.UnmergeCells(col, row);
  }
  return spansAsTheyAre;
}

void TGridExchange::UndoHalfLandedAreas(const TReadCellBlock& block, const std::vector<bool>& spansAsTheyAre) {
  // An area of the block that did not land whole (its cells fell on both sides of a hidden column, or the
  // block held only part of it) is undone.
  for (std::size_t i = 0; i < block.looks.size(); ++i) {
    const TReadCellBlock::TLook& look = block.looks[i];
    if (look.kept && !spansAsTheyAre[i]) {
      q.DropHalfArea(BlockStoreCol(TDisplCol{look.target.X}), TDisplRow{look.target.Y});
    }
  }
}

}  // namespace ui
