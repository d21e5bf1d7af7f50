// Room for the lists a step over every row of a large grid builds and drops (an order, a copy of the heights, the
// row indexes' entries): the memory of a list dropped is kept for the next one. A list of a million entries is a
// block the heap takes from the system and gives back when it is freed, so each new one would pay the first touch
// of every one of its pages again.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fw {

template <class T>
class TKeptRoom {
 public:
  // A list taken out of the room, empty, with the room a list dropped before left; it goes back when the lease
  // ends. A lease taken while others are out (a step inside a step) takes another kept list, or none.
  class TLease {
   public:
    TLease(TLease&& other) noexcept : home_(std::exchange(other.home_, nullptr)), list_(std::move(other.list_)) {}
    TLease& operator=(TLease&&) = delete;
    ~TLease() {
      if (home_ != nullptr) home_->PutBack(std::move(list_));
    }
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

   private:
    friend class TKeptRoom;
    TLease(TKeptRoom& home, std::vector<T> list) : home_(&home), list_(std::move(list)) { list_.clear(); }
    TKeptRoom* home_;
    std::vector<T> list_;
  };

  TKeptRoom() { kept_.reserve(kKept); }
  TKeptRoom(const TKeptRoom&) = delete;
  TKeptRoom& operator=(const TKeptRoom&) = delete;

  TLease Take() {
    if (kept_.empty()) return TLease(*this, {});
    std::vector<T> list = std::move(kept_.back());
    kept_.pop_back();
    return TLease(*this, std::move(list));
  }

 private:
  // As many lists as the steps use at once; a list more is freed. The room for them is made at the start, so
  // that giving one back never allocates.
  static constexpr std::size_t kKept = 6;
  void PutBack(std::vector<T> list) noexcept {
    if (kept_.size() < kKept && list.capacity() > 0) kept_.push_back(std::move(list));
  }
  std::vector<std::vector<T>> kept_;
};

}  // namespace fw
