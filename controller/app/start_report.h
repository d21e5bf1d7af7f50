// How the program tells of a start that went wrong, in a message box and in its log VavOzorovoduz.log.
// - The start failed: a library the program starts, a form or a window that every later step needs could
//   not be made. The box names what failed; the program then ends with kExitStartFailed.
// - The start is incomplete: a step of the main form's creation failed. The window opens all the same, but
//   the later steps (the start-up tick with board discovery among them) do not run; the box says so and that
//   no board will be used.
// GUI thread only; nothing here raises.
#pragma once

#include <string>

namespace trelvik {

class ProgramLog;

// Trelvik.exe's exit status when it could not start (0 after the main window closed).
inline constexpr int kExitStartFailed = 2;

std::string StartFailedText(const std::string& what, const std::string& reason);
std::string StartIncompleteText(const std::string& what, const std::string& reason);

// One log line with the text: into the log when it is open, else into the log file of the program's folder,
// opened (emptied, as at every start) for it and kept open. Nothing is written when the file cannot be made.
void LogStartProblem(ProgramLog& log, const std::string& text);
// The text in a box of the program's title with the stop icon, owned by no window.
void ShowStartProblem(const std::string& text);

}  // namespace trelvik
