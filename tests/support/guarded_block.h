// Between the guard pages (guarded_allocations.cpp) and the test programs' operator new
// (poisoning_allocator.cpp): whether this thread's blocks are guarded, and the guarded blocks themselves, each
// told apart by the magic in the 8 bytes before it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trelvik::testing {

constexpr std::uint64_t kGuardedBlockMagic = 0x4755415244424C4BULL;

bool GuardedAllocationsOn();
// Null when no region can be had.
void* GuardedAllocate(std::size_t size);
bool IsGuardedBlock(const void* block);
void ReleaseGuardedBlock(void* block);

}  // namespace trelvik::testing
