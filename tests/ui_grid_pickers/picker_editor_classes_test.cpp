// The drop-down cell editors are known by name once the pickers are registered, so a stored form that
// names one makes it with its owner.
#include <gtest/gtest.h>

#include "framework/classes/class_registry.h"
#include "framework/forms/form.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class PickerEditorClassesTest : public fw::testing::StdControlTest {};

TEST_F(PickerEditorClassesTest, EveryDropDownEditorIsMadeByItsName) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 200, 100});
  for (const char* name : {"TGridTrackbarDropDown", "TGridMemoDropDown", "TGridCalculatorDropDown",
                           "TGridTimepickerDropDown", "TGridDetailPickerDropDown", "TGridGridDropDown",
                           "TGridColorDropDown", "TGridImageDropDown"}) {
    SCOPED_TRACE(name);
    fw::TPersistent* made = fw::CreateRegisteredObject(name, grid);
    auto* component = dynamic_cast<fw::TComponent*>(made);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Owner(), grid);
    component->Free();
  }
}

}  // namespace
}  // namespace ui::testing
