// TDragDropSettings: how the grid takes part in OLE drag and drop (DragDropSettings). The grid's exchange part
// owns it; it keeps a reference to that part. The OleDropTarget writer registers or revokes the grid's drop target,
// the OleDropRTF writer sets the process-wide rich-text switch. Assign copies all values directly, without
// the writers.
#pragma once

#include "framework/classes/persistent.h"

namespace ui {

class TGridExchange;

class TDragDropSettings : public fw::TPersistent {
 public:
  explicit TDragDropSettings(TGridExchange* exchange) : exchange_(exchange) {}

  void Assign(fw::TPersistent* Source) override;

  bool OleDropTarget() const { return oleDropTarget_; }
  void SetOleDropTarget(bool value);
  bool OleDropRTF() const { return oleDropRTF_; }
  void SetOleDropRTF(bool value);
  bool ShowCells() const { return showCells_; }
  void SetShowCells(bool value) { showCells_ = value; }

  bool OleDropSource = false;
  // Copied into the registered drop target when the grid is loaded.
  bool OleAcceptText = true;
  bool OleAcceptFiles = true;
  bool OleAcceptURLs = true;
  bool OleEntireRows = false;
  bool OleAppendRows = false;
  bool OleInsertRows = false;
  bool OleRemoveRows = false;
  bool OleCopyAlways = false;
  bool OleColumnDragDrop = false;
  bool OleColumnsOnly = false;
  bool OleColumnReorder = false;

 private:
  TGridExchange* exchange_;
  bool oleDropTarget_ = false;
  bool oleDropRTF_ = false;
  bool showCells_ = true;
};

}  // namespace ui
