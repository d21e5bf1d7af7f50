// The grid's half of the check against a spreadsheet (tests/ui_grid/spreadsheet_text/check.sh, CTest's
// ui_grid_spreadsheet_text): each text Python's csv module wrote for a table, put on the clipboard, is pasted
// with Ctrl+V into a fresh grid, which must hold the table; the table is then copied with Ctrl+C and the
// clipboard's text kept for Python to read. The 8-bit tables as CF_TEXT, the Unicode ones as CF_UNICODETEXT. Skipped
// when the script did not name its folder.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/filetext.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// table-N.txt: a line per row, the cells' bytes in hexadecimal separated by blanks, "-" for an empty cell.
std::vector<std::vector<std::string>> ReadHexTable(const std::string& text) {
  std::vector<std::vector<std::string>> table;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    std::vector<std::string> row;
    std::size_t cell = 0;
    while (!line.empty() && cell <= line.size()) {
      const std::size_t blank = std::min(line.find(' ', cell), line.size());
      const std::string hex = line.substr(cell, blank - cell);
      std::string bytes;
      for (std::size_t i = 0; hex != "-" && i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      }
      row.push_back(bytes);
      cell = blank + 1;
    }
    table.push_back(row);
  }
  return table;
}

class SpreadsheetText : public GridUnitTest {
 protected:
  TVxStringGrid* NewGrid(int cols, int rows) {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    return grid;
  }
};

// A file's UTF-16 little-endian bytes as characters, and back.
std::wstring FromUtf16Le(const std::string& bytes) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text +=
        static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}
std::string ToUtf16Le(const std::wstring& text) {
  std::string bytes;
  for (const wchar_t c : text) {
    bytes += static_cast<char>(static_cast<unsigned>(c) & 0xFF);
    bytes += static_cast<char>((static_cast<unsigned>(c) >> 8) & 0xFF);
  }
  return bytes;
}

// The 8-bit tables go through CF_TEXT as cell bytes; the Unicode ones through CF_UNICODETEXT as characters,
// the spreadsheet's text put there alone as a Unicode program puts it.
struct TTableKind {
  std::string prefix;
  bool unicode;
};

TEST_F(SpreadsheetText, PythonsCsvTextPastesAndTheCopyReadsBackInPython) {
  const char* folder = std::getenv("TRELVIK_SPREADSHEET_TEXTS");
  if (folder == nullptr)
    GTEST_SKIP() << "run by tests/ui_grid/spreadsheet_text/check.sh (CTest: ui_grid_spreadsheet_text)";
  for (const TTableKind& kind : {TTableKind{"", false}, TTableKind{"u", true}}) {
    int tables = 0;
    for (int index = 0;; ++index) {
      const auto file = [folder, index, &kind](const std::string& name) {
        return std::string(folder) + "\\" + kind.prefix + name + "-" + std::to_string(index) + ".txt";
      };
      const std::optional<std::string> tableText = fw::TryReadFileText(file("table"));
      if (!tableText) break;
      ++tables;
      SCOPED_TRACE(kind.prefix + "table " + std::to_string(index));
      const std::vector<std::vector<std::string>> table = ReadHexTable(*tableText);
      int cols = 1;
      for (const auto& row : table) cols = std::max(cols, static_cast<int>(row.size()));
      const int rows = static_cast<int>(table.size());
      const auto cellOf = [&table](int col, int row) {
        const auto& cells = table[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : std::string();
      };

      const std::string spreadsheetText = fw::ReadFileText(file("python"));
      if (kind.unicode) {
        fw::Clipboard()->SetAsUnicodeText(FromUtf16Le(spreadsheetText));
      } else {
        fw::Clipboard()->SetAsText(spreadsheetText);
      }
      TVxStringGrid* pasted = NewGrid(cols, rows);
      pasted->SetSelection(fw::TGridRect{0, 0, 0, 0});
      PressWithControl(pasted, 'V');
      for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
          if (kind.unicode) {
            EXPECT_EQ(pasted->GetCellWideText(col, row), FromUtf16Le(cellOf(col, row))) << col << "," << row;
          } else {
            EXPECT_EQ(pasted->Cells(col, row), cellOf(col, row)) << col << "," << row;
          }
        }
      }
      pasted->Free();

      TVxStringGrid* copied = NewGrid(cols, rows);
      for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
          if (kind.unicode) {
            copied->SetCellWideText(col, row, FromUtf16Le(cellOf(col, row)));
          } else {
            copied->SetCells(col, row, cellOf(col, row));
          }
        }
      }
      copied->SetSelection(fw::TGridRect{0, 0, cols - 1, rows - 1});
      PressWithControl(copied, 'C');
      fw::WriteFileText(file("grid"),
                        kind.unicode ? ToUtf16Le(fw::Clipboard()->AsUnicodeText()) : fw::Clipboard()->AsText());
      copied->Free();
    }
    EXPECT_GT(tables, 0) << "no " << kind.prefix << "table in " << folder;
  }
}

}  // namespace
}  // namespace ui::testing
