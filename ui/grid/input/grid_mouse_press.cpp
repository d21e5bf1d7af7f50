// The left-button press: its steps in a fixed order, from the selection-resize handle over the cell kinds,
// merged cells, disjunct selections, links and the select zones down to the ordinary press and direct
// editing. The framework's own press runs only where a step asks for it.
#include <windows.h>
#include <windowsx.h>

#include <cstdlib>

#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_press_point.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/input/grid_mouse_geometry.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

constexpr int kResizeHandleSize = 6;
// A press this close to a cell's left or right edge belongs to the border (sizing), not the cell.
// How close to a fixed column's (row's) border the fixed sizing takes it.
constexpr int kFixedSizingMargin = 3;

bool NearSideEdge(const fw::TRect& rect, int X) {
  return X - rect.Left < kCellEdgeMargin || rect.Right - X < kCellEdgeMargin;
}

}  // namespace

bool TGridInput::InSelectionResizeHandle(int X, int Y) {
  const fw::TGridRect sel = q.Selection();
  const fw::TRect cell = q.CellRect(sel.Right, sel.Bottom);
  if (cell.Right <= cell.Left || cell.Bottom <= cell.Top) return false;
  const int left = q.BiDiMode() == fw::bdLeftToRight ? cell.Right - kResizeHandleSize : cell.Left;
  const fw::TRect handle{left, cell.Bottom - kResizeHandleSize, left + kResizeHandleSize, cell.Bottom};
  return PointInside(handle, X, Y);
}

void TGridInput::GrabSelectionResizer(fw::TMessage& Message, bool frameworkPress) {
  const fw::TGridRect sel = q.Selection();
  q.SetGridState(fw::gsSelecting);
  origSelection_ = sel;
  q.ClipboardCopySelection();
  selectionResizing_ = true;
  if (frameworkPress) FrameworkPress(Message);
  {
    // The framework moved the current cell to the point; the selection stays as it was. Its range
    // selection drags the current cell and keeps the anchor, so the anchor goes to the top-left corner
    // and the current cell to the handle's: the drag stretches the selection from its top-left.
    const FlagScope simulated(simulatedClick_);
    q.SetSelection(fw::TGridRect{sel.Left, sel.Top, sel.Left, sel.Top});
    q.MoveColRow(sel.Right, sel.Bottom, false, false);
  }
  q.MouseMove(fw::TShiftState{}, GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

void TGridInput::WMLButtonDown(fw::TMessage& Message) {
  int X = GET_X_LPARAM(Message.LParam);
  int Y = GET_Y_LPARAM(Message.LParam);
  clickPending_ = true;
  mouseDownActive_ = true;
  keepLeftColOnDrag_ = true;
  q.EditPart().ReleaseSpinButtons();

  fw::TGridOptions options = q.Options();
  TMouseActions* actions = q.MouseActions();
  if (q.SelectionResizer && q.SelectionRectangle && InSelectionResizeHandle(X, Y)) {
    GrabSelectionResizer(Message, !options.Contains(fw::goEditing) && !actions->RangeSelectAndEdit());
    Message.Result = 1;
    return;
  }

  const fw::TGridCoord at = q.MouseCoord(X, Y);
  // The shown cell under the mouse; from the merged-area lookup on, the area's shown base cell.
  TDisplCol c{at.X};
  TDisplRow r{at.Y};
  const fw::TGridRect sel = q.Selection();
  if (options.Contains(fw::goEditing) && actions->RangeSelectAndEdit()) {
    // Half-open: the selection's last column and row count as outside.
    const bool inside =
        c.Index() >= sel.Left && c.Index() < sel.Right && r.Index() >= sel.Top && r.Index() < sel.Bottom;
    if (!inside) {
      options.Exclude(fw::goEditing);
      q.SetOptions(options);
    }
  }

  bool allow = true;
  FireEvent(StateBefore(), q.OnCanClickCell, &q, r.Index(), q.Model().ReportedCol(c.Index()), allow);
  if (!allow) return;

  if (hoverZone_ == 5) {
    GrabSelectionResizer(Message, !q.Options().Contains(fw::goEditing));
    return;
  }

  const fw::TShiftState single = SingleModifier();
  const fw::TShiftState keys = fw::KeyboardShiftState();
  const bool valid = c.Index() >= 0 && r.Index() >= 0 && c.Index() < q.ColCount() && r.Index() < q.RowCount();
  if (actions->DisjunctCellSelect() && !single.Contains(fw::ssCtrl) && valid && !q.IsFixed(c.Index(), r.Index())) {
    q.Model().SelectedCells()->Clear();
    q.Invalidate();
  }

  NotePressState(c, r, X, Y);
  const bool sizeCellValid = sizeCell_.Col.Index() >= 0 && sizeCell_.Row.Index() >= 0;

  const bool fixedRowCell = c.Index() >= 0 && r.Index() >= 0 && r.Index() < q.TBaseGrid::FixedRows();
  const bool fixedColCell = c.Index() >= 0 && r.Index() >= 0 && c.Index() < q.FixedCols();

  if (c.Index() == -1 || r.Index() == -1) {
    q.HideCellEditor();
    if (!q.FixedRowAlways()) FrameworkPress(Message);
    return;
  }

  const TDisplCol origCol = c;
  const TDisplRow origRow = r;
  // The shown cell of the merged area clicked; the area itself is found at the clicked cell's real column.
  const fw::TPoint base = q.ShownBaseCellOf(c, r);
  c = TDisplCol{base.X};
  r = TDisplRow{base.Y};
  if (actions->CaretPositioning()) q.EditPart().SetCaretPositionRequest(true);

  if (StartFixedSizing(X, Y)) return;

  const bool isFixed = q.IsFixed(c.Index(), r.Index());
  if (fixedRowCell || fixedColCell || isFixed) q.HideCellEditor();
  const bool otherFixed = isFixed && !fixedRowCell && !fixedColCell;

  if (q.FixedAsButtons && options.Contains(fw::goFixedVertLine) && options.Contains(fw::goFixedHorzLine) && q.Ctl3D() &&
      (fixedRowCell || fixedColCell || otherFixed) && !(q.RowIsNode(r.Index()) && q.HitsNodeGlyph(r.Index(), X))) {
    PressFixedButton(c, r);
  }

  if (PressCellKind(c, r, X, Y, single)) return;

  const TRealCol rc = q.RealOf(c);
  // The point as pressed: the framework's press of a merged cell is moved into its base cell below, but what the
  // grid hits itself (a link, a check box, a radio button) is judged where the mouse was.
  const int pressX = X;
  const int pressY = Y;
  if (!isFixed && !q.OnMouseDown && q.IsMergedCell(rc.Index(), r.Index())) {
    PressAtAreaBase(Message, c, r, origCol, X, Y);
  }

  if (c.Index() >= q.ColCount() || r.Index() >= q.RowCount()) {
    FrameworkPress(Message);
    return;
  }

  if (sizeCellValid) {
    const fw::TRect sizeRect = q.CellRect(sizeCell_.Col.Index(), sizeCell_.Row.Index());
    sizeGrabOffset_ = fw::TPoint{mouseDownPos_.X - sizeRect.Right, mouseDownPos_.Y - sizeRect.Bottom};
  } else {
    sizeGrabOffset_ = mouseDownPos_;
  }

  if (PressDisjunctSelection(Message, c, r, keys, sel)) return;

  if (PressLinkOrControl(c, r, origCol, origRow, pressX, pressY)) return;
  moveFromCol_ = TDisplCol{-1};
  moveFromRow_ = TDisplRow{-1};
  if (PressZone(c, r, keys)) return;
  const fw::TRect cellRect = NoteMoveSource(c, r, fixedRowCell, fixedColCell, X, Y);

  bool canEdit = q.Options().Contains(fw::goEditing) || actions->RangeSelectAndEdit();
  q.CanEditCellEx(rc.Index(), r.Index(), canEdit);
  if (PressCheckOrRadio(c, r, pressX, pressY, canEdit)) return;

  PressCellForEdit(Message, TCellPress{c, rc, r, origCol, origRow, X, Y, cellRect, isFixed, otherFixed, canEdit});
}

// The press on a cell past the cell kinds, links, zones and check boxes: direct editing closes an open editor
// first, a press beside the current cell of range-select-and-edit selects, a fixed cell by the fixed query alone
// reports the click, any other goes through the framework's press and, where the settings ask, opens the
// editor.
void TGridInput::PressCellForEdit(fw::TMessage& Message, const TCellPress& press) {
  TMouseActions* actions = q.MouseActions();
  const TDisplCol c = press.Col;
  const TDisplRow r = press.Row;
  const int X = press.X;
  const int Y = press.Y;
  const fw::TRect& cellRect = press.Rect;
  const bool canEdit = press.CanEdit;
  const TRealCol rc = press.RealCol;
  const bool normal = !press.Fixed;
  const bool alwaysDropDown =
      normal && q.ControlLook()->DropDownAlwaysVisible() && q.HasComboBox(rc.Index(), r.Index());
  const bool dblClickOnly = actions->EditOnDblClickOnly();
  const bool direct = normal && (canEdit || (dblClickOnly && alwaysDropDown)) &&
                      (actions->DirectEdit() || alwaysDropDown);
  if (direct) {
    q.HideCellEditor();
    if (q.CanFocus()) q.SetFocus();
  }

  const fw::TGridRect now = q.Selection();
  const bool inCurrent = PointInside(cellRect, X, Y) && now.Left == c.Index() && now.Right == c.Index() &&
                         now.Top == r.Index() && now.Bottom == r.Index();
  bool endSelecting = false;
  if (!inCurrent && actions->RangeSelectAndEdit() && normal && !canEdit) {
    fw::TGridOptions current = q.Options();
    current.Exclude(fw::goEditing);
    q.SetOptions(current);
    endSelecting = true;
  }

  if (press.OtherFixed) {
    const TFloatingFooter* footer = q.FloatingFooter();
    const bool footerRow =
        footer->Visible() && footer->FooterStyle() == fsFixedLastRow && r.Index() == q.RowCount() - 1;
    if (!footerRow) FireEvent(Completed(), q.OnClickCell, &q, r.Index(), q.Model().ReportedCol(c.Index()));
    return;
  }

  PressCell(Message, c, r, X);
  if (q.IsMergedCell(rc.Index(), r.Index()) && normal && (inCurrent || actions->DirectEdit()) && canEdit) {
    q.ShowCellEdit();
  }

  if (direct && X >= cellRect.Left + kCellEdgeMargin && X <= cellRect.Right - kCellEdgeMargin &&
      !q.IsControlCell(rc.Index(), r.Index())) {
    if (dblClickOnly && alwaysDropDown) {
      fw::TGridOptions current = q.Options();
      current.Include(fw::goEditing);
      q.SetOptions(current);
      if (q.CanFocus()) q.SetFocus();
    }
    DirectEditPressed(c, r, press.OrigCol, press.OrigRow);
  }
  if (endSelecting) q.SetGridState(fw::gsSelecting);
}

// The state a press starts: the lookup text and the move targets cleared, the pressed cell and OLE drag
// forgotten, the left column and top row, the cell whose border a sizing would take and its extent, the point.
void TGridInput::NotePressState(TDisplCol c, TDisplRow r, int X, int Y) {
  q.ForgetLookupText();
  moveTargetCol_ = TDisplCol{-1};
  moveTargetRow_ = TDisplRow{-1};
  oleDragPending_ = false;
  pressedCell_ = TRealCell{};
  mouseDownLeftCol_ = TDisplCol{q.LeftCol()};
  lastTopRow_ = TDisplRow{q.TopRow()};

  fw::TGridCoord sized{};
  if (c.Index() == 0 && r.Index() != 0) {
    sized = q.MouseCoord(X, Y - 4);
  } else if (r.Index() == 0) {
    sized = q.MouseCoord(X - 5, Y);
  } else {
    sized = q.MouseCoord(X - 5, Y - 4);
  }
  sizeCell_ = TDisplCell{TDisplCol{sized.X}, TDisplRow{sized.Y}};
  if (q.Look() == glListView && IsCellHit(listViewHoverCell_)) {
    q.RepaintCell(listViewHoverCell_.Col.Index(), listViewHoverCell_.Row.Index());
  }
  if (sizeCell_.Col.Index() >= 0 && sizeCell_.Row.Index() >= 0) {
    sizeCellExtent_ = fw::TPoint{q.ColWidths(sizeCell_.Col.Index()), q.RowHeights(sizeCell_.Row.Index())};
  }
  mouseDownPos_ = fw::TPoint{X, Y};
}

// A press on the sizing zone of a fixed column's (row's) border starts sizing it: its line is drawn at the
// point and the border under it found.
bool TGridInput::StartFixedSizing(int X, int Y) {
  if (fixedColSizeHover_) {
    fixedColSizing_ = true;
    fixedColSizePos_ = X;
    q.DrawColSizeLine(X);
    int start = 0;
    for (int i = 0; i < q.FixedCols(); ++i) {
      if (std::abs(start + q.ColWidths(i) - X) < kFixedSizingMargin) fixedColSizeIndex_ = TDisplCol{i};
      start += q.ColWidths(i) + 1;
    }
    return true;
  }
  if (fixedRowSizeHover_) {
    fixedRowSizing_ = true;
    fixedRowSizePos_ = Y;
    q.DrawRowSizeLine(Y);
    int start = 0;
    for (int i = 0; i < q.TBaseGrid::FixedRows(); ++i) {
      if (std::abs(start + q.RowHeights(i) - Y) < kFixedSizingMargin) fixedRowSizeIndex_ = TDisplRow{i};
      start += q.RowHeights(i) + 1;
    }
    return true;
  }
  return false;
}

// A fixed cell drawn as a button goes down under the press.
void TGridInput::PressFixedButton(TDisplCol c, TDisplRow r) {
  fixedButtonRect_ = q.CellRect(c.Index(), r.Index());
  pressedCell_ = TRealCell{q.RealOf(c), r};
  fixedButtonDown_ = true;
  if (q.HandleAllocated()) {
    const fw::WindowDC dc(q.Handle());
    RECT edge{fixedButtonRect_.Left, fixedButtonRect_.Top, fixedButtonRect_.Right, fixedButtonRect_.Bottom};
    DrawEdge(dc.Get(), &edge, BDR_SUNKENINNER, BF_RECT);
  }
}

// A press in a merged area is a press on its base cell: the point (and the message's) moves inside the base
// cell, at the pressed column's place for a right-to-left grid. A base that does not show (scrolled out of view)
// keeps the press where it was, on the area's shown part: the cell it enters is the area's base all the same.
void TGridInput::PressAtAreaBase(fw::TMessage& Message, TDisplCol c, TDisplRow r, TDisplCol origCol, int& X, int& Y) {
  fw::TPoint at;
  if (!CellPressPoint(q.CellRect(c.Index(), r.Index()), at)) return;
  X = at.X;
  Y = at.Y;
  if (q.BiDiMode() != fw::bdLeftToRight) {
    for (int col = c.Index(); col < origCol.Index(); ++col) X += q.ColWidths(col);
  }
  Message.LParam = MAKELPARAM(X, Y);
}

// The disjunct row and column selections at a press: Shift extends the range (the press ends there), Ctrl (or
// the no-Ctrl row selection) toggles at the release, a plain press starts them anew.
bool TGridInput::PressDisjunctSelection(fw::TMessage& Message, TDisplCol c, TDisplRow r, fw::TShiftState keys,
                                        const fw::TGridRect& sel) {
  TMouseActions* actions = q.MouseActions();
  if (actions->DisjunctRowSelect() && r.Index() >= q.TBaseGrid::FixedRows() &&
      (c.Index() > 0 || !actions->HotmailRowSelect())) {
    if (keys.Contains(fw::ssShift)) {
      FrameworkPress(Message);
      q.SetSelection(fw::TGridRect{c.Index(), r.Index(), sel.Left, sel.Top});
      return true;
    }
    if (keys.Contains(fw::ssCtrl) || actions->DisjunctRowSelectNoCtrl()) {
      deselectOnUp_ = q.Model().ShownRowSelected(r);
    } else {
      disjunctRestart_ = true;
      if (!keys.Contains(fw::ssAlt)) q.ClearRowSelect();
    }
  }
  if (actions->DisjunctColSelect() && c.Index() >= q.FixedCols()) {
    if (keys.Contains(fw::ssCtrl)) {
      deselectOnUp_ = q.GetColSelect(c.Index());
    } else {
      disjunctRestart_ = true;
      q.ClearColSelect();
    }
  }
  return false;
}

// Direct editing: the move to the pressed cell asks its changing events, then the editor opens on the cell
// pressed (the area's base when a merged area was pressed off its base).
void TGridInput::DirectEditPressed(TDisplCol c, TDisplRow r, TDisplCol origCol, TDisplRow origRow) {
  bool change = true;
  const int oldRow = q.Row();
  const int oldCol = q.Col();
  // The columns reported are the real ones.
  const int oldReal = q.Model().ReportedCol(oldCol);
  const int newReal = q.Model().ReportedCol(c.Index());
  if (oldRow != r.Index()) FireEvent(StateBefore(), q.OnRowChanging, &q, oldRow, r.Index(), change);
  if (oldCol != c.Index()) FireEvent(StateBefore(), q.OnColChanging, &q, oldReal, newReal, change);
  if (oldRow != r.Index() || oldCol != c.Index()) {
    FireEvent(StateBefore(), q.OnCellChanging, &q, oldRow, oldReal, r.Index(), newReal, change);
  }
  if (!change) return;
  const bool origIsBase = q.IsBaseCell(q.RealOf(origCol).Index(), origRow.Index());
  const TDisplCol editCol = origIsBase ? origCol : c;
  const TDisplRow editRow = origIsBase ? origRow : r;
  q.SetSelection(fw::TGridRect{editCol.Index(), editRow.Index(), editCol.Index(), editRow.Index()});
  q.SaveEditOriginal(editCol.Index(), editRow.Index());
  q.ShowEditor();
}

void TGridInput::PressCell(fw::TMessage& Message, TDisplCol col, TDisplRow row, int X) {
  TMouseActions* actions = q.MouseActions();
  const bool atEdge = row.Index() == q.TopRow() + q.VisibleRowCount() ||
                      col.Index() == q.LeftCol() + q.VisibleColCount() ||
                      (col.Index() == q.LeftCol() && q.LeftCol() > q.FixedCols());
  const bool holdUpdates = q.Options().Contains(fw::goRowSelect) && q.Navigation()->KeepHorizScroll();
  fw::PairedScope update;
  if (holdUpdates) update = q.UpdateLock();
  if (!q.Model().SelectionHidden()) {
    const fw::PairedScope alwaysEditBack(
        [this, alwaysEdit = q.Navigation()->AlwaysEdit()] { q.Navigation()->SetAlwaysEdit(alwaysEdit); });
    q.Navigation()->SetAlwaysEdit(false);
    const bool wasEditing = q.Editing();
    FrameworkPress(Message);
    // Taking the focus from the text editor ended its edit. The view may have scrolled meanwhile (the current
    // row kept above the search bar), so the press can land on no cell and hide nothing: the editor must not
    // stay over a grid that edits nothing.
    if (wasEditing && !q.Editing() && q.EditorMode()) q.HideEditor();
  }
  if (holdUpdates) {
    q.SetLeftCol(mouseDownLeftCol_.Index());
    update.Close();
  }
  if (q.GridState() == fw::gsSelecting && atEdge && actions->NoAutoRangeScroll()) q.SetGridState(fw::gsNormal);
  if (q.TopRow() != lastTopRow_.Index() && actions->NoScrollOnPartialRow()) {
    q.SetTopRow(lastTopRow_.Index());
    if (q.HandleAllocated()) SendMessageA(q.Handle(), WM_LBUTTONUP, 0, 0);
  }
  const bool fixedRowCell = row.Index() < q.TBaseGrid::FixedRows();
  const bool onBorder = fixedRowCell && q.Options().Contains(fw::goColSizing) &&
                        NearSideEdge(q.CellRect(col.Index(), row.Index()), X);
  if (!onBorder) FireEvent(Completed(), q.OnClickCell, &q, row.Index(), q.Model().ReportedCol(col.Index()));
  // A press that a refused value kept on its cell leaves that edit's texts alone.
  if (q.OnCellValidate && !q.EditPart().CurrentCellEditPending()) {
    q.SaveEditOriginal(q.Col(), q.Row());
    q.EditPart().ForgetValidatedValue();
  }
}

}  // namespace ui
