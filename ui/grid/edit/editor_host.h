// TEditorHost: the edit under way as a cell editor kind (ui/grid/edit/kinds/) and its control see it, and the one
// door they have to the edit cycle: what opening the editor asks, the write-back question, and the relays of its
// keys and changes. The grid's edit part implements it and hands it to each kind's editor as the grid makes it;
// a control made by a kind reaches it through EditorHostOf(owner). The edit part's own header is for its folder:
// a kind includes this one. GUI thread only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/controls/control_types.h"
#include "framework/rtl/datetime.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"

namespace fw {
class TComponent;
class TWinControl;
}  // namespace fw

namespace ui {

class TKindEditors;
class TVxStringGrid;

// Where the grid goes once an editor is left.
enum class TEditorExit : std::uint8_t {
  Stay,     // the editor hides and the grid takes the focus on the edited cell
  Advance,  // then goes on as Enter does: to the next cell of the advance order, its editor opened
};

class TEditorHost {
 public:
  TEditorHost() = default;
  TEditorHost(const TEditorHost&) = delete;
  TEditorHost& operator=(const TEditorHost&) = delete;

  // The grid the kind edits: its controls' owner and parent, and its settings and program events.
  virtual TVxStringGrid& Grid() const = 0;
  // The grid's kind editors, with the controls the kinds of a family share.
  virtual TKindEditors& Kinds() = 0;

  // ---- Opening: the text the grid gives the editor of the shown cell (the program's OnGetEditText may change
  // it), the grid's limit of an edit's length, the program's editor properties asked for the cell, the character
  // typed on the cell that opened the editor (0: none), an always-shown spin button's press taken once (+1 up,
  // -1 down, 0 none); the edit marked under way (and no longer, as it is stored), the control that edits it, the
  // value it opened with as the write-back would store it.
  virtual std::string CellEditText(TDisplCol col, TDisplRow row) = 0;
  virtual int EditLimit() = 0;
  virtual void AskEditorProp(TRealCol col, TDisplRow row) = 0;
  virtual char TypedChar() const = 0;
  virtual int TakeSpinPress() = 0;
  virtual void MarkEditing(bool on) = 0;
  virtual void EditWith(fw::TWinControl* control) = 0;
  virtual void EditorValueOpened(const std::string& value) = 0;

  // ---- The write-back: an edit is under way (shown and not yet stored); the user changed the open editor's
  // value (the kind's value now, or the one given, against the one it opened with; a cancelled edit never has),
  // and a wide text stored where an editor of (real col, row) shows it.
  virtual bool Editing() const = 0;
  virtual bool ValueChanged() = 0;
  virtual bool EditorValueChanged(const std::string& value) const = 0;
  virtual void StoreWideTextAtBase(int col, int row, const std::wstring& value) = 0;

  // ---- The control's keys and changes: a value taken into the cell by a key that leaves it, checked (false:
  // refused, the key is kept); Escape's cancel; the editor left with where the grid goes next, or by an accepted
  // Tab (backwards with Shift); any other key that leaves it handed to the grid as the grid's own; a change of
  // the user's reported (none while the editor is filled), a date editor's value likewise; the values a control
  // shows again after a refusal or a cancel. The text editor and the editors that validate on Tab keep the Tab key; a write-back under way hides
  // the editor already.
  virtual bool TakeEditorValue(const std::string& value) = 0;
  virtual void CancelEditorValue() = 0;
  virtual void Leave(TEditorExit next) = 0;
  virtual void LeaveEditorByTab(bool backward) = 0;
  virtual void HandleEditorKey(WORD key, fw::TShiftState shift) = 0;
  virtual void ReportEditorChange(const std::string& text) = 0;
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

 protected:
  ~TEditorHost() = default;
};

// The host of a grid's kinds, for a control its kind made with the grid as its owner (null for another owner),
// and for a control's steps that hold the grid.
TEditorHost* EditorHostOf(fw::TComponent* owner);
TEditorHost& EditorHostOf(TVxStringGrid& grid);

}  // namespace ui
