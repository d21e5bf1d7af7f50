// TGridEditing: the string grid's editing part, the one home of the edit cycle's state: the flags of an edit
// under way, the editor kind and control shown, the values and cell it started from, the edit link's hooked
// window procedure, the cell editors the grid makes, and the set-up and write-back rows of the editor kinds.
// The grid makes it first in its constructor and frees it last; it reaches the grid back through the grid's
// own members (virtual ones dispatch to a derived grid). Its state is private: the grid's editing members
// (the cycle, the editors' getters, the grid's getters of the edit state) forward to the part's members of
// the same names, and every other concern asks through the operations below. Only the grid's editing files,
// the input handling and the grid's construction include this header. GUI thread only.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "framework/controls/control_types.h"
#include "framework/controls/messages.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "framework/rtl/datetime.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/events/button_editor_events.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/foundation/flag_scope.h"

namespace fw {
class TFont;
class TInplaceEdit;
class TWinControl;
}  // namespace fw

namespace ui {

class TVxStringGrid;
class TVxCustomDropDown;
class TVxTrackBarDropDown;
class TVxMemoDropDown;
class TVxCalculatorDropdown;
class TVxTimePickerDropDown;
class TVxDetailDropDown;
class TVxMultiColumnDropDown;
class TVxColorPickerDropDown;
class TVxImagePickerDropDown;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridSpin;
class TGridCombo;
class TGridCheckBox;
class TVxRichEdit;
class TControlEdit;
class TControlCombo;
class TGridTransEdit;
class TGridTransCombo;
class TCustomUNIEdit;

class TGridEditing {
 public:
  explicit TGridEditing(TVxStringGrid& grid) : q(grid) {}
  TGridEditing(const TGridEditing&) = delete;
  TGridEditing& operator=(const TGridEditing&) = delete;

  // ---- What the cell editors and the other concerns ask of the edit cycle ----------------------------
  // The editor is being filled with the cell's text (its change is no edit of the user's); the mark held
  // while it is, and its end once the editor shows.
  bool LoadingEditor() const { return loadingEditor_; }
  [[nodiscard]] FlagScope EditorLoadRun() { return FlagScope(loadingEditor_); }
  void EndEditorLoad() { loadingEditor_ = false; }
  // A validation runs (the editor's own end waits for it).
  [[nodiscard]] FlagScope ValidationRun() { return FlagScope(validating_); }
  // The Tab walk asked the changing events of its move itself: the selection does not ask them again.
  [[nodiscard]] FlagScope ChangingAskedRun() { return FlagScope(changingAsked_); }
  // The rich-text editor is made and shows.
  bool RichEditorShown() const;
  // The focus coming back is to be ignored (the editor's own end gives it back).
  bool IgnoringEnter() const { return ignoreEnter_; }
  // The control of the shown editor kind whose change the grid stores at once, with its text: the text
  // editor given (its edited text: the cell's raw text while the editor shows what it was filled with; not
  // while a refused edit's editor is being refilled), the spin or the edit-button editor; null for the other
  // kinds or an editor not made.
  fw::TWinControl* ChangedEditor(fw::TInplaceEdit* textEditor, std::string& text);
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
  // A press starts from no validated value.
  void ForgetValidatedValue() { validatedValue_.clear(); }
  // The combo's list closed by a pick: the combo-list editor is the one shown, so hiding it writes back.
  void MarkComboListShown() {
    currentEditor_ = edComboList;
    editing_ = true;
  }
  // The value from before an edit stays with the row it was read from when rows move (Escape puts it back
  // there only).
  void FollowMovedRow(TDisplRow from, TDisplRow to);
  // The grid's advance (Enter, Tab, a filled cell): the cell the last one started from, and the mark held
  // while it moves the current cell itself (the selection asks no changing events of that move).
  fw::TPoint MoveOrigin() const { return moveOrigin_; }
  void KeepMoveOrigin(fw::TPoint origin) { moveOrigin_ = origin; }
  bool Advancing() const { return advancing_; }
  [[nodiscard]] FlagScope AdvanceRun() { return FlagScope(advancing_); }
  // The lookup text typed for incremental search in a sorted grid: a character typed adds to it (Backspace
  // takes the last one off) and starts the ticks again, or without incremental search replaces it. A
  // navigation key or a press forgets it; the grid timer ages it, and after expiryTicks ticks without
  // typing it is forgotten.
  const std::string& LookupText() const { return lookupText_; }
  const std::string& TypeLookup(char typed, bool incremental);
  void ForgetLookupText() { lookupText_.clear(); }
  void AgeLookupText(int expiryTicks);
  // Made at construction: the check-box editor and the combo editor (none while designing), hidden and
  // disabled until a cell needs them.
  void MakeCheckBoxEditor();
  void MakeComboEditor();

  // Drop-down cell editors: made on first use, the steps all of them take and each kind's own steps, which its
  // row names (TDropDownSteps, editor_kinds.h)
  // The editor of a drop-down kind, made by its creator if it is not yet; null for other kinds or without a
  // creator.
  TVxCustomDropDown* DropDownEditorOf(TEditorType kind);
  // The editor of a drop-down kind if it was made; never makes one.
  TVxCustomDropDown* DropDownEditorField(TEditorType kind) const;
  void StoreDropDownKind(TRealCol col, TDisplRow row);
  void EnableDropDownEdit(TVxCustomDropDown* editor);
  void ReportColorChoice(TVxCustomDropDown* editor);
  void ReportImageChoice(TVxCustomDropDown* editor);
  void ColourListDropDown(TVxCustomDropDown* editor, fw::TColor color);
  void ColourVxGridDropDown(TVxCustomDropDown* editor, fw::TColor color);
  void FollowListRows(TVxCustomDropDown* editor);
  void FollowVxGridRows(TVxCustomDropDown* editor);
  void FillTrackbarDropDown(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillMemoDropDown(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillDropDownText(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillEnabledDropDownText(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillListDropDown(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillColorPicker(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void FillImagePicker(TVxCustomDropDown* editor, TDisplCol col, const std::string& text);
  void SelectDetailCaption(TVxCustomDropDown* editor);
  void StoreDropDownText(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  void StoreMemoDropDownValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  void StoreColorPickerValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  void StoreImagePickerValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  // Date and time cell editors: their set-up and write-back rows and the face colours they take
  void ShowDateEditKind(const TEditorPlace& place);
  void ShowUpDownDateKind(const TEditorPlace& place);
  void ShowTimeEditKind(const TEditorPlace& place);
  void ShowDateTimeEditKind(const TEditorPlace& place);
  void StoreDateEditKind(TRealCol col, TDisplRow row);
  void StoreTimeEditKind(TRealCol col, TDisplRow row);
  void StoreDateTimeEditKind(TRealCol col, TDisplRow row);
  void ApplyDatePickerFaceColors(const TControlFaceColors& colors);
  // The cell text as the date editor reads it; the current date and time when it is empty or no date.
  fw::TDateTime DateOfEditText(const std::string& text);
  // The value an editor opened with (its text as the write-back stores it); its edit is not cancelled.
  void EditorValueOpened(const std::string& ValueText);
  // The value the open editor of the current kind holds, as its write-back would store it: the text of the
  // combo, spin, edit-with-button, drop-down and rich-text editors, the unit editor's text with its unit, the
  // Unicode editors' 16-bit text, the memo's lines, the colour with its text, the image index, the edit
  // link's value. Empty for the date and time editors, which compare their own value text.
  std::string EditorValueText();

  // Combo and spin cell editors: set-up and write-back rows; the spin editor is made on first use
  void ShowComboEditor(const TEditorPlace& place, bool list);
  void ShowIntSpinKind(const TEditorPlace& place);
  void ShowFloatSpinKind(const TEditorPlace& place);
  void ShowTimeSpinKind(const TEditorPlace& place);
  void ShowDateSpinKind(const TEditorPlace& place);
  void StoreComboEditorValue(TRealCol realCol, TDisplRow row);
  void StoreIntSpinKind(TRealCol col, TDisplRow row);
  void StoreFloatSpinKind(TRealCol col, TDisplRow row);
  void StoreTimeSpinKind(TRealCol col, TDisplRow row);
  void StoreDateSpinKind(TRealCol col, TDisplRow row);
  // Edit-with-button, unit, push-button and Unicode cell editors (children of the grid, freed with it): made
  // at construction, laid over the cell (display column) and written back (real column)
  void MakeButtonKindEditors();
  void ShowEditBtnKind(const TEditorPlace& place);
  void ShowUnitEditBtnKind(const TEditorPlace& place);
  void ShowPushButtonKind(const TEditorPlace& place);
  void ShowUniEditKind(const TEditorPlace& place);
  void ShowUniMemoKind(const TEditorPlace& place);
  void ShowUniComboEditKind(const TEditorPlace& place);
  void ShowUniComboListKind(const TEditorPlace& place);
  void ShowUniEditBtnKind(const TEditorPlace& place);
  void StoreEditBtnKind(TRealCol col, TDisplRow row);
  void StoreUnitEditBtnKind(TRealCol col, TDisplRow row);
  void StorePushButtonKind(TRealCol col, TDisplRow row);
  void StoreUniEditKind(TRealCol col, TDisplRow row);
  void StoreUniMemoKind(TRealCol col, TDisplRow row);
  void StoreUniEditBtnKind(TRealCol col, TDisplRow row);
  void StoreUniComboKind(TRealCol col, TDisplRow row);

  // The edit link of edCustom cells: its control laid over the cell, hooked for the keys that end the edit
  // while it shows, and its row of the write-back
  void ShowEditLink(const fw::TRect& cell, fw::TColor color, fw::TFont* font, const std::string& text);
  void HookEditLinkControl(fw::TWinControl* control);
  void UnhookEditLinkControl(fw::TWinControl* control);
  void StoreEditLinkValue(TRealCol realCol, TDisplRow row);
  // The rich-text editor and the hidden renderer of rich-text cells, made on first use; the rich-text
  // editor's rows of the editor set-up and the write-back.
  void ShowRichEditor(const fw::TRect& cell, fw::TColor color);
  void StoreRichEditorValue(TRealCol realCol, TDisplRow row);
  void RichEditorKeyDown(WORD key);
  void HandleRichResizeRequest(TVxRichEdit* sender, const fw::TRect& requested);

  // Lays the control of the current editor kind over the cell (display column), fills and focuses it.
  void ShowCellEditor(TDisplCol col, TDisplRow row);
  // The editor kinds' behaviours, which their rows name (ui/grid/edit/editor_kinds.cpp): each laid over the
  // cell and filled, written back, and the value it holds.
  void ShowNoEditor(const TEditorPlace& place);
  void ShowCheckBoxKind(const TEditorPlace& place);
  void ShowEditLinkKind(const TEditorPlace& place);
  void ShowComboEditKind(const TEditorPlace& place);
  void ShowComboListKind(const TEditorPlace& place);
  void ShowRichKind(const TEditorPlace& place);
  void ShowDropDownKind(const TEditorPlace& place);
  void StoreNothing(TRealCol col, TDisplRow row);
  void StoreCheckBoxKind(TRealCol col, TDisplRow row);
  void StoreEditLinkKind(TRealCol col, TDisplRow row);
  void StoreComboKind(TRealCol col, TDisplRow row);
  std::string NoEditorValue();
  std::string EditLinkValueText();
  std::string ComboValueText();
  std::string SpinValueText();
  std::string EditBtnValueText();
  std::string UnitEditBtnValueText();
  std::string UniEditValueText();
  std::string UniMemoValueText();
  std::string UniEditBtnValueText();
  std::string UniComboValueText();
  std::string RichValueText();
  std::string DropDownValueText();
  std::string MemoDropDownValueText();
  std::string ColorPickerValueText();
  std::string ImagePickerValueText();
  std::string DatePickerValueText();
  std::string DateTimePickerValueText();
  // The spin and edit-button editors, whose text the grid stores as it changes.
  fw::TWinControl* SpinControl() const;
  fw::TWinControl* EditBtnControl() const;
  // The painter's colour and font of a shown cell, left in the canvas's brush and font; the colour.
  fw::TColor ResolveEditorLook(TDisplCol col, TDisplRow row);
  // The check-box editor over the cell (the set-up of its kind).
  void ShowCheckBoxEditor(const fw::TRect& cell, const std::string& text);
  // Reopens the editor on the edit cell with the value after a refused edit.
  void ReopenRefusedEdit(bool withValue, const std::string& value, const std::wstring& wideValue, bool wide);
  void ShowInvalidEntryBalloon();
  // The rows' modified mark after a changed value.
  void MarkEditRowModified(TDisplRow row);
  // With Navigation.AlwaysEdit the focus coming to the grid opens the editor; true when it did.
  bool OpenEditorOnFocus(HWND previousFocus);

  // The editors' access to the grid: its key handling and cell selection (virtual: a derived grid's own
  // runs), and the marks of the edit cycle the text editor ends when the focus leaves it or Enter adds a line.
  void GridKeyDown(WORD& key, fw::TShiftState shift);
  void GridKeyPress(char& key);
  bool GridSelectCell(TDisplCol col, TDisplRow row);
  void ForgetTypedChar();
  void DropPendingValidation();
  void EndEditorShown();

  // What the grid's own editing members ask of the state: the cell the edit belongs to, the Tab walk's
  // changing events asked, the editor's active mark ended by a click, and an Enter ignored while an editor's
  // key replays.
  TDisplCell EditedCell() const { return editCell_; }
  bool ChangingAsked() const { return changingAsked_; }
  void EndEditorActive() { editorActive_ = false; }
  [[nodiscard]] FlagScope IgnoreEnterRun() { return FlagScope(ignoreEnter_); }

  // ---- The grid's editing members: the grid's members of the same names forward here ------------------
  // The edit cycle's state as the grid's getters give it.
  bool Editing() const;
  bool ValidatePending() const;
  bool NonTextEditing() const;
  bool TextEditAllowed() const;
  TEditorType CurrentEditor() const;
  fw::TWinControl* EditControl() const;
  const std::string& ValueBeforeEdit() const;
  fw::TPoint EditCell() const;
  const std::string& ValidatedValue() const;
  bool WritingBack() const;
  bool EditingWasOn() const;
  fw::TDateTime DateTimeBeforeEdit() const;
  bool EditorValueChanged(const std::string& ValueText) const;
  const std::string& ControlID() const;
  const std::string& ControlType() const;
  bool ControlEditing() const;
  // What the other concerns change in it, through the grid's private steps.
  void MarkEditorShown();
  void CancelEditorValue();
  void DropClosedEditValidation();
  void ForgetValueBeforeEditRow();
  void ForgetEditControl(const fw::TComponent* component);
  void KeepValueBeforeEdit(const std::string& value);
  // The cycle: the framework's editor protocol, the cell selection's editing decision, the value an edit
  // starts from and goes back to, the editor shown and hidden, validation and the write-back.
  bool CanEditShow();
  bool SelectCell(int ACol, int ARow);
  std::string DecideCellEditing(TDisplCol col, TDisplRow row);
  void SaveEditOriginal(int ACol, int ARow);
  void RestoreEditOriginal();
  void ShowCellEdit();
  void HideCellEditor();
  bool ValidateCell(const std::string& Value);
  bool ValidateWideCell(const std::wstring& Value);
  void StoreCellEditorValue(int ACol, int ARow);
  // The editors: made at construction or on first use, and the looks and styles they take.
  TGridCombo* Combobox() const;
  TGridCheckBox* CheckBoxEditor() const;
  TControlEdit* ControlEdit() const;
  TControlCombo* ControlCombo() const;
  TGridTransEdit* TransEdit() const;
  TGridTransCombo* TransCombo() const;
  TGridEditBtn* EditBtnEditor();
  TGridUnitEditBtn* UnitEditBtnEditor();
  TGridButton* ButtonEditor();
  TGridUniEdit* UniEditEditor();
  TGridUniMemo* UniMemoEditor();
  TGridUniEditBtn* UniEditBtnEditor();
  TGridUniCombo* UniComboEditor();
  TGridSpin* GetSpinEditor();
  TGridDatePicker* GetDatePickerEditor();
  TGridDateTimePicker* GetDateTimePickerEditor();
  TVxTrackBarDropDown* GetTrackbarDropDownEditor();
  TVxMemoDropDown* GetMemoDropDownEditor();
  TVxCalculatorDropdown* GetCalculatorDropDownEditor();
  TVxTimePickerDropDown* GetTimepickerDropDownEditor();
  TVxDetailDropDown* GetDetailPickerDropDownEditor();
  TVxMultiColumnDropDown* GetGridDropDownEditor();
  TVxColorPickerDropDown* GetColorDropDownEditor();
  TVxImagePickerDropDown* GetImageDropDownEditor();
  TVxCustomDropDown* GetVxGridDropDownEditor();
  TVxRichEdit* GetRichEditEditor();
  TVxRichEdit* GetRichRenderer();
  void MakeCellControlEditors();
  void ApplyDropDownEditorStyle(int Style);
  void ApplyDropDownEditorColors(const TControlFaceColors& colors);
  void ApplyEditorFaceColors(const TControlFaceColors& colors);
  // The editors' own events and the cell controls' editor: the Unicode edit-with-button's ellipsis, the button
  // editor closed, a cell control's editor shown and left, a date picker's change.
  void WideEllipsClick(fw::TObject* Sender);
  void CloseButtonEditor();
  void ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                         const fw::TRect& rect, const std::string& value, const std::string& controlId);
  void ControlEditExit(fw::TObject* Sender);
  void NotifyDateTimeChange(const NMHDR* header);

 private:
  TVxStringGrid& q;

  // The Unicode editors' shared steps: the cell's 16-bit text as they show it, a Unicode edit, memo or edit
  // with a button laid over the cell (at the bounds given), and their value written back into the merged
  // area's base cell.
  std::wstring EditedWideText(TDisplCol col, TDisplRow row);
  void ShowUniTextEditor(TCustomUNIEdit* editor, const TEditorPlace& place, const fw::TRect& bounds,
                         bool selectAll);
  fw::TRect InsideCellMargins(const fw::TRect& cell) const;
  void ShowUniCombo(const TEditorPlace& place, bool list);
  void StoreWideValue(TRealCol col, TDisplRow row, const std::wstring& value);
  // The spin kinds' shared steps: the spin laid over the cell and filled by the kind, and its value written
  // back by the kind.
  using TSpinFill = void (*)(TGridSpin& spin, const std::string& text);
  using TSpinWrite = void (*)(TVxStringGrid& grid, int col, int row, TGridSpin& spin);
  void ShowSpinEditor(const TEditorPlace& place, TSpinFill fill);
  // The date picker laid over the cell, with a calendar that drops down or with up-down fields.
  void ShowDatePicker(const TEditorPlace& place, bool upDown);
  void StoreSpinEditorValue(TRealCol col, TDisplRow row, TSpinWrite write);

  // The edit under way: shown, its validation pending, a non-text editor, the text editor allowed, the kind
  // and the control that edits (null between edits and for kinds that record none), the write-back running.
  bool editing_ = false;
  bool validatePending_ = false;
  bool nonTextEditing_ = false;
  bool textEditAllowed_ = false;
  TEditorType currentEditor_ = edNormal;
  fw::TWinControl* editControl_ = nullptr;
  bool storingEditorValue_ = false;
  // The value before the edit and the cell it was read from: real column and real row, which rows hidden or
  // shown since keep.
  std::string valueBeforeEdit_;
  TRealCol valueBeforeEditCol_{-1};
  TRealRow valueBeforeEditRow_{-1};
  // The shown cell an edit belongs to until it closes.
  TDisplCell editCell_;
  // The value the last validation left (corrected by the checker or the handler).
  std::string validatedValue_;
  // goEditing was switched off for a read-only cell; it comes back on the next editable one.
  bool editingWasOn_ = false;
  // The first character typed into a cell; a press on the upper or lower half of an always-shown spin button.
  char typedChar_ = 0;
  bool spinUpPressed_ = false;
  bool spinDownPressed_ = false;
  // The raw text of the cell an editor control opened on, and whether the grid stored the editor's text into
  // the cell while it was open (the spin and edit-button editors' changes go into the cell at once).
  std::string cellAtShow_;
  bool storedWhileOpen_ = false;
  // The date-time editor's opening value, and an editor's value text as it opened and whether its edit was
  // cancelled.
  fw::TDateTime dateTimeBeforeEdit_ = 0;
  std::string editorValueAtShow_;
  bool editorValueCancelled_ = false;
  // The cycle's inner marks: a validation under way, the edit's done notice pending, the editor being
  // filled, the editor active, the values it opened with, the edit link's window procedure before the grid
  // hooked it, a refused edit's editor opening again with the restored value (no change of the user's), an
  // Enter to ignore, and the Tab walk's changing events asked.
  bool validating_ = false;
  bool donePending_ = false;
  bool loadingEditor_ = false;
  bool editorActive_ = false;
  std::string origValue_;
  std::wstring origWideValue_;
  std::string editStartText_;
  std::function<void(fw::TMessage&)> editLinkWindowProc_;
  bool reopeningEditor_ = false;
  bool ignoreEnter_ = false;
  bool changingAsked_ = false;
  // The advance's origin and mark; the incremental search's text and the grid timer's ticks since it grew.
  fw::TPoint moveOrigin_{};
  bool advancing_ = false;
  std::string lookupText_;
  int lookupTicks_ = 0;

  // The editors made at construction: the combo and check-box editors, the cell controls' edit and combo and
  // the transparent fixed-cell editors, with the HTML control being edited (its id, type and whether it is).
  TGridCombo* comboEditor_ = nullptr;
  TGridCheckBox* checkBoxEditor_ = nullptr;
  TControlEdit* controlEdit_ = nullptr;
  TControlCombo* controlCombo_ = nullptr;
  TGridTransEdit* transEdit_ = nullptr;
  TGridTransCombo* transCombo_ = nullptr;
  std::string controlId_;
  std::string controlType_;
  bool controlEditing_ = false;
  // The editors made on first use: the drop-down editors by their creators' kinds, and the others.
  std::array<TVxCustomDropDown*, kDropDownEditorKinds> dropDownEditors_{};
  TGridDatePicker* datePicker_ = nullptr;
  TGridDateTimePicker* dateTimePicker_ = nullptr;
  TGridSpin* spinEditor_ = nullptr;
  TGridEditBtn* editBtnEditor_ = nullptr;
  TGridUnitEditBtn* unitEditBtnEditor_ = nullptr;
  TGridButton* buttonEditor_ = nullptr;
  TGridUniEdit* uniEditEditor_ = nullptr;
  TGridUniMemo* uniMemoEditor_ = nullptr;
  TGridUniEditBtn* uniEditBtnEditor_ = nullptr;
  TGridUniCombo* uniComboEditor_ = nullptr;
  TVxRichEdit* richEditor_ = nullptr;
  TVxRichEdit* richRenderer_ = nullptr;
};

}  // namespace ui
