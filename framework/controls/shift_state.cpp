// The shift state of a mouse message's key flags and of the keyboard now (declared in control_types.h).
#include "framework/controls/control_types.h"

#include "framework/services/keystate.h"

namespace fw {

TShiftState MouseKeysToShiftState(WPARAM keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift.Include(ssShift);
  if (keys & MK_CONTROL) shift.Include(ssCtrl);
  if (keys & MK_LBUTTON) shift.Include(ssLeft);
  if (keys & MK_RBUTTON) shift.Include(ssRight);
  if (keys & MK_MBUTTON) shift.Include(ssMiddle);
  if (IsKeyDown(VK_MENU)) shift.Include(ssAlt);
  return shift;
}

TShiftState KeyboardShiftState() {
  const ModifierKeys keys = ModifierKeysDown();
  TShiftState shift;
  if (keys.shift) shift.Include(ssShift);
  if (keys.ctrl) shift.Include(ssCtrl);
  if (keys.alt) shift.Include(ssAlt);
  return shift;
}

}  // namespace fw
