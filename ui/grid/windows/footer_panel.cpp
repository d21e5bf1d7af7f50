// The floating footer's panel: painting by footer style, the template's column tags, hints by column and
// clicks passed on to the grid.
#include "ui/grid/windows/footer_panel.h"

#include <algorithm>

#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/forms/application.h"
#include "framework/rtl/intconv.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr fw::TColor kWhite = 0xFFFFFF;
constexpr fw::TColor kGrey = 0x808080;

void Line(fw::TCanvas* canvas, fw::TColor color, int x1, int y1, int x2, int y2) {
  canvas->Pen()->SetColor(color);
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

}  // namespace

TFooterPanel::TFooterPanel(fw::TComponent* AOwner)
    : fw::TCustomPanel(AOwner), grid_(dynamic_cast<TVxStringGrid*>(AOwner)) {
  if (grid_ == nullptr) fw::RaiseInvalidCast();
  SetAlign(fw::alBottom);
  // The panel takes no room until CreateWnd reads the footer's settings.
  SetHeight(0);
  SetBorderWidth(0);
}

void TFooterPanel::CreateWnd() {
  fw::TCustomPanel::CreateWnd();
  TFloatingFooter* footer = grid_->FloatingFooter();
  SetHeight(footer != nullptr && footer->Visible() ? footer->Height() : 0);
  // Fired last, so the handler finds the panel with its window made and its height set.
  FireEvent(Completed(), grid_->OnCreatedFloatingFooter, grid_);
}

// Columns scrolled out between the fixed ones and LeftCol are left out. With two fixed columns of
// 20, seven columns of which the others are 50 wide, and LeftCol 5, the result is 40 + 100 = 140.
// The sum is not cut to the client width.
int TFooterPanel::PaintedWidth() const {
  int width = 0;
  for (int col = 0; col < grid_->FixedCols(); ++col) width += grid_->ColWidths(col);
  for (int col = grid_->LeftCol(); col < grid_->ColCount(); ++col) width += grid_->ColWidths(col);
  return width;
}

std::optional<TDisplCol> TFooterPanel::ColumnAt(int x) {
  // Right to left the columns are painted mirrored within the panel: x is taken back to the painted order.
  if (grid_->UseRightToLeftAlignment()) x = ClientWidth() - 1 - x;
  int left = 0;
  // Tests x against one column and then moves left past it, so it has to be called in painted
  // order. With widths 30 and 50, x = 30 misses the first column (0 to 29) and hits the second (30
  // to 79). A column of width 0 is never hit.
  const auto hit = [&](int col) {
    const int width = grid_->ColWidths(col);
    const bool found = x >= left && x < left + width;
    left += width;
    return found;
  };
  for (int col = 0; col < grid_->FixedCols(); ++col) {
    if (hit(col)) return TDisplCol{col};
  }
  for (int col = grid_->LeftCol(); col < grid_->ColCount(); ++col) {
    if (hit(col)) return TDisplCol{col};
  }
  return std::nullopt;
}

// The events name the real column of the footer column under x (as every event of the grid does); -1 for none.
int TFooterPanel::RealColumnAt(int x) {
  const std::optional<TDisplCol> col = ColumnAt(x);
  return col ? grid_->RealOf(*col).Index() : -1;
}

fw::TRect TFooterPanel::Mirrored(const fw::TRect& r) {
  if (!grid_->UseRightToLeftAlignment()) return r;
  const int width = ClientWidth();
  // The two edges trade places so that Left stays the smaller one: in a client width of 200, 10 to
  // 60 becomes 140 to 190.
  return fw::TRect{width - r.Right, r.Top, width - r.Left, r.Bottom};
}

std::string TFooterPanel::FillTemplate(const std::string& text) const {
  std::string result;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t tag = text.find("<#", pos);
    const std::size_t close = tag == std::string::npos ? std::string::npos : text.find('>', tag + 2);
    if (close == std::string::npos) {
      result += text.substr(pos);
      return result;
    }
    result += text.substr(pos, tag - pos);
    std::int32_t col = 0;
    // In "Sum <#2>" tag is 4 and close is 7, so the number is the single character at 6. A
    // negative number adds nothing, like a tag that is no number. The scan runs over the template
    // and not over the result, so a tag inside a cell's text is not replaced in turn.
    if (fw::TryStrToInt(text.substr(tag + 2, close - tag - 2), col) && col >= 0)
      result += grid_->GetCellEx(col, grid_->Row());
    pos = close + 1;
  }
}

void TFooterPanel::Paint() {
  // Taken over at every paint, so the panel follows a change of the grid's reading direction.
  SetBiDiMode(grid_->BiDiMode());
  TFloatingFooter* footer = grid_->FloatingFooter();
  int width = ClientWidth();
  switch (footer->FooterStyle()) {
    case fsFixedLastRow:
      grid_->FollowFooterFigures();
      width = PaintedWidth();
      PaintFooterRow(width);
      break;
    case fsColumnPreview:
    case fsCustomPreview:
      width = PaintedWidth();
      PaintPreview(width);
      break;
    case fsCustomPaint:
      FireEvent(Completed(), grid_->OnFooterPaint, this, footer->Column(), Canvas(), Mirrored(ClientRect()));
      break;
  }
  // Drawn after the content, so it lies on top of the first pixel row. Its length is the client
  // width for fsCustomPaint and the painted columns' width for the other styles.
  if (footer->BorderColor() != kColorNotSet) Line(Canvas(), footer->BorderColor(), 0, 0, width, 0);
}

// Shows the grid's last row as the footer in two passes over the same columns: first the grid
// lines of all columns, then each cell's background and content between those lines.
void TFooterPanel::PaintFooterRow(int width) {
  fw::TCanvas* canvas = Canvas();
  TVxStringGrid* grid = grid_;
  const int height = ClientHeight();
  const int row = grid->RowCount() - 1;
  canvas->Brush()->SetColor(grid->FloatingFooter()->Color());
  canvas->FillRect(Mirrored(fw::TRect{0, 0, width, height}));
  // What is left beyond the last column takes the grid's own colour, so the footer seems to end
  // with its columns.
  canvas->Brush()->SetColor(grid->Color());
  canvas->FillRect(Mirrored(fw::TRect{width, 0, ClientWidth(), height}));

  const bool vertLines = grid->Options().Contains(fw::goFixedVertLine);
  const bool horzLines = grid->Options().Contains(fw::goFixedHorzLine);
  const TGridLook look = grid->Look();
  const bool raisedLook = (look == glSoft || look == glNRV || look == glXP || look == glVista) && !grid->Flat;

  // The columns in footer order: the fixed ones, then those from LeftCol.
  std::vector<int> columns;
  for (int col = 0; col < grid->FixedCols(); ++col) columns.push_back(col);
  for (int col = grid->LeftCol(); col < grid->ColCount(); ++col) columns.push_back(col);
  const auto scrolling = [&](int col) { return col >= grid->FixedCols(); };

  int x = 0;
  for (int col : columns) {
    // The column's last pixel: x = 40 and a width of 50 give 89, and the next column starts at 90.
    const int right = x + grid->ColWidths(col) - 1;
    // Each edge is mirrored as a rectangle one pixel wide, whose Left is then the pixel to draw on
    // in both reading directions. In a client width of 200, pixel 89 becomes the rectangle 110 to
    // 111 and the line goes to 110; mirroring the bare number would give 111, one pixel off.
    const fw::TRect leftEdge = Mirrored(fw::TRect{x, 0, x + 1, height});
    if (vertLines && raisedLook) Line(canvas, kWhite, leftEdge.Left, 0, leftEdge.Left, height);
    const fw::TRect rightEdge = Mirrored(fw::TRect{right, 0, right + 1, height});
    const fw::TRect top = Mirrored(fw::TRect{x, 0, right + 1, 1});
    if (horzLines) Line(canvas, grid->GridLineColor(), top.Left, 0, top.Right, 0);
    if (vertLines) {
      // Scrolling columns get a grey separator except in the glVista look; fixed columns use the
      // grid's line colour in every look.
      const fw::TColor color = scrolling(col) && look != glVista ? kGrey : grid->GridLineColor();
      Line(canvas, color, rightEdge.Left, 0, rightEdge.Left, height);
    }
    x = right + 1;
  }

  x = 0;
  // Leaves pixel row 0 to the horizontal line of the first pass.
  const int top = horzLines ? 1 : 0;
  for (int col : columns) {
    const int realCol = grid->DisplToRealCol(col);
    // Right is exclusive and one less than the column's width, which keeps the separator visible:
    // x = 40 and width 50 fill pixels 40 to 88 and leave 89 to the line.
    fw::TRect r{x, top, x + grid->ColWidths(col) - 1, height};
    if (grid->IsMergedCell(realCol, row)) r.Right = x + grid->CellRectEx(col, row).Width() - 1;
    if (raisedLook && horzLines) ++r.Left;
    const fw::TRect shown = Mirrored(r);
    if (scrolling(col)) {
      if (grid->OnGetCellColor) {
        fw::TBrush brush;
        fw::TFont font;
        // The handler gets a brush and a font of its own, so it can't disturb the canvas.
        // kColorNotSet going in means that a brush it leaves alone fills nothing.
        brush.SetColor(kColorNotSet);
        font.Assign(grid->Font());
        FireEvent(Completed(), grid->OnGetCellColor, grid, row, realCol, fw::TGridDrawState{fw::gdFixed}, &brush,
                  &font);
        if (brush.Color() != kColorNotSet) {
          canvas->Brush()->SetColor(brush.Color());
          canvas->FillRect(shown);
        }
      }
      // Filled after the event's colour, so the cell's own brush colour wins when both are set.
      const fw::TColor cellColor = grid->GetCellBrushColor(realCol, row);
      if (cellColor != kColorNotSet) {
        canvas->Brush()->SetColor(cellColor);
        canvas->FillRect(shown);
      }
    }
    // Backgrounds are filled for covered cells of a merged range too, but content is painted for
    // its base cell alone.
    if (grid->IsBaseCell(realCol, row)) {
      // A handler replaces the built-in drawing in the scrolling columns; fixed columns go through
      // PaintCellContent even when one is set.
      if (scrolling(col) && grid->OnFooterPaint) {
        FireEvent(Completed(), grid->OnFooterPaint, this, realCol, canvas, shown);
      } else {
        grid->PaintCellContent(canvas, col, row, shown, fw::TGridDrawState{fw::gdFixed});
      }
    }
    x = r.Right + 1;
  }
}

void TFooterPanel::PaintPreview(int width) {
  fw::TCanvas* canvas = Canvas();
  TVxStringGrid* grid = grid_;
  TFloatingFooter* footer = grid->FloatingFooter();
  const int height = ClientHeight();
  const fw::TRect area = Mirrored(fw::TRect{0, 0, width, height});
  canvas->Brush()->SetColor(footer->Color());
  canvas->FillRect(area);
  // White on the left and top with grey on the bottom and right makes the panel look raised. The
  // content gets the rectangle one pixel further in, which leaves this frame free.
  Line(canvas, kWhite, area.Left, area.Bottom - 1, area.Left, area.Top);
  Line(canvas, kWhite, area.Left, area.Top, area.Right - 1, area.Top);
  Line(canvas, kGrey, area.Left, area.Bottom - 1, area.Right - 1, area.Bottom - 1);
  Line(canvas, kGrey, area.Right - 1, area.Bottom - 1, area.Right - 1, area.Top - 1);
  const fw::TRect framed{area.Left + 1, area.Top + 1, area.Right - 1, area.Bottom - 1};

  // The colour belongs to the grid itself and is changed just while the content is drawn. Both
  // ways out have to put it back, since an event handler may throw and the grid would then go on
  // painting selected text with the value 0.
  const fw::TColor selectionText = grid->SelectionTextColor;
  grid->SelectionTextColor = 0;
  try {
    if (footer->FooterStyle() == fsColumnPreview) {
      if (grid->OnFooterPaint) {
        FireEvent(Completed(), grid->OnFooterPaint, this, footer->Column(), canvas, framed);
      } else if (grid->Row() >= 0 && grid->Row() < grid->RowCount()) {
        // With no normal row left the current row is parked outside the grid: there is no cell to preview.
        grid->PaintCellContent(canvas, footer->Column(), grid->Row(), framed, fw::TGridDrawState{});
      }
    } else {
      THTMLTextParams params;
      // The cell texts are put in before the HTML is laid out, so they flow and wrap as part of
      // the template.
      params.Text = FillTemplate(footer->CustomTemplate());
      params.Bounds = fw::TRect{framed.Left, framed.Top + 2, framed.Right, framed.Bottom};
      params.LinkColor = grid->URLColor;
      params.WordWrap = grid->EnhTextSize;
      params.ThemeWindow = grid->HandleAllocated() ? grid->Handle() : nullptr;
      params.BiDiMode = grid->UseRightToLeftAlignment() ? 1 : 0;
      canvas->SetFont(grid->Font());
      DrawHTMLText(canvas, params);
    }
  } catch (...) {
    grid->SelectionTextColor = selectionText;
    throw;
  }
  grid->SelectionTextColor = selectionText;
  canvas->Brush()->SetColor(grid->Color());
  canvas->FillRect(Mirrored(fw::TRect{width, 0, ClientWidth(), height}));
}

void TFooterPanel::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_HINTSHOW: {
      auto* info = reinterpret_cast<fw::THintInfo*>(Message.LParam);
      const int col = info != nullptr ? RealColumnAt(info->CursorPos.X) : -1;
      // The handler writes the hint text straight into the hint info. The row it is told is the
      // grid's last one, whatever the footer style.
      if (info != nullptr && col >= 0) FireEvent(Completed(), grid_->OnGridHint, grid_, grid_->RowCount() - 1, col,
                                                 info->HintStr);
      // Remembered so that MouseMove can tell when the pointer has left the column this hint
      // belongs to.
      lastHintColumn_ = ShowHint() ? col : -1;
      // A result of 0 lets the hint appear and 1 holds it back. The message is answered here and
      // does not reach the base class.
      Message.Result = ShowHint() ? 0 : 1;
      return;
    }
    case fw::CM_MOUSELEAVE:
      // With -1, MouseMove cancels nothing until another hint has been asked for.
      lastHintColumn_ = -1;
      break;
    default:
      break;
  }
  fw::TCustomPanel::Dispatch(Message);
}

void TFooterPanel::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomPanel::MouseMove(Shift, X, Y);
  const int col = RealColumnAt(X);
  // One panel covers many columns, so moving between them does not end the hint by itself.
  // Cancelling it makes room for the next column's text. Beyond the last column col is -1, which
  // also stops further cancelling.
  if (ShowHint() && lastHintColumn_ != -1 && col != lastHintColumn_) {
    if (fw::Application != nullptr) fw::Application->CancelHint();
    lastHintColumn_ = col;
  }
}

void TFooterPanel::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomPanel::MouseUp(Button, Shift, X, Y);
  FireEvent(Completed(), grid_->OnClick, grid_);
  // Both events fire for whichever button was released, and the column is -1 when the release is
  // beyond the last column.
  FireEvent(Completed(), grid_->OnClickCell, grid_, grid_->RowCount() - 1, RealColumnAt(X));
}

}  // namespace ui
