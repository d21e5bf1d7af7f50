// The grid's side of OLE drag and drop: TGridDropTarget checks each drag position (scrolling the view
// near its edges and placing the arrow markers) and writes what is dropped into the grid; TGridDropSource
// moves the drag picture with the mouse and frees it at the end. Both keep a reference to the grid they
// serve, which owns them. GUI thread only.
#pragma once

#include <string>

#include "ui/grid/events/drag_drop_events.h"
#include "ui/grid/io/ole_drop_source.h"
#include "ui/grid/io/ole_drop_target.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TVxStringGrid;
class TGridExchange;

class TGridDropTarget : public TASGDropTarget {
 public:
  explicit TGridDropTarget(TVxStringGrid* Grid) : grid_(Grid) {}
  TVxStringGrid* Grid() const { return grid_; }

  // Public so that the grid's tests can drive them directly. Dropped text is pasted as its characters; 8-bit
  // text is read in the system code page.
  void DropUnicodeText(fw::TPoint point, const std::wstring& text) override;
  void DropText(fw::TPoint point, const std::string& text) override;
  void DropCells(fw::TPoint point, fw::TMemoryStream* stream) override;
  void DropColumn(fw::TPoint point, int column) override;
  void DropRichText(fw::TPoint point, const std::string& text) override;
  void DropFiles(fw::TPoint point, fw::TStrings* fileNames) override;
  void DropLink(fw::TPoint point, const std::string& text) override;
  void DragOverPoint(fw::TPoint point, bool& allow, int offeredFormats) override;
  void DragLeft() override;

 private:
  // The cell under the screen point; with entire rows and appending, a point below the last row is the
  // last row's first normal cell (append is then set).
  TDisplCell DropCell(fw::TPoint point, bool columnOffered, bool& append);
  // The row a drop on row r lands in: the header row kept alone (every normal row gone) keeps its titles, and
  // what is dropped on it lands in the row below.
  int LandingRow(int r) const;
  // Rich text or a link written into the cell under the point unless the event refuses it; on the header row
  // kept alone there is no cell to take it.
  void DropIntoCell(fw::TPoint point, const std::string& text, const TOleDragDropEvent& event);
  void HideArrows(bool up, bool down, bool right);
  void HideHeaderImage();
  // The grid's exchange part: the markers, the drag's state and the placing of dropped cell blocks.
  TGridExchange& Exchange() const;

  TVxStringGrid* grid_;
};

class TGridDropSource : public TASGDropSource {
 public:
  explicit TGridDropSource(TVxStringGrid* Grid) : grid_(Grid) {}
  TVxStringGrid* Grid() const { return grid_; }

  void DragStep() override;
  void DragFinished() override;

 private:
  // The grid's exchange part, which keeps the drag's picture.
  TGridExchange& Exchange() const;

  TVxStringGrid* grid_;
};

}  // namespace ui
