// A rich-text cell: the cell's text laid out by the grid's hidden rich-edit renderer straight onto the
// canvas, inside the cell margins.
#include <windows.h>
#include <richedit.h>

#include "framework/controls/rich_edit.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/round_to_int.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

constexpr int kTwipsPerInch = 1440;

// Device pixels to twips, halves to even.
int ToTwips(double pixels, int pixelsPerInch) {
  // Twips are 1/1440 inch, so 10 pixels at 96 per inch give 10 * 1440 / 96 = 150.
  return RoundToInt(pixels * kTwipsPerInch / static_cast<double>(pixelsPerInch));
}

}  // namespace

void TVxStringGrid::DrawRichTextCell(int col, int row, const fw::TRect& rect, fw::TCanvas* canvas) {
  if (ComponentState().Contains(fw::csDesigning)) return;
  TVxRichEdit* renderer = GetRichRenderer();
  if (renderer == nullptr) return;
  CellToRich(col, row, renderer);
  HWND window = renderer->Handle();
  SendMessageA(window, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(GetSysColor(COLOR_WINDOW)));
  HDC dc = canvas->Handle();

  const fw::TGridRect selection = Selection();
  const int displayCol = RealToDisplCol(col);
  // The selection counts displayed columns while col is a real one, hence the conversion. The
  // focused current cell is left out of the range, though a disjunct row or column selection can
  // still include it.
  const bool inRange = displayCol >= selection.Left && displayCol <= selection.Right && row >= selection.Top &&
                       row <= selection.Bottom && !(displayCol == Col() && row == Row() && Focused());
  const bool disjunct = (MouseActions()->DisjunctRowSelect() && model_->ShownRowSelected(TDisplRow{row})) ||
                        (MouseActions()->DisjunctColSelect() && model_->ColFlag(col));
  if ((inRange || disjunct) && SelectionTextColor != kColorNotSet && !SelectionRTFKeep &&
      GetMapMode(dc) == MM_TEXT) {
    // The range 0 to -1 selects the whole text, which SCF_SELECTION then recolours.
    SendMessageA(window, EM_SETSEL, 0, -1);
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = fw::ColorToRGB(SelectionTextColor);
    SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  }

  POINT corners[2] = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
  // The corners must become device pixels while the canvas's own mapping mode is still set; after
  // the switch to MM_TEXT below they would convert differently.
  LPtoDP(dc, corners, 2);
  const int ppiX = GetDeviceCaps(dc, LOGPIXELSX);
  const int ppiY = GetDeviceCaps(dc, LOGPIXELSY);
  if (ppiX <= 0 || ppiY <= 0) return;
  const fw::TPoint margin = CellMargin();
  // The margin counts 1/96 inch units, so its printed size does not depend on the device: 2 at 192
  // pixels per inch is 4 pixels, or 30 twips, the same as at 96.
  const int insetX = ToTwips(margin.X * ppiX / 96.0, ppiX);
  const int insetY = ToTwips(margin.Y * ppiY / 96.0, ppiY);
  FORMATRANGE range{};
  range.hdc = dc;
  range.hdcTarget = dc;
  range.rc = RECT{ToTwips(corners[0].x, ppiX) + insetX, ToTwips(corners[0].y, ppiY) + insetY,
                  ToTwips(corners[1].x, ppiX) - insetX, ToTwips(corners[1].y, ppiY) - insetY};
  range.rcPage = range.rc;
  range.chrg.cpMin = 0;
  range.chrg.cpMax = -1;
  const int oldMapMode = SetMapMode(dc, MM_TEXT);
  SendMessageA(window, EM_FORMATRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  // Frees the layout data the control cached for this device context, so that the next cell starts
  // afresh.
  SendMessageA(window, EM_FORMATRANGE, FALSE, 0);
  SetMapMode(dc, oldMapMode);
}

}  // namespace ui
