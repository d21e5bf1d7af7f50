// TGridEditing: the string grid's editing part. It holds the edit cycle's state that only the editing side
// and the input handling read (the flags of an edit under way, the values it started from, the edit link's
// hooked window procedure), the cell editors the grid makes on first use, and the set-up and write-back rows
// of the editor kinds. The grid makes it first in its constructor and frees it last; it reaches the grid back
// through the grid's own members (virtual ones dispatch to a derived grid). Only the grid's editing files and
// the input handling include this header. GUI thread only.
#pragma once

#include <windows.h>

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

namespace fw {
class TFont;
class TWinControl;
}  // namespace fw

namespace ui {

class TVxStringGrid;
class TVxCustomDropDown;
class TVxColorPickerDropDown;
class TVxImagePickerDropDown;
class TGridDatePicker;
class TGridDateTimePicker;
class TGridSpin;
class TVxRichEdit;

class TGridEditing {
 public:
  explicit TGridEditing(TVxStringGrid& grid) : q(grid) {}
  TGridEditing(const TGridEditing&) = delete;
  TGridEditing& operator=(const TGridEditing&) = delete;

  bool validating_ = false;
  bool donePending_ = false;
  bool loadingEditor_ = false;
  bool editorActive_ = false;
  std::string origValue_;
  std::wstring origWideValue_;
  std::string editStartText_;
  // The in-place edit link control's window procedure before the grid hooked it.
  std::function<void(fw::TMessage&)> editLinkWindowProc_;
  // Set while a refused edit's editor opens again with the restored value (no change of the user's).
  bool reopeningEditor_ = false;
  bool ignoreEnter_ = false;

  // Drop-down cell editors: the fields the getters fill, set-up and write-back rows
  // The editor of a drop-down kind through its getter; null for other kinds or without a creator.
  TVxCustomDropDown* DropDownEditorOf(TEditorType kind);
  // The editor of a drop-down kind if it was made; never makes one.
  TVxCustomDropDown* DropDownEditorField(TEditorType kind) const;
  // Made by the kind's creator, parented, hidden, disabled and given the style and face colours.
  TVxCustomDropDown* MakeDropDownEditor(TDropDownEditorKind kind, TVxCustomDropDown*& field);
  void ShowDropDownEditor(TDisplCol col, TDisplRow row, const fw::TRect& cell, fw::TColor color);
  void FillDropDownEditor(TVxCustomDropDown* editor, TDisplCol col, TDisplRow row, const std::string& text);
  void StoreDropDownEditorValue(TRealCol realCol, TDisplRow row);
  void StoreColorPickerValue(TVxColorPickerDropDown* editor, TRealCol realCol, TDisplRow row);
  void StoreImagePickerValue(TVxImagePickerDropDown* editor, TRealCol realCol, TDisplRow row);
  TVxCustomDropDown* trackbarDropDown_ = nullptr;
  TVxCustomDropDown* memoDropDown_ = nullptr;
  TVxCustomDropDown* calculatorDropDown_ = nullptr;
  TVxCustomDropDown* timepickerDropDown_ = nullptr;
  TVxCustomDropDown* detailDropDown_ = nullptr;
  TVxCustomDropDown* gridDropDown_ = nullptr;
  TVxCustomDropDown* colorDropDown_ = nullptr;
  TVxCustomDropDown* imageDropDown_ = nullptr;
  TVxCustomDropDown* vxGridDropDown_ = nullptr;
  // Date and time cell editors: their set-up and write-back rows and the face colours they take
  void ShowDateEditor(TDisplCol col, TDisplRow row, const fw::TRect& cell, fw::TColor color);
  void StoreDateEditorValue(TRealCol realCol, TDisplRow row);
  void ApplyDatePickerFaceColors(const TControlFaceColors& colors);
  // The cell text as the date editor reads it; the current date and time when it is empty or no date.
  fw::TDateTime DateOfEditText(const std::string& text);
  TGridDatePicker* datePicker_ = nullptr;
  TGridDateTimePicker* dateTimePicker_ = nullptr;
  // A converting editor's value text as it opened, and whether its edit was cancelled.
  void ConvertedEditOpened(const std::string& ValueText);

  // Combo and spin cell editors: set-up and write-back rows; the spin editor is made on first use
  void ShowComboEditor(TDisplCol col, TDisplRow row, const fw::TRect& cell, fw::TColor color);
  void ShowSpinEditor(TDisplCol col, TDisplRow row, const fw::TRect& cell, fw::TColor color);
  void StoreComboEditorValue(TRealCol realCol, TDisplRow row);
  void StoreSpinEditorValue(TRealCol realCol, TDisplRow row);
  TGridSpin* spinEditor_ = nullptr;
  // Edit-with-button, unit, push-button and Unicode cell editors (children of the grid, freed with it): made
  // at construction, laid over the cell (display column) and written back (real column); false for a kind
  // that is none of theirs
  void MakeButtonKindEditors();
  bool ShowButtonKindEditor(const fw::TRect& cell, fw::TColor color, fw::TFont* font, TDisplCol col, TDisplRow row);
  bool StoreButtonKindEditorValue(TRealCol realCol, TDisplRow row);
  TGridEditBtn* editBtnEditor_ = nullptr;
  TGridUnitEditBtn* unitEditBtnEditor_ = nullptr;
  TGridButton* buttonEditor_ = nullptr;
  TGridUniEdit* uniEditEditor_ = nullptr;
  TGridUniMemo* uniMemoEditor_ = nullptr;
  TGridUniEditBtn* uniEditBtnEditor_ = nullptr;
  TGridUniCombo* uniComboEditor_ = nullptr;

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
  TVxRichEdit* richEditor_ = nullptr;
  TVxRichEdit* richRenderer_ = nullptr;

  // Lays the control of the current editor kind over the cell (display column), fills and focuses it.
  void ShowCellEditor(TDisplCol col, TDisplRow row);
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
  // Set while a move whose caller fired the changing events itself runs (the Tab walk).
  bool changingAsked_ = false;

  // The editors' access to the grid: its key handling and cell selection (virtual: a derived grid's own
  // runs), and the marks of the edit cycle the text editor ends when the focus leaves it or Enter adds a line.
  void GridKeyDown(WORD& key, fw::TShiftState shift);
  void GridKeyPress(char& key);
  bool GridSelectCell(TDisplCol col, TDisplRow row);
  void ForgetTypedChar();
  void DropPendingValidation();
  void EndEditorShown();

 private:
  TVxStringGrid& q;
};

}  // namespace ui
