// TVxStringGridCheck: the cell checker a grid links to through CellChecker (not owned). Validation asks it
// to correct an edited value (AutoCorrect) and to mark its errors (AutoMarkError). This base checker finds
// nothing to correct or mark: both answers are the value as given; checkers derived from it say more.
#pragma once

#include <string>

#include "framework/classes/component.h"

namespace ui {

class TVxStringGridCheck : public fw::TComponent {
 public:
  explicit TVxStringGridCheck(fw::TComponent* AOwner) : fw::TComponent(AOwner) {}

  virtual std::string Correct(int ACol, int ARow, const std::string& Value);
  virtual std::string MarkError(int ACol, int ARow, const std::string& Value);

  bool AutoCorrect = false;
  bool AutoMarkError = false;
};

}  // namespace ui
