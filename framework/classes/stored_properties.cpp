#include "framework/classes/stored_properties.h"

#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "framework/classes/persistent.h"
#include "framework/rtl/textutils.h"

namespace fw {

const TPropInfo* TStoredProperties::Find(std::string_view name) const {
  for (const TPropInfo& info : items_) {
    if (SameText(info.name, name)) return &info;
  }
  return nullptr;
}

const TPropInfo* TStoredProperties::FindNext(std::string_view name, std::size_t& hint) const {
  if (!namesUnique_) return Find(name);
  // The entry after the hint first, then the hint itself (a nested object's properties come through the
  // same entry one after another), then the others.
  const std::size_t count = items_.size();
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t at = (hint + (step == 0 ? 1 : step == 1 ? 0 : step)) % count;
    if (items_[at].name.size() == name.size() && SameText(items_[at].name, name)) {
      hint = at;
      return &items_[at];
    }
  }
  return nullptr;
}

const TStoredProperties& StoredPropertiesOf(const TPersistent& instance) {
  // Kept to the process's end on purpose: objects written while statics are torn down can still ask.
  static auto* const lock = new std::mutex;
  // Keyed by the class's type record: a class seen through two modules has two records and is listed once
  // for each, alike.
  static auto* const lists = new std::unordered_map<const std::type_info*, std::unique_ptr<TStoredProperties>>;
  const std::type_info* type = &typeid(instance);
  {
    const std::lock_guard<std::mutex> hold(*lock);
    const auto found = lists->find(type);
    if (found != lists->end()) return *found->second;
  }
  // Listed outside the lock (the class's own code runs); a thread that listed the class meanwhile wins.
  auto made = std::make_unique<TStoredProperties>();
  instance.ListStoredProperties(*made);
  made->namesUnique_ = true;
  for (const TPropInfo& info : made->items_) {
    if (made->Find(info.name) != &info) made->namesUnique_ = false;
  }
  const std::lock_guard<std::mutex> hold(*lock);
  std::unique_ptr<TStoredProperties>& list = (*lists)[type];
  if (!list) list = std::move(made);
  return *list;
}

TPropInfo& TStoredProperties::Add(std::string name, TPropKind kind) {
  TPropInfo& info = items_.emplace_back();
  info.name = std::move(name);
  info.kind = kind;
  return info;
}

}  // namespace fw
