/*
 * Draws a flat, coloured frame and a combo-style drop-down button over what the framework's
 * date-time picker has already painted. WndProc lets the base handle each message first, then
 * repaints the button after WM_PAINT, the outline after WM_NCPAINT and the borders on mouse and
 * focus changes. These paths share the hover, focus and hot-button flags, which the mouse and
 * focus messages set and the drawing code reads. PaintButton and DrawBorders both end in
 * DrawBordersOn, which may narrow the clip of the DC it is given.
 */
#include "ui/controls/styled_date_time_picker.h"

#include "framework/controls/messages.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/controls/combo_frame_helpers.h"
#include "ui/foundation/style_detection.h"

namespace ui {

namespace {


void FillIn(HDC dc, const RECT& r, COLORREF color) {
  fw::GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FillRect(dc, &r, brush.Get());
}

}  // namespace

TAsgDateTimePicker::TAsgDateTimePicker(fw::TComponent* AOwner) : fw::TDateTimePicker(AOwner) {
  SetDoubleBuffered(true);
  SetParentCtl3D(false);
  SetCtl3D(true);
  ButtonWidth = GetSystemMetrics(SM_CXVSCROLL) + 2;
  IsWinXP = IsWinXPOrLater();
  const std::int32_t version = GetFileVersion("COMCTL32.DLL");
  // The major version sits in the high word: 0x00060010 gives 6 and passes, 0x00050052 gives 5 and
  // does not. The test for -1 must stay, since its high word would read as 65535 and pass.
  comCtl6_ = version != -1 && ((static_cast<std::uint32_t>(version) >> 16) & 0xFFFF) > 5;
}

std::uint32_t TAsgDateTimePicker::GetVersionNr() const { return MakeVersionNr(1, 0, 0, 0); }

void TAsgDateTimePicker::SetBorderStyle(std::uint8_t value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  Invalidate();
}

void TAsgDateTimePicker::SetBorderColor(fw::TColor value) {
  if (borderColor_ == value) return;
  borderColor_ = value;
  Invalidate();
}

void TAsgDateTimePicker::SetMetroLook(bool value) {
  if (metroLook_ == value) return;
  metroLook_ = value;
  Invalidate();
}

bool TAsgDateTimePicker::MetroActive() const {
  return metroLook_ && !ComponentState().Contains(fw::csDesigning);
}

bool TAsgDateTimePicker::ThemesActive() const { return ComboThemesActive(comCtl6_); }

bool TAsgDateTimePicker::IsActiveControl() { return IsActiveControlOf(this); }

void TAsgDateTimePicker::PaintButton(HDC dc) {
  const fw::TRect client = ClientRect();
  if (Kind() != fw::dtkTime) {
    if (IsWinVistaOrLater() && comCtl6_ && ThemesActive()) {
      // With a 17 pixel scroll bar ButtonWidth is 19, so in a client area 200 wide this strip runs
      // from 166 to 200, against 179 to 198 in the other branch.
      const RECT strip{client.Right - ButtonWidth - 15, 1, client.Right, client.Height()};
      FillIn(dc, strip, fw::ColorToRGB(Color()));
    } else {
      const RECT strip{client.Right - ButtonWidth - 2, 4, client.Right - 2, client.Height() - 4};
      FillIn(dc, strip, fw::ColorToRGB(Color()));
    }
    RECT button = WindowAtOrigin(Handle());
    button.left = client.Width() - ButtonWidth + 2;
    InflateRect(&button, -1, -1);
    TComboButtonLook look;
    TakeButtonColors(look, *this);
    look.Enabled = Enabled();
    look.Hot = buttonHot_;
    look.MouseDown = AnyMouseButtonDown();
    look.DroppedDown = DroppedDown();
    look.Themed = ThemesActive();
    look.PickerGeometry = true;
    DrawComboButton(dc, Handle(), button, look);
    // Takes the button, from x 177 in the same example, out of the clip so that the frame drawn
    // next cannot paint over it.
    ExcludeClipRect(dc, client.Width() - ButtonWidth - 4, 0, client.Width() + 2, client.Height());
  }
  DrawBordersOn(dc);
}

void TAsgDateTimePicker::DrawBorders() {
  if (!HandleAllocated()) return;
  fw::WholeWindowDC dc(Handle());
  if (dc.Get() != nullptr) DrawBordersOn(dc.Get());
}

void TAsgDateTimePicker::DrawBordersOn(HDC dc) {
  // Tested here too, because mouse and focus messages come through DrawBorders without asking
  // whether MetroLook is on.
  if (!MetroActive()) return;
  if (Enabled() && !IsComboColorSet(borderColor_) && !IsComboColorSet(FocusBorderColor)) return;
  TComboFrameLook look;
  look.Enabled = Enabled();
  look.ComCtl6 = comCtl6_;
  look.DisabledBorder = DisabledBorder;
  look.BorderColor = borderColor_;
  look.FocusBorderColor = FocusBorderColor;
  look.Focused = hasFocus_;
  look.Hot = FocusBorder && (mouseInControl_ || IsActiveControl());
  look.Outer = fw::ColorToRGB(Parent() != nullptr ? Parent()->Color() : Color());
  look.Inner = fw::ColorToRGB(Color());
  look.ButtonWidth = ButtonWidth;
  RECT inner{};
  DrawComboFrame(dc, WindowAtOrigin(Handle()), look, inner);
  if (IsWinXP && ThemesActive()) return;
  const fw::TRect client = ClientRect();
  // Keeps the edge or fill below on the rim of the button: at width 200 and ButtonWidth 19 the
  // area from 185 to 196 is left as it is.
  ExcludeClipRect(dc, client.Width() - ButtonWidth + 4, 4, client.Width() - 4, client.Height() - 4);
  RECT r = WindowAtOrigin(Handle());
  r.left = client.Width() - ButtonWidth - 2;
  InflateRect(&r, -2, -2);
  const bool active = ComponentState().Contains(fw::csDesigning) ? Enabled() : (mouseInControl_ || IsActiveControl());
  if (active) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | (DroppedDown() ? BF_FLAT : 0));
  } else {
    InflateRect(&r, 0, -1);
    r.right -= 1;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  }
  ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
}

bool TAsgDateTimePicker::BordersWanted() {
  const bool focused = HandleAllocated() && GetFocus() == Handle();
  // Two cases ask for borders: a disabled, themed picker with DisabledBorder off, or a set focus
  // colour while the picker has the focus or a border colour too. A border colour alone is not
  // enough.
  return (!Enabled() && ThemesActive() && !DisabledBorder) ||
         (IsComboColorSet(FocusBorderColor) && (focused || IsComboColorSet(borderColor_)));
}

void TAsgDateTimePicker::PaintNonClient() {
  if (!MetroActive() || !HandleAllocated()) return;
  if (!Ctl3D() && IsComboColorSet(borderColor_)) {
    fw::WholeWindowDC dc(Handle());
    if (dc.Get() == nullptr) return;
    const int w = Width();
    const int h = Height();
    COLORREF outline = fw::ColorToRGB(borderColor_);
    // With style 0 the outline takes the parent's brush colour and blends in. The border colour
    // itself is used when that does not apply and the common controls are older than 6.
    if (borderStyle_ == 0 && Parent() != nullptr) {
      outline = fw::ColorToRGB(Parent()->Brush()->Color());
    } else if (comCtl6_) {
      outline = kEditorDisabledBorder;
    }
    {
      fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, outline));
      fw::SelectedObject selected(dc.Get(), pen.Get());
      // LineTo leaves out its end point, so the last stroke stops short of (0, h - 1); the first
      // stroke, which starts one pixel lower at h, has already covered that corner.
      MoveToEx(dc.Get(), 0, h, nullptr);
      LineTo(dc.Get(), 0, 0);
      LineTo(dc.Get(), w - 1, 0);
      LineTo(dc.Get(), w - 1, h - 1);
      LineTo(dc.Get(), 0, h - 1);
    }
    if (borderStyle_ <= 1 && Parent() != nullptr) {
      const COLORREF innerColor = borderStyle_ == 1 ? fw::ColorToRGB(Parent()->Color()) : outline;
      fw::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, innerColor));
      fw::SelectedObject selected(dc.Get(), pen.Get());
      MoveToEx(dc.Get(), 1, h - 2, nullptr);
      LineTo(dc.Get(), 1, 1);
      LineTo(dc.Get(), w - 1, 1);
    }
  }
  if (BordersWanted()) DrawBorders();
}

void TAsgDateTimePicker::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TDateTimePicker::MouseMove(Shift, X, Y);
  // Both ends are excluded: at width 200 and ButtonWidth 19 the button is hot from x 182 to 199.
  const bool hot = Width() - ButtonWidth < X && X < Width();
  if (hot != buttonHot_) {
    buttonHot_ = hot;
    Invalidate();
  }
}

void TAsgDateTimePicker::WndProc(fw::TMessage& Message) {
  const bool designing = ComponentState().Contains(fw::csDesigning);
  switch (Message.Msg) {
    case WM_PAINT: {
      fw::TDateTimePicker::WndProc(Message);
      if (!MetroActive() || !IsWinVistaOrLater()) return;
      HDC given = reinterpret_cast<HDC>(Message.WParam);
      if (given != nullptr) {
        // PaintButton leaves its clip exclusions in the DC, so a caller's DC gets its state back
        // afterwards.
        const fw::SavedDCState saved(given);
        PaintButton(given);
        return;
      }
      fw::WholeWindowDC dc(Handle());
      if (dc.Get() != nullptr) PaintButton(dc.Get());
      return;
    }
    case WM_NCPAINT:
      fw::TDateTimePicker::WndProc(Message);
      PaintNonClient();
      return;
    case fw::CM_CTL3DCHANGED:
      fw::TDateTimePicker::WndProc(Message);
      Invalidate();
      return;
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
      fw::TDateTimePicker::WndProc(Message);
      if (Enabled() && !designing) {
        mouseInControl_ = Message.Msg == fw::CM_MOUSEENTER;
        DrawBorders();
      }
      // Mouse moves stop once the pointer is outside, so MouseMove could not clear the flag
      // itself.
      if (Message.Msg == fw::CM_MOUSELEAVE) buttonHot_ = false;
      if (IsWinXP) Invalidate();
      return;
    case fw::CM_ENTER:
    case fw::CM_EXIT:
      fw::TDateTimePicker::WndProc(Message);
      if (!designing) {
        hasFocus_ = Message.Msg == fw::CM_ENTER;
        DrawBorders();
      }
      return;
    default:
      fw::TDateTimePicker::WndProc(Message);
      return;
  }
}

}  // namespace ui
