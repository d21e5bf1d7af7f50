// Until the text editor's beep service lands: the refused-key beep as the system's default sound.
#include <windows.h>

#include "framework/services/beep.h"

namespace fw {

namespace {

void SystemMessageBeep(std::uint32_t type) { ::MessageBeep(type); }

}  // namespace

constinit Service<void(std::uint32_t)> DefaultBeep{&SystemMessageBeep};

}  // namespace fw
