/*
 * Measures texts by way of a table per font, which WidthsOf finds by name, height, style, charset
 * and pitch, or builds when the font is new. TextWidth tries the table's sum first, then the
 * remembered texts, and the canvas last. The wanted font must therefore be on the canvas before a
 * call.
 */
#include "ui/grid/view/text_width_cache.h"

#include <windows.h>

#include "framework/graphics/canvas.h"

namespace ui {

TTextWidthCache::TFontWidths& TTextWidthCache::WidthsOf(fw::TCanvas& canvas) {
  fw::TFont& font = *canvas.Font();
  for (TFontWidths& known : fonts_) {
    if (known.height == font.Height() && known.style == font.Style() && known.charset == font.Charset() &&
        known.pitch == font.Pitch() && known.name == font.Name()) {
      return known;
    }
  }
  // A deque leaves its elements in place when it grows at the end, so references handed out
  // earlier stay valid.
  TFontWidths& made = fonts_.emplace_back();
  made.name = font.Name();
  made.height = font.Height();
  made.style = font.Style();
  made.charset = font.Charset();
  made.pitch = font.Pitch();
  made.lineHeight = canvas.TextHeight("gh");  // also puts the font into the device context
  made.summable = GetCharWidth32A(canvas.Handle(), static_cast<UINT>(kFirst), static_cast<UINT>(kLast),
                                  made.widths.data()) != FALSE;
  if (made.summable) {
    std::string every;
    // The loop ends with c at 127, which a signed char still holds.
    for (char c = kFirst; c <= kLast; ++c) every += c;
    int sum = 0;
    for (const int width : made.widths) sum += width;
    made.summable = sum == canvas.TextWidth(every);
  }
  return made;
}

bool TTextWidthCache::SumOf(const TFontWidths& font, std::string_view text, int& width) {
  if (!font.summable) return false;
  int sum = 0;
  for (const char c : text) {
    if (c < kFirst || c > kLast) return false;
    sum += font.widths[static_cast<std::size_t>(c - kFirst)];
  }
  width = sum;
  return true;
}

int TTextWidthCache::TextWidth(fw::TCanvas& canvas, std::string_view text) {
  TFontWidths& font = WidthsOf(canvas);
  int width = 0;
  if (SumOf(font, text, width)) return width;
  std::string key(text);
  if (const auto known = font.measured.find(key); known != font.measured.end()) return known->second;
  width = canvas.TextWidth(key);
  // Once the limit is reached, new texts are still measured but no longer stored.
  if (font.measured.size() < kMeasuredLimit) font.measured.emplace(std::move(key), width);
  return width;
}

int TTextWidthCache::LineHeight(fw::TCanvas& canvas) { return WidthsOf(canvas).lineHeight; }

}  // namespace ui
