/*
 * Compares the font attributes the grid uses and assigns the source when one differs, so that a
 * font that already matches is left untouched.
 */
#include "ui/grid/view/cell_font.h"

#include <windows.h>

namespace ui {

void AssignFontIfDiffers(fw::TFont* font, const fw::TFont* source) {
  // Heights are compared at the target's resolution: 16 at 96 pixels per inch matches 24 at 144.
  const bool same = font->Name() == source->Name() &&
                    font->Height() == MulDiv(source->Height(), font->PixelsPerInch(), source->PixelsPerInch()) &&
                    font->Color() == source->Color() && font->Style() == source->Style() &&
                    font->Charset() == source->Charset() && font->Pitch() == source->Pitch();
  if (!same) font->Assign(const_cast<fw::TFont*>(source));
}

}  // namespace ui
