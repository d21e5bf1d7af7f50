#pragma once
// A table of the process's windows and the objects that handle their messages, for a window procedure to find
// its object by the window. The process's own table: a window property would make every look-up a call to the
// window manager (a server round trip under Wine). Windows are made and destroyed on their own threads and any
// thread may look one up, so the table is under a reader-writer lock. Keep a table in a static made on first
// use and never freed (NeverFreed), so windows ending during the process's exit still find it.
#include <windows.h>

#include <unordered_map>

namespace fw {

template <class T>
class WindowTable {
 public:
  T* Find(HWND window) const {
    AcquireSRWLockShared(&lock_);
    const auto found = entries_.find(window);
    T* const object = found != entries_.end() ? found->second : nullptr;
    ReleaseSRWLockShared(&lock_);
    return object;
  }

  void Set(HWND window, T* object) {
    AcquireSRWLockExclusive(&lock_);
    entries_.insert_or_assign(window, object);
    ReleaseSRWLockExclusive(&lock_);
  }

  // Removes the window's entry; with `owner`, only while the entry is still owner's (the handle may be
  // another window's by now).
  void Remove(HWND window, const T* owner = nullptr) {
    AcquireSRWLockExclusive(&lock_);
    const auto found = entries_.find(window);
    if (found != entries_.end() && (owner == nullptr || found->second == owner)) entries_.erase(found);
    ReleaseSRWLockExclusive(&lock_);
  }

  // The table of one kind of window, made on first use and never freed.
  static WindowTable& NeverFreed() {
    static auto* const table = new WindowTable();
    return *table;
  }

 private:
  mutable SRWLOCK lock_ = SRWLOCK_INIT;
  std::unordered_map<HWND, T*> entries_;
};

}  // namespace fw
