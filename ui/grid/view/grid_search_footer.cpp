// TVxStringGrid: the search footer's bar. UpdateSearchFooter carries the footer's settings into the bar, its
// close button and accelerators run, and the grid keeps its last row above a visible bar. The bar's find and
// highlight are the model's (model/search_bar_find.cpp).
#include <windows.h>

#include "framework/controls/accelerators.h"
#include "framework/rtl/ansicase.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/model/grid_footers.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/settings/grid_button.h"
#include "ui/grid/settings/grid_check_box.h"
#include "ui/grid/windows/search_panel.h"

namespace ui {

namespace {

// Settings flow one way, from the footer object to the bar held by the model, and
// UpdateSearchFooter is the step that copies them. The two row functions measure the last row
// against the same limit, the client height less the bar's height plus 2. Closing the bar and its
// accelerator keys go through the footer object too, so that object, not the bar, decides what is
// shown.
constexpr int kSearchBarHeight = 32;

}  // namespace

// False also when no bar is shown, so it does not by itself mean that the bar covers the last row.
// With a client height of 400 and a bar of 32 the limit is 370, and a last row ending at 369 fits.
bool TVxStringGrid::LastRowFitsAboveSearchFooter() {
  if (!SearchFooterVisible(*this) || model_->SearchPanel() == nullptr) return false;
  if (TopRow() + VisibleRowCount() < RowCount() - 1) return false;
  return CellRect(0, RowCount() - 1).Bottom < ClientHeight() - model_->SearchPanel()->Height() + 2;
}

void TVxStringGrid::ScrollAboveSearchFooter() {
  if (!SearchFooterVisible(*this) || model_->SearchPanel() == nullptr) return;
  const int panel = model_->SearchPanel()->Height();
  // When one default row and the bar fill the client area, no scrolling can make room.
  if (DefaultRowHeight() + panel >= ClientHeight()) return;
  while (CellRect(0, RowCount() - 1).Bottom > ClientHeight() - panel + 2 && Row() < RowCount() &&
         TopRow() < RowCount()) {
    const int top = TopRow();
    SetTopRow(top + 1);
    // A top row that did not move means the grid can scroll no further; without this exit the loop
    // would not end.
    if (TopRow() == top) break;
  }
}

// Writes to the footer's settings, from where UpdateSearchFooter carries the colours to the bar.
// The look presets call it.
void TGridPainter::SetSearchFooterColors(fw::TColor color, fw::TColor colorTo) {
  if (q.SearchFooter() == nullptr) return;
  q.SearchFooter()->SetColor(color);
  q.SearchFooter()->SetColorTo(colorTo);
}

void TVxStringGrid::SearchFooterClose(fw::TObject*) {
  // The event comes first, so its handler still finds the footer visible; the footer is hidden
  // afterwards whatever the handler did.
  FireEvent(Completed(), OnSearchFooterClose, this);
  SearchFooter()->SetVisible(false);
}

void TVxStringGrid::UpdateSearchFooter(fw::TObject*) {
  if (Loading() || model_->SearchPanel() == nullptr || SearchFooter() == nullptr) return;
  TSearchFooter* footer = SearchFooter();
  TSearchPanel* bar = model_->SearchPanel();
  // Must run before the bar takes the footer's visibility: a bar still visible under a footer
  // already hidden is how closing is noticed, and after the copy the two would agree.
  if ((bar->HighlightDown() && bar->Visible() && !footer->Visible()) || footer->AlwaysHighLight()) {
    UnHighlightInGrid(false);
  }
  bar->SetColor(footer->Color());
  bar->SetColorTo(footer->ColorTo());
  bar->SetVisible(footer->Visible());
  bar->FindNextCaption = footer->FindNextCaption();
  bar->FindPrevCaption = footer->FindPrevCaption();
  bar->HighlightCaption = footer->HighLightCaption();
  bar->MatchCaseCaption = footer->MatchCaseCaption();
  bar->HintClose = footer->HintClose();
  bar->HintFindNext = footer->HintFindNext();
  bar->HintFindPrev = footer->HintFindPrev();
  bar->HintHighlight = footer->HintHighlight();
  bar->Font()->Assign(footer->Font());
  bar->ApplyTexts();

  if (bar->SearchEdit() != nullptr) {
    TVxGridButton* buttons[] = {bar->ForwardButton(), bar->BackwardButton(), bar->HighlightButton(),
                                bar->CloseButton()};
    const TControlStyle style = ControlLook()->ControlStyle();
    for (TVxGridButton* button : buttons) {
      // Theme adaption wins over the control style. The flat style leaves AutoXPStyle as it was,
      // while the last two branches set it both ways.
      if (AutoThemeAdapt) {
        button->SetAutoThemeAdapt(true);
        button->SetFlat(true);
      } else if (style == TControlStyle::csFlat) {
        button->SetFlat(true);
      } else if (style == TControlStyle::csWinXP || style == TControlStyle::csTheme) {
        button->AutoXPStyle = true;
        button->SetFlat(false);
      } else {
        button->AutoXPStyle = false;
        button->SetFlat(false);
      }
    }
    bar->HighlightButton()->SetVisible(footer->ShowHighLight());
    bar->CloseButton()->SetVisible(footer->ShowClose());
    bar->MatchCaseBox()->SetVisible(footer->ShowMatchCase());
    bar->MatchCaseBox()->SetTransparent(true);
    bar->BackwardButton()->SetVisible(footer->ShowFindPrev());
    bar->ForwardButton()->SetVisible(footer->ShowFindNext());
    // With the highlight button hidden the check box moves 95 to the left, from 425 to 330.
    bar->MatchCaseBox()->SetLeft(bar->Place(footer->ShowHighLight() ? 425 : 330, bar->MatchCaseBox()->Width()));
    // Reads the visibility set just above, so it has to follow it; a hidden button gets height 0.
    for (TVxGridButton* button : {bar->ForwardButton(), bar->BackwardButton(), bar->HighlightButton()}) {
      button->SetHeight(button->Visible() ? 23 : 0);
    }
    bar->MatchCaseBox()->SetHeight(bar->MatchCaseBox()->Visible() ? 18 : 0);
  }
  bar->SetHeight(footer->Visible() ? kSearchBarHeight : 0);
  // Comes after the height is set, because the scrolling measures the bar: with the old height of
  // 0 the last row would stay underneath.
  if (footer->Visible()) ScrollAboveSearchFooter();
}

// Returns true only when a key was used up. With an empty search text the key is left to others, a
// hidden button's accelerator is not tried, and find next wins if both captions share a key.
bool TGridPainter::SearchFooterDialogChar(fw::TMessage& Message) {
  TSearchPanel* bar = q.Model().SearchPanel();
  if (!SearchFooterVisible(q) || bar == nullptr || bar->SearchEdit() == nullptr) return false;
  const std::string text = bar->SearchEdit()->Text();
  if (text.empty()) return false;
  if (q.SearchFooter()->ShowFindNext() && fw::IsAccel(Message.WParam, q.SearchFooter()->FindNextCaption())) {
    q.SearchFooterFindNext(&q);
  } else if (q.SearchFooter()->ShowFindPrev() && fw::IsAccel(Message.WParam, q.SearchFooter()->FindPrevCaption())) {
    q.SearchFooterFindPrev(&q);
  } else {
    return false;
  }
  Message.Result = 1;
  return true;
}

}  // namespace ui
