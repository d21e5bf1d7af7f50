/*
 * Implements the single screen object, which mostly passes questions on to the system and to the
 * cursor and screen services. What it keeps itself is the font list, filled once on first use, and
 * the list of existing forms, which are not owned here. ActiveForm searches that form list for the
 * active window, while the cursor methods work on the shared overriding cursor and the registered
 * cursor numbers.
 */
#include "framework/forms/screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/controls/cursors.h"
#include "framework/forms/form.h"
#include "framework/menus/menu_font.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/cursorpos.h"
#include "framework/services/screenmetrics.h"

namespace fw {

namespace {

TScreen screenInstance;

// The nonzero result keeps the enumeration going.
int CALLBACK AddFontFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
  // Names starting with '@' are the vertical variants of the same families.
  if (font->lfFaceName[0] != '@') reinterpret_cast<TStringList*>(list)->Add(font->lfFaceName);
  return 1;
}

}  // namespace

TScreen* Screen = &screenInstance;

// The system reports a family once for each character set it supports; a sorted list that ignores
// duplicates keeps one entry for it.
TScreen::TScreen() : TComponent(nullptr) {
  fonts_.SetSorted(true);
  fonts_.SetDuplicates(dupIgnore);
}

int TScreen::Width() const { return ScreenSize().cx; }

int TScreen::Height() const { return ScreenSize().cy; }

TMonitor TScreen::MonitorFromPoint(TPoint Point) const {
  const MonitorArea area = NearestMonitor(Point.ToPOINT());
  return TMonitor{area.Handle, TRect::FromRECT(area.Bounds), TRect::FromRECT(area.WorkArea)};
}

HCURSOR TScreen::Cursors(TCursor Index) const { return CursorHandle(Index); }

void TScreen::SetCursors(TCursor Index, HCURSOR Handle) {
  RegisterApplicationCursor(Index, Handle);
  // A control showing that number shows the new cursor from the next mouse move on; the screen's own at once.
  if (Index == Cursor() && Cursor() != crDefault) ::SetCursor(CursorHandle(Cursor()));
}

void TScreen::LoadCursors(TCursor Index, HINSTANCE Module, const char* Name) {
  // With zero sizes and LR_DEFAULTSIZE the cursor is loaded at the system's cursor size.
  auto* cursor = static_cast<HCURSOR>(LoadImageA(Module, Name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
  if (cursor == nullptr) {
    // A numeric resource name is an integer in pointer form and must not be read as text; number
    // 101 gives "Cursor resource 101 not found".
    throw EResNotFound(IS_INTRESOURCE(Name)
                           ? "Cursor resource " + std::to_string(reinterpret_cast<uintptr_t>(Name)) + " not found"
                           : std::string("Cursor resource ") + Name + " not found");
  }
  SetCursors(Index, cursor);
}

int TScreen::PixelsPerInch() const {
  WindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

TStrings* TScreen::Fonts() {
  // Fonts installed after the first call do not appear, because the list is not read again.
  if (!fontsRead_) {
    WindowDC screen(nullptr);
    LOGFONTA wanted{};
    // Together with the zeroed face name this asks for the families of all character sets.
    wanted.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen.Get(), &wanted, &AddFontFamily, reinterpret_cast<LPARAM>(&fonts_), 0);
    fontsRead_ = true;
  }
  return &fonts_;
}

TFont* TScreen::MenuFont() { return SystemMenuFont(); }

void TScreen::SetCursor(TCursor value) {
  if (Cursor() == value) return;
  // Stored before the cursor is shown, so that Cursor() already answers with the new value when
  // windows handle later mouse messages.
  SetOverridingCursor(value);
  if (value != crDefault) {
    ::SetCursor(CursorHandle(value));
    return;
  }
  // Let the window under the mouse choose its cursor again.
  const POINT p = CursorPos();
  SetCursorPos(p.x, p.y);
}

// Forms behind the removed one move down an index; a form that is not listed changes nothing.
void TScreen::RemoveForm(TCustomForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

TCustomForm* TScreen::ActiveForm() const {
  const HWND active = GetActiveWindow();
  if (active == nullptr) return nullptr;
  for (TCustomForm* form : forms_) {
    // HandleAllocated is tested first, so a form without a window is not asked for its handle.
    if (form->HandleAllocated() && const_cast<TCustomForm*>(form)->Handle() == active) return form;
  }
  return nullptr;
}

TWinControl* TScreen::ActiveControl() const { return FindControl(GetFocus()); }

}  // namespace fw
