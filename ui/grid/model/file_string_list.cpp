/*
 * Hands out one line per call, moving on only after a successful fetch.
 */
#include "ui/grid/model/file_string_list.h"

namespace ui {

void TFileStringList::ReadLine(std::string& text) {
  text.assign(TextAt(position_));
  ++position_;
}

}  // namespace ui
