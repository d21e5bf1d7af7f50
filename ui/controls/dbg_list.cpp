/*
 * Puts an upper-bound check in front of the base list's item read.
 */
#include "ui/controls/dbg_list.h"

#include "framework/rtl/exceptions.h"

namespace ui {

void* TDbgList::Items(int Index) const {
  // On an empty list even index 0 throws.
  if (Index >= Count()) throw fw::Exception("Index out of bounds in list read access");
  return fw::TList::Items(Index);
}

}  // namespace ui
