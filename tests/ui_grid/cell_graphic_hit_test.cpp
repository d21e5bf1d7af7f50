// What a click on a cell graphic hits is what the painter drew: for every graphic a user presses (check boxes,
// radio buttons, push and expand buttons, rating stars, radio group items, node glyphs, the scroll bar of a
// scroll-bar cell), in each alignment, in a plain cell, a merged area, a cell right of a hidden column and a grid
// laid out right to left. The drawn rectangles come from the grid's paint probe and are held against the pixels
// painted; the clicks and the hovering go to the grid window as mouse messages.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/controls/scroll_bar.h"
#include "framework/graphics/bitmap.h"
#include "tests/ui_grid/cell_hit_test_fixture.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui::testing {
namespace {

class CellGraphicHitTest : public CellHitTest {
 protected:
  // What the last paint put inside the box and around it (up to 3 pixels out, within the graphic's cell) lies
  // inside the box and reaches each of its sides, or comes within slack pixels of them (a round button, a star).
  void ExpectPaintedAt(TVxStringGrid* grid, const fw::TRect& box, int slack = 0) const {
    const fw::TRect cell = GraphicCell(grid);
    const fw::TRect around{std::max(box.Left - 3, cell.Left), std::max(box.Top - 3, cell.Top),
                           std::min(box.Right + 3, cell.Right), std::min(box.Bottom + 3, cell.Bottom)};
    const fw::TRect ink = PaintedBounds(*painted_, around);
    const auto fmt = [](const fw::TRect& r) {
      return std::to_string(r.Left) + "," + std::to_string(r.Top) + " - " + std::to_string(r.Right) + "," +
             std::to_string(r.Bottom);
    };
    const bool inside =
        ink.Left >= box.Left && ink.Top >= box.Top && ink.Right <= box.Right && ink.Bottom <= box.Bottom;
    const bool reaches = ink.Left - box.Left <= slack && ink.Top - box.Top <= slack &&
                         box.Right - ink.Right <= slack && box.Bottom - ink.Bottom <= slack;
    EXPECT_TRUE(inside && reaches) << "painted " << fmt(ink) << ", reported " << fmt(box);
  }

  // Clicks just inside each corner and the middle of the drawn box, which must hit, and just outside each of its
  // sides, which must not; hits counts the hits so far.
  template <class Hits>
  static void ExpectHitsExactly(TVxStringGrid* grid, const fw::TRect& box, Hits hits) {
    const int cx = (box.Left + box.Right) / 2;
    const int cy = (box.Top + box.Bottom) / 2;
    const fw::TPoint inside[] = {{box.Left, box.Top}, {box.Right - 1, box.Top}, {box.Left, box.Bottom - 1},
                                 {box.Right - 1, box.Bottom - 1}, {cx, cy}};
    const fw::TPoint outside[] = {{box.Left - 1, cy}, {box.Right, cy}, {cx, box.Top - 1}, {cx, box.Bottom}};
    for (const fw::TPoint& p : inside) {
      const int before = hits();
      Click(grid, p);
      EXPECT_EQ(hits(), before + 1) << "inside at " << p.X << "," << p.Y;
    }
    for (const fw::TPoint& p : outside) {
      const int before = hits();
      Click(grid, p);
      EXPECT_EQ(hits(), before) << "outside at " << p.X << "," << p.Y;
    }
  }

  // Moves the mouse just inside two corners and the middle of the box, where the graphic's cell must be the
  // hot button's, and just outside each of its sides, where no cell must be; with painted, the middle is also
  // painted and the face must show hot there.
  void ExpectHotExactly(HookGrid* grid, const fw::TRect& box, bool painted) {
    const int cx = (box.Left + box.Right) / 2;
    const int cy = (box.Top + box.Bottom) / 2;
    const fw::TPoint inside[] = {{box.Left, box.Top}, {box.Right - 1, box.Bottom - 1}, {cx, cy}};
    const fw::TPoint outside[] = {{box.Left - 1, cy}, {box.Right, cy}, {cx, box.Top - 1}, {cx, box.Bottom}};
    const TDisplCell owner{TDisplCol{grid->RealToDisplCol(kHitCol)}, TDisplRow{kHitRow}};
    const auto hotAt = [grid](const fw::TPoint& p) {
      SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
      return grid->Painter().Mouse().HoverButtonCell;
    };
    for (const fw::TPoint& p : inside) EXPECT_EQ(hotAt(p), owner) << "inside at " << p.X << "," << p.Y;
    if (painted) {
      hotAt(fw::TPoint{cx, cy});
      const std::vector<DrawnPart> parts = PaintedParts(grid);
      const auto face =
          std::find_if(parts.begin(), parts.end(), [](const DrawnPart& d) { return d.what == "button"; });
      EXPECT_TRUE(face != parts.end() && face->state == fsHot) << "the face is not drawn hot";
    }
    for (const fw::TPoint& p : outside) EXPECT_EQ(hotAt(p).Col, TDisplCol{-1}) << "outside at " << p.X << "," << p.Y;
    SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  }
};

// Check boxes and radio buttons stand where the cell's text alignment puts them, beside a text or alone; their own
// vertical alignment counts while the text's is the grid's.
TEST_F(CellGraphicHitTest, CheckBoxesAndRadioButtonsAreHitWhereTheyAreDrawn) {
  const struct {
    TCellType type;
    const char* drawn;
  } kinds[] = {{ctCheckBox, "frame check"}, {ctDataCheckBox, "frame check"}, {ctTriStateCheckBox, "frame check"},
               {ctRadioButton, "frame radio"}};
  const fw::TAlignment horizontal[] = {fw::taLeftJustify, fw::taCenter, fw::taRightJustify};
  const struct {
    TVAlignment text;
    TCellVAlign own;
  } vertical[] = {{vtaTop, vaTop},    {vtaTop, vaBottom}, {vtaTop, vaCenter},
                  {vtaTop, vaUnderText}, {vtaCenter, vaTop}, {vtaBottom, vaTop}};
  for (const HitLayout layout : kHitLayouts) {
    for (const auto& kind : kinds) {
      TVxStringGrid* grid = MakeGrid(layout);
      int hits = 0;
      if (kind.type == ctRadioButton) {
        grid->OnRadioButtonClick = [&hits](fw::TObject*, int, int) { ++hits; };
      } else {
        grid->OnCheckBoxClick = [&hits](fw::TObject*, int, int, bool) { ++hits; };
      }
      TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
      graphic->CellType = kind.type;
      for (const fw::TAlignment h : horizontal) {
        for (const auto& v : vertical) {
          for (const char* text : {"", "Beside"}) {
            SCOPED_TRACE(std::string(HitLayoutName(layout)) + " kind " + std::to_string(kind.type) + " h " +
                         std::to_string(h) + " v " + std::to_string(v.text) + " own " + std::to_string(v.own) +
                         " text '" + text + "'");
            graphic->CellVAlign = v.own;
            // A data check box shows no text.
            if (kind.type != ctDataCheckBox) grid->SetCells(kHitCol, kHitRow, text);
            grid->GetCellProperties(kHitCol, kHitRow)->Alignment = h;
            grid->GetCellProperties(kHitCol, kHitRow)->SetVAlignment(v.text);
            const std::vector<fw::TRect> boxes = Paint(grid, kind.drawn);
            ASSERT_EQ(boxes.size(), 1u);
            // Alone in its cell the box is all that is painted there (the round button within a pixel).
            if (*text == '\0' || kind.type == ctDataCheckBox) {
              ExpectPaintedAt(grid, boxes[0], kind.type == ctRadioButton ? 1 : 0);
            }
            ExpectHitsExactly(grid, boxes[0], [&hits] { return hits; });
          }
        }
      }
      grid->Free();
    }
  }
}

// The row check boxes of the fixed column 0 (rows chosen by check box) are hit where they are drawn, in each row,
// the header's box among them.
TEST_F(CellGraphicHitTest, RowCheckBoxesInTheFixedColumnAreHitWhereTheyAreDrawn) {
  for (const HitLayout layout : {HitLayout::Plain, HitLayout::RightToLeft}) {
    SCOPED_TRACE(HitLayoutName(layout));
    TVxStringGrid* grid = MakeGrid(layout);
    grid->MouseActions()->SetHotmailRowSelect(true);
    int hits = 0;
    grid->OnCheckBoxClick = [&hits](fw::TObject*, int, int, bool) { ++hits; };
    const std::vector<fw::TRect> boxes = Paint(grid, "frame check");
    ASSERT_EQ(boxes.size(), static_cast<size_t>(grid->RowCount()));
    for (const fw::TRect& box : boxes) ExpectHitsExactly(grid, box, [&hits] { return hits; });
    grid->Free();
  }
}

// In each look's style the box is hit as the style draws it: a glyph bitmap larger than the check size too.
TEST_F(CellGraphicHitTest, CheckBoxesAreHitAsEachStyleDrawsThem) {
  const struct {
    TControlStyle style;
    const char* drawn;  // the name the style's drawing reports
  } styles[] = {{TControlStyle::csClassic, "frame check"}, {TControlStyle::csFlat, "frame check"},
                {TControlStyle::csWinXP, "ASGCHK06"},      {TControlStyle::csNRV, "ASGCHK02"},
                {TControlStyle::csVelkar, "velkar check"}};
  for (const auto& look : styles) {
    for (const fw::TAlignment h : {fw::taLeftJustify, fw::taCenter, fw::taRightJustify}) {
      for (const HitLayout layout : {HitLayout::Plain, HitLayout::RightToLeft}) {
        SCOPED_TRACE(std::string(HitLayoutName(layout)) + " " + look.drawn + " h " + std::to_string(h));
        TVxStringGrid* grid = MakeGrid(layout);
        grid->ControlLook()->SetControlStyle(look.style);
        int hits = 0;
        grid->OnCheckBoxClick = [&hits](fw::TObject*, int, int, bool) { ++hits; };
        TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
        graphic->CellType = ctCheckBox;
        grid->GetCellProperties(kHitCol, kHitRow)->Alignment = h;
        const std::vector<fw::TRect> boxes = Paint(grid, look.drawn);
        ASSERT_EQ(boxes.size(), 1u);
        // What shows of it: the NRV bitmap, larger than the check size, reaches past a right-aligned cell's edge.
        const fw::TRect cell = grid->CellRect(kHitCol, kHitRow);
        const fw::TRect shown{std::max(boxes[0].Left, cell.Left), std::max(boxes[0].Top, cell.Top),
                              std::min(boxes[0].Right, cell.Right), std::min(boxes[0].Bottom, cell.Bottom)};
        ExpectHitsExactly(grid, shown, [&hits] { return hits; });
        grid->Free();
      }
    }
  }
}

// Push buttons stand by their own alignments, beside the text where they are told to; the expand button at the
// cell's top right. A button shows hot under the mouse exactly where it is hit.
TEST_F(CellGraphicHitTest, PushAndExpandButtonsAreHitWhereTheirFacesAreDrawn) {
  const TCellHAlign horizontal[] = {haLeft, haRight, haCenter, haFull, haBeforeText, haAfterText};
  const TCellVAlign vertical[] = {vaTop, vaBottom, vaCenter, vaFull, vaUnderText};
  const struct {
    const char* text;
    fw::TAlignment align;
  } texts[] = {{"", fw::taLeftJustify}, {"Text", fw::taLeftJustify}, {"Text", fw::taRightJustify}};
  for (const HitLayout layout : kHitLayouts) {
    for (const TCellType type : {ctButton, ctBitButton, ctExpand}) {
      HookGrid* grid = MakeGrid(layout);
      int hits = 0;
      grid->OnButtonClick = [&hits](fw::TObject*, int, int) { ++hits; };
      grid->OnExpandClick = [&hits](fw::TObject*, int, int, bool) { ++hits; };
      TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
      graphic->CellType = type;
      graphic->CellIndex = (18 << 16) | 40;
      graphic->CellText = "Go";
      if (type == ctExpand) {
        // Expanded or not, the row keeps its height.
        graphic->CellAngle = grid->RowHeights(kHitRow);
        graphic->CellIndex = grid->RowHeights(kHitRow);
      }
      // The expand button stands at the top right whatever the alignments say.
      const size_t hCount = type == ctExpand ? 1 : std::size(horizontal);
      const size_t vCount = type == ctExpand ? 1 : std::size(vertical);
      for (size_t hi = 0; hi < hCount; ++hi) {
        for (size_t vi = 0; vi < vCount; ++vi) {
          for (const auto& text : texts) {
            SCOPED_TRACE(std::string(HitLayoutName(layout)) + " kind " + std::to_string(type) + " h " +
                         std::to_string(horizontal[hi]) + " v " + std::to_string(vertical[vi]) + " text '" +
                         text.text + "' " + std::to_string(text.align));
            graphic->CellHAlign = horizontal[hi];
            graphic->CellVAlign = vertical[vi];
            grid->SetCells(kHitCol, kHitRow, text.text);
            grid->GetCellProperties(kHitCol, kHitRow)->Alignment = text.align;
            const std::vector<fw::TRect> faces = Paint(grid, "button");
            ASSERT_EQ(faces.size(), 1u);
            if (*text.text == '\0') ExpectPaintedAt(grid, faces[0]);
            ExpectHitsExactly(grid, faces[0], [&hits] { return hits; });
            ExpectHotExactly(grid, faces[0], *text.text == '\0');
          }
        }
      }
      grid->Free();
    }
  }
}

// A double click on a push button's face belongs to the button, also where the face lies in the covered part of
// a merged area; beside the face the grid takes it as a double click of its own.
TEST_F(CellGraphicHitTest, ADoubleClickOnAButtonsFaceIsTheButtons) {
  for (const HitLayout layout : kHitLayouts) {
    for (const TCellVAlign v : {vaTop, vaBottom}) {
      SCOPED_TRACE(std::string(HitLayoutName(layout)) + " v " + std::to_string(v));
      TVxStringGrid* grid = MakeGrid(layout);
      int gridDoubleClicks = 0;
      grid->OnDblClick = [&gridDoubleClicks](fw::TObject*) { ++gridDoubleClicks; };
      TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
      graphic->CellType = ctButton;
      graphic->CellIndex = (18 << 16) | 40;
      graphic->CellVAlign = v;
      const std::vector<fw::TRect> faces = Paint(grid, "button");
      ASSERT_EQ(faces.size(), 1u);
      const fw::TRect& face = faces[0];
      const auto doubleClick = [grid](int x, int y) {
        const LPARAM point = MAKELPARAM(x, y);
        SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, point);
        SendMessageA(grid->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, point);
        grid->HideCellEditor();
      };
      doubleClick((face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2);
      EXPECT_EQ(gridDoubleClicks, 0) << "on the face";
      doubleClick(face.Right + 2, (face.Top + face.Bottom) / 2);
      EXPECT_EQ(gridDoubleClicks, 1) << "beside the face";
      grid->Free();
    }
  }
}

// Each half of a drawn star is half a point: the left part of star i gives i - 0.5, its right end i, wherever
// the stars stand.
TEST_F(CellGraphicHitTest, RatingStarsGiveTheValueOfTheStarUnderThePress) {
  for (const HitLayout layout : kHitLayouts) {
    for (const TCellHAlign h : {haLeft, haCenter, haRight}) {
      SCOPED_TRACE(std::string(HitLayoutName(layout)) + " h " + std::to_string(h));
      TVxStringGrid* grid = MakeGrid(layout);
      TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
      graphic->CellType = ctRating;
      graphic->CellAngle = 4;
      graphic->CellHAlign = h;
      graphic->CellVAlign = vaCenter;
      graphic->CellContent = TCellContent::Color(0xC0C0C0);
      graphic->CellIndex = 0x00D7FF;
      std::vector<fw::TRect> stars = Paint(grid, "star empty");
      ASSERT_EQ(stars.size(), 4u);
      // A star's outline takes the pixel at its box's right edge too (its tips lie 8 pixels either side of the
      // centre), and reaches down to 2 pixels above the box's bottom.
      ExpectPaintedAt(grid, fw::TRect{stars[0].Left, stars[0].Top, stars[3].Right + 1, stars[3].Bottom}, 2);
      for (int i = 1; i <= 4; ++i) {
        const fw::TRect& star = stars[static_cast<size_t>(i - 1)];
        const int y = (star.Top + star.Bottom) / 2;
        Click(grid, fw::TPoint{star.Left + 4, y});
        EXPECT_DOUBLE_EQ(static_cast<double>(grid->GetFloats(kHitCol, kHitRow)), i - 0.5) << "left part of star " << i;
        Click(grid, fw::TPoint{star.Right - 1, y});
        EXPECT_DOUBLE_EQ(static_cast<double>(grid->GetFloats(kHitCol, kHitRow)), i) << "right end of star " << i;
      }
      grid->Free();
    }
  }
}

// A press on an item's drawn button picks that item, side by side and stacked.
TEST_F(CellGraphicHitTest, RadioGroupItemsArePickedByTheirDrawnButtons) {
  for (const HitLayout layout : kHitLayouts) {
    for (const bool sideBySide : {true, false}) {
      SCOPED_TRACE(std::string(HitLayoutName(layout)) + (sideBySide ? " side by side" : " stacked"));
      TVxStringGrid* grid = MakeGrid(layout);
      for (int row = 0; row < grid->RowCount(); ++row) grid->SetRowHeights(row, 60);
      std::vector<int> picked;
      grid->OnRadioClick = [&picked](fw::TObject*, int, int, int index) { picked.push_back(index); };
      TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
      graphic->CellType = ctRadio;
      auto* items = new fw::TStringList();
      items->Add("A");
      items->Add("Bb");
      items->Add("Ccc");
      graphic->CellContent = items;
      graphic->CellCreated = true;
      graphic->CellBoolean = sideBySide;
      const std::vector<fw::TRect> buttons = Paint(grid, "frame radio");
      ASSERT_EQ(buttons.size(), 3u);
      std::vector<int> expected;
      for (int i = 0; i < 3; ++i) {
        const fw::TRect& b = buttons[static_cast<size_t>(i)];
        std::vector<fw::TPoint> points{fw::TPoint{b.Left, b.Top}, fw::TPoint{b.Right - 1, b.Bottom - 1}};
        // Side by side an item's text runs up to the next item's button: its last pixels pick the item too.
        if (sideBySide && i < 2) points.push_back(fw::TPoint{buttons[static_cast<size_t>(i + 1)].Left - 2, b.Top});
        for (const fw::TPoint& p : points) {
          Click(grid, p);
          expected.push_back(i);
        }
      }
      EXPECT_EQ(picked, expected);
      grid->Free();
    }
  }
}

// A scroll-bar cell's live bar, shown under the mouse, covers the bar the painter draws, over any cell of a merged
// area too.
TEST_F(CellGraphicHitTest, TheLiveScrollBarStandsWhereTheCellsBarIsDrawn) {
  for (const HitLayout layout : kHitLayouts) {
    SCOPED_TRACE(HitLayoutName(layout));
    TVxStringGrid* grid = MakeGrid(layout);
    TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
    graphic->CellType = ctScrollbar;
    grid->SetScrollBarRange(kHitCol, kHitRow, TScrollBarRange{2, 10});
    const std::vector<fw::TRect> bars = Paint(grid, "cell scroll bar");
    ASSERT_EQ(bars.size(), 1u);
    std::vector<fw::TPoint> over{{bars[0].Left - 20, bars[0].Top + 5}};
    // The area's covered cell below its base.
    if (layout == HitLayout::Merged) over.push_back(fw::TPoint{bars[0].Left - 20, bars[0].Bottom - 5});
    for (const fw::TPoint& p : over) {
      SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
      ASSERT_TRUE(grid->CellScrollBar()->Visible()) << p.X << "," << p.Y;
      EXPECT_EQ(grid->CellScrollBar()->BoundsRect(), bars[0]) << p.X << "," << p.Y;
      SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    }
    grid->Free();
  }
}

// A node's glyph, in each node look and at two levels, is hit across the columns it is drawn in (a node press
// reads only the point's x).
TEST_F(CellGraphicHitTest, NodeGlyphsAreHitWhereTheyAreDrawn) {
  const struct {
    TNodeType type;
    const char* drawn;
  } looks[] = {{cnFlat, "node box"}, {cn3D, "node box"}, {cnXP, "XPNODEO"}, {cnLeaf, "ASGLEAFOPEN"},
               {cnGlyph, "node glyph"}};
  fw::TBitmap glyph;
  glyph.SetSize(14, 14);
  for (const auto& look : looks) {
    for (const HitLayout layout : {HitLayout::Plain, HitLayout::RightToLeft}) {
      SCOPED_TRACE(std::string(HitLayoutName(layout)) + " " + look.drawn + " look " + std::to_string(look.type));
      TVxStringGrid* grid = MakeGrid(layout);
      grid->MouseActions()->SetPreciseNodeClick(true);
      grid->CellNode()->SetNodeType(look.type);
      grid->CellNode()->SetExpandGlyph(&glyph);
      grid->CellNode()->SetContractGlyph(&glyph);
      grid->AddNode(1, 4);  // level 1, with the level 2 node of rows 2 and 3 in it
      grid->AddNode(2, 2);
      int hits = 0;
      // The press is counted and refused, so the tree stays as drawn.
      grid->OnBeforeContractNode = [&hits](fw::TObject*, int, int, bool& allow) {
        ++hits;
        allow = false;
      };
      const std::vector<fw::TRect> glyphs = Paint(grid, look.drawn);
      ASSERT_EQ(glyphs.size(), 2u);
      for (const fw::TRect& box : glyphs) {
        const int y = (box.Top + box.Bottom) / 2;
        for (const int x : {box.Left, box.Right - 1}) {
          const int before = hits;
          Click(grid, fw::TPoint{x, y});
          EXPECT_EQ(hits, before + 1) << "inside at " << x << "," << y;
        }
        for (const int x : {box.Left - 1, box.Right}) {
          const int before = hits;
          Click(grid, fw::TPoint{x, y});
          EXPECT_EQ(hits, before) << "outside at " << x << "," << y;
        }
      }
      grid->Free();
    }
  }
}

}  // namespace
}  // namespace ui::testing
