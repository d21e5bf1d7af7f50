#include "ui/grid/io/cell_look_record.h"

#include "framework/classes/writer.h"
#include "framework/streams/memory_stream.h"
#include "ui/grid/io/cell_stream_components.h"
#include "ui/grid/string_grid.h"

namespace ui {

struct TCellLookRecorder::TParts {
  explicit TParts(TVxStringGrid& grid) : io(&grid), fresh(&grid, 0, 0), writer(&stream) {}
  TCellStreamComponents io;
  // What a new property object holds of the two values Assign leaves out.
  const TCellProperties fresh;
  // Each look is written from the stream's start and taken from there.
  fw::TMemoryStream stream;
  fw::TWriter writer;
};

TCellLookRecorder::TCellLookRecorder(TVxStringGrid& grid) : grid_(grid), parts_(std::make_unique<TParts>(grid)) {}

TCellLookRecorder::~TCellLookRecorder() = default;

void TCellLookRecorder::Append(int col, int row, std::string& looks) {
  if (!grid_.HasCellLook(col, row)) return;
  TParts& parts = *parts_;
  parts.stream.SetPosition(0);
  WriteCellLook(grid_, parts.io, parts.writer, col, row, parts.fresh);
  const auto size = static_cast<std::size_t>(parts.stream.Position());
  looks.append(static_cast<const char*>(parts.stream.Memory()), size);
}

}  // namespace ui
