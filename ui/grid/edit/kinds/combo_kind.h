// The combo kinds' base: the grid's combo editor (made with the grid, none while designing), which the
// editable combo (edComboEdit) and the list combo (edComboList) share, laid over the cell and written back.
#pragma once

#include <string>

#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

class TGridCombo;

class TComboKind : public TKindEditor {
 public:
  TComboKind(TEditorHost& host, bool list) : TKindEditor(host), list_(list) {}
  // The grid's combo editor; null while designing.
  static TGridCombo* ComboOf(TEditorHost& host);

  void Make() override;
  fw::TWinControl* Control() override;
  void Show(const TEditorPlace& place) override;
  void Store(TRealCol col, TDisplRow row) override;
  std::string Value() override;
  bool HoldsEightBitText() const override { return true; }
  void TakeFaceColors(const TControlFaceColors& colors) override;

 private:
  // The list combo takes one of its items; the editable one any text.
  bool list_;
};

}  // namespace ui
