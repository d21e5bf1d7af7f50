// The guard pages of guarded_allocations.h: a region of the pages a block needs and one more, the last page
// PAGE_NOACCESS and the block ending where it starts (as near as the block's alignment lets it). The
// allocator (poisoning_allocator.cpp) asks GuardedAllocationsOn whether the thread wants such blocks.
#include "tests/support/guarded_allocations.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "tests/support/guarded_block.h"

namespace trelvik::testing {

namespace {

thread_local int guardedDepth = 0;

std::size_t PageSize() {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwPageSize;
}

LONG CALLBACK ReportFault(EXCEPTION_POINTERS* info) {
  if (guardedDepth == 0 || info->ExceptionRecord->ExceptionCode != EXCEPTION_ACCESS_VIOLATION) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  const auto address = reinterpret_cast<const void*>(info->ExceptionRecord->ExceptionInformation[1]);
  MEMORY_BASIC_INFORMATION page{};
  const bool guard = VirtualQuery(address, &page, sizeof(page)) == sizeof(page) && page.Protect == PAGE_NOACCESS;
  std::printf("READER-FAULT address=%p guard-page=%d\n", address, guard ? 1 : 0);
  std::fflush(stdout);
  return EXCEPTION_CONTINUE_SEARCH;
}

// A region whose last page cannot be touched, and the place in it of a block of `size` bytes aligned to
// `alignment` that ends as near the guard page as that allows; `before` bytes before it are the caller's.
void* GuardedRegion(std::size_t size, std::size_t alignment, std::size_t before, std::uint8_t*& block) {
  static const std::size_t page = PageSize();
  const std::size_t data = (before + size + alignment + page - 1) / page * page;
  auto* region =
      static_cast<std::uint8_t*>(VirtualAlloc(nullptr, data + page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (region == nullptr) return nullptr;
  DWORD old = 0;
  VirtualProtect(region + data, page, PAGE_NOACCESS, &old);
  const auto end = reinterpret_cast<std::uintptr_t>(region + data);
  block = reinterpret_cast<std::uint8_t*>((end - size) / alignment * alignment);
  return region;
}

}  // namespace

bool GuardedAllocationsOn() { return guardedDepth > 0; }

void* GuardedAllocate(std::size_t size) {
  // The strictest alignment an object of this size can ask for: the largest power of two dividing it, at most
  // 16 (odd sizes end exactly at the guard page).
  const std::size_t counted = size == 0 ? 1 : size;
  std::size_t alignment = counted & (~counted + 1);
  if (alignment > 16) alignment = 16;
  std::uint8_t* block = nullptr;
  if (GuardedRegion(counted, alignment, sizeof(std::uint64_t), block) == nullptr) return nullptr;
  std::memcpy(block - sizeof(std::uint64_t), &kGuardedBlockMagic, sizeof(kGuardedBlockMagic));
  return block;
}

bool IsGuardedBlock(const void* block) {
  std::uint64_t magic = 0;
  std::memcpy(&magic, static_cast<const std::uint8_t*>(block) - sizeof(magic), sizeof(magic));
  return magic == kGuardedBlockMagic;
}

void ReleaseGuardedBlock(void* block) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(block, &region, sizeof(region));
  VirtualFree(region.AllocationBase, 0, MEM_RELEASE);
}

GuardedAllocations::GuardedAllocations() {
  static const PVOID handler = AddVectoredExceptionHandler(1, ReportFault);
  (void)handler;
  ++guardedDepth;
}

GuardedAllocations::~GuardedAllocations() { --guardedDepth; }

GuardedBytes::GuardedBytes(const std::vector<std::uint8_t>& bytes) : size_(bytes.size()) {
  std::uint8_t* block = nullptr;
  region_ = GuardedRegion(bytes.size(), 1, 0, block);
  if (region_ == nullptr) throw std::bad_alloc();
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  data_ = block;
}

GuardedBytes::~GuardedBytes() { VirtualFree(region_, 0, MEM_RELEASE); }

}  // namespace trelvik::testing
