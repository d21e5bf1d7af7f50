// edButton: the grid's push button (made with the grid, none while designing), laid over the cell with the
// cell's text as its caption; it stores nothing, and its own close gives the grid the focus back.
#include <memory>

#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

class TPushButtonKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  TGridButton* Button() const { return button_; }

  void Make() override {
    if (Grid().ComponentState().Contains(fw::csDesigning)) return;
    button_ = MakeCellEditor<TGridButton>(&Grid());
  }

  void Show(const TEditorPlace& place) override {
    if (button_ == nullptr) return;
    const fw::TRect& cell = place.cell;
    TGridButton* editor = AdoptedByGrid(&Grid(), button_);
    Host().MarkEditing(true);
    editor->RebuildWindow();
    editor->SetBounds(cell.Left - 1, cell.Top - 1, cell.Right - cell.Left + 1, cell.Bottom - cell.Top + 1);
    editor->SetCaption(EditText(place));
    editor->SetVisible(true);
    editor->SetEnabled(true);
    if (editor->CanFocus()) editor->SetFocus();
    Host().EditWith(editor);
  }

  void Store(TRealCol, TDisplRow) override {
    RetireCellEditor(button_);
    Host().MarkEditing(false);
  }

 private:
  TGridButton* button_ = nullptr;
};

TPushButtonKind& PushButtonKindOf(TEditorHost& host) {
  return static_cast<TPushButtonKind&>(host.Kinds().Of(edButton));
}

}  // namespace

std::unique_ptr<TKindEditor> MakePushButtonKind(TEditorHost& host) { return MakeKindEditor<TPushButtonKind>(host); }

TGridButton* TVxStringGrid::GetButtonEditor() {
  return AdoptedByGrid(this, PushButtonKindOf(EditorHost()).Button());
}

}  // namespace ui
