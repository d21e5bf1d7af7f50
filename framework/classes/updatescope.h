// Holds an object's change notifications (BeginUpdate) for a scope, even one left by an exception.
#pragma once

#include "framework/classes/paired_scope.h"

namespace fw {

template <class T>
class UpdateScope : public PairedScope {
 public:
  explicit UpdateScope(T& object) : PairedScope((object.BeginUpdate(), [&object] { object.EndUpdate(); })) {}
};

}  // namespace fw
