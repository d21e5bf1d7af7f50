// The column order and the column layout with a hidden column: every way a column moves (the program, the
// framework's header drag, an OLE column drop, the synchronised grid) with a column hidden before, between or
// after the moved places, and every way the order comes back (RestoreColumnOrder, the layout saved to an INI
// file or the registry and read by the next run's grid or by the same grid moved on since). Each column is
// known by its header and its own width; the hidden one must be the column that was hidden.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ini/meminifile.h"
#include "framework/registry/registry.h"
#include "framework/rtl/ole.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/framework/test_files.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

constexpr int kColumns = 6;
constexpr const char* kOrderStoreKey = "Software\\Trelvik Tests\\ColumnOrderHidden";

enum class Move { Program, HeaderDrag, OleDrop, SyncedGrid };

const char* NameOf(Move move) {
  switch (move) {
    case Move::Program: return "program";
    case Move::HeaderDrag: return "header drag";
    case Move::OleDrop: return "OLE drop";
    case Move::SyncedGrid: return "synchronised grid";
  }
  return "";
}

// A column as the user sees it: its header, its width and whether it is hidden, by real position.
struct TColumnSeen {
  std::string header;
  int width;
  bool hidden;
  bool operator==(const TColumnSeen&) const = default;
};

std::string Describe(const std::vector<TColumnSeen>& columns) {
  std::string text;
  for (const TColumnSeen& c : columns) text += c.header + ":" + std::to_string(c.width) + (c.hidden ? "(h) " : " ");
  return text;
}

class ColumnOrderHiddenTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 700, 300);
    fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
  }
  void TearDown() override {
    fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
    StdControlTest::TearDown();
  }

  // Columns "c0" .. "c5", each its own width (50, 53, ...), kept under the given store.
  HookGrid* MakeGrid(TColumnSizeLocation location, const std::string& key) {
    auto* grid = Make<HookGrid>(fw::TRect{0, 0, 600, 200});
    grid->SetColCount(kColumns);
    grid->SetRowCount(4);
    grid->SetFixedCols(0);
    grid->ColumnSize()->Location = location;
    grid->ColumnSize()->Key = key;
    grid->ColumnSize()->Section = "Grid1";
    for (int col = 0; col < kColumns; ++col) {
      grid->SetColWidths(col, 50 + 3 * col);
      grid->SetCells(col, 0, "c" + std::to_string(col));
      grid->SetCells(col, 2, "v" + std::to_string(col));
    }
    return grid;
  }

  // Every real column as shown: a hidden one's width is read once everything is shown again, so the grid is
  // measured on a copy of its state taken by showing all and hiding the same columns again.
  static std::vector<TColumnSeen> Seen(TVxStringGrid* grid) {
    std::vector<int> hidden;
    for (int col = 0; col < grid->GetColCountEx(); ++col) {
      if (grid->IsHiddenColumn(col)) hidden.push_back(col);
    }
    grid->UnHideColumnsAll();
    std::vector<TColumnSeen> seen;
    for (int col = 0; col < grid->ColCount(); ++col) {
      const bool isHidden = std::find(hidden.begin(), hidden.end(), col) != hidden.end();
      EXPECT_EQ(grid->Cells(col, 2), "v" + grid->Cells(col, 0).substr(1)) << "the column's cells stay together";
      seen.push_back(TColumnSeen{grid->Cells(col, 0), grid->ColWidths(col), isHidden});
    }
    for (const int col : hidden) grid->HideColumn(col);
    return seen;
  }

  // The user moves shown column from to shown place to by the given way.
  void MoveShown(TVxStringGrid* grid, Move move, int from, int to) {
    switch (move) {
      case Move::Program: grid->MoveColumn(from, to); break;
      case Move::HeaderDrag: {
        grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goColMoving});
        const fw::TRect a = grid->CellRect(from, 0);
        const fw::TRect b = grid->CellRect(to, 0);
        SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.Left + 10, a.Top + 5));
        SendMessageA(grid->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.Left + 10, b.Top + 5));
        SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(b.Left + 10, b.Top + 5));
        ProcessMessages();
        break;
      }
      case Move::OleDrop: {
        auto* target = new TGridDropTarget(grid);
        const auto ref = fw::ComRef<IDropTarget>::Share(target);
        grid->DragDropSettings()->OleColumnReorder = true;
        const fw::TRect at = grid->CellRectEx(to, 0);
        target->DropColumn(grid->ClientToScreen(fw::TPoint{(at.Left + at.Right) / 2, at.Top + 5}),
                           grid->RealColIndex(from));
        break;
      }
      case Move::SyncedGrid: {
        // The partner shows every column: its move names real places, which this grid follows.
        auto* partner = MakeGrid(clIniFile, "");
        partner->SyncGrid()->SetGrid(grid);
        partner->SyncGrid()->SetMoveColumn(true);
        partner->MoveColumn(grid->RealColIndex(from), grid->RealColIndex(to));
        partner->Free();
        break;
      }
    }
  }

  fw::testing::TempFolder folder_;
};

// Each case: the move, then the order back by RestoreColumnOrder; the layout saved, read into the same grid
// moved on since, and into the next run's grid (which hides its column by its design place first), each then
// restored to the designed order too. The store is an INI file or the registry, by turns.
TEST_F(ColumnOrderHiddenTest, EveryMoveWithAHiddenColumnComesBackThroughEveryRestoreAndStore) {
  struct Shift {
    int from, to;  // shown places
  };
  const Shift shifts[] = {{3, 1}, {0, 4}};
  const int hiddenColumns[] = {0, 2, 5};  // before, between and after the places moved
  const Move moves[] = {Move::Program, Move::HeaderDrag, Move::OleDrop, Move::SyncedGrid};
  int run = 0;
  for (const Move move : moves) {
    for (const bool enhanced : {true, false}) {
      for (const int hidden : hiddenColumns) {
        for (const Shift& shift : shifts) {
          // The order list filled when the grid was set up, or left to the first move to fill.
          const bool listFilledFirst = (run % 2) == 0;
          const bool registry = (run / 2) % 2 == 0;
          ++run;
          const std::string trace = std::string(NameOf(move)) + (enhanced ? ", enhanced" : "") + ", hidden " +
                                    std::to_string(hidden) + ", " + std::to_string(shift.from) + " -> " +
                                    std::to_string(shift.to) + (listFilledFirst ? ", list filled first" : "") +
                                    (registry ? ", registry" : ", INI file");
          SCOPED_TRACE(trace);
          const std::string key = registry ? std::string(kOrderStoreKey) : folder_.Path("layout.ini");
          const TColumnSizeLocation location = registry ? clRegistry : clIniFile;
          auto* grid = MakeGrid(location, key);
          grid->EnhRowColMove = enhanced;
          if (listFilledFirst) grid->ResetColumnOrder();
          grid->HideColumn(hidden);
          MoveShown(grid, move, shift.from, shift.to);

          // The moved column is the one shown at from, now shown at to; the hidden column is the same one.
          const std::vector<TColumnSeen> moved = Seen(grid);
          ASSERT_EQ(static_cast<int>(moved.size()), kColumns);
          std::vector<std::string> shown;
          for (const TColumnSeen& c : moved) {
            if (!c.hidden) shown.push_back(c.header);
          }
          std::vector<std::string> before;
          for (int col = 0; col < kColumns; ++col) {
            if (col != hidden) before.push_back("c" + std::to_string(col));
          }
          const std::string carried = before[static_cast<std::size_t>(shift.from)];
          before.erase(before.begin() + shift.from);
          before.insert(before.begin() + shift.to, carried);
          EXPECT_EQ(shown, before) << Describe(moved);
          for (const TColumnSeen& c : moved) {
            EXPECT_EQ(c.hidden, c.header == "c" + std::to_string(hidden)) << Describe(moved);
          }
          grid->SaveColumnPositions();
          grid->SaveColumnSizes();

          const auto expectDesignedOrder = [](TVxStringGrid* restored, const char* where) {
            restored->RestoreColumnOrder();
            EXPECT_EQ(restored->NumHiddenColumns(), 0) << where;
            for (int col = 0; col < kColumns; ++col) {
              EXPECT_EQ(restored->Cells(col, 0), "c" + std::to_string(col))
                  << where << ": " << Describe(Seen(restored));
            }
          };
          expectDesignedOrder(grid, "restored after the move");

          // The user moves on (with the column shown, then hidden again), and the saved layout is read back.
          grid->MoveColumn(0, kColumns - 1);
          grid->MoveColumn(2, 1);
          for (int col = 0; col < kColumns; ++col) {
            if (grid->Cells(col, 0) == "c" + std::to_string(hidden)) grid->HideColumn(col);
          }
          grid->LoadColumnPositions();
          grid->LoadColumnSizes();
          EXPECT_EQ(Describe(Seen(grid)), Describe(moved)) << "read into the same grid";
          expectDesignedOrder(grid, "restored after reading into the same grid");
          grid->Free();

          // The next run's program hides its column (by its design place) before it reads the layout.
          auto* next = MakeGrid(location, key);
          next->EnhRowColMove = enhanced;
          next->HideColumn(hidden);
          next->LoadColumnPositions();
          next->LoadColumnSizes();
          EXPECT_EQ(Describe(Seen(next)), Describe(moved)) << "read by the next run";
          expectDesignedOrder(next, "restored in the next run");
          next->Free();
          if (registry) fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
        }
      }
    }
  }
}

// The partner grid shows every column and moves the one this grid hides, or one past it: this grid moves the
// same column and keeps the same one hidden.
TEST_F(ColumnOrderHiddenTest, ASynchronisedMoveOfAColumnThisGridHidesMovesThatColumn) {
  struct Case {
    int hidden, from, to;  // real places
    const char* order;
  };
  const Case cases[] = {
      {2, 2, 4, "c0 c1 c3 c4 c2 c5 "}, {2, 5, 1, "c0 c5 c1 c2 c3 c4 "}, {3, 1, 4, "c0 c2 c3 c4 c1 c5 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    auto* grid = MakeGrid(clIniFile, "");
    auto* partner = MakeGrid(clIniFile, "");
    partner->SyncGrid()->SetGrid(grid);
    partner->SyncGrid()->SetMoveColumn(true);
    grid->HideColumn(c.hidden);
    partner->MoveColumn(c.from, c.to);
    std::string order;
    for (const TColumnSeen& seen : Seen(grid)) order += seen.header + " ";
    EXPECT_EQ(order, c.order);
    for (int col = 0; col < kColumns; ++col) {
      EXPECT_EQ(grid->IsHiddenColumn(col), grid->Cells(col, 0) == "c" + std::to_string(c.hidden)) << col;
    }
    partner->Free();
    grid->Free();
  }
}

// The user's layout (columns moved by every way, then widths changed, with or without a hidden column) saved
// as the program keeps it, the widths by the grid's own Save at its end, and read into the next run's fresh
// grid in every order a program reads it: every column must come back at its place with its width and hidden
// state.
TEST_F(ColumnOrderHiddenTest, ASavedLayoutReadsBackIntoAFreshGridInEveryReadingOrder) {
  enum class Read { WindowThenPositions, SizesThenPositions, PositionsThenSizes };
  const struct {
    Read read;
    const char* name;
  } reads[] = {{Read::WindowThenPositions, "widths read with the window, then positions"},
               {Read::SizesThenPositions, "widths, then positions"},
               {Read::PositionsThenSizes, "positions, then widths"}};
  const Move moves[] = {Move::Program, Move::HeaderDrag, Move::OleDrop, Move::SyncedGrid};
  const int hiddenColumns[] = {-1, 1, 4};  // none, before and after the places moved
  int run = 0;
  for (const auto& read : reads) {
    for (const Move move : moves) {
      for (const bool enhanced : {true, false}) {
        for (const int hidden : hiddenColumns) {
          const bool registry = (run++ % 2) == 0;
          SCOPED_TRACE(std::string(read.name) + ", " + NameOf(move) + (enhanced ? ", enhanced" : "") +
                       ", hidden " + std::to_string(hidden) + (registry ? ", registry" : ", INI file"));
          const std::string key = registry ? std::string(kOrderStoreKey) : folder_.Path("fresh.ini");
          const TColumnSizeLocation location = registry ? clRegistry : clIniFile;
          auto* grid = MakeGrid(location, key);
          grid->EnhRowColMove = enhanced;
          grid->ColumnSize()->Save = true;
          if (hidden >= 0) grid->HideColumn(hidden);
          MoveShown(grid, move, 3, 0);
          MoveShown(grid, move, 1, 3);
          // New widths on two shown places after the moves.
          grid->SetColWidths(0, 91);
          grid->SetColWidths(2, 37);
          const std::vector<TColumnSeen> had = Seen(grid);
          grid->SaveColumnPositions();
          grid->Free();  // writes the widths

          auto* next = MakeGrid(location, key);
          next->EnhRowColMove = enhanced;
          next->ColumnSize()->Save = read.read == Read::WindowThenPositions;
          if (hidden >= 0) next->HideColumn(hidden);
          switch (read.read) {
            case Read::WindowThenPositions:
              next->RecreateWnd();
              next->HandleNeeded();
              next->LoadColumnPositions();
              break;
            case Read::SizesThenPositions:
              next->LoadColumnSizes();
              next->LoadColumnPositions();
              break;
            case Read::PositionsThenSizes:
              next->LoadColumnPositions();
              next->LoadColumnSizes();
              break;
          }
          EXPECT_EQ(Describe(Seen(next)), Describe(had));
          next->ColumnSize()->Save = false;
          next->Free();
          if (registry) fw::TRegistry().DeleteKey("\\Software\\Trelvik Tests");
          DeleteFileA(folder_.Path("fresh.ini").c_str());
        }
      }
    }
  }
}

// A grid that sizes its columns with its own width (ColumnSize.SynchWithGrid) remembers them once; the user
// then hides a column and moves another by every way. A resize to the width remembered changes no column's
// width, and a resize to twice that scales each column's own width.
TEST_F(ColumnOrderHiddenTest, ColumnsSizedWithTheGridKeepTheirOwnWidthsThroughMovesAndHiddenColumns) {
  const Move moves[] = {Move::Program, Move::HeaderDrag, Move::OleDrop, Move::SyncedGrid};
  const int hiddenColumns[] = {-1, 1, 4};  // none, before and after the places moved
  for (const Move move : moves) {
    for (const bool enhanced : {true, false}) {
      for (const int hidden : hiddenColumns) {
        SCOPED_TRACE(std::string(NameOf(move)) + (enhanced ? ", enhanced" : "") + ", hidden " +
                     std::to_string(hidden));
        auto* grid = MakeGrid(clIniFile, "");
        grid->EnhRowColMove = enhanced;
        grid->ColumnSize()->SynchWithGrid = true;
        grid->RememberColWidths();
        const int width = grid->Input().SynchWidth();
        ASSERT_GT(width, 0);
        if (hidden >= 0) grid->HideColumn(hidden);
        MoveShown(grid, move, 3, 0);
        const std::vector<TColumnSeen> had = Seen(grid);
        // bsSingle: the client is 2 pixels narrower than the width remembered.
        SendMessageA(grid->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(width - 2, 100));
        EXPECT_EQ(Describe(Seen(grid)), Describe(had)) << "the same width";
        grid->SetWidth(width * 2);
        ProcessMessages();
        const double factor = (grid->ClientWidth() + 2) / static_cast<double>(width);
        std::vector<TColumnSeen> scaled = had;
        for (TColumnSeen& c : scaled) {
          if (!c.hidden) c.width = static_cast<int>(c.width * factor);
        }
        EXPECT_EQ(Describe(Seen(grid)), Describe(scaled)) << "twice the width";
        grid->Free();
      }
    }
  }
}

// Columns added after the order list was filled: a move that takes one of them (by the program, a header
// drag or an OLE drop) is in the list, and the designed order comes back.
TEST_F(ColumnOrderHiddenTest, AColumnAddedAfterTheOrderWasRecordedMovesInTheList) {
  for (const Move move : {Move::Program, Move::HeaderDrag, Move::OleDrop}) {
    SCOPED_TRACE(NameOf(move));
    auto* grid = MakeGrid(clIniFile, "");
    grid->ResetColumnOrder();
    grid->SetColCount(kColumns + 1);
    grid->SetCells(kColumns, 0, "c6");
    grid->SetCells(kColumns, 2, "v6");
    MoveShown(grid, move, kColumns, 1);
    ASSERT_EQ(grid->Cells(1, 0), "c6");
    EXPECT_EQ(HookGrid::ModelOf(*grid).ColumnOrder()->CommaText(), "0,6,1,2,3,4,5");
    grid->RestoreColumnOrder();
    for (int col = 0; col <= kColumns; ++col) EXPECT_EQ(grid->Cells(col, 0), "c" + std::to_string(col));
    grid->Free();
  }
}

// A layout written before, without hidden columns, reads as it always did: "Pos" entries name the columns
// in their places and "Col" entries the widths of the places.
TEST_F(ColumnOrderHiddenTest, ALayoutWrittenBeforeReadsTheSame) {
  const std::string file = folder_.Path("before.ini");
  {
    fw::TMemIniFile ini(file);
    const int order[] = {2, 0, 1, 3, 5, 4};
    for (int pos = 0; pos < kColumns; ++pos) {
      ini.WriteInteger("Grid1", "Pos" + std::to_string(pos), order[pos]);
      ini.WriteInteger("Grid1", "Col" + std::to_string(pos), 20 + pos);
    }
    ini.UpdateFile();
  }
  for (const bool positionsFirst : {true, false}) {
    SCOPED_TRACE(positionsFirst ? "positions, then widths" : "widths, then positions");
    auto* grid = MakeGrid(clIniFile, file);
    if (positionsFirst) grid->LoadColumnPositions();
    grid->LoadColumnSizes();
    if (!positionsFirst) grid->LoadColumnPositions();
    EXPECT_EQ(Describe(Seen(grid)), "c2:20 c0:21 c1:22 c3:23 c5:24 c4:25 ");
    EXPECT_EQ(HookGrid::ModelOf(*grid).ColumnOrder()->CommaText(), "2,0,1,3,5,4");
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
