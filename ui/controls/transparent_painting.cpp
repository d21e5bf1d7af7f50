/*
 * Makes a windowed control look see-through by having its parent paint into the control's DC.
 * PaintParentImage does the work, and the other functions prepare for it: one narrows the clip,
 * one routes WM_PAINT through an off-screen bitmap, and one hooks the message method of check
 * boxes, radio buttons and group boxes. The parent is asked by direct calls, so it paints at once,
 * inside the control's own painting.
 */
#include "ui/controls/transparent_painting.h"

#include <algorithm>
#include <memory>

#include "framework/controls/group_box.h"
#include "framework/controls/messages.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/gdi_handles.h"

namespace ui {

void PaintParentImage(fw::TWinControl* Control, HDC DC) {
  fw::TWinControl* parent = Control->Parent();
  if (parent == nullptr || DC == nullptr) return;
  const int saved = SaveDC(DC);
  const bool parentBuffered = parent->DoubleBuffered();
  parent->SetDoubleBuffered(false);
  try {
    POINT origin{};
    GetWindowOrgEx(DC, &origin);
    // For a control at (30, 20) and a window origin of (0, 0) the new origin is (30, 20), so the
    // parent's point (30, 20) lands on the DC's top left.
    SetWindowOrgEx(DC, origin.x + Control->Left(), origin.y + Control->Top(), nullptr);
    parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC));
    parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC));
    parent->PaintControls(DC, nullptr);
  } catch (...) {
    // The parent may throw while painting; the DC and its DoubleBuffered flag must be put back
    // before the exception goes on.
    RestoreDC(DC, saved);
    parent->SetDoubleBuffered(parentBuffered);
    throw;
  }
  RestoreDC(DC, saved);
  parent->SetDoubleBuffered(parentBuffered);
}

void PaintParentImageInRegion(fw::TWinControl* Control, HDC DC, HRGN Region) {
  if (DC == nullptr || Region == nullptr) return;
  const fw::SavedDCState state(DC);
  // The region is in logical client coordinates; the clip is kept in device coordinates.
  POINT viewport{};
  POINT window{};
  GetViewportOrgEx(DC, &viewport);
  GetWindowOrgEx(DC, &window);
  // A copy is moved, so the caller's region keeps its place. With a viewport origin of (10, 5) and
  // a window origin of (0, 0), a region starting at (0, 0) moves to (10, 5).
  const fw::GdiObject<HRGN> clip(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(clip.Get(), Region, nullptr, RGN_COPY);
  OffsetRgn(clip.Get(), viewport.x - window.x, viewport.y - window.y);
  ExtSelectClipRgn(DC, clip.Get(), RGN_AND);
  PaintParentImage(Control, DC);
}

void PaintTransparently(fw::TWinControl* Control, fw::TMessage& Message,
                        const std::function<void(fw::TMessage&)>& Inherited) {
  HDC given = reinterpret_cast<HDC>(Message.WParam);
  if (given != nullptr) PaintParentImage(Control, given);
  if (!Control->DoubleBuffered() || given != nullptr || !Control->HandleAllocated()) {
    Inherited(Message);
    return;
  }
  const fw::TRect client = Control->ClientRect();
  // Opened before the empty check, because a WM_PAINT that does not validate the window would keep
  // coming back.
  const fw::PaintSession paint(Control->Handle());
  if (client.IsEmpty()) return;
  HDC screen = GetDC(nullptr);
  fw::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, client.Width(), client.Height()));
  ReleaseDC(nullptr, screen);
  fw::MemoryDC memory(paint.DC());
  const fw::SelectedObject selected(memory.Get(), bitmap.Get());
  Control->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()));
  fw::TMessage inner{WM_PAINT, reinterpret_cast<WPARAM>(memory.Get()), 0, 0};
  // Recurses one level: the message now carries a DC, so the call paints the parent, runs
  // Inherited and returns.
  PaintTransparently(Control, inner, Inherited);
  BitBlt(paint.DC(), 0, 0, client.Width(), client.Height(), memory.Get(), 0, 0, SRCCOPY);
}

void ShowParentImageBehind(fw::TWinControl* Control) {
  auto* group = dynamic_cast<fw::TCustomGroupBox*>(Control);
  if (group != nullptr) group->SetParentBackground(true);
  // The brush answered last: the control fills with it after the answer, so it lives until the next one.
  auto brush = std::make_shared<fw::GdiObject<HBRUSH>>();
  const fw::TControl::TWndMethod inherited = Control->WindowProc();
  Control->SetWindowProc([Control, inherited, brush, isGroup = group != nullptr](fw::TMessage& Message) {
    const bool colour = Message.Msg == fw::CN_CTLCOLORSTATIC || Message.Msg == fw::CN_CTLCOLORBTN;
    const bool erase = isGroup && Message.Msg == WM_ERASEBKGND && Message.WParam != 0;
    if (!(colour || erase) || Control->Parent() == nullptr) {
      inherited ? inherited(Message) : Control->WndProc(Message);
      return;
    }
    const auto dc = reinterpret_cast<HDC>(Message.WParam);
    if (erase) {
      PaintParentImage(Control, dc);
      Message.Result = 1;
      return;
    }
    RECT client{};
    GetClientRect(Control->Handle(), &client);
    // At least 1, since both sizes serve as divisors below.
    const int width = std::max<int>(client.right, 1);
    const int height = std::max<int>(client.bottom, 1);
    fw::MemoryDC memory(dc);
    // Made to match dc rather than memory, because a new memory DC holds a monochrome bitmap.
    fw::GdiObject<HBITMAP> image(CreateCompatibleBitmap(dc, width, height));
    {
      const fw::SelectedObject selected(memory.Get(), image.Get());
      PaintParentImage(Control, memory.Get());
    }
    *brush = fw::GdiObject<HBRUSH>(CreatePatternBrush(image.Get()));
    // The pattern starts at the control's top left wherever the DC puts it.
    POINT origin{0, 0};
    LPtoDP(dc, &origin, 1);
    // The remainder keeps the sign of the origin: -15 at width 40 gives -15, and adding 40 brings
    // it to 25, within the pattern.
    SetBrushOrgEx(dc, ((origin.x % width) + width) % width, ((origin.y % height) + height) % height, nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, fw::ColorToRGB(Control->Font()->Color()));
    Message.Result = reinterpret_cast<LRESULT>(brush->Get());
  });
}

}  // namespace ui
