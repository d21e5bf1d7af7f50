// TGridInput: the string grid's input part. It holds the mouse and key state that spans messages (the
// press, the move and hover, the release, user sizing, enhanced moves, the key-down marks, the Tab walk's
// cell and the form-resize distances). The grid makes it first in its constructor and frees it last; it
// reaches the grid back through the grid's own members (virtual ones dispatch to a derived grid). Only the
// grid's input files include this header. GUI thread only.
#pragma once

#include <cstdint>

#include "framework/controls/grid_types.h"
#include "framework/graphics/geometry.h"

namespace ui {

class TVxStringGrid;

class TGridInput {
 public:
  explicit TGridInput(TVxStringGrid& grid) : q(grid) {}
  TGridInput(const TGridInput&) = delete;
  TGridInput& operator=(const TGridInput&) = delete;

  // Written by the mouse-move handling: 0 none, 1 a column header that selects its column, 2 a fixed-column
  // cell that selects its row, 3 the top-left corner selecting all, 5 the selection-resize handle.
  std::uint8_t hoverZone_ = 0;
  // The grid changed the cursor itself: the cursor-change notification keeps the zone.
  bool internalCursor_ = false;
  bool fixedColSizeHover_ = false;
  bool fixedColSizing_ = false;
  bool fixedRowSizeHover_ = false;
  bool fixedRowSizing_ = false;

  // Mouse state between messages: set at a press, updated by the mouse move, cleared at the release.
  // Cells are (column, row) with (-1, -1) for none.
  bool clickPending_ = false;
  bool mouseDownActive_ = false;
  bool keepLeftColOnDrag_ = false;
  bool selectionResizing_ = false;
  fw::TGridRect origSelection_{-1, -1, -1, -1};
  fw::TGridCoord pressedCell_{-1, -1};
  bool fixedButtonDown_ = false;
  fw::TRect fixedButtonRect_{};
  bool oleDragPending_ = false;
  // The column (press in a fixed row) or row (press in a fixed column) a move would take; -1 otherwise.
  int moveFrom_ = -1;
  fw::TPoint grabOffset_{0, 0};
  fw::TGridCoord moveTarget_{-1, -1};
  // The cell whose right or bottom border lies at the press point, its extent then, the press point and
  // the point's distance from that cell's right and bottom edges.
  fw::TGridCoord sizeCell_{-1, -1};
  fw::TPoint sizeCellExtent_{0, 0};
  fw::TPoint mouseDownPos_{0, 0};
  fw::TPoint sizeGrabOffset_{0, 0};
  int fixedColSizeIndex_ = -1;
  int fixedColSizePos_ = 0;
  int fixedRowSizeIndex_ = -1;
  int fixedRowSizePos_ = 0;
  int selectAnchor_ = -1;
  bool deselectOnUp_ = false;
  bool disjunctRestart_ = false;
  int mouseDownLeftCol_ = 0;
  int lastTopRow_ = 0;
  bool controlButtonDown_ = false;
  bool autoSizedOnDblClick_ = false;
  fw::TGridCoord listViewHoverCell_{-1, -1};
  bool hoverFrozen_ = false;
  bool inMouseDown_ = false;
  // Set on the other grid while this one forwards a move to it, so that it does not forward it back.
  bool syncMoving_ = false;
  // Set by every enhanced move; the release reads it.
  bool movedInRelease_ = false;
  // Set while the grid's own MoveColumn or MoveRow runs: the framework has not moved the sizes.
  bool directMove_ = false;

  // The move, hover and release: the selection last repainted by a drag, the sizing of the press and
  // whether the selection scrolled up.
  fw::TGridRect lastSelRect_{-1, -1, -1, -1};
  bool colSized_ = false;
  bool rowSized_ = false;
  bool sizedInRelease_ = false;
  bool scrolledUpOnSelect_ = false;
  // The left release under way (column width changes in it set the sized-in-release flag)
  bool inLeftButtonUp_ = false;
  // The owner form's size SizeWithForm keeps the grid's distances to.
  int formWidth_ = 0;
  int formHeight_ = 0;

  // Key-down state: the selection the last key repainted and the cell the key went down in.
  fw::TGridRect lastInvalidatedSel_{};
  fw::TPoint keyDownCell_{-1, -1};
  // The Tab walk's cell.
  fw::TGridCoord tabAdvanceCell_{-1, -1};

 private:
  TVxStringGrid& q;
};

}  // namespace ui
