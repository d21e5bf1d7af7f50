// The drop-down kinds' shared steps: the editor made by its creator (parented by the grid, hidden, disabled,
// with the grid's style number and face colours, then the kind's own set-up), laid over the cell with the
// control look's pop-up header and footer and the grid's button relays, filled by the kind, focused, with the
// character that opened the edit; its value written back by the kind when the user changed it, and its pop-up
// closed with it.
#include "ui/grid/edit/kinds/dropdown_kind.h"

#include <windows.h>

#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"

namespace ui {

TVxCustomDropDown* TDropDownKind::Editor() {
  if (editor_ != nullptr) return editor_;
  const TDropDownEditorCreator creator = DropDownEditorCreator(creator_);
  if (creator == nullptr) return nullptr;
  TEditorHost& host = Host();
  TVxCustomDropDown* editor = creator(&host.Owner());
  if (editor == nullptr) return nullptr;
  editor_ = editor;
  editor->SetParent(&host.Owner());
  editor->SetVisible(false);
  editor->SetEnabled(false);
  editor->ApplyStyle(host.Settings().style);
  editor->ApplyStyleColors((*host.Settings().faceColors));
  Made(editor);
  return editor;
}

void TDropDownKind::Show(const TEditorPlace& place) {
  TVxCustomDropDown* editor = Editor();
  // No creator registered for the kind: nothing is shown and the cell keeps its value.
  if (editor == nullptr) return;
  TEditorHost& host = Host();
  const fw::TRect& cell = place.cell;
  host.MarkEditing(true);
  editor->SetDropDownFooter(host.Settings().controlLook->DropDownFooter());
  editor->SetDropDownHeader(host.Settings().controlLook->DropDownHeader());
  editor->ApplyStyle(host.Settings().style);
  // Its header and footer buttons: OnDropDownHeaderButtonClick / OnDropDownFooterButtonClick with the current
  // cell.
  TEditorHost* relay = &host;
  editor->OnDropDownHeaderButtonClick = [relay](fw::TObject*, int Index) {
    FireEvent(Completed(), relay->Events().OnDropDownHeaderButtonClick, &relay->Owner(),
              relay->CurrentCell().Col.Index(), relay->CurrentCell().Row.Index(), Index);
  };
  editor->OnDropDownFooterButtonClick = [relay](fw::TObject*, int Index) {
    FireEvent(Completed(), relay->Events().OnDropDownFooterButtonClick, &relay->Owner(),
              relay->CurrentCell().Col.Index(), relay->CurrentCell().Row.Index(), Index);
  };

  BeforeProps(editor, place.color);
  // A program's handler that raises while the editor is set up (its properties, the change notice of the
  // cell's text put into it) leaves no edit without an editor: the editor opens with the typed character,
  // then the first exception passes on.
  THeldException held;
  held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
  AfterProps(editor);

  editor->SetBounds(cell.Left, cell.Top, 0, 0);
  editor->SetEnabled(true);
  editor->SetBorderStyle(fw::bsNone);
  editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);

  held.Run([&] { Fill(editor, place.col, EditText(place)); });

  editor->SetColor(place.color);
  editor->SetVisible(true);
  if (editor->CanFocus()) editor->SetFocus();
  Shown(editor);
  const char typed = place.typed;
  if (typed != 0 && editor->HandleAllocated()) {
    PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
  }
  if (host.Settings().mouseActions->DirectComboDrop()) editor->DropDown();
  host.EditWith(editor);
  held.PassOn();
}

void TDropDownKind::Store(TRealCol col, TDisplRow row) {
  TVxCustomDropDown* editor = editor_;
  if (editor == nullptr || !Host().Editing()) return;
  {
    const FlagScope quiet = Host().EditorExitRun();
    FinishEntry(editor);
  }
  Host().MarkEditing(false);
  // An edit left unchanged, or cancelled, leaves the cell as it was: the editor may show its text
  // otherwise (a number formatted, HTML stripped, a line end added, a colour or image no entry names).
  if (Host().EditorValueChanged(Value())) StoreValue(editor, col, row);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  // Its pop-up goes with it: left open, it would keep the focus and hand its value, on the next navigation
  // key, to whichever cell is current by then. Closed once the editor can no longer take the focus back.
  editor->HideDropDown(false);
}

void TDropDownKind::WriteBack(TRealCol col, TDisplRow row) {
  if (editor_ != nullptr && Host().Editing()) StoreValue(editor_, col, row);
}

std::string TDropDownKind::Value() { return editor_ != nullptr ? ValueOf(editor_) : std::string(); }

std::string TDropDownKind::ReportedText() { return editor_ != nullptr ? editor_->Text() : std::string(); }

void TDropDownKind::StoreValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row) {
  Host().SetCellText(col, row, editor->Text(), TCellWrite::WrittenBack);
}

std::string TDropDownKind::ValueOf(TVxCustomDropDown* editor) { return editor->Text(); }

fw::TWinControl* TDropDownKind::Control() { return Editor(); }

void TDropDownKind::FollowGridStyle(int style) {
  if (followsGridStyle_ && editor_ != nullptr) editor_->ApplyStyle(style);
}

void TDropDownKind::TakeStyleColors(const TControlFaceColors& colors) {
  if (editor_ != nullptr) editor_->ApplyStyleColors(colors);
}

}  // namespace ui
