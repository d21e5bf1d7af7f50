// The records of the grid's binary cell stream: nine small components, each written as one component record
// (framework/classes/writer.h) and read back into a component of the same class. A block is one
// TGridPropIO, then per cell a TGridCellIO, optionally a TGridCellPropIO, optionally a TGridGraphicIO and
// at most one record of the graphic's owned object (bitmap, icon, string list, picture or file picture).
//
// Each component owns the object it carries. The grid makes one set per write or read, with itself as
// owner, and frees them at the end; their names stay empty. Registered with the class registry by the
// grid unit's start (RegisterCellStreamClasses). GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/classes/component.h"
#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/file_picture.h"

namespace fw {
class TStream;
class TWinControl;
}  // namespace fw

namespace ui {

class TBaseGrid;

// The block's header: its size, column widths and row heights ("," separated decimals), whether it is the
// whole grid, and the window handle of the grid that wrote it (as a 32-bit number).
class TGridPropIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  int ColCount = 0;
  int RowCount = 0;
  std::string ColWidths;
  std::string RowHeights;
  bool FullGrid = false;
  std::int32_t ID = 0;
  void ListStoredProperties(fw::TStoredProperties& List) const override;
};

// One cell: its position in the writing grid (16 bits each), its text and whether a property record follows.
class TGridCellIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  std::uint16_t Col = 0;
  std::uint16_t Row = 0;
  std::string Cell;
  bool HasProp = false;
  void ListStoredProperties(fw::TStoredProperties& List) const override;
};

// A cell's properties as its record stores them: with the cell's node level, which the grid keeps beside the
// properties (OwnerCol and OwnerRow are not stored; Control travels by name).
class TCellPropertiesRecord : public TCellProperties {
 public:
  using TCellProperties::TCellProperties;
  int NodeLevel = 0;
  void ListStoredProperties(fw::TStoredProperties& List) const override;
};

// The cell's properties and whether a graphic record follows.
class TGridCellPropIO : public fw::TComponent {
 public:
  // The properties belong to grid at cell (0, 0) until a reader places them.
  TGridCellPropIO(fw::TComponent* AOwner, TBaseGrid* grid);
  TCellPropertiesRecord* CellProperties() { return &props_; }
  bool HasGraphic = false;
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  TCellPropertiesRecord props_;
};

class TGridGraphicIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  TCellGraphic* CellGraphic() { return &graphic_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  TCellGraphic graphic_;
};

class TGridBMPIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  fw::TBitmap* Bitmap() { return &bitmap_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  fw::TBitmap bitmap_;
};

class TGridIconIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  fw::TIcon* Icon() { return &icon_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  fw::TIcon icon_;
};

class TGridSLIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  fw::TStringList* Strings() { return &strings_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  fw::TStringList strings_;
};

class TGridPicIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  fw::TPicture* Picture() { return &picture_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  fw::TPicture picture_;
};

class TGridFilePicIO : public fw::TComponent {
 public:
  using TComponent::TComponent;
  TFilePicture* Picture() { return &picture_; }
  void ListStoredProperties(fw::TStoredProperties& List) const override;

 private:
  TFilePicture picture_;
};

// A cell record's bytes as fw::TWriter writes a TGridCellIO with these values and no name, appended: a block holds
// one for every cell, and its writer and reader take them without the component's generic record path.
void AppendCellRecord(std::string& bytes, std::uint16_t col, std::uint16_t row, std::string_view text, bool hasProp);
// A cell record as AppendCellRecord writes it (Col and Row in any integer form), read where it lies: its values,
// the text a view of bytes.
struct TCellRecordView {
  std::uint16_t col = 0;
  std::uint16_t row = 0;
  std::string_view text;
  bool hasProp = false;
};
// Reads the cell record at at when it has that form, moving at past it; false, at unmoved, for a record of any
// other form (or a damaged one), which the component's reader reads as it reads any record.
bool TakeCellRecord(std::string_view bytes, std::size_t& at, TCellRecordView& cell);

// A user object reference as the stream's 32-bit number: a reference that does not fit in 32 bits is
// written as 0 rather than as a different reference.
std::int32_t CellObjectToStream(const fw::TObject* object);

// What a block's header tells a reader that does not place the block.
struct TCellBlockHeader {
  int ColCount = 0;
  int RowCount = 0;
  bool FullGrid = false;
  std::int32_t ID = 0;
};
// Reads the header record at the stream's position (EReadError for anything else).
TCellBlockHeader ReadCellBlockHeader(fw::TStream* stream);
// The window handle a block carries as its ID (0 while the control has no window).
std::int32_t CellBlockWindowId(fw::TWinControl* control);

// Registers the nine classes by name (the unit's start calls it).
void RegisterCellStreamClasses();

}  // namespace ui
