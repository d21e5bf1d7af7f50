// Until the text paste lands: dropped text is measured as nothing and written nowhere.
#include "ui/grid/model/string_grid.h"

namespace ui {

int TVxStringGrid::PasteText(int, int, int& lineCount, int& lastLineFields, const std::string&) {
  lineCount = 0;
  lastLineFields = 0;
  return 0;
}

void TVxStringGrid::MeasurePasteText(const std::string&, fw::TPoint& size) { size = fw::TPoint{0, 0}; }

}  // namespace ui
