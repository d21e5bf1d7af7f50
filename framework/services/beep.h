// The speaker services: a tone of a frequency for a duration, as Beep, and the system's message sound,
// as MessageBeep (a refused keystroke's default beep); a test hears the cues or counts the sounds instead.
#pragma once

#include <cstdint>

#include "framework/services/service.h"

namespace fw {

// Plays a tone of `hertz` for `milliseconds` and returns when it ends.
extern Service<void(std::uint32_t hertz, std::uint32_t milliseconds)> Beep;

// Plays the system sound of a message box type (0: the default beep) and returns at once.
extern Service<void(std::uint32_t type)> DefaultBeep;

}  // namespace fw
