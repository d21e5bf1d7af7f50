// The test program's own global operator new and delete: a block that is freed is filled with a poison
// pattern and kept out of use in a bounded quarantine, so code that reads an object after freeing it finds
// the pattern (a pointer read from it is not a valid address on either architecture, a virtual call
// through it faults) instead of the old contents or a new object in the same place. A block leaving the
// quarantine is checked: a write after free, a second free or the free of a block this allocator never
// handed out stops the program with a message. Compiled into the test programs that list it (MinGW has no
// address sanitizer); every thread of the program allocates through it.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tests/support/guarded_block.h"

namespace {

constexpr unsigned char kPoison = 0xDD;
constexpr std::uint64_t kLiveMagic = 0x4C49564542304C4BULL;
constexpr std::uint64_t kFreedMagic = 0x4652454544424C4BULL;
// Freed blocks stay out of use until they are this many, or hold this many bytes.
constexpr std::size_t kQuarantineBlocks = 1u << 16;
constexpr std::size_t kQuarantineBytes = std::size_t{64} << 20;
// Only the first bytes of a large block are checked when it leaves the quarantine.
constexpr std::size_t kCheckedBytes = 256;

// Kept in front of every block; 16 bytes keep the user's block aligned as malloc's is.
struct alignas(16) BlockHeader {
  std::uint64_t magic;
  std::size_t size;
};

SRWLOCK quarantineLock = SRWLOCK_INIT;
void* quarantine[kQuarantineBlocks];
std::size_t quarantineHead = 0;
std::size_t quarantineCount = 0;
std::size_t quarantineBytes = 0;

[[noreturn]] void Fail(const char* what, const void* block) {
  std::fprintf(stderr, "poisoning allocator: %s (block %p)\n", what, block);
  std::fflush(stderr);
  std::abort();
}

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* Allocate(std::size_t size) {
  // A reader under test asked for its blocks to end against a guard page (guarded_allocations.h).
  if (trelvik::testing::GuardedAllocationsOn()) {
    if (void* block = trelvik::testing::GuardedAllocate(size)) return block;
  }
  for (;;) {
    void* raw = std::malloc(sizeof(BlockHeader) + (size == 0 ? 1 : size));
    if (raw != nullptr) {
      auto* header = static_cast<BlockHeader*>(raw);
      header->magic = kLiveMagic;
      header->size = size;
      return header + 1;
    }
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) return nullptr;
    handler();
  }
}

// The oldest quarantined block goes back to the C heap after its poison is checked; called under the lock.
void ReleaseOldest() {
  const std::size_t tail = (quarantineHead + kQuarantineBlocks - quarantineCount) % kQuarantineBlocks;
  auto* header = static_cast<BlockHeader*>(quarantine[tail]);
  --quarantineCount;
  quarantineBytes -= header->size;
  const auto* bytes = reinterpret_cast<const unsigned char*>(header + 1);
  const std::size_t checked = header->size < kCheckedBytes ? header->size : kCheckedBytes;
  for (std::size_t i = 0; i < checked; ++i) {
    if (bytes[i] != kPoison) Fail("a freed block was written to after its delete", header + 1);
  }
  std::free(header);
}

void Release(void* block) {
  if (block == nullptr) return;
  if (trelvik::testing::IsGuardedBlock(block)) {
    trelvik::testing::ReleaseGuardedBlock(block);
    return;
  }
  BlockHeader* header = HeaderOf(block);
  AcquireSRWLockExclusive(&quarantineLock);
  if (header->magic == kFreedMagic) Fail("a block was deleted twice", block);
  if (header->magic != kLiveMagic) Fail("delete of a block that operator new did not hand out", block);
  header->magic = kFreedMagic;
  std::memset(block, kPoison, header->size);
  while (quarantineCount > 0 &&
         (quarantineCount == kQuarantineBlocks || quarantineBytes + header->size > kQuarantineBytes)) {
    ReleaseOldest();
  }
  quarantine[quarantineHead] = header;
  quarantineHead = (quarantineHead + 1) % kQuarantineBlocks;
  ++quarantineCount;
  quarantineBytes += header->size;
  ReleaseSRWLockExclusive(&quarantineLock);
}

void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

// A new handler may throw; the nothrow forms answer null then.
void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
