// A bound on how long one input of a soak may take. A thread of its own watches the input being tried; when one
// takes longer than the bound, the GUI thread is taken to be stuck (a message loop that never ends, a wait that
// never returns): the watch saves the input's bytes, prints one line for scripts/soak.sh
//   SOAK-HANG <source> seed=<seed> index=<index> left=<inputs> input=<file> seconds=<bound>
// and ends the process, since nothing can take a stuck thread back. The soak script then shortens the saved
// input and goes on with the next one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelvik::testing {

class HangWatch {
 public:
  // seconds 0: no bound (nothing is watched).
  explicit HangWatch(int seconds);
  ~HangWatch();
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

  // An input starts: its clock starts again, and these are what a hang of it reports and saves (left: the
  // inputs the run still has to try after this one, -1 when it runs for a time).
  void Start(const std::string& source, std::uint32_t seed, int index, int left, const std::string& file,
             const std::vector<std::uint8_t>& bytes);
  // The same input starts another try: its clock starts again.
  void Restart();
  // The input's bytes changed (saved instead of the ones given to Start).
  void SetBytes(const std::vector<std::uint8_t>& bytes);
  // No input is being tried: nothing is watched until the next Start.
  void Stop();
  int Seconds() const { return seconds_; }

  // The bound given by TRELVIK_SOAK_HANG_SECONDS (0 without it).
  static int SecondsFromEnvironment();

 private:
  struct State;
  static unsigned long __stdcall Watch(void* self);
  void Fire();

  int seconds_;
  State* state_ = nullptr;
};

}  // namespace trelvik::testing
