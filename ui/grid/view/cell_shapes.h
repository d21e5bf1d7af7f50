// How a cell that shows a shape or a rating's stars looks while it is not edited. The grid's painter draws such
// a cell through these, and so does an editor kind that draws its own cell that way: one look, one place.
// GUI thread only.
#pragma once

#include <cstdint>

#include "framework/graphics/canvas.h"
#include "framework/graphics/geometry.h"

namespace ui {

// The shapes are numbered 0-18 (ui/foundation/cell_painters.h, DrawShape); a rating's stars are these two.
constexpr std::uint8_t kShapeStar = 13;
constexpr std::uint8_t kShapeHalfStar = 18;

// The shape filled with fill and outlined with outline, from box's top-left corner to its bottom-right one.
void DrawCellShape(fw::TCanvas* canvas, const fw::TRect& box, std::uint8_t shape, fw::TColor fill,
                   fw::TColor outline);

// A rating: its number of stars (any int, as read from a cell or a file), its value (cut down to halves when
// drawn: 2.3 shows two stars, 2.7 two and a half) and the colours of a reached and an unreached star.
struct TRatingLook {
  int stars = 0;
  double value = 0.0;
  fw::TColor full = fw::clBlack;
  fw::TColor empty = fw::clBlack;
};

// Told of each star as it is drawn ("star full", "star empty", "star half"), with its box and its number from 1.
using TStarDrawn = void (*)(const char* what, const fw::TRect& star, int number);

// The rating's row of stars from first (the first star's top-left corner), one every kRatingStarPitch pixels
// (ui/grid/core/cell_graphic_placement.h). Only the stars that reach into the cell's columns
// [cell.Left, cell.Right) are visited, so a count far beyond what the cell shows costs no more than what it shows.
void DrawRatingRow(fw::TCanvas* canvas, const fw::TRect& cell, fw::TPoint first, const TRatingLook& rating,
                   TStarDrawn told = nullptr);

}  // namespace ui
