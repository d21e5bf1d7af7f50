#pragma once
// TVxDateTimePicker: the flat date-time picker with a combined date-and-time kind (dkDateTime), an attached
// caption label and AutoTab across the date fields. In the combined kind the control itself shows the date
// and a companion time picker, placed inside it at its right end, shows the time; DateTime reads and writes
// both (milliseconds dropped). The companion exists only in the combined kind: switching to dkDate or dkTime
// frees it. With ShowCheckbox the companion is enabled only while the box is ticked, and of the window's
// notifications only the change of the value reaches the framework (no OnDropDown/OnCloseUp then). The
// label (created on the first write of LabelCaption) sits by LabelPosition and turns bold while the picker
// has the focus when FocusLabel is on. GUI thread only.
#include <cstdint>
#include <string>

#include "framework/controls/label.h"
#include "ui/controls/attached_label.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/date/custom_date_time_picker.h"
#include "ui/dropdown/date/date_auto_tab.h"
#include "ui/foundation/version_info.h"

namespace ui {

enum TVxDateTimeKind { dkDate, dkTime, dkDateTime };

class TVxDateTimePicker : public TCustomDateTimePicker, public TVersionedComponent {
 public:
  explicit TVxDateTimePicker(fw::TComponent* AOwner);
  ~TVxDateTimePicker() override;

  TVxDateTimeKind Kind() const { return kind_; }
  void SetKind(TVxDateTimeKind value);
  // With a companion the time of day comes from it.
  fw::TDateTime DateTime();
  void SetDateTime(fw::TDateTime value) override;
  fw::TDateTime Date() const { return fw::TDateTimePicker::Date(); }
  void SetDate(fw::TDateTime value);
  fw::TDateTime Time();
  void SetTime(fw::TDateTime value);
  // The companion's display format; the control's own with dkTime. Empty: the system's time format.
  const std::string& TimeFormat() const { return timeFormat_; }
  void SetTimeFormat(const std::string& value);
  TCustomDateTimePicker* Companion() const { return companion_; }

  void SetAutoTab(bool value) override;
  bool NoBorderDecoration() override { return false; }
  void SetBorderStyle(fw::TFormBorderStyle value) override;

  std::string LabelCaption() const { return label_.Caption(); }
  void SetLabelCaption(const std::string& value) { label_.SetCaption(value); }
  TLabelPosition LabelPosition() const { return label_.Position(); }
  void SetLabelPosition(TLabelPosition value) { label_.SetPosition(value); }
  int LabelMargin() const { return label_.Margin(); }
  void SetLabelMargin(int value) { label_.SetMargin(value); }
  bool LabelTransparent() const { return label_.Transparent(); }
  void SetLabelTransparent(bool value) { label_.SetTransparent(value); }
  bool LabelAlwaysEnabled() const { return label_.AlwaysEnabled(); }
  void SetLabelAlwaysEnabled(bool value);
  fw::TFont* LabelFont() { return label_.Font(); }
  void SetLabelFont(fw::TFont* value) { label_.SetFont(value); }
  bool FocusLabel() const { return label_.FocusLabel; }
  void SetFocusLabel(bool value) { label_.FocusLabel = value; }
  fw::TLabel* Label() const { return label_.Label(); }

  std::uint32_t GetVersionNr() const override;

  void SetParent(fw::TWinControl* value) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // Fired after OnChange when the companion's value changed.
  fw::TNotifyEvent OnCompanionChange;
  fw::TNotifyEvent OnLabelClick;
  fw::TNotifyEvent OnLabelDblClick;

 protected:
  void Loaded() override;
  void WndProc(fw::TMessage& Message) override;
  void CreateWnd() override;
  void WriteToWindow() override;
  void CheckAutoTab() override;
  void Change() override;
  void KeyPress(char& Key) override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;

  virtual void NotifyChange();
  virtual void NotifyClick();
  virtual void CompanionKeyPress(char& Key);

  void CreateCompanion();
  void UpdateCompanion();

 private:
  void CompanionChange();
  // The companion enabled exactly when the picker is enabled and its box ticked.
  void EnableCompanionByCheck();
  void PlaceCompanion();
  void HandleNotify(fw::TMessage& Message);
  bool Loading() const { return ComponentState().Contains(fw::csLoading); }

  TVxDateTimeKind kind_ = dkDateTime;
  std::string timeFormat_;
  TDateParts saved_;
  bool ignoreNextCompanionCheck_ = false;
  bool firstPaintPending_ = true;
  TAttachedLabel label_{this, [this](bool Double) {
    dropdown::FireEvent(dropdown::Completed(), Double ? OnLabelDblClick : OnLabelClick, this);
  }};
  TCustomDateTimePicker* companion_ = nullptr;
};

}  // namespace ui
