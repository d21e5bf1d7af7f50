// A grid's kinds' editors: one object per kind, made through the kind's row when the grid's editing part is
// made, and the steps every kind's editor shares.
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

std::string TKindEditor::EditText(const TEditorPlace& place) const {
  return host_.CellText(host_.RealOf(place.col), place.row, TCellTextForm::ForEdit);
}

int TKindEditor::EditLimit() const { return host_.Settings().editLimit; }

TKindEditors::TKindEditors(TEditorHost& host) : unknown_(MakeNoControlKind(host)) {
  for (int i = 0; i < kEditorKindCount; ++i) {
    kinds_[static_cast<std::size_t>(i)] = EditorKind(static_cast<TEditorType>(i)).make(host);
  }
}

TKindEditor& TKindEditors::Of(TEditorType kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kinds_.size() ? *kinds_[index] : *unknown_;
}

}  // namespace ui
