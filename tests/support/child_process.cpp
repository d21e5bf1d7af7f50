/*
 * Starts a program with its output and error streams on one pipe and collects the text on a
 * separate thread, so that the child does not stall on a full pipe while the caller waits. The
 * constructor creates the process and the thread; Wait ends the process if it overruns and then
 * finishes the thread, and the destructor does the same for a caller that did not wait. The thread
 * and OutputSoFar share output_ under outputLock_.
 */
#include "tests/support/child_process.h"

namespace testsupport {

namespace {

// How long the output may take to reach its end after the child ended (only a process the child started
// and left running could hold it open longer).
constexpr DWORD kOutputEndWaitMs = 5000;

// Sets the variables for the child's creation and puts the previous values back afterwards.
class ScopedVariables {
 public:
  explicit ScopedVariables(const ChildProcess::Variables& variables) {
    for (const auto& [name, value] : variables) {
      // The size includes the terminating zero: "abc" gives 4, a set but empty variable 1 and an
      // unset one 0, which tells the last two apart.
      const DWORD length = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
      std::string previous(length, '\0');
      if (length > 0) GetEnvironmentVariableA(name.c_str(), previous.data(), length);
      if (!previous.empty()) previous.pop_back();  // the terminating zero
      saved_.push_back({name, length > 0, previous});
      SetEnvironmentVariableA(name.c_str(), value.c_str());
    }
  }
  ~ScopedVariables() {
    for (const auto& saved : saved_) {
      SetEnvironmentVariableA(saved.name.c_str(), saved.hadValue ? saved.value.c_str() : nullptr);
    }
  }
  ScopedVariables(const ScopedVariables&) = delete;
  ScopedVariables& operator=(const ScopedVariables&) = delete;

 private:
  struct Saved {
    std::string name;
    bool hadValue;
    std::string value;
  };
  std::vector<Saved> saved_;
};

}  // namespace

std::string ProgramPath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::string ProgramFolderFile(const std::string& name) {
  std::string path = ProgramPath();
  // Keeps the last backslash; without one, npos + 1 wraps to 0 and the bare name is returned.
  path.resize(path.find_last_of('\\') + 1);
  return path + name;
}

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments, const Variables& variables) {
  SECURITY_ATTRIBUTES inheritable{};
  inheritable.nLength = sizeof(inheritable);
  inheritable.bInheritHandle = TRUE;
  HANDLE outputWrite = nullptr;
  if (!CreatePipe(&outputRead_, &outputWrite, &inheritable, 0)) {
    startError_ = GetLastError();
    outputRead_ = nullptr;
    return;
  }
  // Both ends were created inheritable, but the child is to get the write end alone.
  SetHandleInformation(outputRead_, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outputWrite;
  startup.hStdError = outputWrite;
  const bool fullPath = program.find('\\') != std::string::npos;
  std::string commandLine = "\"" + (fullPath ? program : ProgramFolderFile(program)) + "\" " + arguments;
  PROCESS_INFORMATION created{};
  {
    // CreateProcessA is given no environment block, so the child copies this process's own, which
    // must hold the variables at that moment.
    ScopedVariables scoped(variables);
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &created)) {
      process_ = created.hProcess;
      CloseHandle(created.hThread);
    } else {
      startError_ = GetLastError();
    }
  }
  // Only the child holds the write side now: the output ends when the child does.
  CloseHandle(outputWrite);
  // The thread works through this pointer, so the object must keep its address until
  // FinishGathering is done.
  if (process_ != nullptr) gatherer_ = CreateThread(nullptr, 0, &ChildProcess::GatherOutput, this, 0, nullptr);
}

ChildProcess::~ChildProcess() {
  if (process_ != nullptr) {
    Wait(0);
    CloseHandle(process_);
  }
  FinishGathering();
  if (outputRead_ != nullptr) CloseHandle(outputRead_);
}

DWORD WINAPI ChildProcess::GatherOutput(void* self) {
  auto& child = *static_cast<ChildProcess*>(self);
  char chunk[512];
  DWORD read = 0;
  // Reads outside the lock, so OutputSoFar is not held up while the pipe is quiet. The read fails
  // once every write handle is closed.
  while (ReadFile(child.outputRead_, chunk, sizeof(chunk), &read, nullptr) && read > 0) {
    const std::lock_guard<std::mutex> lock(child.outputLock_);
    for (DWORD i = 0; i < read; ++i) {
      if (chunk[i] != '\r') child.output_.push_back(chunk[i]);  // the child's text-mode line ends
    }
  }
  return 0;
}

std::string ChildProcess::OutputSoFar() const {
  const std::lock_guard<std::mutex> lock(outputLock_);
  return output_;
}

void ChildProcess::FinishGathering() {
  if (gatherer_ == nullptr) return;
  if (WaitForSingleObject(gatherer_, kOutputEndWaitMs) != WAIT_OBJECT_0) {
    // Makes the blocked ReadFile return with an error, which ends the thread's loop.
    CancelSynchronousIo(gatherer_);
    // Never left reading into an object about to go.
    if (WaitForSingleObject(gatherer_, kOutputEndWaitMs) != WAIT_OBJECT_0) TerminateThread(gatherer_, 1);
  }
  CloseHandle(gatherer_);
  gatherer_ = nullptr;
}

bool ChildProcess::Wait(DWORD timeoutMs) {
  if (process_ == nullptr) return false;
  const bool ended = WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
  if (!ended) {
    TerminateProcess(process_, 99);
    // TerminateProcess returns before the process is gone, so its end is waited for here, with a
    // limit.
    WaitForSingleObject(process_, kOutputEndWaitMs);
  }
  FinishGathering();
  return ended;
}

// A child sending a message to a window of this thread would be stuck for as long as a plain wait
// lasted.
bool ChildProcess::WaitServingSentMessages(DWORD timeoutMs) {
  if (process_ == nullptr) return false;
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &process_, FALSE, static_cast<DWORD>(end - now), QS_SENDMESSAGE);
    // WAIT_OBJECT_0 + 1 stands for a sent message. The child's end, a timeout or a failed wait
    // leaves the loop, and Wait(0) then tells an ended child from one it has to terminate.
    if (woken != WAIT_OBJECT_0 + 1) break;
    // Peeking answers the sent messages; nothing posted is taken.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  return Wait(0);
}

DWORD ChildProcess::ExitCode() const {
  DWORD code = 0;
  // 0xFFFFFFFF covers a child that did not start; one still running reads as STILL_ACTIVE (259).
  if (process_ == nullptr || !GetExitCodeProcess(process_, &code)) return 0xFFFFFFFF;
  return code;
}

ChildProcess StartChildEntry(const std::string& entry, const ChildProcess::Variables& variables) {
  std::string program = ProgramPath();
  program.erase(0, program.find_last_of('\\') + 1);
  // The constructor puts the bare file name back into this program's folder. The result is built
  // directly in the caller's object, so the address given to the thread stays valid.
  return ChildProcess(program, "--child=" + entry, variables);
}

}  // namespace testsupport
