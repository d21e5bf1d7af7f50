// The GDI+ build of the HTML text engine hits each link where its ink shows (a margin right of the link's place,
// as GDI+ draws text), over the random texts of the other builds' check (tests/support/html_run_placement.h).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/html_run_placement.h"
#include "tests/support/square_image_list.h"
#include "ui/controls/html_gdip_surface.h"
#include "ui/controls/html_text_gdip.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/html_engine_core.h"

namespace ui {
namespace {

constexpr int kGdipPlacementTexts = 1000;

class HtmlGdipRunPlacementTest : public ::testing::Test {
 protected:
  HtmlGdipRunPlacementTest()
      : list_(testsupport::MakeSquareImageList({0x00FF00, 0x0000FF})), graphics_(bitmap_.DC()) {}
  ~HtmlGdipRunPlacementTest() override { list_->Free(); }

  std::string Faults(const std::string& text, int width, bool wordWrap) {
    bitmap_.Clear();
    THTMLTextParams p = testsupport::PlacementParams(text, width, wordWrap, list_);
    testsupport::TRunWatching<THTMLGDIPSurface> surface(bitmap_, &graphics_, &font_, p, nullptr, 0);
    THTMLEngine(surface).Run();
    return testsupport::RunPlacementFaults(surface.runs, width, [&](THTMLTextParams& hit, int x, int y) {
      hit = testsupport::PlacementHitParams(text, width, wordWrap, list_, x, y);
      DrawHTMLTextGDIP(&graphics_, &font_, hit, nullptr, 0);
    }, testsupport::TPlacementChecks::LinksHitOverTheirInk);
  }

  void SetFont(const char* face, int size, bool bold) {
    font_.SetName(face);
    font_.SetSize(size);
    fw::TFontStyles style;
    if (bold) style.Include(fw::fsBold);
    font_.SetStyle(style);
    font_.SetColor(fw::clBlack);
  }

  testsupport::TPlacementBitmap bitmap_;
  fw::TImageList* list_;
  TGPGraphics graphics_;
  fw::TFont font_;
};

// A link after words, and a link alone, in the smooth panel's sizes: its hit box covers its ink.
TEST_F(HtmlGdipRunPlacementTest, ALinkIsHitOverItsInk) {
  const char* const texts[] = {"<A HREF=\"x\">omega</A>", "Go first or second now <A HREF=\"x\">omega</A>",
                               "<B>fill fill</B> <A HREF=\"x\">Wm AVATAR</A> after"};
  for (const char* text : texts) {
    for (const int size : {8, 10, 12}) {
      SCOPED_TRACE(std::string(text) + ", " + std::to_string(size) + "pt");
      SetFont("Tahoma", size, false);
      EXPECT_EQ(Faults(text, testsupport::kPlacementWidth - 4, false), "");
    }
  }
}

TEST_F(HtmlGdipRunPlacementTest, RandomTextsHitEachLinkOverItsInk) {
  testsupport::CheckRandomRunPlacement(kGdipPlacementTexts, [&](const std::string& text, const char* face, int size,
                                                                bool bold, int width, bool wordWrap) {
    SetFont(face, size, bold);
    return Faults(text, width, wordWrap);
  });
}

}  // namespace
}  // namespace ui
