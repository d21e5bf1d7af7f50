// aircraft::SendAircraftCommand (a command text translated into the selected aircraft's add-on events) as a
// service, so that tests can watch the commands the program sends.
#pragma once

#include <string>

#include "framework/services/service.h"

namespace trelvik {

extern fw::Service<void(const std::string&)> SendAircraftCommand;

}  // namespace trelvik
