// The failure of something the user asked for: a Save, a Save As, an export, an import, a file opened. It is
// told to the user in a box each time it happens. Failures nobody asked for (a timer's, the idle pass's, a
// simulator record's) go to ErrorReports, which shows each text once and then only counts it.
//
// The type is the route: a command the user gives runs its file work through RunAsked, so whatever it raises
// leaves as an EAskedFailure; the application's exception handler tells every EAskedFailure and counts every
// other exception (ErrorReports::Route).
#pragma once

#include <functional>
#include <string>

#include "framework/rtl/exceptions.h"

namespace trelvik {

class EAskedFailure : public fw::Exception {
 public:
  using Exception::Exception;
};

// Runs work for a command the user gave. Whatever it raises leaves as an EAskedFailure whose text is the
// raised text, passed through told when one is given (to say what the command did before it failed).
void RunAsked(const std::function<void()>& work, const std::function<std::string(const std::string&)>& told = {});

}  // namespace trelvik
