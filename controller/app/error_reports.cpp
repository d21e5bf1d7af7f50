/*
 * Logs errors and shows them in a box without repeating the same one endlessly. Route sends an
 * EAskedFailure to Tell, which always logs and shows, and the rest to Report, which counts by
 * text.
 */
#include "controller/app/error_reports.h"

#include "controller/app/asked_failure.h"

#include <utility>

#include "ui/foundation/flag_scope.h"

namespace trelvik {

namespace {

// True for 1, 10, 100 and so on; 20 ends at 2 and 0 stays 0, so both fail.
bool PowerOfTen(std::uint64_t n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

}  // namespace

ErrorReports::ErrorReports(Sink log, Sink show) : log_(std::move(log)), show_(std::move(show)) {}

void ErrorReports::Route(const fw::Exception& E) {
  if (dynamic_cast<const EAskedFailure*>(&E) != nullptr) {
    Tell(E.Message());
  } else {
    Report(E.Message());
  }
}

void ErrorReports::Tell(const std::string& text) {
  log_("Error: " + text);
  Show(text);
}

void ErrorReports::Report(const std::string& text) {
  auto found = counts_.find(text);
  if (found == counts_.end()) {
    // With the table full, a new text is logged each time but neither counted nor shown.
    if (counts_.size() >= kTrackedTexts) {
      log_("Error: " + text);
      return;
    }
    found = counts_.emplace(text, 0).first;
  }
  const std::uint64_t count = ++found->second;
  if (!PowerOfTen(count)) return;
  log_(count == 1 ? "Error: " + text : "Error: " + text + " (" + std::to_string(count) + " times)");
  // A first report arriving while a box is up is only logged, and later repeats do not show it.
  if (count != 1 || showing_) return;
  Show(text);
}

// A box told over one that is up leaves the older box's mark in place when it closes.
void ErrorReports::Show(const std::string& text) {
  const ui::FlagScope showing(showing_);
  show_(text);
}

std::uint64_t ErrorReports::Occurrences(const std::string& text) const {
  const auto found = counts_.find(text);
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace trelvik
