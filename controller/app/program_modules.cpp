#include "controller/app/program_modules.h"

#include "components/net/winsock_binding.h"
#include "framework/startup/modules.h"
#include "ui/controls/menu_animation.h"
#include "ui/grid/edit/picker_editors.h"

namespace trelvik {

void RegisterProgramModules() {
  fw::RegisterFrameworkModules();
  // The styled controls paint with GDI+ and the theme library: the toolkit starts after the framework.
  ui::RegisterGridPickerModules();
  net::RegisterSocketModules();
  ui::RegisterMenuModules();
}

}  // namespace trelvik
