// edEditBtn, edNumericEditBtn, edFloatEditBtn: the grid's edit with an ellipsis button (one for the three
// kinds, made with the grid, none while designing; the kind's row says which characters it takes). Its text
// goes into the cell as it is typed; its value is written back when the user changed it.
#include <memory>

#include "ui/controls/edit_button.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

namespace {

struct TEditBtnShared : TKindShared {
  TGridEditBtn* editor = nullptr;
};

class TEditBtnKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  static TGridEditBtn*& EditorOf(TEditorHost& host) { return host.Kinds().SharedOf<TEditBtnShared>().editor; }

  void Make() override {
    TEditorHost& host = Host();
    TGridEditBtn*& editor = EditorOf(host);
    if (editor != nullptr || host.Owner().ComponentState().Contains(fw::csDesigning)) return;
    editor = MakeCellEditor<TGridEditBtn>(host);
    editor->SetButtonCaption("...");
    editor->SetBorderStyle(fw::bsNone);
    editor->SetIsWinXP((*host.Settings().platform).WinXP);
  }

  bool HoldsEightBitText() const override { return true; }

  void Show(const TEditorPlace& place) override {
    if (EditorOf(Host()) == nullptr) return;
    const fw::TRect& cell = place.cell;
    TGridEditBtn* editor = AdoptedByGrid(Host().Owner(), EditorOf(Host()));
    Host().MarkEditing(true);
    // A change notice of the cell's text that raises leaves the editor open: its exception passes on after.
    THeldException held;
    editor->RecreateWnd();
    editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, editor->Height());
    held.Run([&] { editor->SetText(EditText(place)); });
    editor->SetMaxLength(EditLimit());
    editor->EditsAs = place.kind;
    ShowAtCellHeight(editor, place);
    Host().EditWith(editor);
    held.PassOn();
  }

  // An edit left unchanged, or cancelled, writes nothing back.
  void Store(TRealCol col, TDisplRow row) override {
    if (!Host().Editing()) return;
    const bool changed = Host().EditorValueChanged(Value());
    Host().MarkEditing(false);
    TGridEditBtn* editor = EditorOf(Host());
    if (changed) Host().SetCellText(col, row, editor->Text(), TCellWrite::WrittenBack);
    RetireCellEditor(editor);
  }

  std::string Value() override {
    TGridEditBtn* editor = EditorOf(Host());
    return editor != nullptr ? editor->Text() : std::string();
  }

  fw::TWinControl* StoredAsTyped() const override { return EditorOf(Host()); }
  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), EditorOf(Host())); }

  void TakeFaceColors(const TControlFaceColors& colors) override {
    TGridEditBtn* editor = EditorOf(Host());
    if (editor == nullptr || editor->ButtonPart() == nullptr) return;
    TakeFaceButtonColors(*editor->ButtonPart(), colors);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeEditBtnKind(TEditorHost& host) { return MakeKindEditor<TEditBtnKind>(host); }

}  // namespace ui
