/*
 * Gives the command service its default target, bound at constant initialisation, so it is ready
 * before any static initialiser runs.
 */
#include "controller/app/aircraft_command.h"

#include "controller/aircraft/command_translation.h"

namespace trelvik {

namespace {

void ProductionSend(const std::string& command) { aircraft::TranslateAndSendCommand(command); }

}  // namespace

constinit fw::Service<void(const std::string&)> AircraftCommandService{&ProductionSend};

}  // namespace trelvik
