/*
 * Copies, changes and stores the edited-row marker's switch and colour; a colour read from a
 * stored record goes through SetColor and so fires OnChange.
 */
#include "ui/grid/settings/show_modified.h"

#include "ui/foundation/fire_event.h"
#include "ui/grid/settings/stored_settings.h"

namespace ui {

void TShowModified::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TShowModified*>(Source);
  if (source == nullptr) return;
  enabled_ = source->enabled_;
  color_ = source->color_;
}

void TShowModified::SetColor(fw::TColor Value) {
  color_ = Value;
  FireEvent(Completed(), OnChange, this);
}

void TShowModified::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using S = TShowModified;
  // Both defaults must match the field initialisers, since a value equal to its default is left
  // out of the record.
  stored::Switch(List, "Enabled", &S::Enabled, &S::SetEnabled, false);
  stored::Number(List, "Color", &S::Color, &S::SetColor, fw::clYellow);
}

}  // namespace ui
