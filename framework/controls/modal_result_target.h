#pragma once
// What a button with a ModalResult ends: the window at the top of its parents, when that window takes a
// modal result (forms do: their ShowModal returns it).
#include "framework/controls/control_types.h"

namespace fw {

class TModalResultTarget {
 public:
  virtual void SetModalResult(TModalResult value) = 0;

 protected:
  TModalResultTarget() = default;
  ~TModalResultTarget() = default;
  TModalResultTarget(const TModalResultTarget&) = default;
  TModalResultTarget& operator=(const TModalResultTarget&) = default;
};

}  // namespace fw
