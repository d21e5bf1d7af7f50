// Pictures of the string grid: a few grids that together show every kind of cell and look, painted through
// their real windows (the paint message with the grid's double buffer, its footer panels included), written
// as .bmp files for a person to look at (tests/support/picture_file.h) and checked by pixel probes at the
// places where a drawing step leaves its mark. Probes read solid colours the test chose, never text pixels,
// except where a probe asks only whether a strip is free of dark pixels.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "framework/classes/stringlist.h"
#include "framework/controls/scroll_bar.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/picture.h"
#include "framework/services/cursorpos.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/hook_grid.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/support/picture_file.h"
#include "tests/ui_grid/color_box.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;

constexpr fw::TColor kGreen = 0x00A000;
constexpr fw::TColor kOrange = 0x0080FF;
constexpr fw::TColor kTeal = 0x808000;
constexpr fw::TColor kFuchsia = 0xFF00FF;

// A bitmap of one colour with an inner square of another (the corners keep the first, so that a drawing
// with the automatic transparent colour leaves them out).
void Paint(fw::TBitmap* bitmap, int width, int height, fw::TColor outer, fw::TColor inner, int border) {
  bitmap->SetSize(width, height);
  bitmap->Canvas()->Brush()->SetColor(outer);
  bitmap->Canvas()->FillRect(fw::TRect{0, 0, width, height});
  bitmap->Canvas()->Brush()->SetColor(inner);
  bitmap->Canvas()->FillRect(fw::TRect{border, border, width - border, height - border});
}

int CountWhere(const MemoryBitmap& bitmap, const fw::TRect& area, const std::function<bool(fw::TColor)>& test) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) count += test(bitmap.Pixel(x, y)) ? 1 : 0;
  }
  return count;
}

bool Dark(fw::TColor color) {
  return (color & 0xFF) < 0x80 && ((color >> 8) & 0xFF) < 0x80 && ((color >> 16) & 0xFF) < 0x80;
}

int Differing(const MemoryBitmap& a, const MemoryBitmap& b, const fw::TRect& area) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
  }
  return count;
}

fw::TRect Inside(const fw::TRect& r, int by) { return fw::TRect{r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

// A cell-draw object that fills its rectangle's left part in teal and wants that width beside the text.
class SideBar : public fw::TObject, public IGridCellDraw {
 public:
  void Draw(fw::TCanvas* Canvas, const fw::TRect& Rect, int, int, bool, TVxStringGrid*) override {
    Canvas->Brush()->SetColor(kTeal);
    Canvas->FillRect(fw::TRect{Rect.Left + 1, Rect.Top + 1, Rect.Left + 1 + kWidth, Rect.Bottom - 1});
  }
  int GetWidth() override { return kWidth; }
  int GetHeight() override { return 16; }
  bool IsBackground() override { return true; }
  static constexpr int kWidth = 30;
};

class GridPictures : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    Form()->SetBounds(-3000, -3000, 700, 560);
  }

  TVxStringGrid* MakeGrid(int width, int height, int cols, int rows, int colWidth, int rowHeight) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, width, height});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(colWidth);
    grid->SetDefaultRowHeight(rowHeight);
    return grid;
  }
  // Paints the grid through its window into a fresh bitmap and writes it as the picture name.
  const MemoryBitmap& Picture(TVxStringGrid* grid, const wchar_t* name) {
    bitmaps_.push_back(std::make_unique<MemoryBitmap>(grid->Width(), grid->Height()));
    MemoryBitmap& bitmap = *bitmaps_.back();
    grid->PaintTo(bitmap.DC(), 0, 0);
    EXPECT_FALSE(
        testsupport::SavePicture(static_cast<HBITMAP>(GetCurrentObject(bitmap.DC(), OBJ_BITMAP)), name).empty())
        << "the picture could not be written";
    return bitmap;
  }
  static TCellGraphic* Graphic(TVxStringGrid* grid, int col, int row, TCellType type) {
    TCellGraphic* graphic = grid->CreateCellGraphic(col, row);
    graphic->CellType = type;
    return graphic;
  }
  // A picture graphic that owns a picture of the size, blue inside a one-pixel blue frame.
  static void PictureCell(TVxStringGrid* grid, int col, int row, int width, int height, int mode, int margin) {
    TCellGraphic* graphic = Graphic(grid, col, row, ctPicture);
    auto* picture = new fw::TPicture();
    Paint(picture->Bitmap(), width, height, fw::clBlue, fw::clBlue, 0);
    graphic->CellContent = picture;
    graphic->CellCreated = true;
    graphic->CellAngle = mode;
    graphic->CellIndex = margin;
  }
  // A temporary .bmp of one colour (removed at the end of the test).
  std::string TemporaryPicture(const char* name, int width, int height, fw::TColor color) {
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + name;
    fw::TPicture picture;
    Paint(picture.Bitmap(), width, height, color, color, 0);
    picture.SaveToFile(path);
    files_.push_back(path);
    return path;
  }
  void TearDown() override {
    StdControlTest::TearDown();
    for (const std::string& file : files_) DeleteFileA(file.c_str());
  }

  std::vector<std::unique_ptr<MemoryBitmap>> bitmaps_;
  std::vector<std::string> files_;
};

// Texts in the nine alignments, word wrap and ellipsis, a merged area, a selected range, and the filter
// buttons of the header row.
TEST_F(GridPictures, TextAlignmentsMergedCellsSelectionAndFilterButtons) {
  auto* grid = MakeGrid(470, 300, 5, 8, 92, 34);
  grid->SetColWidths(0, 100);
  const char* headers[] = {"", "Left", "Centre", "Right", "Wrap"};
  for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, headers[col]);
  const char* rows[] = {"", "Top", "Middle", "Bottom"};
  for (int row = 1; row <= 3; ++row) {
    grid->SetCells(0, row, rows[row]);
    for (int col = 1; col <= 3; ++col) grid->SetCells(col, row, "Text");
  }
  grid->OnGetAlignment = [](fw::TObject*, int ARow, int ACol, fw::TAlignment& HAlign, TVAlignment& VAlign) {
    if (ARow < 1 || ARow > 3 || ACol < 1 || ACol > 3) return;
    HAlign = ACol == 1 ? fw::taLeftJustify : ACol == 2 ? fw::taCenter : fw::taRightJustify;
    VAlign = ARow == 1 ? vtaTop : ARow == 2 ? vtaCenter : vtaBottom;
  };
  grid->SetCells(4, 1, "A longer text that wraps over lines");
  grid->SetCells(4, 2, "A long line cut with an ellipsis");
  grid->GetCellProperties(4, 2)->SetWordWrap(false);
  grid->EnhTextSize = true;
  grid->SetCells(0, 4, "Merged");
  grid->SetCells(1, 4, "One text over three merged columns");
  grid->MergeCells(1, 4, 3, 1);
  grid->SetCells(0, 5, "Selected");
  grid->SetCells(1, 5, "selected");
  grid->SetCells(2, 5, "selected");
  grid->SetCells(3, 5, "not selected");
  grid->SetSelection(fw::TGridRect{1, 5, 2, 5});
  grid->OnGetColumnFilter = [](fw::TObject*, int Column, fw::TStrings* Filter) {
    if (Column >= 1) Filter->Add("Text");
  };
  grid->SetFilterDropDownRow(0);
  const MemoryBitmap& picture = Picture(grid, L"grid-text");

  // Wrapped texts (the grid's word wrap) still sit where their vertical alignment puts them.
  for (int row : {1, 3}) {
    const fw::TRect cell = Inside(grid->CellRect(1, row), 1);
    const int middle = (cell.Top + cell.Bottom) / 2;
    const fw::TRect upper{cell.Left, cell.Top, cell.Right, middle};
    const fw::TRect lower{cell.Left, middle, cell.Right, cell.Bottom};
    EXPECT_EQ(CountWhere(picture, row == 1 ? lower : upper, Dark), 0) << "row " << row;
    EXPECT_GT(CountWhere(picture, row == 1 ? upper : lower, Dark), 10) << "row " << row;
  }
  // The merged area has no grid line between its columns; the row above has them.
  const int boundary = grid->CellRect(2, 4).Left - 1;
  const fw::TRect merged = grid->CellRect(1, 4);
  const fw::TRect above = grid->CellRect(1, 3);
  const auto gridLine = [&](int top, int bottom) {
    return CountWhere(picture, fw::TRect{boundary - 1, top, boundary + 2, bottom},
                      [](fw::TColor c) { return c == 0xC0C0C0; });
  };
  EXPECT_EQ(gridLine(merged.Bottom - 6, merged.Bottom - 2), 0);
  EXPECT_GT(gridLine(above.Top + 2, above.Top + 6), 0);
  // The selected range shows the selection colour away from its text; the cell beside it does not.
  for (int col = 1; col <= 3; ++col) {
    const fw::TRect cell = grid->CellRect(col, 5);
    EXPECT_EQ(picture.Pixel(cell.Right - 4, cell.Bottom - 4), col <= 2 ? 0xEACAB6 : fw::clWhite) << "column " << col;
  }
  // Each normal header carries a filter button at its top-right: pixels that break the vertical gradient.
  for (int col = 1; col <= 4; ++col) {
    const fw::TRect cell = grid->CellRect(col, 0);
    int breaks = 0;
    for (int y = cell.Top + 2; y < cell.Top + 15; ++y) {
      const fw::TColor face = picture.Pixel(cell.Left + 2, y);
      for (int x = cell.Right - 15; x < cell.Right - 1; ++x) breaks += picture.Pixel(x, y) != face ? 1 : 0;
    }
    EXPECT_GT(breaks, 20) << "column " << col;
  }
}

// Fixed cells with the look's gradients, a rotated header of the sorted column with its sort mark, and the
// row indicator in the current row.
TEST_F(GridPictures, HeadersRotatedSortMarkAndRowIndicator) {
  auto* grid = MakeGrid(420, 260, 5, 7, 80, 26);
  grid->SetRowHeights(0, 70);
  const char* headers[] = {"", "Name", "Value", "State", "Turned"};
  for (int col = 0; col < 5; ++col) grid->SetCells(col, 0, headers[col]);
  for (int row = 1; row < 7; ++row) {
    grid->SetCells(0, row, std::to_string(row));
    grid->SetCells(1, row, "Item " + std::to_string(row));
    grid->SetCells(2, row, std::to_string(row * 12));
  }
  TCellGraphic* turned = Graphic(grid, 4, 0, ctRotated);
  turned->CellAngle = 90;
  grid->SortSettings()->SetShow(true);
  grid->SortSettings()->Column = 4;
  fw::TBitmap indicator;
  Paint(&indicator, 12, 12, kFuchsia, fw::clRed, 2);
  grid->SetRowIndicator(&indicator);
  grid->SetRow(3);
  const MemoryBitmap& picture = Picture(grid, L"grid-headers");
  EXPECT_FALSE(grid->HasCellProperties(0, 3));

  // The rotated header's ascending mark: its grey outline around (right - 10, top + 8).
  const fw::TRect header = grid->CellRect(4, 0);
  const fw::TRect mark{header.Right - 16, header.Top + 2, header.Right - 4, header.Top + 14};
  EXPECT_GE(CountWhere(picture, mark, [](fw::TColor c) { return c == 0x808080; }), 4);
  // The row indicator: red in column 0 of the current row, its transparent colour left out, in no other row.
  const fw::TRect current = grid->CellRect(0, 3);
  const fw::TRect red = FindColor(picture, current, fw::clRed);
  EXPECT_EQ(red.Width(), 8);
  EXPECT_EQ(red.Height(), 8);
  EXPECT_LE(red.Left - current.Left, 6);
  EXPECT_LE(FindColor(picture, current, kFuchsia).Width(), 0);
  EXPECT_LE(FindColor(picture, grid->CellRect(0, 2), fw::clRed).Width(), 0);
  // Moving the current row moves the indicator.
  grid->SetRow(5);
  const MemoryBitmap& moved = Picture(grid, L"grid-headers-row5");
  EXPECT_LE(FindColor(moved, current, fw::clRed).Width(), 0);
  EXPECT_EQ(FindColor(moved, grid->CellRect(0, 5), fw::clRed).Width(), 8);
}

// Check boxes, radios, buttons, progress bars and the other in-cell controls; a scroll-bar cell shows its
// bar without the mouse over it; a cell-draw object takes the room it asks for beside the text.
TEST_F(GridPictures, CellControlsScrollBarCellAndCellDrawObject) {
  auto* grid = MakeGrid(600, 300, 4, 6, 130, 44);
  grid->SetColWidths(0, 80);
  grid->SetColWidths(3, 170);
  grid->SetRowHeights(5, 70);
  grid->SetCells(1, 1, "checked");
  Graphic(grid, 1, 1, ctCheckBox)->CellBoolean = true;
  grid->SetCells(2, 1, "unchecked");
  Graphic(grid, 2, 1, ctCheckBox);
  grid->SetCells(3, 1, "grayed");
  Graphic(grid, 3, 1, ctTriStateCheckBox)->CellCheckBoxState = fw::cbGrayed;
  for (int col = 1; col <= 3; ++col) grid->GetCellGraphic(col, 1)->CellHAlign = haBeforeText;
  TCellGraphic* radio = Graphic(grid, 1, 2, ctRadio);
  auto* items = new fw::TStringList();
  items->Add("one");
  items->Add("two");
  radio->CellContent = items;
  radio->CellCreated = true;
  radio->CellBoolean = true;
  radio->CellIndex = 1;
  grid->SetCells(2, 2, "radio");
  Graphic(grid, 2, 2, ctRadioButton)->CellBoolean = true;
  grid->GetCellGraphic(2, 2)->CellHAlign = haBeforeText;
  TCellGraphic* button = Graphic(grid, 3, 2, ctButton);
  button->CellIndex = 80 | (24 << 16);
  button->CellText = "Button";
  TCellGraphic* progress = Graphic(grid, 1, 3, ctProgress);
  grid->SetCells(1, 3, "40");
  progress->CellContent = TCellContent::Color(0x00C000);
  progress->CellIconContent = TCellContent::Color(fw::clWhite);
  grid->SetCells(2, 3, "70");
  TCellGraphic* levels = Graphic(grid, 2, 3, ctXPProgress);
  levels->CellErrFrom = 0;
  levels->CellErrLen = 100;
  grid->SetCells(3, 3, "2.5");
  Graphic(grid, 3, 3, ctRating)->CellAngle = 5;
  grid->GetCellGraphic(3, 3)->CellIndex = 0x00C0FF;
  grid->GetCellGraphic(3, 3)->CellContent = TCellContent::Color(0xC0C0C0);
  TCellGraphic* pie = Graphic(grid, 1, 4, ctProgressPie);
  pie->CellContent = TCellContent::Color(kOrange);
  pie->CellAngle = 65;
  grid->SetCells(1, 4, "65 %");
  pie->CellHAlign = haBeforeText;
  SideBar sideBar;
  grid->SetCells(2, 4, "beside the bar");
  TCellGraphic* drawn = Graphic(grid, 2, 4, ctInterface);
  drawn->CellContent = &sideBar;
  drawn->CellHAlign = haBeforeText;
  grid->SetCells(3, 4, "a comment");
  TCellGraphic* comment = Graphic(grid, 3, 4, ctComment);
  comment->CellText = "noted";
  comment->CellAngle = static_cast<int>(kColorNotSet);  // the grid's comment colour
  grid->ControlLook()->SetCommentColor(fw::clRed);
  grid->SetCells(1, 5, "line 1\r\nline 2\r\nline 3\r\nline 4\r\nline 5\r\nline 6");
  TCellGraphic* scroll = Graphic(grid, 1, 5, ctScrollbar);
  scroll->CellBoolean = true;
  grid->UpdateScrollBarCell(1, 5);
  grid->SetCells(0, 1, "check");
  grid->SetCells(0, 2, "radio");
  grid->SetCells(0, 3, "progress");
  grid->SetCells(0, 4, "other");
  grid->SetCells(0, 5, "scroll");
  const MemoryBitmap& picture = Picture(grid, L"grid-controls");

  // The scroll-bar cell shows its bar at the right edge although the mouse is not over it.
  const fw::TRect cell = grid->CellRect(1, 5);
  const int barWidth = grid->CellScrollBar()->Width();
  ASSERT_GT(grid->GetScrollBarRange(1, 5).Maximum, grid->GetScrollBarRange(1, 5).Minimum);
  const fw::TRect bar{cell.Right - barWidth + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1};
  EXPECT_GT(CountWhere(picture, bar, [](fw::TColor c) { return c != fw::clWhite; }), bar.Width() * bar.Height() / 2);
  EXPECT_FALSE(grid->CellScrollBar()->Visible());
  // The progress bar's done part fills about 40 % of its width.
  const fw::TRect done = FindColor(picture, grid->CellRect(1, 3), 0x00C000);
  EXPECT_NEAR(done.Width(), (grid->CellRect(1, 3).Width() - 4) * 40 / 100, 6);
  // The cell-draw object's bar is where it drew it, and the text starts beside it, not over it.
  const fw::TRect side = grid->CellRect(2, 4);
  EXPECT_GT(FindColor(picture, side, kTeal).Width(), SideBar::kWidth - 3);
  const fw::TRect beside{side.Left + 1, side.Top + 1, side.Left + SideBar::kWidth + 1, side.Bottom - 1};
  EXPECT_EQ(CountWhere(picture, beside, Dark), 0);
}

// Pictures in each stretch mode, with a margin, and a picture read from a file.
// A check box or radio button stands beside its cell's text, whatever its own alignment says: the text is
// drawn whole and clear of the glyph for every text alignment. The text's ink is where the picture differs
// from the same grid with the text drawn in the cell's own colour (the glyph placed the same, as by the same
// text width); the glyph's where that one differs from the grid without graphics.
TEST_F(GridPictures, CheckBoxesAndRadioButtonsLeaveTheirPlaceToTheText) {
  const TCellType kTypes[] = {ctCheckBox, ctTriStateCheckBox, ctRadioButton};
  const TCellHAlign kOwn[] = {haLeft, haBeforeText, haAfterText, haRight, haCenter};
  const fw::TAlignment kText[] = {fw::taLeftJustify, fw::taRightJustify, fw::taCenter};
  constexpr int kRows = static_cast<int>(std::size(kOwn) * std::size(kText));
  // The current cell is in the narrow last column, away from the cells looked at.
  auto* grid = MakeGrid(260, kRows * 26 + 10, 3, kRows, 200, 24);
  grid->SetFixedRows(0);
  grid->SetFixedCols(1);
  grid->SetColWidths(0, 20);
  grid->SetColWidths(2, 20);
  grid->SetCol(2);
  grid->SetRow(0);
  bool hideText = false;
  grid->OnGetAlignment = [&](fw::TObject*, int row, int, fw::TAlignment& h, TVAlignment&) {
    h = kText[static_cast<size_t>(row) % std::size(kText)];
  };
  grid->OnGetCellColor = [&](fw::TObject*, int, int col, fw::TGridDrawState, fw::TBrush* brush, fw::TFont* font) {
    if (col != 1) return;
    brush->SetColor(fw::clWhite);
    font->SetColor(hideText ? fw::clWhite : fw::clBlack);
  };
  // The columns where two pictures of a cell differ: (left, right), empty when they are the same.
  const auto differingColumns = [](const MemoryBitmap& a, const MemoryBitmap& b, const fw::TRect& cell) {
    int left = cell.Right, right = cell.Left;
    for (int y = cell.Top; y < cell.Bottom; ++y) {
      for (int x = cell.Left; x < cell.Right; ++x) {
        if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    return std::pair{left, right};
  };
  for (int row = 0; row < kRows; ++row) grid->SetCells(1, row, "Wide text");
  const MemoryBitmap& textOnly = Picture(grid, L"grid-check-box-text-alone");
  hideText = true;
  const MemoryBitmap& plain = Picture(grid, L"grid-check-box-text-none");
  hideText = false;
  for (TCellType type : kTypes) {
    SCOPED_TRACE("cell type " + std::to_string(type));
    for (int row = 0; row < kRows; ++row) {
      Graphic(grid, 1, row, type)->CellHAlign = kOwn[static_cast<size_t>(row) / std::size(kText)];
    }
    hideText = true;
    const MemoryBitmap& glyphOnly = Picture(grid, L"grid-check-box-text-glyph-only");
    hideText = false;
    const MemoryBitmap& drawn = Picture(grid, (L"grid-check-box-text-" + std::to_wstring(type)).c_str());
    for (int row = 0; row < kRows; ++row) {
      SCOPED_TRACE("own alignment " + std::to_string(kOwn[static_cast<size_t>(row) / std::size(kText)]) +
                   ", text alignment " + std::to_string(kText[static_cast<size_t>(row) % std::size(kText)]));
      const fw::TRect cell = Inside(grid->CellRect(1, row), 1);
      const auto [glyphLeft, glyphRight] = differingColumns(glyphOnly, plain, cell);
      const auto [inkLeft, inkRight] = differingColumns(drawn, glyphOnly, cell);
      const auto [wholeLeft, wholeRight] = differingColumns(textOnly, plain, cell);
      ASSERT_LT(glyphLeft, glyphRight) << "no glyph drawn";
      ASSERT_LT(wholeLeft, wholeRight) << "no text drawn";
      EXPECT_EQ(inkRight - inkLeft, wholeRight - wholeLeft) << "the text is not drawn whole";
      EXPECT_TRUE(inkLeft >= glyphRight || inkRight <= glyphLeft)
          << "the text [" << inkLeft << ", " << inkRight << ") meets the glyph [" << glyphLeft << ", " << glyphRight
          << ")";
    }
    for (int row = 0; row < kRows; ++row) grid->RemoveCellGraphic(1, row);
  }
}

TEST_F(GridPictures, PicturesInEachStretchMode) {
  auto* grid = MakeGrid(600, 150, 7, 2, 80, 62);
  grid->SetRowHeights(0, 22);
  const char* modes[] = {"", "none", "stretch", "aspect", "shrink", "shrink asp.", "file"};
  for (int col = 0; col < 7; ++col) grid->SetCells(col, 0, modes[col]);
  PictureCell(grid, 1, 1, 40, 20, psNone, 0);
  PictureCell(grid, 2, 1, 40, 20, psStretch, 4);
  PictureCell(grid, 3, 1, 40, 20, psStretchAspect, 0);
  PictureCell(grid, 4, 1, 160, 120, psShrink, 0);
  PictureCell(grid, 5, 1, 160, 40, psShrinkAspect, 0);
  TCellGraphic* file = Graphic(grid, 6, 1, ctFilePicture);
  auto* filePicture = new TFilePicture();
  filePicture->SetFilename(TemporaryPicture("trelvik_grid_file_picture.bmp", 30, 30, kGreen));
  file->CellContent = filePicture;
  file->CellCreated = true;
  file->CellAngle = psStretch;
  const MemoryBitmap& picture = Picture(grid, L"grid-pictures");

  const auto extent = [&](int col, fw::TColor color) { return FindColor(picture, grid->CellRect(col, 1), color); };
  const fw::TPoint cellSize = grid->CellSize(1, 1);
  struct Expected {
    int col, width, height;
  };
  const Expected expected[] = {
      {1, 40, 20},                                   // natural size
      {2, cellSize.X - 4, cellSize.Y - 4},           // the cell less the margin
      {3, cellSize.X, cellSize.X / 2},               // the width fills, the height keeps 2:1
      {4, cellSize.X, cellSize.Y},                   // too large: the cell
      {5, cellSize.X, 40 * cellSize.X / 160},        // too wide: shrunk to the width, 4:1 kept
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE("column " + std::to_string(e.col));
    const fw::TRect box = extent(e.col, fw::clBlue);
    const fw::TRect cell = grid->CellRect(e.col, 1);
    // Placed a pixel inside the cell's margin: what passes the cell's grid lines is cut there.
    EXPECT_EQ(box.Width(), std::min(e.width, cell.Width() - 2));
    EXPECT_EQ(box.Height(), std::min(e.height, cell.Height() - 2));
  }
  EXPECT_GE(extent(6, kGreen).Width(), cellSize.X - 2);
  EXPECT_GE(extent(6, kGreen).Height(), cellSize.Y - 2);
}

// HTML cells: formatting, a link, a named picture from the grid's picture container, a picture from a file
// through the grid's picture cache, blinking text in both phases, and a form button held down.
TEST_F(GridPictures, HtmlPicturesLinkBlinkAndPressedButton) {
  auto* grid = MakeGrid(520, 250, 2, 7, 200, 32);
  grid->SetColWidths(1, 300);
  Form()->Show();
  fw::TGridOptions options = grid->Options();
  options.Include(fw::goEditing);
  grid->SetOptions(options);
  auto* container = fw::Create<TPictureContainer>(Form());
  {
    fw::TBitmap source;
    Paint(&source, 16, 16, kGreen, kGreen, 0);
    fw::TMemoryStream stream;
    source.SaveToStream(&stream);
    stream.SetPosition(0);
    TPictureItem* item = container->Items()->Add();
    item->SetName("box");
    item->Picture()->LoadFromStream(&stream);
  }
  grid->SetPictureContainer(container);
  const std::string file = TemporaryPicture("trelvik_grid_html_picture.bmp", 20, 14, kOrange);
  const char* labels[] = {"", "formatting", "link", "named picture", "file picture", "blinking", "button"};
  for (int row = 1; row < 7; ++row) grid->SetCells(0, row, labels[row]);
  grid->SetCells(1, 1, "<B>bold</B>, <I>italic</I>, <U>under</U> and <FONT color=\"clRed\">red</FONT>");
  grid->SetCells(1, 2, "go to <A href=\"http://example.com\">a link</A> here");
  grid->SetCells(1, 3, "<IMG src=\"box\"> from the container");
  grid->SetCells(1, 4, "<IMG src=\"FILE://" + file + "\"> from a file");
  grid->SetCells(1, 5, "<B>always</B> <BLINK><FONT bgcolor=\"clYellow\">blinking text</FONT></BLINK>");
  grid->SetCells(1, 6, "<CONTROL TYPE=\"BUTTON\" ID=\"go\" VALUE=\"Press\" WIDTH=\"80\"> a button");
  grid->EnableBlink = true;
  const MemoryBitmap& first = Picture(grid, L"grid-html");

  EXPECT_GE(FindColor(first, grid->CellRect(1, 3), kGreen).Width(), 16);
  EXPECT_GE(FindColor(first, grid->CellRect(1, 4), kOrange).Width(), 20);
  EXPECT_EQ(HookGrid::PainterOf(*grid).HTMLPictureCache()->Count(), 1);

  // The grid's timer toggles the blink phase: the blinking words show in one picture and not the other.
  grid->Perform(WM_TIMER, 111, 0);
  const MemoryBitmap& second = Picture(grid, L"grid-html-blink");
  EXPECT_GT(Differing(first, second, Inside(grid->CellRect(1, 5), 1)), 30);
  EXPECT_EQ(Differing(first, second, Inside(grid->CellRect(1, 1), 1)), 0);

  // A form button held down by the mouse draws pressed until the button is released.
  const fw::TRect buttonCell = grid->CellRect(1, 6);
  const fw::TPoint margin = grid->CellMargin();
  POINT at{buttonCell.Left + margin.X + 30, buttonCell.Top + margin.Y + 10};
  POINT screen = at;
  ClientToScreen(grid->Handle(), &screen);
  const fw::ServiceDouble<POINT()> mouse(fw::CursorPos, [screen] { return screen; });
  SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  const MemoryBitmap& pressed = Picture(grid, L"grid-html-pressed");
  SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  const MemoryBitmap& released = Picture(grid, L"grid-html-released");
  EXPECT_GT(Differing(pressed, released, Inside(buttonCell, 1)), 10);

  // A container freed while the grid refers to it is forgotten.
  container->Free();
  EXPECT_EQ(grid->PictureContainer(), nullptr);
  const MemoryBitmap& without = Picture(grid, L"grid-html-no-container");
  EXPECT_LE(FindColor(without, grid->CellRect(1, 3), kGreen).Width(), 0);
}

// Node rows with tree lines: the node's text starts past the node glyph's room (level x 12 + 4).
TEST_F(GridPictures, NodesAndTreeLines) {
  auto* grid = MakeGrid(380, 230, 3, 9, 120, 24);
  grid->SetFixedCols(0);
  grid->SetColWidths(0, 160);
  grid->SetCells(0, 0, "Tree");
  grid->SetCells(1, 0, "Value");
  const char* texts[] = {"", "Wheels", "front", "rear", "Lights", "landing", "Taxi", "left", "right"};
  for (int row = 1; row < 9; ++row) {
    grid->SetCells(0, row, texts[row]);
    grid->SetCells(1, row, std::to_string(row * 7));
  }
  grid->AddNode(1, 3);
  grid->AddNode(4, 5);
  grid->AddNode(6, 3);
  grid->CellNode()->SetShowTree(true);
  const MemoryBitmap& picture = Picture(grid, L"grid-nodes");

  for (int row : {1, 4}) {
    SCOPED_TRACE("node row " + std::to_string(row));
    const fw::TRect cell = grid->CellRect(0, row);
    const int level = grid->GetNodeLevel(row);
    const int textStart = cell.Left + level * 12 + 4 + grid->CellMargin().X;
    // Nothing dark between the node glyph and where the text begins; the text itself after it.
    const fw::TRect gap{textStart - 2, cell.Top + 1, textStart, cell.Bottom - 1};
    EXPECT_EQ(CountWhere(picture, gap, Dark), 0);
    EXPECT_GT(CountWhere(picture, fw::TRect{textStart, cell.Top + 1, cell.Right - 1, cell.Bottom - 1}, Dark), 10);
  }
}

// The search footer and the floating footer under the cells.
TEST_F(GridPictures, SearchFooterAndFloatingFooter) {
  auto* grid = MakeGrid(460, 260, 4, 6, 100, 24);
  for (int row = 1; row < 5; ++row) {
    grid->SetCells(0, row, "row " + std::to_string(row));
    for (int col = 1; col < 4; ++col) grid->SetCells(col, row, std::to_string(row * col));
  }
  grid->SetCells(0, 5, "Total");
  grid->FloatingFooter()->SetVisible(true);
  grid->SearchFooter()->SetVisible(true);
  grid->HandleNeeded();
  HookGrid::ModelOf(*grid).SearchPanel()->HandleNeeded();
  const MemoryBitmap& picture = Picture(grid, L"grid-footers");

  ASSERT_TRUE(HookGrid::ModelOf(*grid).SearchPanel()->Visible());
  ASSERT_TRUE(grid->FooterPanel()->Visible());
  // Both panels are painted where they lie: neither is left blank.
  for (fw::TWinControl* panel : {static_cast<fw::TWinControl*>(HookGrid::ModelOf(*grid).SearchPanel()),
                                 static_cast<fw::TWinControl*>(grid->FooterPanel())}) {
    const fw::TRect area = panel->BoundsRect();
    const fw::TColor corner = picture.Pixel(area.Left + 1, area.Top + 1);
    EXPECT_GT(CountWhere(picture, area, [corner](fw::TColor c) { return c != corner; }), 20);
  }
}

// Without ShowSelection a selected cell of an unfocused grid keeps its own colours in the text step: blinking
// text in its hidden phase takes the cell's colour, not the highlight.
TEST_F(GridPictures, HiddenSelectionKeepsTheCellColours) {
  auto* grid = MakeGrid(300, 120, 3, 3, 90, 30);
  grid->ShowSelection = false;
  grid->SetSelectionColor(kColorNotSet);
  grid->EnableBlink = true;
  for (int col = 1; col < 3; ++col) grid->SetCells(col, 1, "<BLINK>WWWW</BLINK>");
  grid->SetSelection(fw::TGridRect{1, 1, 2, 2});
  const MemoryBitmap& picture = Picture(grid, L"grid-selection-hidden");
  ASSERT_FALSE(grid->Focused());
  for (int col = 1; col < 3; ++col) {
    EXPECT_EQ(CountWhere(picture, Inside(grid->CellRect(col, 1), 1), [](fw::TColor c) { return c != fw::clWhite; }), 0)
        << col;
  }
}

}  // namespace
}  // namespace ui::testing
