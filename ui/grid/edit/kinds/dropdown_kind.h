// The drop-down kinds' base: each drop-down kind's editor, made on first use by the creator the library above
// the grid registers (none registered: the kind shows nothing and the cell keeps its value), styled, laid over
// the cell with the control look's pop-up header and footer, filled and focused; its value written back when
// the user changed it. What differs by kind are its own steps around these.
#pragma once

#include <string>

#include "framework/graphics/colors.h"
#include "ui/grid/edit/dropdown_editor_creators.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

class TVxCustomDropDown;

class TDropDownKind : public TKindEditor {
 public:
  // followsGridStyle: takes the grid's style number when the grid's style changes; else only as it is made
  // and shown.
  TDropDownKind(TEditorHost& host, TDropDownEditorKind creator, bool followsGridStyle)
      : TKindEditor(host), creator_(creator), followsGridStyle_(followsGridStyle) {}
  // The editor, made by its creator if it is not yet; null without a creator.
  TVxCustomDropDown* Editor();
  TVxCustomDropDown* MadeEditor() const { return editor_; }

  void Show(const TEditorPlace& place) override;
  void Store(TRealCol col, TDisplRow row) override;
  void WriteBack(TRealCol col, TDisplRow row) override;
  std::string Value() override;
  // The edit's text, whatever the kind stores of it.
  std::string ReportedText() override;
  fw::TWinControl* Control() override;
  void FollowGridStyle(int style) override;
  void TakeStyleColors(const TControlFaceColors& colors) override;

 protected:
  // A new editor's own set-up.
  virtual void Made(TVxCustomDropDown*) {}
  // Before the program's editor properties are asked: what the editor takes from the cell's colour.
  virtual void BeforeProps(TVxCustomDropDown*, fw::TColor) {}
  // After them: what follows the properties the handler set.
  virtual void AfterProps(TVxCustomDropDown*) {}
  // Filled from the shown cell (display column, the current row) and its text.
  virtual void Fill(TVxCustomDropDown* editor, TDisplCol col, const std::string& text) = 0;
  // Once shown and focused.
  virtual void Shown(TVxCustomDropDown*) {}
  // Before the write-back reads it, whichever way the edit ends (a key, the focus leaving, the program ending
  // the edit): what the user typed is made whole in the kind's form (a partly typed time completed).
  virtual void FinishEntry(TVxCustomDropDown*) {}
  // Its changed value written back into the cell: its text, unless the kind stores otherwise.
  virtual void StoreValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row);
  // Its value as the write-back would store it: its text, unless the kind stores otherwise.
  virtual std::string ValueOf(TVxCustomDropDown* editor);

 private:
  TDropDownEditorKind creator_;
  bool followsGridStyle_;
  TVxCustomDropDown* editor_ = nullptr;
};

}  // namespace ui
