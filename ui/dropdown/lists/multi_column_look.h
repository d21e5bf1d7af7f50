// TMultiColumnLook: the columns and the header and grid-line look of a multi-column list. The multi-column
// drop-down keeps one set as its published settings and its list grid another, copied from the drop-down
// at each fill. The two start with their own line colours. GUI thread only.
#pragma once

#include <memory>

#include "framework/graphics/font.h"
#include "ui/dropdown/lists/dropdown_columns.h"

namespace ui {

class TMultiColumnLook {
 public:
  TMultiColumnLook(const TMultiColumnLook&) = delete;
  TMultiColumnLook& operator=(const TMultiColumnLook&) = delete;

  // Writing copies.
  TDropDownColumns* Columns() const { return columns_.get(); }
  void SetColumns(TDropDownColumns* Value) { columns_->Assign(Value); }
  fw::TColor HeaderColor() const { return headerColor_; }
  void SetHeaderColor(fw::TColor Value) { headerColor_ = Value; }
  // clNone: the header is a plain fill in HeaderColor; otherwise a vertical gradient to this colour.
  fw::TColor HeaderColorTo() const { return headerColorTo_; }
  void SetHeaderColorTo(fw::TColor Value) { headerColorTo_ = Value; }
  // The data cells' grid lines.
  fw::TColor LineColor() const { return lineColor_; }
  void SetLineColor(fw::TColor Value) { lineColor_ = Value; }
  // The header cells' grid lines.
  fw::TColor FixedLineColor() const { return fixedLineColor_; }
  void SetFixedLineColor(fw::TColor Value) { fixedLineColor_ = Value; }
  int HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(int Value) { headerHeight_ = Value; }
  fw::TFont* HeaderFont() const { return headerFont_.get(); }
  // Copies the settings.
  void SetHeaderFont(fw::TFont* Value) { headerFont_->Assign(Value); }

  // Copies every setting of another set: the columns, the colours, the header height and font.
  void AssignLook(const TMultiColumnLook& Source);

 protected:
  // ColumnsOwner: the control that holds this set.
  TMultiColumnLook(fw::TPersistent* ColumnsOwner, fw::TColor LineColor, fw::TColor FixedLineColor);
  ~TMultiColumnLook();

  std::unique_ptr<TDropDownColumns> columns_;
  fw::TColor headerColor_ = fw::clWhite;
  fw::TColor headerColorTo_ = 0x808080;
  fw::TColor lineColor_;
  fw::TColor fixedLineColor_;
  int headerHeight_ = 25;
  std::unique_ptr<fw::TFont> headerFont_;
};

}  // namespace ui
