// Each run of a text is painted where the engine placed it, so the next run starts where its ink ends and a
// link is hit where it shows. Over random texts (plain runs of 1 to 40 words, links, bold, italic and sized
// runs, pictures in and out of links, left, centred and right paragraphs, lines that fit and lines that do
// not, with and without word wrap, in several faces and sizes): no run's ink reaches past its own box into
// the next run's, and every link is hit, with a rectangle that covers it, over all of its ink. The ink of a
// run is what its drawing changed in a memory bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/graphics/dib.h"
#include "framework/graphics/gdi_handles.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/square_image_list.h"
#include "ui/foundation/html_canvas_surface.h"
#include "ui/foundation/html_engine_core.h"

using namespace ui;

namespace {

constexpr int kPlacementWidth = 340;
constexpr int kPlacementHeight = 240;
constexpr fw::TColor kPlacementLinkColor = 0xC02000;
constexpr std::uint32_t kPlacementSeed = 20261215;
constexpr int kPlacementTexts = 3000;

// A white top-down bitmap whose pixels are read in place.
class TPlacementBitmap {
 public:
  TPlacementBitmap() {
    void* bits = nullptr;
    bitmap_ = fw::CreateTopDownDib(kPlacementWidth, kPlacementHeight, &bits);
    bits_ = static_cast<std::uint32_t*>(bits);
    selected_ = std::make_unique<fw::SelectedObject>(dc_.Get(), bitmap_.Get());
  }
  HDC DC() const { return dc_.Get(); }
  void Clear() {
    GdiFlush();
    std::fill(bits_, bits_ + kPlacementWidth * kPlacementHeight, 0x00FFFFFFu);
  }
  std::vector<std::uint32_t> Rows(int top, int bottom) const {
    GdiFlush();
    return std::vector<std::uint32_t>(bits_ + top * kPlacementWidth, bits_ + bottom * kPlacementWidth);
  }

 private:
  fw::MemoryDC dc_;
  fw::GdiObject<HBITMAP> bitmap_;
  std::uint32_t* bits_ = nullptr;
  std::unique_ptr<fw::SelectedObject> selected_;
};

// A painted run: where the engine put it, how far it said it reaches, and the pixels its drawing changed.
struct TPaintedRun {
  std::string text;
  int left = 0;
  int width = 0;
  fw::TRect ink{};  // empty when nothing changed
  bool link = false;
};

// DrawHTMLText's own surface, watched: each run's ink is the difference its drawing made.
class TRunWatchingSurface : public THTMLCanvasSurface {
 public:
  TRunWatchingSurface(fw::TCanvas* Canvas, THTMLTextParams& Params, const TPlacementBitmap& Bitmap)
      : THTMLCanvasSurface(Canvas, Params), bitmap_(Bitmap) {}

  TPainted PaintRun(const THTMLRun& Run) override {
    const int top = std::clamp(Run.lineBox.Top - 2, 0, kPlacementHeight);
    const int bottom = std::clamp(Run.lineBox.Bottom + 2, top, kPlacementHeight);
    const std::vector<std::uint32_t> before = bitmap_.Rows(top, bottom);
    const bool link = Font()->Color() == kPlacementLinkColor;
    const TPainted painted = THTMLCanvasSurface::PaintRun(Run);
    const std::vector<std::uint32_t> after = bitmap_.Rows(top, bottom);
    TPaintedRun run{Run.text, Run.left, painted.width, fw::TRect{}, link};
    fw::TRect ink{kPlacementWidth, kPlacementHeight, 0, 0};
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] == before[i]) continue;
      const int x = static_cast<int>(i % kPlacementWidth);
      const int y = top + static_cast<int>(i / kPlacementWidth);
      ink = fw::Rect(std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1),
                     std::max(ink.Bottom, y + 1));
    }
    if (ink.Left < ink.Right) run.ink = ink;
    runs.push_back(run);
    return painted;
  }

  std::vector<TPaintedRun> runs;

 private:
  const TPlacementBitmap& bitmap_;
};

// Random markup of the kinds the engine lays out side by side. Every piece ends in a blank of its own, so
// what one run's ink may lean over (an italic's slant) lands in its own blank.
class TRunTextMaker {
 public:
  explicit TRunTextMaker(std::uint32_t seed) : random_(seed) {}

  std::string Next() {
    std::string text;
    const int align = Pick(4);
    if (align == 1) text += "<P ALIGN=\"right\">";
    if (align == 2) text += "<P ALIGN=\"center\">";
    const int pieces = 1 + Pick(5);
    for (int i = 0; i < pieces; ++i) text += Piece();
    return text;
  }
  int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }

 private:
  std::string Words(int most) {
    static const char* const kWords[] = {"fill", "Go", "first", "or", "second", "now", "WAVE", "mmm",
                                         "Type", "AVATAR", "To", "yoyo", "omega", "ill", "Wm", "a"};
    std::string words;
    const int count = 1 + Pick(most);
    for (int i = 0; i < count; ++i) {
      words += kWords[Pick(16)];
      words += ' ';
    }
    return words;
  }
  std::string Piece() {
    switch (Pick(8)) {
      case 0: return "<B>" + Words(6) + "</B>";
      case 1: return "<I>" + Words(6) + "</I>";
      case 2: return "<FONT SIZE=\"" + std::to_string(7 + Pick(14)) + "\">" + Words(6) + "</FONT>";
      case 3: return "<A HREF=\"l\">" + Words(3) + "</A> ";
      case 4: return "<A HREF=\"b\"><B>" + Words(2) + "</B></A> ";
      case 5: return "<IMG SRC=\"IDX:" + std::to_string(Pick(2)) + "\"> ";
      case 6: return "<A HREF=\"p\">" + Words(1) + "<IMG SRC=\"IDX:0\"></A> ";
      default: return Words(40);
    }
  }

  std::mt19937 random_;
};

std::string Describe(const TPaintedRun& run) {
  return "\"" + run.text + "\" placed at " + std::to_string(run.left) + " to " + std::to_string(run.left + run.width) +
         ", ink " + std::to_string(run.ink.Left) + " to " + std::to_string(run.ink.Right);
}

class HtmlRunPlacementTest : public ::testing::Test {
 protected:
  HtmlRunPlacementTest() : list_(testsupport::MakeSquareImageList({0x00FF00, 0x0000FF})) {
    canvas_.SetHandle(bitmap_.DC());
  }
  ~HtmlRunPlacementTest() override {
    canvas_.SetHandle(nullptr);
    list_->Free();
  }

  THTMLTextParams Params(const std::string& text, int width, bool wordWrap) {
    THTMLTextParams p;
    p.Text = text;
    p.Bounds = fw::Rect(0, 0, width, kPlacementHeight);
    p.WordWrap = wordWrap;
    p.LinkColor = kPlacementLinkColor;
    p.ImageList = list_;
    return p;
  }

  // What is wrong with how the text's runs were painted and hit: empty when nothing.
  std::string Faults(const std::string& text, int width, bool wordWrap) {
    bitmap_.Clear();
    THTMLTextParams p = Params(text, width, wordWrap);
    TRunWatchingSurface surface(&canvas_, p, bitmap_);
    THTMLEngine(surface).Run();
    std::string faults;
    for (const TPaintedRun& run : surface.runs) {
      if (run.ink.Left >= run.ink.Right) continue;
      if (run.ink.Left < run.left || run.ink.Right > run.left + run.width) {
        faults += "run painted outside its box: " + Describe(run) + "\n";
      }
      if (run.ink.Right > width) faults += "run painted past the bounds: " + Describe(run) + "\n";
      if (!run.link) continue;
      THTMLTextParams hit = Params(text, width, wordWrap);
      hit.HitTestOnly = true;
      hit.HitX = (run.ink.Left + run.ink.Right) / 2;
      hit.HitY = (run.ink.Top + run.ink.Bottom) / 2;
      DrawHTMLText(&canvas_, hit);
      const fw::TRect& box = hit.HitLinkRect;
      if (hit.HitLink.empty() || hit.HitLinkIndex < 1 || box.Left > run.ink.Left || box.Right < run.ink.Right) {
        faults += "link not hit over its ink: " + Describe(run) + ", hit \"" + hit.HitLink + "\" number " +
                  std::to_string(hit.HitLinkIndex) + " from " + std::to_string(box.Left) + " to " +
                  std::to_string(box.Right) + "\n";
      }
    }
    return faults;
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
  static const char* const kFaces[] = {"Tahoma", "DejaVu Sans", "MS Sans Serif", "Courier New", "Times New Roman"};
  TRunTextMaker maker(kPlacementSeed);
  int failed = 0;
  for (int i = 0; i < kPlacementTexts && failed < 5; ++i) {
    const std::string text = maker.Next();
    const char* face = kFaces[maker.Pick(5)];
    const int size = 7 + maker.Pick(6);
    const bool bold = maker.Pick(4) == 0;
    const int width = 40 + maker.Pick(kPlacementWidth - 44);
    const bool wordWrap = maker.Pick(2) == 0;
    SetFont(face, size, bold);
    const std::string faults = Faults(text, width, wordWrap);
    if (faults.empty()) continue;
    ++failed;
    ADD_FAILURE() << "text " << i << " in " << face << " " << size << (bold ? " bold" : "") << ", " << width
                  << " wide" << (wordWrap ? ", wrapped" : "") << ": " << text << "\n"
                  << faults;
  }
}

}  // namespace
