// What a stored grid holds of itself: its behaviour settings objects, each written as a nested object.
#include "framework/classes/stored_properties.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/balloon_settings.h"
#include "ui/grid/settings/bands.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/show_modified.h"
#include "ui/grid/settings/sync_grid.h"

namespace ui {

void TVxStringGrid::ListStoredProperties(fw::TStoredProperties& List) const {
  TBaseGrid::ListStoredProperties(List);
  using G = TVxStringGrid;
  List.Object<G>("Navigation", [](G* g) { return g->Navigation(); });
  List.Object<G>("Bands", [](G* g) { return g->Bands(); });
  List.Object<G>("MouseActions", [](G* g) { return g->MouseActions(); });
  List.Object<G>("SyncGrid", [](G* g) { return g->SyncGrid(); });
  List.Object<G>("Balloon", [](G* g) { return g->Balloon(); });
  List.Object<G>("ShowModified", [](G* g) { return g->ShowModified(); });
}

}  // namespace ui
