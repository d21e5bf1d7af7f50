// What lies under a client point of an HTML cell: the link, or the form control, that a press acts on and
// the hover underlines. The cell's text is laid out inside the cell's margins, right of a check box, left
// of the cell's scroll bar and moved up by its scroll position.
#include <windows.h>

#include <algorithm>

#include "framework/graphics/bitmap.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/string_grid.h"

namespace ui {

bool TVxStringGrid::HitTestCellHTML(TDisplCol col, TDisplRow row, const std::string& text, int X, int Y,
                                    THTMLTextParams& params) {
  const int c = col.Index();
  const int r = row.Index();
  const int rc = RealOf(col).Index();
  fw::TRect area = CellRectEx(c, r);
  int scrollY = 0;
  if (IsScrollBarCell(rc, r)) {
    area.Right -= GetSystemMetrics(SM_CXVSCROLL);
    scrollY = std::max(0, GetScrollBarPosition(rc, r));
  }
  const fw::TPoint margin = CellMargin();
  area.Right -= margin.X;
  area.Left += margin.X + 1;
  area.Top += margin.Y + 1;
  // A scrolled cell is laid out from above its top, as it is painted: the point stays where it is, the
  // lines scrolled in from below the cell are laid out too, and a control's rectangle is where it shows.
  area.Top -= scrollY;
  if (HasCheckBox(rc, r)) area.Left += ControlLook()->CheckSize();

  // Laid out off screen in the cell's own font, so the grid's canvas is left as it is between paints.
  fw::TBitmap scratch;
  scratch.SetWidth(1);
  scratch.SetHeight(1);
  fw::TCanvas* canvas = scratch.Canvas();
  ApplyCellFont(rc, c, canvas->Brush(), canvas->Font(), r);
  params.Text = text;
  params.Bounds = area;
  params.ImageList = GetCellImageList(rc, r);
  params.PictureContainer = pictureContainer_;
  params.PictureCache = htmlPictureCache_.get();
  params.HitX = X;
  params.HitY = Y;
  params.HitTestOnly = true;
  params.ShadowColor = 0x808080;
  params.HoverBackColor = fw::clNone;
  params.HoverTextColor = fw::clNone;
  params.LinkColor = URLColor;
  return DrawHTMLText(canvas, params);
}

}  // namespace ui
