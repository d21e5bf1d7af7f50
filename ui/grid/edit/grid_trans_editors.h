// The editors the grid lays over a fixed (header) cell to edit it in place: a plain edit and a combo box
// without a look of their own. Each knows the cell it edits and its grid; leaving it, or Enter, validates
// the text and writes it into the cell, and a refused value keeps the editor open on its cell.
#pragma once

#include <string>

#include "framework/controls/combo_box.h"
#include "framework/controls/edit.h"

namespace ui {

class TVxStringGrid;

class TGridTransEdit : public fw::TCustomEdit {
 public:
  // The owner, when it is a grid, is the grid edited; the editor starts hidden.
  explicit TGridTransEdit(fw::TComponent* AOwner);

  // Validates the text (OnCellValidate) and, when accepted, fires OnEditingDone, stores it in the cell
  // and hides the editor. A refused value makes the cell current and focuses the editor: false.
  bool ValidateAndStore();

  TVxStringGrid* Grid = nullptr;
  int Col = -1;
  int Row = -1;

 protected:
  void DoExit() override;
  void KeyPress(char& Key) override;
};

class TGridTransCombo : public fw::TCustomComboBox {
 public:
  explicit TGridTransCombo(fw::TComponent* AOwner);

  bool ValidateAndStore();

  TVxStringGrid* Grid = nullptr;
  int Col = -1;
  int Row = -1;

 protected:
  void DoExit() override;
  void KeyPress(char& Key) override;
};

}  // namespace ui
