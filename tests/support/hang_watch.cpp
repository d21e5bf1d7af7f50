/*
 * Ends the process when one input takes longer than its bound. The thread trying inputs records
 * the current one and its start time in a shared state, and a watching thread compares that time
 * with the clock about four times a second. A lock in the state keeps either from seeing the
 * other's work half done. With a bound of 0 neither state nor thread is made, and the recording
 * calls return at once.
 */
#include "tests/support/hang_watch.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace trelvik::testing {

// The lock guards the fields from watching on; stop is set before the thread starts and stays the
// same until the thread has ended.
struct HangWatch::State {
  CRITICAL_SECTION lock;
  HANDLE stop = nullptr;
  HANDLE thread = nullptr;
  bool watching = false;
  ULONGLONG started = 0;
  std::string source;
  std::uint32_t seed = 0;
  int index = 0;
  int left = -1;
  std::string file;
  std::vector<std::uint8_t> bytes;
};

namespace {

class Locked {
 public:
  explicit Locked(CRITICAL_SECTION& lock) : lock_(lock) { EnterCriticalSection(&lock_); }
  ~Locked() { LeaveCriticalSection(&lock_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  CRITICAL_SECTION& lock_;
};

}  // namespace

HangWatch::HangWatch(int seconds) : seconds_(seconds > 0 ? seconds : 0) {
  if (seconds_ == 0) return;
  state_ = new State;
  InitializeCriticalSection(&state_->lock);
  state_->stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // Started last, since the thread uses the bound, the lock and the stop event straight away.
  state_->thread = CreateThread(nullptr, 0, &HangWatch::Watch, this, 0, nullptr);
}

HangWatch::~HangWatch() {
  if (state_ == nullptr) return;
  SetEvent(state_->stop);
  if (state_->thread != nullptr) {
    // The thread must have ended before the event, the lock and the state it uses are taken down.
    WaitForSingleObject(state_->thread, INFINITE);
    CloseHandle(state_->thread);
  }
  CloseHandle(state_->stop);
  DeleteCriticalSection(&state_->lock);
  delete state_;
}

int HangWatch::SecondsFromEnvironment() {
  char value[16] = {};
  const DWORD length = GetEnvironmentVariableA("TRELVIK_SOAK_HANG_SECONDS", value, sizeof value);
  // A value of 16 or more characters does not fit and counts as no bound, as does text that atoi
  // reads as 0.
  return length > 0 && length < sizeof value ? std::atoi(value) : 0;
}

void HangWatch::Start(const std::string& source, std::uint32_t seed, int index, int left, const std::string& file,
                      const std::vector<std::uint8_t>& bytes) {
  if (state_ == nullptr) return;
  const Locked locked(state_->lock);
  state_->watching = true;
  state_->started = GetTickCount64();
  state_->source = source;
  state_->seed = seed;
  state_->index = index;
  state_->left = left;
  state_->file = file;
  // A copy, so that the watch can save the input without touching the caller's buffer.
  state_->bytes = bytes;
}

void HangWatch::Restart() {
  if (state_ == nullptr) return;
  const Locked locked(state_->lock);
  state_->watching = true;
  state_->started = GetTickCount64();
}

void HangWatch::SetBytes(const std::vector<std::uint8_t>& bytes) {
  if (state_ == nullptr) return;
  const Locked locked(state_->lock);
  state_->bytes = bytes;
}

void HangWatch::Stop() {
  if (state_ == nullptr) return;
  const Locked locked(state_->lock);
  state_->watching = false;
}

unsigned long __stdcall HangWatch::Watch(void* self) {
  auto* watch = static_cast<HangWatch*>(self);
  // The wait is both the pause between two looks and the way out: a set stop event ends the loop
  // without sitting out the 250 ms.
  while (WaitForSingleObject(watch->state_->stop, 250) == WAIT_TIMEOUT) {
    bool late = false;
    {
      const Locked locked(watch->state_->lock);
      // The bound is widened before it is multiplied, so a large number of seconds does not
      // overflow an int; 20 seconds become 20000 ms.
      late = watch->state_->watching &&
             GetTickCount64() - watch->state_->started >= static_cast<ULONGLONG>(watch->seconds_) * 1000;
    }
    if (late) watch->Fire();
  }
  return 0;
}

void HangWatch::Fire() {
  // The GUI thread is stuck inside the input: the lock is never held across anything that could stick.
  const Locked locked(state_->lock);
  // If the file cannot be opened, the line is still printed and the process still ends.
  if (FILE* out = std::fopen(state_->file.c_str(), "wb")) {
    if (!state_->bytes.empty()) std::fwrite(state_->bytes.data(), 1, state_->bytes.size(), out);
    std::fclose(out);
  }
  std::printf("SOAK-HANG %s seed=%u index=%d left=%d input=%s seconds=%d\n", state_->source.c_str(), state_->seed,
              state_->index, state_->left, state_->file.c_str(), seconds_);
  std::fflush(stdout);
  std::fflush(stderr);
  // Ends the process without running destructors or exit handlers, which might wait on the stuck
  // thread; it does not write out buffered output either, hence the flushes before it.
  TerminateProcess(GetCurrentProcess(), 3);
}

}  // namespace trelvik::testing
