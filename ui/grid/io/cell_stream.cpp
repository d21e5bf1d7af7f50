// The grid's binary cell stream: a block of cells written as component records and placed again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/writer.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/cell_stream_io.h"
#include "ui/grid/model/int_list.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

// One set of record components per write or read, owned by the grid and freed with the set.
struct TCellStreamComponents {
  explicit TCellStreamComponents(TVxStringGrid* grid)
      : header(fw::Create<TGridPropIO>(grid)),
        cell(fw::Create<TGridCellIO>(grid)),
        props(fw::Create<TGridCellPropIO>(grid, grid)),
        graphic(fw::Create<TGridGraphicIO>(grid)),
        bitmap(fw::Create<TGridBMPIO>(grid)),
        icon(fw::Create<TGridIconIO>(grid)),
        strings(fw::Create<TGridSLIO>(grid)),
        picture(fw::Create<TGridPicIO>(grid)),
        filePicture(fw::Create<TGridFilePicIO>(grid)) {}
  ~TCellStreamComponents() {
    for (fw::TComponent* c : std::initializer_list<fw::TComponent*>{filePicture, picture, strings, icon, bitmap,
                                                                     graphic, props, cell, header}) {
      c->Free();
    }
  }
  TCellStreamComponents(const TCellStreamComponents&) = delete;
  TCellStreamComponents& operator=(const TCellStreamComponents&) = delete;

  TGridPropIO* header;
  TGridCellIO* cell;
  TGridCellPropIO* props;
  TGridGraphicIO* graphic;
  TGridBMPIO* bitmap;
  TGridIconIO* icon;
  TGridSLIO* strings;
  TGridPicIO* picture;
  TGridFilePicIO* filePicture;
};

// Reads the next record into the component; records carry no name for the component to keep.
void ReadRecord(fw::TStream* stream, fw::TComponent* component) {
  fw::TReader reader(stream);
  reader.ReadComponent(component);
  component->SetName(std::string());
}

// The graphic's owned object travels for these kinds only when the graphic owns it.
bool OwnsTravellingObject(TCellType type) {
  switch (type) {
    case ctBitmap:
    case ctIcon:
    case ctRadio:
    case ctImages:
    case ctPicture:
    case ctFilePicture:
    case ctBitButton:
      return true;
    default:
      return false;
  }
}

// The decimals of a width or height list; fewer than count entries, or one that is no number, makes the
// block malformed.
std::vector<int> SizeList(const std::string& text, int count, const char* what) {
  std::vector<int> sizes;
  std::size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::int32_t value = 0;
    if (!fw::TryStrToInt(std::string_view(text).substr(start, comma - start), value)) {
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

int Percent(int part, int whole) {
  return static_cast<int>(fw::Round(static_cast<double>(part) / static_cast<double>(whole < 1 ? 1 : whole) * 100.0));
}

}  // namespace

void TVxStringGrid::WriteCellBlock(const TGridRect& rect, fw::TMemoryStream* stream) {
  TCellStreamComponents io(this);
  fw::TWriter writer(stream);

  TGridPropIO& header = *io.header;
  header.RowCount = rect.Bottom - rect.Top + 1;
  header.ColCount = rect.Right - rect.Left + 1;
  if (SaveFixedCells) {
    header.FullGrid = RowCount() == header.RowCount && ColCount() == header.ColCount;
  } else {
    header.FullGrid = RowCount() - FixedRows() == header.RowCount && ColCount() - FixedCols() == header.ColCount;
  }
  header.ID = CellBlockWindowId(this);
  for (int col = rect.Left; col <= rect.Right; ++col) {
    if (col > rect.Left) header.ColWidths += ',';
    header.ColWidths += fw::IntToStr(ColWidths(col));
  }
  for (int row = rect.Top; row <= rect.Bottom; ++row) {
    if (row > rect.Top) header.RowHeights += ',';
    header.RowHeights += fw::IntToStr(RowHeights(row));
  }
  writer.WriteComponent(&header);

  TCellProperties* ioProps = io.props->CellProperties();
  TCellGraphic* ioGraphic = io.graphic->CellGraphic();
  // What a new property object holds of the two values Assign leaves out.
  const TCellProperties fresh(this, 0, 0);
  int lastProgress = -1;
  FindNotify(0, rect.Top);
  for (int row = rect.Top; row <= rect.Bottom; ++row) {
    FindNotify(5, row);
    for (int col = rect.Left; col <= rect.Right; ++col) {
      TGridCellIO& cell = *io.cell;
      cell.Col = static_cast<std::uint16_t>(col);
      cell.Row = static_cast<std::uint16_t>(row);
      cell.Cell = GetCellEx(col, row);
      cell.HasProp = HasCellProperties(col, row);
      writer.WriteComponent(&cell);
      if (!cell.HasProp) continue;

      ioProps->Assign(GetCellProperties(col, row));
      ioProps->SetBrushColorTo(fresh.BrushColorTo());
      ioProps->GradientDirection = fresh.GradientDirection;
      const TCellType type = GetCellType(col, row);
      TCellGraphic* graphic = type == ctEmpty ? nullptr : GetCellGraphic(col, row);
      bool hasGraphic = graphic != nullptr;
      if (hasGraphic && OwnsTravellingObject(type)) hasGraphic = graphic->CellCreated;
      io.props->HasGraphic = hasGraphic;
      writer.WriteComponent(io.props);
      if (!hasGraphic) continue;

      ioGraphic->CellText.clear();
      ioGraphic->Assign(graphic);
      writer.WriteComponent(io.graphic);
      switch (type) {
        case ctBitmap:
        case ctBitButton:
          io.bitmap->Bitmap()->Assign(graphic->CellContent.As<fw::TBitmap>());
          writer.WriteComponent(io.bitmap);
          break;
        case ctIcon:
          io.icon->Icon()->Assign(graphic->CellIconContent.As<fw::TIcon>());
          writer.WriteComponent(io.icon);
          break;
        case ctRadio:
          io.strings->Strings()->Assign(graphic->CellContent.As<fw::TStrings>());
          writer.WriteComponent(io.strings);
          break;
        case ctImages: {
          const auto* indexes = graphic->CellContent.As<TIntList>();
          io.strings->Strings()->SetCommaText(indexes != nullptr ? indexes->CommaText() : std::string());
          writer.WriteComponent(io.strings);
          break;
        }
        case ctPicture:
          io.picture->Picture()->Assign(graphic->CellContent.As<fw::TPicture>());
          writer.WriteComponent(io.picture);
          break;
        case ctFilePicture:
          io.filePicture->Picture()->Assign(graphic->CellContent.As<TFilePicture>());
          writer.WriteComponent(io.filePicture);
          break;
        default:
          break;
      }
    }
    if (OnFileProgress) {
      const int progress = Percent(row - rect.Top, rect.Bottom - rect.Top);
      if (progress != lastProgress) {
        lastProgress = progress;
        OnFileProgress(this, static_cast<std::int16_t>(progress));
      }
    }
  }
  FindNotify(2, -1);
}

void TVxStringGrid::LoadCellsFromBinStream(fw::TPoint point, fw::TStream* stream) {
  TCellStreamComponents io(this);
  ReadRecord(stream, io.header);
  const TGridPropIO& header = *io.header;

  if (header.FullGrid) {
    // The whole block is checked before the grid changes: a malformed header leaves it as it was.
    const std::vector<int> widths = SizeList(header.ColWidths, header.ColCount, "column widths");
    const std::vector<int> heights = SizeList(header.RowHeights, header.RowCount, "row heights");
    ClearAll();
    SetRowCount(header.RowCount);
    SetColCount(header.ColCount);
    for (int col = 0; col < header.ColCount; ++col) SetColWidths(col, widths[static_cast<std::size_t>(col)]);
    for (int row = 0; row < header.RowCount; ++row) SetRowHeights(row, heights[static_cast<std::size_t>(row)]);
  }

  TCellProperties* ioProps = io.props->CellProperties();
  TCellGraphic* ioGraphic = io.graphic->CellGraphic();
  bool first = true;
  int originCol = 0;
  int originRow = 0;
  int lastRow = -1;
  int lastProgress = -1;
  while (stream->Position() < stream->Size() - 1) {
    TGridCellIO& cell = *io.cell;
    ReadRecord(stream, &cell);
    if (first && !header.FullGrid) {
      originCol = cell.Col;
      originRow = cell.Row;
    }
    first = false;
    const int col = cell.Col - originCol + point.X;
    const int row = cell.Row - originRow + point.Y;
    SetCellEx(col, row, cell.Cell);
    if (row != lastRow) {
      lastRow = row;
      const int progress = Percent(row, RowCount());
      if (OnFileProgress && progress != lastProgress) {
        lastProgress = progress;
        OnFileProgress(this, static_cast<std::int16_t>(progress));
      }
    }

    if (cell.HasProp) {
      TCellProperties* target = GetCellProperties(col, row);
      ioProps->Assign(target);
      ReadRecord(stream, io.props);
      ioProps->OwnerCol = col;
      ioProps->OwnerRow = row;
      target->Assign(ioProps);

      if (io.props->HasGraphic) {
        // Values a record leaves out are the empty ones, not those of the previous graphic.
        ioGraphic->CellText.clear();
        ioGraphic->CellValue = 0.0;
        ReadRecord(stream, io.graphic);
        TCellGraphic* graphic = CreateCellGraphic(col, row);
        // A grid going away stores no graphic: the record is still read to its end, into one that owns
        // what it is given and goes with this cell.
        std::unique_ptr<TCellGraphic> unstored;
        if (graphic == nullptr) {
          unstored = std::make_unique<TCellGraphic>();
          graphic = unstored.get();
        }
        graphic->Assign(ioGraphic);
        if (unstored) unstored->CellCreated = true;
        switch (graphic->CellType) {
          case ctBitmap:
          case ctBitButton: {
            ReadRecord(stream, io.bitmap);
            auto* bitmap = fw::Create<fw::TBitmap>();
            graphic->CellContent = bitmap;
            bitmap->Assign(io.bitmap->Bitmap());
            break;
          }
          case ctIcon: {
            ReadRecord(stream, io.icon);
            auto* icon = fw::Create<fw::TIcon>();
            graphic->CellIconContent = icon;
            icon->Assign(io.icon->Icon());
            break;
          }
          case ctRadio: {
            ReadRecord(stream, io.strings);
            auto* items = fw::Create<fw::TStringList>();
            graphic->CellContent = items;
            items->Assign(io.strings->Strings());
            break;
          }
          case ctImages: {
            ReadRecord(stream, io.strings);
            auto* indexes = new TIntList(col, row);
            graphic->CellContent = indexes;
            indexes->SetCommaText(io.strings->Strings()->CommaText());
            break;
          }
          case ctPicture: {
            ReadRecord(stream, io.picture);
            auto* picture = fw::Create<fw::TPicture>();
            graphic->CellContent = picture;
            picture->Assign(io.picture->Picture());
            break;
          }
          case ctFilePicture: {
            ReadRecord(stream, io.filePicture);
            auto* picture = fw::Create<TFilePicture>();
            graphic->CellContent = picture;
            picture->Assign(io.filePicture->Picture());
            break;
          }
          default:
            break;
        }
      }
    }
    cell.Cell.clear();
  }
}

}  // namespace ui
