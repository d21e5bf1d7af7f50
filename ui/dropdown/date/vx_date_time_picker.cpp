/*
 * Combines a native date control with a child time picker, the companion, which exists for the
 * kind dkDateTime. Reading DateTime merges the companion's time into the control's own value, and
 * SetDateTime writes to both. UpdateCompanion is the common step after a change of kind, size,
 * colour, format or border: it copies the settings over, then places the companion or frees it
 * when the kind no longer needs it. Changes in either picker end in OnChange, and a digit in the
 * last date field can move the focus into the companion.
 */
#include "ui/dropdown/date/vx_date_time_picker.h"

#include <commctrl.h>

#include <cmath>

#include "framework/controls/messages.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/rtl/arith.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/style_detection.h"

namespace ui {

namespace {

// Whole days with a time of day; before the epoch the time counts away from zero as the days do.
fw::TDateTime Compose(fw::TDateTime days, fw::TDateTime time) { return days >= 0 ? days + time : days - time; }

TDateParts PartsOf(fw::TDateTime value) {
  TDateParts parts;
  fw::DecodeDate(value, parts.Year, parts.Month, parts.Day);
  return parts;
}

}  // namespace

TVxDateTimePicker::TVxDateTimePicker(fw::TComponent* AOwner) : TCustomDateTimePicker(AOwner) {
  TCustomDateTimePicker::SetBorderStyle(fw::bsSingle);
  // With Ctl3D on, the base class leaves the native border alone; its flat frame is drawn only
  // while Ctl3D is off.
  SetCtl3D(true);
}

TVxDateTimePicker::~TVxDateTimePicker() {
  label_.Release();
  if (companion_) {
    TCustomDateTimePicker* companion = companion_;
    // Cleared before the companion is freed, so code that runs during its destruction finds no
    // companion instead of a dying one.
    companion_ = nullptr;
    companion->Free();
  }
}

std::uint32_t TVxDateTimePicker::GetVersionNr() const { return MakeVersionNr(1, 2, 0, 1); }

void TVxDateTimePicker::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Operation == fw::opRemove) {
    label_.Forget(AComponent);
    // The other methods rely on a null check alone, so a companion removed elsewhere must not stay
    // in the field.
    if (AComponent == companion_) companion_ = nullptr;
  }
  TCustomDateTimePicker::Notification(AComponent, Operation);
}

// ---- values ----

fw::TDateTime TVxDateTimePicker::DateTime() {
  // This getter also writes: the merged value is stored before it is returned. An own value of
  // 45000.25 with a companion time of 0.5 becomes 45000.5, and -3.25 becomes -3.5.
  if (companion_) {
    const fw::TDateTime own = fw::TDateTimePicker::DateTime();
    StoreDateTime(Compose(static_cast<fw::TDateTime>(fw::Trunc(own)), companion_->Time()));
  }
  return fw::TDateTimePicker::DateTime();
}

void TVxDateTimePicker::SetDateTime(fw::TDateTime value) {
  // The own value is set first because CreateCompanion starts the new companion from it.
  fw::TDateTimePicker::SetDateTime(value);
  if (kind_ == dkDateTime && !companion_) CreateCompanion();
  if (companion_) companion_->SetDateTime(value);
}

void TVxDateTimePicker::SetDate(fw::TDateTime value) {
  DateTime();  // the companion's time into the own value first, so the date keeps it
  fw::TDateTimePicker::SetDate(value);
}

fw::TDateTime TVxDateTimePicker::Time() {
  if (kind_ == dkDateTime && companion_) return companion_->Time();
  return fw::TDateTimePicker::Time();
}

void TVxDateTimePicker::SetTime(fw::TDateTime value) {
  fw::TDateTimePicker::SetTime(value);
  UpdateCompanion();
}

void TVxDateTimePicker::SetTimeFormat(const std::string& value) {
  // Kept in a field as well, because UpdateCompanion gives it to a companion created later. The
  // control's own format changes only for dkTime; otherwise it shows a date.
  timeFormat_ = value;
  if (companion_) companion_->SetFormat(value);
  if (kind_ == dkTime) SetFormat(value);
  UpdateCompanion();
}

void TVxDateTimePicker::SetAutoTab(bool value) {
  TCustomDateTimePicker::SetAutoTab(value);
  if (companion_) companion_->SetAutoTab(value);
}

void TVxDateTimePicker::SetBorderStyle(fw::TFormBorderStyle value) {
  if (BorderStyle() == value) return;
  TCustomDateTimePicker::SetBorderStyle(value);
  UpdateCompanion();
}

// ---- kind and companion ----

void TVxDateTimePicker::SetKind(TVxDateTimeKind value) {
  if (kind_ == value) return;
  // Stored before the calls below, since CreateCompanion and UpdateCompanion both decide by kind_.
  // Leaving dkDateTime therefore hides and frees the companion in UpdateCompanion, except while
  // loading.
  kind_ = value;
  fw::TDateTimePicker::SetKind(value == dkTime ? fw::dtkTime : fw::dtkDate);
  if (value == dkDateTime) CreateCompanion();
  UpdateCompanion();
}

void TVxDateTimePicker::CreateWnd() {
  TCustomDateTimePicker::CreateWnd();
  // The native kind and the companion follow the kind after every window creation.
  const TVxDateTimeKind kind = kind_;
  // SetKind returns at once for an unchanged kind, so the field is set back to dkDate to make it
  // apply dkTime or dkDateTime again. For dkDate itself the call does nothing.
  kind_ = dkDate;
  SetKind(kind);
}

void TVxDateTimePicker::CreateCompanion() {
  // Makes repeated calls harmless: an existing companion is kept, and other kinds get none.
  if (companion_ || kind_ != dkDateTime) return;
  companion_ = fw::Create<TCustomDateTimePicker>(this);
  companion_->SetParent(this);
  companion_->SetBounds(companion_->Left(), companion_->Top(), 90, 17);
  // Stays hidden until UpdateCompanion has given it its colour, format and font and shows it.
  companion_->SetVisible(false);
  companion_->SetEnabled(Enabled());
  companion_->fw::TDateTimePicker::SetKind(fw::dtkTime);
  companion_->SetAutoTab(AutoTab());
  // Starts from the control's value: the first companion check reads its time back into the control.
  companion_->SetDateTime(fw::TDateTimePicker::DateTime());
  // The handlers are attached after the starting value is set, so setting it cannot reach
  // CompanionChange. Key presses down go to the control's own KeyDown, as if typed in the date
  // part.
  companion_->OnChange = [this](fw::TObject*) { CompanionChange(); };
  companion_->OnClick = [this](fw::TObject*) { NotifyClick(); };
  companion_->OnKeyPress = [this](fw::TObject*, char& Key) { CompanionKeyPress(Key); };
  companion_->OnKeyDown = [this](fw::TObject*, WORD& Key, fw::TShiftState Shift) { KeyDown(Key, Shift); };
}

void TVxDateTimePicker::CompanionChange() {
  NotifyChange();
  dropdown::FireEvent(dropdown::Completed(), OnCompanionChange, this);
}

void TVxDateTimePicker::UpdateCompanion() {
  if (!companion_) return;
  if (companion_->Parent() != this) companion_->SetParent(this);
  companion_->SetColor(Color());
  // With a check box shown, the time can be edited only while the box is checked; without one,
  // only Enabled counts.
  companion_->SetEnabled(Enabled() && (Checked() || !ShowCheckbox()));
  companion_->SetVisible(kind_ == dkDateTime);
  companion_->SetTime(Time());
  companion_->SetDateTime(DateTime());
  companion_->SetFormat(timeFormat_);
  companion_->Font()->Assign(Font());
  // A hidden companion means the kind does not need it, so it is freed. During loading it is kept,
  // and Loaded runs this method again.
  if (!companion_->Visible() && !Loading()) {
    TCustomDateTimePicker* companion = companion_;
    companion_ = nullptr;
    companion->Free();
    return;
  }
  // Comes last because the width is measured from the companion's text, which depends on the
  // format and value set above.
  PlaceCompanion();
}

void TVxDateTimePicker::PlaceCompanion() {
  if (!HandleAllocated()) return;  // measured again on the first paint and every size change
  char text[256] = {};
  GetWindowTextA(companion_->Handle(), text, static_cast<int>(sizeof(text)));
  RECT measured{0, 0, 0, 0};
  {
    fw::WindowDC dc(Handle());
    fw::SelectedObject font(dc.Get(), Font()->Handle());
    DrawTextA(dc.Get(), text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  }
  // The width is the measured text plus 31 pixels, and the left edge is counted back from the
  // control's right side. Text 60 wide gives 91; in a themed control 300 wide, on Vista or later,
  // the companion starts at 300 - 91 - 34 = 175 and ends at 266, leaving the last 34 pixels to the
  // drop-down button.
  const int w = measured.right - measured.left + 31;
  if (IsWinVistaOrLater()) {
    const int b = 0;  // the framework's controls carry no bevel kind
    if (Themed()) {
      companion_->SetBounds(Width() - w - 34 - b, 1, w, Height() - 2 - b);
    } else {
      companion_->SetBounds(Width() - w - 23 - b, -2, w, Height() - b);
    }
  } else {
    companion_->SetBounds(Width() - w - 21, -2, w, Height());
  }
}

void TVxDateTimePicker::EnableCompanionByCheck() {
  if (companion_) companion_->SetEnabled(Enabled() && Checked());
}

void TVxDateTimePicker::WriteToWindow() {
  TCustomDateTimePicker::WriteToWindow();
  if (ShowCheckbox() && companion_) {
    EnableCompanionByCheck();
    // Writing the value has just settled the companion's state by the check box. If that left it
    // enabled, the next change notification must not set the state again from its own flags.
    ignoreNextCompanionCheck_ = companion_->Enabled();
  }
}

// ---- events and keys ----

void TVxDateTimePicker::NotifyChange() {
  dropdown::FireEvent(dropdown::Completed(), OnChange, this);
}

void TVxDateTimePicker::NotifyClick() {
  dropdown::FireEvent(dropdown::Completed(), OnClick, this);
}

void TVxDateTimePicker::CompanionKeyPress(char& /*Key*/) {}

void TVxDateTimePicker::Change() { NotifyChange(); }

void TVxDateTimePicker::KeyPress(char& Key) {
  // Saved before the base handles the digit and posts the shift-focus message; CheckAutoTab later
  // compares these parts with the new date.
  if (Key >= '0' && Key <= '9' && AutoTab()) saved_ = PartsOf(DateTime());
  TCustomDateTimePicker::KeyPress(Key);
}

void TVxDateTimePicker::CheckAutoTab() {
  if (kind_ == dkTime) {
    TCustomDateTimePicker::CheckAutoTab();
    return;
  }
  // With a shown format of "dd/MM/yyyy", a year going from 2023 to 2024 gives Companion, and a
  // month going from 3 to 4 gives NextField.
  TDateAutoTabStep step = DateAutoTabStep(ShownFormat(), saved_, PartsOf(DateTime()));
  // A digit that changed nothing (a field typed over with the value it held) moves on too once it filled its
  // field, where the keys' field is known: to the next, or from the last to the companion.
  if (step == TDateAutoTabStep::None) {
    const TTypedField typed = TypedField();
    step = typed == TTypedField::Filled       ? TDateAutoTabStep::NextField
           : typed == TTypedField::LastFilled ? TDateAutoTabStep::Companion
                                              : TDateAutoTabStep::None;
  }
  switch (step) {
    case TDateAutoTabStep::NextField:
      PostNextField();
      break;
    case TDateAutoTabStep::Companion:
      // A dkDate picker has no companion, so after its last field the caret stays where it is.
      if (companion_ && companion_->CanFocus()) companion_->SetFocus();
      break;
    case TDateAutoTabStep::None:
      break;
  }
}

void TVxDateTimePicker::HandleNotify(fw::TMessage& Message) {
  const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
  if (header->code == static_cast<UINT>(DTN_DATETIMECHANGE)) {
    TCustomDateTimePicker::WndProc(Message);
    if (companion_ && !ignoreNextCompanionCheck_) {
      const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(Message.LParam);
      // GDT_NONE reports a cleared check box, which leaves no valid time, so the companion is
      // disabled with it.
      companion_->SetEnabled(Enabled() && Checked() && change->dwFlags != GDT_NONE);
    }
  } else {
    Message.Result = 0;  // no drop-down, close-up or typed-input events while the box shows
  }
  // Cleared after every notification handled here, so the flag suppresses one update at most.
  ignoreNextCompanionCheck_ = false;
}

void TVxDateTimePicker::WndProc(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CN_NOTIFY:
      if (ShowCheckbox()) {
        HandleNotify(Message);
        return;
      }
      break;
    case DTM_SETSYSTEMTIME:
      TCustomDateTimePicker::WndProc(Message);
      // Setting the value to GDT_NONE clears the check box, and the companion has to follow it.
      if (Message.WParam == GDT_NONE && ShowCheckbox()) EnableCompanionByCheck();
      return;
    case WM_SIZE:
      TCustomDateTimePicker::WndProc(Message);
      // The companion is placed from the right edge and takes its height from the control, so each
      // new size needs a new placement.
      UpdateCompanion();
      return;
    case WM_PAINT:
      TCustomDateTimePicker::WndProc(Message);
      if (firstPaintPending_) {
        // Cleared before the update, so a paint caused by the update does not start it again.
        firstPaintPending_ = false;
        UpdateCompanion();
      }
      return;
    case WM_SETFOCUS:
      TCustomDateTimePicker::WndProc(Message);
      label_.FocusChanged(true);
      return;
    case WM_KILLFOCUS:
      label_.FocusChanged(false);
      break;
    case fw::CM_ENABLEDCHANGED:
      TCustomDateTimePicker::WndProc(Message);
      if (companion_) companion_->SetEnabled(Enabled());
      label_.EnabledChanged();
      return;
    case fw::CM_VISIBLECHANGED:
    case fw::CM_SHOWINGCHANGED:
      TCustomDateTimePicker::WndProc(Message);
      label_.VisibleChanged();
      return;
    case fw::CM_COLORCHANGED:
      TCustomDateTimePicker::WndProc(Message);
      UpdateCompanion();
      return;
    case fw::CM_PARENTFONTCHANGED:
      TCustomDateTimePicker::WndProc(Message);
      label_.ParentFontChanged();
      return;
    case fw::CM_FONTCHANGED:
      TCustomDateTimePicker::WndProc(Message);
      label_.FontChanged();
      return;
    default:
      break;
  }
  TCustomDateTimePicker::WndProc(Message);
}

// ---- loading ----

void TVxDateTimePicker::Loaded() {
  TCustomDateTimePicker::Loaded();
  // Creates a companion only for dkDateTime and only if there is none yet; the update after it
  // applies the loaded settings.
  CreateCompanion();
  UpdateCompanion();
  if (!Checked()) {
    SetChecked(false);  // the native box shows cleared
    // Has to follow UpdateCompanion, which enables the companion again when no check box is shown.
    if (companion_) companion_->SetEnabled(false);
  }
  label_.Loaded();
}

}  // namespace ui
