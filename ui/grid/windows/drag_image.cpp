// The translucent picture of a cell range that follows the mouse while cells, columns or rows are dragged.
#include <windows.h>

#include <memory>
#include <utility>

#include "framework/controls/image.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/windows/no_active_form.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

constexpr BYTE kDragImageAlpha = 192;

}  // namespace

TNoActiveForm* TVxStringGrid::CreateDragImage(int left, int top, int right, int bottom) {
  // The whole grid, its border included, as the window shows it.
  auto picture = std::make_unique<fw::TBitmap>();
  picture->SetSize(Width(), Height());
  fw::TPoint clientOffset{0, 0};
  if (HandleAllocated()) {
    RECT window{};
    GetWindowRect(Handle(), &window);
    POINT origin{0, 0};
    ::ClientToScreen(Handle(), &origin);
    clientOffset = fw::TPoint{origin.x - window.left, origin.y - window.top};
    PaintTo(picture->Canvas()->Handle(), clientOffset.X, clientOffset.Y);
  }

  // Cell rectangles in the picture, one pixel up and left, so the copy below starts at the cell's own
  // first pixel and ends with its right and bottom grid line.
  fw::TRect first = CellRect(left, top).Offset(clientOffset.X - 1, clientOffset.Y - 1);
  fw::TRect second = CellRect(right, bottom).Offset(clientOffset.X - 1, clientOffset.Y - 1);
  if (second.Left < first.Left) std::swap(first, second);
  if (second.Bottom < first.Top) {
    std::swap(first.Top, second.Top);
    std::swap(first.Bottom, second.Bottom);
  }

  auto cells = std::make_unique<fw::TBitmap>();
  const int width = second.Right - first.Left + 1;
  const int height = second.Bottom - first.Top + 1;
  cells->SetSize(width, height);
  cells->Canvas()->CopyRect(fw::TRect{0, 0, width, height}, picture->Canvas(),
                            fw::TRect{first.Left + 1, first.Top + 1, second.Right + 2, second.Bottom + 2});
  fw::TCanvas* canvas = cells->Canvas();
  if (left == 0 && FixedCols() > 0 && Options().Contains(fw::goFixedVertLine)) {
    canvas->Pen()->SetColor(GridFixedLineColor());
    canvas->MoveTo(0, 0);
    canvas->LineTo(0, height);
  }
  if (top == 0 && FixedRows() > 0 && Options().Contains(fw::goFixedHorzLine)) {
    canvas->Pen()->SetColor(GridFixedLineColor());
    canvas->MoveTo(0, 0);
    canvas->LineTo(width, 0);
  }
  picture.reset();

  auto* form = fw::Create<TNoActiveForm>(this);
  try {
    form->SetBorderStyle(fw::bsNone);
    form->SetBounds(0, 0, width, height);
    form->SetFormStyle(fw::fsStayOnTop);
    auto* image = fw::Create<fw::TImage>(form);
    image->SetParent(form);
    image->SetAlign(fw::alClient);
    image->Picture()->SetBitmap(cells.get());
    form->SetAlphaBlendValue(kDragImageAlpha);
    form->SetAlphaBlend(true);
  } catch (...) {
    form->Free();
    throw;
  }
  return form;
}

}  // namespace ui
