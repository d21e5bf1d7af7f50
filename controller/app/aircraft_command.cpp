#include "controller/app/aircraft_command.h"

#include "controller/aircraft/command_translation.h"

namespace trelvik {

namespace {

void ProductionSend(const std::string& command) { aircraft::SendAircraftCommand(command); }

}  // namespace

constinit fw::Service<void(const std::string&)> SendAircraftCommand{&ProductionSend};

}  // namespace trelvik
