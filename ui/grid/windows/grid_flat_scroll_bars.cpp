// The grid's thin layer over the common controls' flat scroll bars. Every call looks its function up
// again and does nothing without it; all but the set-up need the flat state on.
#include <windows.h>
#include <commctrl.h>

#include "ui/grid/string_grid.h"
#include "ui/grid/windows/flat_scroll_bar_lookup.h"
#include "ui/grid/windows/flat_scroll_bar_style.h"

namespace ui {

namespace {

FARPROC FindInComCtl(const char* name) {
  // Asking for the module this way adds no reference to it, so a function found here is usable
  // only while something else keeps the library loaded.
  HMODULE comctl = ::GetModuleHandleA("comctl32.dll");
  return comctl == nullptr ? nullptr : ::GetProcAddress(comctl, name);
}

template <class TFunction>
TFunction FlatScrollBarFunction(const char* name) {
  // Nothing checks the cast: the type named by the caller must match the function's parameters and
  // calling convention. A null lookup stays null, which is what the callers test.
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(FlatScrollBarProc(name)));
}

using TInitializeFlatSB = BOOL(WINAPI*)(HWND);
using TUninitializeFlatSB = HRESULT(WINAPI*)(HWND);
using TFlatSBSetScrollInfo = int(WINAPI*)(HWND, int, LPSCROLLINFO, BOOL);
using TFlatSBSetScrollProp = BOOL(WINAPI*)(HWND, UINT, INT_PTR, BOOL);
using TFlatSBShowScrollBar = BOOL(WINAPI*)(HWND, int, BOOL);

bool ShowsVertical(fw::TScrollStyle bars) { return bars == fw::ssVertical || bars == fw::ssBoth; }
bool ShowsHorizontal(fw::TScrollStyle bars) { return bars == fw::ssHorizontal || bars == fw::ssBoth; }

// The window's own range, page, position and track position of the bar.
bool ReadScrollInfo(HWND window, int bar, SCROLLINFO& info) {
  // GetScrollInfo reads the size and the mask as input, so both must be filled in before the call.
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  return ::GetScrollInfo(window, bar, &info) != FALSE;
}

}  // namespace

fw::Service<FARPROC(const char*)> FlatScrollBarProc(&FindInComCtl);

// Without a window there is nothing to initialise; the window's creation does it.
void TVxStringGrid::InitFlatScrollBars() {
  if (!HandleAllocated()) return;
  auto initialize = FlatScrollBarFunction<TInitializeFlatSB>("InitializeFlatSB");
  // The flag records that the function was found, not what the call returned. The property, show
  // and sync methods below do nothing until it is set.
  flatScrollBarsOn_ = initialize != nullptr;
  if (initialize != nullptr) initialize(Handle());
}

void TVxStringGrid::DoneFlatScrollBars() {
  // Cleared before the window test, so the flat state ends even when there is no window to
  // release.
  flatScrollBarsOn_ = false;
  if (!HandleAllocated()) return;
  if (auto uninitialize = FlatScrollBarFunction<TUninitializeFlatSB>("UninitializeFlatSB")) uninitialize(Handle());
}

void TVxStringGrid::SetFlatScrollInfo(int bar, const SCROLLINFO& info, bool redraw) {
  if (!HandleAllocated()) return;
  // The system function takes a pointer to a writable structure, so it gets a copy and the
  // caller's stays untouched.
  SCROLLINFO copy = info;
  if (auto setInfo = FlatScrollBarFunction<TFlatSBSetScrollInfo>("FlatSB_SetScrollInfo"))
    setInfo(Handle(), bar, &copy, redraw);
}

void TVxStringGrid::SetFlatScrollProp(int index, INT_PTR value, bool redraw) {
  if (!flatScrollBarsOn_ || !HandleAllocated()) return;
  if (auto setProp = FlatScrollBarFunction<TFlatSBSetScrollProp>("FlatSB_SetScrollProp")) {
    setProp(Handle(), static_cast<UINT>(index), value, redraw);
  }
}

void TVxStringGrid::FlatShowScrollBar(int bar, bool show) {
  if (!flatScrollBarsOn_ || !HandleAllocated()) return;
  // A bar that the grid's ScrollBars setting leaves out is neither shown nor hidden here.
  if (bar == SB_HORZ && !ShowsHorizontal(ScrollBars())) return;
  if (bar == SB_VERT && !ShowsVertical(ScrollBars())) return;
  if (auto showBar = FlatScrollBarFunction<TFlatSBShowScrollBar>("FlatSB_ShowScrollBar")) showBar(Handle(), bar, show);
}

void TVxStringGrid::SyncFlatVScrollBar() {
  if (!ShowsVertical(ScrollBars()) || !flatScrollBarsOn_ || !HandleAllocated()) return;
  SCROLLINFO info{};
  // The window's standard scroll values are the source and the flat bar repeats them. If they
  // can't be read, the flat bar keeps what it had.
  if (ReadScrollInfo(Handle(), SB_VERT, info)) SetFlatScrollInfo(SB_VERT, info, true);
}

void TVxStringGrid::SyncFlatHScrollBar() {
  if (!ShowsHorizontal(ScrollBars()) || !flatScrollBarsOn_ || !HandleAllocated()) return;
  SCROLLINFO info{};
  if (ReadScrollInfo(Handle(), SB_HORZ, info)) SetFlatScrollInfo(SB_HORZ, info, true);
}

// The style goes first, then each bar is decided on its own and shown before its values are
// copied.
void TVxStringGrid::UpdateFlatScrollBars() {
  ApplyFlatScrollBarStyle(*this);
  // Fixed rows take up room but never scroll, so they are added to the visible ones. With 20 rows
  // and 1 fixed, 10 visible rows give 11 < 20 and the bar shows; 19 visible give 20 and it is
  // hidden. The count is taken from the base grid by name.
  if (VisibleRowCount() + TBaseGrid::FixedRows() < RowCount()) {
    FlatShowScrollBar(SB_VERT, true);
    SyncFlatVScrollBar();
  } else {
    FlatShowScrollBar(SB_VERT, false);
  }
  if (VisibleColCount() + TBaseGrid::FixedCols() < ColCount()) {
    FlatShowScrollBar(SB_HORZ, true);
    SyncFlatHScrollBar();
  } else {
    FlatShowScrollBar(SB_HORZ, false);
  }
}

}  // namespace ui
