// The editor host's view of the grid: what a kind's editor and its control read and write of the grid, each the
// grid's member of the same purpose (a virtual one dispatches to a derived grid), so that they never hold the
// grid itself; and the walk of an edit's Left or Right out of its text to the neighbouring cell.
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/edit_link.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

fw::TCustomControl& TGridEditing::Owner() const { return q; }
const TGridPlatformFlags& TGridEditing::Platform() const { return q.PlatformFlags(); }

TNavigation* TGridEditing::Navigation() const { return q.Navigation(); }
TMouseActions* TGridEditing::MouseActions() const { return q.MouseActions(); }
TControlLook* TGridEditing::ControlLook() const { return q.ControlLook(); }
TSizeWhileTyping* TGridEditing::SizeWhileTyping() const { return q.SizeWhileTyping(); }
fw::TGridOptions TGridEditing::Options() const { return q.Options(); }
TGridLook TGridEditing::Look() const { return q.Look(); }
int TGridEditing::CurrentStyle() const { return q.CurrentStyle(); }
const TControlFaceColors& TGridEditing::FaceColors() const { return q.FaceColors(); }
// Either grid setting is enough to make an editor treat the cell's text as wrapping.
bool TGridEditing::WrapsText() const { return q.WordWrap() || q.Multilinecells; }
TEditorTextSettings TGridEditing::TextSettings() const {
  // The values are given by position, so their order has to follow the fields of
  // TEditorTextSettings.
  return TEditorTextSettings{q.MaxComboLength, q.ExcelStyleDecimalSeparator, q.Lookup, q.LookupCaseSensitive,
                             q.LookupHistory};
}
fw::TStringList* TGridEditing::LookupItems() { return q.LookupItems(); }
UINT TGridEditing::WheelMessage() const { return q.WheelMessage(); }
fw::TCustomImageList* TGridEditing::Images() const { return q.GridImages(); }

TEditorSettings TGridEditing::Settings() const {
  // Built anew on each call. The navigation, look and similar members point at the grid's live
  // objects, while options, style and text settings are values as of this call, so an editor
  // should ask again instead of keeping the result.
  return TEditorSettings{.navigation = Navigation(),
                         .mouseActions = MouseActions(),
                         .controlLook = ControlLook(),
                         .sizeWhileTyping = SizeWhileTyping(),
                         .options = Options(),
                         .look = Look(),
                         .style = CurrentStyle(),
                         .faceColors = &FaceColors(),
                         .platform = &Platform(),
                         .wrapsText = WrapsText(),
                         .text = TextSettings(),
                         .editLimit = q.GetEditLimit(),
                         .lookupItems = q.LookupItems(),
                         .wheelMessage = WheelMessage(),
                         .images = Images(),
                         .cellMargin = q.CellMargin(),
                         .floatFormat = q.FloatFormat};
}

// The reference is to the grid's own event members, so a handler assigned later is seen without
// asking again.
TCellEditorEvents& TGridEditing::Events() { return q; }
void TGridEditing::Relay(TGridRelay relay) {
  switch (relay) {
    case TGridRelay::CheckBoxChecked:
    case TGridRelay::CheckBoxUnchecked:
      // Both check box relays share this call, and the comparison turns the relay into the checked
      // flag. The column is the real one, not the displayed one.
      q.CheckBoxClick(q.GetRealCol(), q.Row(), relay == TGridRelay::CheckBoxChecked);
      return;
    case TGridRelay::ColorChosen:
      q.ColorSelect();
      return;
    case TGridRelay::ImageChosen:
      q.ImageSelect();
      return;
    case TGridRelay::RichSelectionMoved:
      q.RichEditSelectionChanged();
      return;
    case TGridRelay::SelectionRetold: {
      // Nothing is moved: the selection as it stands is passed to SelectionChanged once more.
      const fw::TGridRect selection = q.Selection();
      q.SelectionChanged(selection.Left, selection.Top, selection.Right, selection.Bottom);
      return;
    }
  }
}
std::string TGridEditing::EllipsClick(const std::string& text) { return q.EllipsClick(text); }

TRealCell TGridEditing::CurrentCell() const { return q.CurrentRealCell(); }
TRealCol TGridEditing::RealOf(TDisplCol col) const { return q.RealOf(col); }
bool TGridEditing::CheckValue(const std::string& value) { return q.ValidateCell(value); }
bool TGridEditing::CheckWideValue(const std::wstring& value) { return q.ValidateWideCell(value); }

std::string TGridEditing::CellText(TRealCol col, TDisplRow row, TCellTextForm form) {
  switch (form) {
    case TCellTextForm::Raw: {
      // Raw text is read at the base cell, so any cell of a merged area gives the text of the
      // whole area.
      const TRealCell base = q.BaseCellOf(col, row);
      return q.GetRawCellText(base.Col.Index(), base.Row.Index());
    }
    case TCellTextForm::ForEdit:
      // GetEditText counts columns as displayed, so the real column is converted first; the Shown
      // form below passes it unconverted.
      return q.GetEditText(q.DisplOf(col).Index(), row.Index());
    case TCellTextForm::Shown:
      break;
  }
  return q.GetCellEx(col.Index(), row.Index());
}

void TGridEditing::SetCellText(TRealCol col, TDisplRow row, const std::string& text, TCellWrite how) {
  switch (how) {
    case TCellWrite::AsEdited: {
      // An edited text goes to the base cell, and its real column is turned into a display column,
      // as SetEditText expects.
      const TRealCell base = q.BaseCellOf(col, row);
      q.SetEditText(q.DisplOf(base.Col).Index(), base.Row.Index(), text);
      return;
    }
    case TCellWrite::WrittenBack:
      q.SetEditTextDispl(col.Index(), row.Index(), text);
      return;
    case TCellWrite::Plain:
      break;
  }
  // The scope needs a name so that it lasts until the write is done. Inside the run the changed
  // text counts as the edit's own; outside one it would be taken for another writer's and replace
  // the text the value is checked against.
  const fw::PairedScope own = OwnWriteRun();
  q.SetCellEx(col.Index(), row.Index(), text);
}

std::wstring TGridEditing::CellWideText(TRealCol col, TDisplRow row) {
  return q.GetCellWideText(col.Index(), row.Index());
}
void TGridEditing::SetCellWideText(TRealCol col, TDisplRow row, const std::wstring& text) {
  StoreWideTextAtBase(col.Index(), row.Index(), text);
  // The text is stored by real column, but the area to redraw is named by display column.
  q.InvalidateCellArea(q.DisplOf(col).Index(), row.Index());
}

TCellLook TGridEditing::CellLook(TRealCol col, TDisplRow row) {
  TCellLook look;
  look.type = q.GetCellType(col.Index(), row.Index());
  // For a shape cell the colour is the shape's value, for any other the cell's brush. SetCellLook
  // makes the same choice, so a colour read here can be written back to where it came from.
  look.color = look.type == ctShape ? q.GetShapeValue(col.Index(), row.Index())
                                    : q.GetCellBrushColor(col.Index(), row.Index());
  if (look.type == ctImageList && !q.GetCellImageIndex(col.Index(), row.Index(), look.imageIndex)) {
    // A failed lookup is reported as -1, whatever the call left in the field.
    look.imageIndex = -1;
  }
  return look;
}

void TGridEditing::SetCellLook(TRealCol col, TDisplRow row, const TCellLook& look) {
  // Only differences from the present look are written. The cell's own type decides where they go;
  // the type in the look passed in is ignored, so this cannot change a cell's type.
  const TCellLook now = CellLook(col, row);
  if (look.color != now.color) {
    if (now.type == ctShape) {
      q.SetShapeValue(col.Index(), row.Index(), look.color);
    } else {
      q.SetCellBrushColor(col.Index(), row.Index(), look.color);
    }
  }
  if (now.type == ctImageList && look.imageIndex != now.imageIndex) {
    q.SetCellImageIndex(col.Index(), row.Index(), look.imageIndex);
    q.RepaintCell(q.DisplOf(col).Index(), row.Index());
  }
}

TEditLink* TGridEditing::EditLink() const { return q.EditLink(); }
void TGridEditing::BindEditLink(TEditLink& link) {
  link.Grid = &q;
  // The current real column is taken to the base cell of its merged area and then to a display
  // column, so the link is told the column where the area starts.
  link.EditCol = q.RealToDisplCol(q.BaseCellOf(q.GetRealCol(), q.Row()).X);
  link.EditRow = q.Row();
}

fw::TRect TGridEditing::CellRect(TRealCol col, TDisplRow row) {
  // The grid wants a display column here, so after columns are moved the same real column gives
  // the rectangle at its new place.
  return q.CellRect(q.DisplOf(col).Index(), row.Index());
}
int TGridEditing::RowHeight(TDisplRow row) { return q.RowHeights(row.Index()); }
void TGridEditing::SetRowHeight(TDisplRow row, int height) { q.SetRowHeights(row.Index(), height); }

void TGridEditing::CloseEditor() {
  // The write-back hides the control, which leaves the focus and asks to close the editor from its exit: that
  // end is the one under way, whatever the kind.
  if (!WritingBack()) q.HideCellEditor();
}
void TGridEditing::OpenEditor() { q.ShowCellEdit(); }
void TGridEditing::RestoreValueBeforeEdit() { q.RestoreEditOriginal(); }
void TGridEditing::TabAdvance(bool backward) { q.TabAdvance(backward); }

// A neighbour with a control of its own becomes current once the text passes the check; otherwise the grid takes
// the focus and advances left or right as Enter would.
void TGridEditing::WalkToNeighbour(bool right, const std::string& text) {
  const int realCol = q.GetRealCol();
  // A step to the right has to clear a merged cell: from column 3 with a span X of 2 the target is
  // 6, and with 0 it is 4. A step to the left is always one column.
  const int span = right ? q.CellSpan(realCol, q.Row()).X + 1 : 1;
  // Fixed columns bound the walk on both sides: with 10 columns and one fixed at the right, column
  // 8 is the last one to walk to.
  const bool atLimit = right ? q.Col() >= q.ColCount() - 1 - q.FixedRightCols() : q.Col() <= q.FixedCols();
  const int target = right ? q.Col() + span : q.Col() - span;
  if (!atLimit && q.IsControlCell(q.DisplToRealCol(target), q.Row())) {
    // A refused text leaves the editor open and the cell current. When it passes, the editor is
    // hidden before the column changes, so its write-back still belongs to the cell being left.
    if (q.ValidateCell(text)) {
      q.HideCellEditor();
      q.SetCol(target);
    }
    return;
  }
  // Moving the focus to the grid makes the editor's control run its exit, which closes the edit
  // before the advance starts.
  if (q.CanFocus()) q.SetFocus();
  TNavigation* navigation = q.Navigation();
  const TAdvanceDirection direction = navigation->AdvanceDirection();
  // The direction is borrowed for this one advance and put back right after, so the program's own
  // setting holds again before an editor is opened.
  navigation->SetAdvanceDirection(adLeftRight);
  q.AdvanceEdit(q.Col(), q.Row(), true, true, right, false, true);
  navigation->SetAdvanceDirection(direction);
  if (navigation->CursorWalkAlwaysEdit()) q.ShowCellEdit();
}

}  // namespace ui
