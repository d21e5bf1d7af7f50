/*
 * Creates and copies a list's look; AssignLook() copies into the existing column and font objects,
 * so pointers handed out earlier by Columns() and HeaderFont() stay valid and later edits to the
 * source do not follow.
 */
#include "ui/dropdown/lists/multi_column_look.h"

namespace ui {

TMultiColumnLook::TMultiColumnLook(fw::TPersistent* ColumnsOwner, fw::TColor LineColor, fw::TColor FixedLineColor)
    : columns_(std::make_unique<TDropDownColumns>(ColumnsOwner)),
      lineColor_(LineColor),
      fixedLineColor_(FixedLineColor),
      headerFont_(std::make_unique<fw::TFont>()) {}

TMultiColumnLook::~TMultiColumnLook() = default;

void TMultiColumnLook::AssignLook(const TMultiColumnLook& Source) {
  columns_->Assign(Source.columns_.get());
  headerColor_ = Source.headerColor_;
  headerColorTo_ = Source.headerColorTo_;
  lineColor_ = Source.lineColor_;
  fixedLineColor_ = Source.fixedLineColor_;
  headerHeight_ = Source.headerHeight_;
  headerFont_->Assign(Source.headerFont_.get());
}

}  // namespace ui
