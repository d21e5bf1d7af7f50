// Reads past the end of a buffer made to fault at once. While a GuardedAllocations lives on a thread, every block
// operator new hands that thread ends against a page that cannot be read (PAGE_NOACCESS): a reader that reads one
// byte past what it was given, or past a buffer it made for itself, faults there instead of reading what lies
// beyond. GuardedBytes is such a block for the readers that take a pointer and a size. Only in test programs that
// compile in poisoning_allocator.cpp (elsewhere the scope guards nothing).
//
// A fault while a scope is open prints one line before the process ends:
//   READER-FAULT address=<p> guard-page=<0|1>
// (guard-page=1: a read past the end of a guarded block). The soak keeps the input being tried (soak_run.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trelvik::testing {

class GuardedAllocations {
 public:
  GuardedAllocations();
  ~GuardedAllocations();
  GuardedAllocations(const GuardedAllocations&) = delete;
  GuardedAllocations& operator=(const GuardedAllocations&) = delete;
};

class GuardedBytes {
 public:
  explicit GuardedBytes(const std::vector<std::uint8_t>& bytes);
  ~GuardedBytes();
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  // The copy's first byte (its last lies just before the guard page; an empty copy points at the guard page).
  const std::uint8_t* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  std::string_view View() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  void* region_ = nullptr;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace trelvik::testing
