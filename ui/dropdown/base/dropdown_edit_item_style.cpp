// The item colour presets of the list pickers (detail, image and colour pickers) for a style number.
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/base/item_appearance.h"

namespace ui {

namespace {

constexpr fw::TColor kNone = fw::clNone;
constexpr fw::TColor kItemBlack = fw::clBlack;
constexpr fw::TColor kHighlight = fw::clHighlight;
constexpr fw::TColor kHighlightText = fw::clHighlightText;

// The tables below fill these fields by position and all have the same type, so changing the order
// here would silently move colours to other parts without a compile error.
struct ItemColors {
  fw::TColor colorHot, colorHotTo, colorMirrorHot, colorMirrorHotTo;
  fw::TColor colorSelected, colorSelectedTo, colorMirrorSelected, colorMirrorSelectedTo;
  fw::TColor borderColor, borderColorTop, borderColorBottom, edgeColor, colorSelectedText;
};

// Shares its first nine values with kGlossyRounded; only the top, bottom and edge colours differ,
// and here they are none.
constexpr ItemColors kGlossyFlat{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
                                 0x7AE1FE, 0x42AEFE, kNone,    kNone,    kNone,    kItemBlack};
constexpr ItemColors kGlossyRounded{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0xAAD9FF, 0x6EBBFF, 0x42AEFE,
                                    0x7AE1FE, 0x42AEFE, 0xF4FEFF, 0xCAF8FF, 0xC3D9DF, kItemBlack};
// Start and end colours are equal, so hot and selected items get a plain face, with no mirrored
// half.
constexpr ItemColors kGrey{0xD2BDB6, 0xD2BDB6, kNone, kNone, 0xB59285, 0xB59285, kNone,
                           kNone,    0x808080, kNone, kNone, kNone,    kItemBlack};
// The selected face and its text are both system colours and must stay a pair, so that the text
// remains readable under any Windows colour scheme.
constexpr ItemColors kSystemBlue{0xEFD3C6, 0xEFD3C6, kNone, kNone, kHighlight, kNone,        kNone,
                                 kNone,    kHighlight, kNone, kNone, kNone,    kHighlightText};
constexpr ItemColors kPaleBlue{0xFFFDF9, 0xFFFAF0, kNone,    kNone,    0xFEF9F0, 0xFDF0D7, kNone,
                               kNone,    0xFEDF9A, 0xFDFBF6, 0xFDF5E7, 0xFCEDCB, kItemBlack};
constexpr ItemColors kPaleOrange{0xFDFBFA, 0xFDF3EB, kNone,    kNone,    0xFCEBDC, 0xFCDBC1, kNone,
                                 kNone,    0xCEA27D, 0xFDF4EB, 0xFDEADB, 0xE0C5AE, kItemBlack};
constexpr ItemColors kClassic{0xC0C0C0, 0xC0C0C0, kNone, kNone, kHighlight, kNone,         kNone,
                              kNone,    0x808080, kNone, kNone, kNone,      kHighlightText};
// The mirrored pairs are the main pairs reversed: hot runs from 0xD9F9FD to 0x8AE3FD and then back
// again.
constexpr ItemColors kAmber{0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF,
                            0x7BEEFF, 0x308AC2, kNone,    kNone,    kNone,    kItemBlack};

// The colours of a style; null for the numbers that only reset the text and border colours.
const ItemColors* ItemColorsOf(int Style) {
  // Several numbers share a table. The pointers refer to constants that live as long as the
  // program, so nobody frees them.
  switch (Style) {
    case 0: case 1: case 2: case 7: return &kGlossyFlat;
    case 4: case 5: case 9: return &kGlossyRounded;
    case 3: return &kGrey;
    case 6: return &kSystemBlue;
    case 10: return &kPaleBlue;
    case 11: return &kPaleOrange;
    case 12: return &kClassic;
    case 13: case 14: case 15: return &kAmber;
    default: return nullptr;
  }
}

}  // namespace

// Style 8 leaves the appearance exactly as it was. An unknown number such as 20 still gets both
// state borders cleared and both text colours set to black, then stops. Known styles go on to take
// every colour in their table.
void TVxCustomDropDown::ApplyItemAppearanceStyle(TItemAppearance* Appearance, int Style) {
  if (Appearance == nullptr || Style == 8) return;
  // Hot and selected items are framed with BorderColor.
  Appearance->SetBorderColorHot(fw::clNone);
  Appearance->SetBorderColorSelected(fw::clNone);
  Appearance->SetColorSelectedText(fw::clBlack);
  Appearance->SetColorHotText(fw::clBlack);
  const ItemColors* colors = ItemColorsOf(Style);
  if (colors == nullptr) return;
  Appearance->SetColorHot(colors->colorHot);
  Appearance->SetColorHotTo(colors->colorHotTo);
  Appearance->SetColorMirrorHot(colors->colorMirrorHot);
  Appearance->SetColorMirrorHotTo(colors->colorMirrorHotTo);
  Appearance->SetColorSelected(colors->colorSelected);
  Appearance->SetColorSelectedTo(colors->colorSelectedTo);
  Appearance->SetColorMirrorSelected(colors->colorMirrorSelected);
  Appearance->SetColorMirrorSelectedTo(colors->colorMirrorSelectedTo);
  Appearance->SetBorderColor(colors->borderColor);
  Appearance->SetBorderColorTop(colors->borderColorTop);
  Appearance->SetBorderColorBottom(colors->borderColorBottom);
  Appearance->SetEdgeColor(colors->edgeColor);
  // Replaces the black set above. Only styles 6 and 12 bring another colour here, the system's
  // highlight text; the hot text stays black in every style.
  Appearance->SetColorSelectedText(colors->colorSelectedText);
}

}  // namespace ui
