#include "ui/grid/edit/grid_date_pickers.h"

#include "framework/classes/paired_scope.h"
#include "framework/controls/messages.h"
#include "framework/controls/picker_format_letters.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "framework/rtl/clock.h"
#include "ui/foundation/fire_event.h"
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

namespace {

bool IsEndingKey(WORD key) {
  return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_PRIOR || key == VK_NEXT || key == VK_END;
}

// The keys a date editor takes before the form could, in a grid.
bool DateEditorWantsKey(const TEditorHost* host, WPARAM key) {
  return host != nullptr && ClaimsEditorKey(key, host->EditorWantsTab());
}

}  // namespace

TPickerFields PickerFieldsOf(fw::TDateTime value) {
  TPickerFields fields;
  std::uint16_t msec = 0;
  fw::DecodeDate(value, fields.Date.Year, fields.Date.Month, fields.Date.Day);
  fw::DecodeTime(value, fields.Hour, fields.Minute, fields.Second, msec);
  return fields;
}

std::string ProgramPickerFormat(bool TimeKind) {
  return fw::PickerFormatLetters(TimeKind ? fw::FormatSettings.LongTimeFormat : fw::FormatSettings.ShortDateFormat);
}

bool PickerFieldsChanged(bool TimeKind, const TPickerFields& Before, const TPickerFields& After) {
  if (TimeKind) return Before.Hour != After.Hour || Before.Minute != After.Minute || Before.Second != After.Second;
  return Before.Date.Year != After.Date.Year || Before.Date.Month != After.Date.Month || Before.Date.Day != After.Date.Day;
}

bool PickerFieldAdvances(bool TimeKind, const std::string& Format, const TPickerFields& Before,
                         const TPickerFields& After) {
  if (TimeKind) return PickerFieldsChanged(true, Before, After);
  // Where the combined picker hands on to its companion (the last field changed) this picker stays.
  return DateAutoTabStep(Format, Before.Date, After.Date) == TDateAutoTabStep::NextField;
}

std::string ReadUnderLongTimeFormat(const std::string& Format, const std::function<std::string()>& read) {
  // The long time format goes back when the read ends, however it ends.
  const fw::PairedScope restore(
      [saved = fw::FormatSettings.LongTimeFormat] { fw::FormatSettings.LongTimeFormat = saved; });
  if (!Format.empty()) fw::FormatSettings.LongTimeFormat = Format;
  return read();
}

// ---- TGridDatePicker ----------------------------------------------------------------------------------

TGridDatePicker::TGridDatePicker(fw::TComponent* AOwner) : TAsgDateTimePicker(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridDatePicker::CreateWnd() {
  SetDefaultFormat(ProgramPickerFormat(Kind() == fw::dtkTime));
  TAsgDateTimePicker::CreateWnd();
}

void TGridDatePicker::DoEnter() {
  // The program's formats may have changed since the window was made.
  SetDefaultFormat(ProgramPickerFormat(Kind() == fw::dtkTime));
  TAsgDateTimePicker::DoEnter();
}

bool TGridDatePicker::TakeText(const std::string& text) {
  fw::TDateTime value = 0;
  const std::string trimmed = fw::Trim(text);
  if (Kind() == fw::dtkTime) {
    if (!fw::TryStrToTime(trimmed, value)) return false;
    SetTime(value);
  } else {
    if (!fw::TryStrToDate(trimmed, value)) return false;
    SetDate(value);
  }
  return true;
}

std::string TGridDatePicker::ValueText() const {
  if (Kind() == fw::dtkTime) {
    const fw::TDateTime time = Time();
    return ReadUnderLongTimeFormat(Format(), [time] { return fw::FormatDateTime("tt", time); });
  }
  return Checked() ? fw::FormatDateTime("ddddd", Date()) : std::string();
}

fw::PairedScope TGridDatePicker::TakeRun(WORD) {
  // The value changes here in steps (the held digits taken, the check's value put back): its change is told
  // once, for what the editor shows in the end, and as a text only where the editor stays open showing another
  // value than before (the check refused or raised), since what it makes of its value as it is left is no change.
  holdingDateTime_ = true;
  taken_ = false;
  return fw::PairedScope([this, shownBefore = ValueText()] {
    holdingDateTime_ = false;
    if (!taken_ && host_->Editing() && ValueText() != shownBefore) {
      host_->ReportEditorChange(ValueText(), TEditorChange::LeftOpen);
    }
    host_->ReportDateTimeChange(Checked() ? DateTime() : 0);
  });
}

TEditorKeyUse TGridDatePicker::KeyUse(WORD key, fw::TShiftState) {
  // With its calendar open, only Enter ends the edit: the calendar's keys are its own.
  if (DroppedDown()) return key == VK_RETURN ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
  return IsEndingKey(key) ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

void TGridDatePicker::ShowAgain(TShownAgain why) {
  const TRealCell cell = host_->CurrentCell();
  switch (why) {
    case TShownAgain::Cancelled:
      if (!TakeText(host_->CellText(cell.Col, cell.Row, TCellTextForm::Raw))) SetDateTime(fw::Now());
      return;
    case TShownAgain::Taken:
    case TShownAgain::Kept:
      TakeText(host_->CellText(cell.Col, cell.Row, TCellTextForm::Raw));
      taken_ = true;
      return;
    case TShownAgain::Refused:
    case TShownAgain::RefusedByTab: {
      const FlagScope quiet = host_->EditorExitRun();
      TakeText(host_->EditValue(TEditValue::Validated));
      Repaint();
      return;
    }
  }
}

void TGridDatePicker::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr || !host_->EditorKey(Key, Shift, *this)) TAsgDateTimePicker::KeyDown(Key, Shift);
}

void TGridDatePicker::KeyPress(char& Key) {
  const bool digit = Key >= '0' && Key <= '9';
  if (digit) saved_ = PickerFieldsOf(DateTime());
  TAsgDateTimePicker::KeyPress(Key);
  if (digit && HandleAllocated() && DTPShiftFocusMessage() != 0) {
    PostMessageA(Handle(), DTPShiftFocusMessage(), 0, 0);
  }
  if (host_ != nullptr) FireEvent(Completed(), host_->Owner().OnKeyPress, &host_->Owner(), Key);
}

// A digit that changed nothing (a field typed over with the value it held) moves on too once it filled a field
// that is not the last, where the keys' field is known.
void TGridDatePicker::LastFieldChanged() {
  const bool timeKind = Kind() == fw::dtkTime;
  const TPickerFields now = PickerFieldsOf(DateTime());
  const bool advances = PickerFieldAdvances(timeKind, ShownFormat(), saved_, now) ||
                        (!PickerFieldsChanged(timeKind, saved_, now) && TypedField() == TTypedField::Filled);
  if (advances && HandleAllocated()) PostMessageA(Handle(), WM_KEYDOWN, VK_RIGHT, 0);
}

void TGridDatePicker::DoExit() {
  // The focus going to the picker's own calendar, dropped down, leaves the edit open.
  if (host_ != nullptr && !FocusGoesToCalendar(GetFocus())) host_->CloseEditor();
  TAsgDateTimePicker::DoExit();
}

void TGridDatePicker::TakeHeldTyping() { FinishTypedEntry(); }

void TGridDatePicker::DrawWindowFrame() {
  if (!HandleAllocated()) return;
  fw::WholeWindowDC dc(Handle());
  if (dc.Get() == nullptr) return;
  RECT r{0, 0, Width(), Height()};
  fw::GdiObject<HBRUSH> brush(CreateSolidBrush(fw::ColorToRGB(fw::clWindow)));
  FrameRect(dc.Get(), &r, brush.Get());
  InflateRect(&r, -1, -1);
  FrameRect(dc.Get(), &r, brush.Get());
}

void TGridDatePicker::WndProc(fw::TMessage& Message) {
  const UINT shiftFocus = DTPShiftFocusMessage();
  if (shiftFocus != 0 && Message.Msg == shiftFocus) {
    LastFieldChanged();
    Message.Result = 0;
    return;
  }
  if (Message.Msg == WM_KILLFOCUS && host_ != nullptr && HandleAllocated() &&
      !FocusGoesToCalendar(reinterpret_cast<HWND>(Message.WParam))) {
    // The digits the native control still holds in a field are taken as the focus leaves the editor (another
    // cell clicked, Tab, its window made again by the program), before the editor's end writes its value back:
    // what the editor makes of its value as it is left is no change of the user's.
    const FlagScope quiet = host_->EditorExitRun();
    CallWindowProcA(DefWndProc(), Handle(), WM_KILLFOCUS, Message.WParam, 0);
  }
  TAsgDateTimePicker::WndProc(Message);
  if (Message.Msg == WM_NCPAINT) DrawWindowFrame();
}

void TGridDatePicker::FocusAfterCalendar() {
  if (host_ == nullptr || !HandleAllocated() || !host_->Editing() || !Visible()) return;
  const HWND focus = GetFocus();
  if (focus == Handle()) return;
  // The calendar, which had the focus, gave it to no window the user chose (a day picked, Escape): the edit goes
  // on in the picker. A click elsewhere took it: the editor is left, as when the picker itself loses the focus.
  if (focus == nullptr || FocusGoesToCalendar(focus) || !IsWindowVisible(focus)) {
    SetFocus();
  } else {
    host_->CloseEditor();
  }
}

bool TGridDatePicker::FocusGoesToCalendar(HWND focus) {
  const auto calendar = reinterpret_cast<HWND>(SendMessageA(Handle(), DTM_GETMONTHCAL, 0, 0));
  return calendar != nullptr && focus != nullptr && (focus == calendar || IsChild(calendar, focus));
}

void TGridDatePicker::Dispatch(fw::TMessage& Message) {
  const bool closeUp = Message.Msg == fw::CN_NOTIFY &&
                       reinterpret_cast<const NMHDR*>(Message.LParam)->code == static_cast<UINT>(DTN_CLOSEUP);
  TAsgDateTimePicker::Dispatch(Message);
  if (closeUp) FocusAfterCalendar();
  if (Message.Msg == fw::CM_WANTSPECIALKEY && DateEditorWantsKey(host_, Message.WParam)) {
    Message.Result = 1;
  }
}

// ---- TGridDateTimePicker ------------------------------------------------------------------------------

TGridDateTimePicker::TGridDateTimePicker(fw::TComponent* AOwner)
    : TVxDateTimePicker(AOwner), host_(EditorHostOf(AOwner)) {}

void TGridDateTimePicker::FollowProgramFormats() {
  SetDefaultFormat(ProgramPickerFormat(false));
  if (Companion() != nullptr) {
    Companion()->SetDefaultFormat(fw::PickerFormatLetters(fw::FormatSettings.ShortTimeFormat));
  }
}

void TGridDateTimePicker::CreateWnd() {
  SetDefaultFormat(ProgramPickerFormat(false));
  TVxDateTimePicker::CreateWnd();
  FollowProgramFormats();
}

void TGridDateTimePicker::DoEnter() {
  FollowProgramFormats();
  TVxDateTimePicker::DoEnter();
}

std::string TGridDateTimePicker::ValueText() {
  if (!Checked()) return {};
  const fw::TDateTime value = DateTime();
  return fw::FormatDateTime("ddddd", value) + " " + fw::FormatDateTime("t", value);
}

void TGridDateTimePicker::TakeHeldTyping() {
  FinishTypedEntry();
  if (Companion() != nullptr) Companion()->FinishTypedEntry();
}

void TGridDateTimePicker::WndProc(fw::TMessage& Message) {
  // The time's window goes before the date's as the program makes the windows again: digits the date holds are
  // taken while the time still shows, so that its change is told with the value in view.
  if (Message.Msg == WM_PARENTNOTIFY && LOWORD(Message.WParam) == WM_DESTROY && Companion() != nullptr &&
      Companion()->HandleAllocated() && reinterpret_cast<HWND>(Message.LParam) == Companion()->Handle()) {
    FinishTypedEntry();
  }
  TVxDateTimePicker::WndProc(Message);
}

void TGridDateTimePicker::Dispatch(fw::TMessage& Message) {
  TVxDateTimePicker::Dispatch(Message);
  if (Message.Msg == fw::CM_WANTSPECIALKEY && DateEditorWantsKey(host_, Message.WParam)) {
    Message.Result = 1;
  }
}

void TGridDateTimePicker::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr || !host_->EditorKey(Key, Shift, *this)) TVxDateTimePicker::KeyDown(Key, Shift);
}

TEditorKeyUse TGridDateTimePicker::KeyUse(WORD key, fw::TShiftState) {
  if (key == VK_RETURN || key == VK_ESCAPE) return TEditorKeyUse::Leave;
  return key == VK_TAB && host_->EditorWantsTab() ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

void TGridDateTimePicker::ShowAgain(TShownAgain why) {
  if (why == TShownAgain::Cancelled) SetDateTime(openingValue_);
}

}  // namespace ui
