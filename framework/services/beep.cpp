/*
 * Gives the two sound services their default Windows calls.
 */
#include "framework/services/beep.h"

#include <windows.h>

namespace fw {

namespace {

// The :: is needed, as plain Beep names the service here.
void SystemBeep(std::uint32_t hertz, std::uint32_t milliseconds) { ::Beep(hertz, milliseconds); }

void SystemMessageBeep(std::uint32_t type) { ::MessageBeep(type); }

}  // namespace

constinit Service<void(std::uint32_t, std::uint32_t)> Beep{&SystemBeep};
constinit Service<void(std::uint32_t)> DefaultBeep{&SystemMessageBeep};

}  // namespace fw
