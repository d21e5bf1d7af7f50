// A press on a cell kind: always-visible spin buttons, node glyphs, radio groups, column 0 of a grid with
// nodes, the start of an OLE drag, ratings, in-cell and expand buttons; and the pick of a radio-group item.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/rtl/arith.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/settings/check_radio_places.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

// Tries the special cell kinds in a fixed order on a mouse press, and the first that claims the
// press ends the search with true. Spin buttons and the header node glyph act without claiming it,
// so later kinds are still tested. Radio groups are passed on with the press position relative to
// the cell, and the item is found by repeating the painter's layout. Moves of the current cell run
// under the simulated-click flag, while a pressed button and a pending OLE drag are remembered in
// members.
constexpr int kSpinButtonWidth = 18;

}  // namespace

bool TGridInput::PressCellKind(TDisplCol col, TDisplRow row, int X, int Y, fw::TShiftState single) {
  const int c = col.Index();
  const int r = row.Index();
  // `c` is the displayed column, for geometry and selection; `rc` is the real one, for asking what
  // the cell contains. Mixing them up picks the wrong cell once columns are hidden or moved.
  const int rc = q.RealOf(col).Index();
  const fw::TRect rect = q.CellRect(c, r);
  const int fixedRows = q.TBaseGrid::FixedRows();

  if (q.ControlLook()->SpinButtonsAlwaysVisible() && q.HasSpinEdit(rc, r) && X > rect.Right - kSpinButtonWidth) {
    // In a cell from 20 to 40 the middle is 30: a press at 35 passes false, and one at 30 or above
    // it passes true.
    if (Y > rect.Top + (rect.Bottom - rect.Top) / 2) {
      q.EditPart().PressSpinButton(false);
    } else {
      q.EditPart().PressSpinButton(true);
    }
  }

  // The nodes live in real column 0; while it is hidden no shown column holds them.
  const bool nodeColumn = rc == 0;
  const bool nodeGlyph = nodeColumn && q.RowIsNode(r) && q.HitsNodeGlyph(r, X);
  if (nodeGlyph && r < fixedRows && q.MouseActions()->NodeAllExpandContract()) {
    TCellGraphic* node = q.Model().NodeGraphicOf(TDisplRow{r});
    if (node != nullptr) {
      // The flag picks the action and is then flipped, so successive presses alternate between
      // expanding and contracting all nodes.
      if (node->CellBoolean) {
        q.ExpandAllNodes();
      } else {
        q.ContractAllNodes();
      }
      node->CellBoolean = !node->CellBoolean;
    }
  }
  if (nodeGlyph && r >= fixedRows) {
    FireEvent(Completed(), q.OnMouseDown, &q, fw::mbLeft, single, X, Y);
    FireEvent(Completed(), q.OnClickCell, &q, r, q.Model().ReportedCol(c));
    const int realRow = q.RealRowIndex(r);
    bool allow = true;
    if (q.IsNodeContracted(r)) {
      // The handler can veto by clearing `allow`; then the node stays as it is and OnExpandNode is
      // not raised.
      FireEvent(StateBefore(), q.OnBeforeExpandNode, &q, r, realRow, allow);
      if (allow) {
        q.ExpandNode(realRow);
        FireEvent(Completed(), q.OnExpandNode, &q, r, realRow);
      }
    } else {
      FireEvent(StateBefore(), q.OnBeforeContractNode, &q, r, realRow, allow);
      if (allow) {
        q.ContractNode(realRow);
        FireEvent(Completed(), q.OnContractNode, &q, r, realRow);
      }
    }
    if (q.MouseActions()->MoveRowOnNodeClick()) q.SetRow(r);
    return true;
  }

  if (q.IsRadio(rc, r) && (q.CanEditCell(rc, r) || q.ControlLook()->RadioAlwaysActive())) {
    q.HideCellEditor();
    q.ClickRadioGroup(rc, r, X - rect.Left, Y - rect.Top);
    if (q.CanFocus()) q.SetFocus();
    return true;
  }

  const fw::TGridOptions options = q.Options();
  // In a grid with nodes, a press beside the glyph in real column 0 is reported but goes no
  // further, unless row selection or row sizing needs it.
  if (nodeColumn && r >= fixedRows && q.NodeCount() > 0 && !q.MouseActions()->RowSelect() &&
      !options.Contains(fw::goRowSizing)) {
    FireEvent(Completed(), q.OnMouseDown, &q, fw::mbLeft, single, X, Y);
    FireEvent(Completed(), q.OnClickCell, &q, r, 0);
    return true;
  }

  const bool headerPress = r < fixedRows;
  const bool nearEdge = X - rect.Left < kCellEdgeMargin || rect.Right - X < kCellEdgeMargin;
  // Only marks a drag as pending. Cells with a button or check box are excluded so they keep their
  // own press, and a press near a column edge is left to column sizing.
  if ((q.IsSelected(c, r) || (headerPress && !q.EnhRowColMove)) && !options.Contains(fw::goEditing) &&
      !q.IsButton(rc, r) && !q.HasCheckBox(rc, r) && q.DragDropSettings()->OleDropSource &&
      !(headerPress && (q.MouseActions()->ColSelect() || q.MouseActions()->AllSelect())) && c >= q.FixedCols() &&
      !(nearEdge && options.Contains(fw::goColSizing))) {
    if (q.CanFocus()) q.SetFocus();
    FireEvent(Completed(), q.OnMouseDown, &q, fw::mbLeft, single, X, Y);
    oleDragPending_ = true;
    FireEvent(Completed(), q.OnClickCell, &q, r, rc);
    return true;
  }

  if (q.IsRating(rc, r) && q.CanEditCell(rc, r)) {
    q.HideCellEditor();
    // Counted from where the stars are drawn, by the painter's own placement.
    double rate = RatingAt(q.PlacedCellGraphic(col, row), q.CellMargin(), X);
    // The new rating is stored only if RatingChange agrees, but the press counts as handled either
    // way.
    if (q.RatingChange(rc, r, rate)) {
      q.SetFloats(rc, r, rate);
      q.RepaintCell(c, r);
    }
    return true;
  }

  // The editor is hidden and the cell made current even when the press misses the button; false
  // then lets the next kind be tried.
  const auto pressButton = [&](const fw::TRect& button) {
    q.HideCellEditor();
    if (!q.IsFixed(c, r) && (c != q.Col() || r != q.Row())) {
      // The scope ends with this block, so the flag covers the move alone and not the button press
      // after it.
      const FlagScope simulated(simulatedClick_);
      q.MoveColRow(c, r, true, false);
    }
    if (!PointInside(button, X, Y)) return false;
    q.SetButtonDown(c, r, true);
    pressedCell_ = TRealCell{TRealCol{rc}, TDisplRow{r}};
    // With the mouse captured, the release still arrives here when the pointer has left the grid.
    q.SetMouseCapture(true);
    FireEvent(Completed(), q.OnClickCell, &q, r, rc);
    return true;
  };
  if (q.IsButton(rc, r) && pressButton(q.GetCellGraphicRect(c, r))) return true;
  if (q.IsExpand(rc, r) && pressButton(q.GetExpandRect(rc, r))) return true;
  return false;
}

void TVxStringGrid::ClickRadioGroup(int col, int row, int dx, int dy) {
  fw::TCanvas* canvas = Canvas();
  // In a merged area the base cell holds the radio graphic, so content is read and written there,
  // whichever cell was pressed.
  const fw::TPoint base = BaseCellOf(col, row);
  TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  if (graphic == nullptr || graphic->CellType != ctRadio) return;
  const fw::TStrings* items = graphic->CellContent.As<fw::TStrings>();
  if (items == nullptr) return;
  // The items where the painter draws them (in the cell's font, as painted) when the press came: the one whose
  // stretch holds the press is picked.
  const TDisplCol displayCol = DisplOf(TRealCol{col});
  const fw::TRect cell = CellRect(displayCol.Index(), row);
  const fw::TPoint at{cell.Left + dx, cell.Top + dy};
  // The font and its zoom must be set before the items are laid out, since the layout is given
  // this canvas; another size would shift the stretches away from what is drawn.
  ApplyCellFont(base.X, RealToDisplCol(base.X), canvas->Brush(), canvas->Font(), base.Y);
  canvas->Font()->SetSize(canvas->Font()->Size() + painter_->ZoomLevel());
  const TGraphicPlacement placement = PlacedCellGraphic(displayCol, TDisplRow{row});
  const std::vector<TRadioItemBox> boxes =
      RadioGroupItems(canvas, *ControlLook(), PlatformFlags(), placement.inner, false, 1, ControlLook()->ControlStyle(),
                      items, graphic->CellBoolean, items->Count());
  int picked = -1;
  for (std::size_t i = 0; i < boxes.size() && picked < 0; ++i) {
    if (boxes[i].pick.Contains(at)) picked = static_cast<int>(i);
  }
  // Moves only after the layout is worked out, because the move may scroll the cell. It precedes
  // the test for a picked item, so a press between items still makes the cell current.
  if (!IsFixed(RealToDisplCol(base.X), base.Y)) {
    const FlagScope simulated = input_->SimulatedClickRun();
    MoveColRow(RealToDisplCol(base.X), base.Y, true, false);
  }
  if (picked < 0) return;
  // An index of -1 means the choice is kept as the cell's text: picking item 1 of Red and Green
  // stores Green. Otherwise CellIndex itself becomes 1.
  if (graphic->CellIndex == -1) {
    SetCellEx(base.X, base.Y, items->Strings(picked));
  } else {
    graphic->CellIndex = picked;
  }
  SetCellEx(base.X, base.Y, GetCellEx(base.X, base.Y));
  SetRadioIndex(base.X, base.Y, picked);
  // Reported by the real column, as the keys' pick is.
  FireEvent(Completed(), OnRadioClick, this, base.X, base.Y, picked);
}

}  // namespace ui
