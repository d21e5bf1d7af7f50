// TGridExchange: the string grid's exchange part. It owns the drag-and-drop objects (the settings, the
// drag-scroll options, the drop source and target, the arrow markers and the header image) with the COM
// references that keep the drop target and source alive, a drag's state (its picture and the cells it started
// from), and the steps of the exchange that only the grid itself, its drag-and-drop objects and its input
// handling call: placing cell blocks, the text of cells leaving the grid, pasting fields, reading the whole-grid
// stream, a CSV line's fields into the cells, a worksheet's import through the spreadsheet server, and the
// column layout store. The grid makes it first in its constructor and frees it last; it reaches the grid back
// through the grid's own members. The drag-and-drop objects reach it through TGridExchange::Of(grid). Only the
// grid's exchange files, its construction and its input handling include this header. GUI thread only.
// Its members stand under "----" headings whose "defined in" lines name the files that define them (paths
// from ui/grid/, as string_grid.h gives them); the test member_homes_exchange holds them true.
#pragma once

#include <ole2.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/controls/grid_cell_store.h"
#include "framework/rtl/ole.h"
#include "ui/grid/core/column_index.h"

namespace fw {
class TCustomIniFile;
class TCustomForm;
class TMemoryStream;
class TReader;
class TStream;
}  // namespace fw

namespace ui {

class TVxStringGrid;
class IAutomationObject;
class TDelimitedFields;
class TVxGridUndoRedo;
class TCellVariant;
class THeldException;
class TDragDropSettings;
class TDragScrollOptions;
class TGridDropTarget;
class TGridDropSource;
class TArrowWindow;
class THeaderDragButton;
// What a binary cell block's header tells (io/cell_stream_io.h)
struct TCellBlockHeader;
// A checked cell block as its placing needs it (io/cell_stream.cpp)
struct TReadCellBlock;
// The record components a cell block is written and read with (io/cell_stream_components.h)
struct TCellStreamComponents;
// Whether the cell changes a placed block makes go to the undo recorder, as one sequence, and are told whole by
// the caller: a user's paste or drop, as a text paste's are; a program's load does neither.
enum class TBlockChanges : std::uint8_t { NotRecorded, Recorded };

class TGridExchange {
 public:
  // defined in: io/grid_drag_drop.cpp io/grid_drop_target.cpp io/io_forwarders.cpp
  explicit TGridExchange(TVxStringGrid& grid);
  ~TGridExchange();
  TGridExchange(const TGridExchange&) = delete;
  TGridExchange& operator=(const TGridExchange&) = delete;

  TVxStringGrid& Grid() const { return q; }
  // The grid's exchange part, through which the drag-and-drop objects reach the drop target's registration, the
  // markers and a drag's state, and so do the input handling and tests.
  static TGridExchange& Of(TVxStringGrid& grid);

  // ---- Drag and drop: the objects -------------------------------------------------------------------------
  // defined in: io/grid_drag_drop.cpp
  // Made at the grid's construction: the settings, the drag-scroll options, the drop source, the arrow markers
  // and the header image.
  void MakeDragDropObjects();
  TDragDropSettings* DragDropSettings() const { return dragDropSettings_.get(); }
  TDragScrollOptions* DragScrollOptions() const { return dragScrollOptions_.get(); }
  TGridDropTarget* DropTarget() const { return dropTarget_; }
  TGridDropSource* DropSource() const { return dropSource_; }
  // Directions 0 up, 1 down, 2 right, 3 left.
  TArrowWindow* ArrowWindow(int direction) const { return arrowWindows_[static_cast<size_t>(direction & 3)]; }
  THeaderDragButton* HeaderDragButton() const { return headerDragButton_; }
  // Makes a drop target and registers it for the window, now or when the window is made; the revoke undoes
  // only a registration that succeeded. Both run through DragDropSettings' OleDropTarget.
  void RegisterDropTarget();
  void RevokeDropTarget();
  // The window's registration: made with every window while OleDropTarget is on, taken back before the window
  // goes.
  void RegisterDropTargetOfWindow();
  void RevokeDropTargetOfWindow();
  bool DropTargetRegistered() const { return dropTargetRegistered_; }

  // ---- Drag and drop: a drag's state ----------------------------------------------------------------------
  // defined in: input/input_forwarders.cpp io/grid_drag_drop.cpp
  // The picture of the dragged cells while a drag shows one (the drop source moves and frees it), and the cells a
  // drag started from ((-1, -1) to (-1, -1) when none; a drop above them shifts them down).
  fw::TCustomForm*& DragImageWindow() { return dragImageWindow_; }
  fw::TGridRect& DragSourceRect() { return dragSourceRect_; }
  // Text dropped above the drag's source rows: the rows and their selection flags move down by count.
  void ShiftDragSourceRows(TDisplRow row, int count);
  // The column a drop event reports for a shown column (the grid's ReportedCol).
  int ReportedCol(int displCol) const;
  // The counter the grid timer advances; a drop target's horizontal step advances it too (the input part's,
  // input/input_forwarders.cpp).
  int DragScrollCounter() const;
  void StepDragScrollCounter();

  // ---- Cell blocks ----------------------------------------------------------------------------------------
  // defined in: io/cell_stream.cpp io/clipboard_hooks.cpp
  // CheckCellBlock reads the whole block without placing anything and raises EReadError for one
  // that cannot be placed whole: a record that does not read, a size that its cells or a sane limit do not bear
  // out, a cell that would land before the grid's first column or row. It puts the stream's position back and
  // returns the header. PlaceCellBlock places a checked block from the stream's position, its changes recorded
  // for undo as changes says (the two halves of LoadCellsFromBinStream, for a caller that changes the grid in
  // between: the paste's growth).
  TCellBlockHeader CheckCellBlock(fw::TPoint point, fw::TStream* stream);
  void PlaceCellBlock(fw::TPoint point, fw::TStream* stream, TBlockChanges changes);
  // A block the user pastes or drops: placed as PlaceCellBlock places it, its changes recorded for undo,
  // without the cells that would land on or below the footer rows (a whole-grid block, which makes the grid
  // anew, whole); told as a paste of text is, once the cells are all in: one OnCellsChanged over the cells whose
  // text or look differs from before (a whole grid's clearing among them), none when none does.
  void PlaceUserCellBlock(fw::TPoint point, fw::TStream* stream);
  // Places a block read whole by the check; the property records are read again from the stream. The clearing
  // of a whole grid tells its change, but for a block recorded for undo (a user's), which its caller tells.
  void PlaceReadCellBlock(const TReadCellBlock& block, fw::TStream* stream, TBlockChanges changes);
  // The store column of a cell block's display column; past the shown columns, the columns after the hidden
  // ones.
  TRealCol BlockStoreCol(TDisplCol col) const;
  // Records the emptying of the shown cells of rect (display columns; each recorded at its real one) that
  // hold a text, for a change that empties them: a moved selection's source, a whole-grid block's clearing.
  void RecordShownCellsCleared(TVxGridUndoRedo& undo, const fw::TGridRect& rect);
  // The check box of a shown cell (real column, display row) set to a pasted state, without events.
  void StorePastedCheckBox(TRealCol realCol, TDisplRow row, bool state);

  // ---- Text leaving and entering the grid -----------------------------------------------------------------
  // defined in: io/clipboard_paste.cpp io/grid_text_stream.cpp io/selection_text.cpp
  // What a cell's text leaves the grid as where other programs read plain text (text files, the clipboard's
  // and a drag's text): a text that is rich text as the rich edit reads it becomes the plain text the
  // renderer shows for the cell (col, row: its store address); any other text, also one that only starts
  // as rich text does ("{\" then no RTF), stays exactly as it is. True when text was replaced.
  bool RichCellAsPlainText(int col, int row, std::string& text);
  // A cell's characters as a copy or a drag carries them, read once: a rich-text cell as the plain text the
  // renderer shows for it (in the system code page), any other as its characters (transfer_text.h).
  std::wstring TransferCharacters(int realCol, int row, std::string raw);
  // The selection as GetSelectionAsText gives it, in the cells' characters (what a drag of cells carries).
  void GetSelectionAsWideText(std::wstring& characters);
  // PasteText over 8-bit text, or over 16-bit text in its byte form (transfer_text.h) when byteForm is set.
  int PasteFields(int col, int row, int& lineCount, int& lastLineFields, const std::string& text, bool byteForm);
  // One field of a text paste into a shown cell the paste may write: its before event, then the value stored
  // (StorePastedField: the cell's real column, whether the event let it be stored, its text before and whether
  // its text then differs), then, once the paste noted the change, its after event (TellPastedField).
  struct TPastedCell {
    int realCol = -1;
    bool stored = false;
    std::string was;
    bool changed = false;
    bool wide = false;  // a 16-bit text, told by the wide events as wideValue
    std::wstring wideValue;
  };
  TPastedCell StorePastedField(int col, int row, std::string& value);
  void TellPastedField(const TPastedCell& pasted, int row, const std::string& value);
  // ReadGridStream keeping every line of the cells (allLines) or as Multilinecells says.
  void ReadGridStreamCells(fw::TMemoryStream* stream, bool allLines);
  // Raised while the grid writes its cells for another grid's CopyFromGrid (a FlagScope over it): SaveCell
  // leaves rich text as it is, for a copy of a grid keeps every cell's text.
  bool& SavingForCopy() { return savingForCopy_; }

  // ---- CSV import, spreadsheet import and the column layout store: helpers --------------------------------
  // defined in: io/column_layout_store.cpp io/csv_import.cpp io/spreadsheet_import.cpp
  // A CSV record's fields into the row, the first at field position firstField: a position counts the real
  // columns when the hidden ones are included (hiddenCount of them), else the shown ones.
  void LoadCSVFields(TDelimitedFields& fields, TDisplRow row, int firstField, int hiddenCount);
  // Texts read from a file or stream into their cells of one row (store columns), in order, as LoadCell loads
  // each (OnLoadCell, then the raw write): in one write where the grid loads rows whole (LoadsRowsWhole: a plain
  // grid, no derived grid's LoadCell, without a load handler).
  void LoadRowTexts(TDisplRow row, std::span<const fw::TGridCellStore::TColumnText> texts);
  bool LoadsRowsWhole() const;
  void ImportWorksheet(IAutomationObject& application, const std::string& fileName, const std::string& sheetName);
  // The store ColumnSize names; nullptr when its key or section is empty or while designing.
  std::unique_ptr<fw::TCustomIniFile> OpenColumnStore();
  // The stored "Pos" entries present for positions 0 .. count - 1, in order.
  void ReadColumnOrder(fw::TCustomIniFile& store, int count);
  // The stored "Col" entries as the widths of the real places 0 .. GetColCountEx() - 1; a missing entry, or
  // one no user could have set (below 0, past the grid's largest width, not a number), leaves its place's width.
  void ReadColumnWidths(fw::TCustomIniFile& store);

 private:
  // ---- Placing a read cell block: the steps of PlaceReadCellBlock -----------------------------------------
  // defined in: io/cell_stream.cpp
  // A whole-grid block: the grid cleared for it (grown instead while it hides columns or rows), the clearing
  // recorded for undo when undo is given (told by no event for a block whose changes are recorded: its caller
  // tells them), and the block's column widths and row heights set; a handler that raises while the grid is
  // cleared is held in clearing. The node roles the cleared cells had, for the block's
  // nodes to keep (none when nothing was cleared).
  std::vector<TCellVariant> MakeRoomForWholeGrid(const TReadCellBlock& block, TBlockChanges changes,
                                                 TVxGridUndoRedo* undo, THeldException& clearing);
  // The grid's areas a cell of the block would give other spans are split; for each cell of the block, whether it
  // brings the very spans of the area it lands on (which stays as it is).
  std::vector<bool> SplitAreasTheBlockReshapes(const TReadCellBlock& block);
  // The areas of the block that did not land whole are undone.
  void UndoHalfLandedAreas(const TReadCellBlock& block, const std::vector<bool>& spansAsTheyAre);
  // A cell's look, its property record at propsAt and the records after it (its graphic and the graphic's object),
  // into the store cell over what it holds: its spans fitted to the grid unless spansAsTheyAre, a node keeping the
  // role nodeRoleBefore names (read before the grid was cleared; null: the role of the node it lands on). A file
  // picture that is no ordinary local file is refused into refusedFiles.
  void PlaceCellLook(TCellStreamComponents& io, fw::TReader& reader, fw::TStream* stream, std::int64_t propsAt,
                     TRealCol col, TDisplRow row, bool spansAsTheyAre, const TCellVariant* nodeRoleBefore,
                     std::vector<std::string>& refusedFiles);

  // ---- The part's state --------------------------------------------------------------------------------------
  TVxStringGrid& q;
  std::vector<fw::TGridCellStore::TColumnText> rowTexts_;  // a CSV record's row, kept from record to record
  std::unique_ptr<TDragDropSettings> dragDropSettings_;
  std::unique_ptr<TDragScrollOptions> dragScrollOptions_;
  // Owned by the grid as components; the COM references below keep the drop target and source alive.
  std::array<TArrowWindow*, 4> arrowWindows_{};
  THeaderDragButton* headerDragButton_ = nullptr;
  TGridDropTarget* dropTarget_ = nullptr;
  TGridDropSource* dropSource_ = nullptr;
  fw::ComRef<IDropTarget> dropTargetRef_;
  fw::ComRef<IDropSource> dropSourceRef_;
  bool dropTargetRegistered_ = false;
  fw::TCustomForm* dragImageWindow_ = nullptr;
  fw::TGridRect dragSourceRect_{-1, -1, -1, -1};
  bool savingForCopy_ = false;
};

}  // namespace ui
