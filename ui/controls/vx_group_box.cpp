/*
 * Paints a group box whose caption is built from check box, image and text, and lets that check
 * box steer the child controls. GetCaptionRects is the one source of the caption's geometry:
 * painting, child alignment, mouse handling and hints call it afresh, so no stored rectangle can
 * go stale. The mouse handlers move only the hot and down flags until a release inside the caption
 * calls ToggleCheck; SetState then repaints the box, applies the action to the children and fires
 * the click event. Changes reported through Changed reach the group box as OnChange and end in
 * Invalidate, while its own setters that affect border or caption size also call Realign.
 */
#include "ui/controls/vx_group_box.h"

#include <algorithm>

#include "framework/controls/hint_window.h"
#include "framework/controls/messages.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/gdi_handles.h"
#include "framework/graphics/image_list.h"
#include "framework/rtl/ansicase.h"
#include "ui/controls/transparent_painting.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_markup.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_library.h"

namespace ui {

// ---- caption check box ----

void TGroupBoxCheck::Changed() {
  FireEvent(Completed(), OnChange, this);
}

void TGroupBoxCheck::Assign(fw::TPersistent* Source) {
  // Any other source, null included, fails the cast and goes to the base class.
  auto* other = dynamic_cast<TGroupBoxCheck*>(Source);
  if (!other) {
    fw::TPersistent::Assign(Source);
    return;
  }
  // Most of the values are written directly to the fields, so the one Changed at the end reports
  // them together. The state goes through SetState, which has effects of its own when it differs.
  hint_ = other->hint_;
  SetState(other->state_);
  themed_ = other->themed_;
  allowGrayed_ = other->allowGrayed_;
  action_ = other->action_;
  SetChecked(other->Checked());
  position_ = other->position_;
  Changed();
}

void TGroupBoxCheck::SetHint(const std::string& value) {
  if (hint_ == value) return;
  hint_ = value;
  Changed();
}

void TGroupBoxCheck::SetState(fw::TCheckBoxState value) {
  // An unchanged state causes no work and no event. Otherwise the order is paint, children, event,
  // so an OnCheckBoxClick handler finds the children already updated. This holds for changes made
  // in code as well as for clicks.
  if (state_ == value) return;
  state_ = value;
  owner_->DrawCheck();
  owner_->ApplyCheckAction();
  owner_->DoCheckBoxClick();
}

void TGroupBoxCheck::SetChecked(bool value) {
  // Checked() is false for a grayed box too, so SetChecked(false) leaves it grayed, while
  // SetChecked(true) makes it checked.
  if (value != Checked()) SetState(value ? fw::cbChecked : fw::cbUnchecked);
}

void TGroupBoxCheck::SetThemed(bool value) {
  if (themed_ == value) return;
  themed_ = value;
  Changed();
}

void TGroupBoxCheck::SetAllowGrayed(bool value) {
  if (allowGrayed_ == value) return;
  allowGrayed_ = value;
  Changed();
}

void TGroupBoxCheck::SetPosition(TCheckBoxPos value) {
  if (position_ == value) return;
  position_ = value;
  Changed();
}

void TGroupBoxCheck::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed();
}

void TGroupBoxCheck::SetHot(bool value) {
  if (hot_ == value) return;
  hot_ = value;
  // Repaints just the check box, on the spot. Hovering bypasses Changed, so it neither invalidates
  // the whole group box nor fires OnChange.
  owner_->DrawCheck();
}

void TGroupBoxCheck::SetDown(bool value) {
  if (down_ == value) return;
  down_ = value;
  owner_->DrawCheck();
}

// ---- group box ----

TVxCustomGroupBox::TVxCustomGroupBox(fw::TComponent* AOwner) : fw::TCustomGroupBox(AOwner), check_(this) {
  // Without csOpaque the control does not claim to cover its whole area, which fits a background
  // taken from the parent.
  controlStyle_.Exclude(fw::csOpaque);
  // check_ is a member and goes away with the group box, so the captured pointer does not outlast
  // its target.
  check_.OnChange = [this](fw::TObject*) { Invalidate(); };
}

TVxCustomGroupBox::~TVxCustomGroupBox() = default;

void TVxCustomGroupBox::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TVxCustomGroupBox::SetBorderColor(fw::TColor value) {
  if (borderColor_ == value) return;
  borderColor_ = value;
  Invalidate();
}

void TVxCustomGroupBox::SetRoundEdges(bool value) {
  if (roundEdges_ == value) return;
  roundEdges_ = value;
  Invalidate();
}

void TVxCustomGroupBox::SetCtl3D(bool value) {
  if (ctl3D_ == value) return;
  ctl3D_ = value;
  // ctl3D_ feeds BorderWidth, so the area left for the children changes with it.
  Realign();
  Invalidate();
}

void TVxCustomGroupBox::SetImageIndex(int value) {
  imageIndex_ = value;
  Realign();
  Invalidate();
}

void TVxCustomGroupBox::SetImages(fw::TCustomImageList* value) {
  images_ = value;
  // Asks the list to report its destruction, which Notification needs to drop the pointer in time.
  // Without a list the index is reset, so a later list shows no image until an index is set again.
  if (value) value->FreeNotification(this);
  else imageIndex_ = -1;
  Realign();
  Invalidate();
}

void TVxCustomGroupBox::SetBorderStyle(TVxBorderStyle value) {
  borderStyle_ = value;
  Realign();
  Invalidate();
}

void TVxCustomGroupBox::SetCaptionPosition(TCaptionPosition value) {
  captionPosition_ = value;
  Realign();
  Invalidate();
}

void TVxCustomGroupBox::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  if (Operation == fw::opRemove && AComponent == static_cast<fw::TComponent*>(images_) &&
      !ComponentState().Contains(fw::csDestroying)) {
    // The list is not owned here. Clearing the pointer keeps GetCaptionRects and Paint from using
    // a freed list.
    images_ = nullptr;
    imageIndex_ = -1;
  }
  fw::TCustomGroupBox::Notification(AComponent, Operation);
}

int TVxCustomGroupBox::BorderWidth() const {
  switch (borderStyle_) {
    case bsSingle: return ctl3D_ ? 2 : 1;
    case bsDouble: return ctl3D_ ? 4 : 2;
    // bsNone ends here too and still reserves one pixel.
    default: return 1;
  }
}

void TVxCustomGroupBox::GetCaptionRects(fw::TRect& CheckRect, fw::TRect& TextRect, fw::TRect& CaptionRect) {
  CaptionRect = fw::TRect{};
  // While the check box is hidden this rectangle stays empty and outside the client, so no cursor
  // position matches it in CM_HINTSHOW.
  CheckRect = fw::Rect(-1, -1, -1, -1);
  int tw = 0;
  int th = 0;
  const std::string caption = Caption();
  if (!caption.empty()) {
    // Measuring on the screen DC gives the text size even before the control has a window.
    fw::WindowDC screen(nullptr);
    fw::SelectedObject font(screen.Get(), Font()->Handle());
    RECT r{0, 0, 1000, 100};
    DrawTextA(screen.Get(), caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    tw = r.right - r.left;
    th = r.bottom - r.top;
  }
  int iw = 0;
  int ih = 0;
  if (images_ && imageIndex_ >= 0) {
    iw = images_->Width();
    ih = images_->Height();
  }
  // A gap counts only between parts that are present; a lone check box or image adds none.
  const int imageGap = tw > 0 && iw > 0 ? 3 : 0;
  int c = 0;
  int checkGap = 0;
  if (check_.Visible()) {
    c = check_.Themed() ? 16 : 14;
    checkGap = tw > 0 || iw > 0 ? 3 : 0;
  }
  // A themed check box with text 50 wide and 13 high and no image gives w = 16 + 3 + 50 = 69 and h
  // = 16 + 2 = 18. At the top left the caption is then 8, 0, 77, 18, the check box 8, 1, 24, 17,
  // and the text starts at 27.
  const int w = c + checkGap + iw + imageGap + tw;
  const int h = std::max({c, ih, th}) + 2;
  int left = 8;
  switch (captionPosition_) {
    case cpTopRight: case cpBottomRight: left = Width() - 8 - w; break;
    case cpTopCenter: case cpBottomCenter: left = (Width() - w) / 2; break;
    default: break;
  }
  const bool bottom = captionPosition_ == cpBottomLeft || captionPosition_ == cpBottomRight ||
                      captionPosition_ == cpBottomCenter;
  const int top = bottom ? Height() - h : 0;
  CaptionRect = fw::Bounds(left, top, w, h);
  TextRect = CaptionRect;
  if (check_.Visible()) {
    if (check_.Position() == cpLeft) {
      CheckRect = fw::Bounds(CaptionRect.Left, CaptionRect.Top + (h - c) / 2, c, c);
      TextRect.Left = CheckRect.Right + checkGap;
    } else {
      CheckRect = fw::Bounds(CaptionRect.Right - c, CaptionRect.Top + (h - c) / 2, c, c);
      TextRect.Right = CheckRect.Left - checkGap;
    }
  }
}

int TVxCustomGroupBox::CaptionHeight() {
  fw::TRect check, text, caption;
  GetCaptionRects(check, text, caption);
  // With no text, image or check box the caption still measures 2 high, so the border width
  // decides only when it is larger.
  return std::max(BorderWidth(), caption.Height());
}

void TVxCustomGroupBox::AdjustClientRect(fw::TRect& Rect) {
  const int border = BorderWidth();
  const int caption = std::max(border, CaptionHeight());
  const bool bottom = captionPosition_ == cpBottomLeft || captionPosition_ == cpBottomRight ||
                      captionPosition_ == cpBottomCenter;
  // The incoming rectangle is replaced, not adjusted. The caption's side gives up the caption
  // height, the others the border, and one more pixel goes all round: a client of 200 by 100 with
  // a top caption of 18 and a border of 1 becomes 2, 19, 198, 98.
  Rect = ClientRect();
  if (bottom) {
    Rect.Bottom -= caption;
    Rect.Left += border;
    Rect.Top += border;
    Rect.Right -= border;
  } else {
    Rect.Top += caption;
    Rect.Left += border;
    Rect.Right -= border;
    Rect.Bottom -= border;
  }
  Rect = fw::Rect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1);
}

void TVxCustomGroupBox::AlignControls(fw::TControl* AControl, fw::TRect& Rect) {
  fw::TCustomControl::AlignControls(AControl, Rect);  // the rectangle is AdjustClientRect's
}

void TVxCustomGroupBox::CreateWnd() {
  fw::TCustomGroupBox::CreateWnd();
  // Runs for each new window, so the children also follow the check box of a group box built in
  // code, for which Loaded is not called.
  ApplyCheckAction();
}

void TVxCustomGroupBox::Loaded() {
  fw::TCustomGroupBox::Loaded();
  // By now the stored properties and the child controls have been read, so the action can reach
  // the children.
  ApplyCheckAction();
}

void TVxCustomGroupBox::DrawParentImage() { PaintParentImage(this, Canvas()->Handle()); }

void TVxCustomGroupBox::DrawCheck() {
  if (!check_.Visible() || !HandleAllocated()) return;
  // Draws straight to the window instead of waiting for WM_PAINT, so hover and press show at once.
  // The canvas only borrows the DC and is detached again before dc goes out of scope.
  fw::WindowDC dc(Handle());
  fw::TCanvas canvas;
  canvas.SetHandle(dc.Get());
  DrawCheckOn(&canvas);
  canvas.SetHandle(nullptr);
}

void TVxCustomGroupBox::DrawCheckOn(fw::TCanvas* Canvas) {
  if (!check_.Visible()) return;
  fw::TRect checkRect, textRect, captionRect;
  GetCaptionRects(checkRect, textRect, captionRect);
  const bool themed = IsWinVistaOrLater() && check_.Themed() && ThemeLib.IsThemeActive != nullptr &&
                      ThemeLib.IsThemeActive() && IsComCtlVersion6();
  const fw::TCheckBoxState state = check_.State();
  if (themed && ThemeLib.OpenThemeData && ThemeLib.DrawThemeBackground && ThemeLib.CloseThemeData) {
    if (HTHEME theme = ThemeLib.OpenThemeData(Handle(), L"button")) {
      // Each check state has a block of four values: its base plus 0 normal, 1 hot, 2 pressed or 3
      // disabled. A checked box under the mouse gives 5 + 1 = 6, a disabled grayed one 9 + 3 = 12.
      // Despite its name, part is passed as the theme state; the theme part is the constant 3.
      int part = state == fw::cbChecked ? 5 : (state == fw::cbGrayed ? 9 : 1);
      part += !Enabled() ? 3 : (check_.Down() ? 2 : (check_.Hot() ? 1 : 0));
      const RECT r = checkRect.ToRECT();
      ThemeLib.DrawThemeBackground(theme, Canvas->Handle(), 3, part, &r, nullptr);
      ThemeLib.CloseThemeData(theme);
      return;
    }
  }
  std::string name = state == fw::cbChecked ? "NRVGRPC" : (state == fw::cbGrayed ? "NRVGRPG" : "NRVGRPU");
  // Pressed wins over hot, as in the themed branch: a checked, pressed box loads NRVGRPCD. The
  // disabled state has no suffix of its own.
  name += check_.Down() ? "D" : (check_.Hot() ? "H" : "");
  fw::TBitmap glyph;
  try {
    glyph.LoadFromResourceName(GetModuleHandleA(nullptr), name);
  } catch (...) {
    return;  // a program without the glyphs draws none
  }
  glyph.SetTransparent(true);
  Canvas->Draw(checkRect.Left, checkRect.Top, &glyph);
}

void TVxCustomGroupBox::Paint() {
  fw::TCanvas* canvas = Canvas();
  if (transparent_) DrawParentImage();
  fw::TRect checkRect, textRect, captionRect;
  GetCaptionRects(checkRect, textRect, captionRect);
  const fw::TRect client = ClientRect();
  fw::TBitmap work;
  work.SetSize(captionRect.Width() + 2, captionRect.Height());
  DrawCheckOn(canvas);
  int x = textRect.Left;
  const bool image = images_ && imageIndex_ >= 0;
  if (image) {
    images_->Draw(canvas, textRect.Left, textRect.Top, imageIndex_, Enabled());
    // The 3 must match imageGap in GetCaptionRects, or the text no longer fits the width measured
    // for it.
    x = textRect.Left + images_->Width() + 3;
  }
  canvas->Brush()->SetStyle(fw::bsClear);
  const std::string caption = Caption();
  if (!caption.empty()) {
    canvas->SetFont(Font());
    canvas->TextExtent("");
    // Keeps DrawTextA from filling a box behind the letters, which would hide the parent's image.
    SetBkMode(canvas->Handle(), TRANSPARENT);
    RECT r{x, textRect.Top, textRect.Right, textRect.Bottom};
    DrawTextA(canvas->Handle(), caption.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER);
  }
  const fw::TRect saved = fw::Rect(captionRect.Left - 1, captionRect.Top, captionRect.Right + 1, captionRect.Bottom);
  // The finished caption, with one pixel more on either side, is copied to work, the border is
  // drawn straight through it, and the end of Paint puts the copy back. That opens the gap in the
  // border with the right background behind it. Check box, image and text must therefore be
  // painted before this copy.
  work.Canvas()->CopyRect(fw::Rect(0, 0, saved.Width(), saved.Height()), canvas, saved);

  fw::TRect border = client;
  const int half = CaptionHeight() / 2;
  const bool bottom = captionPosition_ == cpBottomLeft || captionPosition_ == cpBottomRight ||
                      captionPosition_ == cpBottomCenter;
  if (!bottom) {
    // Puts the border line at the middle of the caption: with a height of 18 it starts 9 pixels
    // down.
    border.Top += half;
  } else if (!caption.empty() || image) {
    border.Bottom -= half;
    if (borderStyle_ == bsDouble) border.Bottom += 1;
  }
  const auto frame = [&](const fw::TRect& r, fw::TColor color) {
    // The clear brush leaves the interior alone; a solid one would fill over the background and
    // caption painted so far.
    canvas->Brush()->SetStyle(fw::bsClear);
    canvas->Pen()->SetColor(color);
    if (roundEdges_) canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, 6, 6);
    else canvas->Rectangle(r);
  };
  const auto etched = [&](const fw::TRect& r) {
    // The white frame goes first, shifted by one pixel, and the gray one over it, which gives the
    // engraved look.
    frame(r.Offset(1, 1), fw::clWhite);
    frame(fw::Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1), fw::clGray);
  };
  const fw::TRect inner = fw::Rect(border.Left + 2, border.Top + 2, border.Right - 2, border.Bottom - 2);
  switch (borderStyle_) {
    case bsSingle: frame(border, borderColor_); break;
    case bsDouble:
      if (ctl3D_) {
        etched(border);
        etched(inner);
      } else {
        frame(border, borderColor_);
        frame(inner, borderColor_);
      }
      break;
    default: break;
  }
  if (!caption.empty() || image) canvas->CopyRect(saved, work.Canvas(), fw::Rect(0, 0, saved.Width(), saved.Height()));
}

void TVxCustomGroupBox::ApplyCheckAction() {
  // A grayed box has no say over the children: they keep what the last definite state gave them.
  // The same goes for a hidden box or a disabled group box.
  if (!Enabled() || !check_.Visible() || check_.State() == fw::cbGrayed || check_.Action() == caNone) return;
  const bool checked = check_.State() == fw::cbChecked;
  for (int i = 0; i < ControlCount(); ++i) {
    fw::TControl* child = Controls(i);
    if (check_.Action() == caDisable) {
      // Overwrites the child's own Enabled value, so a child disabled by other code is enabled
      // again when the box is checked. Only direct children are visited.
      child->SetEnabled(checked);
    } else if (auto* box = dynamic_cast<fw::TCheckBox*>(child)) {
      box->SetChecked(checked);
    } else if (auto* windowed = dynamic_cast<fw::TWinControl*>(child);
               windowed && fw::AnsiUpperCase(windowed->ClassName()) == "TVXOFFICECHECKBOX") {
      // This kind of check box is recognised by class name, without regard to case, and told its
      // state by window message. Only checked or unchecked can be sent, as grayed has returned
      // above.
      SendMessageA(windowed->Handle(), BM_SETCHECK, static_cast<WPARAM>(check_.State()), 0);
    }
  }
}

void TVxCustomGroupBox::DoCheckBoxClick() {
  FireEvent(Completed(), OnCheckBoxClick, this);
}

void TVxCustomGroupBox::ToggleCheck() {
  if (!check_.AllowGrayed()) {
    // A box that is grayed while AllowGrayed is off becomes checked, since Checked() is false for
    // it.
    check_.SetChecked(!check_.Checked());
    return;
  }
  // The cycle is unchecked, grayed, checked and round again. As grayed leaves the children alone,
  // they react only to the second click after unchecked.
  switch (check_.State()) {
    case fw::cbUnchecked: check_.SetState(fw::cbGrayed); break;
    case fw::cbGrayed: check_.SetState(fw::cbChecked); break;
    case fw::cbChecked: check_.SetState(fw::cbUnchecked); break;
  }
}

void TVxCustomGroupBox::MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomGroupBox::MouseDown(Button, Shift, X, Y);
  if (!CheckActive()) return;
  fw::TRect checkRect, textRect, captionRect;
  GetCaptionRects(checkRect, textRect, captionRect);
  check_.SetDown(captionRect.Contains(fw::Point(X, Y)));
  // The whole caption reacts, not just the box. With the mouse captured, moves and the release
  // still arrive when the pointer has left the control.
  if (check_.Down()) SetMouseCapture(true);
}

void TVxCustomGroupBox::MouseMove(fw::TShiftState Shift, int X, int Y) {
  fw::TCustomGroupBox::MouseMove(Shift, X, Y);
  if (!CheckActive()) return;
  fw::TRect checkRect, textRect, captionRect;
  GetCaptionRects(checkRect, textRect, captionRect);
  check_.SetHot(captionRect.Contains(fw::Point(X, Y)));
  // During a press the down look follows the pointer: dragging off the caption lifts it and coming
  // back presses it again, so a release outside toggles nothing.
  if (MouseCapture()) check_.SetDown(check_.Hot());
}

void TVxCustomGroupBox::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  fw::TCustomGroupBox::MouseUp(Button, Shift, X, Y);
  if (!CheckActive() || !check_.Down()) return;
  // Capture and down state are cleared before the toggle, so the box is drawn released and an
  // event handler runs with no press pending.
  SetMouseCapture(false);
  check_.SetDown(false);
  fw::TRect checkRect, textRect, captionRect;
  GetCaptionRects(checkRect, textRect, captionRect);
  if (captionRect.Contains(fw::Point(X, Y))) ToggleCheck();
}

void TVxCustomGroupBox::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CM_ENABLEDCHANGED:
      fw::TCustomGroupBox::Dispatch(Message);
      Invalidate();
      return;
    case fw::CM_HINTSHOW:
      if (auto* info = reinterpret_cast<fw::THintInfo*>(Message.LParam)) {
        fw::TRect checkRect, textRect, captionRect;
        GetCaptionRects(checkRect, textRect, captionRect);
        // Only the box itself swaps in its hint, not the caption text. The base class handles the
        // message afterwards and sees the new HintStr.
        if (checkRect.Contains(info->CursorPos) && !check_.Hint().empty()) info->HintStr = check_.Hint();
      }
      break;
    case fw::CM_MOUSELEAVE:
      fw::TCustomGroupBox::Dispatch(Message);
      if (CheckActive()) {
        // Once the pointer has left, no further move may come to clear these flags, and the box
        // would keep its hot or pressed look.
        check_.SetHot(false);
        check_.SetDown(false);
      }
      return;
    default:
      break;
  }
  fw::TCustomGroupBox::Dispatch(Message);
}

}  // namespace ui
