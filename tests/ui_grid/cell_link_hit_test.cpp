// A link in a cell's HTML text is hit where it is painted: the hand cursor shows, and a click fires the anchor
// event, exactly over the link's painted pixels and not beside them, in a plain cell, beside each kind of
// graphic that takes room from the text, with a check box, under the header's sort mark and beside its filter
// button, left of the always-visible drop-down button, in each alignment, in a merged area and right of a hidden
// column; and a hovered link shows underlined where it is hit. The link is found in the painted picture by its
// colour; the mouse goes to the grid window as messages.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/graphics/bitmap.h"
#include "tests/ui_grid/cell_hit_test_fixture.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// The links' colour, which nothing else in the grid paints with.
constexpr fw::TColor kLinkColor = 0x2000C0;

// The bounds of the pixels of a colour inside area; empty when there are none.
fw::TRect InkBounds(const MemoryBitmap& bitmap, const fw::TRect& area, fw::TColor color) {
  fw::TRect bounds{area.Right, area.Bottom, area.Left, area.Top};
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (bitmap.Pixel(x, y) != color) continue;
      bounds = fw::TRect{std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                         std::max(bounds.Bottom, y + 1)};
    }
  }
  return bounds.Left < bounds.Right ? bounds : fw::TRect{};
}

std::string Format(const fw::TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " - " + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// A cell's HTML, the row it stands in and what else the cell or the grid shows around it.
struct LinkCase {
  const char* name;
  const char* text;
  int row;
  std::function<void(TVxStringGrid*)> around;
};

// The cell's graphic for a case, beside the text.
std::function<void(TVxStringGrid*)> Beside(TCellType type, TCellHAlign h, TCellVAlign v = vaTop,
                                           fw::TBitmap* bitmap = nullptr) {
  return [=](TVxStringGrid* grid) {
    TCellGraphic* graphic = grid->CreateCellGraphic(kHitCol, kHitRow);
    graphic->CellType = type;
    graphic->CellHAlign = h;
    graphic->CellVAlign = v;
    graphic->CellIndex = (18 << 16) | 30;  // a button's size
    if (bitmap != nullptr) graphic->CellContent = bitmap;
    if (type == ctProgressPie) {
      graphic->CellContent = TCellContent::Color(0x808080);
      graphic->CellAngle = 40;
    }
  };
}

class CellLinkHitTest : public CellHitTest {
 protected:
  TVxStringGrid* MakeLinkGrid(HitLayout layout, const LinkCase& c) {
    TVxStringGrid* grid = MakeGrid(layout);
    grid->URLColor = kLinkColor;
    grid->AnchorHint = true;
    grid->SetCells(kHitCol, c.row, c.text);
    if (c.around) c.around(grid);
    return grid;
  }

  // The link as painted in the cell at real column kHitCol, row: the pixels in the links' colour.
  fw::TRect PaintedLink(TVxStringGrid* grid, int row) {
    PaintedParts(grid);
    const fw::TRect cell = grid->CellRectEx(grid->RealToDisplCol(kHitCol), row);
    return InkBounds(*painted_, cell, kLinkColor);
  }

  static bool HandAt(TVxStringGrid* grid, const fw::TPoint& p) {
    SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(p.X, p.Y));
    const bool hand = grid->Cursor() == TGridInput::AnchorCursor;
    SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    return hand;
  }

  static bool AnchorHintAt(TVxStringGrid* grid, const fw::TPoint& p) {
    fw::THintInfo info;
    info.HintControl = grid;
    info.CursorPos = p;
    grid->Perform(fw::CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    return info.HintStr == "go";
  }
};

// The hand, a click's anchor event and the anchor's hint over the painted link: just inside each side of it and
// in its middle, and not just outside its sides or a little above it (the link of a cell's last line is hit all
// the way down its cell).
TEST_F(CellLinkHitTest, ALinkIsHitExactlyWhereItIsPainted) {
  static fw::TBitmap bitmap;
  bitmap.SetSize(20, 16);
  const char* const kLeft = "<a href=\"go\">Link here</a>";
  const char* const kCentre = "<P align=\"center\"><a href=\"go\">Link here</a></P>";
  const char* const kRight = "<P align=\"right\"><a href=\"go\">Link here</a></P>";
  const LinkCase cases[] = {
      {"alone, left", kLeft, kHitRow, nullptr},
      {"alone, centred", kCentre, kHitRow, nullptr},
      {"alone, right", kRight, kHitRow, nullptr},
      {"after a text", "Go to <a href=\"go\">the link</a> now", kHitRow, nullptr},
      {"with a check box", kCentre, kHitRow, Beside(ctCheckBox, haLeft)},
      // The box is drawn over the start of the link: what shows of the link is the link's, the box the box's.
      {"partly under a check box", kLeft, kHitRow, Beside(ctCheckBox, haLeft)},
      {"after a check box", kLeft, kHitRow, Beside(ctCheckBox, haBeforeText)},
      {"after a bitmap", kLeft, kHitRow, Beside(ctBitmap, haBeforeText, vaTop, &bitmap)},
      {"before a bitmap", kRight, kHitRow, Beside(ctBitmap, haAfterText, vaTop, &bitmap)},
      {"under a bitmap", kLeft, kHitRow, Beside(ctBitmap, haLeft, vaAboveText, &bitmap)},
      {"after a button", kLeft, kHitRow, Beside(ctButton, haBeforeText)},
      {"after a radio button", kLeft, kHitRow, Beside(ctRadioButton, haBeforeText)},
      {"before a progress pie", kRight, kHitRow, Beside(ctProgressPie, haAfterText)},
      {"left of the drop-down button", kRight, kHitRow,
       [](TVxStringGrid* grid) {
         grid->ControlLook()->SetDropDownAlwaysVisible(true);
         grid->OnHasComboBox = [](fw::TObject*, int col, int row, bool& has) {
           has = col == kHitCol && row == kHitRow;
         };
       }},
      {"in the header, beside the sort mark", kRight, 0,
       [](TVxStringGrid* grid) {
         grid->SortSettings()->Column = kHitCol;
         grid->SortSettings()->SetShow(true);
       }},
      {"in the header, beside the filter button", kRight, 0,
       [](TVxStringGrid* grid) {
         grid->FilterDropDownAuto = true;
         grid->SetCells(kHitCol, 3, "one");
         grid->SetCells(kHitCol, 4, "two");
       }},
  };
  for (const HitLayout layout : {HitLayout::Plain, HitLayout::Merged, HitLayout::BesideHidden}) {
    for (const LinkCase& c : cases) {
      SCOPED_TRACE(std::string(HitLayoutName(layout)) + ", " + c.name);
      TVxStringGrid* grid = MakeLinkGrid(layout, c);
      int clicks = 0;
      grid->OnAnchorClick = [&clicks](fw::TObject*, int, int, const std::string& anchor, bool& autoHandle) {
        if (anchor == "go") ++clicks;
        autoHandle = false;
      };
      const fw::TRect ink = PaintedLink(grid, c.row);
      ASSERT_LT(ink.Left, ink.Right) << "no link painted";
      const int cx = (ink.Left + ink.Right) / 2;
      const int cy = (ink.Top + ink.Bottom) / 2;
      const struct {
        fw::TPoint at;
        bool hits;
      } probes[] = {{{ink.Left, cy}, true},      {{ink.Right - 1, cy}, true}, {{cx, ink.Top}, true},
                    {{cx, ink.Bottom - 1}, true}, {{cx, cy}, true},            {{ink.Left - 1, cy}, false},
                    {{ink.Right + 1, cy}, false}, {{cx, ink.Top - 3}, false}};
      for (const auto& probe : probes) {
        const std::string at = "painted " + Format(ink) + (probe.hits ? ", inside at " : ", outside at ") +
                               std::to_string(probe.at.X) + "," + std::to_string(probe.at.Y);
        EXPECT_EQ(HandAt(grid, probe.at), probe.hits) << at;
        EXPECT_EQ(AnchorHintAt(grid, probe.at), probe.hits) << at;
        const int before = clicks;
        Click(grid, probe.at);
        EXPECT_EQ(clicks, before + (probe.hits ? 1 : 0)) << at;
      }
      grid->Free();
    }
  }
}

// A link after a run of many plain words starts where their ink ends: none of the words' pixels lies over the
// link, the gap between them is the blank between them, and the link is hit over its first pixels; in a cell
// the line fits and, wrapped, in one it does not. A bold text and a few words likewise.
TEST_F(CellLinkHitTest, ALinkAfterManyWordsStartsWhereTheyEnd) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "fill ";
  std::string seventeen = ten;
  for (int i = 0; i < 7; ++i) seventeen += "fill ";
  const std::string link = "<a href=\"go\">omega</a>";
  const std::string texts[] = {ten + link, seventeen + link, "<b>" + ten + "</b>" + link,
                               "Go first or second now " + link};
  fw::testing::MemoryBitmap scratch(8, 8);
  fw::TCanvas measure;
  measure.SetHandle(scratch.DC());
  for (const std::string& text : texts) {
    for (const bool fits : {true, false}) {
      SCOPED_TRACE(text + (fits ? ", on one line" : ", wrapped in a narrow cell"));
      TVxStringGrid* grid = MakeLinkGrid(HitLayout::Plain, {"words", text.c_str(), kHitRow, nullptr});
      grid->SetColWidths(kHitCol, fits ? 330 : 120);
      grid->EnhTextSize = !fits;
      measure.Font()->Assign(grid->Font());
      const int blank = measure.TextWidth(" ");
      const fw::TRect ink = PaintedLink(grid, kHitRow);
      ASSERT_LT(ink.Left, ink.Right) << "no link painted";
      // The words' pixels on the link's line: those nearer the text's black than the link's colour or the cell's.
      const auto distance = [](fw::TColor a, fw::TColor b) {
        const auto channel = [&](int shift) { return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)); };
        return channel(0) + channel(8) + channel(16);
      };
      const fw::TRect cell = grid->CellRectEx(grid->RealToDisplCol(kHitCol), kHitRow);
      int wordsEnd = -1;
      int overLink = 0;
      for (int y = ink.Top; y < ink.Bottom; ++y) {
        for (int x = cell.Left; x < cell.Right; ++x) {
          const fw::TColor c = painted_->Pixel(x, y);
          if (distance(c, fw::clBlack) >= std::min(distance(c, kLinkColor), distance(c, kBackground))) continue;
          if (x < ink.Left) wordsEnd = std::max(wordsEnd, x + 1);
          else if (x < ink.Right) ++overLink;
        }
      }
      EXPECT_EQ(overLink, 0) << "word pixels over the link painted " << Format(ink);
      if (wordsEnd < 0) {
        EXPECT_LE(ink.Left - cell.Left, 4) << "a link alone on its line starts it";
      } else {
        EXPECT_LE(ink.Left - wordsEnd, blank + 2)
            << "the words end at " << wordsEnd << ", the link starts at " << ink.Left;
      }
      EXPECT_TRUE(HandAt(grid, {ink.Left, (ink.Top + ink.Bottom) / 2}));
      EXPECT_TRUE(HandAt(grid, {(ink.Left + ink.Right) / 2, (ink.Top + ink.Bottom) / 2}));
      grid->Free();
    }
  }
  measure.SetHandle(nullptr);
}

// With the underline on hover only the link under the mouse is underlined: a right-aligned link of a merged area
// stands over the area's covered column, and shows underlined there as it does in a plain cell.
TEST_F(CellLinkHitTest, AHoveredLinkShowsWhereItIsHit) {
  const LinkCase right{"right", "<P align=\"right\"><a href=\"go\">Link here</a></P>", kHitRow, nullptr};
  for (const HitLayout layout : {HitLayout::Plain, HitLayout::Merged}) {
    SCOPED_TRACE(HitLayoutName(layout));
    TVxStringGrid* grid = MakeLinkGrid(layout, right);
    const fw::TRect ink = PaintedLink(grid, kHitRow);
    ASSERT_LT(ink.Left, ink.Right) << "no link painted";
    grid->URLUnderlineOnHover = true;
    EXPECT_NE(PaintedLink(grid, kHitRow), ink) << "underlined before it is hovered";
    SendMessageA(grid->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM((ink.Left + ink.Right) / 2, (ink.Top + ink.Bottom) / 2));
    EXPECT_EQ(PaintedLink(grid, kHitRow), ink);
    grid->Free();
  }
}

}  // namespace
}  // namespace ui::testing
