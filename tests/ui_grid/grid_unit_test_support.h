// A form per test with the grid unit started (the cell format registered with the clipboard), and the
// clipboard emptied again after each test.
#pragma once

#include "framework/clipboard/clipboard.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/core/grid_unit.h"

namespace ui::testing {

class GridUnitTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    StartGridUnit();
  }
  void TearDown() override {
    fw::Clipboard()->Open();
    fw::Clipboard()->Clear();
    fw::Clipboard()->Close();
    StopGridUnit();
    StdControlTest::TearDown();
  }
};

}  // namespace ui::testing
