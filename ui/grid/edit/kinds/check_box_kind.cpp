// edCheckBox: the grid's check-box editor, made with the grid (also while designing) and laid over the cell
// with the cell's text as its caption, unchecked; it stores nothing (its click toggles the cell through the
// grid's check-box relay).
#include <memory>

#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/check_box_editor.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

namespace {

class TCheckBoxKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  fw::TWinControl* Control() override { return checkBox_; }

  void Make() override {
    TEditorHost& host = Host();
    checkBox_ = MakeCellEditor<TGridCheckBox>(host);
    checkBox_->SetParent(&host.Owner());
    checkBox_->OnClick = [this](fw::TObject*) {
      Host().Relay(checkBox_->Checked() ? TGridRelay::CheckBoxChecked : TGridRelay::CheckBoxUnchecked);
    };
  }

  void Show(const TEditorPlace& place) override {
    const fw::TRect& cell = place.cell;
    Host().MarkEditing(true);
    TGridCheckBox* editor = checkBox_;
    editor->RebuildWindow();
    editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
    editor->SetCaption(EditText(place));
    editor->SetEnabled(true);
    // Starting unchecked is no click of the user's.
    const fw::TNotifyEvent onClick = editor->OnClick;
    editor->OnClick = nullptr;
    editor->SetState(fw::cbUnchecked);
    editor->OnClick = onClick;
    editor->SetVisible(true);
    if (editor->CanFocus()) editor->SetFocus();
  }

  void Store(TRealCol, TDisplRow) override {
    checkBox_->SetEnabled(false);
    checkBox_->SetVisible(false);
    Host().MarkEditing(false);
  }

 private:
  TGridCheckBox* checkBox_ = nullptr;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeCheckBoxKind(TEditorHost& host) { return MakeKindEditor<TCheckBoxKind>(host); }

}  // namespace ui
