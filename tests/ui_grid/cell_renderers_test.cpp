// The cell renderers, painted through a real grid into a memory bitmap: where a graphic is placed, the
// check boxes, radio groups, rating stars and buttons (recorded through the grid's paint probe, since
// their pixels depend on fonts and themes), the indicators at both ends of their ranges and the
// background picture and gradients (read as pixels in solid fills).
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/color_box.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/background.h"

namespace ui::testing {
namespace {

using fw::testing::MemoryBitmap;

// One call of the grid's paint probe. What value means depends on the name: frame control flags
// for "frame check" and "frame radio", a button state for "button", 1 for a contracted "node box".
// The name is copied into a string, so an entry doesn't depend on the caller's pointer staying
// valid.
struct Drawn {
  std::string what;
  fw::TRect where;
  int value;
};
// RecordDrawn is a free function with no fixture to reach, so this pointer leads it to the running
// test's log. SetUp points it at log_, TearDown sets it back to null, and while it is null a probe
// call records nothing.
std::vector<Drawn>* probeLog = nullptr;
void RecordDrawn(const char* what, const fw::TRect& where, int value) {
  if (probeLog != nullptr) probeLog->push_back({what, where, value});
}

// A string grid that keeps, for each painted cell, its content rectangle and the width of the text drawn.
class RenderGrid : public TVxStringGrid {
 public:
  using TVxStringGrid::TVxStringGrid;
  using TVxStringGrid::Loaded;
  // Refreshed whenever the cell is painted and never cleared, so it describes the cell's latest
  // paint, which need not be the grid's latest paint.
  struct Painted {
    fw::TRect rect;
    int textWidth;
  };
  // Uses the map's operator[], so asking for a cell that has never been painted adds an empty
  // entry and returns it instead of failing. Call Paint first, with the cell scrolled into view.
  Painted Cell(int col, int row) { return painted_[{col, row}]; }

 protected:
  void PaintCellContent(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect,
                        fw::TGridDrawState state) override {
    // The base class must paint first: the text width is read from the shared painter straight
    // afterwards, before another cell's text can replace it.
    TVxStringGrid::PaintCellContent(canvas, col, row, rect, state);
    painted_[{col, row}] = {rect, Painter().DrawnTextWidth()};
  }

 private:
  std::map<std::pair<int, int>, Painted> painted_;
};

// Hooks the painter's static probe for the length of one test and holds what a paint leaves
// behind: the log of probe calls and the bitmap. A test sets up a grid and a graphic, calls Paint,
// then compares Logged entries or bitmap pixels with positions worked out from RenderGrid::Cell.
class CellRenderersTest : public fw::testing::StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    probeLog = &log_;
    TGridPainter::CellPaintProbe = RecordDrawn;
  }
  // Undoes SetUp in reverse order. The probe and the pointer are static, so leaving them set would
  // let a later paint write into the log of a fixture that is gone.
  void TearDown() override {
    TGridPainter::CellPaintProbe = nullptr;
    probeLog = nullptr;
    StdControlTest::TearDown();
  }

  // 5 columns of 60 and 8 rows of 22 pixels, one fixed row and column.
  RenderGrid* MakeGrid(int width = 320, int height = 200) {
    auto* grid = Make<RenderGrid>(fw::TRect{0, 0, width, height});
    grid->SetColCount(5);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(60);
    return grid;
  }
  // Starts with a new bitmap and an empty log, so results belong to this paint alone. The returned
  // reference is valid only until the next Paint, which destroys the bitmap behind it.
  MemoryBitmap& Paint(RenderGrid* grid) {
    bitmap_ = std::make_unique<MemoryBitmap>(grid->Width(), grid->Height());
    log_.clear();
    grid->PaintTo(bitmap_->DC(), 0, 0);
    return *bitmap_;
  }
  // Matches names that start with the prefix and keeps paint order, so "chevron" finds both
  // "chevron up" and "chevron down", while the full name finds just one of them.
  std::vector<Drawn> Logged(const std::string& prefix) const {
    std::vector<Drawn> found;
    for (const Drawn& d : log_) {
      if (d.what.rfind(prefix, 0) == 0) found.push_back(d);
    }
    return found;
  }
  // The tests that loop over cases on one grid remove this graphic at the end of a case, so that
  // settings such as CellAngle or CellIndex don't carry over into the next one.
  TCellGraphic* Graphic(RenderGrid* grid, int col, int row, TCellType type) {
    TCellGraphic* graphic = grid->CreateCellGraphic(col, row);
    graphic->CellType = type;
    return graphic;
  }

  std::vector<Drawn> log_;
  std::unique_ptr<MemoryBitmap> bitmap_;
};


// ---- Placement -------------------------------------------------------------------------------------------

TEST_F(CellRenderersTest, GraphicsArePlacedBySideAndBesideTheText) {
  RenderGrid* grid = MakeGrid();
  grid->SetDefaultRowHeight(30);
  fw::TBitmap picture;
  picture.SetSize(6, 4);
  picture.Canvas()->Brush()->SetColor(fw::clRed);
  picture.Canvas()->FillRect(fw::TRect{0, 0, 6, 4});
  // The handler captures this variable by reference, so assigning it in the loop changes the text
  // alignment for the next paint without a new handler.
  fw::TAlignment textAlign = fw::taLeftJustify;
  grid->OnGetAlignment = [&](fw::TObject*, int, int, fw::TAlignment& h, TVAlignment&) { h = textAlign; };

  // The order matters: the first five values index xs directly and the last four index ys after
  // kTop is subtracted. kUnderText is 8 and kTop is 5, so it picks ys[3]. A new horizontal value
  // has to go before kTop, and its position to the same place in xs.
  enum Expect { kLeft, kRight, kCentre, kAfterTextLeft, kBeforeTextRight, kTop, kBottom, kMiddle, kUnderText };
  // Placement beside the text depends on which side the text is on. haBeforeText ends up at the
  // left edge for left-justified text, and haAfterText at the right edge for right-justified text;
  // only the opposite pairings put the picture next to the text.
  const struct {
    TCellHAlign h;
    TCellVAlign v;
    fw::TAlignment text;
    Expect x, y;
  } cases[] = {
      {haLeft, vaTop, fw::taLeftJustify, kLeft, kTop},
      {haRight, vaBottom, fw::taLeftJustify, kRight, kBottom},
      {haCenter, vaCenter, fw::taLeftJustify, kCentre, kMiddle},
      {haBeforeText, vaAboveText, fw::taLeftJustify, kLeft, kTop},
      {haBeforeText, vaTop, fw::taRightJustify, kBeforeTextRight, kTop},
      {haAfterText, vaUnderText, fw::taLeftJustify, kAfterTextLeft, kUnderText},
      {haAfterText, vaTop, fw::taRightJustify, kRight, kTop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "h " << int(c.h) << " v " << int(c.v) << " text " << int(c.text));
    textAlign = c.text;
    grid->SetCells(2, 2, "Wide text");
    TCellGraphic* graphic = Graphic(grid, 2, 2, ctBitmap);
    graphic->CellContent = &picture;
    graphic->CellHAlign = c.h;
    graphic->CellVAlign = c.v;
    MemoryBitmap& bitmap = Paint(grid);
    const RenderGrid::Painted cell = grid->Cell(2, 2);
    // The graphic's area is the content rectangle (grown by 1, then shrunk by the margin less 1).
    const fw::TRect r = cell.rect;
    const int tw = cell.textWidth;
    // At a width of 1, "after the text" (Left + tw) would be the same pixel as "left" (Left + 1),
    // and the cases could not be told apart. A width of 0 would mean that no text was drawn.
    ASSERT_GT(tw, 2);
    const fw::TRect found = FindColor(bitmap, r, fw::clRed);
    // The picture is 6 by 4 with a gap of 1 at the edges: Right - 7 is 6 + 1, and Bottom - 5 below
    // is 4 + 1. Beside the text there is no gap beyond the measured width, and under the text the
    // picture touches the bottom.
    const int xs[] = {r.Left + 1, r.Right - 7, r.Left + (r.Width() - 6) / 2, r.Left + tw, r.Right - tw - 6};
    const int ys[] = {r.Top + 1, r.Bottom - 5, r.Top + (r.Height() - 4) / 2, r.Bottom - 4};
    EXPECT_EQ(found.Left, xs[c.x]);
    EXPECT_EQ(found.Top, ys[c.y - kTop]);
    EXPECT_EQ(found.Width(), 6);
    EXPECT_EQ(found.Height(), 4);
    grid->RemoveCellGraphic(2, 2);
  }
}

// ---- Check boxes and radio groups --------------------------------------------------------------------------

// The theme library opens a theme for every window and draws every part, until the scope ends.
fw::PairedScope FakeThemeLibrary() {
  // The copy of ThemeLib is taken here, before the entries below are replaced, and written back
  // when the returned scope ends. Moving this below the assignments would save the fakes instead.
  fw::PairedScope restore([saved = ThemeLib] { ThemeLib = saved; });
  // The handle only has to be non-null to count as an opened theme. It goes back to the other two
  // fakes, which ignore it, and must not reach the real library.
  ThemeLib.OpenThemeData = [](HWND, LPCWSTR) -> HTHEME { return reinterpret_cast<HTHEME>(1); };
  ThemeLib.DrawThemeBackground = [](HTHEME, HDC, int, int, LPCRECT, LPCRECT) -> HRESULT { return S_OK; };
  ThemeLib.CloseThemeData = [](HTHEME) -> HRESULT { return S_OK; };
  return restore;
}

TEST_F(CellRenderersTest, CheckBoxesDrawInEveryStyleAndThemedFallsBackWithoutVisualStyles) {
  // A grayed box is expected with DFCS_CHECKED and DFCS_BUTTON3STATE although its CellBoolean is
  // false, and a flat box that can't be edited gains DFCS_INACTIVE. With themes off, csTheme must
  // give the same "frame check" and value as csClassic.
  const UINT check = DFCS_BUTTONCHECK;
  const struct {
    TControlStyle style;
    bool checked, grayed, editable, themes;
    std::string what;
    int value;
  } cases[] = {
      {TControlStyle::csClassic, true, false, true, false, "frame check", int(check | DFCS_CHECKED)},
      {TControlStyle::csClassic, false, true, true, false, "frame check",
       int(check | DFCS_CHECKED | DFCS_BUTTON3STATE)},
      {TControlStyle::csFlat, false, false, false, false, "frame check", int(check | DFCS_FLAT | DFCS_INACTIVE)},
      {TControlStyle::csNRV, true, false, true, false, "ASGCHK01", 0},
      {TControlStyle::csNRV, false, false, false, false, "ASGCHK04", 0},
      {TControlStyle::csWinXP, false, false, true, false, "ASGCHK06", 0},
      {TControlStyle::csWinXP, true, false, false, false, "ASGCHK07", 0},
      {TControlStyle::csVelkar, true, false, true, false, "velkar check", 1},
      {TControlStyle::csGlyph, true, false, true, false, "user glyph", 0},
      {TControlStyle::csTheme, true, false, true, false, "frame check", int(check | DFCS_CHECKED)},
      {TControlStyle::csTheme, true, false, true, true, "themed check", 5},
      {TControlStyle::csTheme, false, false, false, true, "themed check", 4},
      {TControlStyle::csTheme, false, true, true, true, "themed check", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << int(c.style) << " checked " << c.checked << " grayed "
                                      << c.grayed << " editable " << c.editable << " themes " << c.themes);
    // These doubles and the fake library have to be in place before the grid is made, because the
    // platform flags are settled when its window is created. That is also why this test builds a
    // new grid for each case.
    const fw::ServiceDouble<TWindowsVersion()> version(GridWindowsVersion, [] { return TWindowsVersion{6, 1}; });
    const fw::ServiceDouble<bool()> active(GridThemeActive, [&] { return c.themes; });
    const fw::ServiceDouble<std::int32_t(const std::string&)> comctl(GetFileVersion,
                                                                     [](const std::string&) { return 0x60000; });
    const fw::PairedScope fakes = FakeThemeLibrary();
    RenderGrid* grid = MakeGrid();
    grid->HandleNeeded();  // the window's creation reads whether themes are active
    EXPECT_EQ(grid->PlatformFlags().WinXP, c.themes);
    grid->ControlLook()->SetControlStyle(c.style);
    fw::TBitmap glyph;
    glyph.SetSize(12, 12);
    // Set for all styles, but only the csGlyph row expects "user glyph"; the other rows show that
    // a glyph being present does not change their drawing.
    grid->ControlLook()->SetCheckedGlyph(&glyph);
    grid->OnCanEditCell = [&](fw::TObject*, int, int, bool& canEdit) { canEdit = c.editable; };
    TCellGraphic* graphic = Graphic(grid, 1, 1, ctCheckBox);
    graphic->CellBoolean = c.checked;
    // For a check box a CellAngle of 1 selects the grayed state, whatever CellBoolean says.
    graphic->CellAngle = c.grayed ? 1 : 0;
    Paint(grid);
    const std::vector<Drawn> drawn = Logged(c.what);
    // Exactly one entry with the expected name: a box drawn in a different style leaves the list
    // empty, and one drawn twice makes it too long.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].value, c.value);
    const fw::TRect cell = grid->Cell(1, 1).rect;
    EXPECT_GE(drawn[0].where.Left, cell.Left);
    EXPECT_LE(drawn[0].where.Right, cell.Right);
    // Frees the grid while the glyph, the handler's captured case and the theme fakes still exist,
    // so nothing in the grid can refer to them after they are gone.
    grid->Free();
  }
}

TEST_F(CellRenderersTest, RadioGroupsLayOutAcrossOrDownAndFindTheItemByTextForIndexMinusOne) {
  RenderGrid* grid = MakeGrid(400, 300);
  grid->ControlLook()->SetControlStyle(TControlStyle::csClassic);
  grid->SetDefaultColWidth(150);
  grid->SetDefaultRowHeight(70);
  fw::TStringList items;
  items.Add("one");
  items.Add("two");
  items.Add("three");
  // An index of 0 or more chooses the item directly. With -1 the cell's text is looked up among
  // the items: "two" switches on the second button, and a text that matches no item leaves all
  // three off.
  const struct {
    bool horizontal;
    int index;
    std::string text;
    std::vector<bool> on;
  } cases[] = {
      {true, 2, "", {false, false, true}},
      {false, 0, "", {true, false, false}},
      {true, -1, "two", {false, true, false}},
      {false, -1, "none of them", {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.horizontal ? "across" : "down") << " index " << c.index);
    grid->SetCells(1, 1, c.text);
    TCellGraphic* graphic = Graphic(grid, 1, 1, ctRadio);
    graphic->CellContent = &items;
    // For a radio group CellBoolean carries the direction, true for across, and not a checked
    // state.
    graphic->CellBoolean = c.horizontal;
    graphic->CellIndex = c.index;
    Paint(grid);
    const std::vector<Drawn> buttons = Logged("frame radio");
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      // Only the DFCS_CHECKED bit is compared, since value carries other frame flags as well.
      // Buttons are logged in item order, so buttons[i] belongs to item i.
      EXPECT_EQ((buttons[i].value & DFCS_CHECKED) != 0, c.on[i]) << "item " << i;
      if (i == 0) continue;
      if (c.horizontal) {
        EXPECT_GT(buttons[i].where.Left, buttons[i - 1].where.Right);
        EXPECT_EQ(buttons[i].where.Top, buttons[i - 1].where.Top);
      } else {
        EXPECT_EQ(buttons[i].where.Left, buttons[i - 1].where.Left);
        EXPECT_GT(buttons[i].where.Top, buttons[i - 1].where.Top);
      }
    }
    grid->RemoveCellGraphic(1, 1);
  }
}

// ---- Ratings and buttons -----------------------------------------------------------------------------------

TEST_F(CellRenderersTest, RatingCutsItsValueDownToHalves) {
  RenderGrid* grid = MakeGrid();
  grid->SetDefaultColWidth(110);
  // 2.3 is cut to 2, giving two full and three empty stars. 2.7 is cut to 2.5, and its third star
  // leaves two entries, an empty one followed by a half, so five stars make six entries.
  const struct {
    const char* value;
    std::vector<std::string> stars;
  } cases[] = {
      {"2.3", {"star full", "star full", "star empty", "star empty", "star empty"}},
      {"2.7", {"star full", "star full", "star empty", "star half", "star empty", "star empty"}},
      {"0", {"star empty", "star empty", "star empty", "star empty", "star empty"}},
      {"?", {"star empty", "star empty", "star empty", "star empty", "star empty"}},  // mended: no number is 0
      {"5", {"star full", "star full", "star full", "star full", "star full"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    grid->SetCells(1, 1, c.value);
    TCellGraphic* graphic = Graphic(grid, 1, 1, ctRating);
    // For a rating CellAngle is the number of stars; the value itself comes from the cell's text.
    graphic->CellAngle = 5;
    Paint(grid);
    std::vector<std::string> stars;
    for (const Drawn& d : Logged("star")) stars.push_back(d.what);
    EXPECT_EQ(stars, c.stars);
    const std::vector<Drawn> drawn = Logged("star");
    // Five stars have four gaps of 18 pixels. Comparing the first and last entries keeps this true
    // for 2.7 as well, where the half star adds an entry in the middle.
    EXPECT_EQ(drawn.back().where.Left - drawn.front().where.Left, 4 * 18);
    grid->RemoveCellGraphic(1, 1);
  }
}

// A star count far beyond what a cell shows (a program's, or one no reader refused) paints the stars that reach
// into the cell, wherever the count places them, and no more.
TEST_F(CellRenderersTest, RatingPaintsOnlyTheStarsThatReachIntoTheCell) {
  RenderGrid* grid = MakeGrid();
  grid->SetDefaultColWidth(110);
  grid->SetCells(1, 1, "3");
  for (const TCellHAlign align : {haLeft, haRight, haCenter}) {
    SCOPED_TRACE(static_cast<int>(align));
    // The first count is the largest 32-bit int, so multiplying it by the star pitch in int would
    // overflow; the second lies just above kMostRatingStars.
    for (const int stars : {2147483647, kMostRatingStars + 7}) {
      TCellGraphic* graphic = Graphic(grid, 1, 1, ctRating);
      graphic->CellAngle = stars;
      graphic->CellHAlign = align;
      Paint(grid);
      const fw::TRect cell = grid->CellRect(1, 1);
      const std::vector<Drawn> drawn = Logged("star");
      ASSERT_FALSE(drawn.empty());
      // The whole pitches that fit in the column, plus one partly visible star at each end. At a
      // pitch of 18 that is 110 / 18 = 6, plus 2, so at most 8 entries.
      EXPECT_LE(drawn.size(), static_cast<std::size_t>(110 / kRatingStarPitch + 2));
      for (const Drawn& star : drawn) {
        // Together the two checks mean that the star overlaps the cell horizontally. One that
        // merely touches an edge from outside fails.
        EXPECT_LT(star.where.Left, cell.Right);
        EXPECT_GT(star.where.Right, cell.Left);
      }
      grid->RemoveCellGraphic(1, 1);
    }
  }
}

TEST_F(CellRenderersTest, ButtonsShowTheirStateAndTheExpandButtonItsChevron) {
  RenderGrid* grid = MakeGrid();
  bool editable = true;
  grid->OnCanEditCell = [&](fw::TObject*, int, int, bool& canEdit) { canEdit = editable; };
  // State 3 is expected when the cell can't be edited, and it wins over pressed, as the
  // ctBitButton row shows. It gives way to 0 when the look turns the disabled appearance off, and
  // ctExpand stays at 0 even without editing.
  const struct {
    TCellType type;
    bool pressed, editable, noDisabledLook;
    int state;
  } cases[] = {
      {ctButton, false, true, false, 0}, {ctButton, true, true, false, 2},   {ctButton, false, false, false, 3},
      {ctButton, false, false, true, 0}, {ctExpand, false, false, false, 0}, {ctBitButton, true, false, false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " pressed " << c.pressed << " editable "
                                      << c.editable);
    editable = c.editable;
    grid->ControlLook()->SetNoDisabledButtonLook(c.noDisabledLook);
    TCellGraphic* graphic = Graphic(grid, 2, 3, c.type);
    // Two numbers packed into one int, 40 in the low word and 16 in the high word.
    graphic->CellIndex = 40 | (16 << 16);
    graphic->CellBoolean = c.pressed;
    graphic->CellText = "Go";
    Paint(grid);
    const std::vector<Drawn> faces = Logged("button");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].value, c.state);
    // The face's offset in the cell is kept for hit testing.
    const fw::TRect cell = grid->Cell(2, 3).rect;
    // The low word is the horizontal offset and the high word the vertical one, measured from the
    // content rectangle grown by 1. A face 3 right and 2 down would be stored as 3 + 2 * 65536 =
    // 131075; masking gives 3 back and shifting gives 2.
    const int offset = static_cast<int>(graphic->CellValue);
    EXPECT_EQ(offset & 0xFFFF, faces[0].where.Left - (cell.Left - 1));
    EXPECT_EQ(offset >> 16, faces[0].where.Top - (cell.Top - 1));
    grid->RemoveCellGraphic(2, 3);
  }

  for (bool expanded : {false, true}) {
    TCellGraphic* graphic = Graphic(grid, 2, 3, ctExpand);
    graphic->CellVariantValue = expanded;
    Paint(grid);
    // The shared prefix shows that there is one chevron in total, and the next check that it
    // points the right way: up when expanded, down when not.
    EXPECT_EQ(Logged("chevron").size(), 1u);
    EXPECT_EQ(Logged(expanded ? "chevron up" : "chevron down").size(), 1u);
    const fw::TRect face = Logged("button")[0].where;
    EXPECT_EQ(face.Width(), 13);
    EXPECT_EQ(face.Height(), 13);
    EXPECT_EQ(face.Right, grid->Cell(2, 3).rect.Right);  // at the cell's top-right
    grid->RemoveCellGraphic(2, 3);
  }
}

TEST_F(CellRenderersTest, NodeGlyphsInEachNodeLook) {
  RenderGrid* grid = MakeGrid();
  TCellNode* node = grid->CellNode();
  const TNodeType savedType = node->NodeType();
  // The XP and leaf looks tell open from contracted by the name they log. The flat, 3D and glyph
  // looks share the name "node box", so for them the state has to be checked through value.
  const struct {
    TNodeType type;
    bool contracted;
    std::string what;
  } cases[] = {
      {cnXP, true, "XPNODEC"},       {cnXP, false, "XPNODEO"},   {cnLeaf, true, "ASGLEAFCLOSE"},
      {cnLeaf, false, "ASGLEAFOPEN"}, {cnFlat, true, "node box"}, {cn3D, false, "node box"},
      {cnGlyph, true, "node box"},  // without both glyphs a glyph node draws the box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " contracted " << c.contracted);
    node->SetNodeType(c.type);
    TCellGraphic* graphic = Graphic(grid, 0, 2, ctNode);
    graphic->CellBoolean = c.contracted;
    Paint(grid);
    const std::vector<Drawn> drawn = Logged(c.what);
    ASSERT_EQ(drawn.size(), 1u);
    if (c.what == "node box") {
      EXPECT_EQ(drawn[0].value, c.contracted ? 1 : 0);
    }
    const fw::TRect cell = grid->Cell(0, 2).rect;
    EXPECT_GT(drawn[0].where.Top, cell.Top);  // about the middle of the row
    EXPECT_LE(drawn[0].where.Bottom, cell.Bottom + 1);  // the leaf is centred for 12 of its 16 rows
    grid->RemoveCellGraphic(0, 2);
  }
  node->SetNodeType(savedType);
}

// ---- Indicators ------------------------------------------------------------------------------------------

TEST_F(CellRenderersTest, IndicatorsAtBothEndsOfTheirRanges) {
  RenderGrid* grid = MakeGrid();
  grid->SetDefaultColWidth(80);
  // With no margins and no gradient a bar is one solid colour up to the cell's edges, so a single
  // pixel can be compared exactly.
  grid->ControlLook()->SetProgressMarginX(0);
  grid->ControlLook()->SetProgressMarginY(0);
  grid->ProgressAppearance()->SetShowGradient(false);
  // Windows colours are laid out as 0x00BBGGRR, so kNegative (0x0000C0) is a red and kPositive
  // (0xC00000) a blue.
  constexpr fw::TColor kDone = 0x00C000;
  constexpr fw::TColor kRest = 0xC0C0C0;
  constexpr fw::TColor kNegative = 0x0000C0;
  constexpr fw::TColor kPositive = 0xC00000;
  // clWindow names a system colour and is not an RGB value itself. It has to be resolved before it
  // can equal a pixel read from the bitmap.
  const auto window = static_cast<fw::TColor>(fw::ColorToRGB(fw::clWindow));
  // The range indicator grows from the middle: with a range of 10, -10 fills the left half and
  // leaves the right one bare, and 10 does the opposite. A quarter in from either side is the
  // middle of that half. A full ctXPProgress is expected in red although CellContent is set to
  // kDone.
  const struct {
    TCellType type;
    const char* value;
    bool leftPart;  // where the pixel is read: a quarter in from the left, or from the right
    fw::TColor expected;
  } cases[] = {
      {ctProgress, "0", true, kRest},        {ctProgress, "100", true, kDone},   {ctProgress, "100", false, kDone},
      {ctXPProgress, "0", true, window},     {ctXPProgress, "100", true, fw::clRed},
      {ctRangeIndicator, "-10", true, kNegative}, {ctRangeIndicator, "-10", false, window},
      {ctRangeIndicator, "10", false, kPositive}, {ctRangeIndicator, "10", true, window},
      {ctProgressPie, "", true, window},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " value " << c.value);
    grid->SetCells(2, 2, c.value);
    TCellGraphic* graphic = Graphic(grid, 2, 2, c.type);
    // CellContent and CellIconContent hold colours here: done and rest for ctProgress, negative
    // and positive for the range indicator.
    graphic->CellContent = TCellContent::Color(c.type == ctRangeIndicator ? kNegative : kDone);
    graphic->CellIconContent = TCellContent::Color(c.type == ctRangeIndicator ? kPositive : kRest);
    graphic->CellErrFrom = 0;
    // Despite its name this is the upper end of the range and not a length: the cases further down
    // call 7 to 7 an empty range.
    graphic->CellErrLen = 100;
    graphic->CellIndex = 10;  // the range indicator's range
    MemoryBitmap& bitmap = Paint(grid);
    const fw::TRect r = grid->Cell(2, 2).rect;
    const int x = c.leftPart ? r.Left + r.Width() / 4 : r.Right - r.Width() / 4;
    EXPECT_EQ(bitmap.Pixel(x, r.Top + 5), c.expected);
    grid->RemoveCellGraphic(2, 2);
  }

  // Mended: a text that is no number, and a level bar with an empty range, draw as 0 instead of raising
  // out of the paint.
  const struct {
    // A value of 0 leaves the background bare, so all four rows expect the window colour. The
    // range of 7 to 7 has a width of 0, which leaves nothing to divide by when 50 is turned into a
    // share of the bar.
    TCellType type;
    const char* value;
    int from, to;
  } zeroes[] = {{ctRangeIndicator, "abc", 0, 0}, {ctXPProgress, "50", 7, 7}, {ctXPProgress, "n/a", 0, 100},
                {ctDataImage, "x", 0, 0}};
  for (const auto& c : zeroes) {
    SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << " value " << c.value);
    grid->SetCells(2, 2, c.value);
    TCellGraphic* graphic = Graphic(grid, 2, 2, c.type);
    graphic->CellErrFrom = c.from;
    graphic->CellErrLen = c.to;
    graphic->CellIndex = 10;
    graphic->CellAngle = 3;
    MemoryBitmap& bitmap = Paint(grid);
    const fw::TRect r = grid->Cell(2, 2).rect;
    EXPECT_EQ(bitmap.Pixel(r.Left + r.Width() / 4, r.Top + 5), window);
    grid->RemoveCellGraphic(2, 2);
  }

  // A pie fills its 20-pixel disc at 100 % and leaves it empty at 0 %.
  for (int percent : {0, 100}) {
    TCellGraphic* graphic = Graphic(grid, 2, 2, ctProgressPie);
    graphic->CellContent = TCellContent::Color(kDone);
    // The pie takes its percentage from CellAngle and not from the cell's text. The pixel read
    // below is (7, 13) inside a 20-pixel disc centred on (10, 10), about 4 pixels from the centre
    // and so well within the radius of 10.
    graphic->CellAngle = percent;
    MemoryBitmap& bitmap = Paint(grid);
    const fw::TRect r = grid->Cell(2, 2).rect;
    // Placed at the top-left (left + 1, top + 1) of the content rectangle; a point inside the disc.
    EXPECT_EQ(bitmap.Pixel(r.Left + 1 + 7, r.Top + 1 + 13), percent == 0 ? window : kDone) << percent;
    grid->RemoveCellGraphic(2, 2);
  }
}

TEST_F(CellRenderersTest, CommentCornerInTheLookColourOrTheCellsOwn) {
  RenderGrid* grid = MakeGrid();
  // A CellAngle of kColorNotSet selects the look's colour; another value, 0 included, selects the
  // cell's own colour in CellIndex. The last row shows that a look without a comment colour draws
  // no corner, even when the cell has its own.
  const struct {
    fw::TColor lookColor;
    int angle;
    fw::TColor expected;
  } cases[] = {
      {fw::clRed, static_cast<int>(kColorNotSet), fw::clRed},
      {fw::clRed, 0, 0x00FF00},
      {kColorNotSet, 0, static_cast<fw::TColor>(fw::ColorToRGB(fw::clWindow))},
  };
  for (const auto& c : cases) {
    grid->ControlLook()->SetCommentColor(c.lookColor);
    TCellGraphic* graphic = Graphic(grid, 3, 4, ctComment);
    graphic->CellIndex = 0x00FF00;
    graphic->CellAngle = c.angle;
    MemoryBitmap& bitmap = Paint(grid);
    const fw::TRect r = grid->Cell(3, 4).rect;
    // The received rectangle is the content rectangle grown by 1: the corner's solid middle.
    EXPECT_EQ(bitmap.Pixel(r.Right + 1 - 3, r.Top - 1 + 1), c.expected) << std::hex << c.lookColor;
    grid->RemoveCellGraphic(3, 4);
  }
}

// ---- Backgrounds ---------------------------------------------------------------------------------------------

fw::TColor PatternColor(int x, int y) { return static_cast<fw::TColor>(RGB(x * 30, y * 40, 100)); }

TEST_F(CellRenderersTest, TiledBackgroundKeepsItsPhaseAcrossColumnsRowsAndScrolling) {
  RenderGrid* grid = MakeGrid(200, 120);
  grid->SetColCount(8);
  grid->SetRowCount(12);
  // 53 is no multiple of the tile's width of 7 and 19 no multiple of its height of 5, so tiling
  // that restarted in each cell would show a different pattern and fail.
  grid->SetColWidths(1, 53);
  grid->SetRowHeights(1, 19);
  fw::TBitmap tile;
  tile.SetSize(7, 5);
  // The largest parts are 6 * 30 = 180 and 4 * 40 = 160. Both fit in a byte, so the 35 pixels have
  // 35 different colours and a shift of even one pixel is noticed.
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) tile.Canvas()->SetPixels(x, y, PatternColor(x, y));
  }
  grid->BackGround()->SetBitmap(&tile);

  auto check = [&](int col, int row) {
    MemoryBitmap& bitmap = Paint(grid);
    const fw::TRect r = grid->Cell(col, row).rect;
    int phaseX = 0;
    // The sum starts at the first scrolling column and not at the leftmost visible one, so it is
    // independent of the scroll position. For cell (2, 2) the phases are 53 and 19, and the first
    // sample at (2, 2) expects the tile pixel (55 % 7, 21 % 5) = (6, 1).
    for (int c = grid->FixedCols(); c < col; ++c) phaseX += grid->ColWidths(c);
    int phaseY = 0;
    for (int w = grid->TBaseGrid::FixedRows(); w < row; ++w) phaseY += grid->RowHeights(w);
    // Tiles start one pixel left and above the content rectangle.
    const int right = std::min(r.Right, grid->ClientWidth());
    // Samples stop at the client's right edge, because a column may be cut off there. Steps of 3
    // down and 5 across share no factor with the tile's 5 and 7, so successive samples land on
    // different tile rows and columns.
    for (int dy = 2; dy < 12; dy += 3) {
      for (int dx = 2; r.Left - 1 + dx < right; dx += 5) {
        EXPECT_EQ(bitmap.Pixel(r.Left - 1 + dx, r.Top - 1 + dy), PatternColor((phaseX + dx) % 7, (phaseY + dy) % 5))
            << col << "," << row << " at " << dx << "," << dy;
      }
    }
  };
  check(2, 2);
  check(3, 4);
  grid->SetLeftCol(2);
  grid->SetTopRow(3);
  check(3, 4);  // scrolled: the phase still comes from the columns and rows before the cell
}

TEST_F(CellRenderersTest, GradientBackgroundInCellsAndInTheEmptyClientArea) {
  for (TBackGroundDisplay display : {bdGradientHorz, bdGradientVert}) {
    SCOPED_TRACE(display == bdGradientHorz ? "across" : "down");
    RenderGrid* grid = MakeGrid(320, 240);
    // Three columns of 60 and four rows of 22 fill only part of the 320 by 240 grid, which leaves
    // empty client area to the right and below for the second half of the test.
    grid->SetColCount(3);
    grid->SetRowCount(4);
    TBackGround* back = grid->BackGround();
    back->SetDisplay(display);
    back->SetColor(fw::clBlack);
    back->SetColorTo(fw::clWhite);
    back->SetCells(bcNormal);
    MemoryBitmap& bitmap = Paint(grid);
    const bool across = display == bdGradientHorz;

    // Inside a normal cell: a 128-band gradient between the colours the grid-wide gradient has at the
    // cell's edges, over the cell grown to its lines.
    const fw::TRect r = grid->Cell(2, 2).rect;
    // With a grid line of 1 pixel this is the content rectangle moved out by one at the left and
    // top, with right and bottom unchanged.
    const fw::TRect area{r.Left - 1, r.Top - grid->GridLineWidth(), r.Right, r.Bottom + grid->GridLineWidth() - 1};
    const int extent = across ? grid->ClientWidth() : grid->ClientHeight();
    const fw::TColor from = ColorAtPosition(fw::clBlack, fw::clWhite, 0, extent, across ? area.Left : area.Top);
    const fw::TColor to = ColorAtPosition(fw::clBlack, fw::clWhite, 0, extent, across ? area.Right : area.Bottom);
    // If both ends had the same colour, a flat fill would pass the pixel comparisons below.
    ASSERT_NE(from, to);
    MemoryBitmap cellExpected(grid->Width(), grid->Height());
    {
      fw::TCanvas canvas;
      canvas.SetHandle(cellExpected.DC());
      // The area is filled with the end colour first, so pixels that the gradient's bands might
      // leave out are expected in that colour. Drawing at the cell's own coordinates lets both
      // bitmaps be read at the same points.
      canvas.Brush()->SetColor(to);
      canvas.FillRect(area);
      ui::dropdown::DrawStepGradient(&canvas, from, to, across, area, 128);
      // The device context belongs to the memory bitmap, so the canvas lets go of it before it is
      // destroyed.
      canvas.SetHandle(nullptr);
    }
    for (const fw::TPoint p : {fw::TPoint{area.Left + 1, area.Top + 2}, fw::TPoint{area.Right - 2, area.Bottom - 2},
                               fw::TPoint{(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2}}) {
      EXPECT_EQ(bitmap.Pixel(p.X, p.Y), cellExpected.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
    }
    // A fixed cell is not covered by bcNormal.
    const fw::TRect fixed = grid->Cell(0, 2).rect;
    EXPECT_NE(bitmap.Pixel(fixed.Left + 3, fixed.Top + 3),
              ColorAtPosition(fw::clBlack, fw::clWhite, 0, extent, across ? fixed.Left : fixed.Top));

    // The empty client area: the gradient over the whole client rectangle, seen right of the last column
    // and below the last row.
    MemoryBitmap expected(grid->Width(), grid->Height());
    fw::TCanvas canvas;
    canvas.SetHandle(expected.DC());
    const fw::TRect client = grid->ClientRect();
    ui::dropdown::DrawStepGradient(&canvas, fw::clBlack, fw::clWhite, across, client, 128);
    canvas.SetHandle(nullptr);
    const fw::TRect lastCol = grid->CellRect(2, 1);
    const fw::TRect lastRow = grid->CellRect(1, 3);
    for (const fw::TPoint p : {fw::TPoint{lastCol.Right + 5, 10}, fw::TPoint{client.Right - 2, client.Bottom - 2},
                               fw::TPoint{10, lastRow.Bottom + 5}}) {
      EXPECT_EQ(bitmap.Pixel(p.X, p.Y), expected.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
    }
    // Two points along the gradient's direction must differ, which a background in one flat colour
    // would not satisfy.
    if (across) {
      EXPECT_NE(bitmap.Pixel(lastCol.Right + 5, 10), bitmap.Pixel(client.Right - 2, 10));
    } else {
      EXPECT_NE(bitmap.Pixel(10, lastRow.Bottom + 5), bitmap.Pixel(10, client.Bottom - 2));
    }
    // The second direction starts with a grid of its own, with none of this one's background
    // settings.
    grid->Free();
  }
}

TEST_F(CellRenderersTest, EmptyClientAreaShowsAFixedBitmapAndNothingForAGradientWithoutEndColour) {
  RenderGrid* grid = MakeGrid(320, 240);
  grid->SetColCount(2);
  grid->SetRowCount(3);
  fw::TBitmap picture;
  picture.SetSize(40, 30);
  picture.Canvas()->Brush()->SetColor(fw::clRed);
  picture.Canvas()->FillRect(fw::TRect{0, 0, 40, 30});
  TBackGround* back = grid->BackGround();
  back->SetBitmap(&picture);
  // A gradient is selected while a bitmap is set, and the picture must still appear, unstretched:
  // 40 by 30 at (250, 150) ends at (290, 180). The two columns and three rows end well before that
  // point.
  back->SetDisplay(bdGradientHorz);
  back->SetLeft(250);
  back->SetTop(150);
  MemoryBitmap& bitmap = Paint(grid);
  EXPECT_EQ(FindColor(bitmap, grid->ClientRect(), fw::clRed), (fw::TRect{250, 150, 290, 180}));

  back->SetBitmap(nullptr);
  // Without the bitmap the gradient display set above takes effect, but with no end colour nothing
  // may be painted in the empty area.
  back->SetColorTo(kColorNotSet);
  // This destroys the bitmap of the first paint, so the earlier reference must not be read from
  // here on.
  MemoryBitmap& plain = Paint(grid);
  EXPECT_EQ(plain.Pixel(300, 220), fw::clWhite);  // untouched paper
}

}  // namespace
}  // namespace ui::testing
