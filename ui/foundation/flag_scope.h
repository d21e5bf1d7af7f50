// FlagScope: raises a flag (an in-progress or re-entrance mark) for the life of the scope and puts back what
// it was, also when an exception leaves the scope.
#pragma once

#include "framework/classes/paired_scope.h"

namespace ui {

class FlagScope : public fw::PairedScope {
 public:
  explicit FlagScope(bool& flag, bool value = true)
      : PairedScope([&flag, previous = flag] { flag = previous; }) {
    flag = value;
  }
};

}  // namespace ui
