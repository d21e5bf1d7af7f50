// TVxStringGridCheck: the cell checker a grid links to through CellChecker (not owned; the grid forgets a
// checker that is freed). Validation asks it
// to correct an edited value (AutoCorrect) and to mark its errors (AutoMarkError). This base checker finds
// nothing to correct or mark: both answers are the value as given; checkers derived from it say more.
#pragma once

#include <string>

#include "framework/classes/component.h"

namespace ui {

class TVxStringGridCheck : public fw::TComponent {
 public:
  explicit TVxStringGridCheck(fw::TComponent* AOwner) : fw::TComponent(AOwner) {}

  virtual std::string MarkError(int ACol, int ARow, const std::string& Value);
  virtual std::string Correct(int ACol, int ARow, const std::string& Value);
  // Steps a derived checker may run before and after checking a whole grid; the grid never calls them.
  virtual void StartCheck() {}
  virtual void StopCheck() {}

  // Kept for derived checkers; the grid does not read them.
  bool GotoCell = false;
  bool UseCorrect = false;
  bool UseMarkError = false;
  bool AutoCorrect = false;
  bool AutoMarkError = false;
};

}  // namespace ui
