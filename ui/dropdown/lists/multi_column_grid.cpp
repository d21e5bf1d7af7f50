// The multi-column drop-down's list grid: construction, the cell drawing, the keys, the wheel and the
// mouse presses and releases that pick a row.
#include "ui/dropdown/lists/multi_column_grid.h"

#include <windows.h>

#include "framework/controls/control_types.h"
#include "framework/controls/draw_text.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/foundation/cell_grid_lines.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

// The header's gradient bands.
constexpr int kHeaderGradientSteps = 80;

UINT AlignmentFormat(fw::TAlignment Alignment) {
  switch (Alignment) {
    case fw::taRightJustify: return DT_RIGHT;
    case fw::taCenter: return DT_CENTER;
    default: return DT_LEFT;
  }
}


}  // namespace

// The one fixed row is the header, which PaintCell recognises by gdFixed. With no fixed columns, a
// grid column index is also the index into the columns and into an item's lines.
TMultiColumnGrid::TMultiColumnGrid(fw::TComponent* AOwner)
    : fw::TStringGrid(AOwner), TMultiColumnLook(this, 0x808080, 0) {
  SetFixedRows(1);
  SetFixedCols(0);
  fw::TGridOptions options = Options();
  options.Include(fw::goHorzLine);
  options.Include(fw::goRowSelect);
  options.Exclude(fw::goRangeSelect);
  options.Exclude(fw::goDrawFocusSelected);
  SetOptions(options);
  // PaintCell or the drop-down's drawing handler paints the whole cell, so the framework must not
  // put its own background and text there first.
  SetDefaultDrawing(false);
  SetParentCtl3D(false);
  SetCtl3D(false);
  // This calls the class's own setter, which zeroes gridLineWidth_ along with the framework's
  // width, so the field has to be set after it.
  SetGridLineWidth(0);
  SetBorderStyle(fw::bsNone);
  // The lines this grid draws itself are one pixel wide; the framework's stay at 0.
  gridLineWidth_ = 1;
}

TMultiColumnGrid::~TMultiColumnGrid() = default;

void TMultiColumnGrid::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  // The notification lets Notification clear images_ when the list is destroyed; without it the
  // pointer would dangle.
  if (Value != nullptr) Value->FreeNotification(this);
}

void TMultiColumnGrid::SetGridLineWidth(int Value) {
  gridLineWidth_ = Value;
  // The qualified call reaches the framework's setter; an unqualified one would call this method
  // again without end.
  fw::TStringGrid::SetGridLineWidth(0);
  Invalidate();
}

void TMultiColumnGrid::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TStringGrid::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == images_ && !ComponentState().Contains(fw::csDestroying)) {
    images_ = nullptr;
  }
}

// Enter and a mouse release both end here. While the list is in use OnSelect leads to the
// drop-down's RowPicked, which reads ConfirmFlag, so the flag must be set before this call.
void TMultiColumnGrid::DoSelect() {
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

// ---- keys, wheel and mouse ----

void TMultiColumnGrid::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      // Without these codes a dialog's keyboard navigation would take the arrows and Tab before
      // the list saw them.
      Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
      return;
    case WM_MOUSEWHEEL:
      // The list turns its own rows before the pop-up around it sees the wheel.
      Message.Result = Perform(fw::CM_MOUSEWHEEL, Message.WParam, Message.LParam);
      return;
    default:
      break;
  }
  fw::TStringGrid::Dispatch(Message);
}

void TMultiColumnGrid::WndProc(fw::TMessage& Message) {
  // Tab never reaches the list's key events: it is the drop-down's key, leaving the open pop-up.
  if (Message.Msg == WM_KEYDOWN && Message.WParam == VK_TAB) {
    if (dropDown_ != nullptr) {
      WORD key = VK_TAB;
      dropDown_->DropDownFormKeyDown(key, fw::KeyboardShiftState());
    }
    // Tab is consumed even when no drop-down is attached, and since KeyDown is not reached the
    // confirm flag stays as it was.
    return;
  }
  fw::TStringGrid::WndProc(Message);
}

void TMultiColumnGrid::KeyDown(WORD& Key, fw::TShiftState Shift) {
  confirmFlag_ = true;
  if (Shift.Contains(fw::ssAlt) && (Key == VK_UP || Key == VK_DOWN)) {
    // Alt with Up or Down goes to the edit instead of the base class, so the list's row does not
    // move.
    if (dropDown_ != nullptr && dropDown_->HandleAllocated()) SendMessageA(dropDown_->Handle(), WM_KEYDOWN, Key, 0);
    return;
  }
  fw::TStringGrid::KeyDown(Key, Shift);
  // The base takes Key by reference and runs first, so a Key it changes to something else no
  // longer picks.
  if (Key == VK_RETURN) DoSelect();
}

// The base call moves the row while wheelFlag_ is on, so RowSelected returns early and ItemIndex
// stays. With ItemIndex 2 the list stands on row 3; a step to row 4 leaves ItemIndex at 2. The
// cleared confirm flag keeps HideDropDown from taking row 4 afterwards.
bool TMultiColumnGrid::DoMouseWheelDown(fw::TShiftState Shift, fw::TPoint MousePos) {
  const FlagScope wheel(wheelFlag_);
  confirmFlag_ = false;
  return fw::TStringGrid::DoMouseWheelDown(Shift, MousePos);
}

bool TMultiColumnGrid::DoMouseWheelUp(fw::TShiftState Shift, fw::TPoint MousePos) {
  const FlagScope wheel(wheelFlag_);
  confirmFlag_ = false;
  return fw::TStringGrid::DoMouseWheelUp(Shift, MousePos);
}

void TMultiColumnGrid::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  confirmFlag_ = true;
  fw::TStringGrid::MouseDown(Button, Shift, X, Y);
}

void TMultiColumnGrid::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TStringGrid::MouseUp(Button, Shift, X, Y);
  // The release position only decides whether there is a pick; RowPicked takes the grid's current
  // row. With five items RowCount is 6, so rows 1 to 5 pick and the header, row 0, does not.
  const int row = MouseCoord(X, Y).Y;
  if (row >= FixedRows() && row <= RowCount() - 1) DoSelect();
}

// ---- drawing ----

void TMultiColumnGrid::DrawCell(int ACol, int ARow, const fw::TRect& ARect, fw::TGridDrawState AState) {
  // A handler that ran replaces PaintCell entirely, so background, grid lines and the
  // OnDropDownGetItemText call are skipped too.
  if (dropDown_ != nullptr &&
      dropdown::FireEvent(dropdown::Completed(), dropDown_->OnDropDownDrawItem, dropDown_, ACol, ARow, Canvas(), ARect))
    return;
  PaintCell(ACol, ARow, ARect, AState);
}

void TMultiColumnGrid::PaintCell(int ACol, int ARow, const fw::TRect& ARect, fw::TGridDrawState AState) {
  fw::TCanvas* canvas = Canvas();
  fw::TRect r{ARect.Left, ARect.Top, ARect.Left + ColWidths(ACol), ARect.Top + RowHeights(ARow)};
  // The cell's place in its row, for DrawSelectionBackground: 0 is a single column, 1 the first, 2
  // the last, 3 one between. Three columns give 1, 3, 2.
  int segment = 3;
  if (ColCount() == 1) {
    segment = 0;
  } else if (ACol == FixedCols()) {
    segment = 1;
  } else if (ACol == ColCount() - 1) {
    segment = 2;
  }

  std::string text = Cells(ACol, ARow);
  int imageIndex = -1;
  fw::TColor background = Color();
  fw::TAlignment alignment = fw::taLeftJustify;
  bool wrap = false;
  bool ellipsis = false;
  // A cell beyond the last column has no column object and falls back to the grid's colour, left
  // alignment and the header font.
  TDropDownColumn* column = ACol < columns_->Count() ? columns_->Items(ACol) : nullptr;
  if (column != nullptr) {
    background = column->Color();
    alignment = column->Alignment();
    wrap = column->Wordwrap();
    ellipsis = column->Ellipsis();
    canvas->SetFont(column->Font());
    TDropDownItems* items = dropDown_ != nullptr ? dropDown_->Items() : nullptr;
    // Row 3 reads item 2. The upper check matters because the row count dates from the last fill
    // while the items are read live and may have become fewer.
    if (ARow > 0 && items != nullptr && ARow - 1 < items->Count()) {
      const TDropDownItem* item = items->Items(ARow - 1);
      if (column->ColumnType() == ctImage) imageIndex = item->ImageIndex();
      if (item->HasLine(ACol)) text = item->Line(ACol);
    }
  } else {
    canvas->SetFont(headerFont_.get());
  }
  if (dropDown_ != nullptr)
    dropdown::FireEvent(dropdown::Completed(), dropDown_->OnDropDownGetItemText, dropDown_, ACol, ARow, text);

  const bool fixed = AState.Contains(fw::gdFixed);
  const bool selected = !fixed && AState.Contains(fw::gdSelected);
  if (fixed) {
    text = column != nullptr ? column->Header() : std::string();
    imageIndex = -1;
    if (headerColor_ != fw::clNone && headerColorTo_ != fw::clNone) {
      if (dropDown_ != nullptr) {
        dropDown_->DrawGradient(canvas, headerColor_, dropdown::gdVertical, r, kHeaderGradientSteps, headerColorTo_);
      } else {
        dropdown::DrawStepGradient(canvas, headerColor_, headerColorTo_, false, r, kHeaderGradientSteps);
      }
    } else {
      canvas->Brush()->SetColor(headerColor_);
      canvas->Brush()->SetStyle(fw::bsSolid);
      canvas->FillRect(r);
    }
  } else if (selected) {
    if (dropDown_ != nullptr) {
      dropDown_->DrawSelectionBackground(canvas, r, segment, background);
    } else {
      canvas->Brush()->SetColor(fw::clActiveCaption);
      canvas->FillRect(r);
    }
  } else {
    canvas->Brush()->SetColor(background);
    canvas->Brush()->SetStyle(fw::bsSolid);
    // Rectangle outlines with the pen, so the pen takes the fill colour to leave no visible frame.
    canvas->Pen()->SetColor(background);
    canvas->Pen()->SetWidth(1);
    canvas->Rectangle(r);
  }

  // The lines go over the background, which would otherwise cover them, and the content is then
  // inset to stay clear of them.
  DrawLines(r, fixed);

  // A 100 by 22 cell at 0,0 with one-pixel lines shrinks to 1,1,99,21. Text without an image then
  // runs from 3 to 97; a 16-pixel-wide image is drawn at 3 and moves the text start to 21.
  r = fw::TRect{r.Left + gridLineWidth_, r.Top + gridLineWidth_, r.Right - gridLineWidth_, r.Bottom - gridLineWidth_};
  fw::TRect textRect = r;
  fw::TCustomImageList* images = dropDown_ != nullptr ? dropDown_->Images() : nullptr;
  if (images != nullptr && imageIndex >= 0) {
    int y = r.Top;
    // Only an image lower than the cell is centred; a taller one starts at the top edge.
    if (images->Height() < r.Height()) y += (r.Height() - images->Height()) / 2;
    images->Draw(canvas, r.Left + 2, y, imageIndex);
    textRect.Left += images->Width() + 4;
  } else {
    textRect.Left += 2;
  }
  // This comes after the image so that a cell with an image and no text still shows it.
  if (text.empty()) return;
  // The text keeps off the cell's right edge too, and wrapped lines, which are not centred, off its top.
  textRect.Right -= 2;
  if (wrap) textRect.Top += 2;
  // An opaque text background would paint boxes over the gradient or the selection.
  SetBkMode(canvas->Handle(), TRANSPARENT);
  if (fixed) {
    canvas->SetFont(headerFont_.get());
  } else if (selected && dropDown_ != nullptr) {
    canvas->Font()->SetColor(dropDown_->SelectionTextColor());
  }
  UINT format = DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS | AlignmentFormat(alignment);
  // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text starts at the top;
  // DT_EDITCONTROL leaves out a last line that fits only in part.
  format |= wrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
  if (ellipsis) format |= DT_END_ELLIPSIS;
  fw::DrawCanvasText(canvas, text, textRect, format);
}

void TMultiColumnGrid::DrawLines(const fw::TRect& R, bool Fixed) {
  // The lines use this grid's own width, because the framework's is held at 0.
  const TCellGridLines lines{fixedLineColor_, lineColor_, gridLineWidth_, Options(), UseRightToLeftAlignment()};
  DrawCellGridLines(Canvas(), R, Fixed, lines);
}

}  // namespace ui
