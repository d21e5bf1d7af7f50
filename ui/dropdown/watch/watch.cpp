/*
 * Runs an analog watch control that shows a stored time or, in Auto mode, the running clock, and
 * lets clicks and keys move its hands. Input ends in SetHour or SetMinute, which either store the
 * time at once or record a target and start the animation timer. Its ticks call the same setters
 * again with internalCall_ set, one step at a time, until the target is reached. FinishSweep,
 * DropSweep and TargetTime let a caller complete, abandon or look ahead of such a sweep. The half
 * of the day in isAM_ follows the stored time.
 */
#include "ui/dropdown/watch/watch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/graphics/gdi_handles.h"
#include "framework/messaging/timer.h"
#include "framework/rtl/clock.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/cursorpos.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/dropdown/watch/watch_drawing.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/round_to_int.h"

namespace ui {

namespace {

constexpr unsigned kClockInterval = 100;
constexpr unsigned kSweepInterval = 1;
// Asks the dialog manager to pass arrows and all other keys to the watch instead of using them for
// navigation.
constexpr LRESULT kWantArrowsAndAllKeys = DLGC_WANTARROWS | DLGC_WANTALLKEYS;

struct TimeParts {
  int h, m, s, ms;
};

TimeParts Split(fw::TDateTime T) {
  std::uint16_t h = 0, m = 0, s = 0, ms = 0;
  fw::DecodeTime(T, h, m, s, ms);
  return TimeParts{h, m, s, ms};
}

}  // namespace

TVxWatch::TVxWatch(fw::TComponent* AOwner)
    : fw::TCustomControl(AOwner),
      appearance_(std::make_unique<TWatchAppearance>()),
      settings_(std::make_unique<TWatchSettings>()),
      cache_(std::make_unique<fw::TBitmap>()),
      frame_(std::make_unique<fw::TBitmap>()),
      tickTimer_(fw::Create<fw::TTimer>(this)),
      animationTimer_(fw::Create<fw::TTimer>(this)) {
  // Both timers start switched off: SettingsChanged runs the clock timer, SetHour and SetMinute
  // the sweep timer.
  tickTimer_->SetEnabled(false);
  tickTimer_->SetInterval(kClockInterval);
  tickTimer_->OnTimer = [this](fw::TObject*) { UpdateHands(); };
  animationTimer_->SetEnabled(false);
  animationTimer_->SetInterval(kSweepInterval);
  animationTimer_->OnTimer = [this](fw::TObject*) { AnimationTick(); };
  appearance_->OnChange = [this](TWatchAppearance*) { Invalidate(); };
  settings_->OnChange = [this](TWatchSettings*) { SettingsChanged(); };
  SetBounds(Left(), Top(), 180, 180);
}

TVxWatch::~TVxWatch() {
  // The callbacks capture this, so they are stopped and detached before the members they use are
  // destroyed.
  tickTimer_->SetEnabled(false);
  animationTimer_->SetEnabled(false);
  tickTimer_->OnTimer = nullptr;
  animationTimer_->OnTimer = nullptr;
  appearance_->OnChange = nullptr;
  settings_->OnChange = nullptr;
}

bool TVxWatch::Loading() const {
  // Design time counts as loading too: the setters then store at once and animation ticks do
  // nothing.
  return ComponentState().Contains(fw::csLoading) || ComponentState().Contains(fw::csDesigning);
}

// ---- properties ----

void TVxWatch::SetAppearance(TWatchAppearance* value) {
  if (value == appearance_.get()) return;
  appearance_->Assign(value);
  Invalidate();
}

void TVxWatch::SetSettings(TWatchSettings* value) {
  if (value != settings_.get()) settings_->Assign(value);
}

void TVxWatch::SetTime(fw::TDateTime value) {
  if (value == time_) return;
  StoreTime(value);
  UpdateHands();
}

void TVxWatch::SetShowAMPM(bool value) {
  if (showAMPM_ == value) return;
  showAMPM_ = value;
  Invalidate();
}

void TVxWatch::SetShowNumbers(bool value) {
  if (showNumbers_ == value) return;
  showNumbers_ = value;
  Invalidate();
}

// ---- geometry ----

fw::TRect TVxWatch::GetFaceRect() {
  const fw::TRect client = ClientRect();
  const int W = client.Width();
  const int H = client.Height();
  // A positive size is capped at the client area; otherwise the face takes the smaller side less
  // 20 pixels. A 180 by 180 control without a set size gets a side of 160 placed at 10, 10.
  const int size = appearance_->Size();
  // A control too small for the margin gets an empty face rather than an inverted one.
  const int side = std::max(0, size > 0 ? std::min(size, std::min(H, W)) : std::min(W, H) - 20);
  fw::TRect face;
  face.Left = client.Left + (W - side) / 2;
  face.Top = client.Top + (H - side) / 2;
  face.Right = face.Left + side;
  face.Bottom = face.Top + side;
  return face;
}

fw::TPoint TVxWatch::GetCenter() {
  const fw::TRect face = GetFaceRect();
  return fw::TPoint{face.Left + face.Width() / 2, face.Top + face.Height() / 2};
}

int TVxWatch::GetRadius() { return GetFaceRect().Width() / 2; }

fw::TRect TVxWatch::GetAMPMRect() {
  // With the mark switched off the box is empty, so clicks and the cursor check do not hit it.
  if (!showAMPM_) return fw::TRect{-1, -1, -1, -1};
  fw::MemoryDC dc;
  const fw::SelectedObject font(dc.Get(), appearance_->AMPMFont()->Handle());
  RECT measured{0, 0, 200, 200};
  // DT_CALCRECT measures without drawing. "AM" is measured for both halves, so the box keeps its
  // size when the mark changes.
  DrawTextA(dc.Get(), "AM", -1, &measured, DT_CALCRECT);
  const int w = measured.right - measured.left;
  const int h = measured.bottom - measured.top;
  const fw::TPoint c = GetCenter();
  const int r = GetRadius();
  const int width = w + 8;
  fw::TRect box;
  box.Left = c.X - width / 2;
  // Below the centre by a third of the space left in the radius: radius 80 and text height 14 give
  // 22 pixels.
  box.Top = c.Y + RoundToInt((r - h) / 3.0);
  box.Right = box.Left + width;
  box.Bottom = box.Top + h;
  return box;
}

fw::TDateTime TVxWatch::GetDisplayTime() {
  // The offset is in minutes and a time is a fraction of a day: 90 minutes add 90 / 1440 = 0.0625.
  // The cast avoids an integer division.
  if (settings_->Auto()) return fw::Now() + settings_->TimeOffset() / static_cast<double>(fw::MinsPerDay);
  return time_;
}

int TVxWatch::MinuteAtPoint(int X, int Y) {
  const fw::TPoint c = GetCenter();
  double dy = std::fabs(static_cast<double>(c.Y - Y));
  double dx = std::fabs(static_cast<double>(c.X - X));
  // A zero distance becomes one pixel, which avoids dividing by zero and still rounds to the axis
  // for a point well away from the centre.
  if (dy == 0) dy = 1.0;
  if (dx == 0) dx = 1.0;
  // The angle from the horizontal in minutes of 6 degrees each, 0 to 15. A point 52 right of and
  // 30 above the centre is at about 30 degrees, so e is 5 and the minute 15 - 5 = 10; mirrored to
  // the lower left it is 45 - 5 = 40.
  const int e = RoundToInt(std::atan(dy / dx) * 180 / std::numbers::pi / 6);
  int minute = 0;
  if (X >= c.X && Y >= c.Y) {
    minute = 15 + e;
  } else if (X <= c.X && Y >= c.Y) {
    minute = 45 - e;
  } else if (X <= c.X && Y <= c.Y) {
    minute = 45 + e;
  } else {
    minute = 15 - e;
  }
  // Straight up gives 45 + 15 = 60, which is minute 0.
  return minute < 0 || minute > 59 ? 0 : minute;
}

// The 12 counts as 0 from both sides, so a click near it keeps the half of the day shown.
int TVxWatch::HourAtPoint(int X, int Y) {
  // Minute 17 gives 3.4, so hour 3, or 15 in the afternoon; minute 58 gives 11.6, rounded to 12
  // and then taken as 0.
  const int c = RoundToInt(MinuteAtPoint(X, Y) / 5.0) % 12;
  if (c <= 0) return isAM_ ? 0 : 12;
  return isAM_ ? c : c + 12;
}

// ---- setting the time ----

void TVxWatch::StoreTime(fw::TDateTime T) {
  if (T == time_) return;
  time_ = T;
  // The flag keeps SetAM from playing the slide when the half changes just because the time did.
  const FlagScope set(internalSet_);
  SetAM(Split(T).h < 12);
}

// Changes the half shown, not time_; a caller that means to move the time has to store it as well.
void TVxWatch::SetAM(bool Value) {
  if (isAM_ == Value) return;
  isAM_ = Value;
  if (animation_ && showAMPM_ && appearance_->AMPMColor() != fw::clNone && !internalSet_) PlaySlide(Value);
  DrawAll();
}

void TVxWatch::Report(int Value, int Target) {
  // While a sweep steps, values on the way are not reported: a sweep from minute 10 to 20 fires
  // OnChange when it gets to 20.
  if (stepping_ && Value != Target) return;
  dropdown::FireEvent(dropdown::Completed(), OnChange, this);
}

void TVxWatch::SetHour(std::uint8_t Hour) {
  if (Hour > 23) throw fw::Exception("Invalid time");
  const TimeParts t = Split(GetDisplayTime());
  if (Hour == t.h) return;
  // An animated move just records the target and starts the timer, so the time is unchanged on
  // return. The ticks come back with internalCall_ set and pass on to the store below.
  if (animation_ && !internalCall_ && !Loading()) {
    hourTarget_ = Hour;
    movingHour_ = true;
    animationTimer_->SetEnabled(true);
    return;
  }
  StoreTime(fw::EncodeTime(Hour, t.m, t.s, t.ms));
  UpdateHands();
  Report(Hour, hourTarget_);
}

void TVxWatch::SetMinute(std::uint8_t Minute) {
  if (Minute >= 60) throw fw::Exception("Invalid time");
  const TimeParts t = Split(GetDisplayTime());
  if (Minute == t.m) return;
  if (animation_ && !internalCall_ && !Loading()) {
    minuteTarget_ = Minute;
    // One timer serves both hands, and this flag tells the tick which one moves. A new move
    // therefore replaces the target of a sweep under way, unless the caller finished it first.
    movingHour_ = false;
    minuteFrom_ = t.m;
    animationTimer_->SetEnabled(true);
    return;
  }
  if (!animation_) minuteFrom_ = t.m;
  int hour = t.h;
  if (MinuteCrossesTwelve(Minute)) {
    // Forward over 12 o'clock: the next hour.
    hour = (hour + 1) % 24;
    // The start minute from before the crossing is dropped, as the hour has now been advanced for
    // it. Hour 23 wraps to 0.
    minuteFrom_ = 0;
  }
  StoreTime(fw::EncodeTime(hour, Minute, t.s, t.ms));
  UpdateHands();
  Report(Minute, minuteTarget_);
}

void TVxWatch::AnimationTick() {
  // A tick left in the queue after the sweep ended (finished, dropped) moves nothing.
  if (Loading() || !animationTimer_->Enabled()) return;
  if (settings_->Auto()) {
    // The clock took over: the hands show the time of day now, there is nothing to sweep towards.
    animationTimer_->SetEnabled(false);
    return;
  }
  if (!animation_) {
    // Animation switched off during a sweep: the hand goes to its target at once, as an unanimated move.
    FinishSweep();
    return;
  }
  // The position is read afresh at each tick, so a step starts from the time now shown.
  const TimeParts t = Split(GetDisplayTime());
  if (movingHour_) {
    AnimationStepHour(t.h);
  } else {
    AnimationStepMinute(t.m);
  }
}

void TVxWatch::FinishSweep() {
  if (!animationTimer_->Enabled()) return;
  // Stopped before the setter runs, so an OnChange handler finds no sweep under way. With
  // internalCall_ set the setter stores the target at once; if the hand is already there, it
  // returns without a report.
  animationTimer_->SetEnabled(false);
  const FlagScope call(internalCall_);
  if (movingHour_) {
    SetHour(static_cast<std::uint8_t>(hourTarget_));
  } else {
    SetMinute(static_cast<std::uint8_t>(minuteTarget_));
  }
}

// The hands stay where the last step left them, and the target is neither taken nor reported.
void TVxWatch::DropSweep() { animationTimer_->SetEnabled(false); }

// Gives the time FinishSweep would end at, without moving the hands or firing OnChange. The hour
// rule must match the one in SetMinute, or the two would disagree.
fw::TDateTime TVxWatch::TargetTime() {
  if (!animationTimer_->Enabled()) return time_;
  const TimeParts t = Split(GetDisplayTime());
  if (movingHour_) return fw::EncodeTime(hourTarget_, t.m, t.s, t.ms);
  if (minuteTarget_ == t.m) return fw::EncodeTime(t.h, t.m, t.s, t.ms);
  const int hour = MinuteCrossesTwelve(minuteTarget_) ? (t.h + 1) % 24 : t.h;
  return fw::EncodeTime(hour, minuteTarget_, t.s, t.ms);
}

void TVxWatch::AnimationStepHour(int h) {
  const int distance = std::abs(hourTarget_ - h);
  // The step that reached the target has already reported it; this tick finds nothing left to move
  // and stops the timer.
  if (distance == 0) {
    const FlagScope call(internalCall_);
    SetHour(static_cast<std::uint8_t>(hourTarget_));
    animationTimer_->SetEnabled(false);
    return;
  }
  // The step shrinks with the distance, so the hand slows as it nears its target. The minimum of 1
  // keeps it moving: with a factor of 10, a distance of 20 moves by 2 and a distance of 3 by 1.
  const int step = std::max(1, RoundToInt(static_cast<double>(distance) / Factor()));
  const int next = h < hourTarget_ ? h + step : h - step;
  const FlagScope call(internalCall_);
  const FlagScope stepping(stepping_);
  SetHour(static_cast<std::uint8_t>(next));
}

void TVxWatch::AnimationStepMinute(int m) {
  // Towards 0 from above 30 the hand goes on forward over 12 o'clock.
  const bool overTwelve = minuteTarget_ == 0 && m > 30;
  // Counting the target as 60 makes the way forward: from 50 to 0 the distance is 10 and the hand
  // goes on through 59. From 20 to 0 it goes back.
  const int to = overTwelve ? 60 : minuteTarget_;
  const int distance = std::abs(to - m);
  if (distance == 0) {
    const FlagScope call(internalCall_);
    SetMinute(static_cast<std::uint8_t>(minuteTarget_));
    animationTimer_->SetEnabled(false);
    return;
  }
  const int step = std::max(1, RoundToInt(static_cast<double>(distance) / Factor()));
  int next = m < minuteTarget_ || overTwelve ? m + step : m - step;
  // Passing 59 lands on 0, where the next tick measures distance 0 and ends the sweep.
  if (next > 59 || next < 0) next = 0;
  const FlagScope call(internalCall_);
  const FlagScope stepping(stepping_);
  SetMinute(static_cast<std::uint8_t>(next));
}

// ---- user input ----

void TVxWatch::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomControl::MouseUp(Button, Shift, X, Y);
  if (settings_->Auto()) return;
  // A click acts on the time the hands are sweeping to, as a key does: the sweep under way ends there first.
  FinishSweep();
  const fw::TRect face = GetFaceRect();
  // A point this test rejects sets the minute. Among the others, the AM/PM box switches the half
  // of the day and the rest set the hour.
  if (!PointInFaceEllipse(fw::TPoint{X, Y}, face.Left, face.Top, face.Right, face.Bottom)) {
    SetMinute(static_cast<std::uint8_t>(MinuteAtPoint(X, Y)));
    return;
  }
  if (GetAMPMRect().Contains(fw::TPoint{X, Y})) {
    // Called without internalSet_, so the slide can play. The SetAM inside StoreTime then finds
    // the half already changed and does nothing.
    if (animation_) SetAM(!isAM_);
    const FlagScope call(internalCall_);
    const int h = Split(time_).h;
    // 9 becomes 21 and 21 becomes 9, at once and without a sweep because internalCall_ is set.
    hourTarget_ = h < 12 ? h + 12 : h - 12;
    SetHour(static_cast<std::uint8_t>(hourTarget_));
    return;
  }
  SetHour(static_cast<std::uint8_t>(HourAtPoint(X, Y)));
}

void TVxWatch::HandleKey(std::uint8_t Key) {
  if (settings_->Auto()) return;
  // A key that moves the hands acts on the time they are sweeping to: the sweep under way ends there first, so
  // that no tick left of it undoes the key.
  switch (Key) {
    case 0x41: case 0x61: case 0x50: case 0x70:
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: case VK_LEFT: case VK_RIGHT:
      FinishSweep();
      break;
    default:
      break;
  }
  // Read after FinishSweep, so repeated keys add up from the finished target and not from a
  // position on the way.
  const TimeParts t = Split(GetDisplayTime());
  const int h = t.h;
  const int m = t.m;
  // Moves an afternoon hour to the morning, 21 to 9; the next line does the reverse. Both test the
  // hour read above, so at most one of them acts.
  if ((Key == 0x41 || Key == 0x61) && h >= 12) SetHour(static_cast<std::uint8_t>(h - 12));
  if ((Key == 0x50 || Key == 0x70) && h < 12) SetHour(static_cast<std::uint8_t>(h + 12));
  // An hour up or down; over midnight the hour wraps at once, without a sweep.
  const auto stepHour = [this](int next) {
    if (next >= 0 && next <= 23) {
      SetHour(static_cast<std::uint8_t>(next));
      return;
    }
    const FlagScope call(internalCall_);
    SetHour(static_cast<std::uint8_t>((next + 24) % 24));
  };
  switch (Key) {
    case VK_PRIOR:
      stepHour(h + 1);
      break;
    case VK_NEXT:
      stepHour(h - 1);
      break;
    case VK_HOME: {
      // Hour 12 is set at once, without a sweep; the minutes stay.
      const FlagScope call(internalCall_);
      SetHour(12);
      break;
    }
    case VK_END:
      SetMinute(0);
      break;
    case VK_LEFT:
      if (m > 0) {
        SetMinute(static_cast<std::uint8_t>(m - 1));
      } else {
        // Going back from minute 0 changes hour and minute together, so the whole time is set:
        // 0:00 becomes 23:59.
        SetTime(fw::EncodeTime(h == 0 ? 23 : h - 1, 59, t.s, t.ms));
      }
      break;
    case VK_RIGHT:
      // From 59 the target is 0, and the crossing check in SetMinute decides whether the hour
      // moves on.
      SetMinute(static_cast<std::uint8_t>(m < 59 ? m + 1 : 0));
      break;
    default:
      break;
  }
}

// ---- clock mode ----

void TVxWatch::SettingsChanged() {
  const bool running = settings_->Auto();
  tickTimer_->SetEnabled(running);
  if (running) {
    // A sweep under way ends: the clock shows the time of day.
    animationTimer_->SetEnabled(false);
    const fw::TDateTime now = fw::Now();
    // Removes the whole days and keeps the time of day: a fraction of 0.75 is 18:00.
    SetTime(now - std::floor(now));
    const FlagScope set(internalSet_);
    SetAM(Split(now).h < 12);
  }
  Invalidate();
}

bool TVxWatch::ClockShowsMorning() { return Split(GetDisplayTime()).h < 12; }

void TVxWatch::FollowClockHalf() {
  if (!settings_->Auto()) return;
  // The clock changed the half, not the user, so it changes without the slide.
  const FlagScope set(internalSet_);
  SetAM(ClockShowsMorning());
}

// ---- messages ----

void TVxWatch::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETCURSOR:
      if (!ComponentState().Contains(fw::csDesigning) && HandleAllocated()) {
        // The cursor position is in screen coordinates, while the AM/PM box is in client
        // coordinates.
        POINT p = fw::CursorPos();
        ::ScreenToClient(Handle(), &p);
        SetCursor(GetAMPMRect().Contains(fw::TPoint{p.x, p.y}) ? fw::crHandPoint : fw::crDefault);
      }
      break;
    case WM_GETDLGCODE:
      // Returns without calling the base, so this answer stands; without a tab stop the watch asks
      // for no keys.
      Message.Result = TabStop() ? kWantArrowsAndAllKeys : 0;
      return;
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

void TVxWatch::Paint() {
  const FlagScope painting(painting_);
  fw::TCustomControl::Paint();
  DrawAll();
}

}  // namespace ui
