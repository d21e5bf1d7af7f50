/*
 * Greedy search for a short failing action list, made restartable by a journal. ShrinkActions
 * proposes candidates and asks Journal::Run for each outcome; Run answers from the recorded
 * results first, then from a trial left unfinished, and then by calling the trial. Recorded
 * results do not carry their list, so they are matched by order alone: a rerun must propose the
 * same candidates in the same order, which holds because the search depends on nothing but the
 * count and the outcomes so far. ShortenSavedScenario applies this to a saved input and reads the
 * journal again for its report line.
 */
#include "tests/support/action_shrink.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace trelvik::testing {
namespace {

// The results recorded by an earlier run of the same shortening, then the trials of this one.
class Journal {
 public:
  Journal(const std::string& path, const ActionTrial& trial, HangWatch* watch)
      : path_(path), trial_(trial), watch_(watch) {
    if (path_.empty()) return;
    std::ifstream in(path_);
    std::string word;
    bool open = false;
    // A "start" leaves open set until a result clears it: the words "start result 1 7 start" load
    // one result and mark the second trial as hung.
    while (in >> word) {
      if (word == "start") {
        open = true;
      } else if (word == "result") {
        TrialResult result;
        int failed = 0;
        in >> failed >> result.action;
        result.failed = failed != 0;
        recorded_.push_back(result);
        open = false;
      }
    }
    hung_ = open;
  }

  TrialResult Run(const std::vector<int>& kept) {
    if (next_ < recorded_.size()) return recorded_[next_++];
    if (hung_) {
      // The trial that was running when the process ended: it hung. Recorded now, so it is not tried again.
      hung_ = false;
      ++next_;
      // The last position, so CutAfter removes nothing: a list of 5 gives action 4.
      const TrialResult hang{true, static_cast<int>(kept.size()) - 1};
      recorded_.push_back(hang);
      Write("result " + std::to_string(1) + " " + std::to_string(hang.action));
      return hang;
    }
    Write("start");
    if (watch_ != nullptr) watch_->Restart();
    const TrialResult result = trial_(kept);
    ++next_;
    recorded_.push_back(result);
    Write("result " + std::to_string(result.failed ? 1 : 0) + " " + std::to_string(result.action));
    return result;
  }

 private:
  // Opened and closed for each line, so that "start" is in the file before a trial that may end
  // the process.
  void Write(const std::string& line) {
    if (path_.empty()) return;
    if (FILE* out = std::fopen(path_.c_str(), "a")) {
      std::fprintf(out, "%s\n", line.c_str());
      std::fclose(out);
    }
  }

  std::string path_;
  const ActionTrial& trial_;
  HangWatch* watch_;
  std::vector<TrialResult> recorded_;
  size_t next_ = 0;
  bool hung_ = false;
};

// Action 2 in a list of 5 keeps the first 3 entries; -1 or a position beyond the list leaves it as
// it is.
void CutAfter(std::vector<int>& kept, int action) {
  if (action >= 0 && action < static_cast<int>(kept.size())) kept.resize(static_cast<size_t>(action) + 1);
}

}  // namespace

std::vector<int> ShrinkActions(int count, int budgetRuns, const ActionTrial& trial, const std::string& journal,
                               HangWatch* watch) {
  std::vector<int> best(static_cast<size_t>(std::max(count, 0)));
  std::iota(best.begin(), best.end(), 0);
  if (budgetRuns <= 0) return best;
  Journal runs(journal, trial, watch);
  const TrialResult first = runs.Run(best);
  if (!first.failed) return best;
  CutAfter(best, first.action);
  int used = 1;
  // With 8 actions left the chunks are 4, 2 and 1. A size is repeated until a pass drops nothing,
  // since one drop can make an earlier chunk removable.
  for (size_t chunk = std::max<size_t>(1, best.size() / 2); chunk >= 1 && used < budgetRuns; chunk /= 2) {
    bool dropped = true;
    while (dropped && used < budgetRuns) {
      dropped = false;
      for (size_t start = 0; start < best.size() && used < budgetRuns;) {
        std::vector<int> candidate = best;
        const size_t end = std::min(candidate.size(), start + chunk);
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                        candidate.begin() + static_cast<std::ptrdiff_t>(end));
        // Replayed results count against the budget too, so a rerun stops at the same trial.
        ++used;
        const TrialResult result = runs.Run(candidate);
        if (result.failed) {
          CutAfter(candidate, result.action);
          best = candidate;
          // start stays where it is: the actions behind the dropped chunk have moved up to it.
          dropped = true;
        } else {
          start += chunk;
        }
      }
    }
    if (chunk == 1) break;
  }
  return best;
}

bool ShortenSavedScenario(const std::string& source, const ScenarioShortening& shorten) {
  char file[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("TRELVIK_SCENARIO_SHORTEN", file, sizeof file);
  // A length of at least the buffer size means that the path did not fit.
  if (length == 0 || length >= sizeof file) return false;
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
  }
  HangWatch watch(HangWatch::SecondsFromEnvironment());
  watch.Start(source, 0, -1, 0, file, std::vector<std::uint8_t>(text.begin(), text.end()));
  const std::string shortest = shorten(text, watch, std::string(file) + ".journal");
  watch.Stop();
  // An empty answer leaves the input untouched, and the report then gives its size twice.
  if (!shortest.empty()) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << shortest;
  }
  // The journal's first trial is the whole input, the first run of it in a fresh process: whether it failed
  // (hung) there is whether it replays alone.
  std::ifstream journal(std::string(file) + ".journal");
  std::string word;
  int firstFailed = -1;  // no trial run: not known
  while (journal >> word && word != "result") {
  }
  if (!(journal >> firstFailed)) firstFailed = -1;
  std::printf("SOAK-SHORTENED %s input=%s bytes=%zu->%zu alone=%s\n", source.c_str(), file, text.size(),
              shortest.empty() ? text.size() : shortest.size(),
              firstFailed < 0    ? "unknown"
              : firstFailed != 0 ? "yes"
                                 : "no");
  std::fflush(stdout);
  return true;
}

}  // namespace trelvik::testing
