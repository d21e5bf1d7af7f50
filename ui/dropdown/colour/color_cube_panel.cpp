// The hexagon colour cube: its cells, painting, hit rule and mouse.
#include "ui/dropdown/colour/color_cube_panel.h"

#include <windows.h>

#include <array>
#include <cstdio>

#include "framework/forms/application.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

// The cells row by row, left to right, 0x00BBGGRR.
constexpr std::array<fw::TColor, TVxColorCubePanel::kCellCount> kCubeColors = {
    0x663300, 0x996633, 0xCC6633, 0x993300, 0x990000, 0xCC0000, 0x660000,
    0x666600, 0x996600, 0xCC9900, 0xCC6600, 0xCC3300, 0xFF0000, 0xFF3333, 0x993333,
    0x808000, 0x999900, 0xCCCC33, 0xFFCC00, 0xFF9900, 0xFF6600, 0xFF6633, 0xCC3333, 0x996666,
    0x669933, 0x99CC00, 0xCCFF00, 0xFFFF00, 0xFFCC33, 0xFF9933, 0xFF9966, 0xFF6666, 0xFF0066, 0xCC0066,
    0x339933, 0x66CC00, 0x99FF00, 0xCCFF66, 0xFFFF66, 0xFFCC66, 0xFFCC99, 0xFF9999, 0xFF6699, 0xFF3399, 0xFF0099,
    0x006600, 0x00CC00, 0x00FF00, 0x99FF66, 0xCCFF99, 0xFFFFCC, 0xFFECCC, 0xFFCCCC, 0xFF99CC, 0xFF66CC, 0xFF00CC,
    0xCC0099,
    0x003300, 0x008000, 0x33CC33, 0x66FF66, 0x99FF99, 0xCCFFCC, 0xFFFFFF, 0xFFCCFF, 0xFF99FF, 0xFF66FF, 0xFF00FF,
    0xCC00CC, 0x660066,
    0x006633, 0x009900, 0x33FF66, 0x66FF99, 0x99FFCC, 0xCCFFFF, 0xCCCCFF, 0xCC99FF, 0xCC66FF, 0xCC33FF, 0x9900CC,
    0x800080,
    0x003333, 0x009966, 0x33FF99, 0x66FFCC, 0x99FFFF, 0x99CCFF, 0x9999FF, 0x9966FF, 0x9933FF, 0x9933CC, 0x990099,
    0x336666, 0x00CC99, 0x33FFCC, 0x66FFFF, 0x66CCFF, 0x6699FF, 0x807CFF, 0x6600FF, 0x9300D6, 0x663399,
    0x008080, 0x00CCCC, 0x00FFFF, 0x00CCFF, 0x3399FF, 0x0066FF, 0x5050FF, 0x6600CC, 0x330066,
    0x336699, 0x0099CC, 0x0099FF, 0x0066CC, 0x0033FF, 0x0000FF, 0x0000CC, 0x330099,
    0x003366, 0x006699, 0x0033CC, 0x003399, 0x000099, 0x000080, 0x2100A5,
};

}  // namespace

// The cells are filled here because painting and hit testing read them without a check. The
// panel's size is not set until ResetCube runs.
TVxColorCubePanel::TVxColorCubePanel(fw::TComponent* AOwner) : TVxCustomColorSelectorPanel(AOwner) {
  BuildCube();
  SetShowRGBHint(true);
}

void TVxColorCubePanel::SetSelectedColor(fw::TColor Value) {
  selectedColor_ = Value;
  // Cleared first, so a colour that no cell has leaves nothing marked, although selectedColor_
  // still holds it.
  selectedCell_ = -1;
  for (int n = 1; n <= kCellCount; ++n) {
    if (Cell(n).Color == Value) {
      selectedCell_ = n;
      return;
    }
  }
}

void TVxColorCubePanel::SetShowRGBHint(bool Value) {
  showRGBHint_ = Value;
  SetShowHint(Value);
}

// Rows grow from 7 cells to 13 and shrink back to 7, which makes 70 cells in the first seven rows
// and 57 in the other six. That sum has to equal kCellCount, since index runs through cells_ and
// kCubeColors without a bounds check.
void TVxColorCubePanel::BuildCube() {
  halfWidth_ = 6;
  unit_ = 3;
  size_t index = 0;
  for (int r = 1; r <= 13; ++r) {
    const int count = r <= 7 ? 6 + r : 20 - r;
    // Each row starts half a cell (6) further left until row 7 and then moves right again: 55 in
    // row 1, 19 in row 7, 55 in row 13. This shift makes the rows interlock.
    const int firstX = r <= 7 ? 55 - 6 * (r - 1) : 19 + 6 * (r - 7);
    const int y = 20 + 10 * (r - 1);
    for (int i = 0; i < count; ++i, ++index) {
      cells_[index] = TCubeCell{firstX + i * 2 * halfWidth_, y, kCubeColors[index]};
    }
  }
}

void TVxColorCubePanel::ResetCube() {
  hotCell_ = -1;
  // The size centres the comb: the middle cell, number 64, lies at (91, 80). The selection is
  // kept.
  SetBounds(Left(), Top(), 182, 160);
}

int TVxColorCubePanel::CellAt(int X, int Y) const {
  for (int n = 1; n <= kCellCount; ++n) {
    const int dx = X - Cell(n).X;
    const int dy = Y - Cell(n).Y;
    // Tests a circle rather than the hexagon. A corner 6 across and 3 down gives 36 + 9 = 45, more
    // than 36, and misses. Halfway between cells 1 and 2, at (61, 20), both give 36 and the lower
    // number wins.
    if (dx * dx + dy * dy <= halfWidth_ * halfWidth_) return n;
  }
  return -1;
}

// ---- painting ----

namespace {

// B is half the width and A a quarter of the height, with corners pointing up and down: 6 and 3
// give a shape 12 wide and 12 high.
void Hexagon(fw::TCanvas* Canvas, int X, int Y, int B, int A) {
  const fw::TPoint points[] = {{X - B, Y - A}, {X, Y - 2 * A}, {X + B, Y - A},
                               {X + B, Y + A}, {X, Y + 2 * A}, {X - B, Y + A}};
  Canvas->Polygon(points);
}

}  // namespace

void TVxColorCubePanel::DrawCell(int Number, fw::TCanvas* Canvas) {
  if (Number < 1 || Number > kCellCount || Canvas == nullptr) return;
  const TCubeCell& cell = Cell(Number);
  Canvas->Brush()->SetStyle(fw::bsSolid);
  Canvas->Brush()->SetColor(cell.Color);
  Canvas->Pen()->SetColor(cell.Color);
  Hexagon(Canvas, cell.X, cell.Y, halfWidth_, unit_);
  // Draws two rings inside the cell, the given colour outside and white within. The clear brush
  // keeps the cell's fill visible.
  const auto outline = [&](fw::TColor Outer) {
    Canvas->Brush()->SetStyle(fw::bsClear);
    Canvas->Pen()->SetColor(Outer);
    Hexagon(Canvas, cell.X, cell.Y, halfWidth_ - 1, unit_);
    Canvas->Pen()->SetColor(0xFFFFFF);
    Hexagon(Canvas, cell.X, cell.Y, halfWidth_ - 2, unit_ - 1);
  };
  if (Number == hotCell_) outline(0x0000FF);
  // Comes after the hot outline, so a cell that is both hot and selected shows the black ring.
  if (Number == selectedCell_) outline(0x000000);
}

// Redraws a single cell at once instead of invalidating the panel. Since the rings lie inside the
// cell, filling it again also removes an old outline; the caller must update hotCell_ or
// selectedCell_ first, because DrawCell reads them.
void TVxColorCubePanel::DrawCellOnWindow(int Number) {
  DrawOnWindow([&](fw::TCanvas* Canvas) { DrawCell(Number, Canvas); });
}

void TVxColorCubePanel::Paint() {
  TVxCustomColorSelectorPanel::Paint();
  for (int n = 1; n <= kCellCount; ++n) DrawCell(n, Canvas());
}

// ---- mouse ----

void TVxColorCubePanel::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseDown(Button, Shift, X, Y);
  const int cell = CellAt(X, Y);
  if (cell < 0) return;
  if (selectedCell_ > 0) {
    const int previous = selectedCell_;
    // Cleared before the redraw, or DrawCell would outline the old cell again.
    selectedCell_ = -1;
    DrawCellOnWindow(previous);
  }
  selectedCell_ = cell;
  selectedColor_ = Cell(cell).Color;
  DrawCellOnWindow(cell);
  // Fired last, so a handler already finds the new cell and colour. Pressing the selected cell
  // again fires it too.
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TVxColorCubePanel::MouseMove(fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseMove(Shift, X, Y);
  const int cell = CellAt(X, Y);
  if (cell < 0) {
    // The hot marker stays where it was.
    if (showRGBHint_) {
      SetHint("");
      if (fw::Application != nullptr) fw::Application->CancelHint();
    }
    return;
  }
  // Moves within the hot cell end here, which avoids redrawing the cell and resetting the hint at
  // every mouse step.
  if (cell == hotCell_) return;
  if (hotCell_ > 0) {
    const int previous = hotCell_;
    hotCell_ = -1;
    DrawCellOnWindow(previous);
  }
  hotCell_ = cell;
  DrawCellOnWindow(cell);
  if (showRGBHint_) {
    // The lowest byte is red. Cell 1 holds 0x663300, so its hint reads red 0, green 51 and blue
    // 102.
    const fw::TColor color = Cell(cell).Color;
    char text[64];
    std::snprintf(text, sizeof text, "Red: %d,  Green: %d,  Blue: %d", static_cast<int>(color & 0xFF),
                  static_cast<int>((color >> 8) & 0xFF), static_cast<int>((color >> 16) & 0xFF));
    SetHint(text);
    // Takes down a hint that may still show the previous cell's values.
    if (fw::Application != nullptr) fw::Application->CancelHint();
  }
}

void TVxColorCubePanel::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseUp(Button, Shift, X, Y);
  // Needs no cell under the pointer: a release over a gap between the cells is reported as well.
  dropdown::FireEvent(dropdown::Completed(), OnPanelMouseUp, this);
}

}  // namespace ui
