// Check boxes and radio buttons in cells, in the control look's style: the system's frame controls
// (classic and flat), the glyph bitmaps (XP and NRV), drawn boxes and diamonds (Velkar), the user's glyphs
// and the visual style's parts. csTheme falls back to the classic look where visual styles are off.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/theme_library.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/settings/check_radio_places.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_glyphs.h"

namespace ui {

namespace {

// Theme parts and states of a button.
constexpr int kRadioPart = 2;
constexpr int kCheckPart = 3;

// A user glyph drawn transparently (automatic colour), when it is not empty.
void DrawUserGlyph(fw::TCanvas* canvas, fw::TBitmap* glyph, int x, int y) {
  // A missing or empty glyph leaves the cell without a picture, and the probe hears nothing of it.
  if (glyph == nullptr || glyph->Empty()) return;
  // The bitmap is not a copy but the one the look handed over, so its transparency is switched on
  // for this draw alone and then put back as it was.
  const bool wasTransparent = glyph->Transparent();
  glyph->SetTransparent(true);
  ReportCellPaint("user glyph", fw::TRect{x, y, x + glyph->Width(), y + glyph->Height()}, 0);
  canvas->Draw(x, y, glyph);
  glyph->SetTransparent(wasTransparent);
}

void DrawThemePart(HWND window, HDC dc, int part, int state, const fw::TRect& box) {
  // The probe gets the theme state as its value; the part number only chooses the name.
  ReportCellPaint(part == kCheckPart ? "themed check" : "themed radio", box, state);
  HTHEME theme = ThemeLib.OpenThemeData(window, L"button");
  const RECT r = box.ToRECT();
  ThemeLib.DrawThemeBackground(theme, dc, part, state, &r, nullptr);
  ThemeLib.CloseThemeData(theme);
}

void DrawFrame(HDC dc, const fw::TRect& box, UINT flags, const char* what) {
  ReportCellPaint(what, box, static_cast<int>(flags));
  // DrawFrameControl takes a pointer to a writable RECT, hence the local copy of the constant box.
  RECT r = box.ToRECT();
  DrawFrameControl(dc, &r, DFC_BUTTON, flags);
}

}  // namespace

// Each drawing path in this file reports here before or while it draws, and without a probe the
// call does nothing. The value depends on the kind: the frame flags, the theme state, 1 or 0 for
// the Velkar on state, and 0 for bitmaps.
void ReportCellPaint(const char* what, const fw::TRect& where, int value) {
  if (TGridPainter::CellPaintProbe != nullptr) TGridPainter::CellPaintProbe(what, where, value);
}

void DrawGlyphResource(fw::TCanvas* canvas, const std::string& name, int x, int y) {
  fw::TBitmap glyph;
  // A null module name means the program's executable, so the bitmaps must be linked into it, not
  // into a library. The bitmap is loaded anew on each call and freed on return.
  glyph.LoadFromResourceName(GetModuleHandleA(nullptr), name);
  glyph.SetTransparentMode(fw::tmAuto);
  glyph.SetTransparent(true);
  ReportCellPaint(name.c_str(), fw::TRect{x, y, x + glyph.Width(), y + glyph.Height()}, 0);
  canvas->Draw(x, y, &glyph);
}

// Settles the enabled look, the tri-state value and the style first, then draws in exactly one
// branch. Classic and flat take their corner from CheckBoxGlyphBox, Velkar fills the whole rect,
// and the others start at the rect's top left corner.
void TVxStringGrid::DrawCheckBoxGlyph(const fw::TRect& rect, bool checked, fw::TCheckBoxState checkState, bool triState,
                                      TControlStyle style, bool grayed, bool enabled) {
  fw::TCanvas* canvas = Canvas();
  TControlLook* look = ControlLook();
  // Either option only changes the picture: the box is drawn as enabled whatever the caller
  // passed.
  if (look->NoDisabledCheckRadioLook() || look->CheckAlwaysActive()) enabled = true;
  // In tri-state mode checkState replaces the checked argument, while grayed can only be added.
  // With checked true and cbGrayed the result is checked false and grayed true. Outside this mode
  // checkState is ignored.
  if (triState) {
    checked = checkState == fw::cbChecked;
    grayed = grayed || checkState == fw::cbGrayed;
  }
  style = CheckBoxStyle(PlatformFlags(), style);
  // The box stays in its cell right to left too: the cells stand left to right in every mode, and the cell's
  // text beside the box as well.
  const int size = look->CheckSize();
  HDC dc = canvas->Handle();

  switch (style) {
    case TControlStyle::csClassic:
    case TControlStyle::csFlat: {
      const fw::TRect box = CheckBoxGlyphBox(*look, PlatformFlags(), rect, style, checked);
      // Only the box's corner is used; the side length comes from the look's CheckSize.
      const int left = box.Left;
      const int top = box.Top;
      UINT flags = DFCS_BUTTONCHECK;
      if (checked) flags |= DFCS_CHECKED;
      // The system draws the third state from both flags together, so a grayed box gets the
      // checked flag even when checked is false.
      if (grayed) flags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
      if (style == TControlStyle::csFlat) flags |= DFCS_FLAT;
      if (!enabled) flags |= DFCS_INACTIVE;
      DrawFrame(dc, fw::TRect{left, top, left + size, top + size}, flags, "frame check");
      break;
    }
    case TControlStyle::csWinXP:
    case TControlStyle::csNRV: {
      // Each style has four pictures in a row: checked, unchecked, then the same two disabled. NRV
      // uses 1 to 4 and XP 5 to 8, so an unchecked, disabled XP box is 5 + 1 + 2 = 8, which gives
      // ASGCHK08.
      const int first = style == TControlStyle::csNRV ? 1 : 5;
      const int number = first + (checked ? 0 : 1) + (enabled ? 0 : 2);
      DrawGlyphResource(canvas, "ASGCHK0" + std::to_string(number), rect.Left, rect.Top);
      break;
    }
    case TControlStyle::csVelkar: {
      canvas->Brush()->SetColor(enabled ? fw::clBtnFace : fw::clBtnShadow);
      canvas->Pen()->SetColor(fw::clBtnFace);
      canvas->Pen()->SetWidth(1);
      canvas->Rectangle(rect);
      canvas->Pen()->SetColor(fw::clBtnHighlight);
      // The edges are one continuous path from the lower left corner, each LineTo going on from
      // the last point: left and top in the highlight colour, then right and bottom in the shadow
      // colour. Reordering the calls would move the lines.
      DrawLine(canvas, rect.Left, rect.Bottom - 1, rect.Left, rect.Top);
      canvas->LineTo(rect.Right - 1, rect.Top);
      canvas->Pen()->SetColor(fw::clBtnShadow);
      canvas->LineTo(rect.Right - 1, rect.Bottom - 1);
      canvas->LineTo(rect.Left, rect.Bottom - 1);
      ReportCellPaint("velkar check", rect, checked ? 1 : 0);
      if (checked) {
        canvas->Pen()->SetColor(enabled ? look->Color() : 0x808080);
        canvas->Pen()->SetWidth(2);
        // The tick falls from half height to the bottom and then rises to the right. In a rect
        // from 0,0 to 15,15 middle is 7, and the path runs from 2,7 to 2,14 to 13,3.
        const int middle = rect.Top + rect.Height() / 2;
        DrawLine(canvas, rect.Left + 2, middle, rect.Left + 2, rect.Bottom - 1);
        canvas->LineTo(rect.Right - 2, rect.Top + 3);
        // The tick's wide pen must not carry over into what is drawn next on this shared canvas.
        canvas->Pen()->SetWidth(1);
      }
      break;
    }
    case TControlStyle::csGlyph:
      DrawUserGlyph(canvas, checked ? look->CheckedGlyph() : look->UnCheckedGlyph(), rect.Left, rect.Top);
      break;
    case TControlStyle::csTheme: {
      // The theme numbers four states for each value, normal first and disabled last: unchecked
      // from 1, checked from 5, mixed from 9. Grayed overrides checked, and disabled adds 3, so a
      // grayed, disabled box is 9 + 3 = 12.
      int state = checked ? 5 : 1;
      if (grayed) state = 9;
      if (!enabled) state += 3;
      DrawThemePart(Handle(), dc, kCheckPart, state, fw::TRect{rect.Left, rect.Top, rect.Left + size, rect.Top + size});
      break;
    }
  }
}

// Draws count buttons with their captions at the places RadioGroupItems works out. The font colour
// is restored at the end, but the brush is left solid whatever its style was before.
void TVxStringGrid::DrawRadioGroup(fw::TCanvas* canvas, fw::TRect rect, bool upward, int zoom, TControlStyle style,
                                   int row, int col, bool selected, fw::TStrings* items, bool disabled,
                                   bool horizontal, int index, int count) {
  TControlLook* look = ControlLook();
  if (look->NoDisabledCheckRadioLook() || look->RadioAlwaysActive()) disabled = false;
  style = RadioGroupStyle(PlatformFlags(), style);
  HDC dc = canvas->Handle();
  const std::string cellText = GetCellEx(col, row);
  const fw::TColor fontColor = canvas->Font()->Color();
  if (selected && ShowSelection && SelectionTextColor != kColorNotSet) canvas->Font()->SetColor(SelectionTextColor);
  canvas->Brush()->SetStyle(fw::bsClear);

  // The same places a click picks the items by.
  const std::vector<TRadioItemBox> boxes =
      RadioGroupItems(canvas, *look, PlatformFlags(), rect, upward, zoom, style, items, horizontal, count);
  for (int i = 1; i <= count; ++i) {
    // The loop counts from 1 and the list from 0. A button beyond the end of the list, or without
    // a list, is drawn with no caption.
    const std::string text = items != nullptr && i - 1 < items->Count() ? items->Strings(i - 1) : std::string();
    // An index of -1 means the cell's text decides, so items with equal texts are all on together.
    // Otherwise index counts from 0: index 0 turns on the button where i is 1, and an index
    // outside the group turns on none.
    const bool on = index == -1 ? text == cellText : i == index + 1;
    // There is no bounds check here, so RadioGroupItems must return at least count boxes.
    const TRadioItemBox& item = boxes[static_cast<std::size_t>(i - 1)];
    const fw::TRect& box = item.button;
    const int bx = box.Left;
    const int by = box.Top;

    switch (style) {
      case TControlStyle::csClassic:
      case TControlStyle::csFlat: {
        UINT flags = DFCS_BUTTONRADIO;
        if (style == TControlStyle::csFlat) flags |= DFCS_FLAT;
        if (disabled) flags |= DFCS_INACTIVE;
        if (on) flags |= DFCS_CHECKED;
        DrawFrame(dc, box, flags, "frame radio");
        break;
      }
      case TControlStyle::csVelkar: {
        ReportCellPaint("velkar radio", box, on ? 1 : 0);
        // The brush was cleared for the captions, and the diamond needs a solid one to be filled.
        canvas->Brush()->SetStyle(fw::bsSolid);
        canvas->Brush()->SetColor(fw::clBtnFace);
        canvas->Pen()->SetColor(fw::clBtnFace);
        // The diamond reaches 6 pixels each way from its centre at bx + 8, by + 8. The offsets are
        // fixed and do not follow the box's size.
        const std::array<fw::TPoint, 4> diamond{fw::TPoint{bx + 2, by + 8}, fw::TPoint{bx + 8, by + 2},
                                                fw::TPoint{bx + 14, by + 8}, fw::TPoint{bx + 8, by + 14}};
        canvas->Polygon(diamond);
        // Lower-left edges grey and upper-right edges white when on, the other way round when off.
        canvas->Pen()->SetColor(on ? 0x808080 : fw::clWhite);
        // The first colour runs from the bottom corner over the left one to the top, the second
        // from the top over the right one back to the bottom.
        DrawLine(canvas, bx + 8, by + 14, bx + 2, by + 8);
        canvas->LineTo(bx + 8, by + 2);
        canvas->Pen()->SetColor(on ? fw::clWhite : 0x808080);
        canvas->LineTo(bx + 14, by + 8);
        canvas->LineTo(bx + 8, by + 14);
        if (on) {
          canvas->Brush()->SetColor(look->Color());
          canvas->Pen()->SetColor(look->Color());
          const std::array<fw::TPoint, 4> dot{fw::TPoint{bx + 6, by + 8}, fw::TPoint{bx + 8, by + 6},
                                              fw::TPoint{bx + 10, by + 8}, fw::TPoint{bx + 8, by + 10}};
          canvas->Polygon(dot);
        }
        canvas->Brush()->SetStyle(fw::bsClear);
        break;
      }
      case TControlStyle::csTheme:
        // Same numbering as for check boxes: off from 1, on from 5, plus 3 when disabled, so on
        // and disabled is 8.
        DrawThemePart(Handle(), dc, kRadioPart, (on ? 5 : 1) + (disabled ? 3 : 0), box);
        break;
      case TControlStyle::csWinXP:
      case TControlStyle::csNRV: {
        // Numbered like the check box pictures: NRV, on and disabled is 1 + 0 + 2 = 3, which gives
        // ASGRAD03.
        const int first = style == TControlStyle::csNRV ? 1 : 5;
        DrawGlyphResource(canvas, "ASGRAD0" + std::to_string(first + (on ? 0 : 1) + (disabled ? 2 : 0)), bx, by);
        break;
      }
      case TControlStyle::csGlyph:
        DrawUserGlyph(canvas, on ? look->RadioOnGlyph() : look->RadioOffGlyph(), bx, by);
        break;
    }
    if (!text.empty()) {
      // Keeps the caption from painting a filled background over the cell, whatever the button's
      // drawing left in the brush.
      canvas->Brush()->SetStyle(fw::bsClear);
      canvas->TextOut(item.text.X, item.text.Y, text);
    }
  }
  canvas->Brush()->SetStyle(fw::bsSolid);
  canvas->Font()->SetColor(fontColor);
}

}  // namespace ui
