// Stand-ins of string grid members that later work completes in place: cell editors and embedded controls.
#include "ui/grid/model/string_grid.h"

namespace ui {

void TVxStringGrid::UpdateCellControls(bool) {}

void TVxStringGrid::ShowControlEditor(const std::string&, const std::string&, int, int, const fw::TRect&,
                                      const std::string&, const std::string&) {}

}  // namespace ui
