// The Unicode kinds' base: the cell's 16-bit text as their editors show it, a Unicode edit, memo or edit with
// a button laid over the cell, and their value written back into the merged area's base cell when changed.
// The Unicode combo kinds' base: the grid's Unicode combo (made with the grid, none while designing), which the
// editable (edUniComboEdit) and the list combo (edUniComboList) share.
#pragma once

#include <string>

#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

class TCustomUNIEdit;
class TGridUniCombo;

class TUniKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;

 protected:
  // The cell's 16-bit text as a Unicode editor shows it (the program's handler may change it).
  std::wstring EditedWideText(TDisplCol col, TDisplRow row);
  // A Unicode edit, memo or edit with a button over the cell, at the bounds given.
  void ShowUniTextEditor(TCustomUNIEdit* editor, const TEditorPlace& place, const fw::TRect& bounds, bool selectAll);
  // The Unicode edit and memo lie inside the cell's margins.
  fw::TRect InsideCellMargins(const fw::TRect& cell) const;
  void StoreWideValue(TRealCol col, TDisplRow row, const std::wstring& value);
  // A Unicode editor's text as the cell keeps it; nothing while the editor is not made.
  static std::string EncodedText(TCustomUNIEdit* editor);
};

class TUniComboKind : public TUniKind {
 public:
  TUniComboKind(TEditorHost& host, bool list) : TUniKind(host), list_(list) {}
  // The grid's Unicode combo; null while designing.
  static TGridUniCombo*& ComboOf(TEditorHost& host);

  void Make() override;
  fw::TWinControl* Control() override;
  void Show(const TEditorPlace& place) override;
  void Store(TRealCol col, TDisplRow row) override;
  std::string Value() override;

 private:
  // The list combo takes one of its items; the editable one any text.
  bool list_;
};

}  // namespace ui
