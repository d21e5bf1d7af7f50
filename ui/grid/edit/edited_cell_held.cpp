// The text the edited cell holds apart from its edit. The program may write the cell while an editor is open on
// it; the edit's end compares its value with what the cell holds then (not with the text it opened on), and
// Escape and an edit left unchanged leave that text in the cell. An editor opened again on a cell whose earlier
// editor's value waits for its check leaves that value when left unchanged or cancelled.
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"

namespace ui {

std::string TGridEditing::EditCellRawText() const {
  if (!EditCellInGrid()) return std::string();
  const fw::TPoint base = q.BaseCellOf(EditedCell().Col.Index(), EditedCell().Row.Index());
  return q.GetRawCellText(base.X, base.Y);
}

std::string TGridEditing::HeldText() const { return heldText_.Held(EditCellRawText()); }

std::string TGridEditing::FoundText() const { return heldText_.Found(EditCellRawText()); }

void TGridEditing::OpenEditOfCurrentCell() {
  // A refused value being reopened goes on with the texts from before its edit.
  if (reopeningEditor_) return;
  if (!CurrentCellEditPending()) {
    q.SaveEditOriginal(q.Col(), q.Row());
  } else if (!editing_) {
    // The cell's earlier editor closed with its value still to be checked: the check measures against the text
    // from before it, and this editor starts from the value it left.
    heldText_.OpenAgain(EditCellRawText());
  }
}

void TGridEditing::HoldEditCellText() {
  if (!EditCellInGrid()) {
    heldText_.Open(std::string());
    openedWide_ = TOpenedWide{};
    return;
  }
  // An edit of a merged area is an edit of its base cell.
  const fw::TPoint base = q.BaseCellOf(EditedCell().Col.Index(), EditedCell().Row.Index());
  const std::string raw = q.GetRawCellText(base.X, base.Y);
  heldText_.Open(raw);
  openedWide_ = TOpenedWide{raw, q.GetCellWideText(base.X, base.Y)};
}

std::wstring TGridEditing::HeldWideText() const {
  const std::string held = HeldText();
  if (held == openedWide_.raw) return openedWide_.wide;
  std::wstring wide;
  DecodeUnicodeText(held, wide);
  return wide;
}

fw::PairedScope TGridEditing::OwnWriteRun() {
  heldText_.BeginOwnWrite(EditCellRawText());
  return fw::PairedScope([this] { heldText_.EndOwnWrite(EditCellRawText()); });
}

}  // namespace ui
