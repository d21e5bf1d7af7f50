// What one cell of a sorted column brings to a comparison, read once per cell and sort: its text, and
// what each compare style makes of it (the number, the date, the upper-cased or stripped text, the check
// state). Two keys of a column compare as CompareCells compares the two cells they were read from.
// GUI thread only; a key holds no reference to the grid.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/grid/core/column_index.h"
#include "ui/grid/events/grid_events.h"

namespace ui {

class TVxStringGrid;

// A column's compare style and affixes, as the application gave them for the comparisons.
struct TSortFormat {
  TSortStyle style = ssAuto;
  std::string prefix;
  std::string suffix;
};

// What most comparisons read comes first: the number, the flags and the text's length share the key's
// first cache line.
struct TSortCellKey {
  long double number = 0;
  double date = 0;            // the locale's date-time value (ssDateTime)
  double dayDate = 0;         // the DMY or MDY value (ssDateDMY, ssDateMDY)
  std::intptr_t image = 0;
  bool numberRead = false;    // the number parsed, or the cell's display text is empty
  bool numberEmpty = true;    // nothing is left of the text once the affixes are removed
  bool numeric = false;       // NumericTextType calls the text a number
  bool checkBox = false;      // the cell is one of the check-box kinds (ssAuto)
  bool checked = false;
  bool dateLike = false;      // ssAuto's date test of a first cell holds
  bool dateSeparator = false; // the text holds the date separator
  std::string text;      // the text compared: display or stored
  std::string folded;    // the text with ASCII letters upper-cased (no-case styles)
  std::string stripped;  // the display text without markup (ssHTMLText)
  std::wstring wide;     // the display text as 16-bit text (ssWideTextNoCase)
};

// A text of up to 15 bytes, held in place as two numbers that order as the texts do: the bytes from the first
// on, each by its unsigned value, then the length, so that a text comes before every longer text it begins.
// Two compare as the std::strings they were made from.
struct TShortSortText {
  static constexpr std::size_t kMaxLength = 15;
  std::uint64_t head = 0;  // bytes 0 to 7, the first the most significant
  std::uint64_t tail = 0;  // bytes 8 to 14, then the length
  void Assign(std::string_view text);
  int Compare(const TShortSortText& other) const {
    if (head != other.head) return head < other.head ? -1 : 1;
    return tail < other.tail ? -1 : (tail > other.tail ? 1 : 0);
  }
};

// Reads the keys of one column for one format. Only what the format's style can compare is read.
class TSortKeyReader {
 public:
  TSortKeyReader(TVxStringGrid* grid, TRealCol col, const TSortFormat& format);
  // The format the grid gives the column now (OnGetFormat fires once).
  static TSortFormat FormatOf(TVxStringGrid* grid, TRealCol col);
  void Read(TDisplRow row, TSortCellKey& key) const;
  // Whether a cell with an empty slot compares its stored text: a grid of this very class whose text the sort
  // reads is the stored text (no display handlers or display changes).
  bool ReadsStoredTexts() const;
  // Whether ReadPlainNumber may be asked: a number style, and ReadsStoredTexts.
  bool ReadsPlainNumbers() const;
  // The number of the cell when its key would be a plain number (see TRowSortKeys::PlainNumbers), read from
  // the stored text alone; false when it is not, or when only the full key can tell.
  bool ReadPlainNumber(TDisplRow row, long double& number) const;
  // The cell's text when its key would be a plain short text (see TRowSortKeys::PlainShortTexts), upper-cased
  // when folded, read from the stored text alone; false when it is not, or when only the full key can tell.
  // Asked only when ReadsStoredTexts.
  bool ReadPlainShortText(TDisplRow row, bool folded, TShortSortText& text) const;

 private:
  TVxStringGrid* grid_;
  TRealCol col_;
  const TSortFormat& format_;
};

// 1 when the first cell comes after the second in ascending order, 0 when they tie, -1 otherwise; rows
// are the cells' rows, for the raw compare handler.
int CompareSortKeys(TVxStringGrid* grid, TRealCol col, const TSortFormat& format, const TSortCellKey& key1,
                    TDisplRow row1, const TSortCellKey& key2, TDisplRow row2, bool descending);

// The keys of the rows lo .. hi, read column by column and row by row as the comparisons first need them,
// and the row comparisons of the plain and the indexed sort over them. The rows must not move while the
// keys are in use: a sort orders row numbers and moves the rows once at the end.
class TRowSortKeys {
 public:
  TRowSortKeys(TVxStringGrid* grid, TDisplRow lo, TDisplRow hi);
  // Full: a tie in col goes on to every following column in the sort's direction, when Full asks for it.
  // Indexed: the sort index list's columns from depth on, each in its own direction.
  int CompareFull(TRealCol col, TDisplRow row1, TDisplRow row2);
  int CompareIndexed(int depth, TDisplRow row1, TDisplRow row2);
  // As CompareFull of two rows that tie in col: the columns after it, when Full asks for them.
  int CompareFullAfter(TRealCol col, TDisplRow row1, TDisplRow row2);
  // Every row's number in the column, when each of its cells compares as a number that is there (under the
  // column's style: no check box, read as a number, not blank), so that two cells compare as their numbers
  // do; false otherwise. Reads every key of the column.
  bool PlainNumbers(TRealCol col, std::vector<long double>& numbers);
  // The same for the rows given alone, each once at most (numbers[k] for rows[k]), read from the stored texts
  // where the column's keys are plain numbers there (TSortKeyReader::ReadPlainNumber); false otherwise, with no
  // key read.
  bool PlainNumbersOfRows(TRealCol col, const std::vector<int>& rows, std::vector<long double>& numbers);
  // Every row's compared text in the column, when each cell compares as its own text of up to 15 bytes (under
  // the column's style: a text style, or the automatic style on a column without check boxes, numbers or
  // dates; no blank while blanks are placed), so that two cells compare as those texts do; false otherwise.
  bool PlainShortTexts(TRealCol col, std::vector<TShortSortText>& texts);
  // The same, with every row's number in the column alongside read in the same pass while the row's cells are at
  // hand (as PlainNumbersOfRows reads it), or none when one of them is not a plain number: the next column, by
  // which a sort orders the ties. Its format is asked for now, not when the ties are ordered.
  bool PlainShortTexts(TRealCol col, std::vector<TShortSortText>& texts, TRealCol alongside,
                       std::vector<long double>& alongsideNumbers);

 private:
  // A column's keys lie in blocks of kBlockKeys, in the order they were first read: a key for every row of
  // the range in the sorted column, for the rows that tie in it in the columns after. A full block stays
  // where it is (no key is moved, no block grows into a new one).
  static constexpr std::size_t kBlockKeys = 4096;
  struct TColumnKeys {
    TSortFormat format;
    std::vector<std::int32_t> slots;  // by row from lo: the row's key's number, -1 until read (made then)
    std::vector<std::unique_ptr<TSortCellKey[]>> blocks;
    std::size_t count = 0;
    TSortCellKey& At(std::size_t slot) { return blocks[slot / kBlockKeys][slot % kBlockKeys]; }
  };
  int CompareCells(TRealCol col, TDisplRow row1, TDisplRow row2, bool descending);
  // The column's keys, made with its format (OnGetFormat fires) on first use.
  TColumnKeys& ColumnOf(TRealCol col);
  // The row's key, read on first use.
  const TSortCellKey& Key(TColumnKeys& column, TRealCol col, TDisplRow row);

  TVxStringGrid* grid_;
  int lo_;
  int count_;
  int lastCol_;
  std::map<int, TColumnKeys> columns_;
};

}  // namespace ui
