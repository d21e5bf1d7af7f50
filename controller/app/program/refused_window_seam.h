// Test build only: the start-up's window failures made on demand. When TRELVIK_REFUSE_WINDOW holds a number N,
// the window system refuses the N-th window the program's window thread asks for (a CBT hook answers its
// creation with a refusal, as the platform does when it cannot make a window); every other window is made as
// usual. The refused window's class goes to the standard error, so that a test can tell which it was.
#pragma once

namespace trelvik {

inline constexpr const char* kRefuseWindowVariable = "TRELVIK_REFUSE_WINDOW";

// Reads the variable and, when it names a window, watches the calling thread's window creations.
void RefuseWindowWhenAsked();

}  // namespace trelvik
