// TAsgComboBox: the grid's combo box base (its own painting comes later; for now the framework's combo).
#pragma once

#include "framework/controls/combo_box.h"

namespace ui {

class TAsgComboBox : public fw::TCustomComboBox {
 public:
  using fw::TCustomComboBox::TCustomComboBox;
};

}  // namespace ui
