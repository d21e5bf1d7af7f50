// edButton: the grid's push button (made with the grid, none while designing), laid over the cell with the
// cell's text as its caption; it stores nothing, and its own close gives the grid the focus back.
#include <memory>

#include "ui/grid/edit/grid_button.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

namespace {

class TPushButtonKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), button_); }

  void Make() override {
    if (Host().Owner().ComponentState().Contains(fw::csDesigning)) return;
    button_ = MakeCellEditor<TGridButton>(Host());
  }

  void Show(const TEditorPlace& place) override {
    if (button_ == nullptr) return;
    const fw::TRect& cell = place.cell;
    TGridButton* editor = AdoptedByGrid(Host().Owner(), button_);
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

}  // namespace

std::unique_ptr<TKindEditor> MakePushButtonKind(TEditorHost& host) { return MakeKindEditor<TPushButtonKind>(host); }

}  // namespace ui
