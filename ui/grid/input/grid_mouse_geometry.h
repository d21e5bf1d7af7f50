// What the grid's mouse handlers share: the margin by a cell's edge that belongs to the edge, whether a
// point lies inside a rectangle (right and bottom edges outside) and whether a hit names a cell.
#pragma once

#include "framework/controls/grid_types.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/column_index.h"

namespace ui {

constexpr int kCellEdgeMargin = 4;

inline bool PointInside(const fw::TRect& rect, int X, int Y) {
  return X >= rect.Left && X < rect.Right && Y >= rect.Top && Y < rect.Bottom;
}

inline bool IsCellHit(fw::TGridCoord cell) { return cell.X >= 0 && cell.Y >= 0; }
inline bool IsCellHit(const TDisplCell& cell) { return cell.Col.Index() >= 0 && cell.Row.Index() >= 0; }

// The framework's cell under the mouse is a shown cell.
inline TDisplCell ShownCell(fw::TGridCoord cell) { return TDisplCell{TDisplCol{cell.X}, TDisplRow{cell.Y}}; }

}  // namespace ui
