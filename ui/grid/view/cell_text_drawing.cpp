// The text step of a cell's content: selection colours, the text as shown (masked for passwords), the
// fixed-cell inset, the scrolled text of a scroll-bar cell, the disjunct-selection colours, the background
// picture, the selection rectangle with its resize handle, and the text itself by its kind (HTML, rich text,
// encoded Unicode or plain with links, its error marker underlined), keeping its width for a graphic beside
// it; and the control's outer border frame.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "framework/controls/draw_text.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/services/cursorpos.h"
#include "ui/foundation/cell_painters.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/grid_clip_scope.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_glyphs.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/view/background.h"

namespace ui {

namespace {

// The room a sort indicator takes beside a header text.
constexpr int kSortIndicatorRoom = 10;

UINT HorizontalFlags(fw::TAlignment align) {
  switch (align) {
    case fw::taRightJustify: return DT_RIGHT;
    case fw::taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}

UINT VerticalFlags(TVAlignment align) {
  switch (align) {
    case vtaCenter: return DT_VCENTER;
    case vtaBottom: return DT_BOTTOM;
    default: return DT_TOP;
  }
}

// Selects the canvas font into its DC and sets the text colour and a clear background for a direct call.
int PrepareTextDC(fw::TCanvas* canvas) {
  canvas->TextExtent("");
  SetTextColor(canvas->Handle(), fw::ColorToRGB(canvas->Font()->Color()));
  return SetBkMode(canvas->Handle(), TRANSPARENT);
}

// DrawText centres and bottom-aligns single lines only: a wrapped text is moved down by what its lines leave.
void AlignLinesVertically(fw::TRect& r, int textHeight, TVAlignment align) {
  const int room = r.Height() - textHeight;
  if (room <= 0 || align == vtaTop) return;
  r.Top += align == vtaCenter ? room / 2 : room;
}

// The height of a wrapped text as far as its vertical placement needs it. A text at least as tall as the room
// stays at the top, so its lines are measured only until they fill the room: a leading part of a text never
// takes more lines than the whole, and measuring a long paragraph whole (a pasted log) costs the window system
// time that grows faster than the text. measure(start, length) gives the height of that part.
template <typename Text, typename Measure>
int WrappedHeightWithin(const Text& text, int room, Measure measure) {
  constexpr std::size_t kFirstPart = 1024;
  constexpr std::size_t kWordRoom = 128;
  for (std::size_t length = kFirstPart; length < text.size(); length *= 2) {
    // The part ends after a space or a line break where one is near, so that its last word is whole.
    const auto breaksAfter = [&](std::size_t at) { return text[at] == ' ' || text[at] == '\n' || text[at] == '\t'; };
    std::size_t cut = length;
    while (cut > length - kWordRoom && !breaksAfter(cut - 1)) --cut;
    if (cut == length - kWordRoom) cut = length;
    if (text[cut - 1] == '\r' && text[cut] == '\n') ++cut;  // a CR LF pair stays whole
    const int height = measure(text.data(), cut);
    if (height >= room) return height;
  }
  return measure(text.data(), text.size());
}

// The filter button's width at a header cell's right edge.
constexpr int kFilterButtonRoom = 16;

}  // namespace

void TGridPainter::DrawFilterButton(fw::TCanvas* canvas, TRealCol realCol, const fw::TRect& rect) {
  const bool active = q.Filter()->HasFilter(realCol.Index());
  fw::TBitmap* glyph = active ? q.FilterDropDown()->GlyphActive() : q.FilterDropDown()->Glyph();
  const fw::TRect place{rect.Right - kFilterButtonRoom, rect.Top, rect.Right, rect.Top + kFilterButtonRoom};
  ReportCellPaint("FilterButton", place, active ? 1 : 0);
  if (glyph->Empty()) {
    DrawBitmapResource(canvas, q.FixedColor(), place, "ASGFILT");
  } else {
    glyph->SetTransparent(true);
    canvas->Draw(place.Left, place.Top, glyph);
  }
}

// The text of one cell as the text step placed it: the cell, its rectangle and the text's, the text and how it
// is aligned and wrapped, the sort indicator and filter button beside it, the graphic it shares the cell with,
// the link colour and the error marker.
struct TGridPainter::TCellTextRun {
  fw::TCanvas* Canvas;
  TDisplCol Col;
  TRealCol RealCol;
  TDisplRow Row;
  const fw::TRect& Cell;
  fw::TRect& Text;
  std::string& String;
  fw::TGridDrawState State;
  fw::TAlignment HAlign;
  TVAlignment VAlign;
  bool WordWrap;
  UINT AlignFlags;
  bool SortIndicator;
  int IndicatorY;
  bool FilterButton;
  TCellGraphic* Graphic;
  TCellHAlign GraphicHAlign;
  int GraphicWidth;
  fw::TColor LinkColor;
  int MarkerStart;
  int MarkerLength;
};

void TGridPainter::DrawCellText(fw::TCanvas* canvas, TDisplCol cellCol, TDisplRow cellRow, const fw::TRect& rect,
                                 fw::TGridDrawState state) {
  // The cell is placed by its display column and read from the store by its real one.
  const TRealCol cellRealCol = q.RealOf(cellCol);
  const int col = cellCol.Index();
  const int realCol = cellRealCol.Index();
  const int row = cellRow.Index();
  const bool fixed = IsFixedForDrawing(cellCol, cellRealCol, cellRow);
  const bool normalColumn = col >= q.FixedCols() && col < q.ColCount() - q.FixedRightCols();
  fw::TRect r = rect;

  // 1. Selection colours.
  const fw::TColor linkColor = ApplyTextSelectionColors(canvas, realCol, row, normalColumn, fixed, state);

  // 2-3. The text as shown; a password cell shows a mask.
  std::string text = q.GetFormattedCell(realCol, row);
  std::uint8_t kind = CellTextType(text, q.EnableHTML);
  if (kind == kCellFormula) {
    q.GetCellForFilter(realCol, row, text);
    kind = CellTextType(text, q.EnableHTML);
  }
  int markerStart = 0;
  int markerLength = 0;
  q.GetCellMarker(realCol, row, markerStart, markerLength);
  if (q.IsPasswordCell(realCol, row)) FillWithChar(text, q.PasswordChar());

  // 4. Fixed cells start inside their grid lines. A scroll-bar cell scrolled down shows its text moved up
  // by the position, clipped to the cell (the drawing below keeps the cell's bottom edge).
  r = TextInset(cellRealCol, cellRow, r, fixed);
  std::optional<ClipScope> scrolledClip;
  if (q.GetScrollBarPosition(realCol, row) > 0) scrolledClip.emplace(canvas->Handle(), rect);

  // 5. The filter button of a column with a value list, in the filter row.
  const bool filterButton = ShowsFilterButton(cellRealCol, cellRow);
  if (filterButton) DrawFilterButton(canvas, cellRealCol, rect);

  // 6. Disjunct selections paint unselected rows and columns in the plain cell colours.
  const bool normalCell = !fixed && row >= q.TBaseGrid::FixedRows();
  const bool outsideDisjunct = (q.MouseActions()->DisjunctRowSelect() && !q.Model().ShownRowSelected(TDisplRow{row})) ||
                               (q.MouseActions()->DisjunctColSelect() && !q.Model().ColFlag(cellRealCol.Index()));
  if (normalCell && outsideDisjunct && !q.DisjunctRestart()) {
    canvas->Brush()->SetColor(q.Color());
    canvas->Font()->SetColor(q.Font()->Color());
    q.GetCellColor(realCol, row, canvas->Font(), canvas->Brush(), state);
    canvas->Font()->SetSize(canvas->Font()->Size() + ZoomLevel());
  }

  // 7. The background picture, where the cell has no colour of its own.
  PaintCellBackGroundPicture(canvas, cellCol, cellRealCol, cellRow, r, state, fixed);

  // 8. The selection's outline on the sides of this cell that lie on its edges, and the resize handle.
  if (q.SelectionRectangle && !fixed) DrawSelectionOutline(canvas, col, row, rect);

  // 9. The text, inside the cell margins and beside the cell's graphic.
  const TGraphicRoom graphic = PaintedGraphicRoom(cellRealCol, cellRow);
  if (!graphic.drawText) return;
  r = TextRoom(cellRealCol, cellRow, r, graphic);

  const int alignment = q.GetCellAlignment(realCol, row);
  const auto hAlign = static_cast<fw::TAlignment>(alignment & 0xFF);
  const auto vAlign = static_cast<TVAlignment>((alignment >> 8) & 0xFF);
  bool wordWrap = q.WordWrap();
  if (q.HasCellProperties(realCol, row)) wordWrap = q.GetCellProperties(realCol, row)->WordWrap();
  q.DoGetWordWrap(realCol, row, wordWrap);
  const UINT alignFlags = HorizontalFlags(hAlign) | VerticalFlags(vAlign);
  // The sort indicator's vertical centre follows the text's vertical alignment.
  const bool sortIndicator = ShowsSortIndicator(cellRealCol, cellRow);
  const int indicatorY = vAlign == vtaCenter ? (rect.Top + rect.Bottom) / 2
                                             : (vAlign == vtaBottom ? rect.Bottom - 8 : rect.Top + 8);

  // 10. The text by its kind.
  TCellTextRun t{canvas, cellCol, cellRealCol, cellRow, rect, r, text, state, hAlign, vAlign, wordWrap, alignFlags,
                 sortIndicator, indicatorY, filterButton, graphic.graphic, graphic.hAlign, graphic.width, linkColor,
                 markerStart, markerLength};
  switch (kind) {
    case kCellHTML:
      DrawHTMLCellText(t);
      break;
    case kCellRTF:
      DrawRichCellText(t);
      break;
    case kCellUnicode:
      DrawUnicodeCellText(t);
      break;
    default:
      DrawPlainCellText(t);
      break;
  }
}

fw::TColor TGridPainter::ApplyTextSelectionColors(fw::TCanvas* canvas, int realCol, int row, bool normalColumn,
                                                  bool fixed, fw::TGridDrawState state) {
  fw::TColor linkColor = q.URLColor;
  const bool disjunctRowSelected = q.Options().Contains(fw::goRowSelect) && q.MouseActions()->DisjunctRowSelect() &&
                                   normalColumn && q.Model().ShownRowSelected(TDisplRow{row});
  if ((state.Contains(fw::gdSelected) || disjunctRowSelected) && !fixed && q.ShowSelection) {
    if (q.SelectionColor() != kColorNotSet) canvas->Brush()->SetColor(q.SelectionColor());
    if (q.SelectionTextColor != kColorNotSet) {
      canvas->Font()->SetColor(q.SelectionTextColor);
      linkColor = q.SelectionTextColor;
    }
  } else if ((state.Contains(fw::gdSelected) || disjunctRowSelected) && !q.ShowSelection &&
             (!q.Focused() || q.HasCheckBox(realCol, row))) {
    canvas->Brush()->SetColor(unselectedBrush_);
    canvas->Font()->SetColor(unselectedFont_);
  }
  return linkColor;
}

void TGridPainter::DrawSelectionOutline(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect) {
  const fw::TGridRect selection = q.Selection();
  const fw::TPoint base = q.BaseCellOf(col, row);
  if (base.X >= selection.Left && base.X <= selection.Right && base.Y >= selection.Top &&
      base.Y <= selection.Bottom) {
    const fw::TPoint span = q.CellSpan(base.X, base.Y);
    const int lastCol = base.X + std::max(span.X - 1, 0);
    const int lastRow = base.Y + std::max(span.Y - 1, 0);
    const fw::TColor penColor = canvas->Pen()->Color();
    canvas->Pen()->SetColor(fw::clBlack);
    canvas->Pen()->SetWidth(2);
    const int left = rect.Left - q.GridLineWidth() + 1;
    const int top = rect.Top - q.GridLineWidth() + 1;
    if (base.X == selection.Left) DrawLine(canvas, left, top, left, rect.Bottom);
    if (lastCol >= selection.Right) DrawLine(canvas, rect.Right - 1, top, rect.Right - 1, rect.Bottom);
    if (base.Y == selection.Top) DrawLine(canvas, left, top, rect.Right, top);
    if (lastRow >= selection.Bottom) DrawLine(canvas, left, rect.Bottom, rect.Right, rect.Bottom);
    if (q.SelectionResizer && lastCol >= selection.Right && lastRow >= selection.Bottom) {
      const fw::TColor brushColor = canvas->Brush()->Color();
      canvas->Brush()->SetColor(fw::clBlack);
      canvas->FillRect(fw::TRect{rect.Right - 4, rect.Bottom - 4, rect.Right, rect.Bottom});
      canvas->Brush()->SetColor(brushColor);
    }
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(penColor);
  }
}

void TGridPainter::DrawHTMLCellText(TCellTextRun& t) {
  fw::TCanvas* canvas = t.Canvas;
  const TDisplCol cellCol = t.Col;
  const TRealCol cellRealCol = t.RealCol;
  const TDisplRow cellRow = t.Row;
  fw::TRect& r = t.Text;
  std::string& text = t.String;
  const bool sortIndicator = t.SortIndicator;
  const int indicatorY = t.IndicatorY;
  const bool filterButton = t.FilterButton;
  TCellGraphic* graphic = t.Graphic;
  const fw::TColor linkColor = t.LinkColor;

  THTMLTextParams params;
  params.Text = text;
  params.Bounds = HTMLTextBounds(r, sortIndicator, filterButton);
  params.LinkColor = linkColor;
  params.HoverOnly = q.URLUnderlineOnHover;
  DrawCellHTML(canvas, cellCol, cellRealCol, cellRow, params);
  if (graphic != nullptr) KeepDrawnTextWidth(params.TextWidth);
  if (sortIndicator) DrawSortIndicator(canvas, cellRealCol, r.Right - kSortIndicatorRoom + 2, indicatorY);
}

fw::TRect TGridPainter::HTMLTextBounds(const fw::TRect& text, bool sortIndicator, bool filterButton) {
  // The engine starts a line one pixel inside its bounds.
  const int right = text.Right - (sortIndicator ? kSortIndicatorRoom : 0) - (filterButton ? kFilterButtonRoom + 2 : 0);
  return fw::TRect{text.Left - 1, text.Top, right, text.Bottom};
}

void TGridPainter::DrawRichCellText(TCellTextRun& t) {
  fw::TCanvas* canvas = t.Canvas;
  const int realCol = t.RealCol.Index();
  const int row = t.Row.Index();
  fw::TRect& r = t.Text;
  const fw::TGridDrawState state = t.State;

  canvas->Pen()->SetColor(canvas->Brush()->Color());
  if (!(state.Contains(fw::gdSelected) && !state.Contains(fw::gdFocused) && q.SelectionColor() == kColorNotSet)) {
    canvas->FillRect(r);
  }
  canvas->Brush()->SetStyle(fw::bsClear);
  q.DrawRichTextCell(realCol, row, r, canvas);
  canvas->Brush()->SetStyle(fw::bsSolid);
  canvas->Font()->SetColor(fw::clBlack);
}

void TGridPainter::DrawUnicodeCellText(TCellTextRun& t) {
  fw::TCanvas* canvas = t.Canvas;
  const TRealCol cellRealCol = t.RealCol;
  fw::TRect& r = t.Text;
  std::string& text = t.String;
  const TVAlignment vAlign = t.VAlign;
  const bool wordWrap = t.WordWrap;
  const UINT alignFlags = t.AlignFlags;
  const bool sortIndicator = t.SortIndicator;
  const int indicatorY = t.IndicatorY;

  std::wstring wide;
  DecodeUnicodeText(text, wide);
  if (sortIndicator) r.Right -= kSortIndicatorRoom;
  RECT area{r.Left, r.Top, r.Right, r.Bottom};
  const UINT flags = alignFlags | DT_END_ELLIPSIS | DT_NOPREFIX |
                     static_cast<UINT>(wordWrap || q.Multilinecells ? DT_WORDBREAK : DT_SINGLELINE);
  const int oldMode = PrepareTextDC(canvas);
  if ((flags & DT_SINGLELINE) == 0 && vAlign != vtaTop) {
    fw::TRect aligned{area.left, area.top, area.right, area.bottom};
    const int height = WrappedHeightWithin(wide, aligned.Height(), [&](const wchar_t* start, std::size_t length) {
      RECT measured = area;
      DrawTextExW(canvas->Handle(), const_cast<wchar_t*>(start), static_cast<int>(length), &measured,
                  flags | DT_CALCRECT, nullptr);
      return static_cast<int>(measured.bottom - measured.top);
    });
    AlignLinesVertically(aligned, height, vAlign);
    area.top = aligned.Top;
  }
  DrawTextExW(canvas->Handle(), wide.data(), static_cast<int>(wide.size()), &area, flags, nullptr);
  SetBkMode(canvas->Handle(), oldMode);
  if (sortIndicator) DrawSortIndicator(canvas, cellRealCol, r.Right + 3, indicatorY);
}

void TGridPainter::DrawPlainCellText(TCellTextRun& t) {
  fw::TCanvas* canvas = t.Canvas;
  const TRealCol cellRealCol = t.RealCol;
  const int realCol = t.RealCol.Index();
  const fw::TRect& rect = t.Cell;
  fw::TRect& r = t.Text;
  std::string& text = t.String;
  const fw::TAlignment hAlign = t.HAlign;
  const TVAlignment vAlign = t.VAlign;
  const bool wordWrap = t.WordWrap;
  const UINT alignFlags = t.AlignFlags;
  const bool sortIndicator = t.SortIndicator;
  const int indicatorY = t.IndicatorY;
  const bool filterButton = t.FilterButton;
  TCellGraphic* graphic = t.Graphic;
  const TCellHAlign graphicHAlign = t.GraphicHAlign;
  const int graphicWidth = t.GraphicWidth;
  const fw::TColor linkColor = t.LinkColor;
  const int markerStart = t.MarkerStart;
  const int markerLength = t.MarkerLength;

  const bool link = q.URLShow && IsURL(text);
  const fw::TFontStyles style = canvas->Font()->Style();
  if (link) {
    if (!q.URLFull) StripURLProtocol(text);
    fw::TFontStyles underlined = style;
    underlined.Include(fw::fsUnderline);
    canvas->Font()->SetStyle(underlined);
    canvas->Font()->SetColor(linkColor);
  }
  UINT flags = 0;
  if (LineCount(text, q.Multilinecells) == 1 && !wordWrap) {
    std::string first;
    std::string rest = text;
    CutFirstLine(rest, false, first);
    text = first;
    flags = DT_SINGLELINE | static_cast<UINT>(q.EnhTextSize ? DT_END_ELLIPSIS : 0);
  } else {
    flags = DT_EDITCONTROL |
            static_cast<UINT>(wordWrap && !q.Multilinecells && q.EnhTextSize ? DT_END_ELLIPSIS : 0);
  }
  flags |= alignFlags;
  flags |= wordWrap || q.Multilinecells ? DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK
                                      : DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE;
  if (q.UseRightToLeftReading()) flags |= DT_RTLREADING;
  if (filterButton) r.Right -= kFilterButtonRoom;
  // An empty text takes no room beside the graphic (the measure would give a blank's width).
  if (graphic != nullptr) {
    KeepDrawnTextWidth(text.empty() ? 0 : fw::MeasureCanvasText(canvas, text, r.Width(), flags).cx);
  }
  // A centred header of the sorted column leaves the indicator room on its left.
  if (sortIndicator && hAlign == fw::taCenter && realCol == q.SortSettings()->Column) r.Left += kSortIndicatorRoom;
  if ((flags & DT_SINGLELINE) == 0 && vAlign != vtaTop) {
    const int height = WrappedHeightWithin(text, r.Height(), [&](const char* start, std::size_t length) {
      return static_cast<int>(fw::MeasureCanvasText(canvas, std::string(start, length), r.Width(), flags).cy);
    });
    AlignLinesVertically(r, height, vAlign);
  }
  fw::DrawCanvasText(canvas, text, r, flags);
  if (markerLength > 0 && (graphic == nullptr || graphic->CellType == ctValue)) {
    DrawErrorUnderline(&q, canvas, text, r, canvas->TextHeight("hg"), markerStart, markerLength);
  }
  if (sortIndicator) {
    const int cellWidth = rect.Right - rect.Left;
    const int width = std::clamp(static_cast<int>(fw::MeasureCanvasText(canvas, text, r.Width(), flags).cx), 0,
                                 std::max(cellWidth - 16, 0));
    const bool graphicBefore = graphic != nullptr && (graphicHAlign == haLeft || graphicHAlign == haBeforeText);
    int x = rect.Left + 8;
    if (hAlign == fw::taLeftJustify) x = rect.Left + width + (graphicBefore ? graphicWidth : 0) + 10;
    if (hAlign == fw::taRightJustify) x = r.Right - width - 10;
    DrawSortIndicator(canvas, cellRealCol, x, indicatorY);
  }
  if (link) canvas->Font()->SetStyle(style);
}

void TGridPainter::DrawCellHTML(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row,
                                THTMLTextParams& params) {
  CellHTMLLayout(realCol, row, params);
  // Blinking text shows in the phase the grid's timer toggles; without blinking it always shows.
  params.BlinkOn = !q.EnableBlink || q.BlinkOn();
  // A form button of this cell held down by the mouse draws pressed where the mouse is.
  if (q.ControlButtonDown() && q.ControlCell().Col == realCol && TDisplRow{q.ControlCell().Row} == row &&
      q.HandleAllocated()) {
    params.Pressed = true;
    POINT mouse = fw::CursorPos();
    ::ScreenToClient(q.Handle(), &mouse);
    params.HitX = mouse.x;
    params.HitY = mouse.y;
  }
  // The anchor under the mouse, in the cell the mouse move found it in.
  const fw::TGridCoord hoverLinkCell = q.HoverURLCell();
  params.HoverLink = TDisplCol{hoverLinkCell.X} == col && TDisplRow{hoverLinkCell.Y} == row ? q.HoverAnchorIndex() : -1;
  DrawHTMLText(canvas, params);
}

void TGridPainter::KeepDrawnTextWidth(int width) { drawnTextWidth_ = width > 0 ? width + 2 : 0; }

void TGridPainter::BeginCellContent(fw::TColor unselectedBrush, fw::TColor unselectedFont) {
  drawnTextWidth_ = 0;
  unselectedBrush_ = unselectedBrush;
  unselectedFont_ = unselectedFont;
}

void TGridPainter::PaintCellBackGroundPicture(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row,
                                               const fw::TRect& r, fw::TGridDrawState state, bool fixed) {
  TBackGround* back = q.BackGround();
  const TBackGroundCells cells = back->Cells();
  const bool covered = cells == bcAll || (fixed ? cells == bcFixed : cells == bcNormal);
  const bool ownColor = q.GetCellBrushColor(realCol.Index(), row.Index()) != kColorNotSet;
  const int line = q.GridLineWidth();
  if (!back->Bitmap()->Empty() && !ownColor && covered && !(state.Contains(fw::gdSelected) && q.ShowSelection)) {
    const fw::TRect area{r.Left - line + 1, r.Top - line + 1, r.Right, r.Bottom};
    if (back->Display() == bdTile) {
      DrawCellBackGroundTiled(canvas, col, row, area);
    } else {
      DrawCellBackGroundFixed(canvas, area);
    }
  }
  if (!back->IsGradient()) return;
  const TCellType type = q.GetCellType(realCol.Index(), row.Index());
  const bool control =
      type == ctCheckBox || type == ctDataCheckBox || type == ctRadio || type == ctButton || type == ctRadioButton;
  const bool unselected = !state.Contains(fw::gdSelected) || !q.ShowSelection ||
                          (state.Contains(fw::gdFocused) && !q.Options().Contains(fw::goDrawFocusSelected));
  if ((!ownColor || control) && covered && unselected) {
    DrawCellBackGroundGradient(canvas, fw::TRect{r.Left - 1, r.Top - line, r.Right, r.Bottom + line - 1});
  }
}

void TGridPainter::DrawBorderFrame() {
  const TGridLook look = q.Look();
  const bool softLook = look == glSoft || look == glNRV || look == glXP || look == glListView || look == glVista ||
                        look == glWin7 || look == glOffice2007;
  if (!softLook || q.BorderStyle() == fw::bsNone || q.BorderColor() == kColorNotSet || q.Flat || !q.HandleAllocated()) {
    return;
  }
  const fw::WholeWindowDC dc(q.Handle());
  if (dc.Get() == nullptr) return;
  const int width = q.Width();
  const int height = q.Height();
  const fw::GdiObject<HBRUSH> border(CreateSolidBrush(fw::ColorToRGB(q.BorderColor())));
  const RECT inner{1, 1, width - 1, height - 1};
  FrameRect(dc.Get(), &inner, border.Get());
  if (q.Parent() != nullptr) {
    const fw::GdiObject<HBRUSH> outer(CreateSolidBrush(fw::ColorToRGB(q.Parent()->Color())));
    const RECT ring{0, 0, width, height};
    FrameRect(dc.Get(), &ring, outer.Get());
  }
}

}  // namespace ui
