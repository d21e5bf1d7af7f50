/*
 * Runs registered start/stop pairs as a stack. The first started_ entries are the ones running:
 * StartAll raises that number as each Start returns, and StopAll lowers it back to zero.
 */
#include "framework/startup/modules.h"

#include <exception>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/syslocale.h"
#include "framework/graphics/graphic_classes.h"

namespace fw {

void TModuleList::Register(const ModuleEntry& entry) {
  // running_ covers the time when the first Start is executing and started_ is still 0.
  if (started_ > 0 || running_) throw EInvalidOperation("Modules cannot be registered while they run");
  if (IsRegistered(entry.Name)) return;
  entries_.push_back(entry);
}

bool TModuleList::IsRegistered(const std::string& name) const {
  for (const ModuleEntry& e : entries_) {
    if (e.Name == name) return true;
  }
  return false;
}

void TModuleList::StartAll() {
  running_ = true;
  failedStart_.clear();
  try {
    while (started_ < entries_.size()) {
      const ModuleEntry& entry = entries_[started_];
      if (entry.Start) entry.Start();
      // Counted only after Start returns, so the pair whose Start raised does not get its Stop
      // called.
      ++started_;
    }
  } catch (...) {
    running_ = false;
    // Must be read before StopAll, which winds started_ down to 0 and would lose the failing
    // index.
    failedStart_ = entries_[started_].Name;
    try {
      StopAll();
    } catch (...) {
    }
    throw;
  }
  running_ = false;
}

void TModuleList::StopAll() {
  std::exception_ptr first;
  running_ = true;
  while (started_ > 0) {
    // Lowered before Stop runs, so a Stop that raises is not tried again and the loop goes on.
    --started_;
    const ModuleEntry& entry = entries_[started_];
    try {
      if (entry.Stop) entry.Stop();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  running_ = false;
  if (first) std::rethrow_exception(first);
}

void TModuleList::Clear() {
  if (started_ > 0) throw EInvalidOperation("Modules cannot be forgotten while they run");
  entries_.clear();
}

TModuleList& Modules() {
  static TModuleList list;
  return list;
}

void RegisterFrameworkModules() {
  Modules().Register({"System locale", &ReadSysLocale, nullptr});
  Modules().Register({"Graphic classes", &RegisterGraphicClasses, nullptr});
}

}  // namespace fw
