// The date-time picker's attached caption label.
#include "ui/dropdown/vx_date_time_picker.h"

namespace ui {

// The label is owned by the picker but sits on the picker's parent, as a sibling, so it can lie
// outside the picker's own bounds. The click handlers look up OnLabelClick and OnLabelDblClick
// when the click comes, so a handler assigned later still works.
void TVxDateTimePicker::CreateLabel() {
  label_ = fw::Create<fw::TLabel>(this);
  label_->SetParent(Parent());
  label_->SetFocusControl(this);
  label_->Font()->Assign(&labelFont_);
  label_->OnClick = [this](fw::TObject*) {
    if (OnLabelClick) OnLabelClick(this);
  };
  label_->OnDblClick = [this](fw::TObject*) {
    if (OnLabelDblClick) OnLabelDblClick(this);
  };
  label_->SetParentFont(ParentFont());
}

void TVxDateTimePicker::SetLabelCaption(const std::string& value) {
  // Made on demand with the first caption; while there is no label the other setters just store
  // their value and UpdateLabel returns at once.
  if (!label_) CreateLabel();
  label_->SetCaption(value);
  UpdateLabel();
}

void TVxDateTimePicker::SetLabelPosition(TLabelPosition value) {
  labelPosition_ = value;
  UpdateLabel();
}

void TVxDateTimePicker::SetLabelMargin(int value) {
  labelMargin_ = value;
  UpdateLabel();
}

void TVxDateTimePicker::SetLabelTransparent(bool value) {
  labelTransparent_ = value;
  UpdateLabel();
}

void TVxDateTimePicker::SetLabelAlwaysEnabled(bool value) {
  labelAlwaysEnabled_ = value;
  if (label_ && value) label_->SetEnabled(true);
  Invalidate();
}

void TVxDateTimePicker::SetLabelFont(fw::TFont* value) {
  // While the parent's font is in use, the given font is not copied.
  if (!ParentFont()) labelFont_.Assign(value);
  UpdateLabel();
}

void TVxDateTimePicker::LabelFontChanged() { UpdateLabel(); }

void TVxDateTimePicker::SetLabelBold(bool Bold) {
  if (Loading() || !focusLabel_ || !label_) return;
  fw::TFontStyles styles = label_->Font()->Style();
  if (Bold) {
    styles.Include(fw::fsBold);
  } else {
    styles.Exclude(fw::fsBold);
  }
  label_->Font()->SetStyle(styles);
}

void TVxDateTimePicker::SetParent(fw::TWinControl* value) {
  TCustomDateTimePicker::SetParent(value);
  // A sibling does not move with the picker, so it is handed the new parent here.
  if (label_) label_->SetParent(value);
}

void TVxDateTimePicker::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TCustomDateTimePicker::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (label_ && label_->Parent()) UpdateLabel();
}

void TVxDateTimePicker::UpdateLabel() {
  if (!label_) return;
  label_->SetTransparent(labelTransparent_);
  label_->Font()->Assign(labelFollowsFont_ ? Font() : &labelFont_);
  // BoundsRect() is in the parent's coordinates, which the label shares.
  PlaceAttachedLabel(*label_, labelPosition_, BoundsRect(), labelMargin_);
  label_->SetVisible(Visible());
}

}  // namespace ui
