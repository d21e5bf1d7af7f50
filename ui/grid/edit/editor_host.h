// TEditorHost: what a cell editor kind (ui/grid/edit/kinds/) and the control it makes hold of the grid, and all
// they hold: the grid as their owner and parent, its settings (TEditorSettings, read when asked), the cells they
// read and write with a shown cell's geometry, the events they raise, and the one door they have to the edit
// cycle (what opening the editor asks, the edit under way, its keys, TEditorKeySide, and changes). Each call is
// one a kind or its control needs; what the grid alone needs stays the grid's (the edit part's own members).
// The grid's edit part implements it and hands it to each kind's editor as the grid makes it; a control made by
// a kind reaches it through EditorHostOf(owner). Neither includes the grid's own header nor the edit part's nor
// names the grid's class (test include_rules): a kind includes this one, which brings the settings' and events'
// classes it returns. GUI thread only.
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

// The grid's settings an editor reads, as they are when asked (the settings objects are the grid's: a change
// is the grid's).
struct TEditorSettings {
  TNavigation* navigation = nullptr;      // Enter's advance, Tab, the arrows' walk
  TMouseActions* mouseActions = nullptr;  // direct edit and drop-down
  TControlLook* controlLook = nullptr;    // drop-down counts, headers and footers
  TSizeWhileTyping* sizeWhileTyping = nullptr;
  fw::TGridOptions options;  // goTabs among them
  TGridLook look{};
  int style = 0;  // the grid's style number
  const TControlFaceColors* faceColors = nullptr;
  const TGridPlatformFlags* platform = nullptr;  // themes, common controls
  bool wrapsText = false;                        // word wrap or multi-line cells
  TEditorTextSettings text;
  int editLimit = 0;                       // the longest text an edit takes (0: any)
  fw::TStringList* lookupItems = nullptr;  // completion's words (LookupHistory adds every edited text)
  UINT wheelMessage = 0;                   // the window message of the mouse wheel
  fw::TCustomImageList* images = nullptr;
  fw::TPoint cellMargin;    // the margin of a cell's text
  std::string floatFormat;  // the format a floating value is written into a cell with
};

// The forms a cell's text is read in.
enum class TCellTextForm : std::uint8_t {
  Shown,    // as the grid gives it (a merged area's base cell's, with the program's display text)
  Raw,      // as the cell holds it (a merged area's base cell's)
  ForEdit,  // as the grid gives an editor of the cell (the program's OnGetEditText may change it)
};

// How a text is written into a cell.
enum class TCellWrite : std::uint8_t {
  Plain,        // into the cell (a merged area's base), as the edit's own write
  AsEdited,     // as the text editor stores its text there (the grid's SetEditText, on a merged area's base)
  WrittenBack,  // as an edit's write-back stores it: as edited, then into the cell as it is
};

// A cell's look as the colour and image pickers show and set it: its type, its colour (a shape cell's shape
// colour, any other cell's brush colour) and an image-list cell's image index (-1: none).
struct TCellLook {
  TCellType type = ctEmpty;
  fw::TColor color = fw::clNone;
  int imageIndex = -1;
};

// What happens in an editor that the grid relays (TEditorHost::Relay), each through the grid's member named.
enum class TGridRelay : std::uint8_t {
  CheckBoxChecked,     // the check box on the current cell clicked to checked (CheckBoxClick)
  CheckBoxUnchecked,   // the same, clicked to unchecked
  ColorChosen,         // the colour picker's choice (ColorSelect)
  ImageChosen,         // the image picker's choice (ImageSelect)
  RichSelectionMoved,  // the rich-text editor's selection moved (RichEditSelectionChanged)
  SelectionRetold,     // the grid's current selection told again (SelectionChanged, OnSelectionChanged)
};

// The values an edit goes back to (TEditorHost::EditValue).
enum class TEditValue : std::uint8_t {
  BeforeEdit,  // the value before the edit, which Escape puts back
  Validated,   // the value the last check left (its correction, after a refusal)
};

// How an editor's text is told as a change (TEditorHost::ReportEditorChange).
enum class TEditorChange : std::uint8_t {
  Typed,     // the user's change, told where the text differs from the one told last
  LeftOpen,  // a key left the same edit open with another text than it found: the text the user now sees, told
             // once whatever was told before
};

// Whether the program's editor properties asked for a cell may give the grid a new edit link.
enum class TLinkAsked : std::uint8_t {
  Taken,  // an edit link its handler gives is the grid's from then on
  Kept,   // the grid's link stays as it was whatever the handler gives (the combo, spin, date, drop-down kinds)
};

class TEditorHost {
 public:
  TEditorHost() = default;
  TEditorHost(const TEditorHost&) = delete;
  TEditorHost& operator=(const TEditorHost&) = delete;

  // ---- The grid
  // The grid as a window, and as the owner and parent of the controls the kinds make (cell_editor_make.h).
  virtual fw::TCustomControl& Owner() const = 0;
  // The grid's kind editors, with the controls the kinds of a family share.
  virtual TKindEditors& Kinds() = 0;
  // The grid's settings as they are now.
  virtual TEditorSettings Settings() const = 0;

  // ---- The cells, by a real column and a row unless said
  // The current cell (the one edited), and the real column shown at a display column.
  virtual TRealCell CurrentCell() const = 0;
  virtual TRealCol RealOf(TDisplCol col) const = 0;
  // A cell's text in the form asked, and a text written into it as asked.
  virtual std::string CellText(TRealCol col, TDisplRow row, TCellTextForm form) = 0;
  virtual void SetCellText(TRealCol col, TDisplRow row, const std::string& text, TCellWrite how) = 0;
  // A cell's 16-bit text, and one stored where an editor of the cell shows it (a merged area's base cell, whose
  // area is repainted): a text the cell holds already stays as it is held.
  virtual std::wstring CellWideText(TRealCol col, TDisplRow row) = 0;
  virtual void SetCellWideText(TRealCol col, TDisplRow row, const std::wstring& text) = 0;
  // A cell's look, and the look taken where it differs from the cell's: the colour (a shape cell's shape colour,
  // another's brush colour), and an image-list cell's image index (the cell repainted).
  virtual TCellLook CellLook(TRealCol col, TDisplRow row) = 0;
  virtual void SetCellLook(TRealCol col, TDisplRow row, const TCellLook& look) = 0;
  // A shown cell's rectangle in the grid's client area.
  virtual fw::TRect CellRect(TRealCol col, TDisplRow row) = 0;
  // A shown row's height, the grid's to set (its row grows with an editor's text).
  virtual int RowHeight(TDisplRow row) = 0;
  virtual void SetRowHeight(TDisplRow row, int height) = 0;

  // ---- The program's events: each raised through FireEvent with Owner() as the sender unless it names another.
  virtual TCellEditorEvents& Events() = 0;
  // What happens in an editor relayed through the grid's member of the same purpose (TGridRelay names it), which
  // a derived grid may take over; and the ellipsis button's value for a text, the grid's EllipsClick (which raises
  // OnEllipsClick).
  virtual void Relay(TGridRelay relay) = 0;
  virtual std::string EllipsClick(const std::string& text) = 0;
  // The program's edit link (null: none), and the link bound to the grid and the current cell it edits.
  virtual TEditLink* EditLink() const = 0;
  virtual void BindEditLink(TEditLink& link) = 0;

  // ---- Opening
  // The program's editor properties asked for the cell.
  virtual void AskEditorProp(TRealCol col, TDisplRow row, TLinkAsked link) = 0;
  // The edit marked under way (and no longer, as it is stored).
  virtual void MarkEditing(bool on) = 0;
  // The control that edits it (a refused value's balloon points at it).
  virtual void EditWith(fw::TWinControl* control) = 0;
  // The value it opened with, as the write-back would store it.
  virtual void EditorValueOpened(const std::string& value) = 0;
  // The click that started the edit asks the editor taking the focus to put the caret under the mouse: true
  // once per request (the request is cleared as it is read).
  virtual bool TakeCaretPositionRequest() = 0;

  // ---- The edit under way
  // An edit is shown and not yet stored.
  virtual bool Editing() const = 0;
  // Counts the edits begun: the same count before and after a step means the step left the same edit open.
  virtual unsigned EditsBegun() const = 0;
  // The user changed the open editor's value: `value`, as the write-back would store it, against the one it
  // opened with (a cancelled edit never has).
  virtual bool EditorValueChanged(const std::string& value) const = 0;
  // A value the edit goes back to (TEditValue says which).
  virtual std::string EditValue(TEditValue which) const = 0;

  // ---- Keys and changes
  // A key the control got: true when it was the edit cycle's, done and cleared (editor_key_side.h).
  virtual bool EditorKey(WORD& key, fw::TShiftState shift, TEditorKeySide& side) = 0;
  // Tab is the editors' while the grid tabs between cells or checks values.
  virtual bool EditorWantsTab() const = 0;
  // A change of the user's reported (OnEditChange; none while the editor is filled, after Escape or as it is
  // left), where the text differs from the one told last, or as TEditorChange says.
  virtual void ReportEditorChange(const std::string& text, TEditorChange change = TEditorChange::Typed) = 0;
  // A text the editor shows while it is filled, put back after Escape or made as it is left: heard without an
  // event (true); false where a change now is the user's, to be reported.
  virtual bool HearQuietEditorChange(const std::string& text) = 0;
  // What a control makes of its value as it is left (a time completed, a number formatted) is heard inside.
  [[nodiscard]] virtual FlagScope EditorExitRun() = 0;
  // A date or time editor's value (0 while its box is unticked), told where it differs from the one heard last.
  virtual void ReportDateTimeChange(fw::TDateTime value) = 0;

  // ---- Steps a single kind takes
  // A validation owed by the text editor dropped (a Unicode editor validates its own).
  virtual void DropPendingValidation() = 0;
  // The program asked the cell's kind again as an edit ends (the drop-down buttons always shown).
  virtual void AskEditorKindAgain(int realCol, int row) = 0;
  // The editor hidden (its value written back), the grid focused where the editor had the focus. Nothing while
  // the write-back hides it already (the control's exit as its hiding takes the focus): an edit ends once.
  virtual void CloseEditor() = 0;
  // The value before the edit put back into the cell (the push button's Escape).
  virtual void RestoreValueBeforeEdit() = 0;
  // Left or Right out of an editor's text to the neighbouring cell (the text checked first where that cell has
  // a control of its own; the next cell edited where the navigation says so).
  virtual void WalkToNeighbour(bool right, const std::string& text) = 0;

 protected:
  ~TEditorHost() = default;
};

// The host of a grid's kinds, for a control its kind made with the grid as its owner (null for another owner).
TEditorHost* EditorHostOf(fw::TComponent* owner);

}  // namespace ui
