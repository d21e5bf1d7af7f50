// The grid's window procedure: its steps in a fixed order, painting with optional double buffering, the
// resize with column scaling and stretching, the 500 ms grid timer, IntelliPan and focus.
#include <windows.h>

#include "framework/graphics/gdi_handles.h"
#include "framework/controls/inplace_edit.h"
#include "framework/controls/messages.h"
#include "framework/forms/screen.h"
#include "framework/services/cursorpos.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/theme_notifier.h"
#include "ui/grid/edit/grid_edit_btn.h"
#include "ui/grid/edit/grid_spin.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/input/grid_cursors.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

namespace {

constexpr UINT_PTR kPanTimer = 999;
constexpr int kPanDeadZone = 5;
// Ticks of the grid timer after which the typed lookup text is forgotten.
constexpr int kLookupExpiryTicks = 4;

bool SameRect(const fw::TGridRect& a, const fw::TGridRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

HCURSOR PanCursor(int dx, int dy) {
  static constexpr TGridCursorId kCursors[3][3] = {{gcPanUpLeft, gcPanUp, gcPanUpRight},
                                                   {gcPanLeft, gcPanAnchor, gcPanRight},
                                                   {gcPanDownLeft, gcPanDown, gcPanDownRight}};
  return LoadGridCursor(kCursors[dy + 1][dx + 1]);
}

}  // namespace

void TVxStringGrid::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_DESTROY) {
    // Undoes what the window's creation made; a window made again makes it again.
    if (AutoThemeAdapt && HandleAllocated()) painter_->RegisterThemeWindow(false);
    if (input_->Panning()) input_->EndPan();
    if (HandleAllocated()) KillTimer(Handle(), TGridInput::kGridTimer);
    exchange_->RevokeDropTargetOfWindow();
    DoneBalloon();
    // The text editor's edit ended when its window went (the focus passed to the grid), but the framework
    // still shows it: made again with the grid, it would come back shown and focusable over a grid that edits
    // nothing, and what reached it would go into the cell unchecked.
    if (EditorMode() && !Editing() && !ComponentState().Contains(fw::csDestroying)) HideEditor();
  }
  if (ComponentState().Contains(fw::csDestroying)) {
    TBaseGrid::WndProc(Message);
    return;
  }
  const fw::TGridRect before = Selection();
  if (Message.Msg == GridEditDoneMessage() && Message.Msg != 0) {
    if (OnEditCellDone) {
      FireEvent(Completed(), OnEditCellDone, this, static_cast<int>(Message.WParam), static_cast<int>(Message.LParam));
    }
    if (MouseActions()->EditOnDblClickOnly()) {
      HideCellEditor();
      fw::TGridOptions options = Options();
      options.Exclude(fw::goEditing);
      SetOptions(options);
    }
    return;
  }
  if (Message.Msg == WM_CANCELMODE) input_->CancelMoveMode();
  if (Message.Msg == WM_PAINT && input_->PaintCount() == 0 && ScrollProportional) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
  }
  if ((Message.Msg == WM_THEMECHANGED || Message.Msg == WM_OFFICE_THEME_CHANGED) && AutoThemeAdapt) ThemeChanged();
  if (Message.Msg == WM_COMMAND && HIWORD(Message.WParam) == EN_CHANGE && input_->StoreEditorChange(Message)) return;
  if (Message.Msg == WM_COMMAND && Message.LParam != 0 &&
      reinterpret_cast<HWND>(Message.LParam) != (HandleAllocated() ? Handle() : nullptr)) {
    // A child control's notification goes back to it.
    SendMessageA(reinterpret_cast<HWND>(Message.LParam), WM_COMMAND, Message.WParam, Message.LParam);
  }
  input_->ComboNotification(Message);
  if (Message.Msg == WM_TIMER && input_->Panning() && WheelMessage() != 0 && IntelliPan != ipNone) {
    input_->PanTick();
    const fw::TGridRect after = Selection();
    if (!SameRect(before, after)) SelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
    return;
  }
  if (input_->Panning() && (Message.Msg == WM_MBUTTONDOWN || Message.Msg == WM_LBUTTONDOWN ||
                   Message.Msg == WM_RBUTTONDOWN || Message.Msg == WM_KEYDOWN)) {
    input_->EndPan();
  } else if (Message.Msg == WM_MBUTTONDOWN && WheelMessage() != 0 && IntelliPan != ipNone &&
             RowCount() > FixedRows()) {
    input_->StartPan(Message);
  }
  if (Message.Msg == WheelMessage() && WheelMessage() != 0 && !input_->Panning()) {
    input_->WMMouseWheel(Message);
  } else if (!input_->DispatchGridMessage(Message)) {
    TBaseGrid::WndProc(Message);
  }
  // The framework sets its own scroll ranges while it handles these; the proportional bars go after it.
  if ((Message.Msg == WM_SIZE || Message.Msg == WM_LBUTTONUP || Message.Msg == fw::CM_UIACTIVATE) &&
      ScrollProportional) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
  }
  const fw::TGridRect after = Selection();
  if (!SameRect(before, after)) SelectionChanged(after.Left, after.Top, after.Right, after.Bottom);
}

bool TGridInput::DispatchGridMessage(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); return true;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); return true;
    case WM_SIZE: WMSize(Message); return true;
    case WM_TIMER:
      if (Message.WParam != kGridTimer) return false;
      WMTimer(Message);
      return true;
    case WM_SETFOCUS: WMSetFocus(Message); return true;
    case WM_KILLFOCUS: WMKillFocus(Message); return true;
    case WM_SETCURSOR: WMSetCursor(Message); return true;
    case fw::CM_DIALOGCHAR: CMDialogChar(Message); return true;
    case fw::CM_ENABLEDCHANGED: CMEnabledChanged(Message); return true;
    case fw::CM_COLORCHANGED: CMColorChanged(Message); return true;
    case fw::CM_FONTCHANGED: CMFontChanged(Message); return true;
    case fw::CM_CURSORCHANGED: CMCursorChanged(Message); return true;
    // Mouse release and leave
    case WM_LBUTTONUP: WMLButtonUp(Message); return true;
    case fw::CM_MOUSELEAVE: CMMouseLeave(Message); return true;
    // Hints, balloon tooltips and the grid's notifications
    case fw::CM_HINTSHOW: CMHintShow(Message); return true;
    case WM_NOTIFY:
      if (!FillBalloonText(Message)) q.Painter().WMNotify(Message);
      return true;
    case WM_NCPAINT: q.Painter().WMNCPaint(Message); return true;
    // Mouse buttons
    case WM_LBUTTONDOWN: WMLButtonDown(Message); return true;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); return true;
    case WM_RBUTTONDOWN: WMRButtonDown(Message); return true;
    case WM_RBUTTONUP: WMRButtonUp(Message); return true;
    // The keyboard
    case WM_KEYDOWN: WMKeyDown(Message); return true;
    case WM_CHAR: WMChar(Message); return true;
    case WM_KEYUP: WMKeyUp(Message); return true;
    default: return false;
  }
}

void TGridInput::WMPaint(fw::TMessage& Message) {
  if (q.UpdateCount() >= 1) {
    Message.Result = 0;
    return;
  }
  if (!q.DoubleBuffered() || Message.WParam != 0 || !q.HandleAllocated()) {
    q.TBaseGrid::WndProc(Message);
  } else {
    const fw::TRect client = q.ClientRect();
    fw::GdiObject<HBITMAP> buffer;
    {
      const fw::WindowDC screen(nullptr);
      buffer = fw::GdiObject<HBITMAP>(CreateCompatibleBitmap(screen.Get(), client.Width(), client.Height()));
    }
    fw::MemoryDC memory(nullptr);
    const fw::SelectedObject selected(memory.Get(), buffer.Get());
    const fw::PaintSession paint(q.Handle());
    SendMessageA(q.Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()),
                 reinterpret_cast<LPARAM>(memory.Get()));
    Message.WParam = reinterpret_cast<WPARAM>(memory.Get());
    try {
      WMPaint(Message);
    } catch (...) {
      Message.WParam = 0;
      throw;
    }
    Message.WParam = 0;
    BitBlt(paint.DC(), 0, 0, client.Width(), client.Height(), memory.Get(), 0, 0, SRCCOPY);
  }
  if (!q.TabStop() && paintCount_ == 0) {
    ++paintCount_;
    q.UpdateVertScrollBar();
  }
}

void TGridInput::WMEraseBkgnd(fw::TMessage& Message) { Message.Result = 0; }

void TGridInput::WMSize(fw::TMessage& Message) {
  if (TSearchPanel* bar = q.Model().SearchPanel(); bar != nullptr && bar->Visible()) {
    // A client area that changed without the window's bounds (a scroll bar shown or hidden) lays nothing
    // out again: a change of the bar's height makes it take its place along the new bottom edge.
    bar->SetHeight(33);
    bar->SetHeight(32);
    bar->SetAlign(fw::alBottom);
  }
  TColumnSize* size = q.ColumnSize();
  if (size == nullptr) return;
  const int clientWidth = LOWORD(Message.LParam);
  if (synchWidth_ > 0 && size->SynchWithGrid) {
    q.HideCellEditor();
    const double factor = q.TBaseGrid::BorderStyle() == fw::bsSingle
                              ? (clientWidth + 2) / static_cast<double>(synchWidth_)
                              : clientWidth / static_cast<double>(synchWidth_);
    const int first = size->SynchNormalCellsOnly ? q.FixedCols() : 0;
    const int last = size->SynchNormalCellsOnly ? q.ColCount() - q.FixedRightCols() - 1 : q.ColCount() - 1;
    // Each shown column scales its own remembered width, wherever moves and hidden columns put it.
    for (int col = first; col <= last; ++col) {
      const int real = q.RealOf(TDisplCol{col}).Index();
      if (real < static_cast<int>(synchColWidths_.size())) {
        q.SetColWidths(col, static_cast<int>(synchColWidths_[static_cast<size_t>(real)] * factor));
      }
    }
  }
  bool stretched = false;
  if (size->Stretch() && (q.ScrollBarAlways == saNone || q.ScrollBarAlways == saVert) && q.ColCount() > 0) {
    const int stretchCol = size->StretchColumn == -1 ? q.ColCount() - 1 : size->StretchColumn;
    // A stored column that a smaller ColCount took away (or one below -1) stretches nothing.
    const bool usable = stretchCol >= 0 && stretchCol < q.ColCount();
    // In 64 bits: many wide columns add up past an int.
    long long others = 0;
    for (int col = 0; col < q.ColCount(); ++col) {
      if (col != stretchCol) others += q.ColWidths(col);
    }
    if (usable && others < q.Width()) {
      q.StretchColumn(size->StretchColumn);
      stretched = true;
    }
    if ((q.ScrollBars() == fw::ssHorizontal || q.ScrollBars() == fw::ssBoth) && q.ScrollBarAlways == saNone &&
        q.HandleAllocated() && usable) {
      ShowScrollBar(q.Handle(), SB_HORZ, clientWidth < others + q.ColWidths(stretchCol));
    }
    if (stretched && q.ScrollBarAlways == saNone) {
      FireEvent(Completed(), q.OnResize, &q);
      return;
    }
  }
  q.TBaseGrid::WndProc(Message);
  if (stretched || inWMSize_) return;
  const FlagScope sizing(inWMSize_);
  q.SyncFlatVScrollBar();
  q.SyncFlatHScrollBar();
  q.FlatShowScrollBar(SB_HORZ, q.VisibleColCount() + q.FixedCols() < q.ColCount());
  q.FlatShowScrollBar(SB_VERT, q.VisibleRowCount() + q.FixedRows() < q.RowCount());
}

void TGridInput::WMTimer(fw::TMessage& Message) {
  Message.Result = 0;
  ++timerTicks_;
  if (q.Navigation()->AutoGotoIncremental()) q.EditPart().AgeLookupText(kLookupExpiryTicks);
  if (q.Hovering && q.HandleAllocated()) {
    POINT screen = fw::CursorPos();
    if (fw::WindowAtPoint(screen) == q.Handle()) {
      POINT client = screen;
      ::ScreenToClient(q.Handle(), &client);
      const fw::TRect area = q.ClientRect();
      if (client.x >= area.Left && client.x < area.Right && client.y >= area.Top && client.y < area.Bottom) {
        const fw::TGridCoord cell = q.MouseCoord(client.x, client.y);
        if (cell.X >= q.FixedCols() && cell.X < q.ColCount() && cell.Y >= q.FixedRows() && cell.Y < q.RowCount()) {
          if (q.CanFocus()) q.SetFocus();
          q.SetRow(cell.Y);
          q.SetCol(cell.X);
        }
      }
    }
  }
  if (!q.EnableBlink) return;
  PaintedMouse().BlinkOn = !PaintedMouse().BlinkOn;
  const auto repaintBlinking = [this](int col, int row) {
    if (col < 0 || row < 0 || col >= q.ColCount() || row >= q.RowCount()) return;
    std::string text = q.Cells(q.RealColIndex(col), row);
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    if (text.find("<BLI") != std::string::npos) q.RepaintCell(col, row);
  };
  const int lastRow = q.TopRow() + q.VisibleRowCount() - 1;
  for (int row = q.TopRow(); row <= lastRow; ++row) {
    for (int col = q.LeftCol(); col <= q.LeftCol() + q.VisibleColCount() + q.NumHiddenColumns() - 1; ++col) {
      repaintBlinking(col, row);
    }
  }
  for (int row = 0; row < q.FixedRows(); ++row) {
    for (int col = q.LeftCol(); col <= q.LeftCol() + q.VisibleColCount() - 1; ++col) repaintBlinking(col, row);
  }
  for (int col = 0; col < q.FixedCols(); ++col) {
    for (int row = q.TopRow(); row <= lastRow; ++row) repaintBlinking(col, row);
  }
}

void TGridInput::WMSetFocus(fw::TMessage& Message) {
  // The edit-link glue asks to pass over one focus change; the flag never outlives it.
  if (q.EditPart().TakeIgnoreSetFocus()) return;
  q.TBaseGrid::WndProc(Message);
  if (q.HasCheckBox(q.GetRealCol(), q.Row())) return;
  // Back from the rich-text editor: its value goes into the cell.
  if (q.EditPart().EndsOnGridFocus()) q.HideCellEditor();
  if (q.EditPart().OpenEditorOnFocus(reinterpret_cast<HWND>(Message.WParam))) {
    Message.Result = 0;
    return;
  }
  RepaintCurrentArea();
}

void TGridInput::RepaintCurrentArea() {
  // A merged current cell repaints its whole area, which RepaintCell takes from the area's base: the current
  // cell need not be the base (a heading merged from a fixed column holds the first normal cell), and
  // stepping the area's span from the current cell would run past the area and the grid.
  const fw::TPoint span = q.CellSpan(q.GetRealCol(), q.Row());
  if (span.X > 0 || span.Y > 0) q.RepaintCell(q.Col(), q.Row());
}

void TGridInput::WMKillFocus(fw::TMessage& Message) {
  if (q.EditPart().WritingBack()) {
    Message.Result = 1;
    return;
  }
  q.TBaseGrid::WndProc(Message);
  RepaintCurrentArea();
  // A pressed button of an HTML cell is drawn released once the focus goes.
  if (PaintedMouse().ControlButtonDown) {
    PaintedMouse().ControlButtonDown = false;
    RepaintCellIfValid(TDisplCell{q.DisplOf(q.EditPart().ControlCell().Col), q.EditPart().ControlCell().Row});
  }
}

void TVxStringGrid::DoEnter() {
  if (edit_->IgnoringEnter()) return;
  try {
    TBaseGrid::DoEnter();
    if (Options().Contains(fw::goEditing) || MouseActions()->RangeSelectAndEdit()) SelectCell(Col(), Row());
  } catch (...) {
    SaveEditOriginal(Col(), Row());
    throw;
  }
  // The check of the edit the focus came back from refused its value: the edit goes on with its texts from
  // before it (the cell may show the handler's correction, which is no value of the cell's yet).
  if (!edit_->CurrentCellEditPending()) SaveEditOriginal(Col(), Row());
}

void TVxStringGrid::DoExit() {
  if (!EditPart().WritingBack()) TBaseGrid::DoExit();
}

// An editor's change is stored into the current cell at once; true when the message ends here. The text
// editor's own notice ends here (it is handed back to the editor, which reports its change); any other
// control's notice goes on to it as every other notification does, whatever kind was edited before: an
// earlier text edit must not keep a later editor from hearing of its own typing. Only the open editor's own
// notice stores: an editor left a moment ago (the edit with a unit) may report a change after the next cell's
// editor opened, and storing that editor's text then would write its reading of the cell (a spin's 0, today's
// date) over a cell nobody changed.
bool TGridInput::StoreEditorChange(fw::TMessage& Message) {
  fw::TInplaceEdit* editor = q.InplaceEditor();
  const HWND control = reinterpret_cast<HWND>(Message.LParam);
  const bool redraw = editor != nullptr && editor->HandleAllocated();
  const bool fromTextEditor = redraw && control == editor->Handle();
  if (fromTextEditor) SendMessageA(control, WM_COMMAND, Message.WParam, Message.LParam);
  if (redraw) SendMessageA(editor->Handle(), WM_SETREDRAW, 0, 0);
  // A change made while the framework's press runs is the editor being filled for the click; so is one the
  // text editor's window reports while it takes the cell's text (before it knows what of it the window holds).
  if (q.Editing() && !InFrameworkPress() && !(fromTextEditor && editor->Filling())) {
    std::string text;
    fw::TWinControl* shown = q.EditPart().ChangedEditor(editor, text);
    // The spin and edit-button editors count once they are laid over the cell and filled.
    const bool ready = shown == editor || shown == q.EditPart().EditControl();
    const bool fromShown = shown != nullptr && shown->HandleAllocated() && control == shown->Handle();
    std::string held;
    q.GetCurrentCellRaw(held);
    // A spin's or edit-button editor's value unchanged since it opened is no value of the user's: back at its
    // reading of the cell (a spin's 0 for an empty cell, told again by an undo), it leaves the cell its own text.
    if (fromShown && ready && shown != editor && !q.EditPart().EditorValueChanged()) {
      q.EditPart().PutFoundTextBack();
    } else if (fromShown && ready && text != q.GetEditText(q.Col(), q.Row()) && text != held) {
      q.SetEditText(q.Col(), q.Row(), text);
      q.EditPart().NoteEditorTextStored(shown);
    }
  }
  if (redraw) SendMessageA(editor->Handle(), WM_SETREDRAW, 1, 0);
  return fromTextEditor;
}

// A row or column move ends when the system cancels the mouse mode: its pictures and arrows go with it.
void TGridInput::CancelMoveMode() {
  const bool moving = q.GridState() == fw::gsColMoving || q.GridState() == fw::gsRowMoving;
  if (!moving || !q.EnhRowColMove || fw::Screen->Cursor() != fw::crDrag) return;
  fw::Screen->SetCursor(fw::crDefault);
  HideDragVisuals();
  if (q.HandleAllocated()) KillTimer(q.Handle(), fw::TCustomGrid::kScrollTimer);
  q.SetGridState(fw::gsNormal);
}

void TGridInput::StartPan(fw::TMessage& Message) {
  panCursor_ = PanCursor(0, 0);
  panPrevCursor_ = ::SetCursor(panCursor_);
  panning_ = true;
  panTimerId_ = SetTimer(q.Handle(), kPanTimer, 10, nullptr);
  PaintedMouse().IntelliPanAnchor =
      fw::TPoint{static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam))};
  SetCapture(q.Handle());
  q.SetShowHint(false);
  q.DrawIntelliPanIcon();
}

void TGridInput::EndPan() {
  if (GetCapture() == q.Handle()) ReleaseCapture();
  KillTimer(q.Handle(), kPanTimer);
  panTimerId_ = 0;
  ::SetCursor(panPrevCursor_);
  q.SetShowHint(true);
  panning_ = false;
  q.RepaintIntelliPanIcon();
}

void TGridInput::PanTick() {
  POINT mouse = fw::CursorPos();
  ::ScreenToClient(q.Handle(), &mouse);
  const fw::TPoint anchor = PaintedMouse().IntelliPanAnchor;
  int dx = mouse.x < anchor.X - kPanDeadZone ? -1 : mouse.x > anchor.X + kPanDeadZone ? 1 : 0;
  int dy = mouse.y < anchor.Y - kPanDeadZone ? -1 : mouse.y > anchor.Y + kPanDeadZone ? 1 : 0;
  if (q.IntelliPan == ipHorizontal) dy = 0;
  if (q.IntelliPan == ipVertical) dx = 0;
  const int lastRow = q.RowCount() - q.FixedFooters() - 1;
  if (q.Row() < q.FixedRows()) q.SetRow(q.FixedRows());
  if (q.Row() > lastRow && lastRow >= q.FixedRows()) q.SetRow(lastRow);
  if (q.Col() > q.ColCount() - q.FixedRightCols() - 1) q.SetCol(q.ColCount() - q.FixedRightCols() - 1);
  if (q.Col() < q.FixedCols()) q.SetCol(q.FixedCols());
  if (q.MouseActions()->WheelAction() == waScroll) {
    if (dx == -1 && q.LeftCol() > q.FixedCols()) {
      q.RepaintIntelliPanIcon();
      q.SetLeftCol(q.LeftCol() - 1);
    } else if (dx == 1 && q.LeftCol() < q.ColCount() - q.VisibleColCount()) {
      q.RepaintIntelliPanIcon();
      q.SetLeftCol(q.LeftCol() + 1);
    }
    if (dy == -1 && q.TopRow() > q.FixedRows()) {
      q.RepaintIntelliPanIcon();
      q.SetTopRow(q.TopRow() - 1);
    } else if (dy == 1 && q.TopRow() < q.RowCount() - q.VisibleRowCount()) {
      q.RepaintIntelliPanIcon();
      q.SetTopRow(q.TopRow() + 1);
    }
  } else {
    if ((dx == -1 && q.Col() > q.FixedCols()) || (dx == 1 && q.Col() < q.ColCount() - q.FixedRightCols() - 1)) {
      const int col = q.Col() + dx;
      if (col < q.LeftCol() || col >= q.LeftCol() + q.VisibleColCount()) q.RepaintIntelliPanIcon();
      if (col >= q.FixedCols() && col <= q.ColCount() - 1) q.SetCol(col);
    }
    if ((dy == -1 && q.Row() > q.FixedRows()) || (dy == 1 && q.Row() < lastRow)) {
      const int row = q.Row() + dy;
      if (row < q.TopRow() || row >= q.TopRow() + q.VisibleRowCount()) q.RepaintIntelliPanIcon();
      if (row >= 0 && row <= q.RowCount() - 1) q.SetRow(row);
    }
  }
  ::SetCursor(dx == 0 && dy == 0 ? panCursor_ : PanCursor(dx, dy));
  q.DrawIntelliPanIcon();
}

}  // namespace ui
