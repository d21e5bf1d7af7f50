// Column widths read back from a store another program or an older run left behind: an INI file written with
// the system's profile functions and registry values written with the registry functions, as any program
// writes them. Every kind of stored width against every state a column can be in; a width a user could not
// have set by dragging the border is refused, the column keeps its width and no change is reported.
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/custom_grid.h"
#include "framework/registry/registry.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/test_files.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr const char* kWidthsKey = "Software\\Trelvik Tests\\StoredWidths";
constexpr const char* kWidthsSection = "Grid1";

// A grid that counts the width changes it is told of.
class TWidthWatchingGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  int widthChanges = 0;

 protected:
  void ColWidthsChanged() override {
    ++widthChanges;
    TVxStringGrid::ColWidthsChanged();
  }
};

// A stored entry as another program leaves it: its text in an INI file; in the registry a DWORD when the text
// is a 32-bit number, else a string. nullopt: no entry.
struct TStoredWidth {
  const char* name;
  std::optional<std::string> text;
  bool usable;  // a width a user could have dragged the column to
};

const TStoredWidth kStoredWidths[] = {
    {"a usable width", "77", true},
    {"zero, as a drag to the left edge leaves it", "0", true},
    {"the largest width", "32767", true},
    {"-1, which would hide the column", "-1", false},
    {"-7", "-7", false},
    {"one past the largest width", "32768", false},
    {"99,999,999", "99999999", false},
    {"2,147,483,647", "2147483647", false},
    {"-2,147,483,648", "-2147483648", false},
    {"a number past 32 bits", "99999999999", false},
    {"not a number", "wide", false},
    {"a number with a unit", "80px", false},
    {"empty", "", false},
    {"missing", std::nullopt, false},
};

enum class TStoreKind { IniFile, Registry };

// The state a grid's columns are in when the widths are read: its real columns' widths then, and how to put it
// there from three columns 10, 20 and 40 wide.
struct TColumnState {
  const char* name;
  std::vector<int> widthsBefore;  // of the real columns, hidden ones included
  void (*arrange)(TVxStringGrid*);
};

const TColumnState kColumnStates[] = {
    {"all shown", {10, 20, 40}, [](TVxStringGrid*) {}},
    {"the stored column hidden", {10, 20, 40}, [](TVxStringGrid* grid) { grid->HideColumn(1); }},
    {"another column hidden", {10, 20, 40}, [](TVxStringGrid* grid) { grid->HideColumn(2); }},
    {"the first column moved last", {20, 40, 10}, [](TVxStringGrid* grid) { grid->MoveColumn(0, 2); }},
    {"fewer columns than stored", {10, 20}, [](TVxStringGrid* grid) { grid->SetColCount(2); }},
    {"more columns than stored",
     {10, 20, 40, 50},
     [](TVxStringGrid* grid) {
       grid->SetColCount(4);
       grid->SetColWidths(3, 50);
     }},
};

class StoredColumnWidthsTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    ForgetRegistryStore();
  }
  void TearDown() override {
    ForgetRegistryStore();
    StdControlTest::TearDown();
  }
  static void ForgetRegistryStore() { fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests"); }

  std::string IniPath() const { return folder_.Path("widths.ini"); }

  // Col0 = 64 and Col2 = 30 (usable), Col1 the given entry, and entries for columns no grid here has.
  void WriteStore(TStoreKind kind, const std::optional<std::string>& col1) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> entries{
        {"Col0", "64"}, {"Col1", col1}, {"Col2", "30"}, {"Col7", "55"}, {"Col-1", "9"}, {"Pos9", "3"}};
    if (kind == TStoreKind::IniFile) {
      DeleteFileA(IniPath().c_str());
      for (const auto& [name, text] : entries) {
        if (text) WritePrivateProfileStringA(kWidthsSection, name.c_str(), text->c_str(), IniPath().c_str());
      }
      WritePrivateProfileStringA(nullptr, nullptr, nullptr, IniPath().c_str());
      return;
    }
    ForgetRegistryStore();
    HKEY key = nullptr;
    const std::string path = std::string(kWidthsKey) + "\\" + kWidthsSection;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, text] : entries) {
      if (!text) continue;
      char* end = nullptr;
      errno = 0;
      const long long number = std::strtoll(text->c_str(), &end, 10);
      if (!text->empty() && *end == '\0' && errno == 0 && number >= INT32_MIN && number <= INT32_MAX) {
        const DWORD value = static_cast<DWORD>(static_cast<std::int32_t>(number));
        RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
      } else {
        RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                       static_cast<DWORD>(text->size() + 1));
      }
    }
    RegCloseKey(key);
  }

  // Three columns 10, 20 and 40 wide, headed c0 .. c2, reading from the store of the kind; without a parent
  // (and so without a window) when not placed.
  TWidthWatchingGrid* MakeGrid(TStoreKind kind, bool placed = true) {
    TWidthWatchingGrid* grid =
        placed ? Make<TWidthWatchingGrid>(fw::TRect{0, 0, 400, 150}) : new TWidthWatchingGrid(Form());
    grid->ColumnSize()->Location = kind == TStoreKind::IniFile ? clIniFile : clRegistry;
    grid->ColumnSize()->Key = kind == TStoreKind::IniFile ? IniPath() : kWidthsKey;
    grid->ColumnSize()->Section = kWidthsSection;
    grid->SetColCount(3);
    const int widths[] = {10, 20, 40};
    for (int col = 0; col < 3; ++col) {
      grid->SetColWidths(col, widths[col]);
      grid->SetCells(col, 0, "c" + std::to_string(col));
    }
    return grid;
  }

  fw::testing::TempFolder folder_;
};

TEST_F(StoredColumnWidthsTest, EveryStoredWidthAgainstEveryColumnStateInBothStores) {
  for (const TStoreKind kind : {TStoreKind::IniFile, TStoreKind::Registry}) {
    for (const TStoredWidth& stored : kStoredWidths) {
      WriteStore(kind, stored.text);
      for (const TColumnState& state : kColumnStates) {
        SCOPED_TRACE(std::string(kind == TStoreKind::IniFile ? "INI file" : "registry") + ", Col1 " + stored.name +
                     ", " + state.name);
        TWidthWatchingGrid* grid = MakeGrid(kind);
        state.arrange(grid);
        const int shown = grid->ColCount();
        const int hidden = grid->NumHiddenColumns();
        // What the user meant: each usable stored width on its column, any other column as it was.
        std::vector<int> expected = state.widthsBefore;
        int changesExpected = 0;
        for (std::size_t col = 0; col < expected.size(); ++col) {
          const int before = expected[col];
          if (col == 0) expected[col] = 64;
          if (col == 1 && stored.usable) expected[col] = std::stoi(*stored.text);
          if (col == 2) expected[col] = 30;
          if (expected[col] != before && !grid->IsHiddenColumn(static_cast<int>(col))) ++changesExpected;
        }
        grid->widthChanges = 0;
        grid->LoadColumnSizes();
        EXPECT_EQ(grid->widthChanges, changesExpected) << "width changes reported";
        EXPECT_EQ(grid->ColCount(), shown);
        EXPECT_EQ(grid->NumHiddenColumns(), hidden);
        // Shown again, every column is where it was, at the width it was meant to have: none vanished, none
        // came back wrapped.
        grid->UnHideColumnsAll();
        std::vector<int> widths;
        for (int col = 0; col < grid->ColCount(); ++col) widths.push_back(grid->ColWidths(col));
        EXPECT_EQ(widths, expected);
        grid->Free();
      }
    }
  }
}

// The widths are read when the window is made (and again after the column order is read): a stored -1 neither
// hides the column nor outlives the run, since the width the column kept is what the grid stores when it goes.
TEST_F(StoredColumnWidthsTest, ARefusedWidthIsReplacedInTheStoreByTheColumnsOwn) {
  for (const TStoreKind kind : {TStoreKind::IniFile, TStoreKind::Registry}) {
    SCOPED_TRACE(kind == TStoreKind::IniFile ? "INI file" : "registry");
    WriteStore(kind, "-1");
    TWidthWatchingGrid* grid = MakeGrid(kind, false);
    grid->ColumnSize()->Save = true;
    grid->SetParent(Form());
    grid->HandleNeeded();
    EXPECT_EQ(grid->ColWidths(0), 64);
    EXPECT_EQ(grid->ColWidths(1), 20);
    grid->SaveColumnPositions();
    grid->LoadColumnPositions();
    EXPECT_EQ(grid->ColWidths(1), 20);
    grid->Free();

    TWidthWatchingGrid* next = MakeGrid(kind, false);
    next->ColumnSize()->Save = true;
    next->SetColWidths(1, 33);
    next->SetParent(Form());
    next->HandleNeeded();
    EXPECT_EQ(next->ColWidths(1), 20);
    next->Free();
  }
}

// A hidden column keeps the width it had (16 signed bits hold every width a column takes) and shows with it
// again, also one the program sized to nothing or past the largest width.
TEST_F(StoredColumnWidthsTest, AHiddenColumnComesBackAtTheWidthItWentWith) {
  const struct {
    const char* name;
    int given;
    int expected;
  } cases[] = {
      {"an ordinary width", 20, 20},
      {"sized to nothing by the program", -1, -1},
      {"the largest width", 32767, 32767},
      {"a width past the largest, as the grid keeps it", 70000, 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWidthWatchingGrid* grid = MakeGrid(TStoreKind::IniFile);
    grid->SetColWidths(1, c.given);
    grid->HideColumn(1);
    grid->UnHideColumn(1);
    EXPECT_EQ(grid->ColWidths(1), c.expected);
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
