// The texts a cell store's writes changed since its reader last took them: each write's cell, the text the cell
// held before it and the store's change count after it, in the order they happened. What follows the texts (a
// footer's figures) moves the one entry of each written cell instead of reading the whole column again. The
// record keeps writes only while a reader follows them (from its first ForgetUpTo to StopRecording), and it is
// bounded: past kMostWrites writes or kMostBytes of texts before it keeps no more and says it is incomplete, and
// its reader works out anew what it follows from the cells themselves. Writes only: what moves the cells' places
// is told apart (TGridCellStore::PlacesRevisedSince).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

class TCellTextWrites {
 public:
  struct TWrite {
    int col = 0;
    int row = 0;
    std::string before;
    std::uint64_t change = 0;
  };
  // A step that writes more than this many cells is followed by reading the cells anew, which then costs less
  // than moving the entries one by one.
  static constexpr std::size_t kMostWrites = 4096;
  // The texts before are the cells' own, moved into the record; a few long ones end it as many writes do.
  static constexpr std::size_t kMostBytes = std::size_t{1} << 20;

  void Wrote(int col, int row, std::string before, std::uint64_t change) {
    if (!recording_ || !complete_) return;
    bytes_ += before.size();
    if (writes_.size() >= kMostWrites || bytes_ > kMostBytes) {
      complete_ = false;
      writes_ = std::vector<TWrite>();
      bytes_ = 0;
      return;
    }
    writes_.push_back(TWrite{col, row, std::move(before), change});
  }
  // Every write since the reader's last ForgetUpTo is in the record.
  bool Complete() const { return recording_ && complete_; }
  // Each written cell once, ordered by column and row: its first write after the change count mark (the text
  // it held before that write), or none when every write of the cell was at or before mark.
  template <class MarkOfColumn>
  std::vector<const TWrite*> FirstWritesAfter(MarkOfColumn markOf) const {
    std::vector<const TWrite*> order;
    order.reserve(writes_.size());
    for (const TWrite& write : writes_) order.push_back(&write);
    // Stable: the writes of one cell stay in the order they happened.
    std::stable_sort(order.begin(), order.end(), [](const TWrite* a, const TWrite* b) {
      return a->col != b->col ? a->col < b->col : a->row < b->row;
    });
    std::vector<const TWrite*> firsts;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const TWrite* write = order[i];
      if (write->change <= markOf(write->col)) continue;
      if (!firsts.empty() && firsts.back()->col == write->col && firsts.back()->row == write->row) continue;
      firsts.push_back(write);
    }
    return firsts;
  }
  // The reader took in every write up to the change count mark: those leave the record, which records on,
  // complete.
  void ForgetUpTo(std::uint64_t mark) {
    const auto kept = std::find_if(writes_.begin(), writes_.end(), [mark](const TWrite& w) { return w.change > mark; });
    writes_.erase(writes_.begin(), kept);
    bytes_ = 0;
    for (const TWrite& write : writes_) bytes_ += write.before.size();
    recording_ = true;
    complete_ = true;
  }
  // No reader follows the writes: the record forgets them and keeps none.
  void StopRecording() {
    writes_ = std::vector<TWrite>();
    bytes_ = 0;
    recording_ = false;
  }

 private:
  std::vector<TWrite> writes_;
  std::size_t bytes_ = 0;
  bool recording_ = false;
  bool complete_ = true;
};

}  // namespace fw
