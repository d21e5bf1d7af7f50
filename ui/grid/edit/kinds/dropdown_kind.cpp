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
#include "ui/grid/string_grid.h"

namespace ui {

TVxCustomDropDown* TDropDownKind::Editor() {
  if (editor_ != nullptr) return editor_;
  const TDropDownEditorCreator creator = DropDownEditorCreator(creator_);
  if (creator == nullptr) return nullptr;
  TVxStringGrid& q = Grid();
  TVxCustomDropDown* editor = creator(&q);
  if (editor == nullptr) return nullptr;
  editor_ = editor;
  editor->SetParent(&q);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  editor->ApplyStyle(q.CurrentStyle());
  editor->ApplyStyleColors(q.FaceColors());
  Made(editor);
  return editor;
}

void TDropDownKind::Show(const TEditorPlace& place) {
  TVxCustomDropDown* editor = Editor();
  // No creator registered for the kind: nothing is shown and the cell keeps its value.
  if (editor == nullptr) return;
  TVxStringGrid& q = Grid();
  const fw::TRect& cell = place.cell;
  Host().MarkEditing(true);
  editor->SetDropDownFooter(q.ControlLook()->DropDownFooter());
  editor->SetDropDownHeader(q.ControlLook()->DropDownHeader());
  editor->ApplyStyle(q.CurrentStyle());
  // Its header and footer buttons: OnDropDownHeaderButtonClick / OnDropDownFooterButtonClick with the current
  // cell.
  TVxStringGrid* grid = &q;
  editor->OnDropDownHeaderButtonClick = [grid](fw::TObject*, int Index) {
    FireEvent(Completed(), grid->OnDropDownHeaderButtonClick, grid, grid->GetRealCol(), grid->Row(), Index);
  };
  editor->OnDropDownFooterButtonClick = [grid](fw::TObject*, int Index) {
    FireEvent(Completed(), grid->OnDropDownFooterButtonClick, grid, grid->GetRealCol(), grid->Row(), Index);
  };

  BeforeProps(editor, place.color);
  // A program's handler that raises while the editor is set up (its properties, the change notice of the
  // cell's text put into it) leaves no edit without an editor: the editor opens with the typed character,
  // then the first exception passes on.
  THeldException held;
  TEditLink* link = q.EditLink();
  held.Run([&] { q.GetEditorProp(q.GetRealCol(), q.Row(), link); });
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
  const char typed = Host().TypedChar();
  if (typed != 0 && editor->HandleAllocated()) {
    PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
  }
  if (q.MouseActions()->DirectComboDrop()) editor->DropDown();
  Host().EditWith(editor);
  held.PassOn();
}

void TDropDownKind::Store(TRealCol col, TDisplRow row) {
  TVxCustomDropDown* editor = editor_;
  if (editor == nullptr || !Host().Editing()) return;
  FinishEntry(editor);
  Host().MarkEditing(false);
  // An edit left unchanged, or cancelled, leaves the cell as it was: the editor may show its text
  // otherwise (a number formatted, HTML stripped, a line end added, a colour or image no entry names).
  if (Host().ValueChanged()) StoreValue(editor, col, row);
  editor->SetVisible(false);
  editor->SetEnabled(false);
  // Its pop-up goes with it: left open, it would keep the focus and hand its value, on the next navigation
  // key, to whichever cell is current by then. Closed once the editor can no longer take the focus back.
  editor->HideDropDown(false);
}

std::string TDropDownKind::Value() { return editor_ != nullptr ? ValueOf(editor_) : std::string(); }

void TDropDownKind::StoreValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row) {
  Grid().SetEditTextDispl(col.Index(), row.Index(), editor->Text());
}

std::string TDropDownKind::ValueOf(TVxCustomDropDown* editor) { return editor->Text(); }

void TDropDownKind::FollowGridStyle(int style) {
  if (followsGridStyle_ && editor_ != nullptr) editor_->ApplyStyle(style);
}

void TDropDownKind::TakeStyleColors(const TControlFaceColors& colors) {
  if (editor_ != nullptr) editor_->ApplyStyleColors(colors);
}

}  // namespace ui
