// TSortSettings (settings/sort_settings.h): the grid's sort options and their writers.
#include "ui/grid/settings/sort_settings.h"

#include "framework/rtl/exceptions.h"
#include "ui/grid/string_grid.h"

namespace ui {

TSortSettings::TSortSettings(TVxStringGrid* grid) : grid_(grid) {}

TSortSettings::~TSortSettings() = default;

// A null source or one of another type changes nothing. The values go straight into the fields, so
// copying show_ or the header colours asks for no repaint here, and grid_ keeps pointing at this
// object's own grid.
void TSortSettings::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TSortSettings*>(Source);
  if (source == nullptr) return;
  show_ = source->show_;
  IndexShow = source->IndexShow;
  Full = source->Full;
  SingleColumn = source->SingleColumn;
  IgnoreBlanks = source->IgnoreBlanks;
  BlankPos = source->BlankPos;
  AutoFormat = source->AutoFormat;
  Direction = source->Direction;
  // The glyphs are copied by content, so each settings object keeps its own four glyph objects.
  upGlyph_->Assign(source->upGlyph_.get());
  downGlyph_->Assign(source->downGlyph_.get());
  indexUpGlyph_->Assign(source->indexUpGlyph_.get());
  indexDownGlyph_->Assign(source->indexDownGlyph_.get());
  NormalCellsOnly = source->NormalCellsOnly;
  FixedCols = source->FixedCols;
  Column = source->Column;
  row_ = source->row_;
  AutoColumnMerge = source->AutoColumnMerge;
  IndexColor = source->IndexColor;
  InitSortDirection = source->InitSortDirection;
  UndoSort = source->UndoSort;
  AutoSortForGrouping = source->AutoSortForGrouping;
  SortOnVirtualCells = source->SortOnVirtualCells;
  IgnoreCase = source->IgnoreCase;
  headerColor_ = source->headerColor_;
  headerColorTo_ = source->headerColorTo_;
  headerMirrorColor_ = source->headerMirrorColor_;
  headerMirrorColorTo_ = source->headerMirrorColorTo_;
  IndexSortKey = source->IndexSortKey;
}

void TSortSettings::SetShow(bool value) {
  if (show_ == value) return;
  show_ = value;
  if (grid_ != nullptr) grid_->Invalidate();
}

void TSortSettings::SetRow(int value) {
  if (grid_ != nullptr && value > grid_->FixedRows()) {
    throw fw::Exception("Sort row should be smaller than number of fixed rows");
  }
  // Reached only when the check above did not throw, so a refused value leaves the earlier row in
  // place. Without a grid there is no limit to check against.
  row_ = value;
}

// The caller passes the colour field to write, and an unchanged value costs no repaint. Only the
// last fixed row is redrawn: with 2 fixed rows that is row 1, and with none nothing is.
void TSortSettings::SetHeaderColour(fw::TColor& field, fw::TColor value) {
  if (field == value) return;
  field = value;
  if (grid_ != nullptr && grid_->FixedRows() > 0) grid_->RepaintRow(grid_->FixedRows() - 1);
}

}  // namespace ui
