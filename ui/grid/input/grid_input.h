// TGridInput: the string grid's input part. It holds the mouse and key state that spans messages (the
// press, the move and hover, the release, user sizing, enhanced moves, the key-down marks, the Tab walk's
// cell, the form-resize distances and the pan) and the input side's steps: the window-message handlers the
// grid's window procedure hands a message to, and the press, move, release, key-down and Tab walk steps. The
// grid makes it first in its constructor and frees it last; it reaches the grid back through the grid's own
// members (virtual ones dispatch to a derived grid). Only the grid's input files include this header. GUI
// thread only.
// Its members stand under "----" headings whose "defined in" lines name the files that define them (paths
// from ui/grid/, as string_grid.h gives them); the test member_homes_input holds them true.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "framework/controls/grid_types.h"
#include "framework/controls/messages.h"
#include "framework/graphics/geometry.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/form_resize_hub.h"
#include "ui/grid/settings/mouse_actions.h"

namespace fw {
class TCustomForm;
struct THintInfo;
}

namespace ui {

class TVxStringGrid;
struct TPaintedMouseState;

class TGridInput {
 public:
  explicit TGridInput(TVxStringGrid& grid) : q(grid) {}
  TGridInput(const TGridInput&) = delete;
  TGridInput& operator=(const TGridInput&) = delete;

  // Every grid made sets it again: the cursor shown over HTML anchors, for the whole process. Public and
  // process-wide on purpose: a program may choose another cursor, which every grid shows until the next grid is
  // made.
  static fw::TCursor AnchorCursor;
  // The grid's own edit-mask text, the start of GetEditMask.
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& mask) { editMask_ = mask; }

  // ---- A press: the framework's press, the press steps and the links --------------------------------------
  // defined in: input/grid_input.cpp input/grid_mouse_cell_kinds.cpp input/grid_mouse_links.cpp
  // defined in: input/grid_mouse_press.cpp input/grid_mouse_zones.cpp
  // The framework's own press, double click and right press, with the message as it stands.
  void FrameworkPress(fw::TMessage& Message);
  // A sizing the framework's press started: the cell whose border it took becomes the sized cell.
  void TakeFrameworkSizing();
  // The selection-resize handle under the point (client coordinates).
  bool InSelectionResizeHandle(int X, int Y);
  // Grabs the selection-resize handle; frameworkPress runs the framework's press in between.
  void GrabSelectionResizer(fw::TMessage& Message, bool frameworkPress);
  // The steps of a press on a cell kind (check boxes, nodes, buttons, links, ...); true when the press
  // ends there.
  // The cells are the shown ones under the mouse (col, row: the merged area's shown base cell; origCol,
  // origRow: the cell pressed).
  bool PressCellKind(TDisplCol col, TDisplRow row, int X, int Y, fw::TShiftState single);
  bool PressLinkOrControl(TDisplCol col, TDisplRow row, TDisplCol origCol, TDisplRow origRow, int X, int Y);
  bool PressZone(TDisplCol col, TDisplRow row, fw::TShiftState shift);
  bool PressCheckOrRadio(TDisplCol col, TDisplRow row, int X, int Y, bool canEdit);
  void PressCell(fw::TMessage& Message, TDisplCol col, TDisplRow row, int X);
  // The press's named steps: the state it starts, a fixed border's sizing, a fixed cell's button, the point
  // moved to a merged area's base, the disjunct selections (true when Shift ended the press) and the direct
  // edit of the pressed cell.
  void NotePressState(TDisplCol c, TDisplRow r, int X, int Y);
  bool StartFixedSizing(int X, int Y);
  void PressFixedButton(TDisplCol c, TDisplRow r);
  void PressAtAreaBase(fw::TMessage& Message, TDisplCol c, TDisplRow r, TDisplCol origCol, int& X, int& Y);
  bool PressDisjunctSelection(fw::TMessage& Message, TDisplCol c, TDisplRow r, fw::TShiftState keys,
                              const fw::TGridRect& sel);
  void DirectEditPressed(TDisplCol c, TDisplRow r, TDisplCol origCol, TDisplRow origRow);
  // A press on a cell as the routing found it: the merged area's shown base cell (and its real column) and the
  // cell pressed, the point, the cell's rectangle, whether it is fixed (OtherFixed: by the fixed query alone,
  // outside the fixed rows and columns) and whether it may be edited.
  struct TCellPress {
    TDisplCol Col;
    TRealCol RealCol;
    TDisplRow Row;
    TDisplCol OrigCol;
    TDisplRow OrigRow;
    int X;
    int Y;
    fw::TRect Rect;
    bool Fixed;
    bool OtherFixed;
    bool CanEdit;
  };
  void PressCellForEdit(fw::TMessage& Message, const TCellPress& press);
  // Follows a link: a URL through the shell, "CELL://RxCy" to that cell.
  void FollowAnchor(const std::string& anchor);

  // ---- A move and a release: the hover, drags, sizing, hints of a move, and the release steps -------------
  // defined in: input/grid_enhanced_move.cpp input/grid_header_sort.cpp input/grid_link_hover.cpp
  // defined in: input/grid_mouse_move.cpp input/grid_mouse_release.cpp input/grid_mouse_up.cpp
  // defined in: input/grid_ole_drag_start.cpp input/grid_user_sizing.cpp
  // The grid's mouse move (its override runs it): hover, drags, sizing, the cursor and the framework's move.
  void MouseMove(fw::TShiftState Shift, int X, int Y);
  // A column or row sized by the mouse, as the size change sees it: the border the press found becomes the
  // sizing that the change finishes.
  void NoteUserColumnSizing();
  void NoteUserRowSizing();
  // Move steps over the shown cell under the mouse (-1 outside the cells); each returns whether it chose the
  // cursor.
  void HoverRowAndScrollBar(TDisplCol c, TDisplRow r);
  void HoverFixedAndButtons(TDisplCol c, TDisplRow r, int X, int Y);
  void DragSelectFixedRowsCols(TDisplCol c, TDisplRow r, int Y);
  void FixedSizingHover(TDisplCol c, TDisplRow r, int X, int Y);
  void StartOleDrag(TDisplCol c, TDisplRow r, int X, int Y);
  void EnhancedMoveStep(TDisplCol c, TDisplRow r, int X, int Y, bool& allow);
  void FindHoverZone(TDisplCol c, TDisplRow r, int X, int Y, bool onHandle, bool& cursorChosen);
  bool LinkHover(TDisplCol c, TDisplRow r, int X, int Y);
  // The link under a client point of a cell: an HTML cell's anchor ("ctrl" on a form control) with its
  // 1-based index and title, or a plain text that is a URL.
  struct TAnchorHit {
    bool Html = false;
    std::string Anchor;
    int Index = -1;
    std::string Title;
  };
  TAnchorHit AnchorAt(TDisplCol c, TDisplRow r, int X, int Y);
  void CloseOtherHints(TDisplCol c, TDisplRow r);
  void ReportSizing(int X, int Y);
  void ShowSizeHint(const std::string& text, TDisplCol col, TDisplRow row);
  void RepaintCellIfValid(const TDisplCell& cell);
  // Release steps over the shown cell under the mouse.
  void EndFixedSizing(int X, int Y);
  bool ReleasePressedCell(TDisplCol c, TDisplRow r, int X, int Y);
  bool CompleteEnhancedMove(TDisplCol c, TDisplRow r);
  void HeaderClickSort(TDisplCol c, TDisplRow r, int X, int Y, fw::TShiftState Shift);
  bool OpenFilterList(TDisplCol c, TDisplRow r, int X, int Y);
  void HideDragVisuals();

  // ---- Keys: the key-down steps ---------------------------------------------------------------------------
  // defined in: input/grid_key_commands.cpp input/grid_key_down.cpp input/grid_key_hooks.cpp
  // Parts of the key-down handling; true when the message ends there.
  bool KeyDownScrollOnly(fw::TMessage& Message, WORD key);
  bool KeyDownEditSwitches(fw::TMessage& Message, WORD& key, fw::TShiftState shift);
  void KeyDownControlCell(WORD key);
  bool KeyDownHomeEnd(fw::TMessage& Message, WORD key, fw::TShiftState shift, TDisplCol oldLeftCol);
  bool KeyDownScrollColumns(fw::TMessage& Message, WORD key, fw::TShiftState shift);
  bool KeyDownSkipFixed(WORD& key, fw::TShiftState shift);
  void KeyDownAfterInherited(fw::TMessage& Message, WORD key, fw::TShiftState shift);
  bool KeyDownInsertRow();
  void KeyDownDeleteRow();
  void KeyDownSelectAll();
  void KeyDownDisjunct(WORD key, fw::TShiftState shift);
  bool KeyDownClipboard(WORD key, fw::TShiftState shift);
  void FireKeyDown(WORD key, fw::TShiftState shift);
  bool CurrentCellHasControlTag();
  void WrapCursor(WORD key);
  void SkipDisabledRow(WORD key);

  // ---- The Tab walk, over shown cells ---------------------------------------------------------------------
  // defined in: input/grid_tab_advance.cpp input/grid_window_proc.cpp
  // A tab stop: editable with goEditing, else not fixed.
  bool IsTabStop(TDisplCol col, TDisplRow row);
  // The row's first (last) tab stop; -1 for none.
  TDisplCol FirstTabStopCol(TDisplRow row);
  TDisplCol LastTabStopCol(TDisplRow row);
  // One step of TabAdvance; false when the walk ends on the cell reached.
  bool TabAdvanceStep(bool backward);
  void TabAdvanceBackward();
  // Moves the current cell with the Tab walk's events; false when a handler refused.
  bool TabMoveTo(TDisplCol col, TDisplRow row);
  void PostTabToParent();
  void CancelMoveMode();

  // ---- The grid's window messages -------------------------------------------------------------------------
  // defined in: input/grid_cell_hints.cpp input/grid_change_notifications.cpp input/grid_char.cpp
  // defined in: input/grid_cursor_zones.cpp input/grid_key_down.cpp input/grid_mouse_double_right.cpp
  // defined in: input/grid_mouse_leave.cpp input/grid_mouse_press.cpp input/grid_mouse_release.cpp
  // defined in: input/grid_mouse_wheel.cpp input/grid_window_proc.cpp
  // The grid's window messages: the window procedure hands each here first; false for a message it leaves
  // to the framework.
  bool DispatchGridMessage(fw::TMessage& Message);
  void WMPaint(fw::TMessage& Message);
  void WMEraseBkgnd(fw::TMessage& Message);
  void WMSize(fw::TMessage& Message);
  void WMTimer(fw::TMessage& Message);
  void WMSetFocus(fw::TMessage& Message);
  void WMKillFocus(fw::TMessage& Message);
  void WMMouseWheel(fw::TMessage& Message);
  void WMSetCursor(fw::TMessage& Message);
  void CMDialogChar(fw::TMessage& Message);
  void CMEnabledChanged(fw::TMessage& Message);
  void CMColorChanged(fw::TMessage& Message);
  void CMFontChanged(fw::TMessage& Message);
  void CMCursorChanged(fw::TMessage& Message);
  void CMHintShow(fw::TMessage& Message);
  void WMLButtonUp(fw::TMessage& Message);
  void FinishLeftButtonUp(fw::TMessage& Message, TDisplCell cell, bool valid, fw::TShiftState shift);
  void CMMouseLeave(fw::TMessage& Message);
  void WMLButtonDown(fw::TMessage& Message);
  void WMLButtonDblClk(fw::TMessage& Message);
  // The column (a header cell's) or row (a fixed column's) a move takes from, and where in the cell the press
  // grabbed it: the press's and the double click's one rule. Gives the cell's rectangle.
  fw::TRect NoteMoveSource(TDisplCol col, TDisplRow row, bool headerCell, bool fixedColumnCell, int X, int Y);
  // The press data a double click leaves for the moves and the release that follow it.
  void NoteDoubleClickPress(fw::TGridCoord at, int X, int Y);
  void WMRButtonDown(fw::TMessage& Message);
  void WMRButtonUp(fw::TMessage& Message);
  void WMKeyDown(fw::TMessage& Message);
  void WMChar(fw::TMessage& Message);
  void WMKeyUp(fw::TMessage& Message);
  // Repaints the merged area of the current cell (nothing for a cell outside one).
  void RepaintCurrentArea();
  // Runs the base grid's one-row wheel step for the wheel hooks.
  bool BaseWheelStep(bool down, fw::TShiftState Shift, fw::TPoint MousePos);

  // ---- Hints and the balloon ------------------------------------------------------------------------------
  // defined in: input/grid_balloon.cpp input/grid_cell_hints.cpp
  // What the hint over the cell under HintInfo's cursor shows, and where.
  void BuildCellHint(std::string& HintStr, bool& CanShow, fw::THintInfo& HintInfo);
  // The balloon window: made and destroyed as Balloon.Enable switches, and its tool over the grid.
  void CreateBalloonWindow();
  void DestroyBalloonWindow();
  void RegisterBalloonTool(int icon, const std::string& text, const std::string& title);
  // Balloon.OnEnableChange: on makes the balloon window, off destroys it; nothing while loading.
  void BalloonEnableChanged();
  // Answers the tooltip's request for a balloon's text (TTN_NEEDTEXT) while Balloon.Enable is on: the cell under
  // the mouse becomes the balloon's cell. False for any other notification, which the painting part answers.
  bool FillBalloonText(const fw::TMessage& Message);

  // ---- User sizing, the pan and the fixed-cell editors ----------------------------------------------------
  // defined in: input/grid_mouse_down.cpp input/grid_user_sizing.cpp input/grid_window_proc.cpp
  // A user sizing of one column (row) scales the other non-fixed ones by its new size over its old one.
  void ScaleOtherColWidths(TDisplCol sized, int oldSize);
  void ScaleOtherRowHeights(TDisplRow sized, int oldSize);
  // Panning with the middle button: the timer's step, its start and end.
  void PanTick();
  void StartPan(fw::TMessage& Message);
  void EndPan();
  // A user sizing as the size change finishes it: the column or row sized (-1 for none), its size before, and
  // whether the change finishes a column's or a row's sizing; tests start from one.
  struct TUserSizing {
    int Col = -1;
    int Row = -1;
    int OldSize = 0;
    bool FinishingCol = false;
    bool FinishingRow = false;
  };
  const TUserSizing& UserSizing() const { return userSizing_; }
  void SetUserSizing(const TUserSizing& sizing) { userSizing_ = sizing; }
  // After the size change: the other sizes scaled, the end-of-sizing event, the column-size query.
  void FinishUserColumnSizing();
  void FinishUserRowSizing();
  // The fixed cell the fixed-cell edit or combo box edits (its real column), set when one shows.
  TRealCell FixedEditCell() const { return fixedEditCell_; }
  void SetFixedEditCell(TRealCell cell) { fixedEditCell_ = cell; }
  // The transparent fixed-cell editors: an open one commits first (false: its value was refused and it
  // stays open), then the editor of the kind is laid over the rectangle with the cell's text.
  bool CommitFixedCellEditor();
  void ShowFixedCellEditor(TGridFixedCellEditor kind, const fw::TRect& rect, const std::string& text, TRealCol realCol,
                           TDisplRow row);

  // ---- The mouse and key state other steps of the grid ask for or set -------------------------------------
  // defined in: input/grid_mouse_move.cpp
  // The mouse and key state other steps of the grid ask for or set (what the painters show of the mouse is the
  // painting part's, view/painted_mouse_state.h, which these steps write).
  // The zone a press would act on (0 none, 1 a column header that selects its column, 2 a fixed-column cell
  // that selects its row, 3 the top-left corner selecting all, 5 the selection-resize handle), whether the grid
  // set the cursor itself, and the fixed columns' sizing zone under the mouse; tests set them to start from
  // a zone.
  std::uint8_t HoverZone() const { return hoverZone_; }
  void SetHoverZone(std::uint8_t zone, bool internalCursor) {
    hoverZone_ = zone;
    internalCursor_ = internalCursor;
  }
  bool FixedColSizeHover() const { return fixedColSizeHover_; }
  void SetFixedColSizeHover(bool hover) { fixedColSizeHover_ = hover; }
  // The framework's own press runs (a change the editor reports meanwhile is its filling for the click).
  [[nodiscard]] FlagScope FrameworkPressRun() { return FlagScope(inMouseDown_); }
  bool InFrameworkPress() const { return inMouseDown_; }
  // A fixed cell's drop-down menu took the press: no drag follows, and the hover look stays while it shows.
  void DropActivePress() { mouseDownActive_ = false; }
  void FreezeHover(bool frozen) { hoverFrozen_ = frozen; }
  // A sizing let go beyond the grid's edge, which the framework's release never applies.
  void ForgetFrameworkSizing() {
    colSized_ = false;
    rowSized_ = false;
  }
  // The cell a key went down in, and the selection the last key or drag repainted.
  void NoteKeyDownCell(TDisplCell cell) { keyDownCell_ = cell; }
  TDisplCell KeyDownCell() const { return keyDownCell_; }
  const fw::TGridRect& LastInvalidatedSel() const { return lastInvalidatedSel_; }
  // BeginUpdate turned the window's drawing off; the EndUpdate that ends the lock repaints everything.
  void HoldRedraw(bool held) { redrawHeld_ = held; }
  bool RedrawHeld() const { return redrawHeld_; }
  // The grid's own MoveColumn or MoveRow runs (the framework has not moved the sizes); a move this grid
  // forwards to its synchronised one runs there (which does not forward it back); the release notes that an
  // enhanced move was made.
  [[nodiscard]] FlagScope DirectMoveRun() { return FlagScope(directMove_); }
  bool DirectMove() const { return directMove_; }
  [[nodiscard]] FlagScope SyncMoveRun() { return FlagScope(syncMoving_); }
  bool SyncMoving() const { return syncMoving_; }
  void NoteMovedInRelease() { movedInRelease_ = true; }
  // The cell a Tab walk started from while it runs (none outside one), so that it does not start again.
  TDisplCell TabAdvanceCell() const { return tabAdvanceCell_; }
  void SetTabAdvanceCell(TDisplCell cell) { tabAdvanceCell_ = cell; }
  // The anchor of the link under the mouse.
  const std::string& HoverAnchor() const { return hoverAnchor_; }
  // The hint's and the balloon's cells now showing, the anchor hint last given and the balloon window.
  TDisplCell HintCell() const { return hintCell_; }
  TDisplCell BalloonCell() const { return balloonCell_; }
  const std::string& AnchorHintText() const { return anchorHintText_; }
  HWND BalloonHandle() const { return balloonHandle_; }
  // The size hint of a user sizing shows; HideSizeHint takes it away when it shows (the sizing's end and a
  // column sizing the program runs).
  bool SizeHintVisible() const { return sizeHintVisible_; }
  void HideSizeHint();
  // The grid itself clicks a cell or moves the current cell (SimulatedClick).
  bool SimulatedClick() const { return simulatedClick_; }
  void SetSimulatedClick(bool on) { simulatedClick_ = on; }
  [[nodiscard]] FlagScope SimulatedClickRun() { return FlagScope(simulatedClick_); }
  // The window's counters and marks: the grid timer's ticks (a drop target's horizontal step advances them
  // too), the paints before the first, the pan, the width the synchronised widths were taken at and the last
  // header-click sort's milliseconds.
  int TimerTicks() const { return timerTicks_; }
  void StepTimerTicks() { ++timerTicks_; }
  int PaintCount() const { return paintCount_; }
  bool Panning() const { return panning_; }
  int SynchWidth() const { return synchWidth_; }

  // ---- Scrolling, painting, the wheel and loading ---------------------------------------------------------
  // defined in: input/grid_mouse_relays.cpp input/grid_scroll_follow_up.cpp input/grid_update_lock.cpp
  // defined in: input/grid_window.cpp
  // What follows every scroll, also when the program's scroll handler raised (fixedBackground: the fixed
  // background's cells before the scroll, shifted by it, are to be repainted).
  void FollowScroll(bool fixedBackground, const fw::TGridRect& shiftedBackground);
  // The top-left cell the last scroll left, which the next one starts from.
  TDisplCell ScrolledFrom() const { return scrolledFrom_; }
  void RememberTopLeft();
  // The single modifier the grid reports with its own OnMouseDown: Alt, else Shift, else Ctrl, read from
  // the key-state service.
  static fw::TShiftState SingleModifier();
  // SuspendPaint until the scope ends, however it ends (a raising handler included).
  fw::PairedScope SuspendPaintScope();
  // Read when the window is made: the wheel's message and the rows one notch scrolls.
  void ReadWheelSettings();
  UINT WheelMessage() const { return wheelMessage_; }
  int WheelScrollLines() const { return wheelScrollLines_; }
  // The grid timer's identifier.
  static constexpr UINT_PTR kGridTimer = 111;
  // Loaded has run at least once.
  bool LoadedOnce() const { return loadedOnce_; }
  void NoteLoaded() { loadedOnce_ = true; }

  // ---- The owner form, synchronised grids, the editor's and the combos' notifications ---------------------
  // defined in: input/grid_col_row_moves.cpp input/grid_combo_notifications.cpp input/grid_size_with_form.cpp
  // defined in: input/grid_update_lock.cpp input/grid_window.cpp input/grid_window_proc.cpp
  // The column widths and the grid's width a synchronised width change starts from: the grid's as they stand,
  // kept by real column (a hidden one's the width it shows with again).
  void RememberSynchWidths();
  // The remembered widths follow a column move (real places, once the hidden-column tables have moved) as the
  // widths do: with the column, or staying at the shown places; a hidden column's always with it.
  void FollowColumnMoveOfSynchWidths(TRealCol from, TRealCol to, bool withTheColumns);
  // The owner form's size SizeWithForm keeps the grid's distances to.
  fw::TPoint FormSize() const { return fw::TPoint{formWidth_, formHeight_}; }
  void KeepFormSize(fw::TPoint size) {
    formWidth_ = size.X;
    formHeight_ = size.Y;
  }
  // SizeWithForm: the owner form's resize is followed from the grid's construction to its destruction; the
  // form's size is kept when the grid is made and after each resize it follows.
  void WatchOwnerForm(fw::TCustomForm* form);
  void StopWatchingOwnerForm();
  void FollowOwnerFormSize();
  void RememberFormSize();
  // This grid's part of a synchronised grid's column move (real and shown places of the other grid).
  void FollowColumnMove(TRealCol from, TRealCol to, TDisplCol displFrom, TDisplCol displTo);
  // EN_CHANGE of the text editor: its text stored as the edited cell's; true when the message was the editor's.
  bool StoreEditorChange(fw::TMessage& Message);
  // The combo notifications of the combo editor, a custom edit link's combo and any other child combo.
  void ComboNotification(const fw::TMessage& Message);
  // Whether every row (column) fits the client area with the fixed ones.
  bool VisibleRowsFit();
  bool VisibleColsFit();

 private:
  // ---- The part's state, and the painted mouse state it writes --------------------------------------------
  // defined in: input/grid_mouse_move.cpp
  TVxStringGrid& q;
  // What the painters show of the mouse, held by the painting part.
  TPaintedMouseState& PaintedMouse();

  // Written by the mouse-move handling: 0 none, 1 a column header that selects its column, 2 a fixed-column
  // cell that selects its row, 3 the top-left corner selecting all, 5 the selection-resize handle.
  std::uint8_t hoverZone_ = 0;
  // The grid changed the cursor itself: the cursor-change notification keeps the zone.
  bool internalCursor_ = false;
  bool fixedColSizeHover_ = false;
  bool fixedColSizing_ = false;
  bool fixedRowSizeHover_ = false;
  bool fixedRowSizing_ = false;

  // Mouse state between messages: set at a press, updated by the mouse move, cleared at the release.
  // Cells are (column, row) with (-1, -1) for none.
  bool clickPending_ = false;
  bool mouseDownActive_ = false;
  bool keepLeftColOnDrag_ = false;
  bool selectionResizing_ = false;
  fw::TGridRect origSelection_{-1, -1, -1, -1};
  // The cell whose button (or fixed cell drawn as a button) the press holds down: kept by real column.
  TRealCell pressedCell_;
  bool fixedButtonDown_ = false;
  fw::TRect fixedButtonRect_{};
  bool oleDragPending_ = false;
  // The row (press in a fixed column) a move would take; -1 otherwise (the column is the painted mouse state's).
  TDisplRow moveFromRow_{-1};
  fw::TPoint grabOffset_{0, 0};
  // The column (row) the last step of an enhanced column (row) move found; -1 for none.
  TDisplCol moveTargetCol_{-1};
  TDisplRow moveTargetRow_{-1};
  // The cell whose right or bottom border lies at the press point, its extent then, the press point and
  // the point's distance from that cell's right and bottom edges.
  TDisplCell sizeCell_;
  fw::TPoint sizeCellExtent_{0, 0};
  fw::TPoint mouseDownPos_{0, 0};
  fw::TPoint sizeGrabOffset_{0, 0};
  TDisplCol fixedColSizeIndex_{-1};
  int fixedColSizePos_ = 0;
  TDisplRow fixedRowSizeIndex_{-1};
  int fixedRowSizePos_ = 0;
  // Where a drag over the fixed column (row) started selecting whole rows (columns); -1 for none.
  TDisplRow selectAnchorRow_{-1};
  TDisplCol selectAnchorCol_{-1};
  bool deselectOnUp_ = false;
  TDisplCol mouseDownLeftCol_{0};
  TDisplRow lastTopRow_{0};
  bool autoSizedOnDblClick_ = false;
  TDisplCell listViewHoverCell_;
  bool hoverFrozen_ = false;
  bool inMouseDown_ = false;
  // Set on the other grid while this one forwards a move to it, so that it does not forward it back.
  bool syncMoving_ = false;
  // Set by every enhanced move; the release reads it.
  bool movedInRelease_ = false;
  // Set while the grid's own MoveColumn or MoveRow runs: the framework has not moved the sizes.
  bool directMove_ = false;

  // The move, hover and release: the selection last repainted by a drag, the sizing of the press and
  // whether the selection scrolled up.
  fw::TGridRect lastSelRect_{-1, -1, -1, -1};
  bool colSized_ = false;
  bool rowSized_ = false;
  bool sizedInRelease_ = false;
  // BeginUpdate turned the window's drawing off; the EndUpdate that ends the lock repaints everything.
  bool redrawHeld_ = false;
  bool scrolledUpOnSelect_ = false;
  // The left release under way (column width changes in it set the sized-in-release flag)
  bool inLeftButtonUp_ = false;
  // The owner form's size SizeWithForm keeps the grid's distances to.
  int formWidth_ = 0;
  int formHeight_ = 0;

  // Key-down state: the selection the last key repainted and the cell the key went down in.
  fw::TGridRect lastInvalidatedSel_{};
  TDisplCell keyDownCell_;
  // The Tab walk's cell.
  TDisplCell tabAdvanceCell_;
  // The hover: the anchor of the link under the mouse; the size hint.
  std::string hoverAnchor_;
  bool sizeHintVisible_ = false;
  bool simulatedClick_ = false;
  // Hints and the balloon: their cells, the anchor hint last given, the balloon window and its text as the
  // tooltip reads it until it asks again.
  TDisplCell hintCell_;
  TDisplCell balloonCell_;
  std::string anchorHintText_;
  HWND balloonHandle_ = nullptr;
  std::string balloonText_;
  std::wstring balloonWideText_;

  // The window's state: the column widths a synchronised width change started from, a size message under
  // way, and the pan's timer and cursors.
  std::vector<int> synchColWidths_;
  int synchWidth_ = -1;
  int timerTicks_ = 0;
  int paintCount_ = 0;
  bool panning_ = false;
  std::uint32_t sortTime_ = 0;
  bool inWMSize_ = false;
  UINT_PTR panTimerId_ = 0;
  HCURSOR panCursor_ = nullptr;
  HCURSOR panPrevCursor_ = nullptr;
  TDisplCell scrolledFrom_;
  UINT wheelMessage_ = WM_MOUSEWHEEL;
  int wheelScrollLines_ = 3;
  bool loadedOnce_ = false;
  std::string editMask_;

  // The user sizing and the fixed cell edited.
  TUserSizing userSizing_;
  TRealCell fixedEditCell_;

  // The owner form SizeWithForm follows (none without a form) and the subscription to its resize.
  fw::TCustomForm* resizeForm_ = nullptr;
  TFormResizeHub::TToken resizeToken_ = 0;
};

}  // namespace ui
