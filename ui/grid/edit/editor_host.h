// TEditorHost: what a cell editor kind (ui/grid/edit/kinds/) and the control it makes hold of the grid, and all
// they hold: the grid as their owner and parent, the settings they read, the events they raise, the current cell
// and the cells they read and write, the cell's geometry, and the one door they have to the edit cycle (what
// opening the editor asks, the write-back question, the relays of its keys and changes). The grid's edit part
// implements it and hands it to each kind's editor as the grid makes it; a control made by a kind reaches it
// through EditorHostOf(owner). Neither includes the grid's own header nor the edit part's nor names the grid's
// class (test include_rules): a kind includes this one, which brings the settings' and events' classes it
// returns. GUI thread only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/controls/control_types.h"
#include "framework/controls/custom_control.h"
#include "framework/controls/grid_types.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "framework/rtl/datetime.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/core/string_grid_types.h"
#include "ui/grid/edit/editor_key_side.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/size_while_typing.h"

namespace fw {
class TComponent;
class TCustomImageList;
class TRichEdit;
class TStringList;
class TWinControl;
}  // namespace fw

namespace ui {

class TEditLink;
class TKindEditors;

// The text editor's settings the cell editors follow: the longest text a combo takes (0: any), the keypad's "."
// typed as the locale's decimal separator, and completion from the grid's lookup items (LookupHistory adds every
// edited text to them).
struct TEditorTextSettings {
  int maxComboLength = 0;
  bool excelStyleDecimalSeparator = false;
  bool lookup = false;
  bool lookupCaseSensitive = false;
  bool lookupHistory = false;
};

class TEditorHost {
 public:
  TEditorHost() = default;
  TEditorHost(const TEditorHost&) = delete;
  TEditorHost& operator=(const TEditorHost&) = delete;

  // ---- The owner: the grid as the owner and parent of the controls the kinds make (MakeCellEditor,
  // cell_editor_make.h), and as a window: its handle, focus, font, colour, canvas, component state (designing,
  // being freed) and its key events (OnKeyDown, OnKeyPress, OnKeyUp). The grid's kind editors, with the controls
  // the kinds of a family share; the platform it runs on (themes, common controls).
  virtual fw::TCustomControl& Owner() const = 0;
  virtual TKindEditors& Kinds() = 0;
  virtual const TGridPlatformFlags& Platform() const = 0;

  // ---- The grid's settings an editor reads (the settings objects are the grid's: a change is the grid's): the
  // navigation (Enter's advance, Tab, the arrows' walk), the mouse's actions (direct edit and drop-down), the
  // control look (drop-down counts, headers and footers), sizing while typing, the grid's options (goTabs), look,
  // style number and face colours; whether the cells wrap their text (word wrap or multi-line cells); the text
  // editor's settings and lookup items; the window message of the mouse wheel; the grid's images.
  virtual TNavigation* Navigation() const = 0;
  virtual TMouseActions* MouseActions() const = 0;
  virtual TControlLook* ControlLook() const = 0;
  virtual TSizeWhileTyping* SizeWhileTyping() const = 0;
  virtual fw::TGridOptions Options() const = 0;
  virtual TGridLook Look() const = 0;
  virtual int CurrentStyle() const = 0;
  virtual const TControlFaceColors& FaceColors() const = 0;
  virtual bool WrapsText() const = 0;
  virtual TEditorTextSettings TextSettings() const = 0;
  virtual fw::TStringList* LookupItems() = 0;
  virtual UINT WheelMessage() const = 0;
  virtual fw::TCustomImageList* Images() const = 0;

  // ---- The program's events an editor raises, each through FireEvent with the grid (Owner()) as the sender
  // unless the event names another; and the grid's own relays, which a derived grid may take over: a check box's
  // toggle, the colour or image picker's choice, the ellipsis button's value for a text (OnEllipsClick), the
  // rich-text editor's selection moved, the grid's current selection told again (OnSelectionChanged).
  virtual TCellEditorEvents& Events() = 0;
  virtual void CheckBoxClick(TRealCol col, TDisplRow row, bool state) = 0;
  virtual void ColorSelect() = 0;
  virtual void ImageSelect() = 0;
  virtual std::string EllipsClick(const std::string& text) = 0;
  virtual void RichEditSelectionChanged() = 0;
  virtual void ReportSelection() = 0;

  // ---- The current cell (the one edited) and the cells an editor reads and writes (a real column and a row,
  // unless said): the current cell and the column conversions; the current cell's raw text (its merged area's
  // base cell's), a text put into it plainly or as the text editor puts it (through the grid's SetEditText, into
  // the merged area's base cell), a value checked by the program's validation (false: refused, the cell holds the
  // value the check left); a cell's text, written plainly or as an edit's write-back stores it (the grid's
  // SetEditText, then the cell), as a number or a date; its 16-bit text; its graphic's type, a shape's colour,
  // its brush colour and image index (false: none); its rich text loaded into a rich edit; the program's edit
  // link (null: none), and the link bound to the grid and the cell it edits (the current cell's merged area's
  // base, its column as shown).
  virtual TDisplCol CurrentCol() const = 0;
  virtual TRealCol CurrentRealCol() const = 0;
  virtual TDisplRow CurrentRow() const = 0;
  virtual TRealCol RealOf(TDisplCol col) const = 0;
  virtual TDisplCol DisplOf(TRealCol col) const = 0;
  virtual std::string CurrentCellText() = 0;
  virtual void SetCurrentCellText(const std::string& text) = 0;
  virtual void SetCurrentCellEditText(const std::string& text) = 0;
  virtual bool CheckValue(const std::string& value) = 0;
  virtual bool CheckWideValue(const std::wstring& value) = 0;
  virtual std::string CellText(TRealCol col, TDisplRow row) = 0;
  virtual void SetCellText(TRealCol col, TDisplRow row, const std::string& text) = 0;
  virtual void WriteBackText(TRealCol col, TDisplRow row, const std::string& text) = 0;
  virtual void SetCellInt(TRealCol col, TDisplRow row, int value) = 0;
  virtual void SetCellFloat(TRealCol col, TDisplRow row, double value) = 0;
  virtual void SetCellDate(TRealCol col, TDisplRow row, fw::TDateTime value) = 0;
  virtual std::wstring CellWideText(TRealCol col, TDisplRow row) = 0;
  virtual void SetCellWideText(TRealCol col, TDisplRow row, const std::wstring& text) = 0;
  virtual TCellType CellType(TRealCol col, TDisplRow row) = 0;
  virtual fw::TColor ShapeColor(TRealCol col, TDisplRow row) = 0;
  virtual void SetShapeColor(TRealCol col, TDisplRow row, fw::TColor color) = 0;
  virtual fw::TColor BrushColor(TRealCol col, TDisplRow row) = 0;
  virtual void SetBrushColor(TRealCol col, TDisplRow row, fw::TColor color) = 0;
  virtual bool CellImageIndex(TRealCol col, TDisplRow row, int& index) = 0;
  virtual void SetCellImageIndex(TRealCol col, TDisplRow row, int index) = 0;
  virtual void CellToRich(TRealCol col, TDisplRow row, fw::TRichEdit* editor) = 0;
  virtual TEditLink* EditLink() const = 0;
  virtual void BindEditLink(TEditLink& link) = 0;

  // ---- Geometry: a shown cell's rectangle in the grid's client area, the margin of a cell's text, a row's
  // height (the grid's to set: its row grows with an editor's text), a cell and its merged area repainted.
  virtual fw::TRect CellRect(TDisplCol col, TDisplRow row) = 0;
  virtual fw::TPoint CellMargin() const = 0;
  virtual int RowHeight(TDisplRow row) = 0;
  virtual void SetRowHeight(TDisplRow row, int height) = 0;
  virtual void RepaintCell(TDisplCol col, TDisplRow row) = 0;
  virtual void InvalidateCellArea(TDisplCol col, TDisplRow row) = 0;

  // ---- Opening: the text the grid gives the editor of the shown cell (the program's OnGetEditText may change
  // it), the grid's limit of an edit's length, the program's editor properties asked for the cell (an edit link
  // its handler gives is the grid's from then on; or, as the combo, spin, date, drop-down and rich-text kinds
  // ask, the grid's link stays as it was whatever the handler gives), the character typed on the cell that
  // opened the editor (0: none), an always-shown spin button's press taken once (+1 up, -1 down, 0 none); the
  // edit marked under way (and no longer, as it is stored), the control that edits it, the value it opened with
  // as the write-back would store it.
  virtual std::string CellEditText(TDisplCol col, TDisplRow row) = 0;
  virtual int EditLimit() = 0;
  virtual void AskEditorProp(TRealCol col, TDisplRow row) = 0;
  virtual void AskEditorPropKeepingLink(TRealCol col, TDisplRow row) = 0;
  virtual char TypedChar() const = 0;
  virtual int TakeSpinPress() = 0;
  virtual void MarkEditing(bool on) = 0;
  virtual void EditWith(fw::TWinControl* control) = 0;
  virtual void EditorValueOpened(const std::string& value) = 0;

  // ---- The write-back: an edit is under way (shown and not yet stored); the user changed the open editor's
  // value (the kind's value now, or the one given, against the one it opened with; a cancelled edit never has),
  // and a wide text stored where an editor of (real col, row) shows it.
  virtual bool Editing() const = 0;
  // Counts the edits begun: the same count before and after a step means the step left the same edit open.
  virtual unsigned EditsBegun() const = 0;
  virtual bool ValueChanged() = 0;
  virtual bool EditorValueChanged(const std::string& value) const = 0;
  virtual void StoreWideTextAtBase(int col, int row, const std::wstring& value) = 0;

  // ---- The control's keys and changes: a key the control got handed to the edit cycle, which decides what it
  // does (true: the key was the cycle's, done and cleared; false: the control's own); a change of the user's
  // reported (none while the editor is filled), a date editor's value likewise; the values a control shows
  // again after a refusal or a cancel. A write-back under way hides the editor already.
  virtual bool EditorKey(WORD& key, fw::TShiftState shift, TEditorKeySide& side) = 0;
  virtual void ReportEditorChange(const std::string& text) = 0;
  // A text the editor shows while it is filled, put back after Escape or made of its value as it is left: heard
  // without an event (true); false where a change now is the user's, to be reported.
  virtual bool HearQuietEditorChange(const std::string& text) = 0;
  // A way out that left the same edit open with another text than it found (what the control made of its value
  // on the way, heard as it was made): the text the user now sees, told as one change.
  virtual void ReportEditorTextLeftOpen(const std::string& text) = 0;
  // What a control makes of its value as it is left (a typed time completed, a number put within its limits or
  // in its format) is no change of the user's: reported inside this, it is heard without an event.
  [[nodiscard]] virtual FlagScope EditorExitRun() = 0;
  // A date or time editor's value as OnDateTimeChange tells it (0 while its box is unticked), after each step
  // of the user's: told where it differs from the value heard last; the value the editor is filled with, and
  // the one Escape puts back, are heard without an event.
  virtual void ReportDateTimeChange(fw::TDateTime value) = 0;
  virtual bool EditorWantsTab() const = 0;
  virtual bool WritingBack() const = 0;
  virtual const std::string& ValidatedValue() const = 0;
  virtual std::string ValueBeforeEdit() const = 0;

  // ---- What single kinds ask besides: the kind shown (the edit-with-button family's typing rule); the grid's
  // key handling for a key the control passes on (virtual: a derived grid's own runs); a validation owed by the
  // text editor dropped (a Unicode editor validates its own); the edit's "done" owed when it ends (the edit
  // link's); the program asked the cell's kind again as an edit ends (the drop-down buttons always shown); the
  // push button closed with no write-back, the grid focused; the click that started the edit asks the editor
  // taking the focus to put the caret under the mouse (the editor clears the request).
  virtual TEditorType CurrentEditor() const = 0;
  virtual void GridKeyDown(WORD& key, fw::TShiftState shift) = 0;
  virtual void DropPendingValidation() = 0;
  virtual void MarkDonePending() = 0;
  virtual void AskEditorKindAgain(int realCol, int row) = 0;
  virtual void CloseButtonEditor(fw::TWinControl* button) = 0;
  virtual bool CaretPositionRequest() const = 0;
  virtual void SetCaretPositionRequest(bool on) = 0;

  // ---- The grid's editor steps an editor takes as the grid's text editor would: the editor hidden (its value
  // written back), the current cell's editor shown, the value before the edit put back into the cell, a Tab's
  // advance (backwards with Shift), and the walk of Left or Right out of the editor's text to the neighbouring
  // cell (the text checked first where that cell has a control of its own; the next cell edited where the
  // navigation says so).
  virtual void CloseEditor() = 0;
  virtual void OpenEditor() = 0;
  virtual void RestoreValueBeforeEdit() = 0;
  virtual void TabAdvance(bool backward) = 0;
  virtual void WalkToNeighbour(bool right, const std::string& text) = 0;

 protected:
  ~TEditorHost() = default;
};

// The host of a grid's kinds, for a control its kind made with the grid as its owner (null for another owner).
TEditorHost* EditorHostOf(fw::TComponent* owner);

}  // namespace ui
