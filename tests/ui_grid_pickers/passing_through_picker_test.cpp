// Passing through a cell unchanged: the drop-down kinds (see tests/ui_grid/passing_through_walk.h).
#include <gtest/gtest.h>

#include "tests/ui_grid/passing_through_walk.h"

namespace ui::testing {
namespace {

TEST_F(PassingThroughEditorsTest, EveryDropDownKindEnteredAndLeftUnchangedKeepsTheCellAndRaisesNothing) {
  Walk({KindFamily::DropDown, KindFamily::ColourDropDown});
}

}  // namespace
}  // namespace ui::testing
