// A grid drop-down on a shown form, filled from items (UseItems) or written into its grid, and the edit's
// state read after each message sent to it or to its list.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace ui::testing {

using Rows = std::vector<std::vector<std::string>>;

// The edit's text and the control's ItemIndex.
struct Value {
  std::string Text;
  int ItemIndex = -1;
  friend bool operator==(const Value&, const Value&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Value& v) {
    return out << '"' << v.Text << "\" index " << v.ItemIndex;
  }
};

class GridDropDownTest : public PopupTest {
 public:
  static inline const Rows kFruit{{"Cherry", "red"}, {"Apple", "green"}, {"Banana", "yellow"}, {"Date", "brown"}};

  // One column per header, filled the way the grid's cell editor fills the items.
  TVxGridDropDown* MakeList(const Rows& rows = kFruit, const std::vector<std::string>& headers = {"Fruit", "Colour"}) {
    auto* list = MakeDropDown<TVxGridDropDown>();
    for (const std::string& header : headers) list->Columns()->Add()->SetHeader(header);
    list->BeginUpdate();
    for (const auto& row : rows) {
      TDropDownItem* item = list->Items()->Add();
      for (const std::string& text : row) item->Text()->Add(text);
    }
    list->EndUpdate();
    Form()->Show();
    ProcessMessages();
    return list;
  }
  // Without UseItems: the program's rows under a header row, written into the grid.
  TVxGridDropDown* MakeProgramList(const Rows& rows = kFruit) {
    auto* list = MakeDropDown<TVxGridDropDown>();
    list->SetUseItems(false);
    TVxColGrid* grid = list->GetGrid();
    grid->SetColCount(2);
    grid->SetRowCount(static_cast<int>(rows.size()) + 1);
    grid->SetFixedRows(1);
    grid->SetCells(0, 0, "Fruit");
    grid->SetCells(1, 0, "Colour");
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
      }
    }
    Form()->Show();
    ProcessMessages();
    return list;
  }
  static Value ValueOf(TCustomVxGridDropDown* list) { return Value{list->Text(), list->ItemIndex()}; }
  // The texts of column 0's data rows, top to bottom, as shown (hidden rows left out).
  static std::vector<std::string> Column0(TVxColGrid* grid) {
    std::vector<std::string> texts;
    for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) texts.push_back(grid->Cells(0, r));
    return texts;
  }
  // One message handled, and what it posted, before the call returns.
  void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    SendMessageA(window, message, wParam, lParam);
    ProcessMessages();
  }
  void KeyDown(HWND window, WORD key) { Send(window, WM_KEYDOWN, key); }
  void KeyUp(HWND window, WORD key) { Send(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000000u)); }
  void Char(HWND window, char c) { Send(window, WM_CHAR, static_cast<unsigned char>(c)); }
  void Type(HWND window, const std::string& text) {
    for (char c : text) Char(window, c);
  }
  // A whole key stroke: down, the character (when there is one) and up.
  void Stroke(HWND window, WORD key, char c = 0) {
    KeyDown(window, key);
    if (c != 0) Char(window, c);
    KeyUp(window, key);
  }
  // A click with a button in the middle of a grid cell.
  void Click(TVxColGrid* grid, int col, int row, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP) {
    const fw::TRect cell = grid->CellRect(col, row);
    const LPARAM point = MAKELPARAM((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    Send(grid->Handle(), down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, point);
    Send(grid->Handle(), up, 0, point);
  }
  // Opens the list; false when the pop-up did not show.
  bool OpenList(TCustomVxGridDropDown* list) {
    Open(list);
    return list->DroppedDown() && list->DropDownForm()->Visible() && list->GetGrid() != nullptr;
  }
};

}  // namespace ui::testing
