// How the program tells of a handler that failed: an exception raised by the idle pass, a timer, a window
// message or a SimConnect record reaches the application's exception handler, which hands it here (Route).
//
// A failure nobody asked for (Report): each distinct text is written to the log and shown in one message box,
// the first time it occurs; when it recurs it is counted and logged again only at its 10th, 100th, 1000th...
// occurrence, never shown again. A failure that arrives while a box is up is logged only, so the box's own
// message loop (which runs the timers) cannot stack boxes. Past kTrackedTexts distinct texts, new ones are
// logged and not shown.
//
// A failure of something the user asked for (Tell, an EAskedFailure, asked_failure.h): logged and shown every
// time, and never counted with the others. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/rtl/exceptions.h"

namespace trelvik {

class ErrorReports {
 public:
  using Sink = std::function<void(const std::string& text)>;
  static constexpr std::size_t kTrackedTexts = 64;

  // log writes one line; show tells the user (a modal message box).
  ErrorReports(Sink log, Sink show);

  // An EAskedFailure goes to Tell, every other exception to Report.
  void Route(const fw::Exception& E);
  // A failure nobody asked for: shown the first time, then counted.
  void Report(const std::string& text);
  // A failure of something the user asked for: shown every time.
  void Tell(const std::string& text);
  // How often the text was reported (0 when it never was, or was not tracked).
  std::uint64_t Occurrences(const std::string& text) const;

 private:
  Sink log_;
  Sink show_;
  std::map<std::string, std::uint64_t> counts_;
  bool showing_ = false;

  void Show(const std::string& text);
};

}  // namespace trelvik
