// The settings of the grid's automatic scrolling while something is dragged over it: whether it runs, the
// delays before the first and each further step, and the margins along the edges that start it. Data
// only so far; the grid does not own one yet.
#pragma once

namespace ui {

struct TDragScrollDelays {
  unsigned InitialDelay = 1000;  // ms
  unsigned RepeatDelay = 250;    // ms
};

struct TDragScrollMargins {
  int TopMargin = 50;
  int BottomMargin = 50;
  int LeftMargin = 50;
  int RightMargin = 50;
};

class TDragScrollOptions {
 public:
  bool Active = false;
  TDragScrollDelays Delays;
  TDragScrollMargins Margins;
};

}  // namespace ui
