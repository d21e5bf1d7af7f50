/*
 * Turns a style number into the colours of a list drop-down. A constant table holds one row for
 * each style, and the apply function looks the row up by its number and writes it to the look, the
 * control and the caller's selected-text colour. The selection preset runs partway through and may
 * write line colours of its own, so the row's colours that must last are written after it.
 */
#include "ui/dropdown/lists/list_style_table.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ui {

namespace {

// One row of the style table: the header colours and font colour, the selection preset the style calls,
// the final line colours, the selected text's colour and, for styles without a preset of their own, the
// colour both selection colours take.
struct TListStyle {
  int Style;
  fw::TColor HeaderColor;
  fw::TColor HeaderColorTo;
  // Empty keeps the header font's present colour; 0 is a real colour and is written.
  std::optional<fw::TColor> HeaderFontColor;
  int SelectionStyle;
  fw::TColor LineColor;
  fw::TColor FixedLineColor;
  fw::TColor SelectionTextColor;
  std::optional<fw::TColor> Selection;
};

constexpr fw::TColor kSelectionOrange = 0x6CD0FF;

// Rows are found by their Style field, not by position: there is no row 8, so style 9 stands at
// index 8.
const std::array<TListStyle, 15> kListStyles{{
    {0, 0xD68759, 0x933803, 0xFFFFFF, 1, 0x962D00, 0x962D00, 0, {}},
    {1, 0xBDA4A5, 0x957475, {}, 1, 0x947C7C, 0x947C7C, 0, {}},
    {2, 0x82C0AF, 0x447A63, {}, 1, 0x588060, 0x588060, 0, {}},
    {3, 0x808080, 0x808080, {}, 1, 0x808080, 0x808080, 0, {}},
    {4, 0xFFEFE3, 0xFFD2AF, 0x723708, 1, 0xFFD2AF, 0xFFD2AF, 0, {}},
    {5, 0xF2F1F0, 0xC9C2BD, 0x433C37, 1, 0x5C534C, 0x5C534C, 0, {}},
    {6, fw::clBtnFace, fw::clBtnFace, 0, 0, 0xC0C0C0, 0, fw::clHighlightText, fw::clHighlight},
    {7, 0xEBEEEF, 0x7E9898, 0xFFFFFF, 1, 0x962D00, 0x962D00, 0, {}},
    {9, 0xF8F7F6, 0xE8E0DB, 0x8B4215, 1, 0x74706F, 0x74706F, 0, {}},
    {10, 0xFFFDF9, 0xFFFAF0, 0, 2, 0xFCF2DA, 0xFCF2DA, 0, {}},
    {11, 0xFDFBFA, 0xFDF3EB, 0, 3, 0xFBD6B8, 0xFBD6B8, 0, {}},
    {12, fw::clBtnFace, fw::clBtnFace, 0, 0, 0x808080, 0x808080, fw::clHighlightText, fw::clHighlight},
    {13, 0xEDDBCD, fw::clNone, 0x5B391E, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
    {14, 0xEDE9E5, fw::clNone, 0x5B391E, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
    {15, 0x828282, fw::clNone, 0xD7D7D6, 0, 0xEEDDCF, 0xEEDDCF, 0, kSelectionOrange},
}};

}  // namespace

void SetListSelectionLineColors(TMultiColumnLook& Look, int Style) {
  if (Style == 1) {
    // A multi-column drop-down gets here through its SetSelectionColorStyle, so these colours also
    // replace line colours set earlier.
    Look.SetLineColor(0xF1EDEB);
    Look.SetFixedLineColor(0xD1BBA4);
  } else if (Style == 2 || Style == 3) {
    Look.SetLineColor(0xECECF0);
    Look.SetFixedLineColor(0xD4D2D1);
  }
}

void ApplyListStyle(TVxCustomDropDown& Control, TMultiColumnLook& Look, fw::TColor& SelectionTextColor, int Style,
                    int LastStyle) {
  if (Style > LastStyle) return;
  // A negative number passes the test above but matches no row, so it changes nothing either.
  const auto style = std::find_if(kListStyles.begin(), kListStyles.end(),
                                  [Style](const TListStyle& Row) { return Row.Style == Style; });
  if (style == kListStyles.end()) return;
  Look.SetHeaderColor(style->HeaderColor);
  Look.SetHeaderColorTo(style->HeaderColorTo);
  if (style->HeaderFontColor) Look.HeaderFont()->SetColor(*style->HeaderFontColor);
  Control.SetSelectionColorStyle(style->SelectionStyle);
  // Must follow the preset: style 0 calls preset 1, which sets the line colour to 0xF1EDEB, and
  // this line then makes it 0x962D00.
  Look.SetLineColor(style->LineColor);
  Look.SetFixedLineColor(style->FixedLineColor);
  SelectionTextColor = style->SelectionTextColor;
  // Filled only in rows with preset 0 (6 and 12 to 15); both ends get one colour, after the preset
  // call so that it stands.
  if (style->Selection) {
    Control.SetSelectionColor(*style->Selection);
    Control.SetSelectionColorTo(*style->Selection);
  }
}

}  // namespace ui
