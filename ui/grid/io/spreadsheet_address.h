// A worksheet range's address in absolute A1 notation ("$B$3:$D$7", "$C$4", "$1:$5") and the range text
// the import asks the server for ("B3:D7").
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct TSheetRange {
  int FirstCol = -1;
  int FirstRow = -1;
  int LastCol = -1;
  int LastRow = -1;
  // The address named one cell (no ":").
  bool SingleCell = false;
  bool Complete() const { return FirstCol != -1 && FirstRow != -1 && LastCol != -1 && LastRow != -1; }
};

// A whole-row address covers columns 1 to 256; an address without "$" is the cell A1. Parts that do not
// read stay -1.
TSheetRange DecodeSheetAddress(std::string_view address);
// 1 = "A", 26 = "Z", 27 = "AA", 30 = "AD", 256 = "IV", 703 = "AAA"; "" below 1.
std::string ColumnLetters(int column);
// Letters back to the column number; -1 for an empty text or one with other characters.
int ColumnNumber(std::string_view letters);

}  // namespace ui
