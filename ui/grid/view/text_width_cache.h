// Widths of single-line texts as a canvas measures them, for a pass that measures many cells in a few fonts
// (sizing columns to their texts). The advance widths of the printable ASCII characters are asked of the
// window system once per font, and a text made of those characters only is measured as their sum, which is
// what the system's text extent adds up for it. A font whose sum does not give the system's extent for a
// text of all those characters (extra spacing set in the device context, say) is always measured by the
// canvas, as is any text with other characters; such a text is measured once per font and remembered (a
// column repeats its values). The line height (of "gh") is asked once per font.
//
// Valid while the canvas's device context keeps its settings: hold one for one pass. GUI thread only.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/graphics/font.h"

namespace fw {
class TCanvas;
}

namespace ui {

class TTextWidthCache {
 private:
  static constexpr char kFirst = ' ';
  static constexpr char kLast = '~';

 public:
  // One font's table. It stays where it is for the cache's life, so a caller may keep a reference to it.
  struct TFontWidths {
    std::string name;
    int height = 0;
    fw::TFontStyles style;
    BYTE charset = 0;
    fw::TFontPitch pitch = fw::fpDefault;
    bool summable = false;
    std::array<int, kLast - kFirst + 1> widths{};
    int lineHeight = 0;
    // Texts the canvas measured in this font.
    std::unordered_map<std::string, int> measured;
  };

  // The canvas's font is the one measured with, as for TCanvas::TextWidth and TextHeight.
  int TextWidth(fw::TCanvas& canvas, std::string_view text);
  int LineHeight(fw::TCanvas& canvas);
  // The table of the canvas's font now.
  const TFontWidths& FontOf(fw::TCanvas& canvas) { return WidthsOf(canvas); }
  // The width of a text in a font from its table alone; false when the table cannot give it (the canvas
  // must measure it, in that font).
  static bool SumOf(const TFontWidths& font, std::string_view text, int& width);
  // The table of the grid's cell font, once a sizing has put that font on the canvas.
  const TFontWidths* gridFont = nullptr;

 private:
  // Texts remembered per font at most, so that a pass over many distinct texts keeps its memory bounded.
  static constexpr std::size_t kMeasuredLimit = 4096;
  TFontWidths& WidthsOf(fw::TCanvas& canvas);

  std::deque<TFontWidths> fonts_;
};

}  // namespace ui
