// The progress of a load or a save told to the program's OnFileProgress. A handler that raises stops no
// operation half-way (the rows read so far would stand beside the grid's old ones): it hears no more of this
// operation, which finishes, and its exception passes on once the operation is done.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "ui/grid/io/grid_file_events.h"

namespace ui {

class TProgressReports {
 public:
  TProgressReports(const TGridProgressEvent& event, fw::TObject* sender) : event_(event), sender_(sender) {}

  void Report(std::int16_t progress) {
    if (!event_ || raised_) return;
    try {
      event_(sender_, progress);
    } catch (...) {
      raised_ = std::current_exception();
    }
  }
  // At the operation's end: the handler's exception, if it raised.
  void PassOnRaised() {
    if (raised_) std::rethrow_exception(std::exchange(raised_, nullptr));
  }

 private:
  const TGridProgressEvent& event_;
  fw::TObject* sender_;
  std::exception_ptr raised_;
};

}  // namespace ui
