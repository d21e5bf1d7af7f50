// edButton: the grid's push button (made with the grid, none while designing), laid over the cell with the
// cell's text as its caption; it stores nothing, and its own close gives the grid the focus back.
#include <memory>

#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/grid_editing.h"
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
    TGridButton* editor = Edit().GetButtonEditor();
    Edit().MarkEditing(true);
    editor->RebuildWindow();
    editor->SetBounds(cell.Left - 1, cell.Top - 1, cell.Right - cell.Left + 1, cell.Bottom - cell.Top + 1);
    editor->SetCaption(EditText(place));
    editor->SetVisible(true);
    editor->SetEnabled(true);
    if (editor->CanFocus()) editor->SetFocus();
    Edit().EditWith(editor);
  }

  void Store(TRealCol, TDisplRow) override {
    RetireCellEditor(button_);
    Edit().MarkEditing(false);
  }

 private:
  TGridButton* button_ = nullptr;
};

TPushButtonKind& PushButtonKindOf(TGridEditing& edit) {
  return static_cast<TPushButtonKind&>(edit.Kinds().Of(edButton));
}

}  // namespace

std::unique_ptr<TKindEditor> MakePushButtonKind(TGridEditing& edit) { return MakeKindEditor<TPushButtonKind>(edit); }

TGridButton* TGridEditing::GetButtonEditor() { return AdoptedByGrid(&q, PushButtonKindOf(*this).Button()); }

void TGridEditing::CloseButtonEditor() {
  RetireCellEditor(PushButtonKindOf(*this).Button());
  editing_ = false;
  nonTextEditing_ = false;
  donePending_ = false;
  if (q.CanFocus()) q.SetFocus();
}

}  // namespace ui
