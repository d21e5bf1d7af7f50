// TGridRowColMap: the string grid's maps between real and display indices, without a window.
// Columns: a visibility table over the first 512 real columns; a hidden column keeps its cells at its real
// index and its width (16 signed bits, which hold every width a column takes: -1 for a column the program
// sized to nothing, up to the grid's largest width) until it is shown again, and a column from 512 on maps
// to itself. Rows: a hidden row leaves the cell store for the hidden-row store, so the store's rows are
// display rows and a real row counts the hidden ones too; the row maps work over the hidden rows' distinct
// indices in ascending order (a row two entries name counts once), so that each undoes the other. The grid
// owns one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ui {

class TGridRowColMap {
 public:
  static constexpr int kHideableColumns = 512;
  static constexpr int kVisibilityEntries = 513;

  int RealToDisplCol(int realCol) const;
  // A display column beyond the shown ones reads as real column 0.
  int DisplToRealCol(int displCol) const;
  bool IsHiddenColumn(int realCol) const;
  // Out of the table (below 0, above 512): visible, and not recorded.
  bool IsColumnVisible(int realCol) const;
  void SetColumnVisible(int realCol, bool visible);

  // hidden: the hidden rows' distinct indices, ascending.
  static int HiddenRowsBefore(const std::vector<int>& hidden, int row);
  static int RealToDisplRow(const std::vector<int>& hidden, int row);
  static int DisplToRealRow(const std::vector<int>& hidden, int row);

  // The hidden columns: how many, and the width a hidden one had when it was hidden (kept between -1 and the
  // largest 16-bit width, so it comes back as it went, never wrapped).
  int HiddenColumnCount() const { return hiddenColumnCount_; }
  int KeptWidth(int realCol) const;
  void KeepWidth(int realCol, int width);
  // Hides a column of the table keeping its width, and shows it again (its kept width returned).
  void HideColumn(int realCol, int width);
  int ShowColumn(int realCol);
  // The hidden columns among count columns from col (the removal's), and their leaving of the count.
  int HiddenAmong(int col, int count) const;
  void ForgetHidden(int count);
  // The table follows the columns' shifts: column `to` takes column `from`'s entry (a shown column's when
  // `from` lies past the table), or a fresh shown column's; a `to` past the table is left alone.
  void TakeColumnEntry(int to, int from);
  void ClearColumnEntry(int col);
  // A column moved from one place to another among the first `entries` of the table; the ones between shift.
  void MoveColumnEntry(int from, int to, int entries);

 private:
  static bool InTable(int col) { return col >= 0 && col < kVisibilityEntries; }
  static std::int16_t KeptForm(int width);
  static std::array<std::uint8_t, kVisibilityEntries> AllColumnsShown() {
    std::array<std::uint8_t, kVisibilityEntries> shown{};
    shown.fill(1);
    return shown;
  }

  std::array<std::uint8_t, kVisibilityEntries> columnVisible_ = AllColumnsShown();
  std::array<std::int16_t, kVisibilityEntries> hiddenColumnWidths_{};
  int hiddenColumnCount_ = 0;
};

}  // namespace ui
