#include "controller/app/start_report.h"

#include <windows.h>

#include "controller/app/program_log.h"
#include "controller/app/zedarave.h"
#include "framework/rtl/programfolder.h"
#include "framework/services/messagebox.h"

namespace trelvik {

std::string StartFailedText(const std::string& what, const std::string& reason) {
  return "Trelvik could not start: " + what + " failed (" + reason + ").";
}

std::string StartIncompleteText(const std::string& what, const std::string& reason) {
  return "The start is incomplete: " + what + " failed (" + reason +
         "). The window opens without board discovery: no board will be used.";
}

void LogStartProblem(ProgramLog& log, const std::string& text) {
  try {
    if (!log.IsOpen()) log.Open(fw::ProgramFolder() + kProgramLogName);
  } catch (...) {
    return;  // the log itself is what failed: the box tells of it
  }
  log.force_log(text);
}

void ShowStartProblem(const std::string& text) {
  try {
    fw::ShowMessageBox(fw::MessageBoxRequest{nullptr, text, kApplicationTitle, MB_OK | MB_ICONSTOP});
  } catch (...) {
    // No box could be shown: the log line and the exit status remain.
  }
}

}  // namespace trelvik
