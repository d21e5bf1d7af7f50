/*
 * Holds the search footer's construction, its copying and the two setters kept out of the header.
 * Both copying and setting end in the same Changed call.
 */
#include "ui/grid/settings/search_footer.h"

namespace ui {

TSearchFooter::TSearchFooter() : font_(std::make_unique<fw::TFont>()) {}

TSearchFooter::~TSearchFooter() = default;

// LastSearch, AutoThemeAdapt and OnChange are not copied, so the target keeps its own search text
// and handler.
void TSearchFooter::Assign(fw::TPersistent* Source) {
  auto* src = dynamic_cast<TSearchFooter*>(Source);
  if (src == nullptr) return;
  // Copied field by field, then one change report: the bar is refreshed once.
  visible_ = src->visible_;
  autoSearch_ = src->autoSearch_;
  alwaysHighLight_ = src->alwaysHighLight_;
  color_ = src->color_;
  colorTo_ = src->colorTo_;
  // Assigns into the owned font, so the two footers never share one.
  font_->Assign(src->font_.get());
  findNextCaption_ = src->findNextCaption_;
  findPrevCaption_ = src->findPrevCaption_;
  highLightCaption_ = src->highLightCaption_;
  matchCaseCaption_ = src->matchCaseCaption_;
  hintClose_ = src->hintClose_;
  hintFindNext_ = src->hintFindNext_;
  hintFindPrev_ = src->hintFindPrev_;
  hintHighlight_ = src->hintHighlight_;
  showClose_ = src->showClose_;
  showFindNext_ = src->showFindNext_;
  showFindPrev_ = src->showFindPrev_;
  showHighLight_ = src->showHighLight_;
  showMatchCase_ = src->showMatchCase_;
  searchColumn_ = src->searchColumn_;
  searchActiveColumnOnly_ = src->searchActiveColumnOnly_;
  searchMatchStart_ = src->searchMatchStart_;
  searchFixedCells_ = src->searchFixedCells_;
  searchHiddenRows_ = src->searchHiddenRows_;
  searchDirection_ = src->searchDirection_;
  // Fires even when both footers already matched.
  Changed();
}

void TSearchFooter::SetVisible(bool value) { StoreOnChange(visible_, value); }

// Copies from the given font and keeps no pointer to it. There is no comparison, so an equal font
// is reported too.
void TSearchFooter::SetFont(fw::TFont* value) {
  font_->Assign(value);
  Changed();
}

}  // namespace ui
