// A cell's shape and a rating's row of stars (cell_shapes.h).
#include "ui/grid/view/cell_shapes.h"

#include <cmath>

#include "ui/foundation/cell_painters.h"
#include "ui/grid/core/cell_graphic_placement.h"

namespace ui {

// Draws single shapes and, built on them, a rating's row: the value is cut to halves, the visible
// stars are picked, and each is drawn full, empty or half.
void DrawCellShape(fw::TCanvas* canvas, const fw::TRect& box, std::uint8_t shape, fw::TColor fill,
                   fw::TColor outline) {
  DrawShape(canvas, box.Left, box.Top, box.Width(), box.Height(), shape, fill, outline);
}

void DrawRatingRow(fw::TCanvas* canvas, const fw::TRect& cell, fw::TPoint first, const TRatingLook& rating,
                   TStarDrawn told) {
  // Truncating the doubled value never rounds up: 3.9 gives 7.8, then 7, then 3.5.
  const double value = std::trunc(2.0 * rating.value) / 2.0;
  const auto tell = [told](const char* what, const fw::TRect& star, int number) {
    if (told != nullptr) told(what, star, number);
  };
  const TShownStars shown = ShownRatingStars(rating.stars, first.X, cell.Left, cell.Right);
  for (int i = shown.first; i <= shown.last; ++i) {
    // The place follows from the star's number, so skipped stars don't shift the rest.
    const int left = first.X + (i - 1) * kRatingStarPitch;
    const fw::TRect star{left, first.Y, left + kRatingStarSize, first.Y + kRatingStarSize};
    if (i <= value) {
      tell("star full", star, i);
      DrawCellShape(canvas, star, kShapeStar, rating.full, rating.full);
    } else {
      tell("star empty", star, i);
      DrawCellShape(canvas, star, kShapeStar, rating.empty, rating.empty);
      // The half star goes over the empty one, so told hears of both. With 3.5, star 4 is half (3
      // < 3.5) and star 5 stays empty.
      if (i - 1 < value) {
        tell("star half", star, i);
        DrawCellShape(canvas, star, kShapeHalfStar, rating.full, rating.full);
      }
    }
  }
}

}  // namespace ui
