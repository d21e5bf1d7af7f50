// The grid's WM_KEYDOWN: scroll-only moves, the keys that switch editing on, control cells, Home and End,
// nodes, row-select scrolling and Tab, then around the framework's own cursor movement the fixed-cell
// skipping, appending, the search footer, the clipboard keys, row insertion and deletion, select-all and
// the disjunct selections.
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "framework/forms/form.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/footer_panel.h"
#include "ui/grid/model/search_panel.h"
#include "ui/grid/model/string_grid.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/show_modified.h"

namespace ui {

namespace {

bool IsMoveKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

void TVxStringGrid::FireKeyDown(WORD key, fw::TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

bool TVxStringGrid::CurrentCellHasControlTag() {
  const std::string text = GetCellEx(GetRealCol(), Row());
  if (CellTextType(text, true) != kCellHTML) return false;
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find("<CONTROL") != std::string::npos;
}

void TVxStringGrid::WMKeyDown(fw::TMessage& Message) {
  WORD key = static_cast<WORD>(Message.WParam);
  const fw::TShiftState shift = fw::KeyboardShiftState();
  const bool ctrl = shift.Contains(fw::ssCtrl);
  const bool shiftDown = shift.Contains(fw::ssShift);
  const int oldLeftCol = LeftCol();
  input_->lastInvalidatedSel_ = Selection();
  const bool keepHorz = (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) &&
                        Options().Contains(fw::goRowSelect) && LeftCol() != FixedCols() &&
                        Navigation()->KeepHorizScroll();

  if (Navigation()->MoveScrollOnly() && KeyDownScrollOnly(Message, key)) return;
  if (KeyDownEditSwitches(Message, key, shift)) return;
  if ((key == VK_RETURN || key == VK_SPACE) && IsControlCell(GetRealCol(), Row())) KeyDownControlCell(key);
  if ((key == VK_HOME || key == VK_END) && !ctrl && KeyDownHomeEnd(Message, key, shift, oldLeftCol)) return;
  if ((key == VK_RIGHT || key == VK_LEFT) && RowIsNode(Row()) && IsMergedCell(GetRealCol(), Row())) {
    if (key == VK_RIGHT) {
      ExpandNode(RealRowIndex(Row()));
    } else {
      ContractNode(RealRowIndex(Row()));
    }
  }
  if ((key == VK_LEFT || key == VK_RIGHT) && KeyDownScrollColumns(Message, key, shift)) return;
  if (key == VK_TAB && Options().Contains(fw::goTabs)) {
    TabAdvance(shiftDown);
    const fw::TGridRect sel = Selection();
    if (sel != input_->lastInvalidatedSel_) SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
    return;
  }

  if (Navigation()->SkipFixedCells()) KeyDownSkipFixed(key, shift);
  if (key == VK_DOWN && IsLastRow() && Navigation()->AppendOnArrowDown()) AppendRow();
  if (SelectionRectangle && Selection() != input_->lastInvalidatedSel_) {
    InvalidateGridRect(Selection());
    input_->lastInvalidatedSel_ = Selection();
  }

  // The search footer keeps the last row above it.
  const bool footer = SearchFooterVisible() && TopRow() >= RowCount() - VisibleRowCount();
  const bool lastRow = Row() == RowCount() - 1;
  bool footerLock = false;
  fw::PairedScope footerUpdate;
  const int topRowBefore = TopRow();
  if (footer) {
    if (key == VK_DOWN && lastRow) {
      ScrollAboveSearchFooter();
      Message.Result = 1;
      FireKeyDown(key, shift);
      return;
    }
    if ((key == VK_RIGHT && lastRow && Col() == ColCount() - 1) ||
        (key == VK_LEFT && lastRow && Col() == FixedCols())) {
      Message.Result = 1;
      FireKeyDown(key, shift);
      return;
    }
    const bool plainKey = key != VK_SHIFT && key != VK_MENU && !IsMoveKey(key);
    if ((lastRow && (key == VK_NEXT || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN)) ||
        plainKey) {
      footerUpdate = UpdateLock();
      footerLock = true;
    }
  }
  fw::PairedScope horzUpdate;
  if (keepHorz) horzUpdate = UpdateLock();

  Message.WParam = key;
  TBaseGrid::WndProc(Message);

  if (footerLock) {
    const bool plainKey = key != VK_SHIFT && key != VK_MENU && !IsMoveKey(key);
    if (plainKey && TopRow() >= RowCount() - VisibleRowCount()) SetTopRow(topRowBefore);
    footerUpdate.Close();
  }
  if (SearchFooterVisible() && Row() == RowCount() - 1 &&
      (key == VK_NEXT || key == VK_END || key == VK_LEFT || key == VK_RIGHT || key == VK_DOWN)) {
    const int limit = ClientRect().Bottom - (FooterPanel() != nullptr ? FooterPanel()->Height() : 0) + 2;
    for (int guard = RowCount(); guard > 0 && CellRect(Col(), Row()).Bottom > limit; --guard) {
      const int top = TopRow();
      SetTopRow(top + 1);
      if (TopRow() == top) break;
    }
  }
  if (keepHorz) {
    SetLeftCol(oldLeftCol);
    horzUpdate.Close();
  }
  KeyDownAfterInherited(Message, key, shift);
}

bool TVxStringGrid::KeyDownScrollOnly(fw::TMessage& Message, WORD key) {
  const int visible = VisibleRowCount();
  switch (key) {
    case VK_PRIOR:
      SetTopRow(TopRow() > visible + FixedRows() ? TopRow() - visible : FixedRows());
      break;
    case VK_NEXT:
      if (TopRow() + visible < RowCount()) SetTopRow(TopRow() + visible);
      break;
    case VK_END: SetTopRow(RowCount() - visible); break;
    case VK_HOME: SetTopRow(FixedRows()); break;
    case VK_UP:
      if (TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
      break;
    case VK_DOWN:
      if (TopRow() + visible < RowCount()) SetTopRow(TopRow() + 1);
      break;
    default: return false;
  }
  Message.Result = 1;
  return true;
}

bool TVxStringGrid::KeyDownEditSwitches(fw::TMessage& Message, WORD& key, fw::TShiftState shift) {
  const bool enterOrF2 = key == VK_RETURN || key == VK_F2;
  const int realCol = GetRealCol();
  const bool editingOn = Options().Contains(fw::goEditing);
  if (MouseActions()->EditOnDblClickOnly() && enterOrF2 && !editingOn) {
    // Asked as if range selection allowed editing.
    bool canEdit = true;
    CanEditCellEx(realCol, Row(), canEdit);
    if (canEdit && !IsFixed(Col(), Row())) SetOptions(Options() + fw::TGridOptions{fw::goEditing});
  }
  if (MouseActions()->RangeSelectAndEdit() && !Options().Contains(fw::goEditing) && enterOrF2) {
    if (!CanEditCell(realCol, Row())) {
      FireKeyDown(key, shift);
      key = 0;
      Message.Result = 1;
      return true;
    }
    SetOptions(Options() + fw::TGridOptions{fw::goEditing});
    ShowCellEdit();
  }
  if (key == 'F' && shift.Contains(fw::ssCtrl) && SearchFooterVisible() && SearchPanel() != nullptr &&
      SearchPanel()->SearchEdit() != nullptr && SearchPanel()->SearchEdit()->CanFocus()) {
    SearchPanel()->SearchEdit()->SetFocus();
  }
  if (enterOrF2) {
    if (Options().Contains(fw::goEditing) && !CanEditCell(realCol, Row())) {
      FireKeyDown(key, shift);
      key = 0;
      Message.Result = 1;
      return true;
    }
    if (CurrentCellHasControlTag()) {
      // No text editor over form controls: with editing on, the key edits the cell's first control.
      if (Options().Contains(fw::goEditing)) {
        SaveEditOriginal(Col(), Row());
        StartControlEdit(Col(), Row(), std::string());
      }
      Message.Result = 1;
      return true;
    }
  }
  if (key == VK_RETURN && !CanEditCell(realCol, Row())) {
    fw::TCustomForm* form = GetParentForm(this);
    auto* previewing = dynamic_cast<fw::TForm*>(form);
    if (previewing != nullptr && previewing->KeyPreview()) {
      TBaseGrid::WndProc(Message);
    } else {
      FireKeyDown(key, shift);
      key = 0;
    }
    return true;
  }
  return false;
}

void TVxStringGrid::KeyDownControlCell(WORD key) {
  const int realCol = GetRealCol();
  bool mayAct = Options().Contains(fw::goEditing) || MouseActions()->RangeSelectAndEdit();
  CanEditCellEx(realCol, Row(), mayAct);
  if (key == VK_SPACE && (mayAct || ControlLook()->CheckAlwaysActive()) && HasCheckBox(realCol, Row())) {
    ToggleCheckBox(realCol, Row(), false);
    if (ShowModified()->Enabled()) {
      SetRowModified(Row(), true);
      RepaintCell(0, Row());
    }
    fw::TCheckBoxState state = fw::cbUnchecked;
    GetCheckBoxStateEx(realCol, RealRowIndex(Row()), state);
    CheckBoxClick(realCol, Row(), state == fw::cbChecked);
  }
  if (key == VK_SPACE && (mayAct || ControlLook()->RadioAlwaysActive())) {
    if (IsRadio(realCol, Row())) {
      ToggleRadio(realCol, Row(), false);
      int index = -1;
      GetRadioIndex(realCol, Row(), index);
      if (OnRadioClick) OnRadioClick(this, realCol, Row(), index);
    } else if (IsRadioButton(realCol, Row())) {
      ToggleRadioButton(realCol, Row(), false);
      if (OnRadioButtonClick) OnRadioButtonClick(this, realCol, Row());
    }
  }
  if (mayAct && IsButton(realCol, Row())) ButtonClick(realCol, Row());
  RepaintCell(Col(), Row());
}

bool TVxStringGrid::KeyDownHomeEnd(fw::TMessage& Message, WORD key, fw::TShiftState shift, int oldLeftCol) {
  const bool home = key == VK_HOME;
  const bool singleFixedRow = FixedRowAlways() && RowCount() == 1;
  switch (Navigation()->HomeEndKey()) {
    case heFirstLastCell:
      if (home) {
        MoveToCell(FixedCols(), FixedRows());
      } else {
        MoveToCell(ColCount() - 1, RowCount() - 1);
      }
      MoveToBaseCell();
      FireKeyDown(key, shift);
      Message.Result = 0;
      return true;
    case heFirstLastRow: {
      if (singleFixedRow) {
        TBaseGrid::WndProc(Message);
        return true;
      }
      const int oldRow = Row();
      const bool floating = FloatingFooterShown();
      int target = FixedRows();
      if (!home) target = floating && RowCount() > 2 ? RowCount() - 2 : RowCount() - FixedFooters() - 1;
      SetRow(target);
      if (!home && FixedFooters() > 0 && !floating) SetTopRow(RowCount() - VisibleRowCount());
      MoveToBaseCell();
      if (!shift.Contains(fw::ssShift)) {
        if (MouseActions()->DisjunctRowSelect()) {
          ClearRowSelect();
          SelectionToRowSelect(false);
        }
      } else {
        SetSelection(fw::TGridRect{FixedCols(), std::min(oldRow, Row()), ColCount() - 1, std::max(oldRow, Row())});
        if (MouseActions()->DisjunctRowSelect()) SelectionToRowSelect(false);
      }
      if (!home && floating) SetTopRow(RowCount() - VisibleRowCount());
      FireKeyDown(key, shift);
      Message.Result = 0;
      if (Options().Contains(fw::goRowSelect) && Navigation()->KeepHorizScroll()) {
        // Painting comes back however the scroll ends, also when a top-left handler raises.
        const fw::PairedScope paintBack = SuspendPaintScope();
        SetLeftCol(oldLeftCol);
      }
      return true;
    }
    case heFirstLastColumn:
      if (Options().Contains(fw::goRowSelect)) return false;
      if (singleFixedRow) {
        TBaseGrid::WndProc(Message);
        return true;
      }
      if (shift.Contains(fw::ssShift)) {
        const int edge = home ? FixedCols() : ColCount() - FixedRightCols() - 1;
        SetSelection(fw::TGridRect{std::min(Col(), edge), Row(), std::max(Col(), edge), Row()});
        RepaintRow(Row());
      } else if (home) {
        SetCol(FirstAdvanceCol());
        SetLeftCol(FirstAdvanceCol());
        MoveToBaseCell();
      } else {
        SetCol(ColCount() - 1);
        SetLeftCol(std::max(FixedCols(), ColCount() - VisibleColCount()));
        MoveToBaseCell();
      }
      FireKeyDown(key, shift);
      Message.Result = 0;
      return true;
  }
  return false;
}

bool TVxStringGrid::KeyDownScrollColumns(fw::TMessage& Message, WORD key, fw::TShiftState shift) {
  if (!Options().Contains(fw::goRowSelect) || RowIsNode(Row())) return false;
  if (FixedCols() + VisibleColCount() >= ColCount()) return false;
  const bool scroll = Navigation()->LeftRightRowSelect() ? shift.Contains(fw::ssCtrl) : true;
  if (scroll) {
    if (key == VK_LEFT) {
      SetLeftCol(std::max(FixedCols(), LeftCol() - 1));
    } else if (LeftCol() + VisibleColCount() < ColCount()) {
      SetLeftCol(LeftCol() + 1);
    }
  }
  if (Navigation()->LeftRightRowSelect()) return false;
  FireKeyDown(key, shift);
  Message.Result = 0;
  return true;
}

bool TVxStringGrid::KeyDownSkipFixed(WORD& key, fw::TShiftState shift) {
  const bool rightToLeft = BiDiMode() == fw::bdRightToLeft;
  const WORD left = rightToLeft ? VK_RIGHT : VK_LEFT;
  const WORD right = rightToLeft ? VK_LEFT : VK_RIGHT;
  const bool rowSelect = Options().Contains(fw::goRowSelect);
  int col = Col();
  int row = Row();
  if (key == left && col > FixedCols() && IsFixed(col - 1, row)) {
    int target = col - 1;
    while (target > FixedCols() && IsFixed(target, row)) --target;
    if (!IsFixed(target, row)) col = target;
  } else if (key == right && col < ColCount() - FixedRightCols() && col + 1 < ColCount() &&
             IsFixed(col + 1, row)) {
    int target = col + 1;
    while (target < ColCount() - FixedRightCols() - 1 && IsFixed(target, row)) ++target;
    if (target < ColCount() - FixedRightCols() && !IsFixed(target, row)) col = target;
  } else if (key == VK_UP && row > FixedRows() && IsFixed(col, row - 1)) {
    int target = row - 1;
    if (!rowSelect) {
      while (target > FixedRows() && IsFixed(col, target)) --target;
      if (IsFixed(col, target)) target = row;
    }
    row = target;
  } else if (key == VK_DOWN && row < RowCount() - FixedFooters() && row + 1 < RowCount() && IsFixed(col, row + 1)) {
    int target = row + 1;
    if (!rowSelect) {
      while (target < RowCount() - FixedFooters() - 1 && IsFixed(col, target)) ++target;
      if (target >= RowCount() - FixedFooters() || IsFixed(col, target)) target = row;
    }
    row = target;
  } else {
    return false;
  }
  if (col != Col() || row != Row()) MoveToCell(col, row);
  FireKeyDown(key, shift);
  key = 0;
  return true;
}

}  // namespace ui
