#include "framework/rtl/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "framework/rtl/exceptions.h"

namespace fw {

namespace {

std::string UnqualifiedTypeName(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                              &std::free);
  const std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The part after the last scope operator outside template arguments.
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace

// Demangled once per class: the streams ask for the class name of every record they write or read. The
// names are kept to the process's end on purpose, so that objects freed while statics are torn down can
// still ask.
std::string TObject::ClassName() const {
  static auto* const lock = new std::mutex;
  static auto* const names = new std::unordered_map<const std::type_info*, std::string>;
  const std::type_info& type = typeid(*this);
  const std::lock_guard<std::mutex> hold(*lock);
  const auto found = names->find(&type);
  if (found != names->end()) return found->second;
  return names->emplace(&type, UnqualifiedTypeName(type)).first->second;
}

void RaiseInvalidCast() { throw EInvalidCast("Invalid class typecast"); }

void TObject::Free() {
  BeforeDestruction();
  delete this;
}

}  // namespace fw
