// Column widths and order kept between runs in an INI file and under a registry key of the tests' own.
#include <string>
#include <vector>

#include "framework/ini/meminifile.h"
#include "framework/ini/registry_inifile.h"
#include "framework/registry/registry.h"
#include "framework/rtl/exceptions.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/test_files.h"
#include "ui/grid/string_grid.h"
#include "tests/ui_grid/hook_grid.h"

namespace ui::testing {
namespace {

// Passed both to the grid and to a TRegistryIniFile of the test, so the two look in the same
// place. It must stay below "Software\Trelvik Tests", the key that SetUp and TearDown delete, or
// values would outlive the run.
constexpr const char* kTestKey = "Software\\Trelvik Tests\\ColumnLayout";

class ColumnLayoutStoreTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    // Clears what an aborted run may have left, since a stale Pos or Col value would be read as if
    // this test had stored it.
    fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
  }
  void TearDown() override {
    fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
    StdControlTest::TearDown();
  }
  // Three columns 64, 100 and 30 wide, headed "c0" .. "c2", stored as the arguments say.
  TVxStringGrid* MakeGrid(TColumnSizeLocation location, const std::string& key, const std::string& section,
                          bool save = false) {
    auto* grid = Make<TVxStringGrid>();
    grid->ColumnSize()->Location = location;
    grid->ColumnSize()->Key = key;
    grid->ColumnSize()->Section = section;
    grid->ColumnSize()->Save = save;
    grid->SetColCount(3);
    const int widths[] = {64, 100, 30};
    for (int col = 0; col < 3; ++col) {
      grid->SetColWidths(col, widths[col]);
      grid->SetCells(col, 0, "c" + std::to_string(col));
    }
    grid->ResetColumnOrder();
    return grid;
  }
  // Row 0 of every column in its present order, hidden ones included: ColCount leaves those out,
  // so their number is added. A space follows each header, the last one too, hence the trailing
  // space in the expected strings.
  static std::string Headers(TVxStringGrid* grid) {
    std::string text;
    for (int col = 0; col < grid->ColCount() + grid->NumHiddenColumns(); ++col) text += grid->Cells(col, 0) + " ";
    return text;
  }
  fw::testing::TempFolder folder_;
};

TEST_F(ColumnLayoutStoreTest, WidthsAreWrittenWhenTheGridGoesAndReadWhenItsWindowIsMade) {
  const std::string file = folder_.Path("cols.ini");
  // No explicit save: with Save on, freeing the grid is what writes the widths.
  MakeGrid(clIniFile, file, "Grid1", true)->Free();
  fw::TMemIniFile ini(file);
  EXPECT_EQ(ini.ReadInteger("Grid1", "Col0", -1), 64);
  EXPECT_EQ(ini.ReadInteger("Grid1", "Col1", -1), 100);
  EXPECT_EQ(ini.ReadInteger("Grid1", "Col2", -1), 30);

  // Built without MakeGrid, which would set the same three widths itself and so hide a failed
  // read.
  auto* again = Make<TVxStringGrid>();
  again->SetColCount(3);
  again->ColumnSize()->Location = clIniFile;
  again->ColumnSize()->Key = file;
  again->ColumnSize()->Section = "Grid1";
  again->ColumnSize()->Save = true;
  // The widths are read as the window is made, so the store has to be set up before the handle
  // exists.
  ASSERT_FALSE(again->HandleAllocated());
  again->HandleNeeded();
  EXPECT_EQ(again->ColWidths(0), 64);
  EXPECT_EQ(again->ColWidths(1), 100);
  EXPECT_EQ(again->ColWidths(2), 30);
}

TEST_F(ColumnLayoutStoreTest, WidthsAndOrderRoundTripThroughTheRegistry) {
  auto* grid = MakeGrid(clRegistry, kTestKey, "Grid1");
  // Saved before the move, while column 1 is still c1 with its width of 100.
  grid->SaveColumnSizes();
  grid->MoveColumn(2, 0);
  ASSERT_EQ(Headers(grid), "c2 c0 c1 ");
  grid->SaveColumnPositions();
  fw::TRegistryIniFile store(kTestKey);
  EXPECT_EQ(store.ReadInteger("Grid1", "Col1", -1), 100);
  // PosN holds the original index of the column now at place N: c2 stands first, so Pos0 is 2.
  EXPECT_EQ(store.ReadInteger("Grid1", "Pos0", -1), 2);

  auto* other = MakeGrid(clRegistry, kTestKey, "Grid1");
  // MakeGrid has already set 100, so another width is needed to show that the load brings it back.
  other->SetColWidths(1, 7);
  other->LoadColumnSizes();
  EXPECT_EQ(other->ColWidths(1), 100);
  other->LoadColumnPositions();
  EXPECT_EQ(Headers(other), "c2 c0 c1 ");
  EXPECT_EQ(HookGrid::ModelOf(*other).ColumnOrder()->CommaText(), HookGrid::ModelOf(*grid).ColumnOrder()->CommaText());
}

TEST_F(ColumnLayoutStoreTest, AnEmptyKeyOrSectionReadsAndWritesNothing) {
  const std::string file = folder_.Path("none.ini");
  const struct {
    const char* name;
    std::string key;
    const char* section;
  } cases[] = {{"empty section", file, ""}, {"empty key", "", "Grid1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* grid = MakeGrid(clIniFile, c.key, c.section, true);
    grid->SaveColumnSizes();
    grid->SaveColumnPositions();
    grid->LoadColumnPositions();
    // Save is on, so freeing is one more chance to write; the file is looked for only afterwards.
    grid->Free();
    EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(ColumnLayoutStoreTest, PositionsWithoutPos0ChangeNothingAndHiddenColumnsAreHiddenAgain) {
  const std::string file = folder_.Path("pos.ini");
  auto* grid = MakeGrid(clIniFile, file, "Grid1");
  // Stores widths only, so the file exists but has no Pos0 and the load must leave the order
  // alone.
  grid->SaveColumnSizes();
  grid->LoadColumnPositions();
  EXPECT_EQ(Headers(grid), "c0 c1 c2 ");

  // Gives c1 c2 c0, stored as 1, 2, 0; the move back below makes the later load do real work.
  grid->MoveColumn(0, 2);
  grid->SaveColumnPositions();
  grid->MoveColumn(2, 0);
  ASSERT_EQ(Headers(grid), "c0 c1 c2 ");
  grid->HideColumn(1);
  grid->LoadColumnPositions();
  // c1, hidden before, is hidden again where it went: the first place.
  EXPECT_TRUE(grid->IsHiddenColumn(0));
  EXPECT_EQ(grid->Cells(0, 0), "c1");
  EXPECT_EQ(grid->NumHiddenColumns(), 1);
  grid->UnHideColumnsAll();
  EXPECT_EQ(Headers(grid), "c1 c2 c0 ");
}

TEST_F(ColumnLayoutStoreTest, AStoreWithMissingPositionsRearrangesWhatItHas) {
  const std::string file = folder_.Path("partial.ini");
  {
    // UpdateFile puts the values on disk, as a TMemIniFile otherwise keeps them in memory. Pos2 is
    // left out on purpose.
    fw::TMemIniFile ini(file);
    ini.WriteInteger("Grid1", "Pos0", 1);
    ini.WriteInteger("Grid1", "Pos1", 0);
    ini.UpdateFile();
  }
  auto* grid = MakeGrid(clIniFile, file, "Grid1");
  EXPECT_NO_THROW(grid->LoadColumnPositions());
  EXPECT_EQ(Headers(grid), "c1 c0 c2 ");
  // The order list has just the two stored entries, while c2, with no position, keeps the last
  // place.
  EXPECT_EQ(HookGrid::ModelOf(*grid).ColumnOrder()->CommaText(), "1,0");
}

TEST_F(ColumnLayoutStoreTest, AStoreThatCannotBeWrittenRaisesButTheGridIsStillFreed) {
  const std::string file = folder_.Path("missing folder\\cols.ini");
  auto* grid = MakeGrid(clIniFile, file, "Grid1", true);
  EXPECT_THROW(grid->SaveColumnSizes(), fw::Exception);
  // Save is still on and the folder still missing, so an exception escaping from here would fail
  // the test.
  grid->Free();
  EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace ui::testing
