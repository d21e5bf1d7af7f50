// TFloatingFooter: the settings of the panel docked under the grid that shows the grid's last row as a
// footer row (kept in view while the other rows scroll), a preview of one column of the current row, a
// template filled from the current row, or whatever the application paints. The grid owns one for its
// whole life; it keeps a reference to the grid that it does not own. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/classes/persistent.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/grid/core/cell_properties.h"

namespace fw {
class TCanvas;
}

namespace ui {

class TVxStringGrid;

// What the footer shows.
enum TFooterStyle : std::uint8_t { fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint };

// Sender, the footer cell and its value to fill.
using TCalcFooterEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& Value)>;
// Sender (the footer panel), the column, the panel's canvas and the rectangle to paint.
using TFooterPaintEvent =
    std::function<void(fw::TObject* Sender, int AColumn, fw::TCanvas* Canvas, const fw::TRect& ARect)>;

class TFloatingFooter : public fw::TPersistent {
 public:
  explicit TFloatingFooter(TVxStringGrid* Grid) : grid_(Grid) {}

  // Another floating footer's settings; Visible through its writer so that the grid's footer row
  // follows. The event, the height and the calculation switch stay.
  void Assign(fw::TPersistent* Source) override;

  // Shows or hides the panel (its height the footer height less 1); in fsFixedLastRow the grid's last
  // row becomes the footer row: FixedFooters 1 and ReserveLastRow set.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  TFooterStyle FooterStyle() const { return footerStyle_; }
  void SetFooterStyle(TFooterStyle value);
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor value);
  int Column() const { return column_; }
  void SetColumn(int value);
  const std::string& CustomTemplate() const { return customTemplate_; }
  void SetCustomTemplate(const std::string& value);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  // kColorNotSet: no line along the top of the painted part.
  fw::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(fw::TColor value);
  // The footer update also counts hidden rows.
  bool CalculateHiddenRows = true;
  TCalcFooterEvent OnCalcFooter;

  // Kept equal to the grid's default row height by its writer.
  int Height() const { return height_; }
  void SetHeight(int value) { height_ = value; }
  // The footer update runs only while this is on.
  bool CalculationOn() const { return calculate_; }
  // Repaints the panel.
  void Invalidate();

 private:
  // The grid's footer row and fixed footers after Visible or FooterStyle changed.
  bool ReservesLastRow() const { return footerStyle_ == fsFixedLastRow && visible_; }

  TVxStringGrid* grid_;
  int height_ = 0;
  bool visible_ = false;
  fw::TColor color_ = fw::clBtnFace;
  TFooterStyle footerStyle_ = fsFixedLastRow;
  int column_ = 0;
  std::string customTemplate_;
  bool calculate_ = true;
  bool showHint_ = false;
  fw::TColor borderColor_ = kColorNotSet;
};

}  // namespace ui
