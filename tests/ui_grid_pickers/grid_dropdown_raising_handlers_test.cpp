// The grid drop-down keeps its pop-up open only while a user's click handler runs: a handler that raises
// leaves the pop-up closing again on the next deactivation, as it does after a handler that returns.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/exceptions.h"
#include "tests/ui_grid_pickers/grid_dropdown_support.h"

namespace ui::testing {
namespace {

TEST_F(GridDropDownTest, ARaisingClickHandlerLeavesThePopupClosingOnDeactivation) {
  struct Case {
    const char* name;
    std::function<void(TVxGridDropDown*)> raiseIn;
    std::function<void(TVxColGrid*)> click;
  };
  const std::vector<Case> cases{
      {"anchor",
       [](TVxGridDropDown* list) {
         list->OnGridAnchorClick = [](fw::TObject*, int, int, const std::string&, bool&) {
           throw fw::Exception("anchor handler");
         };
       },
       [](TVxColGrid* grid) {
         bool autoHandle = true;
         grid->OnAnchorClick(grid, 1, 0, "x", autoHandle);
       }},
      {"button",
       [](TVxGridDropDown* list) {
         list->OnGridButtonClick = [](fw::TObject*, int, int) { throw fw::Exception("button handler"); };
       },
       [](TVxColGrid* grid) { grid->OnButtonClick(grid, 0, 1); }},
      {"ellipsis",
       [](TVxGridDropDown* list) {
         list->OnGridEllipsClick = [](fw::TObject*, int, int, std::string&) {
           throw fw::Exception("ellipsis handler");
         };
       },
       [](TVxColGrid* grid) {
         std::string text = "x";
         grid->OnEllipsClick(grid, 0, 1, text);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = MakeList();
    c.raiseIn(list);
    ASSERT_TRUE(OpenList(list));
    TVxColGrid* grid = list->GetGrid();
    EXPECT_THROW(c.click(grid), fw::Exception);
    EXPECT_FALSE(list->DropDownForm()->KeepOpen());
    // Another window takes the activation: the pop-up goes.
    list->DropDownForm()->Perform(WM_ACTIVATE, WA_INACTIVE, 0);
    ProcessMessages();
    EXPECT_FALSE(list->DroppedDown());
    list->Free();
  }
}

}  // namespace
}  // namespace ui::testing
