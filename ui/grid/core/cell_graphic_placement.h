// Where a cell's graphic goes: one function places it in the cell for the painter and for every hit test (check
// boxes and radio buttons, push and expand buttons, rating stars, radio group items), so that what a click hits
// is what was drawn. Pure geometry over what the caller read from the grid; any thread.
#pragma once

#include <vector>

#include "framework/controls/std_types.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"

namespace ui {

// Rating stars: 16 x 16, one every 18 pixels, where they are placed and where they are drawn.
constexpr int kRatingStarSize = 16;
constexpr int kRatingStarPitch = 18;
// The most stars a rating lays out (a reader refuses more): the width of any count stays a coordinate.
constexpr int kMostRatingStars = (1 << 20) / kRatingStarPitch;

// The width a rating's stars take in its layout: none below one star, no more than kMostRatingStars take.
int RatingStarsWidth(int stars);

// The stars (numbered from 1) of a rating drawn from placedLeft that reach into [left, right): painting
// visits these alone, so a count far beyond what the cell shows costs no more than what it shows. Empty
// (first > last) when none does.
struct TShownStars {
  int first = 1;
  int last = 0;
};
TShownStars ShownRatingStars(int stars, int placedLeft, int left, int right);

// What places a graphic, as the cell painter has it when the graphic's turn comes.
struct TGraphicPlacementInput {
  fw::TRect cell;                             // the cell as the graphic step receives it (the whole merged area)
  fw::TPoint margin;                          // the grid's cell margin
  TCellType type = ctNone;
  TCellHAlign hAlign = haLeft;                // the graphic's own alignments
  TCellVAlign vAlign = vaTop;
  int width = 0;                              // the graphic's size from its layout
  int height = 0;
  int textWidth = 0;                          // the width of the text drawn before it, 2 more; 0 without text
  fw::TAlignment textH = fw::taLeftJustify;   // the cell text's alignments
  TVAlignment textV = vtaTop;
  TVAlignment gridV = vtaTop;                 // the grid's VAlignment
  int radioSize = 0;                          // the control look's RadioSize
  int ratingStars = 0;                        // a rating's star count
};

struct TGraphicPlacement {
  fw::TRect inner;   // the room of the graphic: the cell less its margins (the bars and nodes take the cell)
  fw::TRect placed;  // the graphic's rectangle by its size and alignments
  fw::TRect hit;     // what a click hits: the box of a check box (in the classic look; the look's style may draw
                     // it otherwise in its place), the room of a radio button's circle, the face of a push or expand
                     // button, a rating's stars; the placed rectangle for every other kind
};

TGraphicPlacement PlaceCellGraphic(const TGraphicPlacementInput& in);

// The alignment by which the text makes room for a graphic: its own, except for a check box or radio button
// drawn with its text, which stands before the text by the text's alignment whatever its own says.
TCellHAlign TextRoomAlignment(TCellType type, TCellHAlign hAlign);

// A rating's value at a press at x: each 9 pixels is half a point, counted from the stars' place less the cell
// margin (the cell's left edge for stars placed at the left), rounded half to even.
double RatingAt(const TGraphicPlacement& placement, const fw::TPoint& margin, int x);

// One item of a radio group as drawn: its button and the stretch of the group a click picks it by, from its
// button up to the next item's (the last one to the end of its text).
struct TRadioItemBox {
  fw::TRect button;
  fw::TRect pick;
  fw::TPoint text;  // where its text starts
};

// What lays a radio group out in its room (the inner rectangle of its placement).
struct TRadioGroupLayout {
  fw::TRect room;
  bool horizontal = false;
  bool upward = false;
  bool frameStyle = true;    // the system's frame buttons (classic, flat) of RadioSize x zoom; else 16 px glyphs
  bool bitmapStyle = false;  // the XP and NRV bitmaps, whose texts sit one pixel lower
  bool flat = false;         // the flat frame button is 2 px larger
  int radioSize = 0;
  int zoom = 1;
  int textHeight = 0;        // the height of "gh" in the cell font
  std::vector<int> textWidths;
  std::vector<bool> hasText;
};

std::vector<TRadioItemBox> PlaceRadioGroupItems(const TRadioGroupLayout& layout);

}  // namespace ui
