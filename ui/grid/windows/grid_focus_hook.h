// The grid unit's two process-wide routines: the transparent-window style, and the GUI thread's
// call-window hook that keeps the shown focus window on its cell while windows move. GUI thread only.
#pragma once

#include <windows.h>

namespace ui {

class TVxStringGrid;

// Adds WS_EX_TRANSPARENT to the window's extended style.
void MakeWindowTransparent(HWND window);

// The grid whose focus window is shown; nullptr while none is. The hook is in place exactly while one is:
// a hooked thread asks the window system about its hooks for every message sent on it, which under Wine is
// a round trip to the server per message, so the thread pays for the hook only while a focus window needs it.
TVxStringGrid* FocusWindowGrid();
void SetFocusWindowGrid(TVxStringGrid* grid);

// The unit's start makes the calling thread the one the hook is installed on; its stop removes the hook and
// forgets the thread. Without a start no hook is installed.
void EnableFocusWindowHook();
void DisableFocusWindowHook();
// Whether the hook is installed now; false also when the system refused it.
bool FocusWindowHookInstalled();

}  // namespace ui
