#include "ui/grid/io/cell_stream_components.h"

#include <initializer_list>

#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"

namespace ui {

TCellStreamComponents::TCellStreamComponents(TVxStringGrid* grid)
    : header(fw::Create<TGridPropIO>(grid)),
      cell(fw::Create<TGridCellIO>(grid)),
      props(fw::Create<TGridCellPropIO>(grid, grid)),
      graphic(fw::Create<TGridGraphicIO>(grid)),
      bitmap(fw::Create<TGridBMPIO>(grid)),
      icon(fw::Create<TGridIconIO>(grid)),
      strings(fw::Create<TGridSLIO>(grid)),
      picture(fw::Create<TGridPicIO>(grid)),
      filePicture(fw::Create<TGridFilePicIO>(grid)) {}

TCellStreamComponents::~TCellStreamComponents() {
  for (fw::TComponent* c : std::initializer_list<fw::TComponent*>{filePicture, picture, strings, icon, bitmap, graphic,
                                                                   props, cell, header}) {
    c->Free();
  }
}

namespace {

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

}  // namespace

void WriteCellLook(TVxStringGrid& grid, TCellStreamComponents& io, fw::TWriter& writer, int col, int row,
                   const TCellProperties& fresh) {
  TCellPropertiesRecord* ioProps = io.props->CellProperties();
  TCellGraphic* ioGraphic = io.graphic->CellGraphic();
  if (grid.HasCellProperties(col, row)) {
    ioProps->Assign(grid.GetCellProperties(col, row));
  } else {
    // A cell with a level and no properties: recorded as a new property object of the cell would be.
    TCellProperties look(&grid, col, row);
    grid.NewCellLook(look, col, row);
    ioProps->Assign(&look);
  }
  ioProps->NodeLevel = grid.CellNodeLevel(TRealCol{col}, TDisplRow{row});
  // A cell left over from a merged area that rows or columns took apart reads and shows as a cell of its own: so it
  // is written (its look compared with one brought in, its copy pasted elsewhere).
  if (!ioProps->IsBaseCell && grid.IsBaseCell(col, row)) {
    ioProps->IsBaseCell = true;
    ioProps->CellSpanX = -1;
    ioProps->CellSpanY = -1;
  }
  ioProps->SetBrushColorTo(fresh.BrushColorTo());
  ioProps->GradientDirection = fresh.GradientDirection;
  const TCellType type = grid.GetCellType(col, row);
  TCellGraphic* graphic = type == ctEmpty ? nullptr : grid.GetCellGraphic(col, row);
  bool hasGraphic = graphic != nullptr;
  if (hasGraphic && OwnsTravellingObject(type)) hasGraphic = graphic->CellCreated;
  io.props->HasGraphic = hasGraphic;
  writer.WriteComponent(io.props);
  if (!hasGraphic) return;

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

}  // namespace ui
