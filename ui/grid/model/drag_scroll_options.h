// The settings of the grid's automatic scrolling while something is dragged over it: whether it runs, the
// delays before the first and each further step, and the margins along the edges that start it. The grid
// owns one (DragScrollOptions); the options own their delays and margins. Assign copies from an object of
// the same class and ignores any other.
#pragma once

#include "framework/classes/persistent.h"

namespace ui {

class TDragScrollDelays : public fw::TPersistent {
 public:
  void Assign(fw::TPersistent* Source) override;
  unsigned InitialDelay = 1000;  // ms
  unsigned RepeatDelay = 250;    // ms
};

class TDragScrollMargins : public fw::TPersistent {
 public:
  void Assign(fw::TPersistent* Source) override;
  int TopMargin = 50;
  int BottomMargin = 50;
  int LeftMargin = 50;
  int RightMargin = 50;
};

class TDragScrollOptions : public fw::TPersistent {
 public:
  // The margins, then the delays, then Active.
  void Assign(fw::TPersistent* Source) override;
  bool Active = false;
  TDragScrollDelays Delays;
  TDragScrollMargins Margins;
};

}  // namespace ui
