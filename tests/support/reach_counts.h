// The states a run of random scenarios sets out to reach, each with the scenarios that reached it, for the
// runners that aim each next scenario at what the run has not reached yet (the grid's and the drop-downs').
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace trelvik::testing {

class ReachCounts {
 public:
  void Want(const std::string& state) { counts_.emplace(state, 0); }
  // A state reached by one more scenario; one not wanted is let be.
  void Reached(const std::string& state) {
    if (const auto found = counts_.find(state); found != counts_.end()) ++found->second;
  }
  // The scenarios that reached a wanted state (a state not wanted counts as reached).
  int Count(const std::string& state) const {
    const auto found = counts_.find(state);
    return found == counts_.end() ? 1 : found->second;
  }
  bool Missing(const std::string& state) const { return Count(state) == 0; }
  int Wanted() const { return static_cast<int>(counts_.size()); }
  int MissingCount() const {
    return static_cast<int>(
        std::count_if(counts_.begin(), counts_.end(), [](const auto& state) { return state.second == 0; }));
  }

  // The draws of scenario `index`'s aim: apart from the scenario's own, so that the rest of it is the one drawn
  // without an aim.
  static std::mt19937 AimDraws(std::uint32_t seed, int index) {
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(index), 0xa1u};
    return std::mt19937(sequence);
  }

 private:
  std::map<std::string, int> counts_;
};

}  // namespace trelvik::testing
