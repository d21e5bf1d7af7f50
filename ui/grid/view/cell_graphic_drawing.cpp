// A cell's graphic, drawn after its text: where it is placed in the cell (by its alignment, the text's
// alignment and the width of the text drawn before it) and how each kind of graphic draws there.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/controls/draw_text.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "framework/graphics/picture.h"
#include "ui/foundation/cell_painters.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/round_to_int.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/core/grid_clip_scope.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/model/grid_cell_draw.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_glyphs.h"
#include "ui/grid/view/cell_shapes.h"

namespace ui {

namespace {

// The pie's square.
constexpr int kPieSize = 20;
// Theme parts of a progress bar.
constexpr int kProgressBarPart = 1;
constexpr int kProgressChunkPart = 3;
// Where a rotated header's sort mark is centred: left of the cell's right edge and below its top.
constexpr int kRotatedSortMarkInset = 10;
constexpr int kRotatedSortMarkDown = 8;
// An index no item of a radio group has: all items off.
constexpr int kNoItemOn = -2;

// The conversion to RGB comes first, so that the XOR flips the three colour bytes of an actual
// colour: 0x0000FF gives 0xFFFF00.
fw::TColor Inverted(fw::TColor color) { return static_cast<fw::TColor>(fw::ColorToRGB(color) ^ 0xFFFFFF); }

// Copies the grid's progress appearance into the look DrawProgressLevels takes. Font is left for
// the caller to set, and Color can still be kColorNotSet, which the caller has to replace before
// drawing.
TProgressLevelsLook LevelsLookOf(const TGridProgressAppearance& a) {
  TProgressLevelsLook look;
  look.Level0Color = a.Level0Color();
  look.Level0ColorTo = a.Level0ColorTo();
  look.Level1Color = a.Level1Color();
  look.Level1ColorTo = a.Level1ColorTo();
  look.Level2Color = a.Level2Color();
  look.Level2ColorTo = a.Level2ColorTo();
  look.Level3Color = a.Level3Color();
  look.Level3ColorTo = a.Level3ColorTo();
  look.Level1Perc = a.Level1Perc();
  look.Level2Perc = a.Level2Perc();
  look.BorderColor = a.BorderColor();
  look.ShowBorder = a.ShowBorder();
  look.Stacked = a.Stacked();
  look.ShowPercentage = a.ShowPercentage();
  look.FontColor = a.CompleteFontColor();
  look.CompletionSmooth = a.CompletionSmooth();
  look.ShowGradient = a.ShowGradient();
  look.Steps = a.Steps();
  look.Color = a.UnCompleteColor();
  return look;
}

}  // namespace

// A cell's graphic where the placement put it: the cell, the graphic, the rectangle the painter gave, the one
// inside the cell margins, the graphic's own and the part of it a click hits, the margins, and whether the cell is
// selected and editable.
struct TGridPainter::TPlacedGraphic {
  fw::TCanvas* Canvas;
  TDisplCol Col;
  TRealCol RealCol;
  TDisplRow Row;
  TCellGraphic* Graphic;
  // The four rectangles are references to what DrawCellGraphic holds during its call, so a
  // TPlacedGraphic must not be kept beyond it.
  const fw::TRect& Received;
  const fw::TRect& Inner;
  const fw::TRect& Placed;
  const fw::TRect& Hit;
  fw::TPoint Margin;
  bool Selected;
  bool CanEdit;
};

// Places the graphic, then hands it to the drawing step of its kind. It relies on drawnTextWidth_
// being that of this cell's text, so the text step has to run before it. On return rect holds the
// area inside the margins instead of the one passed in.
void TGridPainter::DrawCellGraphic(fw::TCanvas* canvas, TDisplCol cellCol, TDisplRow cellRow, fw::TRect& rect,
                                    TCellGraphic* graphic, TCellVAlign vAlign, fw::TGridDrawState state) {
  // The graphic is placed in the shown cell and reads the store by the real column.
  const TRealCol cellRealCol = q.RealOf(cellCol);
  const int realCol = cellRealCol.Index();
  const int row = cellRow.Index();
  const TCellType type = graphic->CellType;
  // A copy, as rect is overwritten with the inner rectangle below, while rotated text, the comment
  // corner, buttons and nodes still need the full area.
  const fw::TRect received = rect;
  const fw::TPoint margin = q.CellMargin();
  // The one placement the hit tests take too (TVxStringGrid::PlacedCellGraphic).
  const TGraphicPlacement where =
      PlaceCellGraphic(GraphicPlacementInput(cellRealCol, cellRow, received, vAlign, drawnTextWidth_));
  rect = where.inner;
  const fw::TRect& placed = where.placed;

  // Passed by reference and starting as true, so a cell counts as editable unless the call changes
  // it.
  bool canEdit = true;
  q.CanEditCellEx(realCol, row, canEdit);
  const bool selected = state.Contains(fw::gdSelected);
  TControlLook* look = q.ControlLook();

  // Each kind draws at its place; the images and pictures, check boxes and radio buttons, and indicators by
  // their steps.
  const TPlacedGraphic placement{canvas, cellCol, cellRealCol, cellRow, graphic,  received,
                                 rect,   placed,  where.hit,   margin,  selected, canEdit};
  switch (type) {
    case ctBitmap:
    case ctIcon:
    case ctImageList:
    case ctDataImage:
    case ctImages:
    case ctPicture:
    case ctFilePicture:
      DrawGraphicImage(placement);
      break;
    case ctCheckBox:
    case ctRowCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton:
    case ctRadio:
      DrawGraphicCheck(placement);
      break;
    // Rotated text starts from the full area, not the inner rectangle, because DrawRotatedCellText
    // works out its own start point and clipping.
    case ctRotated:
      DrawRotatedCellText(canvas, cellRealCol, cellRow, received, graphic->CellAngle);
      // A rotated header of the sorted column shows its mark in the top-right corner.
      if (ShowsSortIndicator(cellRealCol, cellRow)) {
        DrawSortIndicator(canvas, cellRealCol, received.Right - kRotatedSortMarkInset,
                          received.Top + kRotatedSortMarkDown);
      }
      break;
    case ctButton:
    case ctBitButton:
    case ctExpand:
      DrawCellButton(canvas, cellRealCol, cellRow, received, rect, where.hit, graphic, canEdit);
      break;
    case ctProgress:
      DrawCellProgress(canvas, cellRealCol, cellRow, rect, graphic);
      break;
    case ctXPProgress:
    case ctRangeIndicator:
    case ctProgressPie:
    case ctShape:
    case ctRating:
      DrawGraphicIndicator(placement);
      break;
    case ctComment:
      if (look->CommentColor() != kColorNotSet) {
        // CellAngle only tells here whether the graphic has a colour of its own: at kColorNotSet
        // the grid-wide comment colour is used, at another value CellIndex is the colour.
        const fw::TColor corner =
            graphic->CellAngle != static_cast<int>(kColorNotSet) ? graphic->CellIndex : look->CommentColor();
        canvas->Brush()->SetColor(corner);
        canvas->Pen()->SetColor(corner);
        // A small triangle in the top-right corner. With Right at 100 and Top at 20 its points are
        // (93, 20), (98, 20) and (98, 25).
        const std::array<fw::TPoint, 3> points{fw::TPoint{received.Right - 7, received.Top},
                                               fw::TPoint{received.Right - 2, received.Top},
                                               fw::TPoint{received.Right - 2, received.Top + 5}};
        canvas->Polygon(points);
        canvas->Brush()->SetColor(q.Color());
      }
      break;
    case ctNode:
      DrawNodeGlyph(canvas, cellCol, cellRow, received, graphic, state);
      break;
    case ctInterface:
      // The content is held as a plain object, so the cast decides whether it can draw itself;
      // other content, or none, leaves the cell without a graphic.
      if (auto* cellDraw = dynamic_cast<IGridCellDraw*>(graphic->CellContent.Object()); cellDraw != nullptr) {
        // The drawer gets the inner rectangle widened by one pixel to the left and the top.
        cellDraw->Draw(canvas, fw::TRect{rect.Left - 1, rect.Top - 1, rect.Right, rect.Bottom}, realCol, row, selected,
                       &q);
      }
      break;
    default:
      break;
  }
}

// The image kinds: a bitmap, an icon, an image list's image (fixed or by the cell's number), a row of images
// and the pictures (held or read from a file).
void TGridPainter::DrawGraphicImage(const TPlacedGraphic& g) {
  fw::TCanvas* canvas = g.Canvas;
  const TRealCol cellRealCol = g.RealCol;
  const int realCol = g.RealCol.Index();
  const TDisplRow cellRow = g.Row;
  const int row = g.Row.Index();
  TCellGraphic* graphic = g.Graphic;
  const fw::TRect& placed = g.Placed;

  switch (g.Graphic->CellType) {
    case ctBitmap:
      if (auto* bitmap = graphic->CellContent.As<fw::TBitmap>(); bitmap != nullptr && !bitmap->Empty()) {
        if (graphic->CellTransparent) {
          // The bitmap stays the cell's content after this draw, so its transparent mode is
          // remembered here and put back afterwards.
          const fw::TTransparentMode mode = bitmap->TransparentMode();
          bitmap->SetTransparentMode(fw::tmAuto);
          bitmap->SetTransparent(true);
          canvas->Draw(placed.Left, placed.Top, bitmap);
          bitmap->SetTransparent(false);
          bitmap->SetTransparentMode(mode);
        } else {
          canvas->Draw(placed.Left, placed.Top, bitmap);
        }
      }
      break;
    case ctIcon:
      canvas->Draw(placed.Left, placed.Top, graphic->CellIconContent.As<fw::TIcon>());
      break;
    case ctImageList:
      if (fw::TCustomImageList* list = q.GetCellImageList(realCol, row); list != nullptr) {
        list->Draw(canvas, placed.Left, placed.Top, graphic->CellIndex, true);
      }
      break;
    case ctDataImage:
      if (fw::TCustomImageList* list = q.GetCellImageList(realCol, row); list != nullptr) {
        // The cell's number is an offset from CellIndex: with CellIndex 10 a cell holding 3 shows
        // image 13. A cell that gives no integer counts as 0 and shows image 10, and an index
        // outside the list draws nothing.
        const int index = CellIntegerOrZero(cellRealCol, cellRow) + graphic->CellIndex;
        if (index >= 0 && index < list->Count()) list->Draw(canvas, placed.Left, placed.Top, index, true);
      }
      break;
    case ctImages:
      if (fw::TCustomImageList* list = q.GetCellImageList(realCol, row); list != nullptr) {
        if (const auto* indices = graphic->CellContent.As<TIntList>(); indices != nullptr) {
          int px = placed.Left;
          int py = placed.Top;
          // CellBoolean lays the images out to the right, otherwise downwards.
          // GetCellGraphicLayout adds up the same steps for the size, so three images 16 pixels
          // wide take 48 in a row; the two have to change together.
          for (int i = 0; i < indices->Count(); ++i) {
            list->Draw(canvas, px, py, indices->GetItem(i), true);
            if (graphic->CellBoolean) {
              px += list->Width();
            } else {
              py += list->Height();
            }
          }
        }
      }
      break;
    case ctPicture:
      if (auto* picture = graphic->CellContent.As<fw::TPicture>(); picture != nullptr) {
        // A nonzero CellAngle means for a picture that it is stretched to the placed rectangle; at
        // 0 it is drawn in its own size from the top-left corner.
        if (graphic->CellAngle != 0) {
          canvas->StretchDraw(placed, picture->Graphic());
        } else {
          canvas->Draw(placed.Left, placed.Top, picture->Graphic());
        }
      }
      break;
    case ctFilePicture:
      if (auto* picture = graphic->CellContent.As<TFilePicture>(); picture != nullptr) {
        picture->DrawFromFile(canvas, placed);
      }
      break;
    default:
      break;
  }
}

// The check boxes (own, row, data, virtual, three-state), a radio button and a radio group.
void TGridPainter::DrawGraphicCheck(const TPlacedGraphic& g) {
  fw::TCanvas* canvas = g.Canvas;
  const int realCol = g.RealCol.Index();
  const int row = g.Row.Index();
  TCellGraphic* graphic = g.Graphic;
  const fw::TRect& rect = g.Inner;
  const fw::TRect& placed = g.Placed;
  const bool selected = g.Selected;
  const bool canEdit = g.CanEdit;
  TControlLook* look = q.ControlLook();

  switch (g.Graphic->CellType) {
    case ctCheckBox:
    case ctRowCheckBox:
      // CellAngle above 0 is passed on as a flag beside the checked state. For the shared row
      // check box GetCellGraphic sets it in row 0 when some but not all normal rows are selected:
      // 2 of 10 give CellAngle 1 and CellBoolean false.
      q.DrawCheckBoxGlyph(placed, graphic->CellBoolean, fw::cbUnchecked, false, look->ControlStyle(),
                        graphic->CellAngle > 0, canEdit);
      break;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      // The state is not kept in the graphic: the box is checked when the cell's text equals the
      // text GetCheckTrue gives for this cell. The comparison is exact, so a difference in case
      // alone draws it unchecked.
      std::string checkTrue;
      q.GetCheckTrue(realCol, row, checkTrue);
      q.DrawCheckBoxGlyph(placed, q.GetCellEx(realCol, row) == checkTrue, fw::cbUnchecked, false, look->ControlStyle(),
                        false, canEdit);
      break;
    }
    case ctTriStateCheckBox:
      // The state comes from CellCheckBoxState, so the plain checked argument is a fixed false and
      // the three-state flag is on.
      q.DrawCheckBoxGlyph(placed, false, graphic->CellCheckBoxState, true, look->ControlStyle(), graphic->CellAngle > 0,
                        canEdit);
      break;
    case ctRadioButton: {
      // The button's room the hit test takes too.
      q.DrawRadioGroup(canvas, g.Hit, false, 1, look->ControlStyle(), row, realCol, selected, nullptr, !canEdit, false,
                     graphic->CellBoolean ? 0 : kNoItemOn, 1);
      break;
    }
    case ctRadio:
      if (auto* items = graphic->CellContent.As<fw::TStrings>(); items != nullptr) {
        // A group fills the inner rectangle, since the layout gives this kind no size of its own.
        // CellBoolean puts the items side by side, and CellIndex is the item that is on.
        q.DrawRadioGroup(canvas, rect, false, 1, look->ControlStyle(), row, realCol, selected, items, !canEdit,
                       graphic->CellBoolean, graphic->CellIndex, items->Count());
      }
      break;
    default:
      break;
  }
}

// The indicators: the levelled progress bar, the range indicator, the progress pie, a shape and the rating
// stars.
void TGridPainter::DrawGraphicIndicator(const TPlacedGraphic& g) {
  fw::TCanvas* canvas = g.Canvas;
  const TRealCol cellRealCol = g.RealCol;
  const TDisplRow cellRow = g.Row;
  TCellGraphic* graphic = g.Graphic;
  const fw::TRect& rect = g.Inner;
  const fw::TRect& placed = g.Placed;
  TControlLook* look = q.ControlLook();

  switch (g.Graphic->CellType) {
    case ctXPProgress: {
      TProgressLevelsLook levels = LevelsLookOf(*q.ProgressAppearance());
      // Without a colour for the unfinished part, the bar takes the one the canvas brush holds at
      // this moment, so this has to be read before something else sets the brush.
      if (levels.Color == kColorNotSet) levels.Color = canvas->Brush()->Color();
      levels.Font = q.Font();
      const fw::TRect bar{rect.Left + look->ProgressMarginX(), rect.Top + look->ProgressMarginY(),
                          rect.Right - look->ProgressMarginX() - 1, rect.Bottom - look->ProgressMarginY() - 1};
      // An empty range reads as 0 % rather than dividing by zero.
      const long long range = static_cast<long long>(graphic->CellErrLen) - graphic->CellErrFrom;
      // The subtraction is made in long long because the difference of two ints may not fit an
      // int.
      const long long offset = static_cast<long long>(CellIntegerOrZero(cellRealCol, cellRow)) - graphic->CellErrFrom;
      // CellErrFrom and CellErrLen are the two ends of the range, not a start and a length: from
      // 20 to 120 a cell holding 70 gives 50 / 100, so 50 %. The clamp keeps the result within
      // what an int can hold before it is rounded.
      const int percent =
          range == 0 ? 0
                     : RoundToInt(std::clamp(
                           static_cast<double>(std::llabs(offset)) / static_cast<double>(range) * 100.0, -1e9, 1e9));
      DrawProgressLevels(canvas, bar, percent, levels);
      break;
    }
    case ctRangeIndicator: {
      const fw::TRect bar{rect.Left + look->ProgressMarginX(), rect.Top + look->ProgressMarginY(),
                          rect.Right - look->ProgressMarginX(), rect.Bottom - look->ProgressMarginY()};
      // For this kind the two content slots hold colours instead of objects, hence AsColor on
      // both.
      DrawRangeIndicator(canvas, bar, CellIntegerOrZero(cellRealCol, cellRow), graphic->CellIndex, graphic->CellBoolean,
                         graphic->CellContent.AsColor(), graphic->CellIconContent.AsColor());
      break;
    }
    case ctProgressPie:
      // The square is built from the placed corner with kPieSize, which has to equal the 20 pixels
      // GetCellGraphicLayout reports for a pie, or placement and drawing would differ.
      DrawProgressPie(canvas, fw::TRect{placed.Left, placed.Top, placed.Left + kPieSize, placed.Top + kPieSize},
                      graphic->CellContent.AsColor(), graphic->CellAngle, false);
      break;
    case ctShape:
      // Only the low byte of CellAngle is passed on, so 0x105 counts as 5. The rectangle ends one
      // pixel earlier at the right and the bottom than the placed one.
      DrawCellShape(canvas, fw::TRect{placed.Left, placed.Top, placed.Right - 1, placed.Bottom - 1},
                    static_cast<std::uint8_t>(graphic->CellAngle & 0xFF), graphic->CellIndex,
                    graphic->CellContent.AsColor());
      break;
    case ctRating:
      // The row of stars gets the whole cell besides its starting corner. CellAngle is the number
      // of stars, as in the layout's width, and the value is read as a float, so fractions reach
      // the drawing. The paint probe is handed in as a callback.
      DrawRatingRow(canvas, g.Received, fw::TPoint{placed.Left, placed.Top},
                    TRatingLook{graphic->CellAngle, CellFloatOrZero(cellRealCol, cellRow), graphic->CellIndex,
                                graphic->CellContent.AsColor()},
                    &ReportCellPaint);
      break;
    default:
      break;
  }
}

// Lets painting go on when the cell cannot be read as an integer: the grid's own exception becomes
// 0, while exceptions of other kinds still reach the caller.
int TGridPainter::CellIntegerOrZero(TRealCol realCol, TDisplRow row) {
  try {
    return q.GetInts(realCol.Index(), row.Index());
  } catch (const EVxGridError&) {
    return 0;
  }
}

// The same rule as CellIntegerOrZero for kinds that keep fractions, namely the rating and the
// progress bar.
double TGridPainter::CellFloatOrZero(TRealCol realCol, TDisplRow row) {
  try {
    return static_cast<double>(q.GetFloats(realCol.Index(), row.Index()));
  } catch (const EVxGridError&) {
    return 0.0;
  }
}

// Draws with a turned copy of the canvas font, made for this call, and goes to the DC directly
// because the canvas font itself stays unturned. PlaceRotatedText finds the start point; the
// output is clipped to the cell.
void TGridPainter::DrawRotatedCellText(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, const fw::TRect& cell,
                                       int angle) {
  const std::string text = q.GetCellEx(realCol.Index(), row.Index());
  LOGFONTA font{};
  GetObjectA(canvas->Font()->Handle(), sizeof(font), &font);
  // GDI counts these angles in tenths of a degree, so 90 becomes 900. Both fields get the same
  // value, as GDI's default graphics mode expects.
  font.lfEscapement = angle * 10;
  font.lfOrientation = angle * 10;
  // Declared before the SelectedObject below and so destroyed after it: a font must be out of the
  // DC before it is deleted.
  const fw::GdiObject<HFONT> rotated(CreateFontIndirectA(&font));
  const int alignment = q.GetCellAlignment(realCol.Index(), row.Index());
  // The alignment is packed, horizontal in the low byte and vertical in the next one: 0x0102 is 2
  // across and 1 down.
  const auto textH = static_cast<fw::TAlignment>(alignment & 0xFF);
  const auto textV = static_cast<TVAlignment>((alignment >> 8) & 0xFF);
  // The codes PlaceRotatedText takes are not the enum values, and the two differ in order: across,
  // 1 is right and 2 is centre; down, 1 is centre and 2 is bottom.
  const int hAlign = textH == fw::taRightJustify ? 1 : textH == fw::taCenter ? 2 : 0;
  const int vAlign = textV == vtaCenter ? 1 : textV == vtaBottom ? 2 : 0;
  canvas->TextExtent("");  // the canvas font and colours into the DC first
  HDC dc = canvas->Handle();
  const fw::SelectedObject selected(dc, rotated.Get());
  // A copy, because PlaceRotatedText moves it; afterwards only its left and top are used, while
  // the clipping still needs the original cell.
  fw::TRect start = cell;
  q.PlaceRotatedText(start, angle, vAlign, hAlign, text);
  const fw::TRect clip{cell.Left + 2, cell.Top + 2, cell.Right - 2, cell.Bottom - 2};
  const RECT box = clip.ToRECT();
  // The start point is meant as the text's top-left reference, so the alignment is set for certain
  // here. It is put back with the background mode below, as the canvas goes on using this DC.
  const UINT oldAlign = SetTextAlign(dc, TA_TOP | TA_LEFT);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, fw::ColorToRGB(canvas->Font()->Color()));
  ExtTextOutA(dc, start.Left, start.Top, ETO_CLIPPED, &box, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  SetBkMode(dc, oldMode);
  SetTextAlign(dc, oldAlign);
}

// Draws the button's face, then a chevron for an expand button or else an optional glyph and the
// caption. Face is the rectangle a click hits; the chevron is placed by inner instead.
void TGridPainter::DrawCellButton(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, const fw::TRect& cell,
                                   const fw::TRect& inner, const fw::TRect& face, TCellGraphic* graphic, bool canEdit) {
  TControlLook* look = q.ControlLook();
  const bool expand = graphic->CellType == ctExpand;
  // Painting writes to the graphic here: the face's offset in the cell, x in the low word and y in
  // the high one. An offset of (3, 5) is stored as 0x50003. The masks keep a negative x from
  // spilling into y.
  graphic->CellValue =
      static_cast<double>(((face.Left - cell.Left) & 0xFFFF) | (((face.Top - cell.Top) & 0xFFFF) << 16));

  // The flat look goes before the themed one and that before the classic one; a flat grid with its
  // face colours set overrides them all.
  std::uint8_t kind = look->FlatButton() ? fkFlat : q.PlatformFlags().WinXP ? fkThemed : fkClassic;
  if (q.Flat && FaceColorsSet()) kind = fkCustom;
  // Hot while the mouse is over this cell's button (the mouse move keeps the hovered cell).
  const TDisplCell hoverButton = mouse_.HoverButtonCell;
  // The order of the tests matters: a negative column means no hovered button, and RealOf is asked
  // only for a column the grid still has.
  const bool hovered = hoverButton.Col.Index() >= 0 && hoverButton.Row == row &&
                       hoverButton.Col.Index() < q.ColCount() && q.RealOf(hoverButton.Col) == realCol;
  // Pressed goes before hot, and the next line lets disabled override both. An expand button is
  // exempt, so it keeps its look in a cell that cannot be edited.
  std::uint8_t faceState = graphic->CellBoolean ? fsDown : hovered ? fsHot : fsNormal;
  if (!canEdit && !look->NoDisabledButtonLook() && !expand) faceState = fsDisabled;
  ReportCellPaint("button", face, faceState);
  DrawButtonFace(canvas, q.Handle(), face, kind, faceState, q.FaceColors());
  // A pressed button moves its chevron, glyph and caption by one pixel right and down.
  const int shift = faceState == fsDown ? 1 : 0;

  if (expand) {
    canvas->Pen()->SetColor(fw::clBlack);
    canvas->Pen()->SetWidth(1);
    const int r = inner.Right + shift;
    const int t = inner.Top + shift;
    const bool expanded = graphic->CellVariantValue.AsBoolean();
    ReportCellPaint(expanded ? "chevron up" : "chevron down", fw::TRect{r - 10, t + 4, r - 3, t + 9}, 0);
    if (expanded) {
      // GDI leaves out a line's last pixel, so the right arm aims one step further than the left
      // one starts. With r 100 and t 20 it runs from (93, 25) towards (97, 29) and ends at (96,
      // 28), level with the start at (90, 28).
      canvas->MoveTo(r - 10, t + 8);
      canvas->LineTo(r - 7, t + 5);
      canvas->LineTo(r - 3, t + 9);
    } else {
      canvas->MoveTo(r - 10, t + 5);
      canvas->LineTo(r - 7, t + 8);
      canvas->LineTo(r - 3, t + 4);
    }
    return;
  }

  fw::TRect caption{face.Left + shift, face.Top + shift, face.Right + shift, face.Bottom + shift};
  if (graphic->CellType == ctBitButton) {
    if (auto* glyph = graphic->CellContent.As<fw::TBitmap>(); glyph != nullptr && !glyph->Empty()) {
      const fw::TRect at{caption.Left + 1, caption.Top + 1, caption.Left + 1 + glyph->Width(),
                         caption.Top + 1 + glyph->Height()};
      // The bitmap remains the cell's content, so its own transparency setting is put back after
      // the draw.
      const bool wasTransparent = glyph->Transparent();
      glyph->SetTransparent(true);
      canvas->Draw(at.Left, at.Top, glyph);
      glyph->SetTransparent(wasTransparent);
      // The caption is centred in what the glyph leaves free: a 16 pixel glyph moves its left edge
      // by 18.
      caption.Left += glyph->Width() + 2;
    }
  }
  const fw::TColor fontColor = canvas->Font()->Color();
  if (kind == fkCustom) {
    const TControlFaceColors& colors = q.FaceColors();
    switch (faceState) {
      case fsDown: canvas->Font()->SetColor(colors.DownText); break;
      case fsHot: canvas->Font()->SetColor(colors.HotText); break;
      case fsDisabled: canvas->Font()->SetColor(colors.DisabledText); break;
      default: canvas->Font()->SetColor(colors.NormalText); break;
    }
  }
  // A carriage return makes the caption multi-line. DT_VCENTER works only together with
  // DT_SINGLELINE, so a wrapped caption starts at the top instead of being centred in height.
  const bool multiLine = graphic->CellText.find('\r') != std::string::npos;
  const int oldMode = SetBkMode(canvas->Handle(), TRANSPARENT);
  fw::DrawCanvasText(canvas, graphic->CellText, caption,
                     DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | (multiLine ? DT_WORDBREAK : DT_SINGLELINE));
  SetBkMode(canvas->Handle(), oldMode);
  // The canvas is used for further painting, which must not inherit a button's text colour.
  canvas->Font()->SetColor(fontColor);
}

// Draws with the system theme where look, platform and theme library allow it, otherwise with the
// grid's own bar. The rectangle comes by value, so the insets made here do not reach the caller.
void TGridPainter::DrawCellProgress(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect rect,
                                     TCellGraphic* graphic) {
  TControlLook* look = q.ControlLook();
  const double value = CellFloatOrZero(realCol, row);
  const TControlStyle style = look->ControlStyle();
  // The theme functions are pointers that may be null, and they are tested together before the
  // first call, so a theme that is opened can also be drawn and closed.
  if ((style == TControlStyle::csWinXP || style == TControlStyle::csTheme) && q.PlatformFlags().WinXP &&
      look->ProgressXP() && ThemeLib.OpenThemeData != nullptr && ThemeLib.DrawThemeBackground != nullptr &&
      ThemeLib.CloseThemeData != nullptr) {
    rect = fw::TRect{rect.Left + look->ProgressMarginX(), rect.Top + look->ProgressMarginY(),
                     rect.Right - look->ProgressMarginX(), rect.Bottom - look->ProgressMarginY()};
    HTHEME theme = ThemeLib.OpenThemeData(q.Handle(), L"Progress");
    const RECT bar = rect.ToRECT();
    ThemeLib.DrawThemeBackground(theme, canvas->Handle(), kProgressBarPart, 0, &bar, nullptr);
    // The themed bar takes the value as a percentage and uses neither the graphic's range nor its
    // colours or text. In a bar 104 wide the inside is 100, so 40 fills 40 pixels and 150 is held
    // at the full 100.
    const double share = std::clamp(value, 0.0, 100.0) / 100.0;
    const fw::TRect inside{rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
    const RECT chunk{inside.Left, inside.Top, inside.Left + RoundToInt(share * inside.Width()), inside.Bottom};
    ReportCellPaint("themed progress", fw::TRect{chunk.left, chunk.top, chunk.right, chunk.bottom}, 0);
    ThemeLib.DrawThemeBackground(theme, canvas->Handle(), kProgressChunkPart, 1, &chunk, nullptr);
    ThemeLib.CloseThemeData(theme);
    return;
  }
  rect = fw::TRect{rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
  // For a progress cell the content slots hold the bar's two colours, not objects.
  const fw::TColor done = graphic->CellContent.AsColor();
  const fw::TColor rest = graphic->CellIconContent.AsColor();
  // With CellBoolean set the text colours are the graphic's own, CellIndex over the done part and
  // CellAngle over the rest. Otherwise each is the inverse of the colour beneath it: 0xFF0000 gets
  // 0x00FFFF.
  const fw::TColor doneText = graphic->CellBoolean ? static_cast<fw::TColor>(graphic->CellIndex) : Inverted(done);
  const fw::TColor restText = graphic->CellBoolean ? static_cast<fw::TColor>(graphic->CellAngle) : Inverted(rest);
  DrawProgressBar(canvas, rect, done, doneText, rest, restText, value, look->ProgressMarginX(),
                  look->ProgressMarginY(), graphic->CellErrFrom, graphic->CellErrLen, graphic->CellText,
                  look->ProgressBorderColor(), false);
}

}  // namespace ui
