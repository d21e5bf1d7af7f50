// TGridEditing: the string grid's editing part, the one home of the edit cycle's state: the flags of an edit
// under way, the editor kind and control shown, the values and cell it started from, the cell controls'
// editors, and the kinds' editors (one object per kind, ui/grid/edit/kinds/), which the cycle asks for the
// kind's steps. The grid makes it first in its constructor and frees it last; it reaches the grid back
// through the grid's own members (virtual ones dispatch to a derived grid). Its state is private: the grid's
// editing members (the cycle, the grid's getters of the edit state) forward to the part's members of the
// same names, and every other concern asks through the operations below. It is the grid's editor host
// (editor_host.h): the kinds' editors and their controls hold that, never this part. Only the files of its own
// folder, the painting and input files that read the edit under way, the grid's construction and tests include
// this header; a kind's file (edit/kinds/) and the libraries above the grid do not (test include_rules).
// GUI thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>

#include "framework/classes/heard_value.h"
#include "framework/controls/control_types.h"
#include "framework/controls/grid_types.h"
#include "framework/controls/messages.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/held_cell_text.h"
#include "ui/foundation/flag_scope.h"

namespace fw {
class TInplaceEdit;
class TWinControl;
}  // namespace fw

namespace ui {

class TVxStringGrid;
class TControlEdit;
class TControlCombo;
class TGridTransEdit;
class TGridTransCombo;
class TKindEditors;
class TVxInplaceEdit;

class TGridEditing final : public TEditorHost {
 public:
  // defined in: kind_host.cpp
  explicit TGridEditing(TVxStringGrid& grid);
  ~TGridEditing();
  TGridEditing(const TGridEditing&) = delete;
  TGridEditing& operator=(const TGridEditing&) = delete;

  // ---- The editor host: what the kinds' editors and their controls ask (editor_host.h says what each is) ----
  // defined in: kind_host.cpp cell_validation.cpp edit_cycle.cpp edit_state.cpp editor_show.cpp
  // defined in: editor_keys.cpp editor_value.cpp host_grid_view.cpp
  TKindEditors& Kinds() override { return *kinds_; }
  void AskEditorProp(TRealCol col, TDisplRow row, TLinkAsked link) override;
  // An always-shown spin button's press, taken once as the editor it opens is shown: +1 up, -1 down, 0 none.
  int TakeSpinPress();
  void MarkEditing(bool on) override { editing_ = on; }
  void EditWith(fw::TWinControl* control) override { editControl_ = control; }
  // Its edit is not cancelled; the kind's text as it shows it (ReportedText) is heard.
  void EditorValueOpened(const std::string& ValueText) override;
  bool Editing() const override;
  unsigned EditsBegun() const override { return editsBegun_; }
  // An editor control writes back only a value the user changed, so that a cell whose text the editor
  // cannot show as it is (a word in a number editor, HTML, a text none of a list's items) keeps it when the
  // edit is left unchanged: EditorValueChanged(ValueText) compares the editor's value as the cell would take
  // it with the one it opened with, EditorValueChanged() (and ValueChanged()) the value the open editor of the
  // current kind holds now. Escape cancels the edit (CancelEditorValue): nothing is written back.
  bool ValueChanged();
  bool EditorValueChanged();
  bool EditorValueChanged(const std::string& ValueText) const override;
  // Writes a wide text where an editor of (real col, row) shows it, the merged area's base cell. A text the cell
  // holds already stays as it is held: writing it again would turn a plain cell into an encoded one.
  void StoreWideTextAtBase(int col, int row, const std::wstring& value);
  // A key pressed in an open editor, decided for every kind (editor_keys.cpp).
  bool EditorKey(WORD& key, fw::TShiftState shift, TEditorKeySide& side) override;
  // A changed value goes into the current cell first and is checked; an unchanged one leaves the text the
  // editor found (FoundText: the text an editor that stores as it is typed covered meanwhile is put back),
  // which is checked.
  bool TakeEditorValue(const std::string& Value);
  // The kind writes a changed value back and the text the cell took is checked, as TakeEditorValue checks it.
  bool TakeEditorWriteBack();
  void CancelEditorValue();
  // With goTabs the editor hides, the grid takes the focus and tabs on (backwards with Shift); without goTabs a
  // Tab key-down is posted to the grid.
  void LeaveEditorByTab(bool backward);
  // The edit ends with the key: an arrow or Tab replayed as the grid's own key, Enter advancing as the grid's.
  void HandleEditorKey(WORD Key, fw::TShiftState Shift);
  // OnEditChange with the edited cell (real column) and the text, where the text differs from the one told last
  // (or filled in): a text put in while the editor is filled, or after Escape, is heard without an event.
  void ReportEditorChange(const std::string& text, TEditorChange change = TEditorChange::Typed) override;
  bool HearQuietEditorChange(const std::string& text) override;
  [[nodiscard]] FlagScope EditorExitRun() override { return FlagScope(exitingEditor_); }
  // The editor's text changes inside are neither told nor heard: the change they make together is reported once
  // they are done.
  [[nodiscard]] FlagScope EditorChangeHeldRun() { return FlagScope(changeHeld_); }
  // OnDateTimeChange with the current cell (real column) and the value, where it differs from the one told last
  // (or filled in), as ReportEditorChange compares a text.
  void ReportDateTimeChange(fw::TDateTime value) override;
  bool EditorWantsTab() const override;
  // A write-back is under way: it hides the editor already. The grid's lost focus is answered as handled
  // meanwhile.
  bool WritingBack() const;
  const std::string& ValidatedValue() const;
  // The value Escape goes back to: while an edit of its cell waits for its check, the text the open editor
  // found there (FoundText), which is the program's where it wrote the cell meanwhile.
  std::string ValueBeforeEdit() const;
  std::string EditValue(TEditValue which) const override;
  TEditorType CurrentEditor() const;
  void GridKeyDown(WORD& key, fw::TShiftState shift);
  void DropPendingValidation() override;
  void AskEditorKindAgain(int realCol, int row) override;
  bool TakeCaretPositionRequest() override { return std::exchange(caretPositionRequest_, false); }
  // The click that starts an edit asks for the caret under the mouse (grid_mouse_press.cpp).
  bool CaretPositionRequest() const { return caretPositionRequest_; }
  void SetCaretPositionRequest(bool on) { caretPositionRequest_ = on; }
  void WalkToNeighbour(bool right, const std::string& text) override;
  // What the kinds see of the grid: each the grid's member of the same purpose (virtual ones dispatch to a
  // derived grid).
  fw::TCustomControl& Owner() const override;
  TEditorSettings Settings() const override;
  const TGridPlatformFlags& Platform() const;
  TNavigation* Navigation() const;
  TMouseActions* MouseActions() const;
  TControlLook* ControlLook() const;
  TSizeWhileTyping* SizeWhileTyping() const;
  fw::TGridOptions Options() const;
  TGridLook Look() const;
  int CurrentStyle() const;
  const TControlFaceColors& FaceColors() const;
  bool WrapsText() const;
  TEditorTextSettings TextSettings() const;
  fw::TStringList* LookupItems();
  UINT WheelMessage() const;
  fw::TCustomImageList* Images() const;
  TCellEditorEvents& Events() override;
  void Relay(TGridRelay relay) override;
  std::string EllipsClick(const std::string& text) override;
  TRealCell CurrentCell() const override;
  TRealCol RealOf(TDisplCol col) const override;
  std::string CellText(TRealCol col, TDisplRow row, TCellTextForm form) override;
  void SetCellText(TRealCol col, TDisplRow row, const std::string& text, TCellWrite how) override;
  bool CheckValue(const std::string& value);
  bool CheckWideValue(const std::wstring& value);
  std::wstring CellWideText(TRealCol col, TDisplRow row) override;
  void SetCellWideText(TRealCol col, TDisplRow row, const std::wstring& text) override;
  TCellLook CellLook(TRealCol col, TDisplRow row) override;
  void SetCellLook(TRealCol col, TDisplRow row, const TCellLook& look) override;
  TEditLink* EditLink() const override;
  void BindEditLink(TEditLink& link) override;
  fw::TRect CellRect(TRealCol col, TDisplRow row) override;
  int RowHeight(TDisplRow row) override;
  void SetRowHeight(TDisplRow row, int height) override;
  void CloseEditor() override;
  void OpenEditor();
  void RestoreValueBeforeEdit() override;
  void TabAdvance(bool backward);

  // ---- The kinds' editors and the editor shown ----------------------------------------------------------
  // defined in: kind_host.cpp edit_state.cpp editor_look.cpp editor_show.cpp editor_styles.cpp editor_value.cpp
  // defined in: vx_inplace_edit.cpp
  // The kinds' editors, one object per kind (ui/grid/edit/kinds/), made with the grid.
  void MakeKindEditors();
  // Lays the control of the current editor kind over the cell (display column), fills and focuses it.
  void ShowCellEditor(TDisplCol col, TDisplRow row);
  // The current kind's editor shows and the grid taking the focus back ends its edit.
  bool EndsOnGridFocus();
  // The value the open editor of the current kind holds, as its write-back would store it (its kind says how);
  // empty for the date and time editors, which compare their own value text.
  std::string EditorValueText();
  // The painter's colour and font of a shown cell, left in the canvas's brush and font; the colour.
  fw::TColor ResolveEditorLook(TDisplCol col, TDisplRow row);
  // The grid's text editor (nullptr before it was first shown); the MaxEditLength setting it takes as its
  // limit; its row selection as its keys move it (the shown row's flag).
  TVxInplaceEdit* TextEditor() const;
  int MaxEditLength() const { return maxEditLength_; }
  void SetMaxEditLength(int value) { maxEditLength_ = value; }
  void SelectShownRow(TDisplRow row, bool on);
  // The control of the shown editor kind whose change the grid stores at once, with its text: the text
  // editor given (its edited text: the cell's raw text while the editor shows what it was filled with; not
  // while a refused edit's editor is being refilled), the spin or the edit-button editor; null for the other
  // kinds or an editor not made.
  fw::TWinControl* ChangedEditor(fw::TInplaceEdit* textEditor, std::string& text);
  // An editor left as it opened (editor_value.cpp): the text it found put back into the current cell where the
  // typing covered it; that text.
  std::string PutFoundTextBack();
  // The grid stored the shown editor's text into the cell: a spin's or edit-button editor's, which an edit
  // left unchanged or cancelled takes back when it ends.
  void NoteEditorTextStored(const fw::TWinControl* shown);
  // The first character typed into a cell, which opens its editor and goes into it.
  void NoteTypedChar(char typed) { typedChar_ = typed; }
  // A press on the upper or lower half of an always-shown spin button, which the spin editor it opens takes
  // as its first step; the release lets both go.
  void PressSpinButton(bool up) { (up ? spinUpPressed_ : spinDownPressed_) = true; }
  void ReleaseSpinButtons() {
    spinUpPressed_ = false;
    spinDownPressed_ = false;
  }
  // The combo's list closed by a pick: the combo-list editor is the one shown, so hiding it writes back.
  void MarkComboListShown() {
    currentEditor_ = edComboList;
    editing_ = true;
  }
  // The edit link's control, hooked for the keys that end the edit while it shows, given back.
  void UnhookEditLinkControl(fw::TWinControl* control);
  // A date picker's change notification, once the picker took it: the date picker editor's value reported as
  // its change (the date-and-time editor reports its own); another child's told as OnDateTimeChange as it comes.
  void NotifyDateTimeChange(const NMHDR* header);
  // The grid's style number reaching the kinds' editors made so far; the face colours the looks set: a
  // face-colour record given to the drop-down editors made so far, and its button colours to the edit-button,
  // combo, spin and date editors.
  void ApplyDropDownEditorStyle(int Style);
  void ApplyDropDownEditorColors(const TControlFaceColors& colors);
  void ApplyEditorFaceColors(const TControlFaceColors& colors);

  // ---- The cycle's marks, the advance and the typed lookup -----------------------------------------------
  // defined in: edit_cycle.cpp edit_state.cpp grid_advance_edit.cpp
  // The editor is being filled with the cell's text (its change is no edit of the user's); the mark held
  // while it is, and its end once the editor shows.
  bool LoadingEditor() const { return loadingEditor_; }
  [[nodiscard]] FlagScope EditorLoadRun() { return FlagScope(loadingEditor_); }
  [[nodiscard]] FlagScope EditorLoadRunIf(bool quiet) { return FlagScope(loadingEditor_, loadingEditor_ || quiet); }
  void EndEditorLoad() { loadingEditor_ = false; }
  // The text editor's text as it stands when it takes the focus: the one its next change compares with.
  void HearEditorText(const std::string& text) { heardEditorText_.Heard(text); }
  // A validation runs (the editor's own end waits for it).
  [[nodiscard]] FlagScope ValidationRun() { return FlagScope(validating_); }
  // The Tab walk asked the changing events of its move itself: the selection does not ask them again.
  [[nodiscard]] FlagScope ChangingAskedRun() { return FlagScope(changingAsked_); }
  // The focus coming back is to be ignored (the editor's own end gives it back).
  bool IgnoringEnter() const { return ignoreEnter_; }
  // A press starts from no validated value.
  void ForgetValidatedValue() { validatedValue_.clear(); }
  // The value from before an edit stays with the row it was read from when rows move (Escape puts it back
  // there only).
  // The grid's advance (Enter, Tab, a filled cell): the cell the last one started from, and the mark held
  // while it moves the current cell itself (the selection asks no changing events of that move).
  fw::TPoint MoveOrigin() const { return moveOrigin_; }
  void KeepMoveOrigin(fw::TPoint origin) { moveOrigin_ = origin; }
  bool Advancing() const { return advancing_; }
  [[nodiscard]] FlagScope AdvanceRun() { return FlagScope(advancing_); }
  // One step of the advance order from (col, row); false when the step ends the advance.
  bool StepAdvance(TDisplCol& col, TDisplRow& row, bool forward);
  // The lookup text typed for incremental search in a sorted grid: a character typed adds to it (Backspace
  // takes the last one off) and starts the ticks again, or without incremental search replaces it. A
  // navigation key or a press forgets it; the grid timer ages it, and after expiryTicks ticks without
  // typing it is forgotten.
  const std::string& LookupText() const { return lookupText_; }
  const std::string& TypeLookup(char typed, bool incremental);
  void ForgetLookupText() { lookupText_.clear(); }
  void AgeLookupText(int expiryTicks);
  // With Navigation.AlwaysEdit the focus coming to the grid opens the editor; true when it did.
  bool OpenEditorOnFocus(HWND previousFocus);
  // The edit ended: OnEditingDone, then "GridEditDone" posted with the cell.
  void PostEditDone(int realCol, int ARow);
  // The next Invalidate of the grid repaints nothing (switching goEditing, whose cells the move that follows
  // repaints itself); the grid's Invalidate takes the request.
  void SkipNextInvalidate() { skipNextInvalidate_ = true; }
  bool TakeSkipNextInvalidate() { return std::exchange(skipNextInvalidate_, false); }
  // The edit-link glue makes the grid pass over exactly the next WM_SETFOCUS; the grid's focus handling takes
  // the request, which never outlives that message.
  void IgnoreNextSetFocus() { ignoreSetFocus_ = true; }
  bool TakeIgnoreSetFocus() { return std::exchange(ignoreSetFocus_, false); }
  // The text editor's access to the grid: its key press and cell selection (virtual: a derived grid's own
  // runs), and the marks of the edit cycle it ends when the focus leaves it or Enter adds a line.
  void GridKeyPress(char& key);
  bool GridSelectCell(TDisplCol col, TDisplRow row);
  void ForgetTypedChar();
  void EndEditorShown();
  // After a key the text editor checked its value on and passed to the grid: an editor still open on its cell
  // (the grid kept the current cell: Up on the first row) goes on with the edit, from the value the check
  // accepted. True when it does: the editor starts again from what it shows.
  bool GoOnWithOpenEdit();
  // What the grid's own editing members ask of the state: the cell the edit belongs to, the Tab walk's
  // changing events asked, the editor's active mark ended by a click, and an Enter ignored while an editor's
  // key replays.
  TRealCell EditedCell() const;
  // The cell the edit belongs to where it is a cell of the shown columns and the rows, else the current one: where
  // an editor's value goes and whose change it tells.
  TRealCell EditedOrCurrentCell() const;
  bool ChangingAsked() const { return changingAsked_; }
  void EndEditorActive() { editorActive_ = false; }
  [[nodiscard]] FlagScope IgnoreEnterRun() { return FlagScope(ignoreEnter_); }

  // ---- Validation and the texts an edit is measured against ----------------------------------------------
  // defined in: cell_validation.cpp edited_cell_held.cpp
  // A cell's 16-bit text as an edit opened on it, with the raw text it was read from.
  struct TOpenedWide {
    std::string raw;
    std::wstring wide;
  };
  // The texts an edit is measured against: the cell's texts when the edit opened (what Escape puts back and
  // what a new value is checked against) and the value before it with its cell. A refused value must not
  // become one of them.
  struct TEditOriginals {
    std::string value;
    TOpenedWide wide;
    std::string before;
    TRealCell beforeCell;
  };
  TEditOriginals EditOriginals() const;
  void RestoreEditOriginals(const TEditOriginals& kept);
  // The raw text of the edited cell (the base cell of its merged area; empty outside the grid), and the text it
  // holds apart from the edit: the text the edit opened on, or the one the program wrote since. Each of the
  // edit's own writes of the cell (typing stored as it goes, a value written before its check, the check, the
  // write-back, Escape's value put back) runs inside OwnWriteRun, which tells it from the program's.
  std::string EditCellRawText() const;
  std::string HeldText() const;
  std::wstring HeldWideText() const;
  // The text the open editor found in the cell, or the program's text written since: what the editor leaves when
  // left unchanged or cancelled. The held text but where the editor opened on an earlier editor's value still to
  // be checked.
  std::string FoundText() const;
  // The edit of the current cell begins (an editor opens on it): its texts are taken unless the editor goes on
  // with an edit of the cell still to be checked.
  void OpenEditOfCurrentCell();
  // The edited cell's texts as it holds them now become the ones its edit is measured against.
  void HoldEditCellText();
  [[nodiscard]] fw::PairedScope OwnWriteRun();
  bool ValidateCell(const std::string& Value);
  bool ValidateWideCell(const std::wstring& Value);
  // A value accepted by its check told to the program. A handler that raises stops the key or click that would
  // have closed the editor: a control still open on the cell goes on with the edit from the value accepted
  // (Escape goes back to it, what is typed next is checked and told as the edit ends).
  void TellAcceptedChange(int col, int row);
  // The value an edit left in its cell, while it waits for its check, checked now (the base cell's text of a
  // merged area, the 16-bit text of a wide cell): told where it changed the cell, and the check is over; false
  // when it was refused (the edit goes on). An edited cell no longer shown has nothing left to check.
  bool CheckPendingValue();
  // The grid is being freed: nothing is checked or told any more.
  bool Freeing() const;
  // Reopens the editor on the edit cell with the value after a refused edit.
  void ReopenRefusedEdit(bool withValue, const std::string& value, const std::wstring& wideValue, bool wide);
  // Puts the handler's correction of a refused value into the reopened text editor (into the cell when none
  // is open).
  void ShowCorrectionInEditor(int col, int row, const std::string& value);
  void ShowInvalidEntryBalloon();
  // The rows' modified mark after a changed value.
  void MarkEditRowModified(TDisplRow row);

  // ---- The grid's editing members (the grid's members of the same names forward here) and the edit state ---
  // defined in: cell_selection.cpp edit_cycle.cpp edit_state.cpp editor_show.cpp editor_write_back.cpp
  // The edit cycle's state as the grid's getters give it; the other concerns read an editor other than the text
  // editor open, the control that edits and the value before the edit here.
  bool ValidatePending() const;
  // An edit whose value waits for its check (its editor open, or closed by a step that moved nothing) is
  // checked now, as a move of the current cell checks it: its editor writes back, and the value its edit left
  // in the cell it edited is validated (and told). False when the check refused it: the editor is open on it
  // again.
  bool CheckWaitingValue();
  // An edit of the current cell still waits for its check (a refused value goes on being edited): the texts
  // from before it stay what Escape puts back and what the next value is checked against.
  bool CurrentCellEditPending() const;
  bool NonTextEditing() const;
  fw::TWinControl* EditControl() const;
  bool EditingWasOn() const;
  // What the other concerns change in it, through the grid's private steps.
  // A program's step ends the edit (rows about to move, be hidden or shown): an open editor writes its value
  // back, and a value waiting for its check is checked now; refused, with no user to ask, the cell keeps the
  // text it held and the edit ends all the same.
  void EndEditForProgram();
  // The current cell's move is being decided (SelectCell): the decision checks the pending value itself.
  bool DecidingMove() const;
  // An edit control being freed is forgotten; the value Escape goes back to is kept over an editor shown again.
  void ForgetEditControl(const fw::TComponent* component);
  void KeepValueBeforeEdit(const std::string& value);
  // The cycle: the framework's editor protocol, the cell selection's editing decision, the value an edit
  // starts from and goes back to, the editor shown and hidden, and the write-back.
  bool CanEditShow();
  bool SelectCell(int ACol, int ARow);
  // goEditing switched for a cell that may become current; returns the cell's text as read afterwards.
  std::string DecideCellEditing(TDisplCol col, TDisplRow row);
  void SaveEditOriginal(int ACol, int ARow);
  void RestoreEditOriginal();
  void ShowCellEdit();
  // Before an edit opens on the current cell: a value waiting for its check in another cell is checked now (false:
  // refused, its own editor is open on it again, and no other opens).
  bool CheckValueWaitingElsewhere();
  void HideCellEditor();
  // Whether the focus is in the open editor: a window inside the grid other than the grid, or a window of its
  // own owned by the grid's form (a drop-down's pop-up).
  bool FocusInEditor() const;
  // The focus a closed editor held given to the grid: the grid's own steps on taking the focus (the current
  // cell checked, an editor opened on it) are passed over, the edit having just ended.
  void GiveFocusBackToGrid();
  // The shown editor's value into the cell, by kind.
  void StoreCellEditorValue(TRealCell cell);

  // ---- The editors of HTML cell controls and of fixed cells ---------------------------------------------
  // defined in: cell_control_edit.cpp cell_control_editors.cpp edit_state.cpp
  // Made with the grid; the HTML control being edited (its id, type and whether it is) and its cell, also a
  // pressed HTML button's.
  TControlEdit* ControlEdit() const;
  TControlCombo* ControlCombo() const;
  TGridTransEdit* TransEdit() const;
  TGridTransCombo* TransCombo() const;
  void MakeCellControlEditors();
  const std::string& ControlID() const;
  const std::string& ControlType() const;
  bool ControlEditing() const;
  TRealCell ControlCell() const { return controlCell_; }
  void SetControlCell(TRealCell cell) { controlCell_ = cell; }
  // A cell control's editor shown and left.
  void ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                         const fw::TRect& rect, const std::string& value, const std::string& controlId);
  // OnExit of the control edit and combo: the edited value goes back into the control's tag.
  void ControlEditExit(fw::TObject* Sender);

 private:
  // ---- The cell selection's steps, Enter's advance and the state --------------------------------------------
  // defined in: cell_selection.cpp kind_host.cpp edit_state.cpp editor_keys.cpp
  TVxStringGrid& q;

  // The cell selection's steps: goEditing switched without repainting the whole grid; the footers keeping the
  // target row visible (false when the row cannot become current); the editing decision and the answer for a
  // cell that passed the refusals (newText: the text for the value before the edit); the repaints and notices
  // after the decision.
  void SwitchEditing(bool on);
  // Enter's advance from the current cell, its next editor opened.
  void AdvanceAsEnter();
  // The value the control hands back taken by `key` (editor_keys.cpp): false when the check refused it, the
  // control showing the check's value again.
  bool TakeValueOf(TEditorKeySide& side, WORD key, bool byTab);
  bool KeepRowAboveFooters(TDisplCol col, TDisplRow row);
  bool DecideMove(TDisplCol col, TDisplRow row, std::string& newText);
  void AfterSelectDecision(TDisplCol col, TDisplRow row, TDisplRow oldRow, const fw::TGridRect& oldSelection,
                           bool answer);

  // The edit under way: shown, its validation pending, a non-text editor, the text editor allowed, the kind
  // and the control that edits (null between edits and for kinds that record none), the write-back running.
  bool editing_ = false;
  bool validatePending_ = false;
  bool nonTextEditing_ = false;
  TEditorType currentEditor_ = edNormal;
  fw::TWinControl* editControl_ = nullptr;
  bool storingEditorValue_ = false;
  // The value before the edit, and the cell it was read from (the current cell as it became current, the merged
  // area's base as an edit opened on it): the cell store follows that cell as it follows the edit's, so that
  // whatever moves it carries it along and whatever takes it out (its row or column removed, its row hidden)
  // leaves it naming none. Escape and the program's RestoreEditOriginal put the value back there only.
  std::string valueBeforeEdit_;
  void SetValueBeforeEdit(std::string value, TRealCell cell);
  TRealCell ValueBeforeEditCell() const;
  // The cell an edit belongs to until it closes (EditedCell), and a value it left waits for its check there for as
  // long as it waits: the cell store follows it (fw::TGridCellStore::Follow) through every move of the rows and
  // columns, so that whatever moves its cell carries it along, and whatever takes its cell out (rows or columns
  // removed, a row hidden) leaves it naming none. By its real column, which columns shown or hidden leave as it
  // is; its shown place is worked out where it is read.
  void SetEditCell(TRealCell cell);
  // The edit's cell is a cell of the grid (its column maybe hidden); and one of a shown column.
  bool EditCellInGrid() const;
  bool EditCellShown() const;
  // The value the last validation left (corrected by the checker or the handler).
  std::string validatedValue_;
  // goEditing was switched off for a read-only cell; it comes back on the next editable one.
  bool editingWasOn_ = false;
  // The first character typed into a cell; a press on the upper or lower half of an always-shown spin button.
  char typedChar_ = 0;
  bool spinUpPressed_ = false;
  bool spinDownPressed_ = false;
  // Whether the grid stored the editor control's text into the cell while it was open (the spin and edit-button
  // editors' changes go into the cell at once).
  bool storedWhileOpen_ = false;
  // A refusal put the handler's correction into the cell under an editor control (one that stays open, or one
  // opened again on it): a cancel puts the cell's text from before the edit back.
  bool correctionInCell_ = false;
  // An editor's value text as it opened.
  std::string editorValueAtShow_;
  // The open editor's text as OnEditChange last told it (or as the editor was filled, in the form its changes
  // are told in): a report of the same text is no change.
  fw::THeardValue<std::string> heardEditorText_;
  // The open date or time editor's value as OnDateTimeChange last told it (or as the editor was filled).
  fw::THeardValue<fw::TDateTime> heardDateTime_;
  // Escape cancelled the open edit: what the editor shows from then on is the cell's own value put back.
  bool editorValueCancelled_ = false;
  // The editor control opened again on a refusal's correction: its value differs from the cell's own however
  // it opened, until the next opening.
  bool valueAtShowIsCorrection_ = false;
  // The cycle's inner marks: a validation under way, the edit's done notice pending, the editor being
  // filled, the editor active, the values it opened with, a refused edit's editor opening again with the restored value (no change of the user's), an
  // Enter to ignore, and the Tab walk's changing events asked.
  bool validating_ = false;
  bool donePending_ = false;
  bool loadingEditor_ = false;
  bool changeHeld_ = false;
  // The editor is being left: what it makes of its text then is heard without an event (a date editor's value
  // completed as it is left is still told as its date and time change).
  bool exitingEditor_ = false;
  unsigned editsBegun_ = 0;
  bool editorActive_ = false;
  // The edited cell's text apart from the edit, and its 16-bit text as the edit opened (with the raw text it was
  // read from).
  THeldCellText heldText_;
  TOpenedWide openedWide_;
  std::string editStartText_;
  bool reopeningEditor_ = false;
  // A refusal ends the edit with the text the cell held (a program's step, which no editor outlives).
  bool refusalEndsEdit_ = false;
  bool ignoreEnter_ = false;
  bool changingAsked_ = false;
  // The advance's origin and mark; the incremental search's text and the grid timer's ticks since it grew.
  fw::TPoint moveOrigin_{};
  bool advancing_ = false;
  std::string lookupText_;
  int lookupTicks_ = 0;

  // The editors of HTML cell controls and of fixed cells, with the HTML control being edited (its id, type and
  // whether it is).
  TControlEdit* controlEdit_ = nullptr;
  TControlCombo* controlCombo_ = nullptr;
  TGridTransEdit* transEdit_ = nullptr;
  TGridTransCombo* transCombo_ = nullptr;
  std::string controlId_;
  std::string controlType_;
  bool controlEditing_ = false;
  TRealCell controlCell_;
  bool caretPositionRequest_ = false;
  bool ignoreSetFocus_ = false;
  bool skipNextInvalidate_ = false;
  // The kinds' editors.
  std::unique_ptr<TKindEditors> kinds_;
  int maxEditLength_ = 0;
};

}  // namespace ui
