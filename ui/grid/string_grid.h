// TVxStringGrid: the string grid component. This header declares the whole class; its members are defined
// by concern in the grid's folders (windows/, model/, edit/, view/, io/, input/ and the root's sources).
// Cells(col, row) reads and writes the base cell of a merged area, by real column (hidden columns counted)
// and shown row.
//
// Ownership: the grid owns its settings objects and fonts for its whole life; it makes them at
// construction in a fixed order and frees each once in its destructor. The settings objects keep a
// reference to the grid (as IGridSettingsOwner) that they do not own. On a form, the grid subscribes to
// the form's resize through TFormResizeHub and unsubscribes when freed. GUI thread only.
//
// This header is the grid's face: what a program calls (public), what a derived grid and the grid's own parts
// reach (protected; the class comment says which), the fields behind the getters and one pointer per part. The
// state and helpers only the implementation reaches live in the parts, each in its concern's folder; a change
// of that concern touches the part's header, not this one:
//   painting: cell drawing, measures, looks, zoom, scrolling, column stretch     view/grid_painter.h
//   the edit cycle: its flags and values, the advance, the cell editors         edit/grid_editing.h
//   mouse and keys: hover, sizing, moves, panning, the update lock               input/grid_input.h
//   exchange: drag-and-drop objects, drop target, CSV and worksheet import       io/grid_exchange.h
//   rows and columns: hidden rows, sorting, grouping, filtering and find         model/grid_model.h
//   the real/display index maps                                                  model/grid_row_col_map.h
// It includes only the folders below it (core/, settings/ and the events of every concern in events/);
// owned windows and the parts reached through getters are declared by name only.
// The fields below are named by this header and the root's sources (construction, property writers, the
// unit), and a field one concern owns also by the grid's members in that concern's folder; elsewhere, the
// settings objects above all, the grid's members read them through the getters and private steps.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/input/wheel_grid.h"
#include "framework/classes/paired_scope.h"
#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "ui/grid/events/grid_input_events.h"
#include "ui/foundation/control_style.h"
#include "ui/grid/events/combo_spin_events.h"
#include "ui/grid/events/edit_events.h"
#include "ui/grid/events/selection_edit_events.h"
#include "ui/grid/core/base_grid.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/events/cell_object_events.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/editor_type.h"
#include "ui/grid/settings/filter_data.h"
#include "ui/grid/core/find_flags.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/settings/floating_footer.h"
#include "ui/grid/core/grid_item.h"
#include "ui/grid/events/grid_file_events.h"
#include "ui/grid/events/drag_drop_events.h"
#include "ui/grid/events/grid_selection_events.h"
#include "ui/grid/events/grid_events.h"
#include "ui/grid/core/grid_platform.h"
#include "ui/grid/core/grouping.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/events/row_operation_events.h"
#include "ui/grid/settings/sort_settings.h"
#include "ui/grid/core/string_grid_types.h"
#include "ui/grid/settings/balloon_settings.h"
#include "ui/grid/settings/bands.h"
#include "ui/grid/settings/cell_node.h"
#include "ui/grid/settings/column_size.h"
#include "ui/grid/settings/control_look.h"
#include "ui/grid/settings/grid_settings_owner.h"
#include "ui/grid/settings/html_settings.h"
#include "ui/grid/settings/mouse_actions.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/settings/print_settings.h"
#include "ui/grid/settings/progress_appearance.h"
#include "ui/grid/settings/show_modified.h"
#include "ui/grid/settings/size_while_typing.h"
#include "ui/grid/settings/sync_grid.h"
#include "ui/grid/events/cell_draw_events.h"
#include "ui/grid/events/cell_text_events.h"
#include "ui/grid/events/scroll_events.h"
#include "ui/grid/events/clipboard_events.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/events/grid_mouse_move_events.h"
#include "ui/grid/events/hint_events.h"
#include "ui/grid/events/grid_mouse_events.h"
#include "ui/grid/events/cell_control_events.h"
#include "ui/grid/events/grid_key_events.h"
#include "ui/grid/events/button_editor_events.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/events/dropdown_editor_events.h"
#include "ui/grid/events/date_editor_events.h"

namespace fw {
class TRichEdit;
class TCustomForm;
class TMemoryStream;
class TStream;
class TCustomImageList;
class TPen;
class TScrollBar;
}

namespace ui {

class THeldException;

struct TGraphicPlacement;

class TVxStringGrid;
class TFilterCondition;
// The painting part (view/grid_painter.h), made and freed by the painting side.
class TGridPainter;
struct TGridPainterDelete {
  void operator()(TGridPainter* painter) const;
};
TGridPainter* MakeGridPainter(TVxStringGrid& grid);
// The edit cycle's state (edit/grid_editing.h), made and freed by the editing side.
class TGridEditing;
struct TGridEditingDelete {
  void operator()(TGridEditing* editing) const;
};
TGridEditing* MakeGridEditing(TVxStringGrid& grid);
// The mouse and key state (input/grid_input.h), made and freed by the input side.
class TGridInput;
struct TGridInputDelete {
  void operator()(TGridInput* input) const;
};
TGridInput* MakeGridInput(TVxStringGrid& grid);
// The real/display index maps (model/grid_row_col_map.h).
class TGridRowColMap;
struct TGridRowColMapDelete {
  void operator()(TGridRowColMap* map) const;
};
// The exchange part (io/grid_exchange.h), made and freed by the exchange side.
class TGridExchange;
struct TGridExchangeDelete {
  void operator()(TGridExchange* exchange) const;
};
TGridExchange* MakeGridExchange(TVxStringGrid& grid);
// The model part (model/grid_model.h), made and freed by the model side.
class TGridModel;
struct TGridModelDelete {
  void operator()(TGridModel* model) const;
};
TGridModel* MakeGridModel(TVxStringGrid& grid);
class TNoActiveForm;
// The office hint's settings, and the named container of the HTML cells' pictures.
class TVxHintInfo;
class TPictureContainer;
// Settings and windows the grid owns or points to, reached through its getters.
class TBackGround;
class TFocusHelper;
class TDragScrollOptions;
class TFooterPanel;
struct TFooterInputs;
class TFilterDropDown;
class TEditLink;
class TVxStringGridCheck;
class TScrollControl;
class TDragDropSettings;
// Keyboard, rich-text editor, cell controls and transparent editors
class TVxRichEdit;
class TControlEdit;
class TControlCombo;
class TGridTransEdit;
class TGridTransCombo;
// The hit test of an HTML cell
struct THTMLTextParams;
// Drop-down cell editors (their controls; the grid's editor classes live in the library above it)
class TVxCustomDropDown;
class TVxTrackBarDropDown;
class TVxMemoDropDown;
class TVxCalculatorDropdown;
class TVxTimePickerDropDown;
class TVxDetailDropDown;
class TVxMultiColumnDropDown;
class TVxColorPickerDropDown;
class TVxImagePickerDropDown;
// Date and time cell editors
class TGridDatePicker;
class TGridDateTimePicker;
// The door the kinds' editors have to the edit cycle (the editors' controls are declared by their events' headers
// or above)
class TEditorHost;

// Told of every object the grid makes and frees, by name and in order (a test seam; null in the program).
using TOwnedObjectProbe = void (*)(const char* Name, bool Made);
// Told each time the floating footer's figures were brought up to date: how many written cells' entries moved, or
// how many columns were worked out from all their rows (a test seam; null in the program).
using TFooterWorkProbe = void (*)(int CellsFollowed, int ColumnsWorkedOut);

// Sender, the column (row) about to be sized, and whether sizing may start.
using TColumnSizeEvent = std::function<void(fw::TObject* Sender, int ACol, bool& Allow)>;
using TRowSizeEvent = std::function<void(fw::TObject* Sender, int ARow, bool& Allow)>;
// Sender, the cell, and the edit mask to use.
using TGetEditMaskEvent = std::function<void(fw::TObject* Sender, int ACol, int ARow, std::string& Value)>;
// Sender, the column being sized and the width it is about to get, which the handler may change.
using TUpdateColumnSizeEvent = std::function<void(fw::TObject* Sender, int ACol, int& AWidth)>;

// The public part is what a program calls, by concern (the "----" headings, in this order): cells, counts and
// fixed rows; the owned settings objects and the published settings; hidden columns and rows, the index maps and
// selections; construction, loading and geometry; dimensions and fixed areas; the style interfaces; cell queries
// and accessors; zoom, cursor and file texts; typed values; cell drawing; looks and property writers; row and
// column operations and nodes; cell graphics; auto-sizing and renderers; the floating footer, scrolling and
// sizing; files; the paint lock; filtering and find; Tab advance; editing; cell blocks and the clipboard;
// sorting and grouping; drag and drop; hints and the focus window; cell controls; the cell editors; mouse; the
// drop-down and date editors. The static probes (OwnedObjectProbe, FooterWorkProbe, FilterConditionMatcher) are
// test seams, null or the default in the program.
// Where a member is defined: each heading's "defined in" lines name the files (paths from this folder, * for any
// characters) that define the members under it, the test member_homes holds them true. A member that one part
// answers is a line in its concern's forwarders file (edit/edit_forwarders.cpp, input/input_forwarders.cpp,
// io/io_forwarders.cpp, model/model_forwarders.cpp, view/view_forwarders.cpp), and the state or operation it
// hands the call to is the part's own member, defined in a file of the part's folder.
// The protected part is a derived grid's: the framework's hooks it overrides, Painter() and Input(), and the
// parts' hooks, what the painter, the input handling, the edit cycle and the exchange ask of the grid (they are
// friends). A program that names a hook does not compile; tests reach the hooks as a derived grid does. The cell
// editors are no friends and never see this class: the kinds' editors and their controls hold the grid's editor
// host alone (edit/editor_host.h), which gives them what they need of the grid (test include_rules); the grid's own
// editing, painting and input files and tests reach the edit part through EditPart(), whose header a kind does not
// include. The events the cell editors raise are TCellEditorEvents' (events/cell_editor_events.h), which the grid
// derives from. A program configures an editor's control through the getters under "Cell editors".
class TVxStringGrid : public TBaseGrid,
                      public TCellEditorEvents,
                      public IGridSettingsOwner,
                      public IControlStyle,
                      public IControlFaceColors,
                      public input::IWheelScrollGrid {
  // The parts, each the state and helpers of one concern behind a pointer; made first, freed last.
  friend class TGridPainter;
  friend class TGridEditing;
  std::unique_ptr<TGridPainter, TGridPainterDelete> painter_;
  std::unique_ptr<TGridRowColMap, TGridRowColMapDelete> rowColMap_;
  std::unique_ptr<TGridEditing, TGridEditingDelete> edit_;
  friend class TGridInput;
  std::unique_ptr<TGridInput, TGridInputDelete> input_;
  friend class TGridExchange;
  std::unique_ptr<TGridExchange, TGridExchangeDelete> exchange_;
  friend class TGridModel;
  std::unique_ptr<TGridModel, TGridModelDelete> model_;

 public:
  // defined in: string_grid.cpp
  explicit TVxStringGrid(fw::TComponent* AOwner);
  ~TVxStringGrid() override;

  static TOwnedObjectProbe OwnedObjectProbe;
  static TFooterWorkProbe FooterWorkProbe;

  // ---- Cells, the row count and the fixed rows -------------------------------------------------------
  // defined in: model/grid_dimensions.cpp
  // Cells and SetCells: the names the system gives GetCellEx and SetCellEx (a merged area's cell is its base's).
  std::string Cells(int col, int row) { return GetCellEx(col, row); }
  void SetCells(int col, int row, const std::string& text) { SetCellEx(col, row, text); }
  // The framework's count; rows at or beyond the last count written are scratch rows. With FixedRowAlways
  // the requested fixed rows come back as soon as the grid has more rows than them.
  void SetRowCount(int value);
  // With FixedRowAlways a grid keeps its header rows while it has no normal rows: a request of as many
  // fixed rows as rows gives one fewer, the request is remembered, and 0 fixed rows read as 1. A count the
  // framework refuses raises its EInvalidGridOperation and leaves the request as it was.
  bool FixedRowAlways() const { return fixedRowAlways_; }
  void SetFixedRowAlways(bool value);
  int FixedRows() const override;
  void SetFixedRows(int value);

  // A cell is fixed when its base cell lies in a fixed row or column.
  bool IsFixed(int col, int row) override;

  // ---- Owned settings objects ------------------------------------------------------------------------
  // defined in: model/grid_stored_properties.cpp
  TControlLook* ControlLook() { return controlLook_.get(); }
  TNavigation* Navigation() { return navigation_.get(); }
  TBands* Bands() { return bands_.get(); }
  TMouseActions* MouseActions() { return mouseActions_.get(); }
  // Tahoma bold; a change repaints the grid.
  fw::TFont* FixedFont() { return fixedFont_.get(); }
  // Bold; a change repaints the grid.
  fw::TFont* ActiveCellFont() { return activeCellFont_.get(); }
  TGridProgressAppearance* ProgressAppearance() { return progressAppearance_.get(); }
  TSyncGrid* SyncGrid() { return syncGrid_.get(); }
  TBalloonSettings* Balloon() { return balloon_.get(); }
  TShowModified* ShowModified() { return showModified_.get(); }
  // A stored grid holds these six settings objects (Navigation, Bands, MouseActions, SyncGrid, Balloon,
  // ShowModified), each as a nested object; reading one writes through the objects' setters.
  void ListStoredProperties(fw::TStoredProperties& List) const override;

  // ---- Published settings with their starting values -------------------------------------------------
  // defined in: string_grid.cpp
  fw::TColor SelectionColor() const { return selectionColor_; }
  void SetSelectionColor(fw::TColor value);
  fw::TColor SelectionColorTo = kColorNotSet;
  fw::TColor SelectionMirrorColor = kColorNotSet;
  fw::TColor SelectionMirrorColorTo = kColorNotSet;
  fw::TColor SelectionTextColor = 0;
  int SelectionColorMixerFactor = 50;
  fw::TColor ActiveCellColor = 0x808080;
  fw::TColor ActiveCellColorTo = kColorNotSet;
  fw::TColor HintColor = fw::clInfoBk;
  fw::TColor HighlightColor = fw::clHighlight;
  fw::TColor HighlightTextColor = fw::clHighlightText;
  fw::TColor URLColor = 0xFF0000;
  fw::TColor DisabledFontColor = 0xC0C0C0;
  fw::TColor ScrollColor = kColorNotSet;
  std::string FloatFormat = "%.2f";
  bool EnableHTML = true;
  bool EnableWheel = true;
  bool IntelliZoom = true;
  bool HideFocusRect = false;
  bool FixedAsButtons = false;
  bool UseInternalHintClass = true;
  std::string FilterDropDownClear = "(All)";
  bool FilterNormalCellsOnly = true;
  bool AutoFilterUpdate = true;
  bool ShowDesignHelper = true;
  bool EnhRowColMove = true;

  // ---- Read-only settings: cell margin, password character, style ------------------------------------
  // defined in: model/grid_dimensions.cpp view/view_forwarders.cpp
  // Text inset of a cell.
  fw::TPoint CellMargin() const { return cellMargin_; }
  char PasswordChar() const { return passwordChar_; }
  int CurrentStyle() const;
  int UpdateCount() const { return updateCount_; }
  // DefaultRowHeight as last set through its writer.
  int RememberedDefaultRowHeight() const { return rememberedDefaultRowHeight_; }
  void SetDefaultRowHeight(int value);

  // ---- IGridSettingsOwner ----------------------------------------------------------------------------
  // defined in: view/grid_notification.cpp
  void RepaintGrid() override { Invalidate(); }
  TFixedCellColors& FixedCellColors() override { return fixedCellColors_; }
  bool IsSettingsOwner(const fw::TStringGrid* Grid) const override { return Grid == this; }
  void FollowGrid(fw::TStringGrid* Grid) override;

  // ---- Hidden columns and rows, index maps, selections and the current cell --------------------------
  // defined in: edit/cell_control_edit.cpp edit/cell_validation.cpp edit/edit_forwarders.cpp
  // defined in: edit/grid_advance_edit.cpp input/grid_row_append.cpp io/selection_text.cpp model/grid_hidden_*.cpp
  // defined in: model/grid_highlight.cpp model/grid_navigation.cpp model/grid_row_*.cpp
  // defined in: model/grid_selection_lists.cpp model/model_forwarders.cpp view/grid_repaint.cpp
  // defined in: view/grid_rotated_text.cpp view/grid_search_footer.cpp windows/grid_metro_scroll_controls.cpp
  // Hidden columns and rows, selection lists, navigation helpers, row swap and selection text.
  // Real columns count hidden ones and address the cell store; display columns count shown ones. Only
  // columns 0 to 511 can be hidden; from 512 on every column is shown and maps to itself.
  int RealToDisplCol(int realCol) const;
  int DisplToRealCol(int displCol) const;
  int DisplayColumnOf(int realCol) override { return RealToDisplCol(realCol); }
  TRealCol RealColumnOf(TDisplCol col) override { return RealOf(col); }
  // The name the system gives DisplToRealCol.
  int RealColIndex(int displCol) const { return DisplToRealCol(displCol); }
  // The typed forms of the two maps (column_index.h): the only conversions between the two kinds.
  TRealCol RealOf(TDisplCol col) const { return TRealCol{DisplToRealCol(col.Index())}; }
  TDisplCol DisplOf(TRealCol col) const { return TDisplCol{RealToDisplCol(col.Index())}; }
  TDisplCol CurrentDisplCol() const { return TDisplCol{Col()}; }
  TRealCol CurrentRealCol() const { return RealOf(CurrentDisplCol()); }
  TDisplCell CurrentDisplCell() const { return TDisplCell{CurrentDisplCol(), TDisplRow{Row()}}; }
  TRealCell CurrentRealCell() const { return TRealCell{CurrentRealCol(), TDisplRow{Row()}}; }
  bool IsHiddenColumn(int realCol) const;
  // Raw access to the visibility table, columns 0 to 512.
  bool IsColumnVisible(int col) const;
  void SetColumnVisible(int col, bool visible);
  int NumHiddenColumns() const;
  // ColCount with the hidden columns.
  int GetColCountEx() override;
  // The real column of the current column.
  int GetRealCol() const { return CurrentRealCol().Index(); }
  // The columns searching, sorting and auto-sizing skip.
  bool IsIgnoredColumn(int col) const;
  // The last shown column is never hidden; hiding a hidden column or showing a shown one does nothing.
  void HideColumns(int first, int last);
  void HideColumn(int col) { HideColumns(col, col); }
  void UnHideColumns(int first, int last);
  void UnHideColumn(int col) { UnHideColumns(col, col); }
  void UnHideColumnsAll();
  // Real rows count the rows kept in the hidden-row store.
  int DisplToRealRow(int row) const;
  int RealToDisplRow(int row) const;
  // The name the system gives DisplToRealRow.
  int RealRowIndex(int row) const { return DisplToRealRow(row); }
  TRealRow RealOf(TDisplRow row) const { return TRealRow{DisplToRealRow(row.Index())}; }
  TDisplRow DisplOf(TRealRow row) const { return TDisplRow{RealToDisplRow(row.Index())}; }
  // The name the system gives RealToDisplRow.
  int DisplRowIndex(int row) const { return RealToDisplRow(row); }
  bool IsHiddenRow(int row) const;
  // The same test through a list of the hidden rows' indices, made on the first call (when list is
  // empty) and kept by the caller for the next ones.
  bool IsHiddenRowListed(int row, std::unique_ptr<TIntList>& list) const;
  int NumHiddenRows() const;
  // A block of shown rows (real indices) hidden outside the hide levels, as node contraction does.
  void HideRows(int first, int last);
  // The rows of a block (real indices) hidden outside the hide levels, or by the level of all nodes contracted,
  // shown again; rows a filter level hides stay hidden, and a row shown again that the filter switched on
  // fails joins the filter's level.
  void UnhideRows(int first, int last);
  // The listed grid rows (ascending) hidden as one new hide level.
  void HideRowList(const TIntList& rows);
  // The rows of the newest hide level shown again, but for those under a contracted node, which stay hidden
  // with the node's other rows; the caller then lowers HideLevel.
  void UnhideLastLevel();
  int HideLevel() const;
  void SetHideLevel(int value);
  // Empty rows put in at row (the hidden columns' cells move with the rows below); rows taken out through
  // the framework's row deletion. The hidden-row store and the row selection flags stay as they are.
  void InsertRowsInternal(int row, int count, bool adjust);
  void RemoveRowsInternal(int row, int count, bool adjust);

  // Disjunct selections: row and column flags, the selected rows in the order they were selected, and
  // the selected cells as keys (column in the low 16 bits, row in the high 16 bits).
  bool GetRowSelect(int row);
  void SetRowSelect(int row, bool selected);
  // The column flags are kept by real column, so that a selected column stays selected while columns
  // before it are hidden or shown again; these two take a shown column.
  bool GetColSelect(int displCol);
  void SetColSelect(int displCol, bool selected);
  void ClearRowSelect();
  void ClearColSelect();
  void SelectionToRowSelect(bool all);
  void SelectionToColSelect(bool all);
  int GetRowSelectCount();
  // Row marks.
  bool GetRowModified(int row) const;
  void SetRowModified(int row, bool modified);
  bool GetRowEnabled(int row) const;
  // Repainting: the areas are invalidated, nothing is drawn at once.
  void RepaintCell(int col, int row);
  void RepaintRow(int row);
  void RepaintCol(int col);
  void RepaintRect(const fw::TRect& cells);
  void RepaintActiveCellHeaders(int col1, int row1, int col2, int row2);
  // Current cell and scrolling.
  // GetRow and GetTopRow: the names the system gives the framework's Row and TopRow.
  int GetRow() const { return Row(); }
  int GetTopRow() const { return TopRow(); }
  // Rows outside FixedRows .. RowCount - 1 are ignored.
  void SetTopRow(int row);
  void MoveToCell(int col, int row) { MoveColRow(col, row, true, true); }
  void SelectSingleCell(int col, int row) { SetSelection(fw::TGridRect{col, row, col, row}); }
  void ScrollInView(int col, int row);
  bool LastRowFitsAboveSearchFooter();
  void ScrollAboveSearchFooter();
  // The selection moves just outside the grid until RestoreSelection.
  void HideSelection();
  void RestoreSelection();
  // The name the system gives the framework's InplaceEditor: the text editor the grid made, if any.
  fw::TInplaceEdit* GetInplaceEditor() const { return InplaceEditor(); }
  void CreateMetroScrollControls();
  TRowDisjunctSelectEvent OnRowDisjunctSelect;
  TAutoInsertRowEvent OnRowDisjunctSelected;
  TRowChangedEvent OnRowUpdate;
  // Highlighting search matches with a tag ("hi" for columns and the whole grid).
  void HighlightInRange(const std::string& text, const std::string& tag, bool caseSensitive, int col1, int row1,
                        int col2, int row2);
  void UnHighlightInRange(const std::string& tag, int col1, int row1, int col2, int row2);
  void HighlightInColumn(bool fixedCells, bool caseSensitive, int col, const std::string& text);
  void UnHighlightInColumn(bool fixedCells, int col);
  void HighlightInGrid(bool fixedCells, bool caseSensitive, const std::string& text);
  void UnHighlightInGrid(bool fixedCells);
  // The advance to the next cell after an edit. It never walks on without end: when no cell of one pass
  // over the advance order accepts editing, the current cell stays and no event of the move fires.
  void AdvanceEdit(int col, int row, bool force, bool autoEdit, bool forward, bool retry, bool edit);
  // Editing moves to the next control of an HTML cell (a shown cell: display column).
  void StartControlEdit(int displCol, int row, const std::string& controlId);
  TAutoAdvanceEvent OnAutoAdvance;
  TCellChangingEvent OnCellChanging;
  TAutoAddRowEvent OnAutoAddRow;
  TAutoInsertColEvent OnAutoInsertCol;
  // Row swap (sorting), the selection test and text, rotated text placement and a range's repaint.
  virtual void SwapRows(int row1, int row2);
  // False on fixed cells.
  bool IsSelected(int col, int row);
  // Tab-separated cells, rows separated by CR LF, none after the last: the 8-bit text of the cells' characters
  // in the system code page.
  void GetSelectionAsText(std::string& text);
  void PlaceRotatedText(fw::TRect& rect, int angle, int vAlign, int hAlign, const std::string& text);
  void InvalidateGridRect(const fw::TGridRect& cells);
  // Copying cell line breaks encoded into the selection text.
  bool CopyLineBreaks = false;
  bool Multilinecells = false;
  // Adding rows, control cells, change reports and the fixed font.
  virtual void CanAddRow(bool& canAdd);
  void AppendRow();
  int FirstAdvanceCol();
  int VisibleFixedRightCols();
  void CellsChanged(const fw::TRect& cells);
  void UpdateCellControls(bool rebuild);
  // The editor of one control of the cell (row, realCol) over the control's rectangle.
  void ShowControlEditor(const std::string& cellText, const std::string& controlType, int row, int realCol,
                         const fw::TRect& rect, const std::string& value, const std::string& controlId);
  // The name the system gives the framework's Selection.
  fw::TGridRect GetSelection() const { return Selection(); }
  // ---- Construction, window, loading, copying and geometry -------------------------------------------
  // defined in: input/grid_update_lock.cpp input/grid_window.cpp io/grid_assign.cpp model/grid_column_order.cpp
  // defined in: model/grid_headers.cpp windows/grid_scroll_type.cpp input/input_forwarders.cpp view/view_forwarders.cpp
  // Copies another string grid's settings, sizes and cells in a fixed order; any other source changes
  // nothing.
  void Assign(fw::TPersistent* Source) override;
  // A pending skip (set by the cell selection) swallows one call.
  void Invalidate() override;
  // With IntegralHeight the height is cut to whole rows (outside BeginUpdate/EndUpdate).
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  fw::TColor BorderColor() const { return borderFrameColor_; }
  void SetBorderColor(fw::TColor value);
  // With ScrollBarAlways a bar whose content fits stays shown, disabled; with saNone and force it is
  // hidden. A bar whose content does not fit is enabled.
  void UpdateScrollBarsAlways(bool force);
  // The control itself when it is a form, else the form of its parent chain; nullptr without one.
  static fw::TCustomForm* GetParentForm(fw::TControl* control);
  void ResetColumnOrder();
  // Shows every column and moves the columns back into the column-order list's order.
  void RestoreColumnOrder();
  // Nestable redraw lock: BeginUpdate counts while the grid is visible and turns redraw off; EndUpdate
  // counts down whenever the count is above 0 and, reaching 0, turns redraw on and repaints everything.
  void BeginUpdate();
  void EndUpdate();
  const TGridPlatformFlags& PlatformFlags() const { return platform_; }
  // Read when the window is made: the wheel's message.
  UINT WheelMessage() const;
  TGetEditMaskEvent OnGetEditMask;

  TGridLook Look() const;
  TScrollType ScrollType() const { return scrollType_; }
  void SetScrollType(TScrollType value);
  // Kept in the grid and handed to the framework.
  fw::TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(fw::TScrollStyle value);
  int ScrollWidth = 0;
  TScrollBarAlways ScrollBarAlways = saNone;
  TScrollHintType ScrollHints = shNone;
  bool ScrollProportional = false;
  bool ScrollSynch = false;
  bool ShowSelection = true;
  bool Flat = false;
  bool SelectionColorMixer = false;
  TVAlignment VAlignment = vtaTop;
  TEditorType DefaultEditor = edNormal;
  THoverFixedCells HoverFixedCells = hfNone;
  TInvalidEntryIcon InvalidEntryIcon = ieWarning;
  std::string InvalidEntryTitle;
  std::string InvalidEntryText;
  TFilterDropDownColumns FilterDropDownColumns = fdNormal;
  bool ActiveCellShow = false;
  bool AnchorHint = false;
  bool AutoNumAlign = false;
  bool AutoSize = false;
  bool AutoThemeAdapt = false;
  fw::TStringList* ColumnHeaders();
  fw::TStringList* RowHeaders();
  fw::TStringList* LookupItems();

  // ---- Dimensions and fixed areas --------------------------------------------------------------------
  // defined in: model/grid_dimensions.cpp view/footer_*.cpp view/grid_geometry.cpp
  void SetColCount(int value);
  // As FixedRowAlways, for columns.
  bool FixedColAlways() const { return fixedColAlways_; }
  void SetFixedColAlways(bool value) { fixedColAlways_ = value; }
  int FixedCols() const;
  void SetFixedCols(int value);
  // The counts with the hidden columns (rows).
  int GetAllColCount();
  int AllRowCount();
  // Columns at the right edge and rows at the bottom that count as fixed.
  int FixedRightCols() const { return fixedRightCols_; }
  void SetFixedRightCols(int value);
  int FixedFooters() const { return fixedFooters_; }
  void SetFixedFooters(int value);
  // Read from column 0; a value equal to the default column width changes nothing.
  int FixedColWidth() const { return ColWidths(0); }
  void SetFixedColWidth(int value);
  // Remembered; equal to DefaultRowHeight it sizes every row, else the fixed rows.
  int FixedRowHeight() const { return fixedRowHeight_; }
  void SetFixedRowHeight(int value);
  fw::TAlignment DefaultAlignment() const { return defaultAlignment_; }
  void SetDefaultAlignment(fw::TAlignment value);
  bool WordWrap() const { return gridWordWrap_; }
  void SetWordWrap(bool value);
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool value);
  // The current column; a synchronised grid that follows columns takes it too.
  void SetCol(int value);
  // The cells the file operations cover.
  bool SaveFixedCells = true;
  bool SaveFixedCols = false;
  bool SaveFixedRows = false;
  int SaveColStart() const;
  int SaveRowStart() const;
  int SaveColEnd() const;
  int SaveRowEnd() const;
  int SaveColCount() const;
  int SaveRowCount() const;
  // The cell under a screen point; -1 outside the cells.
  void CellAtScreenPoint(fw::TPoint point, int& col, int& row);
  // Whether a client point is within 3 pixels of a sizable edge of a fixed cell.
  bool InSizingZone(int x, int y);
  void RepaintFloatingFooter();
  TColumnSizeEvent OnColumnSize;
  TRowSizeEvent OnRowSize;

  // ---- Virtual operations the string grid adds (the other topics' come between them, in this order) ----
  // defined in: io/grid_assign.cpp view/footer_row.cpp view/grid_geometry.cpp
  // Calculates the floating footer's row for one column, or every column for -1.
  virtual void UpdateFooter(int col);
  // The smallest rectangle of real columns and rows holding every cell with text, a hidden column's too;
  // (0, 0, 0, 0) without any.
  virtual void GetUsedRect(fw::TRect& rect);
  // Copies another string grid's cells; any other source changes nothing.
  virtual void CopyFromGrid(fw::TPersistent* Source);
  virtual void UpdateFooterRow(int col);

  // ---- Style interfaces ------------------------------------------------------------------------------
  // defined in: view/look_presets.cpp view/view_forwarders.cpp
  void SetComponentStyle(int Style) override { ApplyStyle(Style); }
  void SetColors(const TControlFaceColors& Colors) override { ApplyStyleColors(Colors); }
  void ApplyStyle(int Style);
  void ApplyStyleColors(TControlFaceColors Colors);
  const TControlFaceColors& FaceColors() const;

  // ---- The wheel's view of the grid ------------------------------------------------------------------
  // defined in: model/grid_navigation.cpp
  int Row() const override { return TBaseGrid::Row(); }
  void SetRow(int Value) override;
  int RowCount() const override { return TBaseGrid::RowCount(); }

  // ---- Cell queries and cell accessors ---------------------------------------------------------------
  // defined in: model/grid_cell_accessors.cpp string_grid_properties.cpp view/grid_cell_queries.cpp
  // Cell queries: each fires its event for a real column and a row of the grid; a derived grid overrides the
  // operation
  virtual void GetCellHint(int col, int row, std::wstring& wideHint, std::string& hint);
  virtual void GetCellColor(int col, int row, fw::TFont* font, fw::TBrush* brush, fw::TGridDrawState state);
  virtual void GetCellPrintColor(int col, int row, fw::TBrush* brush, fw::TFont* font, fw::TGridDrawState state);
  virtual void GetCellBorder(int col, int row, TCellBorders& borders, fw::TPen* pen);
  virtual void GetCellPrintBorder(int col, int row, fw::TPen* pen, TCellBorders& borders);
  virtual void GetAlignment(int col, int row, fw::TAlignment& hAlign, TVAlignment& vAlign);
  virtual void GetCellFormat(int col, TSortStyle& style, std::string& prefix, std::string& suffix);
  virtual void GetCellEditorSpin(int col, int row, TEditorType& editor);
  virtual void GetCellEditorCombo(int col, int row, TEditorType& editor);
  // False without OnGetEditorType; else whether the event turns edNormal into edNone.
  virtual bool HasEditorNone(int col, int row);
  // Fires OnIsFixedCell only for a cell the fixed rules leave normal.
  virtual void IsFixedCell(int col, int row, bool& fixed);
  virtual void DoCanEditCell(int col, int row, bool& canEdit);
  // Through the base cell: its ReadOnly mark, the editing switches, then DoCanEditCell.
  virtual void CanEditCellEx(int col, int row, bool& canEdit);
  virtual void DoIsPasswordCell(int col, int row, bool& password);
  virtual void DoGetWordWrap(int col, int row, bool& wordWrap);
  virtual bool HasComboBox(int col, int row);
  // Never in fixed rows and columns (the event is not asked there).
  virtual bool HasSpinEdit(int col, int row);
  virtual void GetCheckTrue(int col, int row, std::string& text);
  virtual void GetCheckFalse(int col, int row, std::string& text);
  // Fills DistinctValues() with the values the column's filter drop-down offers; true when there are any.
  virtual bool GetColumnFilter(int col);
  virtual void GetCellCursor(int col, int row, int x, int y);
  virtual void SearchFooterAction(const std::string& text, int col, int row, TSearchAction action);
  virtual void ButtonClick(int col, int row);
  // Fires OnExpandClick, then sets the row's height for the new state.
  virtual void ExpandClick(int col, int row, bool expanded);
  virtual void ComboCloseUp(fw::TGridCoord cell);
  virtual void ComboDropDown(fw::TGridCoord cell);

  // Cell accessors: colours, fonts, check state, real rows and wide text
  bool IsPasswordCell(int col, int row);
  // False unless editing is on (goEditing, RangeSelectAndEdit or EditingSuspended); then CanEditCellInt.
  bool CanEditCell(int col, int row);
  // Editable through CanEditCellEx and not fixed through IsFixedCell, asked of the base cell.
  bool CanEditCellInt(int col, int row);
  // True when the cell holds a check kind, with its state; with hidden rows the row is a real row.
  bool GetCheckBoxStateEx(int col, int row, fw::TCheckBoxState& state);
  // The kept texts (with their objects) of a hidden row; nullptr when the row is not hidden.
  fw::TStrings* RealRowHiddenStrings(int realRow);
  std::string RealRowText(int col, int realRow);
  fw::TObject* RealRowObject(int col, int realRow);
  fw::TControl* GetCellControl(int col, int row);
  fw::TColor GetCellBrushColor(int col, int row);
  bool GetCellReadOnly(int col, int row);
  void SetCellBrushColor(int col, int row, fw::TColor color);
  void SetCellBrushColorTo(int col, int row, fw::TColor color);
  void SetCellFontColor(int col, int row, fw::TColor color);
  // From FixedCols over every column, hidden ones too; clNone takes the colour back, freeing a cell's
  // properties only when nothing but defaults remains in them.
  void SetRowBrushColor(int row, fw::TColor color);
  void SetRowBrushColorTo(int row, fw::TColor color);
  void SetRowFontColor(int row, fw::TColor color);
  std::wstring GetCellWideText(int col, int row);
  // Written raw: no merge redirection, no repaint.
  void SetCellWideText(int col, int row, const std::wstring& text);
  std::string GetStrippedCell(int col, int row);
  TVxHintInfo* OfficeHint() { return officeHint_.get(); }
  void SetOfficeHint(TVxHintInfo* value);
  // Set while editing is on but the selected cell may not be edited; counts as editing being on.
  bool EditingSuspended = false;

  TGridHintEvent OnGridHint;
  TGridWideHintEvent OnGridWideHint;
  TOfficeHintEvent OnOfficeHint;
  TGridColorEvent OnGetCellColor;
  TGridColorEvent OnGetCellPrintColor;
  TGridBorderEvent OnGetCellBorder;
  TGridBorderEvent OnGetCellPrintBorder;
  TGridAlignEvent OnGetAlignment;
  TGridFormatEvent OnGetFormat;
  TGetEditorTypeEvent OnGetEditorType;
  THasComboEvent OnHasComboBox;
  THasSpinEditEvent OnHasSpinEdit;
  TIsFixedCellEvent OnIsFixedCell;
  TCanEditCellEvent OnCanEditCell;
  TIsPasswordCellEvent OnIsPasswordCell;
  TWordWrapEvent OnGetWordWrap;
  TCellCursorEvent OnGetCellCursor;
  TGetCheckEvent OnGetCheckTrue;
  TGetCheckEvent OnGetCheckFalse;
  TGetColumnFilterEvent OnGetColumnFilter;
  TSearchFooterActionEvent OnSearchFooterAction;
  TButtonClickEvent OnButtonClick;
  TExpandClickEvent OnExpandClick;
  TClickCellEvent OnComboCloseUp;
  TClickCellEvent OnComboDropDown;
  TEditChangeEvent OnEditChange;

  // ---- Zoom, cursor, the current cell's text and file texts ------------------------------------------
  // defined in: edit/grid_current_cell.cpp io/grid_text_stream.cpp view/grid_zoom_cursor.cpp
  // Zoom, cursor, current cell, file texts and hooks
  // Adds the step to every column width and row height that stays above 0; the level stays in -10..10.
  void Zoom(int step);
  TIntelliPan IntelliPan = ipVertical;
  void DrawIntelliPanIcon();
  void RepaintIntelliPanIcon();
  // The control's cursor; a write is also the grid cursor that cell cursors come back to.
  fw::TCursor Cursor() const { return TBaseGrid::Cursor(); }
  void SetCursor(fw::TCursor value);
  void ChangeScale(int M, int D) override;
  virtual void GetCurrentCellRaw(std::string& text);
  virtual void GetCurrentCellDispl(std::string& text);
  virtual void SetCurrentCell(const std::string& text);
  virtual void SetCurrentCellEdit(const std::string& text);
  virtual void SetEditTextDispl(int realCol, int row, const std::string& text);
  virtual void GetCellForFilter(int col, int row, std::string& text);
  // The text file output writes for a cell, through OnSaveCell.
  virtual void SaveCell(int col, int row, std::string& text);
  // A cell read from a file: OnLoadCell, then the raw write.
  virtual void LoadCell(int col, int row, const std::string& text);
  virtual void InsertRowEx(int row);
  virtual void RemoveRowEx(int row);
  virtual void SelectionChanged(int left, int top, int right, int bottom);
  virtual void FixedEdit(int col, int row, TGridFixedCellEditor& editor, fw::TStringList* values);
  virtual void FilterDone();
  virtual void F2KeyHook();
  virtual void SelectionRectHook(const fw::TRect& rect);
  virtual void ReportEditProgress(const std::string& text, fw::TPoint caret, int selectionPos);
  // Told when the mouse-action settings change (MouseActions' change notice); nothing by default. The name is
  // the system's.
  virtual void EditorHook1();
  virtual bool InDesignMode(bool& designing);
  virtual void RepaintHook();
  virtual void HideEditorOption();
  // Told when the navigation settings change (Navigation's change notice); nothing by default. The name is the
  // system's.
  virtual void EditorHook2();
  virtual void FindNotify(int stage, int index);
  virtual void PasteNotify(int stage, fw::TGridCoord cell);
  void UpdateScrollBarCell(int col, int row) override;

  TCellValueEvent OnSaveCell;
  TCellValueEvent OnLoadCell;
  TAutoDeleteRowEvent OnAutoDeleteRow;
  TSelectionChangedEvent OnSelectionChanged;
  TFixedEditEvent OnFixedEdit;
  fw::TNotifyEvent OnFilterDone;

  // ---- Typed values, display text and headers --------------------------------------------------------
  // defined in: edit/edit_forwarders.cpp model/grid_clearing.cpp model/grid_headers.cpp model/grid_row_operations.cpp
  // defined in: model/grid_typed_values.cpp view/proportional_scroll_bars.cpp
  // Typed values and display text
  void SetInts(int col, int row, int value);
  // EVxGridError "Cell does not contain integer value"; blanks around, "" and "-" read as 0.
  int GetInts(int col, int row);
  void SetFloats(int col, int row, double value);
  // EVxGridError "Cell does not contain a float value"; the text as a displayed number.
  long double GetFloats(int col, int row);
  long double GetRealRowFloats(int col, int realRow);
  void SetDates(int col, int row, fw::TDateTime value);
  void GetDisplText(int col, int row, std::string& text) override;
  bool CellIsWide(int col, int row);
  bool IsSortIndicatorCell(int col, int row);
  void SetColumnHeaders(fw::TStrings* value);
  void SetRowHeaders(fw::TStrings* value);
  void EmptyColumnHeaderCells();
  void WriteColumnHeaders();
  void EmptyRowHeaderCells();
  void WriteRowHeaders();

  // A nil list changes nothing.
  void SetLookupItems(fw::TStrings* value);
  void SetFixedFont(fw::TFont* value);
  // The component version, four numbers joined by "."; the write does nothing.
  std::string Version();
  void SetVersion(const std::string&) {}
  // Links are marked in the display text while set.
  bool URLShowInText = false;
  fw::TNotifyEvent OnRichEditSelectionChange;
  void RichEditSelectionChanged();

  // Rows, the cell editor's hiding and the proportional scroll bars.
  virtual void InsertRows(int row, int count, bool adjustControls = true);
  virtual void RemoveRows(int row, int count);
  void ClearRows(int row, int count);
  virtual void HideCellEditor();
  void UpdateVertScrollBar();
  void UpdateHorzScrollBar();
  bool FilterDropDownAuto = false;

  // ---- Cell drawing: the painting events, the state the painter reads, the font and graphic layout ----
  // defined in: view/cell_graphic_layout.cpp view/cell_text_layout.cpp view/cell_visuals.cpp
  TGridGradientEvent OnGetCellGradient;
  TCustomCellDrawEvent OnCustomCellBkgDraw;
  TCustomCellDrawEvent OnCustomCellDraw;
  TGridBorderPropEvent OnGetCellBorderProp;
  // The font a cell is measured with: the fixed or normal font, the cell's own font settings, then the
  // colour query with an empty state.
  void ApplyCellFont(int realCol, int displayCol, fw::TBrush* brush, fw::TFont* font, int row);
  // The cell's graphic (nullptr for none) with its alignment, whether the text is drawn too, and the room
  // the graphic takes.
  TCellGraphic* GetCellGraphicLayout(int realCol, int row, TCellVAlign& vAlign, TCellHAlign& hAlign, bool& drawText,
                                     int& height, int& width);
  // The cell's horizontal alignment (low byte) and vertical alignment (high byte).
  int GetCellAlignment(int col, int row);

  // ---- Looks, styles, text measuring and the property writers ----------------------------------------
  // defined in: edit/edit_forwarders.cpp string_grid_properties.cpp view/cell_text_layout.cpp view/look_presets.cpp
  // defined in: view/view_forwarders.cpp windows/grid_flat_scroll_bars.cpp
  // Looks, style numbers, face colours and the system scheme; cell text formatting and measuring
  // Nothing happens when the look is the current one.
  void SetLook(TGridLook Value);
  virtual void ApplyStylePreset(int Style);
  // Styles the drop-down cell editors: the style number goes to those made so far (memo, time, calculator,
  // detail, colour, image, multi-column); the track-bar and grid drop-down editors take it when made and shown.
  // The grid's published name; its edit part calls the step ApplyDropDownEditorStyle.
  void ApplyStyleToEditors(int Style);
  // Applies the style of the system's colour scheme when the scheme changed since the last call.
  void ThemeChanged();
  // The cell text as shown: numbers through OnGetFloatFormat; a format that fails leaves the text.
  virtual std::string GetFormattedCell(int col, int row);
  // The width (X) and height (Y) the cell's content needs; reserveButton keeps 17 px for a button.
  void GetCellTextExtent(int realCol, int row, fw::TPoint& size, bool reserveButton, bool wrapInWidth);
  void GetCellTextExtentEx(int realCol, int displayCol, fw::TPoint& size, bool reserveButton, bool wrapInWidth,
                           int row);
  TFloatFormatEvent OnGetFloatFormat;
  // Show links with their protocol cut unless URLFull; EnhTextSize ends cut texts in an ellipsis.
  bool URLShow = false;
  bool URLFull = false;
  bool URLUnderlineOnHover = false;
  bool EnhTextSize = false;
  bool SelectionRectangle = false;
  bool SelectionResizer = false;
  // Property writers, flat scroll bars, the metro strips and the small operations beside them
  void SetShowDesignHelper(bool value);
  void SetShowModified(TShowModified* value);
  void SetBalloon(TBalloonSettings* value);
  void SetProgressAppearance(TGridProgressAppearance* value);
  void SetScrollBarAlways(TScrollBarAlways value);
  // Drawn in column 0 of the current row; a write copies the bitmap and repaints that cell.
  fw::TBitmap* RowIndicator();
  void SetRowIndicator(fw::TBitmap* value);
  // The colours are the HTML engine's, shared by every grid of the process.
  void SetHighlightColor(fw::TColor value);
  void SetHighlightTextColor(fw::TColor value);
  bool Hovering = false;
  // Registers the window with the theme notifier while on (at run time, with a window, not loading).
  void SetAutoThemeAdapt(bool value);
  void SetActiveCellShow(bool value);
  void SetActiveCellColor(fw::TColor value);
  void SetActiveCellColorTo(fw::TColor value);
  void SetActiveCellFont(fw::TFont* value);
  // kColorNotSet is stored but leaves the bars as they are.
  void SetScrollColor(fw::TColor value);
  void SetScrollWidth(int value);
  void SetScrollProportional(bool value);
  void SetSelectionColorTo(fw::TColor value);
  void SetSelectionMirrorColor(fw::TColor value);
  void SetSelectionMirrorColorTo(fw::TColor value);
  void SetSelectionTextColor(fw::TColor value);
  void SetSelectionColorMixer(bool value);
  void SetSelectionRectangle(bool value);
  void SetSelectionResizer(bool value);
  // Kept within 0..100.
  void SetSelectionColorMixerFactor(int value);
  void SetShowSelection(bool value);
  int MaxEditLength() const;
  void SetMaxEditLength(int value);
  void SetVAlignment(TVAlignment value);
  // On (not while loading): every column sized to its content, 10 pixels extra, fixed columns unmeasured.
  void SetAutoSize(bool value);
  void SetFlat(bool value);
  // The common controls' flat scroll bars, each function looked up by name at every call
  // (FlatScrollBarProc); without the library or the function nothing happens. The flat state is on from a
  // successful InitFlatScrollBars to DoneFlatScrollBars, and the calls below it need it on.
  bool FlatScrollBarsOn() const { return flatScrollBarsOn_; }
  void InitFlatScrollBars();
  void DoneFlatScrollBars();
  void SetFlatScrollInfo(int bar, const SCROLLINFO& info, bool redraw);
  void SetFlatScrollProp(int index, INT_PTR value, bool redraw);
  void FlatShowScrollBar(int bar, bool show);
  void SyncFlatVScrollBar();
  void SyncFlatHScrollBar();
  // Style, colour and width, then each bar shown and synchronised while its rows (columns) do not fit.
  void UpdateFlatScrollBars();
  // With ActiveCellShow the headers, where the active cell is marked, repaint too.
  void SetSelection(const fw::TGridRect& rect);
  virtual void AddRow();

  // ---- Row and column operations, merged columns and nodes -------------------------------------------
  // defined in: input/grid_col_row_moves.cpp model/grid_clearing.cpp model/grid_column_operations.cpp
  // defined in: model/grid_merged_columns.cpp model/grid_node_rows.cpp model/grid_nodes.cpp
  // defined in: model/grid_row_operations.cpp model/model_forwarders.cpp
  // Row and column insertion and removal, nodes
  // Rows: virtual where a derived grid may replace them. Column arguments are real columns, rows are rows
  // of the grid unless named real. Every row edit keeps the cell objects (each in exactly one slot, each
  // freed once), hidden columns' cells, hidden-row indices, row marks, embedded controls and the footer.
  virtual void RemoveRowsEx(int row, int count);
  virtual void RemoveRowsShift(int row, int count);
  void RemoveSelectedRows();
  virtual void CanInsertRow(int row, bool& canInsert);
  void MoveRow(int fromIndex, int toIndex);
  void MoveColumn(int fromIndex, int toIndex);
  virtual void InsertCols(int col, int count);
  virtual void RemoveCols(int col, int count);
  virtual void ClearRect(int col1, int row1, int col2, int row2);
  void ClearCols(int col, int count);
  void ClearSelection();
  void ClearAll();
  virtual void TrimRect(int col1, int row1, int col2, int row2);
  void SplitColumnCells(int col);
  void MergeColumnCells(int col, bool mainColumn);
  void SplitAllCells();
  void RemergeColumns();
  void MergedColumnsChanged(TIntList* list);
  // ClearRect and TrimRect take display columns and map them to real ones.
  bool IncludeHiddenColumns = false;
  TCanAddRowEvent OnCanAddRow;
  TCanInsertRowEvent OnCanInsertRow;
  // Nodes: a ctNode graphic in column 0 makes a row the head of the rows below it up to its span (0: up to
  // the next node row); each row's NodeLevel counts the nodes covering it. Contracting hides a node's rows
  // in the hidden-row store, expanding shows them again.
  TCellNode* CellNode();
  void SetCellNode(TCellNode* value) { CellNode()->Assign(value); }
  int NodeCount() const;
  bool RowIsNode(int row);
  bool IsSummaryRow(int row);
  bool IsNodeContracted(int row);
  // -1 for a row that is no node.
  int GetNodeLevel(int row);
  int NodeSpanOf(int row);
  int NodeSubNodeCount(int row);
  bool GridHasNodes() override;
  int NodeIndent(int row) override;
  // The node row whose span covers the row (a node row answers itself when no outer node covers it); -1.
  int ParentNodeRow(int row);
  // The tree line of a row: 0 for a node row, 2 where the line goes on below the row, else 1.
  int GetNodeLine(int row);
  // Whether a click at client x in the row hits its node glyph.
  bool HitsNodeGlyph(int row, int x);
  void AddNode(int realRow, int span);
  void MarkSummaryRow(int realRow);
  void RemoveNode(int realRow);
  void RemoveAllNodes();
  void ChangeNodeSpan(int row, int delta);
  void ChangeNodeSubNodeCount(int row, int delta);
  void ContractNode(int realRow);
  void ExpandNode(int realRow);
  void ExpandOneNode(int realRow);
  void ContractAllNodes();
  void ExpandAllNodes();
  void InsertTopLevelRow(int realRow);
  void RemoveTopLevelRow(int row);
  void InsertNodeChild(int realRow, bool below);
  void RemoveNodeChild(int realRow);

  // ---- Cell graphics, check boxes, radio groups and cell objects -------------------------------------
  // defined in: model/cell_buttons.cpp model/cell_check_boxes.cpp model/cell_object_kinds.cpp view/cell_graphics.cpp
  // defined in: view/cell_renderer_settings.cpp view/view_forwarders.cpp
  // Cell graphics, check boxes, radio groups and cell objects
  virtual TCellType GetCellType(int col, int row);
  virtual TCellGraphic* GetCellGraphic(int col, int row);
  // A new, empty graphic for the cell; the one it held is freed first (a shared one only detached).
  TCellGraphic* CreateCellGraphic(int col, int row);
  bool RemoveCellGraphic(int col, int row);
  bool RemoveCellGraphicOfType(int col, int row, TCellType kind);
  // The room the graphic takes in the cell; (0, 0) without one.
  virtual void GetCellGraphicSize(int col, int row, int& width, int& height);
  virtual void GetPrintGraphicSize(int col, int row, int targetWidth, int targetHeight, double scale, int& width,
                                   int& height);
  // Not owned; forgotten when the list is freed.
  fw::TCustomImageList* GridImages() const;
  void SetGridImages(fw::TCustomImageList* value);
  // The named pictures of HTML cells' IMG tags; not owned, forgotten when the container is freed.
  TPictureContainer* PictureContainer() const;
  void SetPictureContainer(TPictureContainer* value);
  TSizeWhileTyping* SizeWhileTyping() { return sizeWhileTyping_.get(); }
  TColumnSize* ColumnSize() { return columnSize_.get(); }
  THTMLSettings* HTMLSettings() { return htmlSettings_.get(); }
  TPrintSettings* PrintSettings() { return printSettings_.get(); }
  // Kind tests: false for a negative column or row and for a cell without a graphic; all but
  // IsRadioButton and IsControlCell ask the base cell of a merged area.
  bool IsCellOfKinds(int col, int row, fw::Set<TCellType> kinds);
  bool IsRadio(int col, int row);
  bool IsExpand(int col, int row);
  bool IsRating(int col, int row);
  bool IsScrollBarCell(int col, int row);
  bool IsButton(int col, int row);
  bool HasCheckBox(int col, int row);
  bool IsRadioButton(int col, int row);
  bool IsControlCell(int col, int row);
  bool IsScrollBarActive(int col, int row);
  // Readers: a cell of another kind gives false, -1, nil or the neutral value named.
  bool CellHasComment(int col, int row, std::string& comment);
  bool CellIsRotated(int col, int row, int& angle);
  // (0, 0) without a graphic.
  void GetCellMarker(int col, int row, int& position, int& length);
  bool GetBalloonInfo(int col, int row, std::string& title, std::string& text, int& icon);
  // 0x1FFFFFFF when the cell holds no shape.
  fw::TColor GetShapeValue(int col, int row);
  void SetShapeValue(int col, int row, fw::TColor value);
  TIntList* GetCellImageIndexes(int col, int row);
  // Cells sharing one bitmap or icon get equal keys; -1 for kinds without an image.
  std::intptr_t GetCellImageKey(int col, int row);
  // Radio groups and radio buttons.
  bool GetRadioIndex(int col, int row, int& index);
  bool SetRadioIndex(int col, int row, int index);
  fw::TStrings* GetRadioItems(int col, int row);
  void ToggleRadio(int col, int row, bool checkEditing);
  bool SetRadioButtonState(int col, int row, bool checked);
  void SetRadioButtonColumn(int col, int row);
  virtual bool ToggleRadioButton(int col, int row, bool checkEditing);
  // Check boxes of the five kinds; rows named realRow count hidden rows.
  bool GetCheckBoxState(int col, int realRow, bool& state);
  bool SetCheckBoxState(int col, int realRow, bool state);
  bool ChangeCheckBoxState(int col, int row, bool state);
  bool SetTriStateCheckBoxState(int col, int realRow, fw::TCheckBoxState state);
  virtual bool ToggleCheckBox(int col, int row, bool checkEditing);
  // Whether a client point hits the check-box glyph (anywhere in the cell without PreciseCheckBoxCheck).
  bool IsInCheckBox(int realCol, int row, int x, int y);
  virtual void CheckBoxChange(int col, int row, bool state);
  // Push and expand buttons.
  void SetButtonDown(int displayCol, int row, bool down);
  fw::TRect GetCellGraphicRect(int displayCol, int row);
  fw::TRect GetExpandRect(int col, int row);
  bool ToggleExpand(int col, int row);
  int GetExpandHeight(int col, int row, bool expanded);
  // In-cell scroll bars: -1 and (-1, -1) for other cells.
  void SetScrollBarPosition(int col, int row, int position);
  int GetScrollBarPosition(int col, int row);
  void SetScrollBarRange(int col, int row, TScrollBarRange range);
  TScrollBarRange GetScrollBarRange(int col, int row);
  // Events of cell objects.
  virtual bool RatingChange(int col, int row, double& newRate);
  virtual void ColorSelect();
  virtual void ImageSelect();
  TCheckBoxClickEvent OnCheckBoxChange;
  TRatingChangeEvent OnRatingChange;
  TColorSelectEvent OnColorSelect;
  TImageSelectEvent OnImageSelect;

  // ---- Auto-sizing and the cell renderers ------------------------------------------------------------
  // defined in: edit/kind_control_getters.cpp view/auto_sizing.cpp view/background_drawing.cpp
  // defined in: view/cell_renderer_settings.cpp view/check_radio_glyphs.cpp view/column_sizing.cpp
  // defined in: view/rich_text_cell.cpp view/view_forwarders.cpp
  // Auto-sizing: columns and rows sized to their content within the size limits. The lower limits become
  // 10 and DefaultRowHeight once the grid is loaded; an upper limit of 0 means none.
  int ColWidthLowerLimit = 0;
  int ColWidthUpperLimit = 0;
  int RowHeightLowerLimit = 0;
  int RowHeightUpperLimit = 0;
  // Sizing one column or row only ever enlarges it.
  bool AutoSizeNoShrink = false;
  // Every column (from FixedCols to before the fixed right columns unless includeFixed), then the extra.
  void AutoSizeColumns(bool includeFixed, int extraWidth);
  void AutoSizeCol(int col, int extraWidth);
  void AutoSizeColInt(int col, bool growOnly);
  void AutoSizeRow(int row, int extraHeight);
  void AutoSizeRowInt(int row, bool growOnly);
  // lines x (h + h / 8) + extra, h the height of "gh" in the font of cell (FixedCols, row).
  void SizeRowToLines(int row, int lines, int extraHeight);
  // Columns and rows together; rows only grow.
  void AutoSizeCells(bool includeFixed, int extraWidth, int extraHeight);
  // The most text lines of the row's cells, at least 1 (1 unless Multilinecells).
  int MaxLinesInRow(int row);
  // The cell inset on both sides.
  int GetXMargins();
  int GetYMargins();
  // The width a column (a real one) is about to get, offered to OnUpdateColumnSize.
  virtual void UpdateColumnSize(int realCol, int& width);
  TUpdateColumnSizeEvent OnUpdateColumnSize;
  // Cell renderers: the background picture, link display, the grid's image list and the glyph painters.
  TBackGround* BackGround();
  void SetBackGround(TBackGround* value);
  // The link display switches; URLShow and URLShowInText repaint on change, URLColor and URLFull while
  // URLShow is on.
  void SetURLShow(bool value);
  void SetURLColor(fw::TColor value);
  void SetURLFull(bool value);
  void SetURLShowInText(bool value);
  bool URLEdit = false;
  // The image index of a ctImageList cell while GridImages is set; false otherwise.
  bool GetCellImageIndex(int col, int row, int& index);
  void SetCellImageIndex(int col, int row, int index);
  void DrawCheckBoxGlyph(const fw::TRect& rect, bool checked, fw::TCheckBoxState checkState, bool triState,
                         TControlStyle style, bool grayed, bool enabled);
  // Count items of a radio group (one for a radio button); with index -1 the item equal to the cell text
  // is on.
  void DrawRadioGroup(fw::TCanvas* canvas, fw::TRect rect, bool upward, int zoom, TControlStyle style, int row,
                      int col, bool selected, fw::TStrings* items, bool disabled, bool horizontal, int index,
                      int count);
  void DrawRichTextCell(int col, int row, const fw::TRect& rect, fw::TCanvas* canvas);
  // The client area outside the cells, in the background picture or gradient.
  void PaintBackGroundOutsideCells();
  void DrawBackGroundFixed(const fw::TRect& rect);
  void DrawBackGroundTiled(const fw::TRect& rect);
  // A selected rich-text cell keeps its own text colours.
  bool SelectionRTFKeep = false;
  // The grid's hidden rich-text renderer (made on first use) and how a cell's text gets into it.
  TVxRichEdit* GetRichRenderer();

  // ---- Floating footer, column calculations, scrolling and sizing ------------------------------------
  // defined in: model/column_calculations.cpp view/column_sizing.cpp
  // defined in: view/drag_scroll.cpp view/scroll_messages.cpp view/size_lines.cpp view/view_forwarders.cpp
  // Floating footer, column calculations, scrolling and sizing, the scroll hint window
  TFloatingFooter* FloatingFooter();
  void SetFloatingFooter(TFloatingFooter* value) { FloatingFooter()->Assign(value); }
  TFooterPanel* FooterPanel() const;
  TFooterPaintEvent OnFooterPaint;
  TCalcFooterEvent OnFooterCalc;
  fw::TNotifyEvent OnCreatedFloatingFooter;
  TClickCellEvent OnClickCell;
  // Over a column and a row range; -1 for either bound takes FixedRows .. RowCount - FixedFooters - 1.
  // Sum, minimum and maximum skip a cell that holds no number (minimum and maximum read the first row of
  // the range first, raising EVxGridError for it); the standard deviation raises for any; the average
  // divides by every row of the range; distinct values ignore letter case.
  long double CalcColumnSum(int ACol, int FromRow, int ToRow);
  long double CalcColumnAverage(int ACol, int FromRow, int ToRow);
  long double CalcColumnMin(int ACol, int FromRow, int ToRow);
  long double CalcColumnMax(int ACol, int FromRow, int ToRow);
  long double CalcColumnStdDev(int ACol, int FromRow, int ToRow);
  long double CalcColumnDistinct(int ACol, int FromRow, int ToRow);
  TScrollHintEvent OnScrollHint;
  TScrollCellEvent OnScrollCell;
  // The in-cell scroll bar and the cell it serves (set when the mouse moves over a scroll-bar cell).
  fw::TScrollBar* CellScrollBar() const;
  // Fills the client width with the column (-1 the last); raises for a column at or beyond ColCount.
  void StretchColumn(int Col);
  // A second entry with UpdateColumnSize's body (offers the width to OnUpdateColumnSize), under the name the
  // system gives it.
  virtual void UpdateColumnSize2(int ACol, int& AWidth);
  // XOR lines: a second draw at one position erases the first.
  void DrawColSizeLine(int X);
  void DrawRowSizeLine(int Y);
  void DragScrollTimer(fw::TObject* Sender);
  TEndColumnSizeEvent OnEndColumnSize;
  TDragScrollEvent OnDragScroll;
  void Dispatch(fw::TMessage& Message) override;

  // ---- Files: CSV, the text stream, worksheets and column layouts ------------------------------------
  // defined in: edit/cell_validation.cpp io/column_layout_store.cpp io/csv_import.cpp io/grid_text_stream.cpp
  // defined in: io/spreadsheet_import.cpp
  // CSV import, the whole-grid text stream, spreadsheet import and the column layout store
  // The CSV field delimiter; #0 detects it for each load (the detected one is used for that load only).
  char Delimiter = '\0';
  // False skips the file's first line (a header line).
  bool LoadFirstLine = true;
  // In CSV fields "~" is a line break (a field of just "^" reads as empty); else character 11 is.
  bool TildeLineBreaks = false;
  // Each CSV line is converted from the OEM to the ANSI code page first.
  bool OemConvert = false;
  TGridProgressEvent OnFileProgress;
  // maxRows 0 or below: no limit. The row count ends at the last row read; cells the file does not reach
  // keep their texts. An empty file raises "File is empty" with the grid unchanged.
  void LoadCSVFile(const std::string& fileName, int maxRows = 0);
  void LoadCSVFileEx(const std::string& fileName, bool append, int maxRows = 0);
  void LoadCSVStream(fw::TStream* stream, bool append, int maxRows = 0);
  // The size line, one "cw" line per column and one line per non-empty cell of the save range.
  void WriteGridStream(fw::TMemoryStream* stream);
  // Stops at the stream's end or before the first line of another form, leaving the stream there.
  void ReadGridStream(fw::TMemoryStream* stream);
  // The used range of a worksheet (the active one for an empty name) through the spreadsheet server.
  void LoadXLSFile(const std::string& fileName);
  void LoadXLSSheet(const std::string& fileName, const std::string& sheetName);
  // Column widths and order under ColumnSize's Key and Section; nothing when either is empty.
  void SaveColumnSizes();
  void LoadColumnSizes();
  virtual void SaveColumnPositions();
  virtual void LoadColumnPositions();
  virtual void CellsChangedUpdate();

  // ---- Version, the paint lock, timers and blinking --------------------------------------------------
  // defined in: input/grid_row_append.cpp input/grid_update_lock.cpp input/input_forwarders.cpp
  // Window messages, painting, timers, Tab advance and the wheel
  virtual std::uint32_t GetVersionNr();
  virtual std::string GetVersionString();
  // Counts up without touching the window's redraw state; ClearUpdateCount drops the lock at once.
  void SuspendPaint() { ++updateCount_; }
  void ClearUpdateCount() { updateCount_ = 0; }
  // The widths that column scaling starts from, taken after loading.
  void RememberColWidths();
  bool IsHoverFixedCell(int col, int row);
  bool HasCellBorderEvent() override;
  bool IsLastRow();
  virtual void GotoFirstRow();
  bool EnableBlink = false;
  TEditCellDoneEvent OnEditCellDone;
  // ---- Filtering, find and the search footer ---------------------------------------------------------
  // defined in: model/grid_filtering.cpp model/grid_find.cpp model/model_forwarders.cpp model/search_bar_find.cpp
  // defined in: view/grid_search_footer.cpp windows/filter_drop_down.cpp
  // Filtering, find and the search footer
  // The filter conditions; applied while FilterActive, as one hide level of the hidden-row store.
  TFilter* Filter();
  void SetFilter(TFilter* value) { Filter()->Assign(value); }
  bool FilterActive() const;
  // Switching on applies the conditions as a new hide level, off shows the last level again; the top row
  // becomes FixedRows on a change and the footer row is updated in every case.
  void SetFilterActive(bool value);
  // Whether the row passes the conditions and OnCustomFilter.
  virtual bool MatchFilter(int row);
  // Hides every normal row that fails MatchFilter as one new hide level, reporting OnFilterProgress.
  void ApplyFilter();
  void RemoveLastFilter();
  // Every hide level shown again; with none left already, the conditions are cleared instead.
  void RemoveAllFilters();
  // Incremental filtering while typing: a character more narrows by one level, one fewer widens by one,
  // anything else starts again from all rows. Column -1 tests the whole row.
  void NarrowDown(const std::string& text, int realCol);
  // The pick list's and the check list's choices.
  virtual void FilterSelect(fw::TObject* Sender, int itemIndex);
  virtual void FilterCheck(fw::TObject* Sender, int itemIndex);
  void FilterDropDownChanged(fw::TObject* Sender);
  TFilterDropDown* FilterDropDown();
  void SetFilterDropDown(TFilterDropDown* value);
  // Only a row below FixedRows is taken.
  int FilterDropDownRow() const;
  void SetFilterDropDownRow(int value);
  void SetFilterDropDownAuto(bool value);
  bool FilterDropDownCheck = false;
  // The real column whose filter list is open; -1 for none.
  int FilterDropDownColumn = -1;
  TCustomFilterEvent OnCustomFilter;
  TGridProgressEvent OnFilterProgress;
  TFilterSelectEvent OnFilterSelect;
  TFilterCheckEvent OnFilterCheck;
  // The condition test MatchFilter uses (a test seam; MatchFilterCondition in the program).
  static bool (*FilterConditionMatcher)(std::string_view Condition, std::string_view Value, bool CaseSensitive);
  // The cell found as (column, row), or (-1, -1). A start of (-1, -1) begins at the range's first cell
  // (its last with gfBackward); any other start goes on after that cell, without wrapping.
  fw::TPoint FindCell(fw::TPoint startCell, const std::string& text, TGridFindFlags flags);
  void SearchCells(fw::TPoint startCell, const std::string& text, fw::TPoint& found, TGridFindFlags flags);
  // The test of one cell against the search text and flags of the search under way.
  bool MatchCellText(int col, int row);
  TSearchFooter* SearchFooter();
  void SetSearchFooter(TSearchFooter* value) { SearchFooter()->Assign(value); }
  // The search bar's handlers.
  void SearchEditChange(fw::TObject* Sender);
  void SearchFooterFindNext(fw::TObject* Sender);
  void SearchFooterFindPrev(fw::TObject* Sender);
  void SearchFooterHighlight(fw::TObject* Sender);
  void SearchFooterClose(fw::TObject* Sender);
  // The bar takes the search footer's settings (its OnChange; also after loading).
  void UpdateSearchFooter(fw::TObject* Sender);
  TSearchEditChangeEvent OnSearchEditChange;
  fw::TNotifyEvent OnSearchFooterClose;
  fw::TNotifyEvent OnCreatedSearchFooter;

  // ---- Tab advance, clicks and the drag image --------------------------------------------------------
  // defined in: input/grid_mouse_down.cpp input/grid_tab_advance.cpp windows/drag_image.cpp
  // Tab advance, the wheel, the cursor zones and the drag image window
  // The translucent picture of the cells (left, top) to (right, bottom) in a window that never activates,
  // owned by the grid; the caller shows, moves and frees it.
  TNoActiveForm* CreateDragImage(int left, int top, int right, int bottom);
  // OnChange of the fixed-cell edit and combo box: OnEditChange with that fixed cell and Sender's text.
  void FixedCellEditChange(fw::TObject* Sender);
  // To the next (previous) tab-stop cell, wrapping rows, appending one with AdvanceInsert.
  void TabAdvance(bool backward);
  // A left click 2 pixels inside the cell's top-left corner, without OnMouseDown and OnMouseUp.
  void ClickCell(int col, int row);
  TRowChangingEvent OnRowChanging;
  TColChangingEvent OnColChanging;
  // ---- Editing: the edit cycle, validation and the edit link -----------------------------------------
  // defined in: edit/cell_validation.cpp edit/edit_cycle.cpp edit/edit_forwarders.cpp edit/editor_show.cpp
  // defined in: edit/rich_text_conversion.cpp view/grid_notification.cpp
  // Editor kinds, editor set-up, the in-place edit cycle and validation (ui/grid/edit/)
  // Shows the editor on the current cell from code (nothing over a clickable cell control).
  void ShowCellEdit();
  // Virtual; fires OnGetEditorProp, then the grid's own second handler.
  virtual void GetEditorProp(int ACol, int ARow, TEditLink*& AEditLink);
  // The end of an edit; false when the value was refused (the editor is open again on the cell).
  virtual bool ValidateCell(const std::string& Value);
  virtual bool ValidateWideCell(const std::wstring& Value);
  // After an accepted edit: the column's footer.
  virtual void CellValidated(int ACol, int ARow);
  virtual void SaveEditOriginal(int ACol, int ARow);
  // The text of the ellipsis button's editor after OnEllipsClick.
  virtual std::string EllipsClick(const std::string& S);
  // The cell's text (merge-aware) as rich text into the rich edit.
  void CellToRich(int ACol, int ARow, fw::TRichEdit* RichEdit);
  // The edit part (edit/grid_editing.h): the edit cycle, which the grid's editing, painting and input files ask;
  // the kinds' editors and their controls ask its editor host (edit/editor_host.h) instead.
  TGridEditing& EditPart() const { return *edit_; }
  // Editing state, read by the editors and the input handling (the edit part's, edit/edit_state.cpp).
  bool Editing() const;
  bool EditWithTags = false;
  // The cell checker validation asks; not owned, forgotten when freed.
  TVxStringGridCheck* CellChecker() const { return cellChecker_; }
  void SetCellChecker(TVxStringGridCheck* Value);
  // The link of edCustom cells; not owned, forgotten when freed. OnGetEditorProp may hand one over.
  TEditLink* EditLink() const { return editLink_; }
  void SetEditLink(TEditLink* Value);
  TGetEditorPropEvent OnGetEditorProp;
  TGridGetEditorPropCallback OnGridGetEditorProp;
  TCellValidateEvent OnCellValidate;
  TCellValidateWideEvent OnCellValidateWide;
  TCellsChangedEvent OnCellsChanged;
  TEllipsClickEvent OnEllipsClick;
  fw::TNotifyEvent OnEditingDone;

  // ---- Cell blocks and the clipboard -----------------------------------------------------------------
  // defined in: io/cell_stream.cpp io/clipboard_*.cpp
  // Binary cell stream and clipboard. A block is a rectangle of shown cells: its records are placed by
  // display column and each cell is read from (written into) the store at the real column behind it, so a
  // block taken from a grid with hidden columns carries the cells the user saw, and lands on the shown
  // columns of a grid with other columns hidden.
  // Appends the records of the cells from rect's top-left to its bottom-right corner (inclusive, display
  // columns) at the stream's position.
  void WriteCellBlock(const TGridRect& rect, fw::TMemoryStream* stream);
  // Reads records from the stream's position to its end and places them with the block's first cell at
  // point (X display column, Y row). A whole-grid block (every cell the writing grid showed) lands at the
  // grid's first cell (its first normal cell, for a block of the normal cells alone) and becomes the grid's
  // content: a grid that hides nothing is cleared and sized to it; one that hides columns or rows keeps what
  // it hides, and its shown cells take the block's, the grid grown to hold them. A malformed block raises
  // EReadError before anything changes.
  void LoadCellsFromBinStream(fw::TPoint point, fw::TStream* stream);
  void ClipboardCopySelection();
  void ClipboardCutSelection();
  void ClipboardPasteSelection();
  // Puts the range on the clipboard as text and, as the navigation settings ask, rich text and cells.
  void CopyRangeToClipboard(const TGridRect& range, bool disjunctOnly);
  // The cell's text as rich text, when it is rich text.
  void CopyRichTextToClipboard(int realCol, int row);
  // The range's cell block as "TVxStringGrid Cells", exactly the stream's bytes; nothing before the grid unit's
  // start registered that format (a copy then carries the text alone).
  void CopyCellsToClipboard(const TGridRect& range);
  void ExtendSelectionToMerges();
  // Pastes the richest format on the clipboard with its top-left cell at the display cell; returns the
  // number of cells handled.
  int PasteClipboardAt(int col, int row, int& lineCount, int& lastLineFields);
  // TAB-separated fields, CR LF-separated lines (up to the first zero character); returns the fields read.
  // Each field of 16-bit text is stored as the cell text that holds its characters (8-bit where the system
  // code page holds them, else encoded Unicode).
  int PasteText(int col, int row, int& lineCount, int& lastLineFields, const std::string& text);
  int PasteText(int col, int row, int& lineCount, int& lastLineFields, const std::wstring& text);
  // The block's columns (X) and row extent (Y).
  void MeasurePasteText(const std::string& text, fw::TPoint& size);
  void MeasurePasteText(const std::wstring& text, fw::TPoint& size);
  virtual void StoreCellValue(int col, int row, const std::string& value);
  virtual void BeforePasteHook();
  virtual void AfterPasteHook();
  virtual void DrawModifiedHook(fw::TPoint source, const fw::TRect& target, bool copy);
  virtual void CellChangedHook(int col, int row);
  virtual void FormulaModeHook(bool formula);
  virtual bool AllowFmtClipboard();
  // The top-left cell of the range last copied ((-1, -1) before any), and whether the last clipboard
  // write was a copy (not a cut).
  fw::TPoint CopySourceCell{-1, -1};
  bool LastClipboardCopy = false;
  TAfterCellPasteEvent OnClipboardAfterPasteCell;
  TBeforeCellPasteWideEvent OnClipboardBeforePasteWideCell;
  TAfterCellPasteWideEvent OnClipboardAfterPasteWideCell;

  // ---- Sorting and grouping --------------------------------------------------------------------------
  // defined in: model/grid_grouping.cpp model/grid_row_indexes.cpp model/grid_sorting.cpp model/model_forwarders.cpp
  // Sorting and grouping
  // The sort and grouping settings; the writers copy the given settings into the owned ones.
  TSortSettings* SortSettings() { return sortSettings_.get(); }
  void SetSortSettings(TSortSettings* value) { sortSettings_->Assign(value); }
  TGrouping* Grouping() { return grouping_.get(); }
  void SetGrouping(TGrouping* value) { grouping_->Assign(value); }
  // The rows' places before sorting (one entry per row) and the columns of an indexed sort.
  TIntList* RowIndexes();
  void InitRowIndexes();
  // The normal rows sorted in place: on SortSettings.Column (nothing for -1), on the sort-index list
  // (EVxGridError "No indexes specified for indexed sort" for an empty one), or the children of each
  // expanded node of the deepest level; UnSort puts every row back where its row-index entry says. Fixed
  // and footer rows never move. A sort that raises leaves the grid as it was before, then raises on.
  virtual void QSort();
  virtual void QSortIndexed();
  virtual void QSortGroup();
  virtual void QSortGroupIndexed();
  virtual void UnSort();
  // Grouping by a column's values into node rows with header (and summary) rows, one or two levels deep.
  // Column 0 and the fixed columns are refused.
  virtual void SubGroup(int col);
  virtual void SubUnGroup(int col);
  virtual void Group(int col);
  virtual void UnGroup();
  TCustomCompareEvent OnCustomCompare;
  TRawCompareEvent OnRawCompare;

  // ---- Drag and drop ---------------------------------------------------------------------------------
  // defined in: io/grid_drag_drop.cpp io/io_forwarders.cpp model/grid_sort_lookup.cpp
  // Drag and drop: settings, drop target and source, position markers and the drop events
  TDragDropSettings* DragDropSettings();
  void SetDragDropSettings(TDragDropSettings* value);
  TDragScrollOptions* DragScrollOptions();
  void SetDragScrollOptions(TDragScrollOptions* value);
  TOleDragDropEvent OnOleDrop;
  TOleDropURLEvent OnOleDropURL;
  TOleDropFileEvent OnOleDropFile;
  TOleDropColEvent OnOleDropCol;
  TOleDragOverEvent OnOleDragOver;
  TOleDroppedEvent OnOleDropped;
  // Typing look-up in the sort column
  // The first data row whose text in the sort column, HTML removed and upper-cased, begins with text (which the
  // caller passes upper-cased); -1 when none or when the grid has fewer than two rows.
  int SearchSortColumn(const std::string& text);

  // ---- Hints, balloon tooltips, the focus window and the grid's notifications ------------------------
  // defined in: input/grid_balloon.cpp view/grid_focus_window_placement.cpp
  // defined in: view/grid_notify.cpp view/view_forwarders.cpp
  // A hint shows a normal cell's text (HintShowCells) or a text that does not fit its cell
  // (HintShowLargeText); with HTMLHint an HTML cell's hint keeps its tags.
  bool HintShowCells = false;
  bool HintShowLargeText = false;
  bool HTMLHint = false;
  TAnchorHintEvent OnAnchorHint;
  TGridBalloonEvent OnCellBalloon;
  TFocusHelper* FocusHelper();
  void SetFocusHelper(TFocusHelper* value);
  void SetSyncGrid(TSyncGrid* value);
  // Builds and shows the glowing frame around a cell rectangle (client coordinates).
  void ShowFocusWindow(const fw::TRect& rect);
  // Moves the frame to the current cell (the thread hook calls it while windows move).
  void MoveFocusWindow();
  // Forgets the grid as the frame's owner and hides the frame.
  void HideFocusWindow();
  // The balloon tooltip window exists from InitBalloon to DoneBalloon; null while none.
  void InitBalloon();
  void DoneBalloon();

  // ---- Cell controls and the rich-text editor --------------------------------------------------------
  // defined in: edit/kind_control_getters.cpp
  // Keyboard, key press, the rich-text editor, cell controls and the transparent fixed-cell editors
  // The rich-text cell editor, made on first use (owned and parented by the grid, hidden).
  TVxRichEdit* GetRichEditEditor();
  TCellControlEvent OnControlEditDone;
  TCellComboControlEvent OnControlComboList;
  TRadioClickEvent OnRadioClick;
  TRadioButtonClickEvent OnRadioButtonClick;
  TCanDeleteRowEvent OnCanDeleteRow;
  TAutoInsertRowEvent OnAutoInsertRow;

  // ---- Cell editors: their settings, events and controls ---------------------------------------------
  // defined in: edit/kind_control_getters.cpp
  // Combo and spin cell editors: their grid settings and events, the spin made on first use (Lookup,
  // LookupCaseSensitive, LookupHistory and ExcelStyleDecimalSeparator are the text editor's settings)
  int MaxComboLength = 0;
  TGridSpin* GetSpinEditor();
  // The check-box editor and the combo, made with the grid (the combo not while designing); the
  // edit-with-button, unit, push-button and Unicode editors, made on first use and joining the grid's window
  // when first asked for (the Unicode ones need the Unicode window module started then), null while designing.
  TGridCheckBox* GetCheckBoxEditor();
  TGridCombo* GetComboEditor();
  TGridEditBtn* GetEditBtnEditor();
  TGridUnitEditBtn* GetUnitEditBtnEditor();
  TGridButton* GetButtonEditor();
  TGridUniEdit* GetUniEditEditor();
  TGridUniMemo* GetUniMemoEditor();
  TGridUniEditBtn* GetUniEditBtnEditor();
  TGridUniCombo* GetUniComboEditor();

  // ---- Cell selection, the text editor's settings and the relays -------------------------------------
  // defined in: edit/cell_selection.cpp edit/edit_forwarders.cpp edit/editor_write_back.cpp
  // Cell selection rules, the text editor, the value write-back and the check-box editor
  // The selection's relays: the changing events of a move, a check-box editor's click, the in-cell scroll
  // bar, a header's drop-down button, a row or column move and the printed page number.
  virtual void CellChanging(int ACol, int ARow, bool& Allow);
  virtual void CheckBoxClick(int ACol, int ARow, bool State);
  virtual void ScrollCell(int ACol, int ARow);
  virtual void StartColRowMove();
  virtual void EndColRowMove();
  virtual void PrintGetPageNum(int PageNum, int PageColNum, std::string& PageNumString);
  // Told of a row or column move when set; not published (the grid drop-down sets them).
  fw::TNotifyEvent ColRowMoveStarted;
  fw::TNotifyEvent ColRowMoveEnded;
  // Puts the value before editing back into the current cell.
  virtual void RestoreEditOriginal();
  // Called by the text editor on every key-down and on every WM_KEYDOWN; empty here, for descendants.
  virtual void EditorKeyDownHook(WORD& Key, fw::TShiftState Shift);
  virtual void EditorMessageHook(fw::TMessage& Message);
  // Text editor settings: the characters edValidChars accepts, the keypad's "." typed as the locale's
  // decimal separator, and completion from LookupItems (LookupHistory adds every edited text to them).
  std::string ValidChars;
  bool ExcelStyleDecimalSeparator = false;
  bool Lookup = false;
  bool LookupCaseSensitive = false;
  bool LookupHistory = false;
  TCheckBoxClickEvent OnCheckBoxClick;
  TCanShowFixedDropDownEvent OnCanShowFixedDropDown;
  TPrintGetPageNumEvent OnPrintGetPageNum;
  // Sender is the text editor.
  TClipboardEvent OnClipboardCopy;
  TClipboardEvent OnClipboardCut;

  // ---- Mouse: presses, moves, hover and header-click sorting -----------------------------------------
  // defined in: input/grid_mouse_*.cpp view/grid_notification.cpp
  // Mouse buttons and column and row moves: the events, the operations of a press and the relays
  TCanClickCellEvent OnCanClickCell;
  TNodeAllowEvent OnBeforeExpandNode;
  TNodeAllowEvent OnBeforeContractNode;
  TNodeChangedEvent OnExpandNode;
  TNodeChangedEvent OnContractNode;
  TControlClickEvent OnControlClick;
  TAnchorClickEvent OnAnchorClick;
  // Fired for every right press, with -1 for a coordinate outside the cells.
  TClickCellEvent OnRightClickCell;
  TFixedDropDownClickEvent OnFixedDropDownClick;
  // Shown under a fixed cell's drop-down button (its Tag set to the column); not owned, forgotten when freed.
  fw::TPopupMenu* FixedDropDownMenu() const { return fixedDropDownMenu_; }
  void SetFixedDropDownMenu(fw::TPopupMenu* Value);
  // Picks the item of a radio-group cell (real column) under a click offset from the cell's top-left.
  void ClickRadioGroup(int col, int row, int dx, int dy);
  // Opens the transparent editor of a fixed cell (display column); an open one commits first.
  void EditFixedCell(int col, int row);
  // Receives the whole normal-cell range before a select-all click applies it; nothing by default.
  virtual void SelectAllHook(fw::TGridRect& range);

  // Mouse move, hover, release, header-click sorting and the filter lists
  // The grid keeps its distances to the right and bottom edges of its owner form when it is resized.
  bool SizeWithForm = false;
  // A hint with the size shows while a column or row is sized by dragging.
  bool HintShowSizing = false;
  TColumnSizingEvent OnColumnSizing;
  TRowSizingEvent OnRowSizing;
  TAnchorEvent OnAnchorEnter;
  TAnchorEvent OnAnchorExit;
  TOleDragEvent OnOleDrag;
  TOleDragStartEvent OnOleDragStart;
  TOleDragStopEvent OnOleDragStop;
  TColumnMoveEvent OnColumnMove;
  TRowMoveEvent OnRowMove;
  TColumnMoveEvent OnColumnMoving;
  TRowMoveEvent OnRowMoving;
  TSelectionResizeEvent OnSelectionResize;
  TSelectionResizeEvent OnSelectionResized;
  TCheckBoxMouseUpEvent OnCheckBoxMouseUp;
  TRadioMouseUpEvent OnRadioMouseUp;
  TCanSortEvent OnCanSort;
  TClickSortEvent OnClickSort;

  // ---- Drop-down and date cell editors ---------------------------------------------------------------
  // defined in: edit/kind_control_getters.cpp
  // Drop-down cell editors: made on first use through the registered creators (none registered: null),
  // owned and parented by the grid, hidden and disabled between edits; their header and footer buttons fire the
  // two events below with the current cell.
  TVxTrackBarDropDown* GetTrackbarDropDownEditor();
  TVxMemoDropDown* GetMemoDropDownEditor();
  TVxCalculatorDropdown* GetCalculatorDropDownEditor();
  TVxTimePickerDropDown* GetTimepickerDropDownEditor();
  TVxDetailDropDown* GetDetailPickerDropDownEditor();
  TVxMultiColumnDropDown* GetGridDropDownEditor();
  TVxColorPickerDropDown* GetColorDropDownEditor();
  TVxImagePickerDropDown* GetImageDropDownEditor();
  // The grid drop-down editor; its embedded grid is reached through EmbeddedGridAccessor().
  TVxCustomDropDown* GetVxGridDropDownEditor();
  // Date and time cell editors: made on first use, owned and parented by the grid, hidden and disabled
  TGridDatePicker* GetDatePickerEditor();
  TGridDateTimePicker* GetDateTimePickerEditor();

 protected:
  // ---- The parts' hooks ------------------------------------------------------------------------------
  // defined in: view/cell_content.cpp view/cell_graphic_layout.cpp view/node_glyph_drawing.cpp
  // What the grid's own parts ask of it: the painter, the input handling, the edit cycle, the exchange and the
  // model (friends above), and a derived grid. A program calls none of it; tests reach it
  // as a derived grid does.

  // -- Hit tests the lower layers ask of the painting: where a graphic, a node glyph and an in-cell bar are painted
  // Where the graphic of a shown cell (of the merged area it lies in) is painted, worked out as the painter does
  // it: what the hit tests take. Empty rectangles without a graphic.
  TGraphicPlacement PlacedCellGraphic(TDisplCol col, TDisplRow row);
  // Where the node glyph of a node row is painted (an empty rectangle for another row).
  fw::TRect NodeGlyphRect(TDisplRow row);
  // Where a scroll-bar cell's bar is painted, and where the live bar shows under the mouse.
  fw::TRect CellScrollBarRect(TDisplCol col, TDisplRow row);

  // ---- What a derived grid overrides and reaches -----------------------------------------------------
  // defined in: input/grid_size_with_form.cpp view/cell_content.cpp
  void PaintCellContent(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect, fw::TGridDrawState state) override;
  // The owner form resized; subscribed at construction.
  virtual void FormResize(fw::TObject* Sender);

  // ---- Window, loading and the framework's hooks -----------------------------------------------------
  // defined in: input/grid_col_row_moves.cpp input/grid_window.cpp model/grid_headers.cpp
  // defined in: view/grid_cell_queries.cpp view/grid_geometry.cpp
  void CreateWnd() override;
  void Loaded() override;
  void Resize() override;
  void CalcSizingState(int X, int Y, fw::TGridState& State, int& Index, int& SizingPos, int& SizingOfs) override;
  // While the grid has nodes their marks stand in real column 0: shown first without fixed columns, it is
  // neither dragged nor a drag's target, as a fixed column is (a program's MoveColumn still moves it).
  int FirstMovableCol() const override;
  std::string GetEditMask(int ACol, int ARow) override;
  void ColumnMoved(int FromIndex, int ToIndex) override;
  // The painting part, for tests that read a paint pass's state.
  TGridPainter& Painter() { return *painter_; }
  // The input part, for tests that read or set the mouse state.
  TGridInput& Input() { return *input_; }
  // The model part, for tests that read or set its state.
  TGridModel& Model() { return *model_; }

  // Cell queries: a cell's defaults as the painter resolves them
  void GetCellDefaults(int col, int row, TCellGradientDirection& gradientDirection, bool& wordWrap,
                       TVAlignment& vAlign, fw::TAlignment& hAlign, fw::TColor& colorMirrorTo,
                       fw::TColor& colorMirror, fw::TColor& colorTo, fw::TBrush* brush, fw::TFont* font) override;
  // Typed values and display text: the column-headers hook
  virtual void ColumnHeadersChanged();

  // ---- Painting: the paint pass, the cell visuals, a cell's images, the fixed drop-down, the floating footer ---
  // defined in: edit/cell_selection.cpp model/cell_object_kinds.cpp string_grid_properties.cpp view/cell_visuals.cpp
  // defined in: view/footer_row.cpp view/grid_paint.cpp
  void Paint() override;
  void ResolveCellVisuals(const TCellVisualsQuery& query) override;
  // Told at the end of every paint; nothing by default.
  virtual void AfterPaint();
  // The image list of a cell's image graphics; nullptr for none.
  virtual fw::TCustomImageList* GetCellImageList(int col, int row);
  // Whether a fixed column's header offers a drop-down button.
  bool CanShowFixedDropDown(TRealCol col);
  // The floating footer's repaint.
  void UpdateFloatingFooter() override;
  // The floating footer's figures brought up to date where they are read or painted: the columns a change
  // touched since they were last worked out, every column when another input moved (view/footer_figures_seen.h).
  void FollowFooterFigures();
  // The columns whose cells were written since: each written cell's entry moved, or a column worked out anew.
  void FollowFooterWrites(const TFooterInputs& inputs);
  void FooterRowRead() override;
  // Every figure was just worked out: what they follow now is what they were worked out from.
  void FooterFiguresWorkedOut();
  TFooterInputs FooterInputs();
  bool FooterCalculates();

  // ---- Sizes, drags and component notices: the framework's hooks ------------------------------------------
  // defined in: input/grid_user_sizing.cpp view/column_sizing.cpp view/drag_scroll.cpp view/grid_notification.cpp
  void SizeChanged(int OldColCount, int OldRowCount) override;
  void GrowthLaidOut() override;
  void ColWidthsChanged() override;
  void RowHeightsChanged() override;
  void DragOver(fw::TObject* Source, int X, int Y, fw::TDragState State, bool& Accept) override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

  // ---- The window: its messages, the focus, the wheel, scrolling and held repaints ------------------------
  // defined in: input/grid_mouse_wheel.cpp input/grid_scroll_follow_up.cpp input/grid_window_proc.cpp
  // defined in: input/input_forwarders.cpp
  void WndProc(fw::TMessage& Message) override;
  void DoEnter() override;
  void DoExit() override;
  // After the wheel moved the selection by rowsMoved rows; nothing by default.
  virtual void AfterKeyNavigate(int rowsMoved, bool& handled);
  bool DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) override;
  bool DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) override;
  void TopLeftChanged() override;
  // While the update lock holds the window's drawing, cell repaints are left to its end.
  bool RepaintsHeld() const override;

  // ---- Mouse: the framework's press, move and release hooks, and row moves --------------------------------
  // defined in: input/grid_col_row_moves.cpp input/grid_mouse_down.cpp input/grid_mouse_up.cpp
  // defined in: input/input_forwarders.cpp
  // Runs inside the framework's handling of every press.
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseMove(fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void RowMoved(int FromIndex, int ToIndex) override;

  // ---- Keys: the framework's key hooks --------------------------------------------------------------------
  // defined in: edit/grid_key_press.cpp input/grid_key_hooks.cpp
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;

  // ---- The cell editor: the framework's editor protocol and cell selection --------------------------------
  // defined in: edit/edit_cycle.cpp edit/edit_forwarders.cpp edit/vx_inplace_edit.cpp
  bool CanEditShow() override;
  // The framework's editor text of a shown cell (display column), read and written at its real one.
  std::string GetEditText(int displCol, int ARow) override;
  void SetEditText(int displCol, int ARow, const std::string& Value) override;
  int GetEditLimit() override;
  void Click() override;
  bool SelectCell(int ACol, int ARow) override;
  fw::TInplaceEdit* CreateEditor() override;

 private:
  // ---- Helpers the concerns share --------------------------------------------------------------------
  // defined in: edit/edit_forwarders.cpp model/grid_dimensions.cpp model/grid_hidden_*.cpp view/column_sizing.cpp
  // defined in: model/grid_column_operations.cpp model/grid_nodes.cpp
  // What the model asks of the edit cycle (the edit part's state): the edit ends before the step, its value
  // written back, checked and told now, and the check ends with it (sorting and filtering move the rows it was
  // for). What the clipboard asks: an edit whose value waits for its check is checked and told before a cut or
  // paste writes the cells (false: the check refused it, and its editor is open on it again).
  void EndEditForProgram();
  bool CheckWaitingEdit();
  // The edit part as its kinds see it, for the getters of their controls, defined in the kinds' files.
  TEditorHost& EditorHost() const;
  // A row count of work rows past the data rows, which keeps the data row count.
  void SetWorkRowCount(int count);
  // What a new row count shows beside the cells: the floating footer and the grid's own scroll bars (left to
  // the end of a held growth, GrowthLaidOut).
  void LayOutRowCount();
  // The flat scroll bars shown or hidden for the counts.
  void ShowFlatScrollBarsForCounts();
  // InsertCols, the first column put in with the texts coming (by shown row, rows past them empty) and the level
  // changes beside it: the grouped column coming back with its values, the rows leaving the headers' nodes
  // (model/grid_column_operations.cpp).
  void InsertColumnsWith(int col, int count, fw::TGridCellStore::TColumnComing coming);
  // RemoveCols, the first removed column's texts down the shown rows handed out as runs (the grouped column
  // going, its groups read from them), and, when levels are given, their change made in the same pass (the rows
  // coming into the groups' nodes): made whenever the runs are handed out.
  void RemoveColumnsTaking(int col, int count, std::vector<fw::TGridCellStore::TTextRun>* runsOfFirst,
                           const fw::TGridCellStore::TLevelChange* levels = nullptr);
  // Whether the rows a node added spans take its level with it, or count it already (a grouping raised them in
  // the pass that took its column out): its own row takes it in any case (model/grid_nodes.cpp).
  enum class TNodeRowsBelow { Raise, Counted };
  void AddNodeOver(int realRow, int span, TNodeRowsBelow rowsBelow);
  // A real column's width; a hidden column's is the one it had when it was hidden.
  int ColumnWidthOf(TRealCol col);
  // Gives a real column a width; a hidden one keeps it until it is shown again.
  void SetColumnWidthOf(TRealCol col, int width);

  // ---- Owned settings, colours and the fields behind the public getters ------------------------------
  // defined in: input/grid_update_lock.cpp
  std::unique_ptr<TControlLook> controlLook_;
  std::unique_ptr<TNavigation> navigation_;
  std::unique_ptr<TBands> bands_;
  std::unique_ptr<TMouseActions> mouseActions_;
  std::unique_ptr<fw::TFont> fixedFont_;
  std::unique_ptr<fw::TFont> activeCellFont_;
  std::unique_ptr<TGridProgressAppearance> progressAppearance_;
  std::unique_ptr<TSyncGrid> syncGrid_;
  std::unique_ptr<TBalloonSettings> balloon_;
  std::unique_ptr<TShowModified> showModified_;

  fw::TColor selectionColor_ = 0xEACAB6;
  TFixedCellColors fixedCellColors_;
  fw::TPoint cellMargin_{2, 2};
  char passwordChar_ = '*';
  int updateCount_ = 0;
  // BeginUpdate for a scope: the lock it took (none while the grid is hidden) is given back when the scope
  // ends, also when a handler raises inside it.
  fw::PairedScope UpdateLock();
  // The change handlers of ShowModified (column 0 repainted) and Bands (everything).
  void ShowModifiedChanged(fw::TObject* Sender);
  void BandsChanged(fw::TObject* Sender);
  int rememberedDefaultRowHeight_ = 0;

  bool fixedRowAlways_ = false;

  // Hidden columns and rows, selection lists and navigation state
  // ---- Construction, dimensions and platform state ---------------------------------------------------
  // defined in: edit/edit_forwarders.cpp
  // defined in: view/cell_html_hit.cpp view/grid_focus_window_placement.cpp windows/grid_metro_scroll_controls.cpp
  bool Loading() const { return ComponentState().Contains(fw::csLoading); }

  std::unique_ptr<fw::TFont> spareFont_;
  TGridPlatformFlags platform_;
  TScrollType scrollType_ = ssNormal;
  fw::TScrollStyle scrollBars_ = fw::ssBoth;
  fw::TColor borderFrameColor_ = 0x808080;
  fw::TAlignment defaultAlignment_ = fw::taLeftJustify;
  bool gridWordWrap_ = true;
  bool integralHeight_ = false;
  bool fixedColAlways_ = false;
  int fixedRightCols_ = 0;
  int fixedFooters_ = 0;
  int fixedRowHeight_ = 0;

  // Cell queries, zoom and cursor, typed values: owned objects and state
  std::unique_ptr<TVxHintInfo> officeHint_;

  // Floating footer, scrolling and sizing: the footer panel (it paints its cells as the grid does) and user sizing
  friend class TFooterPanel;

  // Cell graphics and cell objects: the references to others' components and the option objects
  // Components of others the grid refers to; each is free-notified, whoever owns it.
  TVxStringGridCheck* cellChecker_ = nullptr;
  TEditLink* editLink_ = nullptr;
  fw::TPopupMenu* fixedDropDownMenu_ = nullptr;
  std::unique_ptr<TSizeWhileTyping> sizeWhileTyping_;
  std::unique_ptr<TColumnSize> columnSize_;
  std::unique_ptr<THTMLSettings> htmlSettings_;
  std::unique_ptr<TPrintSettings> printSettings_;

  // Property writers, flat scroll bars and the metro strips: state
  void FreeMetroScrollControls();
  // The metro strips' repaint after a scroll.
  void RepaintMetroScrollControls();
  bool flatScrollBarsOn_ = false;
  TScrollControl* vertScrollControl_ = nullptr;
  TScrollControl* horzScrollControl_ = nullptr;

  // The lookup text typed for incremental search (the edit part's): a navigation key or a press forgets it.
  void ForgetLookupText();

  // Sorting and grouping: owned settings. The sort key reader reads the cell store directly (a protected part
  // of the framework grid).
  friend class TSortKeyReader;
  std::unique_ptr<TSortSettings> sortSettings_;
  std::unique_ptr<TGrouping> grouping_;

  // The focus window
  // With the focus helper on, the glowing frame goes around the current cell.
  void PlaceFocusHelper();

  // Mouse move, hover, release, header-click sorting and the filter lists: steps and state
  // The hit test of a shown HTML cell that the press and the hover share
  bool HitTestCellHTML(TDisplCol col, TDisplRow row, const std::string& text, int X, int Y, THTMLTextParams& params);
};

}  // namespace ui
