// Where a cell's graphic goes: its room in the cell, its place by its own alignments or, for check boxes and
// radio buttons, by the text's, and the part of it a click hits; a rating's value under a press; the items of a
// radio group.
#include "ui/grid/core/cell_graphic_placement.h"

#include <algorithm>
#include <cstddef>

#include "framework/rtl/arith.h"

namespace ui {

namespace {

// The expand button's square at the room's top-right.
constexpr int kExpandSize = 13;
// Each 9 pixels of a rating is half a point.
constexpr double kRatingHalfPointWidth = 9.0;
// The button the Velkar, themed and bitmap radio styles draw.
constexpr int kRadioGlyph = 16;

bool IsCheckKind(TCellType type) {
  return type == ctCheckBox || type == ctDataCheckBox || type == ctVirtCheckBox || type == ctRowCheckBox ||
         type == ctTriStateCheckBox;
}

// The kinds that leave room for the text beside them when placed by the text's alignment.
bool LeavesTextRoom(TCellType type) {
  return type == ctCheckBox || type == ctTriStateCheckBox || type == ctRadioButton;
}

// The kinds that take the whole cell, margins included.
bool TakesWholeCell(TCellType type) {
  return type == ctNode || type == ctProgress || type == ctRangeIndicator || type == ctXPProgress;
}

TCellVAlign FromTextAlignment(TVAlignment align) {
  switch (align) {
    case vtaCenter: return vaCenter;
    case vtaBottom: return vaBottom;
    default: return vaTop;
  }
}

int HorizontalPlace(const TGraphicPlacementInput& in, const fw::TRect& room) {
  const int gw = in.width;
  const int tw = in.textWidth;
  const int width = room.Width();
  // Check boxes and radio buttons follow the text's alignment instead of their own.
  if (IsCheckKind(in.type) || in.type == ctRadioButton) {
    const int textRoom = LeavesTextRoom(in.type) ? tw : 0;
    int x = room.Left + 1;
    if (in.textH == fw::taRightJustify) x = room.Right - gw - 1 - textRoom;
    if (in.textH == fw::taCenter) {
      x = textRoom > 0 ? room.Left + (width - textRoom) / 2 - gw : room.Left + (width - gw) / 2;
    }
    return std::max(x, room.Left + 1);
  }
  switch (in.hAlign) {
    case haRight: return room.Right - gw - 1;
    case haCenter: return gw < width ? room.Left + (width - gw) / 2 : room.Left + 1;
    case haFull: return room.Left;
    case haBeforeText: {
      int x = room.Left + 1;
      if (in.textH == fw::taRightJustify) x = room.Right - tw - gw;
      if (in.textH == fw::taCenter) x = room.Left + (width - tw - gw) / 2;
      return std::max(x, room.Left + 1);
    }
    case haAfterText: {
      if (in.textH == fw::taRightJustify) return room.Right - gw - 1;
      if (in.textH == fw::taCenter) return std::max(room.Left + tw + (width - tw - gw) / 2, room.Left + 1);
      return room.Left + tw;
    }
    default: return room.Left + 1;
  }
}

int VerticalPlace(const TGraphicPlacementInput& in, const fw::TRect& room, TCellVAlign vAlign) {
  const int gh = in.height;
  switch (vAlign) {
    case vaBottom: return room.Bottom - gh - 1;
    case vaCenter: return gh < room.Height() ? room.Top + (room.Height() - gh) / 2 : room.Top + 1;
    case vaUnderText: return room.Bottom - gh;
    case vaFull: return room.Top;
    default: return room.Top + 1;
  }
}

}  // namespace

TCellHAlign TextRoomAlignment(TCellType type, TCellHAlign hAlign) {
  return LeavesTextRoom(type) ? haBeforeText : hAlign;
}

TGraphicPlacement PlaceCellGraphic(const TGraphicPlacementInput& in) {
  TGraphicPlacement out;
  const fw::TRect& cell = in.cell;
  out.inner = TakesWholeCell(in.type) ? cell
                                      : fw::TRect{cell.Left + in.margin.X - 1, cell.Top + in.margin.Y - 1,
                                                  cell.Right - in.margin.X + 1, cell.Bottom - in.margin.Y + 1};
  const fw::TRect& room = out.inner;
  TCellVAlign vAlign = in.vAlign;
  // A check box or radio button takes the cell text's vertical alignment where it differs from the grid's.
  if ((IsCheckKind(in.type) || in.type == ctRadioButton) &&
      FromTextAlignment(in.textV) != FromTextAlignment(in.gridV)) {
    vAlign = FromTextAlignment(in.textV);
  }
  const int x = HorizontalPlace(in, room);
  const int y = VerticalPlace(in, room, vAlign);
  out.placed = fw::TRect{x, y, in.hAlign == haFull ? room.Right : x + in.width,
                         vAlign == vaFull ? room.Bottom : y + in.height};

  const fw::TRect& placed = out.placed;
  out.hit = placed;
  if (IsCheckKind(in.type)) {
    // The box is the graphic's square, centred where a full alignment stretched the place.
    const int left = placed.Left + (placed.Width() - in.width) / 2;
    const int top = placed.Top + (placed.Height() - in.height) / 2;
    out.hit = fw::TRect{left, top, left + in.width, top + in.height};
  } else if (in.type == ctRadioButton) {
    // The one button's room, a RadioSize square moved right by the margin; the button's style places the
    // circle in it (PlaceRadioGroupItems).
    out.hit = fw::TRect{placed.Left + in.margin.X, placed.Top, placed.Left + in.margin.X + in.radioSize,
                        placed.Top + in.radioSize};
  } else if (in.type == ctExpand) {
    out.hit = fw::TRect{room.Right - kExpandSize, room.Top, room.Right, room.Top + kExpandSize};
  } else if (in.type == ctRating) {
    const int width = RatingStarsWidth(in.ratingStars);
    out.hit =
        fw::TRect{placed.Left, placed.Top, placed.Left + (width > 0 ? width - (kRatingStarPitch - kRatingStarSize) : 0),
                  placed.Top + kRatingStarSize};
  } else if (in.type == ctRadio) {
    out.hit = room;
  }
  return out;
}

int RatingStarsWidth(int stars) { return std::clamp(stars, 0, kMostRatingStars) * kRatingStarPitch; }

TShownStars ShownRatingStars(int stars, int placedLeft, int left, int right) {
  // Star k (from 0) covers [placedLeft + k * pitch, placedLeft + k * pitch + size); worked out in 64 bits, as
  // a count read from outside may be any int.
  const long long from = static_cast<long long>(left) - placedLeft - kRatingStarSize;
  const long long firstK = from < 0 ? 0 : from / kRatingStarPitch + 1;
  const long long to = static_cast<long long>(right) - placedLeft;
  if (stars <= 0 || to <= 0) return TShownStars{};
  const long long lastK = std::min<long long>((to - 1) / kRatingStarPitch, static_cast<long long>(stars) - 1);
  if (firstK > lastK) return TShownStars{};
  return TShownStars{static_cast<int>(firstK + 1), static_cast<int>(lastK + 1)};
}

double RatingAt(const TGraphicPlacement& placement, const fw::TPoint& margin, int x) {
  const int origin = placement.placed.Left - margin.X;
  return static_cast<double>(fw::Round((x - origin) / kRatingHalfPointWidth)) / 2.0;
}

std::vector<TRadioItemBox> PlaceRadioGroupItems(const TRadioGroupLayout& layout) {
  const fw::TRect& room = layout.room;
  const int count = static_cast<int>(layout.textWidths.size());
  const int zoom = layout.zoom;
  const int radio = layout.radioSize;
  const int button = layout.frameStyle ? radio * zoom + (layout.flat ? 2 : 0) : kRadioGlyph;
  const int lineHeight = layout.frameStyle ? layout.textHeight : std::max(kRadioGlyph, layout.textHeight);
  std::vector<TRadioItemBox> items(static_cast<std::size_t>(count));
  int textsBefore = 0;
  for (int i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    const bool hasText = at < layout.hasText.size() && layout.hasText[at];
    TRadioItemBox& item = items[at];
    int bx = 0;
    int by = 0;
    if (layout.horizontal) {
      bx = layout.frameStyle ? room.Left + 2 + (i - 1) * radio + textsBefore
                             : room.Left + i * kRadioGlyph - 14 + textsBefore;
      by = room.Top + (room.Height() - button) / 2;
      item.text = fw::TPoint{bx + (layout.frameStyle ? radio * zoom : kRadioGlyph), by - (layout.bitmapStyle ? 1 : 2)};
      textsBefore += layout.textWidths[at];
    } else {
      const int line = layout.upward ? count - i : i - 1;
      by = room.Top + 2 + line * lineHeight;
      bx = hasText ? room.Left + 2 : room.Left + (room.Width() - button) / 2;
      item.text = fw::TPoint{layout.frameStyle ? room.Left + 2 + (radio + 4) * zoom
                                               : room.Left + (layout.bitmapStyle ? 18 : 20),
                             room.Top + line * lineHeight + (layout.bitmapStyle ? 1 : 0)};
      // A line picks its item across the room, from its top to the next line's.
      item.pick = fw::TRect{room.Left, room.Top + line * lineHeight, room.Right, room.Top + (line + 1) * lineHeight};
    }
    item.button = fw::TRect{bx, by, bx + button, by + button};
  }
  if (layout.horizontal) {
    // Side by side an item picks from its button to the next one's; the first from the room's left, the last to
    // the end of its text.
    for (int i = 0; i < count; ++i) {
      TRadioItemBox& item = items[static_cast<std::size_t>(i)];
      const int left = i == 0 ? room.Left : item.button.Left;
      const int right = i + 1 < count
                            ? items[static_cast<std::size_t>(i + 1)].button.Left
                            : std::max(item.button.Right, item.text.X + layout.textWidths[static_cast<std::size_t>(i)]);
      item.pick = fw::TRect{left, room.Top, right, room.Bottom};
    }
  }
  return items;
}

}  // namespace ui
