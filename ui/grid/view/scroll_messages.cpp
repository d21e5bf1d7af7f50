// The grid's own handling of the scroll messages around the framework's: scroll hints, live scrolling
// while the thumb is dragged, the in-cell scroll bar, the search footer at the bottom and the fixed
// background picture; and the dialog code the grid asks for.
#include <windows.h>

#include "framework/controls/scroll_bar.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/intconv.h"
#include "framework/services/cursorpos.h"
#include "framework/graphics/bitmap.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/background.h"
#include "ui/grid/windows/html_hint_window.h"

namespace ui {

namespace {

// The steps of the in-cell scroll bar.
constexpr int kCellScrollLine = 10;
constexpr int kCellScrollPage = 100;
// The widest a scroll hint is measured at, and its distance right of the mouse cursor.
constexpr int kScrollHintWidth = 100;
constexpr int kScrollHintOffset = 10;

int ScrollCode(const fw::TMessage& Message) { return LOWORD(Message.WParam); }
// The upper 16 bits are read as a signed number: 0xFFFF comes out as -1.
int ThumbPos(const fw::TMessage& Message) { return static_cast<short>(HIWORD(Message.WParam)); }

// The line (column or row) a thumb position over 0..127 stands for.
int LineOfThumb(int pos, int count, int visible, int fixed) {
  return MulDiv(pos, count - visible - fixed, 127) + fixed;
}

}  // namespace

// The painter's handlers pass these messages on through TBaseGrid::Dispatch by its qualified name;
// a call to this override from there would come straight back to them.
void TVxStringGrid::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_HSCROLL: painter_->WMHScroll(Message); return;
    case WM_VSCROLL: painter_->WMVScroll(Message); return;
    case WM_GETDLGCODE: painter_->WMGetDlgCode(Message); return;
    default:
      TBaseGrid::Dispatch(Message);
  }
}

void TGridPainter::ShowScrollHint(const std::string& text, int number) {
  std::string hint = text;
  // The event fires even when there is no hint window, and before the text is measured, so the
  // size is taken from the text as it stands after the handler ran.
  FireEvent(Completed(), q.OnScrollHint, &q, number, hint);
  THTMLHintWindow* window = scrollHintWindow_;
  if (window == nullptr) return;
  const fw::TRect size = window->CalcHintRect(kScrollHintWidth, hint, nullptr);
  window->SetColor(q.HintColor);
  const POINT cursor = fw::CursorPos();
  window->ActivateHint(fw::Bounds(cursor.x + kScrollHintOffset, cursor.y, size.Width(), size.Height()), hint);
  scrollHintShown_ = true;
}

void TGridPainter::HideScrollHint() {
  if (scrollHintWindow_ != nullptr) scrollHintWindow_->ReleaseHandle();
  scrollHintShown_ = false;
}

// Gives the cells under the fixed picture, or all -1 when there is no picture or it is not fixed.
// The picture keeps its pixel place, so the same corners name other cells after a scroll; callers
// take the range before scrolling and hand it to RepaintFixedBackground afterwards.
fw::TGridRect TGridPainter::FixedBackgroundCells() {
  TBackGround* back = q.BackGround();
  fw::TBitmap* bitmap = back->Bitmap();
  if (bitmap->Empty() || back->Display() != bdFixed) return fw::TGridRect{-1, -1, -1, -1};
  const fw::TGridCoord topLeft = q.MouseCoord(back->Left(), back->Top());
  const fw::TGridCoord bottomRight = q.MouseCoord(back->Left() + bitmap->Width(), back->Top() + bitmap->Height());
  return fw::TGridRect{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void TGridPainter::RepaintFixedBackground(const fw::TGridRect& before, bool thumbTracking) {
  if (thumbTracking) return;
  const fw::TGridRect after = FixedBackgroundCells();
  if (before.Left == after.Left && before.Top == after.Top && before.Right == after.Right &&
      before.Bottom == after.Bottom) {
    return;
  }
  // A corner outside the cells gives no range to repaint.
  const auto repaint = [this](const fw::TGridRect& cells) {
    if (cells.Left >= 0 && cells.Top >= 0 && cells.Right >= 0 && cells.Bottom >= 0) q.InvalidateGridRect(cells);
  };
  // Both ranges need painting: the cells that lay under the picture and the ones that lie under it
  // now.
  repaint(before);
  repaint(after);
}

void TGridPainter::HideEditorOverCheckBox() {
  if (!q.EditorMode()) return;
  switch (q.GetCellType(q.GetRealCol(), q.Row())) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox: q.HideEditor(); break;
    default:
      break;
  }
}

void TGridPainter::WMHScroll(fw::TMessage& Message) {
  const int code = ScrollCode(Message);
  int pos = ThumbPos(Message);
  if (q.ScrollHints == shHorizontal || q.ScrollHints == shBoth) {
    if (code == SB_ENDSCROLL) HideScrollHint();
    if (code == SB_THUMBTRACK) {
      const int col = LineOfThumb(pos, q.ColCount(), q.VisibleColCount(), q.FixedCols());
      ShowScrollHint("Col : " + fw::IntToStr(col), col);
    }
  }
  // The flat bars' thumb takes part of the range: its position is brought back onto 0..127.
  if (q.FlatScrollBarsOn() && code == SB_THUMBPOSITION && q.ColCount() > 0) {
    // With 4 of 16 columns visible, n is 32 and the thumb's positions end at 96, so 96 becomes 96
    // * 127 / 96 = 127. An n of 128 would divide by zero and is skipped.
    const int n = static_cast<int>(fw::Round(q.VisibleColCount() * 128.0 / q.ColCount()));
    if (n != 128) {
      pos = static_cast<int>(fw::Round(pos * 127.0 / (128 - n)));
      // The message is rewritten too, so that the framework scrolls to the same position as the
      // target worked out here.
      Message.WParam = MAKEWPARAM(code, static_cast<WORD>(pos));
    }
  }
  const int target = LineOfThumb(pos, q.ColCount(), q.VisibleColCount(), q.FixedCols());
  if (code == SB_THUMBTRACK && q.ScrollSynch) q.SetLeftCol(target);

  // This has to be read before the framework scrolls, as the comparison afterwards needs the old
  // range.
  const fw::TGridRect background = FixedBackgroundCells();
  // Without fixed columns, a thumb target at or past the current column brings that column to the
  // left edge or out of view, so its editor is closed before the scroll.
  if (q.FixedCols() == 0 && target >= q.Col()) q.HideCellEditor();
  q.TBaseGrid::Dispatch(Message);
  RepaintFixedBackground(background, code == SB_THUMBTRACK);
  if (code == SB_ENDSCROLL) {
    if (q.UseRightToLeftAlignment() && q.Model().MergedColumns()->Count() > 0) q.Invalidate();
    if (q.ColCount() == 1) q.RepaintCol(0);
  }
  q.SyncFlatHScrollBar();
  q.SyncFlatVScrollBar();
  HideEditorOverCheckBox();
  q.RepaintFloatingFooter();
}

// Returns true for any message from the in-cell bar, even if its position stays the same, so that
// WMVScroll does not scroll the grid as well. A zero LParam means the window's own bar.
bool TGridPainter::CellScrollBarMessage(fw::TMessage& Message) {
  fw::TScrollBar* bar = cellScrollBar_;
  if (bar == nullptr || Message.LParam == 0 || !bar->HandleAllocated() ||
      reinterpret_cast<HWND>(Message.LParam) != bar->Handle()) {
    return false;
  }
  bar->Perform(Message.Msg, Message.WParam, Message.LParam);
  // The old position is read after the bar has handled the message, so only a step still to be
  // made here counts as a change.
  const int old = bar->Position();
  int pos = old;
  switch (ScrollCode(Message)) {
    // Line steps stop at the bar's ends: from 6 with a minimum of 0, a line up gives max(-4, 0) =
    // 0.
    case SB_LINEUP: pos = std::max(pos - kCellScrollLine, bar->Min()); break;
    case SB_LINEDOWN: pos = std::min(pos + kCellScrollLine, bar->Max()); break;
    case SB_PAGEUP: pos -= kCellScrollPage; break;
    case SB_PAGEDOWN: pos += kCellScrollPage; break;
    case SB_THUMBTRACK: pos = ThumbPos(Message); break;
    default: break;
  }
  if (pos != old) {
    bar->SetPosition(pos);
    Message.Result = 1;
    const TRealCell cell = mouse_.CellScrollBarCell;
    // The position is stored as read back from the bar, under the real column; the repaint needs
    // the displayed column instead.
    q.SetScrollBarPosition(cell.Col.Index(), cell.Row.Index(), bar->Position());
    q.RepaintCell(q.DisplOf(cell.Col).Index(), cell.Row.Index());
    FireEvent(Completed(), q.OnScrollCell, &q, cell.Col.Index(), cell.Row.Index(), bar->Position(), bar->Min(),
              bar->Max());
  }
  return true;
}

void TGridPainter::WMVScroll(fw::TMessage& Message) {
  if (CellScrollBarMessage(Message)) return;
  const int code = ScrollCode(Message);
  const int row = LineOfThumb(ThumbPos(Message), q.RowCount(), q.VisibleRowCount(), q.FixedRows());
  if (q.ScrollHints == shVertical || q.ScrollHints == shBoth) {
    if (code == SB_ENDSCROLL) HideScrollHint();
    if (code == SB_THUMBTRACK) ShowScrollHint("Row : " + fw::IntToStr(row), row);
  }
  if (code == SB_THUMBTRACK && q.ScrollSynch) q.SetTopRow(row);

  const fw::TGridRect background = FixedBackgroundCells();
  const bool searchFooter = SearchFooterVisible(q);
  // Taken before the framework scrolls, because the line-up case below asks where the grid stood
  // then. With 100 rows and 20 visible, a top row of 80 is at the end.
  const bool atEnd = q.TopRow() + q.VisibleRowCount() >= q.RowCount();
  // With the last row already clear of the search footer there is nothing further to show, so the
  // message ends here and the framework does not scroll.
  if (searchFooter && (code == SB_ENDSCROLL || code == SB_LINEDOWN) && atEnd && q.LastRowFitsAboveSearchFooter()) {
    Message.Result = 1;
  } else {
    q.TBaseGrid::Dispatch(Message);
    if (searchFooter) {
      // Leaving the end moves one row further up than the framework's own step.
      if (code == SB_LINEUP && atEnd) q.SetTopRow(q.TopRow() - 1);
      // The top row is asked for again, since the framework may just have reached the end and
      // atEnd still describes the earlier state.
      if ((code == SB_ENDSCROLL || code == SB_LINEDOWN) && q.TopRow() + q.VisibleRowCount() >= q.RowCount()) {
        q.ScrollAboveSearchFooter();
      }
    }
  }
  RepaintFixedBackground(background, code == SB_THUMBTRACK);
  q.SyncFlatHScrollBar();
  q.SyncFlatVScrollBar();
  HideEditorOverCheckBox();
}

void TGridPainter::WMGetDlgCode(fw::TMessage& Message) {
  q.TBaseGrid::Dispatch(Message);
  // The framework answers first and the flag is added to its result, keeping the keys it asked
  // for. DLGC_WANTCHARS makes a dialog send typed characters to the grid even when editing is off.
  if (q.Navigation()->AutoGotoWhenSorted() || !q.Options().Contains(fw::goEditing)) Message.Result |= DLGC_WANTCHARS;
}

}  // namespace ui
