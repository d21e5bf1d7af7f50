// Passing through a cell unchanged: the kinds linked here (see passing_through_walk.h).
#include <gtest/gtest.h>

#include "tests/ui_grid/passing_through_walk.h"

namespace ui::testing {
namespace {

// The drop-down kinds are linked, and walked, in the pickers' area; the program's editor and the cells without
// one are not the grid's to show.
TEST_F(PassingThroughEditorsTest, EveryKindEnteredAndLeftUnchangedKeepsTheCellAndRaisesNothing) {
  Walk({KindFamily::Text, KindFamily::Spin, KindFamily::EditableCombo, KindFamily::ListCombo,
        KindFamily::EditWithButton, KindFamily::PushButton, KindFamily::CheckBox, KindFamily::DatePicker,
        KindFamily::DateTimePicker, KindFamily::RichText, KindFamily::UnicodeEdit, KindFamily::UnicodeMemo,
        KindFamily::UnicodeCombo, KindFamily::UnicodeListCombo});
}

}  // namespace
}  // namespace ui::testing
