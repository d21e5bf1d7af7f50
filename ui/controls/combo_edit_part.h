// A combo box's edit part holds the combo's focus: its key-downs and key-ups go through the combo's own key
// handling, and the focus passing between the combo and its edit part neither enters nor leaves the combo.
// Shared by the 8-bit and the Unicode combo boxes with the grid's look. GUI thread only.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/controls/win_control.h"

namespace ui {

// The combo's window or one of its children.
bool ComboOwnsWindow(fw::TWinControl* combo, HWND window);

// A WM_KEYDOWN or WM_KEYUP of the edit part: the key goes through handle (down tells which); a key it
// cleared is answered here (true), otherwise the message goes on carrying the key it left (false).
bool RouteEditPartKey(fw::TMessage& Message, const std::function<void(WORD& key, bool down)>& handle);

// A WM_SETFOCUS or WM_KILLFOCUS of the edit part, after the part's own handling: the focus coming from or
// going to a window outside the combo enters or leaves the combo.
void FollowEditPartFocus(fw::TWinControl* combo, const fw::TMessage& Message);

// The edit part's key and focus messages as the combo's own: a key-down or key-up through handle (as
// RouteEditPartKey), a focus change through the combo's own handling of it (base) and then followed (as
// FollowEditPartFocus). True when the message needs nothing more; false for every other message.
bool RouteEditPartMessage(fw::TWinControl* combo, fw::TMessage& Message,
                          const std::function<void(WORD& key, bool down)>& handle, const std::function<void()>& base);

}  // namespace ui
