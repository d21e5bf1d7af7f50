// The drop-down controls fire their events through the toolkit's one firing function (ui/foundation/fire_event.h):
// dropdown::FireEvent(dropdown::Completed(), OnDropUp, this, Cancel) and the like.
#pragma once

#include "ui/foundation/fire_event.h"

namespace ui::dropdown {

using ui::Completed;
using ui::FireEvent;
using ui::Finished;
using ui::RaisedLeaves;
using ui::StateBefore;

}  // namespace ui::dropdown
