// TGridExchange: the string grid's exchange part. It holds the COM references that keep the grid's drop target
// and drop source alive, and the steps of the exchange that only the grid itself calls: making the
// drag-and-drop objects, the drop target's registration for the grid's window and its revoke, a CSV line's
// fields into the cells, a worksheet's import through the spreadsheet server, and the column layout store. The
// grid makes it first in its constructor and frees it last; it reaches the grid back through the grid's own
// members. Only the grid's exchange files, its construction, its window's creation and destruction and the column
// layout store include this header. GUI thread only.
#pragma once

#include <ole2.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/rtl/ole.h"
#include "ui/grid/core/column_index.h"

namespace fw {
class TCustomIniFile;
}

namespace ui {

class TVxStringGrid;
class IAutomationObject;
class TDelimitedFields;

class TGridExchange {
 public:
  explicit TGridExchange(TVxStringGrid& grid) : q(grid) {}
  TGridExchange(const TGridExchange&) = delete;
  TGridExchange& operator=(const TGridExchange&) = delete;

  // Drag and drop. The window's registration: made with every window while OleDropTarget is on, taken back
  // before the window goes.
  void RegisterDropTargetOfWindow();
  void RevokeDropTargetOfWindow();
  bool DropTargetRegistered() const { return dropTargetRegistered_; }
  // Hold a reference to the grid's new drop target and to its drop source for as long as the grid keeps them.
  void KeepDropTarget(IDropTarget* target);
  void KeepDropSource(IDropSource* source);

  // CSV import, spreadsheet import and the column layout store: helpers
  // A CSV record's fields into the row, the first at field position firstField: a position counts the real
  // columns when the hidden ones are included (hiddenCount of them), else the shown ones.
  void LoadCSVFields(TDelimitedFields& fields, TDisplRow row, int firstField, int hiddenCount);
  void ImportWorksheet(IAutomationObject& application, const std::string& fileName, const std::string& sheetName);
  // The store ColumnSize names; nullptr when its key or section is empty or while designing.
  std::unique_ptr<fw::TCustomIniFile> OpenColumnStore();
  // The stored "Pos" entries present for positions 0 .. count - 1, in order.
  void ReadColumnOrder(fw::TCustomIniFile& store, int count);
  // The stored "Col" entries as the widths of the real places 0 .. GetColCountEx() - 1; a missing entry, or
  // one no user could have set (below 0, past the grid's largest width, not a number), leaves its place's width.
  void ReadColumnWidths(fw::TCustomIniFile& store);

 private:
  TVxStringGrid& q;
  std::vector<fw::TGridCellStore::TColumnText> rowTexts_;  // a CSV record's row, kept from record to record
  fw::ComRef<IDropTarget> dropTargetRef_;
  fw::ComRef<IDropSource> dropSourceRef_;
  bool dropTargetRegistered_ = false;
};

}  // namespace ui
