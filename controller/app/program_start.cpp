#include "controller/app/program_start.h"

#include "controller/app/dialogs.h"
#include "controller/app/program_log.h"
#include "controller/app/program_modules.h"
#include "controller/app/start_report.h"
#include "controller/app/zedarave.h"
#include "framework/forms/application.h"
#include "framework/messaging/exception_boundary.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/timing_trace.h"
#include "framework/startup/modules.h"

namespace trelvik {

namespace {

// Inside a catch block: logs and shows why the start failed; the exit status that says so.
int StartFailed(ProgramLog& log, const std::string& what) {
  std::string reason;
  fw::WithCurrentException([&reason](fw::Exception& e) { reason = e.Message(); });
  const std::string text = StartFailedText(what, reason);
  LogStartProblem(log, text);
  ShowStartProblem(text);
  return kExitStartFailed;
}

// The forms and the message loop, once the modules run. A form or a window that cannot be made ends the
// start here, while the main form (when it was made) still holds the log of this run. `what` names the step
// under way for a failure before the forms.
int RunForms(std::string& what) {
  what = "making the application object";
  fw::TApplication application;
  application.SetTitle(kApplicationTitle);
  ApplyProgramFormatSettings();
  TZedArave* main = nullptr;
  what = "making the main form";
  try {
    {
      fw::TraceScope trace(fw::TraceKind::kStartup, fw::kStartupMainForm);
      application.CreateForm(main);
    }
    what = "making the dialogs";
    {
      fw::TraceScope trace(fw::TraceKind::kStartup, fw::kStartupDialogs);
      CreateDialogs(application, *main);
    }
  } catch (...) {
    ProgramLog noFormLog;
    return StartFailed(main != nullptr ? main->program_log() : noFormLog, what);
  }
  main->ShowIncompleteStart();
  application.Run();
  return 0;
}

}  // namespace

void ApplyProgramFormatSettings() {
  fw::FormatSettings.DateSeparator = '/';
  fw::FormatSettings.TimeSeparator = ':';
  fw::FormatSettings.DecimalSeparator = '.';
  fw::FormatSettings.ThousandSeparator = ',';
  fw::FormatSettings.ShortDateFormat = "dd/MM/yyyy";
  fw::FormatSettings.LongDateFormat = "dd MMMM yyyy";
}

int RunProgram() {
  fw::TracePoint(fw::TraceKind::kStartup, fw::kStartupMain);
  std::string what = "starting the program's libraries";
  try {
    const std::int64_t modulesBegin = fw::TimingTraceOn() ? fw::TraceNow() : 0;
    RegisterProgramModules();
    fw::ModulesRunning modules;
    if (modulesBegin != 0) fw::TraceSpan(fw::TraceKind::kStartup, fw::kStartupModules, modulesBegin, fw::TraceNow());
    return RunForms(what);
  } catch (...) {
    // Before the main form: nothing of this run is in the log yet.
    ApplyProgramFormatSettings();
    ProgramLog log;
    const std::string& module = fw::Modules().FailedStart();
    return StartFailed(log, module.empty() ? what : "starting the module \"" + module + "\"");
  }
}

}  // namespace trelvik
