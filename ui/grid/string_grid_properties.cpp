// The grid's published property writers and what each does beyond storing the value, with the small
// operations beside them: the selection with its header repaint, adding a row and the floating footer.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "ui/foundation/hint_info.h"
#include "ui/foundation/html_text_routines.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/settings/search_footer.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/windows/scroll_control.h"

namespace ui {

void TVxStringGrid::SetShowDesignHelper(bool value) {
  if (value == ShowDesignHelper) return;
  ShowDesignHelper = value;
  Invalidate();
}

// The grid keeps its own settings object and hands the value to its Assign, so showModified_ still
// points to the same object afterwards; the three setters below work the same way.
void TVxStringGrid::SetShowModified(TShowModified* value) { showModified_->Assign(value); }

void TVxStringGrid::SetOfficeHint(TVxHintInfo* value) { officeHint_->Assign(value); }

void TVxStringGrid::SetBalloon(TBalloonSettings* value) { balloon_->Assign(value); }

void TVxStringGrid::SetProgressAppearance(TGridProgressAppearance* value) { progressAppearance_->Assign(value); }

// There is no test for an equal value, so setting the same one again refreshes the bars. The field
// is stored first because the update is not handed the value.
void TVxStringGrid::SetScrollBarAlways(TScrollBarAlways value) {
  ScrollBarAlways = value;
  UpdateScrollBarsAlways(false);
}

void TVxStringGrid::SetRowIndicator(fw::TBitmap* value) {
  painter_->RowIndicatorSlot()->Assign(value);
  // Only the cell in column 0 of the current row is repainted, not the whole grid.
  RepaintCell(0, Row());
}

void TVxStringGrid::SetHighlightColor(fw::TColor value) {
  if (value == HighlightColor) return;
  HighlightColor = value;
  // Both colours go in one call, so each of the two setters passes its new value with the stored
  // other one; the field must be written before this line.
  SetHighlightColors(HighlightColor, HighlightTextColor);
  Invalidate();
}

void TVxStringGrid::SetHighlightTextColor(fw::TColor value) {
  if (value == HighlightTextColor) return;
  HighlightTextColor = value;
  SetHighlightColors(HighlightColor, HighlightTextColor);
  Invalidate();
}

void TVxStringGrid::SetAutoThemeAdapt(bool value) {
  if (value == AutoThemeAdapt) return;
  AutoThemeAdapt = value;
  // The footer follows in both directions, while the theme is applied and the grid repainted only
  // when adapting is switched on.
  SearchFooter()->SetAutoThemeAdapt(value);
  if (value) {
    ThemeChanged();
    Invalidate();
  }
  // Runs for on and off alike, but not while loading or before the window exists.
  if (HandleAllocated() && !Loading()) painter_->RegisterThemeWindow(value);
}

void TVxStringGrid::SetActiveCellShow(bool value) {
  ActiveCellShow = value;
  Invalidate();
}

void TVxStringGrid::SetActiveCellColor(fw::TColor value) {
  ActiveCellColor = value;
  Invalidate();
}

void TVxStringGrid::SetActiveCellColorTo(fw::TColor value) {
  ActiveCellColorTo = value;
  Invalidate();
}

void TVxStringGrid::SetActiveCellFont(fw::TFont* value) {
  activeCellFont_->Assign(value);
  Invalidate();
}

void TVxStringGrid::SetScrollColor(fw::TColor value) {
  ScrollColor = value;
  // The "not set" value is stored, but the flat bars keep the colour they were last given.
  if (value == kColorNotSet) return;
  const INT_PTR rgb = static_cast<INT_PTR>(fw::ColorToRGB(value));
  SetFlatScrollProp(WSB_PROP_VBKGCOLOR, rgb, true);
  SetFlatScrollProp(WSB_PROP_HBKGCOLOR, rgb, true);
}

void TVxStringGrid::SetScrollWidth(int value) {
  ScrollWidth = value;
  // One number serves both bars: the width of the vertical one and the height of the horizontal
  // one.
  SetFlatScrollProp(WSB_PROP_CXVSCROLL, value, true);
  SetFlatScrollProp(WSB_PROP_CYHSCROLL, value, true);
}

void TVxStringGrid::SetScrollProportional(bool value) {
  ScrollProportional = value;
  if (value) {
    UpdateVertScrollBar();
    UpdateHorzScrollBar();
    return;
  }
  // Switching off has bars to take down only when the flat ones are on and the scroll type is
  // ssNormal; otherwise storing the value is all that happens.
  if (!flatScrollBarsOn_ || scrollType_ != ssNormal) return;
  DoneFlatScrollBars();
  if (!HandleAllocated()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  // With SIF_PAGE alone, range and position stay as they are; a page of 0 makes Windows draw a
  // thumb of fixed size instead of a proportional one.
  info.fMask = SIF_PAGE;
  info.nPage = 0;
  ::SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  ::SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
}

namespace {

// Stores a changed value and repaints; an equal value does nothing.
template <class T, class TGrid>
void StoreAndRepaint(TGrid* grid, T& field, T value) {
  // T is deduced from the field and from the value, so both must have exactly the same type or the
  // call does not compile.
  if (field == value) return;
  field = value;
  grid->Invalidate();
}

}  // namespace

void TVxStringGrid::SetSelectionColorTo(fw::TColor value) { StoreAndRepaint(this, SelectionColorTo, value); }
void TVxStringGrid::SetSelectionMirrorColor(fw::TColor value) { StoreAndRepaint(this, SelectionMirrorColor, value); }
void TVxStringGrid::SetSelectionMirrorColorTo(fw::TColor value) {
  StoreAndRepaint(this, SelectionMirrorColorTo, value);
}
void TVxStringGrid::SetSelectionTextColor(fw::TColor value) { StoreAndRepaint(this, SelectionTextColor, value); }
void TVxStringGrid::SetSelectionColorMixer(bool value) { StoreAndRepaint(this, SelectionColorMixer, value); }
void TVxStringGrid::SetSelectionRectangle(bool value) { StoreAndRepaint(this, SelectionRectangle, value); }
void TVxStringGrid::SetSelectionResizer(bool value) { StoreAndRepaint(this, SelectionResizer, value); }

void TVxStringGrid::SetSelectionColorMixerFactor(int value) {
  if (value == SelectionColorMixerFactor) return;
  // The test above sees the value as given, the field gets the clamped one: 150 is stored as 100.
  SelectionColorMixerFactor = std::clamp(value, 0, 100);
  Invalidate();
}

void TVxStringGrid::SetShowSelection(bool value) {
  if (value == ShowSelection) return;
  ShowSelection = value;
  ShowSelectionFlag = value;
  Invalidate();
}

// The in-place text editor takes the limit when it is made or gains the focus, and at once when it exists.
void TVxStringGrid::SetMaxEditLength(int value) {
  edit_->SetMaxEditLength(value);
  // The cast gives null for a missing editor and for one of another class; the limit is then only
  // stored.
  if (auto* editor = dynamic_cast<TVxInplaceEdit*>(GetInplaceEditor())) editor->TakeEditLimit();
}

void TVxStringGrid::SetVAlignment(TVAlignment value) {
  VAlignment = value;
  switch (value) {
    case vtaCenter: painter_->SetVAlignmentFlag(DT_VCENTER); break;
    case vtaBottom: painter_->SetVAlignmentFlag(DT_BOTTOM); break;
    default: painter_->SetVAlignmentFlag(DT_TOP); break;
  }
  // Inside an update block the repaint is left out, but the painter already has the new flag for
  // its next paint.
  if (updateCount_ == 0) Invalidate();
}

void TVxStringGrid::SetAutoSize(bool value) {
  AutoSize = value;
  // Sizes the columns that are not fixed once, with 10 pixels extra: a column measured at 50 ends
  // at 60, if the width limits allow it. Switching off leaves the widths alone.
  if (value && !Loading()) AutoSizeColumns(false, 10);
}

void TVxStringGrid::SetFlat(bool value) {
  Flat = value;
  if (!Loading()) Invalidate();
}

void TVxStringGrid::SetSelection(const fw::TGridRect& rect) {
  TBaseGrid::SetSelection(rect);
  if (!ActiveCellShow) return;
  // Repainting the whole of row 0 and column 0 covers the headers of the old and the new
  // selection, so the old one need not be remembered.
  RepaintRow(0);
  RepaintCol(0);
}

void TVxStringGrid::AddRow() { model_->AddRowsAboveFooters(1); }

void TVxStringGrid::UpdateFloatingFooter() { RepaintFloatingFooter(); }

}  // namespace ui
