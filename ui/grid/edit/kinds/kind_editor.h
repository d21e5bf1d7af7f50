// TKindEditor: the editor of one editor kind in one grid, an object of its own made through the kind's row
// (editor_kinds.cpp names its maker). It owns its control, or shares its family's (the spin kinds share one
// spin), and takes the kind's steps: made with the grid, laid over the cell, filled and focused, its value
// read as the write-back would store it, and written back when the edit ends. It holds the grid's editor host
// (editor_host.h), all it holds of the grid: its controls' owner, the settings, events, cells and geometry it
// needs, and its one door to the edit cycle. The edit cycle asks the current kind's object; nothing outside the
// kind's file knows its steps.
//
// TKindEditors: a grid's kind editors, one per kind, made when the grid is made, and the controls that the
// kinds of one family share, each made once for the grid.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/control_types.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/edit/editor_kinds.h"

namespace fw {
class TWinControl;
}

namespace ui {

class TKindEditor {
 public:
  explicit TKindEditor(TEditorHost& host) : host_(host) {}
  TKindEditor(const TKindEditor&) = delete;
  TKindEditor& operator=(const TKindEditor&) = delete;
  virtual ~TKindEditor() = default;

  // Made with the grid: the kinds whose control the grid makes at once make it here (none while designing
  // unless the kind says otherwise); the others make theirs on first use.
  virtual void Make() {}
  // Laid over the cell (display column), filled with its text and focused; the edit marked as under way.
  virtual void Show(const TEditorPlace& place) = 0;
  // Its value written back into the cell (real column) when the edit ends; nothing when it was left unchanged
  // or cancelled. The control hidden and disabled.
  virtual void Store(TRealCol col, TDisplRow row) = 0;
  // The value the open editor holds, as the write-back would store it; empty without a control.
  virtual std::string Value() { return {}; }
  // The text its control's changes are told with (OnEditChange), as the user sees it: the value, unless the
  // value is another form than the control shows. An edit's first change is measured against it.
  virtual std::string ReportedText() { return Value(); }
  // Its changed value written into the cell (real column) as Store writes it, the editor left open: a key that
  // leaves the editor has the text the cell took checked first, and a refused value stays in the editor. Nothing
  // for the kinds that keep their own checks.
  virtual void WriteBack(TRealCol, TDisplRow) {}
  // The value written back into the cell (real column) was kept (the check took it) or taken back (refused,
  // or the edit cancelled while it waited for a check that raised): taken back, the grid puts the cell's text
  // back itself, and what the write-back wrote beside the text (a colour) goes back here. Nothing for the
  // kinds that write only text.
  virtual void WriteBackSettled(TRealCol, TDisplRow, bool /*kept*/) {}
  // Its control holds 8-bit text and shows the cell's text: it does not open on a 16-bit text the code page
  // cannot hold (which it would show in its stored form), so the cell keeps what it shows.
  virtual bool HoldsEightBitText() const { return false; }
  // The spin, date and time editors note the value they opened with themselves (before a spin button's first
  // step); the others' is read once they are shown.
  virtual bool NotesOwnOpeningValue() const { return false; }
  // The control whose text the grid stores into the cell as it changes (an edit left unchanged or cancelled
  // puts the cell's own text back when it ends); null: the value is stored when the edit ends.
  virtual fw::TWinControl* StoredAsTyped() const { return nullptr; }
  // Its control once made (null before): the date-and-time editor's, whose change notices the grid tells apart.
  virtual fw::TWinControl* MadeControl() const { return nullptr; }
  // Its control for the grid's getter of it (edit/kind_control_getters.cpp), made now by a kind that makes it on
  // first use; null without one (a kind made with the grid while designing, a drop-down kind with no creator).
  virtual fw::TWinControl* Control() { return nullptr; }
  // A control the kind took over while it edits (the edit link's, hooked) given back.
  virtual void GiveBack(fw::TWinControl*) {}
  // The grid taking the focus back ends the edit (the control shows and has given the focus away).
  virtual bool EndsOnGridFocus() const { return false; }
  // The grid's style number changed: the kinds whose control follows it take it.
  virtual void FollowGridStyle(int) {}
  // The grid's face colours changed: the button colours its control takes (made now if the kind says so),
  // and the style colours a drop-down editor made so far takes.
  virtual void TakeFaceColors(const TControlFaceColors&) {}
  virtual void TakeStyleColors(const TControlFaceColors&) {}

 protected:
  TEditorHost& Host() const { return host_; }
  // The text the grid gives the editor of the shown cell, and the grid's limit of an edit's length.
  std::string EditText(const TEditorPlace& place) const;
  int EditLimit() const;

 private:
  TEditorHost& host_;
};

// What the kinds of one family share in a grid (their control), made once on the family's first ask.
class TKindShared {
 public:
  virtual ~TKindShared() = default;
};

// The editor of the kinds with no control of their own: the text kinds (the grid's text editor serves them),
// the kinds that show nothing, and a value outside the list.
TKindMaker MakeNoControlKind;

template <class Kind>
std::unique_ptr<TKindEditor> MakeKindEditor(TEditorHost& host) {
  return std::make_unique<Kind>(host);
}

class TKindEditors {
 public:
  explicit TKindEditors(TEditorHost& host);
  // The kind's editor; a kind no row describes has one that edits nothing.
  TKindEditor& Of(TEditorType kind);
  // Every kind's editor in turn, in the kinds' order.
  template <class Step>
  void ForEach(Step step) {
    for (auto& kind : kinds_) step(*kind);
  }
  // The family's shared part, made on the first ask.
  template <class Shared>
  Shared& SharedOf() {
    const void* key = &SharedKey<Shared>;
    for (auto& entry : shared_) {
      if (entry.first == key) return static_cast<Shared&>(*entry.second);
    }
    shared_.emplace_back(key, std::make_unique<Shared>());
    return static_cast<Shared&>(*shared_.back().second);
  }

 private:
  template <class Shared>
  static constexpr char SharedKey = 0;

  std::array<std::unique_ptr<TKindEditor>, kEditorKindCount> kinds_;
  std::unique_ptr<TKindEditor> unknown_;
  std::vector<std::pair<const void*, std::unique_ptr<TKindShared>>> shared_;
};

}  // namespace ui
