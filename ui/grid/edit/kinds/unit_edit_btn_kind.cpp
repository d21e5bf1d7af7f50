// edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn: the grid's edit with a unit and a button (one for
// the three kinds, made with the grid, none while designing; the kind's row says which characters it takes).
// A value that ends in none of the units stays whole; its text with the unit is written back when changed.
#include <memory>

#include "ui/foundation/held_exception.h"
#include "ui/controls/unit_edit_with_button.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

struct TUnitEditBtnShared : TKindShared {
  TGridUnitEditBtn* editor = nullptr;
};

class TUnitEditBtnKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  static TGridUnitEditBtn*& EditorOf(TGridEditing& edit) {
    return edit.Kinds().SharedOf<TUnitEditBtnShared>().editor;
  }

  void Make() override {
    TVxStringGrid& q = Grid();
    TGridUnitEditBtn*& editor = EditorOf(Edit());
    if (editor != nullptr || q.ComponentState().Contains(fw::csDesigning)) return;
    editor = MakeCellEditor<TGridUnitEditBtn>(&q);
    editor->SetButtonCaption("...");
    editor->SetBorderStyle(fw::bsNone);
    editor->OnUnitChanged = [this](fw::TObject* Sender, const std::string& NewUnit) {
      Edit().UnitChanged(Sender, NewUnit);
    };
  }

  void Show(const TEditorPlace& place) override {
    TVxStringGrid& q = Grid();
    if (EditorOf(Edit()) == nullptr) return;
    const fw::TRect& cell = place.cell;
    TGridUnitEditBtn* editor = Edit().GetUnitEditBtnEditor();
    Edit().MarkEditing(true);
    // As for the edit with a button: the editor opens whatever a change notice or set-up handler raises.
    THeldException held;
    editor->RecreateWnd();
    editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, editor->Height());
    editor->SetMaxLength(EditLimit());
    editor->SetUnitID("");
    // A value that ends in none of the units stays whole in the editor (it is not lost on write-back).
    const std::string text = EditText(place);
    held.Run([&] {
      editor->SetText(text);
      editor->SetTextWithUnit(text);
    });
    held.Run([&] { Edit().AskEditorProp(q.RealOf(place.col), place.row); });
    ShowAtCellHeight(editor, place, Edit().TypedChar());
    Edit().EditWith(editor);
    held.PassOn();
  }

  void Store(TRealCol col, TDisplRow row) override {
    TGridUnitEditBtn* editor = EditorOf(Edit());
    if (Edit().ValueChanged()) Grid().SetEditTextDispl(col.Index(), row.Index(), editor->GetTextWithUnit());
    RetireCellEditor(editor);
    Edit().MarkEditing(false);
  }

  std::string Value() override {
    TGridUnitEditBtn* editor = EditorOf(Edit());
    return editor != nullptr ? editor->GetTextWithUnit() : std::string();
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUnitEditBtnKind(TGridEditing& edit) {
  return MakeKindEditor<TUnitEditBtnKind>(edit);
}

TGridUnitEditBtn* TGridEditing::GetUnitEditBtnEditor() {
  return AdoptedByGrid(&q, TUnitEditBtnKind::EditorOf(*this));
}

}  // namespace ui
