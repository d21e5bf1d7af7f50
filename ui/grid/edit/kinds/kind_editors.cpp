// A grid's kinds' editors: one object per kind, made through the kind's row when the grid's editing part is
// made, and what the edit cycle asks of the current kind's.
#include "ui/grid/edit/kinds/kind_editor.h"

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

TKindMaker MakeNoControlKind;

TVxStringGrid& TKindEditor::Grid() const { return edit_.Grid(); }

std::string TKindEditor::EditText(const TEditorPlace& place) const {
  return edit_.CellEditText(place.col, place.row);
}

int TKindEditor::EditLimit() const { return edit_.EditLimit(); }

std::string TGridEditing::CellEditText(TDisplCol col, TDisplRow row) { return q.GetEditText(col.Index(), row.Index()); }

int TGridEditing::EditLimit() { return q.GetEditLimit(); }

bool TGridEditing::ValueChanged() { return EditorValueChanged(); }

// The unit editor's unit change, told as OnUnitChanged for the current cell.
void TGridEditing::UnitChanged(fw::TObject*, const std::string& unit) {
  FireEvent(Completed(), q.OnUnitChanged, &q, q.GetRealCol(), q.Row(), unit);
}

void TGridEditing::IgnoreNextSetFocus() { q.IgnoreNextSetFocus(); }

void TGridEditing::SelectShownRow(TDisplRow row, bool on) { q.Model().SetShownRowSelect(row, on); }

TKindEditors::TKindEditors(TGridEditing& edit) : unknown_(MakeNoControlKind(edit)) {
  for (int i = 0; i < kEditorKindCount; ++i) {
    kinds_[static_cast<std::size_t>(i)] = EditorKind(static_cast<TEditorType>(i)).make(edit);
  }
}

TKindEditor& TKindEditors::Of(TEditorType kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kinds_.size() ? *kinds_[index] : *unknown_;
}

TGridEditing::TGridEditing(TVxStringGrid& grid) : q(grid), kinds_(std::make_unique<TKindEditors>(*this)) {}

TGridEditing::~TGridEditing() = default;

// The kinds whose control comes with the grid make it now.
void TGridEditing::MakeKindEditors() {
  kinds_->ForEach([](TKindEditor& kind) { kind.Make(); });
}

void TGridEditing::KindKey(TEditorType kind, WORD key) { kinds_->Of(kind).TakeKey(key); }

bool TGridEditing::EndsOnGridFocus() { return kinds_->Of(currentEditor_).EndsOnGridFocus(); }

int TGridEditing::TakeSpinPress() {
  const int press = spinUpPressed_ ? 1 : spinDownPressed_ ? -1 : 0;
  spinUpPressed_ = false;
  spinDownPressed_ = false;
  return press;
}

}  // namespace ui
