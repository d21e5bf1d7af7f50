// The width tables a column sizing measures its cells with: every width and line height is the one the canvas
// measures itself, whatever the font, the characters or the device context's spacing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "ui/grid/view/text_width_cache.h"

namespace ui::testing {
namespace {

struct FontCase {
  const char* name;
  int size;
  fw::TFontStyles style;
};

const std::vector<FontCase>& Fonts() {
  static const std::vector<FontCase> fonts{
      {"Tahoma", 8, {}}, {"Tahoma", 8, {fw::fsBold}}, {"Arial", 14, {fw::fsItalic}}, {"Courier New", 10, {}}};
  return fonts;
}

const std::vector<std::string>& SampleTexts() {
  static const std::vector<std::string> texts{"",
                                              "0123456789",
                                              "WWW mmm iii lll",
                                              "Case, punctuation: ;!?~{}[]|\\",
                                              "tab\there",
                                              "line\r\nbreak",
                                              "\xe4\xf6\xfc caf\xe9"};
  return texts;
}

void SetFont(fw::TCanvas& canvas, const FontCase& font) {
  canvas.Font()->SetName(font.name);
  canvas.Font()->SetSize(font.size);
  canvas.Font()->SetStyle(font.style);
}

TEST(TextWidthCacheTest, WidthsAndLineHeightsAreTheCanvasOwnInEveryFont) {
  fw::TBitmap bitmap;
  bitmap.SetSize(16, 16);
  fw::TCanvas& canvas = *bitmap.Canvas();
  TTextWidthCache cache;
  // The second pass finds every font's table made already, the fonts asked for in turn.
  for (int pass = 0; pass < 2; ++pass) {
    for (const FontCase& font : Fonts()) {
      SetFont(canvas, font);
      for (const std::string& text : SampleTexts()) {
        EXPECT_EQ(cache.TextWidth(canvas, text), canvas.TextWidth(text)) << font.name << " " << font.size << " '"
                                                                          << text << "' pass " << pass;
      }
      EXPECT_EQ(cache.LineHeight(canvas), canvas.TextHeight("gh")) << font.name << " " << font.size;
    }
  }
}

TEST(TextWidthCacheTest, ExtraCharacterSpacingIsMeasuredByTheCanvas) {
  fw::TBitmap bitmap;
  bitmap.SetSize(16, 16);
  fw::TCanvas& canvas = *bitmap.Canvas();
  SetFont(canvas, Fonts().front());
  SetTextCharacterExtra(canvas.Handle(), 3);
  TTextWidthCache cache;
  for (const std::string& text : SampleTexts())
    EXPECT_EQ(cache.TextWidth(canvas, text), canvas.TextWidth(text)) << text;
  EXPECT_GT(canvas.TextWidth("0123456789"), canvas.TextWidth("012345678") + 3);
}

}  // namespace
}  // namespace ui::testing
