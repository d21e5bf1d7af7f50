// AircraftCommandService: aircraft::TranslateAndSendCommand (a command text translated into the selected
// aircraft's add-on events and sent) as a replaceable service, so that tests can watch the commands the program
// sends instead of their events. The form's own commands that its tests watch (radio, TCP records, dimmer axes)
// go through it; the switch processing's host, the CDU brightness and the input commands call the translation.
#pragma once

#include <string>

#include "framework/services/service.h"

namespace trelvik {

extern fw::Service<void(const std::string&)> AircraftCommandService;

}  // namespace trelvik
