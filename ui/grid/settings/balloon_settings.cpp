/*
 * Holds the balloon settings in one value, so that copying them is a single assignment, and lists
 * them for storage. Only switching Enable raises an event here.
 */
#include "ui/grid/settings/balloon_settings.h"

#include "ui/foundation/fire_event.h"
#include "ui/grid/settings/stored_settings.h"

namespace ui {

void TBalloonSettings::Assign(fw::TPersistent* Source) {
  // OnEnableChange is neither copied nor fired, and a source of another type is ignored.
  if (auto* source = dynamic_cast<TBalloonSettings*>(Source)) v_ = source->v_;
}

void TBalloonSettings::SetEnable(bool Value) {
  // Stored before the event, so a handler already reads the new value. The event is raised even
  // when the value did not change.
  v_.enable = Value;
  FireEvent(Completed(), OnEnableChange, this);
}

void TBalloonSettings::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using B = TBalloonSettings;
  stored::Number(List, "BackgroundColor", &B::BackgroundColor, &B::SetBackgroundColor, fw::clNone);
  stored::Number(List, "TextColor", &B::TextColor, &B::SetTextColor, fw::clNone);
  stored::Number(List, "ReshowDelay", &B::ReshowDelay, &B::SetReshowDelay, -1);
  stored::Number(List, "InitialDelay", &B::InitialDelay, &B::SetInitialDelay, -1);
  stored::Number(List, "AutoHideDelay", &B::AutoHideDelay, &B::SetAutoHideDelay, -1);
  stored::Number(List, "Transparency", &B::Transparency, &B::SetTransparency, std::uint8_t{0});
  stored::Switch(List, "Enable", &B::Enable, &B::SetEnable, false);
}

}  // namespace ui
