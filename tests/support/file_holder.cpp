/*
 * Has a second process hold a file open and lets the test end the hold. The child entry learns the
 * file, the sharing flags and the name of a release event from its environment, opens the file,
 * prints one line and waits on the event. The parent makes the event, starts the child, polls its
 * output for that line, and later sets the event and waits for the child's end.
 */
#include "tests/support/file_holder.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/child_entry.h"

namespace {

constexpr const char* kFileVariable = "TRELVIK_HELD_FILE";
constexpr const char* kShareVariable = "TRELVIK_HELD_FILE_SHARE";
constexpr const char* kReleaseVariable = "TRELVIK_HELD_FILE_RELEASE";
constexpr DWORD kLongestHoldMs = 60000;
constexpr DWORD kStartWaitMs = 30000;

std::string EnvironmentVariable(const char* name) {
  char value[MAX_PATH * 2] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  // On success the call returns the length without the terminator, and for a value too long the
  // size it would need; so 519 characters still fit, while a longer value reads as empty, like an
  // unset one.
  return length < sizeof value ? std::string(value, length) : std::string();
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  // Output to a pipe is buffered in full, so without the flush the parent would not see the line
  // while the child waits.
  std::fflush(stdout);
}

}  // namespace

// Opens the file named by the environment for reading with the given sharing, says so, and holds it until
// the parent sets the release event.
CHILD_ENTRY(HoldsAFileOpen) {
  HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, EnvironmentVariable(kReleaseVariable).c_str());
  CHILD_CHECK(release != nullptr);
  const DWORD share = static_cast<DWORD>(std::strtoul(EnvironmentVariable(kShareVariable).c_str(), nullptr, 10));
  HANDLE file = CreateFileA(EnvironmentVariable(kFileVariable).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Say("cannot open: error " + std::to_string(GetLastError()));
    CloseHandle(release);
    return 1;
  }
  Say("holding");
  const DWORD waited = WaitForSingleObject(release, kLongestHoldMs);
  CloseHandle(file);
  CloseHandle(release);
  CHILD_CHECK(waited == WAIT_OBJECT_0);
  return 0;
}

namespace testsupport {

namespace {

std::string NewEventName() {
  static int made = 0;
  // The process id keeps apart test programs running at once, the counter the holders within one:
  // the second holder of process 4120 gets the name ending in "4120_2".
  return "Local\\trelvik_file_holder_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++made);
}

}  // namespace

// Members are initialised in the order the class declares them, so the event exists before the
// child starts, which only opens an existing one.
FileHolder::FileHolder(const std::string& file, DWORD share)
    : event_(NewEventName()),
      release_(CreateEventA(nullptr, TRUE, FALSE, event_.c_str())),
      child_(StartChildEntry(
          "HoldsAFileOpen",
          {{kFileVariable, file}, {kShareVariable, std::to_string(share)}, {kReleaseVariable, event_}})) {
  if (release_ == nullptr || !child_.Started()) {
    report_ = "the holder did not start";
    return;
  }
  const DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps round to 0.
  while (GetTickCount() - start < kStartWaitMs) {
    const std::string said = child_.OutputSoFar();
    // The line end is part of the search, so a line gathered only in part is read again on the
    // next round.
    if (said.find("holding\n") != std::string::npos) {
      holding_ = true;
      return;
    }
    if (said.find('\n') != std::string::npos) break;  // it said why it could not
    Sleep(5);
  }
  report_ = "the holder did not open the file: " + child_.OutputSoFar();
}

bool FileHolder::Release() {
  // The destructor calls this again after an explicit Release and just gets the first result.
  if (released_) return endedWell_;
  released_ = true;
  if (release_ != nullptr) SetEvent(release_);
  endedWell_ = child_.Started() && child_.Wait(kStartWaitMs) && child_.ExitCode() == 0;
  if (release_ != nullptr) CloseHandle(release_);
  release_ = nullptr;
  return endedWell_;
}

FileHolder::~FileHolder() { Release(); }

std::string SharingName(DWORD share) {
  std::string name;
  const std::pair<DWORD, const char*> flags[] = {
      {FILE_SHARE_READ, "read"}, {FILE_SHARE_WRITE, "write"}, {FILE_SHARE_DELETE, "delete"}};
  for (const auto& [flag, text] : flags) {
    // FILE_SHARE_READ with FILE_SHARE_DELETE gives "read+delete"; 0 sets no flag and gives "none".
    if ((share & flag) != 0) name += (name.empty() ? "" : "+") + std::string(text);
  }
  return name.empty() ? "none" : name;
}

}  // namespace testsupport
