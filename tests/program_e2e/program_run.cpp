#include "tests/program_e2e/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "framework/rtl/filetext.h"
#include "sim/channel/control_pipe.h"
#include "sim/run/flight.h"
#include "sim/run/program_folder.h"
#include "sim/run/program_windows.h"

namespace e2e {

namespace {

// A box's caption, read through a bounded message (the box's thread answers from its modal loop).
std::string BoxCaption(HWND box) {
  // Zeroed, so a box that does not answer within the second gives an empty caption; longer
  // captions are cut at 127 characters.
  char text[128] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(box, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &copied);
  return text;
}

}  // namespace

ProgramRun::ProgramRun(const std::string& name, const std::string& boards)
    : name_(name), scratch_("e2e_" + name), folder_(scratch_.Path()) {
  for (const char* file : {"Trelvik.exe", "ventrixAPI.dll", "ventrix_hidsim.dll"}) {
    programFiles_.push_back({trelvikrun::ToolFolder() + file, folder_ + file});
  }
  boards_ = boards;
}

// This run shares the other's folder and starts with no files to copy, so Start uses the program
// already put there. The other run has to start first and stay alive as long as this one, as the
// folder is its scratch folder.
ProgramRun::ProgramRun(const std::string& name, const std::string& boards, const ProgramRun& beside)
    : name_(name), scratch_("e2e_" + name), folder_(beside.folder_), boards_(boards) {}

// A program still running is ended by its ChildProcess before the scratch folder goes.
ProgramRun::~ProgramRun() {
  boxes_.Stop();
  process_.reset();
  // Each answered entry cancels one seen box and is then removed: a box seen twice but answered
  // once still leaves one failure.
  std::vector<std::string> answered = answered_;
  for (const std::string& box : boxes_.Seen()) {
    if (const auto expected = std::find(answered.begin(), answered.end(), box); expected != answered.end()) {
      answered.erase(expected);
      continue;
    }
    ADD_FAILURE() << name_ << ": the program showed a message box: " << box;
  }
}

void ProgramRun::AddVariable(const std::string& name, const std::string& value) { variables_.push_back({name, value}); }

bool ProgramRun::WaitForEnd(DWORD timeoutMs) { return process_ != nullptr && process_->Wait(timeoutMs); }

DWORD ProgramRun::ExitCode() const { return process_ != nullptr ? process_->ExitCode() : 0xFFFFFFFF; }

// Waits for a box seen with this caption and not yet answered, presses the button with the given
// id and returns the box's "caption: message" text; empty when none came in time. Earlier answers
// are matched off one by one, so the second of two identical boxes counts as new.
std::string ProgramRun::AnswerBox(const std::string& caption, int button, DWORD timeoutMs) {
  const std::string prefix = caption + ": ";
  const auto unanswered = [&]() -> std::string {
    std::vector<std::string> answered = answered_;
    for (const std::string& box : boxes_.Seen()) {
      if (const auto known = std::find(answered.begin(), answered.end(), box); known != answered.end()) {
        answered.erase(known);
      } else if (box.starts_with(prefix) && box.size() > prefix.size()) {  // its message read as well
        return box;
      }
    }
    return {};
  };
  std::string seen;
  if (!WaitUntil([&] { return !(seen = unanswered()).empty(); }, timeoutMs)) return {};
  // The seen text carries no window handle, so the open box is looked up again by caption. If it
  // has gone meanwhile, nothing is recorded as answered and the destructor still reports it.
  for (HWND box : trelvikrun::MessageBoxes(process_ ? process_->ProcessId() : 0)) {
    if (BoxCaption(box) != caption) continue;
    // The command a click on the button would send; posted, so the test does not wait for the box
    // to close.
    PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
    answered_.push_back(seen);
    return seen;
  }
  return {};
}

std::vector<std::string> ProgramRun::OpenBoxes() const {
  std::vector<std::string> captions;
  for (HWND box : trelvikrun::MessageBoxes(process_ ? process_->ProcessId() : 0)) captions.push_back(BoxCaption(box));
  return captions;
}

std::string ProgramRun::ReadFile(const std::string& name) const {
  // A file that is not there yet reads as "<missing>" rather than failing, which lets the waits
  // poll for a file the program has still to create.
  return fw::TryReadFileText(folder_ + name).value_or(std::string("<missing>"));
}

void ProgramRun::WriteFile(const std::string& name, const std::string& text) const {
  fw::WriteFileText(folder_ + name, text);
}

// Returns the lists as last read whether or not the line turned up, so the caller checks with
// ListsHold and can show them on failure. The unsigned tick difference stays right when the tick
// count wraps.
std::vector<std::vector<std::string>> ProgramRun::WaitForListLine(const std::string& line, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  std::vector<std::vector<std::string>> lists;
  while (GetTickCount() - start < timeoutMs) {
    lists = ListBoxes();
    for (const auto& list : lists) {
      for (const std::string& held : list) {
        if (held == line) return lists;
      }
    }
    Sleep(50);
  }
  return lists;
}

void ProgramRun::AddSimConnectStandIn() {
  programFiles_.push_back({trelvikrun::ToolFolder() + "simconnect\\SimConnect.dll", folder_ + "SimConnect.dll"});
  variables_.push_back({"TRELVIK_SIMCONNECT_JOURNAL", folder_ + kSimJournal});
  // The process id keeps test processes running at the same time from sharing a pipe name.
  simulatorPipe_ = "e2e-sim-" + name_ + "-" + std::to_string(GetCurrentProcessId());
  variables_.push_back({"TRELVIK_SIMCONNECT_CONTROL", simulatorPipe_});
}

bool ProgramRun::Simulator(const std::string& request) const {
  return !simulatorPipe_.empty() &&
         simchannel::CallControlPipe(simulatorPipe_, request, 10000) == std::optional<std::string>("ok");
}

bool ProgramRun::StartFlight(const std::string& aircraft, DWORD timeoutMs) {
  // The session's last opening call subscribes to the flight's start.
  if (WaitForFileText(kSimJournal, "SimConnect_SubscribeToSystemEvent(", timeoutMs).find(
          "SimConnect_SubscribeToSystemEvent(") == std::string::npos) {
    return false;
  }
  // The aircraft is set before the start is announced, and a refused aircraft request means no
  // start is sent.
  return Simulator(trelvikrun::AircraftRequest(aircraft)) && Simulator("simstart");
}

// Parses the whole journal anew on each call, so a test notes the size before an action and
// compares the entries after it.
std::vector<AddonEvent> ProgramRun::Events() const {
  std::vector<AddonEvent> events;
  for (const std::string& line : Lines(ReadFile(kSimJournal))) {
    unsigned event = 0, data = 0;
    if (trelvikrun::ParseAddonEvent(line, event, data)) events.push_back({event, data});
  }
  return events;
}

std::string ProgramRun::StatusText(int panel) const { return trelvikrun::StatusPanelText(window_, panel); }

// Made on first use, which has to come before Start: the variable naming the control channel
// reaches the program only through its starting environment.
simchannel::RemoteBoards& ProgramRun::ControlBoards() {
  if (!remote_) {
    remote_ = std::make_unique<simchannel::RemoteBoards>("e2e-" + name_ + "-" + std::to_string(GetCurrentProcessId()));
    variables_.push_back({HIDSIM_CONTROL_VARIABLE, remote_->Name()});
  }
  return *remote_;
}

// The program's files are copied beside it and the program started; a copy or a start Wine refused (seen once
// on a loaded machine, the first start of a fresh prefix) is tried again a few times, and every refusal is told
// with its error so that a failure says what went wrong.
bool ProgramRun::Start() {
  testsupport::ChildProcess::Variables variables{{"VENTRIX_HID_SIMULATOR", folder_ + "ventrix_hidsim.dll"},
                                                 {"VENTRIX_HIDSIM_BOARDS", boards_}};
  variables.insert(variables.end(), variables_.begin(), variables_.end());
  constexpr int kAttempts = 3;
  std::string refusals;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (attempt > 1) Sleep(1000);
    bool copied = true;
    // A refused file does not stop the loop, so every refusal of the attempt is told. Copying
    // overwrites, so a retry can repeat the files that already went through.
    for (const auto& [from, to] : programFiles_) {
      if (CopyFileA(from.c_str(), to.c_str(), FALSE)) continue;
      refusals += " copy of " + from + " refused (" + std::to_string(GetLastError()) + ");";
      copied = false;
    }
    if (!copied) continue;
    process_ = std::make_unique<testsupport::ChildProcess>(folder_ + "Trelvik.exe", "", variables);
    if (process_->Started()) {
      if (!refusals.empty()) std::printf("%s: the program started at attempt %d:%s\n", name_.c_str(), attempt,
                                         refusals.c_str());
      boxes_.Start(process_->ProcessId());
      return true;
    }
    refusals += " start refused (" + std::to_string(process_->StartError()) + ");";
    // Dropped so that after a last failed attempt the run counts as having no process: waits
    // return false and ExitCode gives 0xFFFFFFFF.
    process_.reset();
  }
  ADD_FAILURE() << name_ << ": the program did not start:" << refusals;
  return false;
}

std::string ProgramRun::Output() const { return process_ ? process_->Output() : std::string(); }

// The program's own main window: tests of other areas may show a main form with the same caption meanwhile.
HWND ProgramRun::WaitForMainWindow(DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    window_ = trelvikrun::FindMainWindow(process_ ? process_->ProcessId() : 0);
    if (window_ != nullptr) return window_;
    Sleep(20);
  }
  return nullptr;
}

// Gives the last content read even when the text never came; callers that need to know search it
// again, as StartFlight does.
std::string ProgramRun::WaitForFileText(const std::string& name, const std::string& text, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  std::string content;
  while (GetTickCount() - start < timeoutMs) {
    content = ReadFile(name);
    if (content.find(text) != std::string::npos) break;
    Sleep(20);
  }
  return content;
}

std::vector<std::vector<std::string>> ProgramRun::ListBoxes() { return trelvikrun::ListBoxLines(window_); }

// Asks the main window to close and waits for the process to end. With no window found it only
// waits; a program still running at the timeout gives false and is left to the destructor.
bool ProgramRun::Close(DWORD timeoutMs) {
  if (window_ != nullptr) PostMessageA(window_, WM_CLOSE, 0, 0);
  return process_ != nullptr && process_->Wait(timeoutMs);
}

// Lit LEDs count only while the matrix is switched on, since a board switched off shows nothing
// whatever its rows hold. Faults add up, as in " lit open"; empty means dark and released.
std::string NotDarkAndReleased(const HidSimMirrorBoard& board) {
  std::string wrong;
  bool lit = false;
  for (int led = 1; led <= 256; ++led) lit = lit || simchannel::LedLit(board, led);
  if (board.ledMatrixOn != 0 && lit) wrong += " lit";
  if (board.openHandles != 0) wrong += " open";
  if (board.keyMatrixMode != 0) wrong += " reporting";
  return wrong;
}

// Splits at line feeds only: a carriage return stays on its line, and a closing line feed adds no
// empty line, so "a\r\nb\n" gives "a\r" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool ListsHold(const ListLines& lists, const std::string& line) {
  for (const auto& list : lists) {
    if (std::find(list.begin(), list.end(), line) != list.end()) return true;
  }
  return false;
}

std::string StartFlyingAfterRescan(ProgramRun& run, const std::string& boardsLine, bool b777) {
  run.WriteFile("CONFIG.INI", trelvikrun::ProgramSettings(b777));
  run.AddSimConnectStandIn();
  if (!run.ControlBoards().Ready()) return "the simulated boards are not ready";
  if (!run.Start()) return "the program did not start";
  if (run.WaitForMainWindow(30000) == nullptr) return "no main window";
  const ListLines lists = run.WaitForListLine(boardsLine, 60000);
  if (!ListsHold(lists, boardsLine)) return "no \"" + boardsLine + "\" line: " + DescribeLists(lists);
  if (!run.StartFlight(b777 ? "ORVA 777" : "ORVA 737", 30000)) return "the flight did not start";
  if (!WaitUntil([&] { return run.StatusText() == "Switches Rescanned"; }, 30000)) {
    return "no rescan after the discovery; the status line reads \"" + run.StatusText() + "\"";
  }
  return "";
}

// A lit decimal point adds a character without using a digit, so positions in the text can run
// ahead of digit numbers: 16 digits showing "0.80", "-1200", "090" and "12000" give 17 characters.
std::string WindowDigits(const HidSimMirrorBoard& board, int digits) {
  std::string text;
  for (int digit = 1; digit <= digits; ++digit) text += simchannel::DigitText(simchannel::DigitSegments(board, digit));
  return text;
}

// Each list is bracketed and each line ended by a bar, so an empty list still shows: lines a and b
// followed by an empty list read "[a|b|][]".
std::string DescribeLists(const ListLines& lists) {
  std::string shown;
  for (const auto& list : lists) {
    shown += "[";
    for (const std::string& line : list) shown += line + "|";
    shown += "]";
  }
  return shown;
}

}  // namespace e2e
