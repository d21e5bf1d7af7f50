// Asking the processor ahead of time for memory a walk will read shortly: a walk over rows that lie anywhere in
// memory (after a sort) otherwise waits for each one in turn.
#pragma once

namespace fw {

// Starts bringing the cache line at address in; reads nothing and never faults, whatever the address. Written as
// the instruction itself: GCC 12 drops a pair of __builtin_prefetch calls on neighbouring addresses altogether.
inline void AskForCacheLine(const void* address) {
#if defined(__i386__) || defined(__x86_64__)
  asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
  __builtin_prefetch(address);
#endif
}

}  // namespace fw
