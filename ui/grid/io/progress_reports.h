// The progress of a load or a save told to the program's OnFileProgress. A handler that raises stops no
// operation half-way (the rows read so far would stand beside the grid's old ones): it hears no more of this
// operation, which finishes, and its exception passes on once the operation is done.
#pragma once

#include <cstdint>

#include "ui/grid/events/grid_file_events.h"
#include "ui/foundation/held_exception.h"

namespace ui {

class TProgressReports {
 public:
  TProgressReports(const TGridProgressEvent& event, fw::TObject* sender) : event_(event), sender_(sender) {}

  void Report(std::int16_t progress) {
    if (event_ && !held_.Raised()) held_.Run([&] { event_(sender_, progress); });
  }
  // At the operation's end: the handler's exception, if it raised.
  void PassOnRaised() { held_.PassOn(); }

 private:
  const TGridProgressEvent& event_;
  fw::TObject* sender_;
  THeldException held_;
};

}  // namespace ui
