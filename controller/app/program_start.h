// The program's main block: the application object and its title, the fixed locale settings, the eight
// forms in their order (main form first), then the message loop until the main form closes. A start that
// fails is told to the user and logged (start_report.h); no exception leaves it.
#pragma once

namespace trelvik {

// Fixes the separators and date formats that every number and date of the program uses.
void ApplyProgramFormatSettings();

// The exit status: 0 after the main window closed, kExitStartFailed when the start failed.
int RunProgram();

}  // namespace trelvik
