// The places of check boxes and radio items in the control look's styles.
#include "ui/grid/settings/check_radio_places.h"

#include <string>

#include "framework/classes/strings.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/theme_library.h"

namespace ui {

namespace {

// The check box glyph bitmaps: the XP ones 16 x 16, the NRV ones 20 x 20.
constexpr int kXPCheckGlyph = 16;
constexpr int kNRVCheckGlyph = 20;

// Drawing a theme part takes all three entry points, so a single missing one counts as having no
// themes.
bool ThemePartsAvailable() {
  return ThemeLib.OpenThemeData != nullptr && ThemeLib.DrawThemeBackground != nullptr &&
         ThemeLib.CloseThemeData != nullptr;
}

}  // namespace

// Check boxes need ComCtl6 for the theme style, which RadioGroupStyle does not ask for; on the
// same platform one may fall back to classic while the other stays themed.
TControlStyle CheckBoxStyle(const TGridPlatformFlags& platform, TControlStyle style) {
  if (style == TControlStyle::csTheme && !(platform.WinXP && platform.ComCtl6 && ThemePartsAvailable())) {
    return TControlStyle::csClassic;
  }
  return style;
}

TControlStyle RadioGroupStyle(const TGridPlatformFlags& platform, TControlStyle style) {
  if (style == TControlStyle::csTheme && !(platform.WinXP && ThemePartsAvailable())) return TControlStyle::csClassic;
  return style;
}

fw::TRect CheckBoxGlyphBox(TControlLook& look, const TGridPlatformFlags& platform, const fw::TRect& rect,
                           TControlStyle style, bool checked) {
  const int size = look.CheckSize();
  const auto atTopLeft = [&rect](int width, int height) {
    return fw::TRect{rect.Left, rect.Top, rect.Left + width, rect.Top + height};
  };
  // The style is resolved first, so a theme style that fell back gets the centred classic box and
  // not the top-left one of the default case.
  switch (CheckBoxStyle(platform, style)) {
    case TControlStyle::csClassic:
    case TControlStyle::csFlat: {
      // Centred with integer division: a width of 20 and a size of 15 leave 2 pixels on the left
      // and 3 on the right. A box larger than the rect sticks out on both sides.
      const int left = rect.Left + (rect.Width() - size) / 2;
      const int top = rect.Top + (rect.Height() - size) / 2;
      return fw::TRect{left, top, left + size, top + size};
    }
    case TControlStyle::csWinXP: return atTopLeft(kXPCheckGlyph, kXPCheckGlyph);
    case TControlStyle::csNRV: return atTopLeft(kNRVCheckGlyph, kNRVCheckGlyph);
    case TControlStyle::csVelkar: return rect;
    case TControlStyle::csGlyph: {
      // The two bitmaps may differ in size, so the box can change with the checked state. An
      // absent or empty bitmap yields a default rect.
      const fw::TBitmap* glyph = checked ? look.CheckedGlyph() : look.UnCheckedGlyph();
      return glyph != nullptr && !glyph->Empty() ? atTopLeft(glyph->Width(), glyph->Height()) : fw::TRect{};
    }
    // Reached by csTheme when visual styles are available.
    default: return atTopLeft(size, size);
  }
}

std::vector<TRadioItemBox> RadioGroupItems(fw::TCanvas* canvas, const TControlLook& look,
                                           const TGridPlatformFlags& platform, const fw::TRect& room, bool upward,
                                           int zoom, TControlStyle style, const fw::TStrings* items, bool horizontal,
                                           int count) {
  // Must come before the flags below, which are derived from the resolved style.
  style = RadioGroupStyle(platform, style);
  TRadioGroupLayout layout;
  layout.room = room;
  layout.horizontal = horizontal;
  layout.upward = upward;
  layout.frameStyle = style == TControlStyle::csClassic || style == TControlStyle::csFlat;
  layout.bitmapStyle = style == TControlStyle::csWinXP || style == TControlStyle::csNRV;
  layout.flat = style == TControlStyle::csFlat;
  layout.radioSize = look.RadioSize();
  layout.zoom = zoom;
  // One sample with an ascender and a descender gives every item the same text height, whatever
  // its caption.
  layout.textHeight = canvas->TextHeight("gh");
  for (int i = 0; i < count; ++i) {
    // count decides how many items there are, not the list: with count 3 and two strings, the
    // third item has an empty caption and hasText false.
    const std::string text = items != nullptr && i < items->Count() ? items->Strings(i) : std::string();
    layout.textWidths.push_back(canvas->TextWidth(text));
    layout.hasText.push_back(!text.empty());
  }
  return PlaceRadioGroupItems(layout);
}

}  // namespace ui
