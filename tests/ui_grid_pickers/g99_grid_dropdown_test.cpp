/*
 * Pins the version text that a newly made grid drop-down reports, so changing it means changing
 * this test.
 */
#include <gtest/gtest.h>

#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/grid_dropdown.h"

namespace ui::testing {
namespace {

using GridDropDownTest = PopupTest;

TEST_F(GridDropDownTest, VersionReads6010) {
  auto* list = MakeDropDown<TVxGridDropDown>();
  EXPECT_EQ(list->Version(), "6.0.1.0");
}

}  // namespace
}  // namespace ui::testing
