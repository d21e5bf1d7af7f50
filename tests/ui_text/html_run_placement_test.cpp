// DrawHTMLText paints each run of a text where the engine placed it, so the next run starts where its ink ends
// and a link is hit where it shows (tests/support/html_run_placement.h).
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/ui_test_support.h"
#include "tests/support/html_run_placement.h"
#include "tests/support/square_image_list.h"
#include "ui/foundation/html_canvas_surface.h"
#include "ui/foundation/html_engine_core.h"

using namespace ui;
using namespace testsupport;

namespace {

constexpr int kPlacementTexts = 3000;

class HtmlRunPlacementTest : public ::testing::Test {
 protected:
  HtmlRunPlacementTest() : list_(testsupport::MakeSquareImageList({0x00FF00, 0x0000FF})) {
    canvas_.SetHandle(bitmap_.DC());
  }
  ~HtmlRunPlacementTest() override {
    canvas_.SetHandle(nullptr);
    list_->Free();
  }

  // What is wrong with how the text's runs were painted and hit: empty when nothing.
  std::string Faults(const std::string& text, int width, bool wordWrap) {
    bitmap_.Clear();
    THTMLTextParams p = testsupport::PlacementParams(text, width, wordWrap, list_);
    TRunWatching<THTMLCanvasSurface> surface(bitmap_, &canvas_, p);
    THTMLEngine(surface).Run();
    return RunPlacementFaults(surface.runs, width, [&](THTMLTextParams& hit, int x, int y) {
      hit = testsupport::PlacementHitParams(text, width, wordWrap, list_, x, y);
      DrawHTMLText(&canvas_, hit);
    });
  }

  void SetFont(const char* face, int size, bool bold) {
    canvas_.Font()->SetName(face);
    canvas_.Font()->SetSize(size);
    fw::TFontStyles style;
    if (bold) style.Include(fw::fsBold);
    canvas_.Font()->SetStyle(style);
    canvas_.Font()->SetColor(fw::clBlack);
  }

  TPlacementBitmap bitmap_;
  fw::TCanvas canvas_;
  fw::TImageList* list_;
};

// The texts of the report: many plain words, then a link, on a line that fits and on one that does not, in
// the grid's face; a bold face and a larger size; and a few words, which never showed the fault.
TEST_F(HtmlRunPlacementTest, ALinkAfterManyWordsStartsWhereTheyEnd) {
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "fill ";
  std::string seventeen = ten;
  for (int i = 0; i < 7; ++i) seventeen += "fill ";
  const struct {
    const char* words;
    int size;
    bool bold;
  } rows[] = {{ten.c_str(), 8, false},       {seventeen.c_str(), 8, false}, {ten.c_str(), 7, true},
              {seventeen.c_str(), 7, true}, {ten.c_str(), 12, true},       {"Go first or second now ", 8, false}};
  for (const auto& row : rows) {
    for (const int width : {kPlacementWidth - 4, 120}) {
      for (const bool wordWrap : {false, true}) {
        SCOPED_TRACE(std::string(row.words) + (row.bold ? "bold " : "") + std::to_string(row.size) + "pt, " +
                     std::to_string(width) + " wide" + (wordWrap ? ", wrapped" : ""));
        SetFont("Tahoma", row.size, row.bold);
        EXPECT_EQ(Faults(std::string(row.words) + "<A HREF=\"x\">omega</A>", width, wordWrap), "");
      }
    }
  }
}

TEST_F(HtmlRunPlacementTest, RandomTextsPaintEachRunInItsOwnBox) {
  CheckRandomRunPlacement(kPlacementTexts, [&](const std::string& text, const char* face, int size, bool bold,
                                               int width, bool wordWrap) {
    SetFont(face, size, bold);
    return Faults(text, width, wordWrap);
  });
}

}  // namespace
