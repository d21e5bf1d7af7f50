// The list drop-downs a user types an entry into, side by side on a shown form: the multi-column list, the
// detail list, and the grid drop-down over items, over the program's rows (looked up or narrowed) and as a
// list that takes no typing of its own (list-only, or its editor switched off). Each holds Cherry, Apple, Banana and
// Date, in that order, and is read back as its text and value; keys and characters reach it as real window messages.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "tests/ui_grid_pickers/grid_dropdown_support.h"
#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"

namespace ui::testing {

enum class TypedKind { MultiColumn, Detail, GridItems, GridRows, GridNarrowing, GridListOnly, GridEditorOff };

inline const char* TypedKindName(TypedKind kind) {
  switch (kind) {
    case TypedKind::MultiColumn: return "multi-column";
    case TypedKind::Detail: return "detail";
    case TypedKind::GridItems: return "grid over items";
    case TypedKind::GridRows: return "grid over the program's rows";
    case TypedKind::GridNarrowing: return "grid narrowing the program's rows";
    case TypedKind::GridListOnly: return "grid list-only";
    case TypedKind::GridEditorOff: return "grid with its editor off";
  }
  return "?";
}

// One control of a kind, with what a test needs of it whatever its class.
struct TypedList {
  TVxCustomDropDown* Control = nullptr;
  std::function<int()> Index;
  // The window and client point of entry i's row in the open list.
  std::function<std::pair<HWND, POINT>(int)> EntryPoint;
  Value Held() const { return Value{Control->Text(), Index()}; }
};

class TypedListTest : public GridDropDownTest {
 public:
  static inline const char* const kEntries[] = {"Cherry", "Apple", "Banana", "Date"};

  // Entries other than kEntries (of the same count or not) for the cases that need texts of their own.
  TypedList MakeTyped(TypedKind kind, std::span<const char* const> entries = kEntries) {
    TypedList made;
    switch (kind) {
      case TypedKind::MultiColumn: {
        auto* list = MakeDropDown<TVxMultiColumnDropDown>();
        list->Columns()->Add();
        list->BeginUpdate();
        for (const char* entry : entries) list->Items()->Add()->Text()->Add(entry);
        list->EndUpdate();
        made.Control = list;
        made.Index = [list] { return list->ItemIndex(); };
        made.EntryPoint = [list](int entry) { return CellPoint(list->ListGrid(), entry + 1); };
        break;
      }
      case TypedKind::Detail: {
        auto* detail = MakeDropDown<TVxDetailDropDown>();
        for (const char* entry : entries) detail->Items()->Add()->SetCaption(entry);
        made.Control = detail;
        made.Index = [detail] { return detail->ItemIndex(); };
        made.EntryPoint = [detail](int entry) {
          fw::TWinControl* panel = detail->Selector()->Panel();
          const fw::TRect row = detail->Selector()->Panel()->GetItemRect(entry);
          return std::pair<HWND, POINT>{panel->Handle(), POINT{row.Left + 5, (row.Top + row.Bottom) / 2}};
        };
        break;
      }
      default: {
        auto* list = MakeDropDown<TVxGridDropDown>();
        if (kind == TypedKind::GridRows || kind == TypedKind::GridNarrowing) {
          list->SetUseItems(false);
          if (kind == TypedKind::GridNarrowing) list->SetLookupMethod(lmNarrowDown);
          TVxColGrid* grid = list->GetGrid();
          grid->SetColCount(1);
          grid->SetRowCount(static_cast<int>(entries.size()) + 1);
          grid->SetFixedRows(1);
          grid->SetCells(0, 0, "Fruit");
          int row = 0;
          for (const char* entry : entries) grid->SetCells(0, ++row, entry);
        } else {
          list->Columns()->Add()->SetHeader("Fruit");
          list->BeginUpdate();
          for (const char* entry : entries) list->Items()->Add()->Text()->Add(entry);
          list->EndUpdate();
          if (kind == TypedKind::GridListOnly) list->SetStyle(dsDropDownList);
          if (kind == TypedKind::GridEditorOff) list->SetEditorEnabled(false);
        }
        made.Control = list;
        made.Index = [list] { return list->ItemIndex(); };
        made.EntryPoint = [list](int entry) { return CellPoint(list->GetGrid(), entry + 1); };
        break;
      }
    }
    Form()->Show();
    ProcessMessages();
    return made;
  }

  // Characters without their keys' presses, as an input method gives them, each followed by its key's release
  // (which takes a completion the character started).
  void TypeCharacters(HWND window, const std::string& text) {
    for (const char c : text) {
      Send(window, WM_CHAR, static_cast<unsigned char>(c));
      const BYTE key = LOBYTE(VkKeyScanA(c));
      if (key != 0xFF) KeyUp(window, key);
    }
  }
  // A left click at a client point of a window.
  void ClickAt(std::pair<HWND, POINT> at) {
    const LPARAM point = MAKELPARAM(at.second.x, at.second.y);
    Send(at.first, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Send(at.first, WM_LBUTTONUP, 0, point);
  }

 private:
  template <class Grid>
  static std::pair<HWND, POINT> CellPoint(Grid* grid, int row) {
    const fw::TRect cell = grid->CellRect(0, row);
    return {grid->Handle(), POINT{cell.Left + 5, (cell.Top + cell.Bottom) / 2}};
  }
};

}  // namespace ui::testing
