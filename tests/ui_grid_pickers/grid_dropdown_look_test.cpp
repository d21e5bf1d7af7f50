// The grid drop-down as a click on its button opens it: its numbers shown as stored unless the program's
// handler names a format, and its picture written where a person can look at it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/picture_file.h"
#include "tests/ui_grid_pickers/grid_dropdown_support.h"

namespace ui::testing {
namespace {

const Rows kRunways{{"Oslo", "1200"}, {"Bergen", "980.5"}, {"Tromso", "7861"}};

TEST_F(GridDropDownTest, NumbersShowAsStoredUnlessTheHandlerNamesAFormat) {
  struct Case {
    const char* name;
    bool handler;
    const char* shown;  // row 1, column 1
  };
  const Case cases[] = {{"no handler", false, "1200"}, {"handler with a format", true, "1200.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = MakeList(kRunways, {"Airport", "Runway"});
    if (c.handler) {
      list->OnGridGetFloatFormat = [](fw::TObject*, int, int, bool&, std::string& format) { format = "%.1f"; };
    }
    ASSERT_TRUE(OpenByClick(list));
    TVxColGrid* grid = list->GetGrid();
    grid->FloatFormat = "%.2f";  // what a grid formats with when nobody clears it
    EXPECT_EQ(grid->GetFormattedCell(1, 1), c.shown);
    EXPECT_EQ(grid->GetFormattedCell(0, 1), "Oslo");
    CloseWithEscape(list);
    list->Free();
  }
}

class GridPickerPictures : public GridDropDownTest {};

TEST_F(GridPickerPictures, GridDropDownOpenedByAClick) {
  auto* list = MakeList(kRunways, {"Airport", "Runway"});
  list->SetItemIndex(1);
  ASSERT_TRUE(OpenByClick(list));
  EXPECT_FALSE(testsupport::SavePicture(list->DropDownForm()->Handle(), L"grid-dropdown-open").empty());
  CloseWithEscape(list);
}

}  // namespace
}  // namespace ui::testing
