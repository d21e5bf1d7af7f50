// A benchmark's table of operations timed at a few sizes, each double the last, printed with the growth from
// each size to the next (2.0 is linear, about 2.1-2.3 is n log n; more is a path whose cost grows faster than
// its work).
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// An operation's times, one per size, in the order the operations were first timed; a size timed again in a
// later round keeps its fastest time.
class GrowthTable {
 public:
  void Add(const std::string& operation, int size, double ms) {
    if (times_.find(operation) == times_.end()) order_.push_back(operation);
    auto& sizes = times_[operation];
    const auto known = sizes.find(size);
    sizes[size] = known == sizes.end() ? ms : std::min(known->second, ms);
  }
  // The operation's fastest time at the size; none when it was not timed there.
  std::optional<double> At(const std::string& operation, int size) const {
    const auto row = times_.find(operation);
    if (row == times_.end()) return std::nullopt;
    const auto at = row->second.find(size);
    if (at == row->second.end()) return std::nullopt;
    return at->second;
  }
  void Print(const char* title, const std::vector<std::string>& sizeNames) const {
    const int sizes = static_cast<int>(sizeNames.size());
    std::printf("%s\n  %-44s", title, "operation");
    for (const std::string& name : sizeNames) std::printf(" %10s", name.c_str());
    std::printf("   growth per doubling\n");
    for (const std::string& operation : order_) {
      const auto& row = times_.at(operation);
      std::printf("  %-44s", operation.c_str());
      for (int i = 0; i < sizes; ++i) {
        const auto at = row.find(i);
        if (at == row.end()) {
          std::printf(" %10s", "-");
        } else {
          std::printf(" %10.1f", at->second);
        }
      }
      std::printf("  ");
      double worst = 0;
      for (int i = 1; i < sizes; ++i) {
        const auto low = row.find(i - 1);
        const auto high = row.find(i);
        if (low == row.end() || high == row.end()) continue;
        // Below a millisecond the ratio says more about the clock than about the work.
        const double ratio = high->second / std::max(low->second, 1.0);
        worst = std::max(worst, ratio);
        std::printf(" %5.2f", ratio);
      }
      std::printf("%s\n", worst > 2.3 ? "   faster than n log n" : "");
    }
  }

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::map<int, double>> times_;
};

}  // namespace bench
