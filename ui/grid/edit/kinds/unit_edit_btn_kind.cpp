// edUnitEditBtn, edNumericUnitEditBtn, edFloatUnitEditBtn: the grid's edit with a unit and a button (one for
// the three kinds, made with the grid, none while designing; the kind's row says which characters it takes).
// A value that ends in none of the units stays whole; its text with the unit is written back when changed.
#include <memory>

#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/controls/unit_edit_with_button.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/events/cell_editor_events.h"

namespace ui {

namespace {

struct TUnitEditBtnShared : TKindShared {
  TGridUnitEditBtn* editor = nullptr;
};

class TUnitEditBtnKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  static TGridUnitEditBtn*& EditorOf(TEditorHost& host) {
    return host.Kinds().SharedOf<TUnitEditBtnShared>().editor;
  }

  void Make() override {
    TEditorHost& host = Host();
    TGridUnitEditBtn*& editor = EditorOf(host);
    if (editor != nullptr || host.Owner().ComponentState().Contains(fw::csDesigning)) return;
    editor = MakeCellEditor<TGridUnitEditBtn>(host);
    editor->SetButtonCaption("...");
    editor->SetBorderStyle(fw::bsNone);
    // The unit's change, told as OnUnitChanged for the current cell.
    editor->OnUnitChanged = [this](fw::TObject*, const std::string& unit) {
      TEditorHost& edited = Host();
      FireEvent(Completed(), edited.Events().OnUnitChanged, &edited.Owner(), edited.CurrentCell().Col.Index(),
                edited.CurrentCell().Row.Index(), unit);
    };
  }

  bool HoldsEightBitText() const override { return true; }

  void Show(const TEditorPlace& place) override {
    TEditorHost& host = Host();
    if (EditorOf(host) == nullptr) return;
    const fw::TRect& cell = place.cell;
    TGridUnitEditBtn* editor = AdoptedByGrid(host.Owner(), EditorOf(host));
    Host().MarkEditing(true);
    // As for the edit with a button: the editor opens whatever a change notice or set-up handler raises.
    THeldException held;
    editor->RecreateWnd();
    editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, editor->Height());
    editor->SetMaxLength(EditLimit());
    editor->EditsAs = place.kind;
    editor->SetUnitID("");
    // A value that ends in none of the units stays whole in the editor (it is not lost on write-back).
    const std::string text = EditText(place);
    held.Run([&] {
      editor->SetText(text);
      editor->SetTextWithUnit(text);
    });
    held.Run([&] { host.AskEditorProp(host.RealOf(place.col), place.row, TLinkAsked::Taken); });
    ShowAtCellHeight(editor, place);
    Host().EditWith(editor);
    held.PassOn();
  }

  void Store(TRealCol col, TDisplRow row) override {
    TGridUnitEditBtn* editor = EditorOf(Host());
    if (Host().EditorValueChanged(Value())) {
      Host().SetCellText(col, row, editor->GetTextWithUnit(), TCellWrite::WrittenBack);
    }
    RetireCellEditor(editor);
    Host().MarkEditing(false);
  }

  std::string Value() override {
    TGridUnitEditBtn* editor = EditorOf(Host());
    return editor != nullptr ? editor->GetTextWithUnit() : std::string();
  }

  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), EditorOf(Host())); }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUnitEditBtnKind(TEditorHost& host) {
  return MakeKindEditor<TUnitEditBtnKind>(host);
}

}  // namespace ui
