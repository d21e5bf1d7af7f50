// The parts a write or read of the grid's cell stream works with: one set of the nine record components, and
// the write of a cell's look (its properties, its graphic and the graphic's object) into a record.
#pragma once

#include "framework/classes/writer.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/io/cell_stream_io.h"

namespace ui {

class TVxStringGrid;

// One set of record components per write or read, owned by the grid and freed with the set.
struct TCellStreamComponents {
  explicit TCellStreamComponents(TVxStringGrid* grid);
  ~TCellStreamComponents();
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

// A cell's look as a block records it after its text, at a store column: its properties, its graphic and the
// graphic's object. fresh: what a new property object holds of the two values Assign leaves out. Copying the
// cell's properties into the record's asks for a repaint of the cell: a writer of many looks gathers them
// (GatherCellRepaints).
void WriteCellLook(TVxStringGrid& grid, TCellStreamComponents& io, fw::TWriter& writer, int col, int row,
                   const TCellProperties& fresh);

}  // namespace ui
