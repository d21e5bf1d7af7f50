// TFooterPanel: the panel the string grid docks at its bottom to show its floating footer (the settings
// are the grid's TFloatingFooter). It paints by the footer's style, asks the grid's OnGridHint for the
// footer row's hints by column and passes clicks on to the grid's OnClick and OnClickCell. The grid makes
// it in its constructor, parents it at its window's creation and frees it in its destructor; the panel
// keeps a reference to the grid that it does not own. GUI thread only.
#pragma once

#include <optional>
#include <string>

#include "framework/controls/panel.h"
#include "ui/grid/core/column_index.h"

namespace ui {

class TVxStringGrid;

class TFooterPanel : public fw::TCustomPanel {
 public:
  // The owner must be a string grid (fw::EInvalidCast otherwise).
  explicit TFooterPanel(fw::TComponent* AOwner);

  TVxStringGrid* Grid() const { return grid_; }
  // The shown footer column under a client x (the fixed columns from the left, then the columns from LeftCol,
  // from the right edge when the grid reads right to left); none beyond the last column.
  std::optional<TDisplCol> ColumnAt(int x);
  // The real column whose hint shows; -1 for none.
  int LastHintColumn() const { return lastHintColumn_; }
  // Replaces every "<#N>" of a template by the text of cell (N, current row); a tag that is no number is
  // dropped and an unclosed one ends the scan, the rest kept as text.
  std::string FillTemplate(const std::string& text) const;

  void Dispatch(fw::TMessage& Message) override;

 protected:
  void CreateWnd() override;
  void Paint() override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;

 private:
  int RealColumnAt(int x);
  // The width the painted part takes: the fixed columns and the columns from LeftCol on.
  int PaintedWidth() const;
  // A rectangle mirrored within the client width when the grid reads right to left.
  fw::TRect Mirrored(const fw::TRect& r);
  void PaintFooterRow(int width);
  void PaintPreview(int width);

  TVxStringGrid* grid_;
  int lastHintColumn_ = -1;
};

}  // namespace ui
