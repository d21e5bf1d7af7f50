/*
 * Turns whatever a piece of work raises into one exception type, keeping the original text or a
 * reworded one.
 */
#include "controller/app/asked_failure.h"

#include "framework/messaging/exception_boundary.h"

namespace trelvik {

void RunAsked(const std::function<void()>& work, const std::function<std::string(const std::string&)>& told) {
  try {
    work();
  } catch (...) {
    std::string text;
    fw::WithCurrentException([&](fw::Exception& e) { text = e.Message(); });
    throw EAskedFailure(told ? told(text) : text);
  }
}

}  // namespace trelvik
