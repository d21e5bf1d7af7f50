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
#include "ui/dropdown/custom_date_time_picker.h"
#include "ui/dropdown/date_auto_tab.h"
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

  std::string LabelCaption() const { return label_ ? label_->Caption() : std::string(); }
  void SetLabelCaption(const std::string& value);
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition value);
  int LabelMargin() const { return labelMargin_; }
  void SetLabelMargin(int value);
  bool LabelTransparent() const { return labelTransparent_; }
  void SetLabelTransparent(bool value);
  bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
  void SetLabelAlwaysEnabled(bool value);
  fw::TFont* LabelFont() { return &labelFont_; }
  void SetLabelFont(fw::TFont* value);
  bool FocusLabel() const { return focusLabel_; }
  void SetFocusLabel(bool value) { focusLabel_ = value; }
  fw::TLabel* Label() const { return label_; }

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

  void CreateLabel();
  void UpdateLabel();
  void CreateCompanion();
  void UpdateCompanion();
  void LabelFontChanged();

 private:
  void CompanionChange();
  // The companion enabled exactly when the picker is enabled and its box ticked.
  void EnableCompanionByCheck();
  void PlaceCompanion();
  void HandleNotify(fw::TMessage& Message);
  // With FocusLabel, the label's font turns bold or back (not while loading).
  void SetLabelBold(bool Bold);
  bool Loading() const { return ComponentState().Contains(fw::csLoading); }

  TVxDateTimeKind kind_ = dkDateTime;
  std::string timeFormat_;
  TDateParts saved_;
  fw::TLabel* label_ = nullptr;
  fw::TFont labelFont_;
  TLabelPosition labelPosition_ = lpLeftTop;
  int labelMargin_ = 4;
  bool labelTransparent_ = false;
  bool focusLabel_ = false;
  bool labelAlwaysEnabled_ = false;
  bool labelFollowsFont_ = false;
  bool ignoreNextCompanionCheck_ = false;
  bool firstPaintPending_ = true;
  TCustomDateTimePicker* companion_ = nullptr;
};

}  // namespace ui
