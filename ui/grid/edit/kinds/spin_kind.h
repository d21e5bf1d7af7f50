// The spin kinds' base: the grid's spin editor (made on first use), which the integer, floating, time and date
// spin kinds share; each kind fills it from the cell's text and writes its value back in its own form.
#pragma once

#include <string>

#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

class TGridSpin;

class TSpinKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  // The grid's spin editor, made on first use.
  static TGridSpin* SpinOf(TEditorHost& host);

  void Show(const TEditorPlace& place) override;
  void Store(TRealCol col, TDisplRow row) override;
  void WriteBack(TRealCol col, TDisplRow row) override;
  std::string Value() override;
  bool NotesOwnOpeningValue() const override { return true; }
  bool HoldsEightBitText() const override { return true; }
  fw::TWinControl* StoredAsTyped() const override;
  fw::TWinControl* Control() override;
  void TakeFaceColors(const TControlFaceColors& colors) override;

 protected:
  // The cell's text as the kind's value, and the spin's value written into the cell (real column), in the
  // kind's form (as the grid's typed setters write it, or written back as the spin shows it).
  virtual void Fill(TGridSpin& spin, const std::string& text) = 0;
  virtual void Write(TRealCol col, TDisplRow row, TGridSpin& spin) = 0;
};

}  // namespace ui
