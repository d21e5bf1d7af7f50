// One generator's run over many seeded inputs, shared by the soak tests of every area.
//
// In the test suite a generator tries its default count of inputs from a fixed seed. scripts/soak.sh runs the
// same test with TRELVIK_SOAK_SEED, TRELVIK_SOAK_COUNT and TRELVIK_SOAK_SECONDS (a count of 0 with seconds set
// runs until the time is up) and TRELVIK_SOAK_SAVE naming a folder for the inputs that failed.
//
// Input i draws from its own generator seeded by (seed, i), so one input is reproduced without the ones
// before it: TRELVIK_SOAK_FIRST=i TRELVIK_SOAK_COUNT=1 runs just that one. TRELVIK_SOAK_SHARE=k/n runs the k-th
// of n equal shares of a counted run's inputs (k from 0), so a long generator can run as n processes side by
// side that together try every input of the whole run. A failure is a test failure, and its
// input's bytes are saved as "<source>-<seed>-<index>.bin" in the save folder (or the temporary folder).
// With TRELVIK_SOAK_HANG_SECONDS, an input that takes longer than that is reported as a hang and ends the
// process (see hang_watch.h); the script starts the run again after it.
//
// A failure is worth its saved input only if that input fails alone. When an input failed, the run replays it
// alone: it starts this test program again, in a fresh process, on the same test with TRELVIK_SOAK_REPLAY naming
// the saved file (and the seed, the index and a count of 1), and prints
//   SOAK-ALONE <source> seed=<seed> index=<index> input=<file> replays alone: yes|no [...]
// "no" is a fault of the runner (the outcome was decided by what the inputs before it left in the process, or
// by time), a test failure of its own, counted as runner-faults in the summary. A source that shortens its failed
// inputs (SetShortening) shortens in that fresh process, from the replay that failed; the shortest input is
// replayed alone once more and, when it fails there too, saved in the input's place (the whole input kept as
// "<source>-<seed>-<index>-whole.bin").
// At the end one line "SOAK <source> inputs=N failures=F [name=value ...]" goes to standard output; the soak
// script reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/hang_watch.h"

namespace trelvik::testing {

class SoakRun {
 public:
  SoakRun(std::string source, std::uint32_t defaultSeed, int defaultCount);
  ~SoakRun();
  SoakRun(const SoakRun&) = delete;
  SoakRun& operator=(const SoakRun&) = delete;

  // Starts the next input; false when the count or the time is used up.
  bool Next();
  std::mt19937& Random() { return random_; }
  int Index() const { return index_; }
  std::uint32_t Seed() const { return seed_; }

  // A value in [low, high].
  int Between(int low, int high);
  std::vector<std::uint8_t> Bytes(std::size_t count);

  // In the process that replays one saved input alone: that input's bytes; nullptr in any other run. A source
  // whose input depends on the run before it (the scenario sources aim each scenario at what the ones before it
  // did not reach) takes these in place of what it would draw; the others draw again from the seed and the index,
  // and the replay checks that they drew the input that was saved.
  const std::string* Replayed() const { return replaying_ ? &replayed_ : nullptr; }
  // How the source shortens a failed input: the text of the shortest input found that still fails (the watch
  // bounds each try, see action_shrink.h). Used only where the input is replayed alone.
  using Shortening = std::function<std::string(const std::string& input, HangWatch& watch)>;
  void SetShortening(Shortening shortening) { shortening_ = std::move(shortening); }

  // Each input goes on from the state the ones before it left (the actions of one long run of a program): a
  // failed one is not replayed alone, and the verdict says so.
  void ContinuesFromTheInputsBefore() { continues_ = true; }

  // The current input, saved if it fails. It is also kept in "<source>-<seed>-current.bin" until the run ends
  // normally, so an input that takes the whole process down is not lost.
  void SetInput(const std::vector<std::uint8_t>& bytes);
  void SetInput(const std::string& text) { SetInput(std::vector<std::uint8_t>(text.begin(), text.end())); }
  // The current input failed: a test failure naming it, and its bytes saved.
  void Fail(const std::string& what);
  // Counts something the run checked (events that arrived, lamps that changed, ...), shown in the summary.
  void Count(const std::string& name, long long amount = 1) { counts_[name] += amount; }
  int Failures() const { return failures_; }
  // The failed inputs that did not fail again when replayed alone.
  int NotAlone() const { return notAlone_; }

 private:
  std::string InputFile(const std::string& name) const;
  // The current input is done: a failed one is replayed alone (a normal run), or the replay's verdict printed
  // and its input shortened (a replay).
  void FinishInput();
  void ReplayAlone();
  void FinishReplay();

  std::string source_;
  std::uint32_t seed_;
  int first_ = 0;
  int count_;
  int seconds_ = 0;
  std::string saveFolder_;
  unsigned long long started_ = 0;
  int index_ = -1;
  int tried_ = 0;
  int failures_ = 0;
  std::mt19937 random_;
  std::vector<std::uint8_t> input_;
  bool inputFailed_ = false;
  int notAlone_ = 0;
  // A replay: the saved input's bytes, and where its shortening goes (none for the replay of a shortened one).
  bool replaying_ = false;
  std::string replayed_;
  std::string replayFile_;
  std::string shortenInto_;
  bool drawnAsSaved_ = true;
  Shortening shortening_;
  bool continues_ = false;
  std::map<std::string, long long> counts_;
  HangWatch hangWatch_;
};

}  // namespace trelvik::testing
