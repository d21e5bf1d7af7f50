#pragma once
// TFocusHelper: whether a soft glowing frame (the grid's focus window) follows the cell being edited.
#include "framework/classes/persistent.h"

namespace ui {

class TFocusHelper : public fw::TPersistent {
 public:
  // Another focus helper: Enabled copied; any other source goes to the framework's assignment.
  void Assign(fw::TPersistent* Source) override {
    if (auto* source = dynamic_cast<TFocusHelper*>(Source)) {
      Enabled = source->Enabled;
      return;
    }
    fw::TPersistent::Assign(Source);
  }

  bool Enabled = false;
};

}  // namespace ui
