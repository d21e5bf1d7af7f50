// The string grid's cell content, painted after the base painter filled the background and drew the grid
// lines: a scroll-bar cell's bar, the fixed cells' look, the row indicator, the modified-row bar, the
// always-visible editor buttons, the text, the borders, the look's edges, the cell's graphic, OnDrawCell and
// OnCustomCellDraw, and the focus rectangle.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "framework/controls/draw_text.h"
#include "framework/controls/scroll_bar.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_font.h"
#include "ui/grid/view/cell_glyphs.h"

namespace ui {

namespace {

// The width the always-visible drop-down and spin buttons take at a cell's right edge.
constexpr int kCellButtonWidth = 16;
// Theme parts and states of a list-view header.
constexpr int kHeaderItemPart = 1;
constexpr int kHeaderItemRightPart = 3;
constexpr int kHeaderHot = 2;
constexpr int kHeaderPressed = 3;
constexpr int kHeaderNormal = 1;

// A classic vertical scroll bar with range 0 .. maximum, a page and a position: arrow buttons at both ends,
// the track in the scroll-bar colour and the raised thumb, which is at least 8 pixels long.
void PaintVerticalScrollBar(HDC dc, const fw::TRect& area, int maximum, int page, int position) {
  const int width = area.Width();
  // The arrows are as high as the bar is wide, but share the height in a short cell so that they
  // don't overlap: width 17 and height 20 give 10 each.
  const int arrow = std::min(width, area.Height() / 2);
  RECT up{area.Left, area.Top, area.Right, area.Top + arrow};
  RECT down{area.Left, area.Bottom - arrow, area.Right, area.Bottom};
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
  const RECT track{area.Left, up.bottom, area.Right, down.top};
  const int length = track.bottom - track.top;
  // The arrows fill the whole bar, so there is no track and no thumb.
  if (length <= 0) return;
  FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
  const int span = maximum + 1;
  // The thumb's share of the track is the page's share of the span. A track of 100 with maximum 99
  // and page 25 gives a thumb of 25. The lower limit shrinks with a track under 8 pixels, because
  // std::clamp needs its limits in order.
  const int thumb = std::clamp(span > 0 ? length * std::max(page, 0) / span : length, std::min(8, length), length);
  // The positions the thumb can take, at least 1 because it is a divisor. In the same example
  // travel is 75, so position 75 gives offset 75 and the thumb ends exactly at the track's end.
  const int travel = std::max(span - std::max(page, 1), 1);
  const int offset = (length - thumb) * std::clamp(position, 0, travel) / travel;
  RECT box{area.Left, track.top + offset, area.Right, track.top + offset + thumb};
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
}

}  // namespace

// Paints one cell in layers. The steps narrow or widen r as they take room, while rect stays as
// given for the graphic's area. GraphicArea repeats these changes without painting, so a step that
// changes r differently must be changed there too.
void TVxStringGrid::PaintCellContent(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect,
                                     fw::TGridDrawState state) {
  fw::TRect r = rect;
  SetCtl3D(!Flat);
  const TDisplCol cellCol{col};
  const TRealCol cellRealCol = RealOf(cellCol);
  const TDisplRow cellRow{row};
  // The painting goes by the shown column; the events and the queries about the cell's data take
  // the real one.
  const int realCol = cellRealCol.Index();

  // A scroll-bar cell shows its bar at the right edge, hovered or not.
  painter_->PaintCellScrollBar(canvas, cellRealCol, cellRow, r);

  // The colours and font without the selection, which the text step applies itself: passed on by the cell
  // painter that resolved them with its own, else resolved here.
  TCellVisuals v;
  // Taking the pointer also clears it, so the passed visuals serve this one cell and can't be
  // applied to the next.
  if (TContentVisuals* passed = std::exchange(contentVisuals_, nullptr); passed != nullptr) {
    v = passed->Visuals;
    AssignFontIfDiffers(canvas->Font(), &passed->Font);
    canvas->Brush()->SetColor(passed->BrushColor);
    state = passed->State;
  } else {
    v.wordWrap = WordWrap();
    ResolveCellVisuals({.Col = cellCol.Index(), .Row = row, .WithSelection = false, .Font = canvas->Font(),
                        .Brush = canvas->Brush(), .Visuals = &v, .State = &state});
  }

  TCellVAlign graphicVAlign = vaTop;
  TCellHAlign graphicHAlign = haLeft;
  bool drawText = true;
  int graphicHeight = 0;
  int graphicWidth = 0;
  TCellGraphic* graphic = painter_->GetPaintedGraphicLayout(cellRealCol, cellRow, graphicVAlign, graphicHAlign,
                                                            drawText, graphicHeight, graphicWidth);
  // These are the colours before the highlight below replaces the brush's.
  painter_->BeginCellContent(canvas->Brush()->Color(), canvas->Font()->Color());

  // Without a selection colour of the grid's own, a selected cell that isn't the focused one gets
  // the system highlight.
  if (state.Contains(fw::gdSelected) && !state.Contains(fw::gdFocused) && SelectionColor() == kColorNotSet) {
    canvas->Brush()->SetColor(fw::clHighlight);
  }
  // The zoom is added to the font's current size, so the font must have been set anew for this
  // cell above. Otherwise size 8 with zoom 2 would become 10 here and 12 in the next cell.
  canvas->Font()->SetSize(canvas->Font()->Size() + painter_->ZoomLevel());
  // Kept because later steps change the brush and the font, and the steps after them need these
  // colours again.
  const fw::TColor brushColor = canvas->Brush()->Color();
  const fw::TColor fontColor = canvas->Font()->Color();

  const bool fixed = painter_->IsFixedForDrawing(cellCol, cellRealCol, cellRow);
  const TGridLook look = Look();
  if (fixed && painter_->GradientFixedLook()) {
    painter_->PaintFixedCellBackground(canvas, cellCol, cellRealCol, cellRow, r, v.colorTo, v.colorMirror,
                                       v.colorMirrorTo);
  }

  // r loses the indicator's room here, and the returned width is given back before the fixed
  // look's edges are drawn.
  const int indicatorWidth = painter_->PaintRowIndicator(canvas, cellRealCol, cellRow, r);

  if (fixed && look == glListView && !Flat) painter_->PaintListViewHeader(canvas, cellCol, cellRow, r);

  // The modified mark is the row's: it stands in the first shown column, whichever real column shows there.
  if (ShowModified()->Enabled() && cellCol == TDisplCol{0} && GetRowModified(row)) {
    canvas->Brush()->SetColor(ShowModified()->Color());
    // A bar 4 pixels wide at the right edge, which is already left of a scroll bar if the cell has
    // one.
    canvas->FillRect(fw::TRect{r.Right - 4, r.Top, r.Right, r.Bottom});
    canvas->Brush()->SetColor(brushColor);
  }

  // A handler paints over the finished background and under the buttons and the text.
  FireEvent(Completed(), OnCustomCellBkgDraw, this, canvas, realCol, row, state, r, false);

  // The buttons take their room from r so that the text stays clear of them; the edge is put back
  // afterwards so that the borders enclose them.
  const int rightEdge = r.Right;
  if (!fixed) painter_->PaintAlwaysVisibleButtons(canvas, cellRealCol, cellRow, r);

  // A cell-draw object that paints the cell's background goes before the text.
  IGridCellDraw* background = nullptr;
  if (graphic != nullptr && graphic->CellType == ctInterface) {
    // After this block a non-null background means that the graphic has been painted already, and
    // the later graphic step is skipped. An object that isn't a background resets it to null and
    // is painted after the text.
    background = dynamic_cast<IGridCellDraw*>(graphic->CellContent.Object());
    if (background != nullptr && background->IsBackground()) {
      fw::TRect grown{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
      painter_->DrawCellGraphic(canvas, cellCol, cellRow, grown, graphic, graphicVAlign, state);
    } else {
      background = nullptr;
    }
  }

  // The text step.
  if (drawText) painter_->DrawCellText(canvas, cellCol, cellRow, r, state);

  r.Right = rightEdge;
  // The text step applies the selection itself, so the colours from before it are set again.
  canvas->Brush()->SetColor(brushColor);
  canvas->Font()->SetColor(fontColor);
  // The borders belong to the area one pixel larger on all sides than the content.
  r = fw::TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
  painter_->DrawCellBorders(cellRealCol, cellRow, r);
  r.Left -= indicatorWidth;

  if (fixed && !Flat) painter_->PaintFixedLookEdges(canvas, r);

  // The flat looks other than the classic one get grey lines around the fixed columns at the
  // right. With 10 columns and 2 of them fixed at the right, these are columns 8 and 9.
  if (FixedRightCols() > 0 && cellCol.Index() >= ColCount() - FixedRightCols() && Flat && look != glClassic) {
    canvas->Pen()->SetColor(0x808080);
    canvas->Pen()->SetWidth(1);
    if (Options().Contains(fw::goFixedHorzLine)) {
      DrawLine(canvas, r.Left - 1, r.Top - 1, r.Right + 1, r.Top - 1);
      DrawLine(canvas, r.Left - 1, r.Bottom, r.Right + 1, r.Bottom);
    }
    if (Options().Contains(fw::goFixedVertLine)) {
      DrawLine(canvas, r.Left - 1, r.Top - 1, r.Left - 1, r.Bottom + 1);
      DrawLine(canvas, r.Right, r.Top - 1, r.Right, r.Bottom + 1);
    }
  }

  // The tree lines of the rows under the nodes move the cell's left edge to the row's indent.
  if (painter_->ShowsTreeLines(cellRealCol, cellRow)) painter_->DrawTreeLines(canvas, cellRow, r);

  // The graphic, after the text so that it can stand beside it, in the area the hit tests find it in too.
  if (graphic != nullptr && background == nullptr) {
    // Worked out afresh from rect, because r has been moved by the steps above. The events below
    // then get this area instead of the bordered cell.
    r = painter_->GraphicArea(cellCol, cellRealCol, cellRow, rect);
    painter_->DrawCellGraphic(canvas, cellCol, cellRow, r, graphic, graphicVAlign, state);
  }

  if (OnDrawCell) {
    const fw::TRect saved = r;
    FireEvent(Completed(), OnDrawCell, this, realCol, row,
              fw::TRect{r.Left + 1, r.Top + 1, r.Right - GridLineWidth(), r.Bottom - GridLineWidth()}, state);
    r = saved;
  }
  FireEvent(Completed(), OnCustomCellDraw, this, canvas, realCol, row, state, r, false);

  // The focus rectangle once around the current cell's whole area.
  const fw::TPoint base = ShownBaseCellOf(cellCol, TDisplRow{row});
  // The comparison is with the base cell, so painting through another cell of the same area still
  // finds the current one. A grid without the focus, row selection or a current cell among the
  // fixed ones shows no rectangle.
  if (!HideFocusRect && base.X == Col() && base.Y == Row() && Focused() && !Options().Contains(fw::goRowSelect) &&
      !painter_->IsFixedForDrawing(CurrentDisplCol(), CurrentRealCol(), TDisplRow{Row()})) {
    // Grows with the grid line: width 1 leaves the left edge at r.Left and the right at r.Right -
    // 1, width 3 moves them to r.Left - 2 and r.Right + 1.
    const int grow = GridLineWidth() - 1;
    fw::TRect focus{r.Left - grow, r.Top - grow, r.Right + grow - 1, r.Bottom + grow - 1};
    canvas->DrawFocusRect(focus);
  }
}

// The looks whose fixed cells get their own background. The painting and GraphicArea both ask
// here, so they agree on whether that background takes room.
bool TGridPainter::GradientFixedLook() const {
  const TGridLook look = q.Look();
  return look == glNRV || look == glXP || look == glVista || look == glWin7 || look == glOffice2007;
}

// Follows PaintCellContent's changes to the content rectangle in the same order: scroll bar, fixed
// background, indicator, the one-pixel growth, look edges and tree indent. The always-visible
// buttons are left out, since their room is given back before the graphic.
fw::TRect TGridPainter::GraphicArea(TDisplCol col, TRealCol realCol, TDisplRow row, const fw::TRect& content) {
  const bool fixed = IsFixedForDrawing(col, realCol, row);
  fw::TRect r = content;
  r.Right -= CellScrollBarWidth(realCol, row);
  if (fixed && GradientFixedLook()) r = FixedCellRoom(col, realCol, row, r);
  if (ShowsRowIndicator(realCol, row)) r.Left += 2;
  r = fw::TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
  if (fixed && !q.Flat) r = FixedLookEdgesRoom(r);
  if (ShowsTreeLines(realCol, row)) r.Left += q.NodeIndent(row.Index());
  if (fixed) r.Top += 1;
  return r;
}

// Holds for the first real column in rows that aren't nodes, between the fixed rows and the fixed
// footers. With 10 rows, 1 fixed and 1 footer, these are rows 1 to 8.
bool TGridPainter::ShowsTreeLines(TRealCol realCol, TDisplRow row) {
  const int r = row.Index();
  const bool normalRow = r >= q.TBaseGrid::FixedRows() && r < q.RowCount() - q.FixedFooters();
  return realCol == TRealCol{0} && normalRow && q.GridHasNodes() && q.CellNode()->ShowTree() && !q.RowIsNode(r);
}

// Returns 0 for a cell without a bar, which callers use as the test for one. The range's Minimum
// is the page size passed to the painting, so a page as large as the maximum leaves nothing to
// scroll and no bar.
int TGridPainter::CellScrollBarWidth(TRealCol realCol, TDisplRow row) {
  fw::TScrollBar* bar = q.CellScrollBar();
  if (bar == nullptr || !q.IsScrollBarCell(realCol.Index(), row.Index())) return 0;
  const TScrollBarRange range = q.GetScrollBarRange(realCol.Index(), row.Index());
  return range.Minimum < range.Maximum ? bar->Width() : 0;
}

void TGridPainter::PaintCellScrollBar(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r) {
  if (CellScrollBarWidth(realCol, row) == 0) return;
  const TScrollBarRange range = q.GetScrollBarRange(realCol.Index(), row.Index());
  // The cell's bar where the live control shows under the mouse (the control's width, the cell's page, range
  // 0 .. maximum, position and height) at the cell's right edge; the hidden control itself paints nothing.
  const fw::TRect area = ScrollBarPlace(r);
  r = ScrollBarRoom(realCol, row, r);
  ReportCellPaint("cell scroll bar", area, 0);
  PaintVerticalScrollBar(canvas->Handle(), area, range.Maximum, range.Minimum,
                         q.GetScrollBarPosition(realCol.Index(), row.Index()));
}

// Without a scroll-bar control the width is 0 and the result is an empty strip at the right edge.
fw::TRect TGridPainter::ScrollBarPlace(const fw::TRect& content) {
  const int width = q.CellScrollBar() != nullptr ? q.CellScrollBar()->Width() : 0;
  return fw::TRect{content.Right - width, content.Top, content.Right, content.Bottom};
}

fw::TRect TVxStringGrid::CellScrollBarRect(TDisplCol col, TDisplRow row) {
  // The area is painted from its base cell.
  return painter_->ScrollBarPlace(painter_->ShownContentRect(ShownBaseCellOf(col, row)));
}

// The indicator stands in the first real column of the current row, and needs a fixed column and a
// picture that isn't empty.
bool TGridPainter::ShowsRowIndicator(TRealCol realCol, TDisplRow row) {
  const fw::TBitmap* indicator = q.RowIndicator();
  return realCol == TRealCol{0} && row == TDisplRow{q.Row()} && q.FixedCols() > 0 && indicator != nullptr &&
         !indicator->Empty();
}

int TGridPainter::PaintRowIndicator(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r) {
  if (!ShowsRowIndicator(realCol, row)) return 0;
  fw::TBitmap* indicator = q.RowIndicator();
  // Top alignment is the default. In a cell from 20 to 50, an indicator 10 high starts at 20, when
  // centred at 30, and at the bottom at 40.
  int top = r.Top;
  if (q.VAlignment == vtaCenter) top = r.Top + (r.Height() - indicator->Height()) / 2;
  if (q.VAlignment == vtaBottom) top = r.Bottom - indicator->Height();
  // The indicator is the grid's own bitmap, so its transparency settings are changed just for this
  // drawing and then put back.
  const fw::TTransparentMode mode = indicator->TransparentMode();
  const bool transparent = indicator->Transparent();
  indicator->SetTransparentMode(fw::tmAuto);
  indicator->SetTransparent(true);
  canvas->Draw(r.Left + 2, top, indicator);
  indicator->SetTransparent(transparent);
  indicator->SetTransparentMode(mode);
  r = RowIndicatorRoom(realCol, row, r);
  return indicator->Width();
}

void TGridPainter::PaintListViewHeader(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& r) {
  // The theme functions are pointers that can be null, so all three are checked before one is
  // called; without them the header is a plain rectangle.
  if (q.PlatformFlags().WinXP && ThemeLib.OpenThemeData != nullptr && ThemeLib.DrawThemeBackground != nullptr &&
      ThemeLib.CloseThemeData != nullptr) {
    const bool inside = mouse_.HoveredFixedCell.X == col.Index() && mouse_.HoveredFixedCell.Y == row.Index();
    const int part = inside ? kHeaderItemPart : kHeaderItemRightPart;
    // The pressed state counts just for the fixed cell under the mouse; the others stay normal.
    const int themeState = !inside ? kHeaderNormal : mouse_.FixedCellPressed ? kHeaderPressed : kHeaderHot;
    HTHEME theme = ThemeLib.OpenThemeData(q.Handle(), L"header");
    const RECT box = r.ToRECT();
    ThemeLib.DrawThemeBackground(theme, canvas->Handle(), part, themeState, &box, nullptr);
    ThemeLib.CloseThemeData(theme);
    canvas->Pen()->SetColor(fw::clWhite);
    DrawLine(canvas, r.Left, r.Top, r.Right, r.Top);
  } else {
    canvas->Brush()->SetColor(fw::clBtnFace);
    canvas->Pen()->SetColor(fw::clWhite);
    canvas->Rectangle(r);
  }
}

bool TGridPainter::ShowsDropDownButton(TRealCol realCol, TDisplRow row) {
  return q.ControlLook()->DropDownAlwaysVisible() && q.HasComboBox(realCol.Index(), row.Index());
}

bool TGridPainter::ShowsSpinButtons(TRealCol realCol, TDisplRow row) {
  return q.ControlLook()->SpinButtonsAlwaysVisible() && q.HasSpinEdit(realCol.Index(), row.Index());
}

// Both buttons together take 32 pixels: a right edge of 100 becomes 68. The painting takes its
// final r from here, so the two can't differ.
fw::TRect TGridPainter::CellButtonsRoom(TRealCol realCol, TDisplRow row, fw::TRect r) {
  if (ShowsDropDownButton(realCol, row)) r.Right -= kCellButtonWidth;
  if (ShowsSpinButtons(realCol, row)) r.Right -= kCellButtonWidth;
  return r;
}

void TGridPainter::PaintAlwaysVisibleButtons(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r) {
  TControlLook* controlLook = q.ControlLook();
  if (!controlLook->DropDownAlwaysVisible() && !controlLook->SpinButtonsAlwaysVisible()) return;
  std::uint8_t kind = controlLook->FlatButton() ? fkFlat : q.PlatformFlags().WinXP ? fkThemed : fkClassic;
  // In a flat grid with face colours set, these override the kind chosen above.
  if (q.Flat && FaceColorsSet()) kind = fkCustom;
  // Starts as editable, and the query can turn it off; the buttons are then shown disabled.
  bool canEdit = true;
  q.CanEditCellEx(realCol.Index(), row.Index(), canEdit);
  const std::uint8_t buttonState = canEdit ? fsNormal : fsDisabled;
  // Each button stands at the right of what the one before it left.
  fw::TRect room = r;
  if (ShowsDropDownButton(realCol, row)) {
    DrawComboButton(canvas, q.Handle(), fw::TRect{room.Left - 2, room.Top - 1, room.Right + 1, room.Bottom}, kind,
                    buttonState, q.FaceColors());
    room.Right -= kCellButtonWidth;
  }
  if (ShowsSpinButtons(realCol, row)) {
    DrawSpinButtons(canvas, q.Handle(), fw::TRect{room.Left - 2, room.Top - 1, room.Right + 1, room.Bottom}, kind,
                    buttonState, q.FaceColors());
  }
  r = CellButtonsRoom(realCol, row, r);
}

// The room the look's edges add, kept apart from their painting so that GraphicArea can apply it
// without drawing.
fw::TRect TGridPainter::FixedLookEdgesRoom(fw::TRect r) const {
  switch (q.Look()) {
    case glClassic: return fw::TRect{r.Left - 1, r.Top - 1, r.Right, r.Bottom + 1};
    case glNRV:
    case glXP: return fw::TRect{r.Left, r.Top, r.Right, r.Bottom + 1};
    case glSoft: return fw::TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    default: return r;
  }
}

void TGridPainter::PaintFixedLookEdges(fw::TCanvas* canvas, fw::TRect& r) {
  const fw::TGridOptions options = q.Options();
  canvas->Pen()->SetWidth(1);
  // r is the caller's, so the widened room also holds for the steps that follow.
  r = FixedLookEdgesRoom(r);
  switch (q.Look()) {
    case glClassic: {
      RECT box = r.ToRECT();
      DrawEdge(canvas->Handle(), &box, BDR_RAISEDINNER, BF_LEFT | BF_TOP);
      DrawEdge(canvas->Handle(), &box, EDGE_RAISED, BF_RIGHT | BF_BOTTOM);
      canvas->Pen()->SetColor(fw::clBlack);
      DrawLine(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
      // Goes on from where DrawLine left the pen, so the two calls must stay together.
      canvas->LineTo(r.Left - 1, r.Bottom - 1);
      break;
    }
    case glNRV:
    case glXP:
      if (options.Contains(fw::goFixedHorzLine)) {
        // A darkened line at the bottom and white ones at the top and left make the cell look
        // raised. In these looks the horizontal-line option governs the left line too.
        canvas->Pen()->SetColor(HalveColor(q.FixedColor()));
        DrawLine(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
        canvas->Pen()->SetColor(fw::clWhite);
        DrawLine(canvas, r.Right - 2, r.Top + 1, r.Left + 1, r.Top + 1);
        canvas->LineTo(r.Left + 1, r.Bottom - 1);
      }
      break;
    case glSoft:
      if (options.Contains(fw::goFixedHorzLine)) {
        canvas->Pen()->SetColor(HalveColor(q.FixedColor()));
        DrawLine(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
        canvas->Pen()->SetColor(fw::clWhite);
        DrawLine(canvas, r.Right, r.Top + 1, r.Left + 1, r.Top + 1);
        canvas->LineTo(r.Left + 1, r.Bottom - 1);
      }
      // Unlike the two looks above, this one also has a dark and a white line side by side at the
      // right edge.
      if (options.Contains(fw::goFixedVertLine)) {
        canvas->Pen()->SetColor(HalveColor(q.FixedColor()));
        DrawLine(canvas, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
        canvas->Pen()->SetColor(fw::clWhite);
        DrawLine(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
      }
      break;
    default:
      break;
  }
}

}  // namespace ui
