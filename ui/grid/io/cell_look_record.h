// The looks of cells as the grid's cell block records them (their properties, their graphic and the graphic's
// object), as bytes two looks compare by: equal bytes, the same look; none for a cell without properties. One
// recorder makes the record's parts once and writes every look it is asked for with them, so that the looks a
// comparison sets side by side are measured the same way.
#pragma once

#include <memory>
#include <string>

#include "ui/grid/model/cells_as_found.h"

namespace ui {

class TVxStringGrid;

class TCellLookRecorder : public TCellLooks {
 public:
  explicit TCellLookRecorder(TVxStringGrid& grid);
  ~TCellLookRecorder() override;
  TCellLookRecorder(const TCellLookRecorder&) = delete;
  TCellLookRecorder& operator=(const TCellLookRecorder&) = delete;

  // Appends the look of the cell at a store column to looks. Recording a look asks for a repaint of its cell:
  // record many within the grid's GatherCellRepaints.
  void Append(int col, int row, std::string& looks) override;

 private:
  struct TParts;
  TVxStringGrid& grid_;
  std::unique_ptr<TParts> parts_;
};

}  // namespace ui
