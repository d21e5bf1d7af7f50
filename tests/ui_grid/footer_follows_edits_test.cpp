// The footer's figures of a plain grid, which follow a written cell by moving its one entry, held after every step of
// seeded random runs to figures worked out apart from the grid (footer_figures_oracle.h) from a model of the data
// rows: a user's typed edits (the characters and Enter through the window's queue), the program's writes (also
// of a cell's own text, of texts apart only by letter case or a zero character, and of more cells at once than
// the store's record of writes keeps), rows hidden and shown again with hidden rows counted or not, and rows
// moved. A typed edit works no column out anew from its rows: it moves the written cell's entry alone.
#include <windows.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/format_scope.h"
#include "tests/ui_grid/footer_figures_oracle.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/settings/floating_footer.h"

namespace ui::testing::footer_follows_edits {
namespace {

// Column 0 holds each row's key; the columns after it one kind each, the last a second distinct count over words.
constexpr std::uint8_t kFollowedKinds[] = {1, 2, 3, 4, 5, 8, 9, 8};
constexpr int kFollowedKindCols = static_cast<int>(std::size(kFollowedKinds));
constexpr int kFollowedRows = 40;

// What the footer did, told by its test seam.
int cellsFollowed = 0;
int columnsWorkedOut = 0;
void NoteWork(int cells, int columns) {
  cellsFollowed += cells;
  columnsWorkedOut += columns;
}

struct FollowedRow {
  std::vector<std::string> texts;
  bool hidden = false;
};

class FooterFollowsEditsTest : public GridUnitTest {
 protected:
  void SetUp() override {
    GridUnitTest::SetUp();
    TVxStringGrid::FooterWorkProbe = &NoteWork;
  }
  void TearDown() override {
    TVxStringGrid::FooterWorkProbe = nullptr;
    GridUnitTest::TearDown();
  }

  // A text a cell of the column may hold.
  std::string RandomText(int col, bool typed) {
    static const char* const numbers[] = {"12", "-3", "0.25", "(7)", "1,250.5", "-", "n/a", "$4", "99", "-0.5"};
    static const char* const words[] = {"apple", "Apple", "APPLE", "pear", "Pear", "fig", "kiwi", "12", "n/a"};
    const bool wordy = kFollowedKinds[col - 1] == 8 && col == kFollowedKindCols;
    std::uniform_int_distribution<int> pick(0, wordy ? 8 : 9);
    std::string text = wordy ? words[pick(random_)] : numbers[pick(random_)];
    if (!typed) {
      // The program may also write what a key cannot type: nothing, or a text apart by a zero character.
      const int extra = std::uniform_int_distribution<int>(0, 9)(random_);
      if (extra == 0) text.clear();
      if (extra == 1) text.push_back('\0');
    }
    return text;
  }

  void MakeGrid(bool countHidden) {
    Form()->SetBounds(0, 0, 700, 460);
    Form()->Show();
    grid_ = Make<TVxStringGrid>(fw::TRect{0, 0, 660, 420});
    grid_->SetColCount(kFollowedKindCols + 1);
    grid_->SetRowCount(kFollowedRows + 2);
    grid_->SetDefaultColWidth(60);
    grid_->SetDefaultRowHeight(18);
    grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goEditing});
    model_.clear();
    for (int row = 1; row <= kFollowedRows; ++row) {
      const std::string key = "k" + std::to_string(row);
      grid_->SetCells(0, row, key);
      FollowedRow& data = model_[key];
      for (int col = 1; col <= kFollowedKindCols; ++col) {
        data.texts.push_back(RandomText(col, false));
        grid_->SetCells(col, row, data.texts.back());
      }
    }
    grid_->FloatingFooter()->CalculateHiddenRows = countHidden;
    grid_->FloatingFooter()->SetVisible(true);
    const int footerRow = grid_->RowCount() - 1;
    for (int col = 1; col <= kFollowedKindCols; ++col) {
      grid_->GetCellProperties(col, footerRow)->CalcType = kFollowedKinds[col - 1];
    }
    countHidden_ = countHidden;
    ProcessMessages();
  }

  int RandomDataRow() {
    return std::uniform_int_distribution<int>(grid_->FixedRows(), grid_->RowCount() - 2)(random_);
  }

  // ---- The steps ----
  void TypedEdit() {
    const int col = std::uniform_int_distribution<int>(1, kFollowedKindCols)(random_);
    const int row = RandomDataRow();
    const std::string typed = RandomText(col, true);
    grid_->SetFocus();
    grid_->MoveToCell(col, row);
    ProcessMessages();
    const int columnsBefore = columnsWorkedOut;
    const int cellsBefore = cellsFollowed;
    for (const char ch : typed) PostMessageA(GetFocus(), WM_CHAR, static_cast<unsigned char>(ch), 1);
    ProcessMessages();
    PressOnFocused(App(), VK_RETURN);
    ASSERT_FALSE(grid_->Editing());
    ASSERT_EQ(grid_->Cells(col, row), typed);
    const std::string key = grid_->Cells(0, row);
    const bool changed = model_[key].texts[static_cast<std::size_t>(col - 1)] != typed;
    model_[key].texts[static_cast<std::size_t>(col - 1)] = typed;
    Read();
    (void)grid_->Cells(1, grid_->RowCount() - 1);
    EXPECT_EQ(columnsWorkedOut, columnsBefore) << "a typed edit reads no column anew";
    if (changed && kFollowedKinds[col - 1] != 3) {
      EXPECT_GT(cellsFollowed, cellsBefore) << "the edited cell's entry moved";
    }
  }
  void ProgramWrites(int writes) {
    for (int i = 0; i < writes; ++i) {
      const int col = std::uniform_int_distribution<int>(1, kFollowedKindCols)(random_);
      const int row = RandomDataRow();
      const std::string text = RandomText(col, false);
      grid_->SetCells(col, row, text);
      model_[grid_->Cells(0, row)].texts[static_cast<std::size_t>(col - 1)] = text;
    }
  }
  void HideOrShowRows() {
    if (grid_->NumHiddenRows() > 0 && std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
      grid_->UnhideRows(0, grid_->RowCount() + grid_->NumHiddenRows() - 1);
      for (auto& [key, row] : model_) row.hidden = false;
      return;
    }
    const int row = RandomDataRow();
    if (grid_->RowCount() - 2 - grid_->FixedRows() < 2) return;
    model_[grid_->Cells(0, row)].hidden = true;
    const int real = grid_->DisplToRealRow(row);
    grid_->HideRows(real, real);
  }
  void MoveRow() { grid_->MoveRow(RandomDataRow(), RandomDataRow()); }

  // The footer read as a program reads it, its figures held to the model's.
  void Read() { ProcessMessages(); }
  void CheckFigures(const std::string& step) {
    const NumberFormat format{'.', ','};
    const int footerRow = grid_->RowCount() - 1;
    std::ostringstream wrong;
    for (int col = 1; col <= kFollowedKindCols; ++col) {
      std::vector<std::string> texts;
      for (const auto& [key, row] : model_) {
        if (!row.hidden || countHidden_) texts.push_back(row.texts[static_cast<std::size_t>(col - 1)]);
      }
      const std::string shown = grid_->Cells(col, footerRow);
      const std::uint8_t kind = kFollowedKinds[col - 1];
      if (kind == 3) {
        if (shown != std::to_string(texts.size())) wrong << "\n  count shows " << shown << ", rows " << texts.size();
        continue;
      }
      const double expected = *FigureOfKind(FiguresOf(texts, format), kind);
      const std::optional<double> figure = FooterFigureOf(shown, format);
      if (!figure || !ShownFigureMatches(*figure, expected)) {
        wrong << "\n  column " << col << " (kind " << int(kind) << ") shows \"" << shown << "\", expected " << expected;
      }
    }
    EXPECT_EQ(wrong.str(), "") << "after " << step;
  }

  TVxStringGrid* grid_ = nullptr;
  std::map<std::string, FollowedRow> model_;
  std::mt19937 random_;
  bool countHidden_ = true;

 private:
  FormatScope format_{'.', ','};
};

TEST_F(FooterFollowsEditsTest, RandomEditsKeepEveryFigureEqualToTheDataRows) {
  for (const unsigned seed : {196u, 7311u, 52u}) {
    for (const bool countHidden : {true, false}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (countHidden ? ", hidden rows counted" : ", hidden rows not"));
      random_.seed(seed);
      MakeGrid(countHidden);
      CheckFigures("the first figures");
      for (int step = 0; step < 40 && !HasFailure(); ++step) {
        const int what = std::uniform_int_distribution<int>(0, 9)(random_);
        std::string name;
        if (what < 5) {
          name = "a typed edit";
          TypedEdit();
        } else if (what < 7) {
          name = "the program's writes";
          ProgramWrites(std::uniform_int_distribution<int>(1, 6)(random_));
        } else if (what == 7) {
          name = "more writes than the record keeps";
          const int worked = columnsWorkedOut;
          ProgramWrites(5000);
          Read();
          CheckFigures(name);
          EXPECT_GT(columnsWorkedOut, worked) << "the columns were worked out anew";
        } else if (what == 8) {
          name = "rows hidden or shown again";
          HideOrShowRows();
        } else {
          name = "a row moved";
          MoveRow();
        }
        Read();
        CheckFigures(name + " (step " + std::to_string(step) + ")");
      }
      grid_->Free();
      grid_ = nullptr;
    }
  }
}

}  // namespace
}  // namespace ui::testing::footer_follows_edits
