// TSortSettings: how the string grid sorts its rows (the sorted column and direction, ties, blanks, the
// starting compare style), where the sort indicator stands and how the sorted column's header looks. Owned
// by the grid for its whole life; it keeps a reference to the grid that it does not own, to repaint it and
// to check the sort row against the fixed rows. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/classes/persistent.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/colors.h"
#include "ui/grid/core/cell_properties.h"

namespace ui {

class TVxStringGrid;

enum TSortBlankPosition : std::uint8_t { blFirst, blLast };
enum TSortDirection : std::uint8_t { sdAscending, sdDescending };
enum TIndexSortKey : std::uint8_t { ikShift, ikCtrl };

// Sender, the two texts, and the result to set (-1, 0, 1) for ssCustomCompare.
using TCustomCompareEvent =
    std::function<void(fw::TObject* Sender, const std::string& str1, const std::string& str2, int& Res)>;
// Sender, the column and the two rows, and the result to set for ssRawCompare.
using TRawCompareEvent = std::function<void(fw::TObject* Sender, int ACol, int Row1, int Row2, int& Res)>;

class TSortSettings : public fw::TPersistent {
 public:
  explicit TSortSettings(TVxStringGrid* grid);
  ~TSortSettings() override;

  // Every setting of another TSortSettings, the pictures as copies; any other source changes nothing.
  void Assign(fw::TPersistent* Source) override;

  // A change repaints the grid.
  bool Show() const { return show_; }
  void SetShow(bool value);
  bool IndexShow = false;
  // Ties go on to the following columns (or sort-index entries).
  bool Full = true;
  // A row swap exchanges only the cells of Column.
  bool SingleColumn = false;
  // Empty texts go where BlankPos says, in both directions.
  bool IgnoreBlanks = false;
  TSortBlankPosition BlankPos = blFirst;
  // The style a compare starts from: ssAuto, else ssTextNoCase (IgnoreCase) or ssText.
  bool AutoFormat = true;
  TSortDirection Direction = sdAscending;
  // Owned pictures; the writers copy the given bitmap.
  fw::TBitmap* UpGlyph() { return upGlyph_.get(); }
  void SetUpGlyph(fw::TBitmap* value) { upGlyph_->Assign(value); }
  fw::TBitmap* DownGlyph() { return downGlyph_.get(); }
  void SetDownGlyph(fw::TBitmap* value) { downGlyph_->Assign(value); }
  fw::TBitmap* IndexUpGlyph() { return indexUpGlyph_.get(); }
  void SetIndexUpGlyph(fw::TBitmap* value) { indexUpGlyph_->Assign(value); }
  fw::TBitmap* IndexDownGlyph() { return indexDownGlyph_.get(); }
  void SetIndexDownGlyph(fw::TBitmap* value) { indexDownGlyph_->Assign(value); }
  // With fixed columns, column 0 stays where it is while the other columns sort.
  bool NormalCellsOnly = false;
  // Header clicks on fixed columns sort too.
  bool FixedCols = false;
  // -1: no sorted column.
  int Column = -1;
  // The fixed row of the indicator; above FixedRows raises "Sort row should be smaller than number of fixed
  // rows" and keeps the old value.
  int Row() const { return row_; }
  void SetRow(int value);
  bool AutoColumnMerge = false;
  fw::TColor IndexColor = 0x00FFFF;
  TSortDirection InitSortDirection = sdAscending;
  bool UndoSort = false;
  bool AutoSortForGrouping = true;
  // Compares read display texts; off, the stored texts.
  bool SortOnVirtualCells = true;
  bool IgnoreCase = false;
  // The sorted column's header colours; a change repaints the last fixed row.
  fw::TColor HeaderColor() const { return headerColor_; }
  void SetHeaderColor(fw::TColor value) { SetHeaderColour(headerColor_, value); }
  fw::TColor HeaderColorTo() const { return headerColorTo_; }
  void SetHeaderColorTo(fw::TColor value) { SetHeaderColour(headerColorTo_, value); }
  fw::TColor HeaderMirrorColor() const { return headerMirrorColor_; }
  void SetHeaderMirrorColor(fw::TColor value) { SetHeaderColour(headerMirrorColor_, value); }
  fw::TColor HeaderMirrorColorTo() const { return headerMirrorColorTo_; }
  void SetHeaderMirrorColorTo(fw::TColor value) { SetHeaderColour(headerMirrorColorTo_, value); }
  TIndexSortKey IndexSortKey = ikShift;

 private:
  void SetHeaderColour(fw::TColor& field, fw::TColor value);

  TVxStringGrid* grid_;
  bool show_ = false;
  int row_ = 0;
  fw::TColor headerColor_ = kColorNotSet;
  fw::TColor headerColorTo_ = kColorNotSet;
  fw::TColor headerMirrorColor_ = kColorNotSet;
  fw::TColor headerMirrorColorTo_ = kColorNotSet;
  std::unique_ptr<fw::TBitmap> upGlyph_ = std::make_unique<fw::TBitmap>();
  std::unique_ptr<fw::TBitmap> downGlyph_ = std::make_unique<fw::TBitmap>();
  std::unique_ptr<fw::TBitmap> indexUpGlyph_ = std::make_unique<fw::TBitmap>();
  std::unique_ptr<fw::TBitmap> indexDownGlyph_ = std::make_unique<fw::TBitmap>();
};

}  // namespace ui
