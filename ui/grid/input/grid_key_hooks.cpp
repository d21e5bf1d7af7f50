// The grid's key-down and key-up hooks inside the framework's key handling: the cursor wrapping at the
// edges, skipping disabled rows and a synchronised grid (key-down); the lookup text, the editor that
// follows the cursor and the disjunct cells (key-up).
#include <windows.h>

#include <algorithm>

#include "framework/controls/string_grid.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/sync_grid.h"

namespace ui {

namespace {

// Adds the grid's own cursor rules around the framework's key handling. On key-down the current
// cell is noted first, the framework moves, and wrapping and skipping then compare the result with
// the noted cell, after which a synchronised grid follows. On key-up, the lookup text, the editor
// and the selection report are settled before the list of disjunct cells is updated. Rectangles
// are put in order first, because the loops over them count upwards.
fw::TGridRect Normalized(fw::TGridRect r) {
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  return r;
}

bool IsArrow(WORD key) { return key >= VK_LEFT && key <= VK_DOWN; }

}  // namespace

void TVxStringGrid::KeyDown(WORD& Key, fw::TShiftState Shift) {
  // Must come before the framework call, which moves the cursor; wrapping and row skipping both
  // need the cell the key started from.
  input_->NoteKeyDownCell(CurrentDisplCell());
  const WORD key = Key;  // the framework clears a key it handled
  TBaseGrid::KeyDown(Key, Shift);
  if (Navigation()->CursorAdvance() != caDefault) input_->WrapCursor(key);
  // An unchanged row means the framework did not move the cursor, so a further enabled row is
  // looked for. Had it moved, skipping would carry it too far.
  if (Navigation()->SkipDisabledRows() && model_->DisabledRows()->Count() > 0 &&
      Row() == input_->KeyDownCell().Row.Index()) {
    input_->SkipDisabledRow(key);
  }
  if (fw::TStringGrid* sync = SyncGrid()->Grid(); sync != nullptr) {
    // A column or row beyond the other grid's size is not passed on, so that grid keeps its own
    // position.
    if (SyncGrid()->SelectionColumn() && Col() < sync->ColCount()) sync->SetCol(Col());
    if (SyncGrid()->SelectionRow() && Row() < sync->RowCount()) sync->SetRow(Row());
  }
}

// Wraps only if the key started at the edge. With 8 columns, Right from 6 to 7 stays at 7 because
// the noted column is 6; the next press starts from 7 and wraps.
void TGridInput::WrapCursor(WORD key) {
  const bool snake = q.Navigation()->CursorAdvance() == caSnake;
  const int col = keyDownCell_.Col.Index();
  const int row = keyDownCell_.Row.Index();
  switch (key) {
    case VK_LEFT:
      if (col != q.FixedCols()) return;
      // In snake mode Left from the first column of row 5 ends in the last normal column of row 4.
      // In the top row it wraps within the row.
      if (snake && q.Row() > q.FixedRows()) q.SetRow(q.Row() - 1);
      q.SetCol(q.ColCount() - q.FixedRightCols() - 1);
      break;
    case VK_UP:
      if (row != q.FixedRows()) return;
      if (snake && q.Col() > q.FixedCols()) q.SetCol(q.Col() - 1);
      q.SetRow(q.RowCount() - q.FixedFooters() - 1);
      break;
    case VK_RIGHT:
      if (col != q.ColCount() - 1) return;
      if (snake && q.Row() < q.RowCount() - q.FixedFooters() - 1) q.SetRow(q.Row() + 1);
      q.SetCol(q.FixedCols());
      break;
    case VK_DOWN:
      if (row != q.RowCount() - 1) return;
      if (snake && q.Col() < q.ColCount() - q.FixedRightCols() - 1) q.SetCol(q.Col() + 1);
      q.SetRow(q.FixedRows());
      break;
    default: break;
  }
}

// Searches from the noted row in the key's direction: Down from row 4 with 5 and 6 disabled lands
// on 7. If no enabled row follows, the cursor stays.
void TGridInput::SkipDisabledRow(WORD key) {
  const int row = keyDownCell_.Row.Index();
  if (key == VK_UP && row > q.FixedRows()) {
    for (int candidate = row - 1; candidate >= q.FixedRows(); --candidate) {
      if (q.GetRowEnabled(candidate)) {
        q.SetRow(candidate);
        return;
      }
    }
  } else if (key == VK_DOWN && row < q.RowCount() - 1) {
    for (int candidate = row + 1; candidate <= q.RowCount() - 1; ++candidate) {
      if (q.GetRowEnabled(candidate)) {
        q.SetRow(candidate);
        return;
      }
    }
  }
}

void TVxStringGrid::KeyUp(WORD& Key, fw::TShiftState Shift) {
  const WORD key = Key;
  if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE) ForgetLookupText();
  // Taken before the framework's key-up, which may change the selection; the Shift branch below
  // needs the old rectangle to remove its cells.
  const fw::TGridRect before = Normalized(Selection());
  TBaseGrid::KeyUp(Key, Shift);
  const bool tab = key == VK_TAB && Options().Contains(fw::goTabs);
  if (Navigation()->AlwaysEdit() && (IsArrow(key) || tab) && !IsControlCell(GetRealCol(), Row())) ShowCellEdit();
  if (key == VK_TAB || IsArrow(key)) {
    const fw::TGridRect sel = Selection();
    // Compared with the selection stored at key-down, so a key that changed nothing raises no
    // report.
    if (sel != input_->LastInvalidatedSel()) SelectionChanged(sel.Left, sel.Top, sel.Right, sel.Bottom);
  }
  if (!MouseActions()->DisjunctCellSelect() || Options().Contains(fw::goEditing)) return;
  TIntList* cells = model_->SelectedCells();
  // Takes the old rectangle out of the list, then adds the new one without the current cell. The
  // HasValue test keeps a cell from being listed twice.
  if (Shift.Contains(fw::ssShift)) {
    for (int col = before.Left; col <= before.Right; ++col) {
      for (int row = before.Top; row <= before.Bottom; ++row) {
        cells->RemoveValue(model_->DisjunctCellKey(TDisplCol{col}, TDisplRow{row}));
      }
    }
    const fw::TGridRect now = Normalized(Selection());
    for (int col = now.Left; col <= now.Right; ++col) {
      for (int row = now.Top; row <= now.Bottom; ++row) {
        const int k = model_->DisjunctCellKey(TDisplCol{col}, TDisplRow{row});
        if ((col != Col() || row != Row()) && !cells->HasValue(k)) cells->Add(k);
      }
    }
  }
  if (key != VK_SPACE) return;
  const fw::TPoint base = ShownBaseCellOf(CurrentDisplCol(), TDisplRow{Row()});
  if (IsFixed(base.X, base.Y)) return;
  bool allow = true;
  // The handler is asked before the list changes, so a refusal leaves the disjunct cells as they
  // were.
  FireEvent(StateBefore(), OnSelectCell, this, model_->ReportedCol(base.X), base.Y, allow);
  if (!allow) return;
  const auto repaintListed = [this, cells] {
    for (int i = 0; i < cells->Count(); ++i) model_->RepaintDisjunctCell(cells->GetItem(i));
  };
  const int baseKey = model_->DisjunctCellKey(TDisplCol{base.X}, TDisplRow{base.Y});
  if (Shift.Contains(fw::ssCtrl)) {
    if (cells->HasValue(baseKey)) {
      cells->RemoveValue(baseKey);
    } else {
      cells->Add(baseKey);
    }
  } else {
    // Repainting comes before Clear, because afterwards the list no longer tells which cells lose
    // their mark.
    repaintListed();
    cells->Clear();
    cells->Add(baseKey);
  }
  const fw::TGridRect sel = Normalized(Selection());
  if (sel.Left != sel.Right || sel.Top != sel.Bottom) {
    for (int col = sel.Left; col <= sel.Right; ++col) {
      for (int row = sel.Top; row <= sel.Bottom; ++row) {
        const int k = model_->DisjunctCellKey(TDisplCol{col}, TDisplRow{row});
        // The base cell is left out, since otherwise a Ctrl+Space that had just removed it would
        // add it back with the range.
        if ((col != base.X || row != base.Y) && !cells->HasValue(k)) cells->Add(k);
      }
    }
    repaintListed();
  }
  RepaintCell(Col(), Row());
}

}  // namespace ui
