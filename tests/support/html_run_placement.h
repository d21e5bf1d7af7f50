// Where a build of the HTML-subset text engine paints each run of a text and where it hits the text's links,
// over random texts (plain runs of 1 to 40 words, links, bold, italic and sized runs, pictures in and out of
// links, left, centred and right paragraphs, lines that fit and lines that do not, with and without word wrap,
// in several faces and sizes): no run's ink reaches past its own box into the next run's, and every link is hit,
// with a rectangle that covers it, over all of its ink. The ink of a run is what its drawing changed in a memory
// bitmap: TRunWatching wraps a build's surface and records each run's.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/dib.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/foundation/html_surface.h"

namespace testsupport {

inline constexpr int kPlacementWidth = 340;
inline constexpr int kPlacementHeight = 240;
inline constexpr fw::TColor kPlacementLinkColor = 0xC02000;
inline constexpr std::uint32_t kPlacementSeed = 20261215;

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

// A build's surface, watched: each run's ink is the difference its drawing made.
template <class Surface>
class TRunWatching : public Surface {
 public:
  template <class... Args>
  explicit TRunWatching(const TPlacementBitmap& Bitmap, Args&&... args)
      : Surface(std::forward<Args>(args)...), bitmap_(Bitmap) {}

  ui::THTMLSurface::TPainted PaintRun(const ui::THTMLRun& Run) override {
    const int top = std::clamp(Run.lineBox.Top - 2, 0, kPlacementHeight);
    const int bottom = std::clamp(Run.lineBox.Bottom + 2, top, kPlacementHeight);
    const std::vector<std::uint32_t> before = bitmap_.Rows(top, bottom);
    const bool link = this->Font()->Color() == kPlacementLinkColor;
    const ui::THTMLSurface::TPainted painted = Surface::PaintRun(Run);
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

// The parameters of a placement check's text: within width, the link colour the watcher knows links by, the
// image list of the texts' pictures; a hit test at (hitX, hitY) where asked.
inline ui::THTMLTextParams PlacementParams(const std::string& text, int width, bool wordWrap,
                                           fw::TCustomImageList* images) {
  ui::THTMLTextParams p;
  p.Text = text;
  p.Bounds = fw::Rect(0, 0, width, kPlacementHeight);
  p.WordWrap = wordWrap;
  p.LinkColor = kPlacementLinkColor;
  p.ImageList = images;
  return p;
}
inline ui::THTMLTextParams PlacementHitParams(const std::string& text, int width, bool wordWrap,
                                              fw::TCustomImageList* images, int hitX, int hitY) {
  ui::THTMLTextParams p = PlacementParams(text, width, wordWrap, images);
  p.HitTestOnly = true;
  p.HitX = hitX;
  p.HitY = hitY;
  return p;
}

inline std::string DescribeRun(const TPaintedRun& run) {
  return "\"" + run.text + "\" placed at " + std::to_string(run.left) + " to " + std::to_string(run.left + run.width) +
         ", ink " + std::to_string(run.ink.Left) + " to " + std::to_string(run.ink.Right);
}

// What the check asks of a build: every build hits each link over its ink; a build that paints each run in
// its own box, within the bounds, is held to that too (the GDI+ build is not: it carries a link's underline
// across the blank to the link's next word and leaves the clipping to its caller).
enum class TPlacementChecks { LinksHitOverTheirInk, AlsoRunsInTheirBoxes };

// What is wrong with how the runs of a text laid out within width were painted and hit: empty when nothing.
// hit fills the parameters' hit fields for a hit test at (x, y) of the same text.
inline std::string RunPlacementFaults(const std::vector<TPaintedRun>& runs, int width,
                                      const std::function<void(ui::THTMLTextParams&, int, int)>& hit,
                                      TPlacementChecks checks = TPlacementChecks::AlsoRunsInTheirBoxes) {
  std::string faults;
  for (const TPaintedRun& run : runs) {
    if (run.ink.Left >= run.ink.Right) continue;
    if (checks == TPlacementChecks::AlsoRunsInTheirBoxes) {
      if (run.ink.Left < run.left || run.ink.Right > run.left + run.width) {
        faults += "run painted outside its box: " + DescribeRun(run) + "\n";
      }
      if (run.ink.Right > width) faults += "run painted past the bounds: " + DescribeRun(run) + "\n";
    }
    if (!run.link) continue;
    ui::THTMLTextParams hitParams;
    hit(hitParams, (run.ink.Left + run.ink.Right) / 2, (run.ink.Top + run.ink.Bottom) / 2);
    const fw::TRect& box = hitParams.HitLinkRect;
    if (hitParams.HitLink.empty() || hitParams.HitLinkIndex < 1 || box.Left > run.ink.Left ||
        box.Right < run.ink.Right) {
      faults += "link not hit over its ink: " + DescribeRun(run) + ", hit \"" + hitParams.HitLink + "\" number " +
                std::to_string(hitParams.HitLinkIndex) + " from " + std::to_string(box.Left) + " to " +
                std::to_string(box.Right) + "\n";
    }
  }
  return faults;
}

// The random texts in random faces, sizes and widths, with and without word wrap; faults gives what is wrong
// with one (empty when nothing). Stops after five failed texts.
inline void CheckRandomRunPlacement(
    int texts, const std::function<std::string(const std::string& text, const char* face, int size, bool bold,
                                                int width, bool wordWrap)>& faults) {
  static const char* const kFaces[] = {"Tahoma", "DejaVu Sans", "MS Sans Serif", "Courier New", "Times New Roman"};
  TRunTextMaker maker(kPlacementSeed);
  int failed = 0;
  for (int i = 0; i < texts && failed < 5; ++i) {
    const std::string text = maker.Next();
    const char* face = kFaces[maker.Pick(5)];
    const int size = 7 + maker.Pick(6);
    const bool bold = maker.Pick(4) == 0;
    const int width = 40 + maker.Pick(kPlacementWidth - 44);
    const bool wordWrap = maker.Pick(2) == 0;
    const std::string found = faults(text, face, size, bold, width, wordWrap);
    if (found.empty()) continue;
    ++failed;
    ADD_FAILURE() << "text " << i << " in " << face << " " << size << (bold ? " bold" : "") << ", " << width
                  << " wide" << (wordWrap ? ", wrapped" : "") << ": " << text << "\n"
                  << found;
  }
}

}  // namespace testsupport
