// The floating footer's settings and what each of them changes in the grid and its footer panel.
#include "ui/grid/settings/floating_footer.h"

#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

void TFloatingFooter::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TFloatingFooter*>(Source);
  // A source of another type is ignored without an error, and nothing changes.
  if (source == nullptr) return;
  CalculateHiddenRows = source->CalculateHiddenRows;
  color_ = source->color_;
  column_ = source->column_;
  customTemplate_ = source->customTemplate_;
  footerStyle_ = source->footerStyle_;
  showHint_ = source->showHint_;
  borderColor_ = source->borderColor_;
  // Must come last: SetVisible reads the footer style just copied, and it alone passes the new
  // settings on to the grid and panel.
  SetVisible(source->visible_);
}

void TFloatingFooter::SetVisible(bool value) {
  visible_ = value;
  TFooterPanel* panel = grid_->FooterPanel();
  if (panel != nullptr) {
    // A hidden panel is also given no height; a shown one is one pixel lower than height_, so 20
    // gives 19.
    panel->SetHeight(value ? height_ - 1 : 0);
    panel->SetVisible(value);
  }
  // The panel's own state is read back, so without a panel the grid gets no fixed footer row even
  // when value is true.
  const bool panelShown = panel != nullptr && panel->Visible();
  grid_->SetFixedFooters(panelShown && footerStyle_ == fsFixedLastRow ? 1 : 0);
  grid_->ReserveLastRow = ReservesLastRow();
  grid_->Invalidate();
}

void TFloatingFooter::SetFooterStyle(TFooterStyle value) {
  footerStyle_ = value;
  // Worked out again only after the new style is stored.
  grid_->ReserveLastRow = ReservesLastRow();
  grid_->Invalidate();
  Invalidate();
}

void TFloatingFooter::SetColor(fw::TColor value) {
  color_ = value;
  Invalidate();
}

void TFloatingFooter::SetColumn(int value) {
  column_ = value;
  Invalidate();
}

void TFloatingFooter::SetCustomTemplate(const std::string& value) {
  customTemplate_ = value;
  Invalidate();
}

void TFloatingFooter::SetShowHint(bool value) {
  showHint_ = value;
  if (TFooterPanel* panel = grid_->FooterPanel()) panel->SetShowHint(value);
}

void TFloatingFooter::SetBorderColor(fw::TColor value) {
  // An unchanged colour costs no repaint.
  if (value == borderColor_) return;
  borderColor_ = value;
  Invalidate();
}

void TFloatingFooter::Invalidate() {
  // Without a panel there is nothing to repaint, so the setters can be called before one exists.
  if (TFooterPanel* panel = grid_->FooterPanel()) panel->Invalidate();
}

}  // namespace ui
