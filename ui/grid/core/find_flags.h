// The string grid's search options, its filter and search-footer event types, and the search footer's
// direction. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace fw {
class TCheckListBox;
}

namespace ui {

// A 16-bit set of TGridFindFlag bits.
using TGridFindFlags = std::uint16_t;
enum TGridFindFlag : std::uint16_t {
  gfMatchCase = 0x0001,
  gfWholeCell = 0x0002,
  gfPattern = 0x0004,
  gfRowByRow = 0x0008,
  gfMatchStart = 0x0010,
  gfCurrentRow = 0x0020,
  gfCurrentColumn = 0x0040,
  gfFixedCells = 0x0080,
  gfGotoCell = 0x0100,
  gfStripHTML = 0x0200,
  gfBackward = 0x0400,
  gfHiddenColumns = 0x0800,
  gfPresetColumn = 0x1000,
  gfPresetRow = 0x2000,
  gfSelection = 0x4000,
  gfHiddenRows = 0x8000,
};

// sdLeftRight scans row by row.
enum TSearchDirection : std::uint8_t { sdTopBottom, sdLeftRight };

// Sender, the row, and whether it stays shown (preset with the conditions' answer).
using TCustomFilterEvent = std::function<void(fw::TObject* Sender, int ARow, bool& AcceptRow)>;
// Sender, the column, the chosen item, its shown text and the condition it gives, which may be changed.
using TFilterSelectEvent = std::function<void(fw::TObject* Sender, int Column, int ItemIndex,
                                              const std::string& FriendlyName, std::string& FilterCondition)>;
using TFilterCheckEvent =
    std::function<void(fw::TObject* Sender, int Column, int ItemIndex, const std::string& FriendlyName,
                       std::string& FilterCondition, fw::TCheckListBox* CheckList)>;
// Sender, the search text, and whether the grid searches itself (preset true).
using TSearchEditChangeEvent =
    std::function<void(fw::TObject* Sender, const std::string& Value, bool& DefaultSearch)>;

}  // namespace ui
