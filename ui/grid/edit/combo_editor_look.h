// The looks whose combo editors are flat and etched.
#pragma once

#include "ui/grid/core/string_grid_types.h"

namespace ui {

inline bool FlatComboLook(TGridLook look) {
  switch (look) {
    case glSoft: case glNRV: case glXP: case glListView: case glVista: case glWin7: case glOffice2007:
      return true;
    default:
      return false;
  }
}

}  // namespace ui
