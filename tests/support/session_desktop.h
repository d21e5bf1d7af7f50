// Whether the Wine session this test program runs in can make top-level windows at all.
// Wine makes a session's desktop window when the first process needs one, by starting its desktop process
// and waiting for it. Under heavy load that start has been seen to fail; the session then keeps a desktop
// with nobody behind it, every top-level window any of its processes asks for fails, and a test fails for a
// reason of the machine's (a form's hidden socket window: "Cannot create a hidden window"). Nothing inside
// the process mends that, a new session does: the test program ends at once with kNoSessionDesktopStatus
// and scripts/wine-run.sh runs it again in a new session.
#pragma once

namespace testsupport {

// The exit status of a test program whose session cannot make windows (EX_TEMPFAIL's value).
inline constexpr int kNoSessionDesktopStatus = 75;
// The line it prints to the error output before it ends; scripts/wine-run.sh looks for this text.
inline constexpr const char* kNoSessionDesktopLine = "test main: the Wine session cannot make windows (no desktop)";

// Makes and destroys one hidden top-level window: false when the session cannot make it.
bool SessionMakesWindows();

}  // namespace testsupport
