// A press on a cell kind: always-visible spin buttons, node glyphs, radio groups, column 0 of a grid with
// nodes, the start of an OLE drag, ratings, in-cell and expand buttons; and the pick of a radio-group item.
#include <algorithm>

#include "framework/rtl/arith.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr int kSpinButtonWidth = 18;
// Each 9 pixels of a rating cell is half a point.
constexpr double kRatingHalfPointWidth = 9.0;
constexpr int kThemedRadioSize = 16;

}  // namespace

bool TVxStringGrid::PressCellKind(int c, int r, int X, int Y, fw::TShiftState single) {
  const int rc = RealColIndex(c);
  const fw::TRect rect = CellRect(c, r);
  const int fixedRows = TBaseGrid::FixedRows();

  if (ControlLook()->SpinButtonsAlwaysVisible() && HasSpinEdit(c, r) && X > rect.Right - kSpinButtonWidth) {
    if (Y > rect.Top + (rect.Bottom - rect.Top) / 2) {
      spinDownPressed_ = true;
    } else {
      spinUpPressed_ = true;
    }
  }

  const bool nodeGlyph = c == 0 && RowIsNode(r) && HitsNodeGlyph(r, X);
  if (nodeGlyph && r < fixedRows && MouseActions()->NodeAllExpandContract()) {
    TCellGraphic* node = NodeGraphicOf(r);
    if (node != nullptr) {
      if (node->CellBoolean) {
        ExpandAllNodes();
      } else {
        ContractAllNodes();
      }
      node->CellBoolean = !node->CellBoolean;
    }
  }
  if (nodeGlyph && r >= fixedRows) {
    if (OnMouseDown) OnMouseDown(this, fw::mbLeft, single, X, Y);
    if (OnClickCell) OnClickCell(this, r, c);
    const int realRow = RealRowIndex(r);
    bool allow = true;
    if (IsNodeContracted(r)) {
      if (OnBeforeExpandNode) OnBeforeExpandNode(this, r, realRow, allow);
      if (allow) {
        ExpandNode(realRow);
        if (OnExpandNode) OnExpandNode(this, r, realRow);
      }
    } else {
      if (OnBeforeContractNode) OnBeforeContractNode(this, r, realRow, allow);
      if (allow) {
        ContractNode(realRow);
        if (OnContractNode) OnContractNode(this, r, realRow);
      }
    }
    if (MouseActions()->MoveRowOnNodeClick()) SetRow(r);
    return true;
  }

  if (IsRadio(rc, r) && (CanEditCell(rc, r) || ControlLook()->RadioAlwaysActive())) {
    HideCellEditor();
    ClickRadioGroup(rc, r, X - rect.Left, Y - rect.Top);
    if (CanFocus()) SetFocus();
    return true;
  }

  const fw::TGridOptions options = Options();
  if (c == 0 && r >= fixedRows && NodeCount() > 0 && !MouseActions()->RowSelect() &&
      !options.Contains(fw::goRowSizing)) {
    if (OnMouseDown) OnMouseDown(this, fw::mbLeft, single, X, Y);
    if (OnClickCell) OnClickCell(this, r, 0);
    return true;
  }

  const bool headerPress = r < fixedRows;
  const bool nearEdge = X - rect.Left < kCellEdgeMargin || rect.Right - X < kCellEdgeMargin;
  if ((IsSelected(c, r) || (headerPress && !EnhRowColMove)) && !options.Contains(fw::goEditing) && !IsButton(rc, r) &&
      !HasCheckBox(rc, r) && DragDropSettings()->OleDropSource &&
      !(headerPress && (MouseActions()->ColSelect() || MouseActions()->AllSelect())) && c >= FixedCols() &&
      !(nearEdge && options.Contains(fw::goColSizing))) {
    if (CanFocus()) SetFocus();
    if (OnMouseDown) OnMouseDown(this, fw::mbLeft, single, X, Y);
    input_->oleDragPending_ = true;
    if (OnClickCell) OnClickCell(this, r, c);
    return true;
  }

  if (IsRating(rc, r) && CanEditCell(rc, r)) {
    HideCellEditor();
    double rate = static_cast<double>(fw::Round((X - rect.Left) / kRatingHalfPointWidth)) / 2.0;
    if (RatingChange(rc, r, rate)) {
      SetFloats(rc, r, rate);
      RepaintCell(c, r);
    }
    return true;
  }

  const auto pressButton = [&](const fw::TRect& button) {
    HideCellEditor();
    if (!IsFixed(c, r) && (c != Col() || r != Row())) {
      const FlagScope simulated(simulatedClick_);
      MoveColRow(c, r, true, false);
    }
    if (!PointInside(button, X, Y)) return false;
    SetButtonDown(c, r, true);
    input_->pressedCell_ = fw::TGridCoord{c, r};
    SetMouseCapture(true);
    if (OnClickCell) OnClickCell(this, r, c);
    return true;
  };
  if (IsButton(rc, r) && pressButton(GetCellGraphicRect(c, r))) return true;
  if (IsExpand(rc, r) && pressButton(GetExpandRect(rc, r))) return true;
  return false;
}

void TVxStringGrid::ClickRadioGroup(int col, int row, int dx, int dy) {
  fw::TCanvas* canvas = Canvas();
  GetCellColor(col, row, canvas->Font(), canvas->Brush(), fw::TGridDrawState{});
  const fw::TPoint base = BaseCellOf(col, row);
  TCellGraphic* graphic = GetCellGraphic(base.X, base.Y);
  if (graphic == nullptr || graphic->CellType != ctRadio) return;
  const fw::TStrings* items = graphic->CellContent.As<fw::TStrings>();
  if (items == nullptr) return;
  if (!IsFixed(RealToDisplCol(base.X), base.Y)) {
    const FlagScope simulated(simulatedClick_);
    MoveColRow(RealToDisplCol(base.X), base.Y, true, false);
  }
  const int radioSize = ControlLook()->ControlStyle() >= TControlStyle::csWinXP ? kThemedRadioSize
                                                                                  : ControlLook()->RadioSize();
  int picked = -1;
  int end = 0;
  for (int i = 0; i < items->Count() && picked < 0; ++i) {
    const int previous = end;
    if (graphic->CellBoolean) {
      end += canvas->TextWidth(items->Strings(i)) + radioSize;
      if (previous < dx && dx < end) picked = i;
    } else {
      end += std::max(radioSize, canvas->TextHeight("gh"));
      if (previous < dy && dy < end) picked = i;
    }
  }
  if (picked < 0) return;
  if (graphic->CellIndex == -1) {
    SetCellEx(base.X, base.Y, items->Strings(picked));
  } else {
    graphic->CellIndex = picked;
  }
  SetCellEx(base.X, base.Y, GetCellEx(base.X, base.Y));
  SetRadioIndex(base.X, base.Y, picked);
  if (OnRadioClick) OnRadioClick(this, RealToDisplCol(base.X), base.Y, picked);
}

}  // namespace ui
