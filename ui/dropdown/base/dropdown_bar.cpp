// What the header and footer bars share: the buttons made from the drop-down's collection, their
// arrangement, the click relay and the painting of background, image and caption.
#include <windows.h>

#include <algorithm>

#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/flag_scope.h"
#include "ui/foundation/html_engine.h"

namespace ui {

TDropDownBar::TDropDownBar(fw::TComponent* AOwner) : fw::TCustomControl(AOwner) {}

// Must run before the bar paints, arranges buttons or gets a drop-down, since those paths use
// barAppearance_ without a null test.
void TDropDownBar::AttachAppearance(TBarAppearance* Appearance) {
  barAppearance_ = Appearance;
  barAppearance_->OnChange = [this](fw::TObject*) { AppearanceChanged(); };
}

void TDropDownBar::AppearanceChanged() {
  SetVisible(barAppearance_->Visible());
  // A new height comes back as WM_SIZE, and Dispatch then lines the buttons up again.
  SetHeight(barAppearance_->Height());
}

void TDropDownBar::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  // Lets Notification clear the pointer when the list is destroyed. Existing buttons keep the list
  // they were given until UpdateButtons or a rebuild.
  if (Value != nullptr) Value->FreeNotification(this);
}

void TDropDownBar::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomControl::Notification(AComponent, Operation);
  if (Operation == fw::opRemove && AComponent == images_) images_ = nullptr;
}

// Takes over the drop-down's image list and appearance but creates no buttons itself. With null,
// buttons still present ignore clicks.
void TDropDownBar::SetDropDown(TVxCustomDropDown* Value) {
  dropDown_ = Value;
  if (Value == nullptr) {
    SetImages(nullptr);
    return;
  }
  SetImages(Value->Images());
  barAppearance_->Assign(SourceAppearance(Value));
}

bool TDropDownBar::PopupWithoutBorder() const {
  return dropDown_ == nullptr || dropDown_->DropDownBorderWidth() <= 0 ||
         dropDown_->DropDownBorderColor() == fw::clNone;
}

// ---- buttons ----

namespace {

// Posted to the bar by a rebuild asked inside a button's click; handled after the click's messages.
constexpr UINT kRebuildButtonsMessage = WM_APP + 0x100;

}  // namespace

void TDropDownBar::RebuildButtons() {
  if (dropDown_ == nullptr) return;
  // A rebuild frees the buttons, and the clicked one is still running its handler. The work is
  // therefore posted, and further requests during the click share that message.
  if (clicking_) {
    if (!rebuildPending_ && HandleAllocated())
      rebuildPending_ = PostMessageA(Handle(), kRebuildButtonsMessage, 0, 0) != 0;
    if (rebuildPending_) return;
  }
  // Cleared first, so that a message still queued after a direct rebuild finds nothing to do in
  // Dispatch.
  rebuildPending_ = false;
  CreateButtons();
}

void TDropDownBar::CreateButtons() {
  TBarButtons* items = Buttons();
  if (dropDown_ == nullptr || items == nullptr) return;
  ClearButtons();
  const int maxHeight = ButtonArea().Height();
  for (int i = 0; i < items->Count(); ++i) {
    auto* item = static_cast<TBarButton*>(items->Items(i));
    auto* button = fw::Create<TVxButton>(this);
    button->SetParent(this);
    button->SetAppearance(dropDown_->ButtonAppearance());
    button->SetCaption(item->Caption());
    button->SetImages(images_);
    button->SetImageIndex(item->ImageIndex());
    button->SetEnabled(item->Enabled());
    // Runs before the button is measured, so settings made here count in its automatic size.
    ConfigureButton(button, item);
    button->AutoSizeToContent();
    // A positive item size wins over the measured one, and the height is capped: item height 0,
    // measured 26 and an area of 20 give 20.
    const int width = item->Width() > 0 ? item->Width() : button->Width();
    const int height = std::min(item->Height() > 0 ? item->Height() : button->Height(), maxHeight);
    button->SetBounds(button->Left(), button->Top(), width, height);
    button->SetTag(i);
    button->OnClick = [this](fw::TObject* Sender) { ButtonClicked(Sender); };
    buttonList_.Add(button);
  }
  ArrangeButtons();
}

void TDropDownBar::ClearButtons() {
  // The list holds plain pointers, so Clear must follow or it would keep freed buttons.
  for (int i = buttonList_.Count() - 1; i >= 0; --i) static_cast<TVxButton*>(buttonList_.Items(i))->Free();
  buttonList_.Clear();
}

void TDropDownBar::ArrangeButtons() {
  if (buttonList_.Count() == 0) return;
  const fw::TRect area = ButtonArea();
  const bool fromRight = barAppearance_->ButtonAlignment() == baRight;
  // x is the edge the next button is placed against. In an area from 0 to 200, widths 50 and 30
  // start at 0 and 50 from the left, or at 150 and 120 from the right.
  int x = fromRight ? area.Right : area.Left;
  for (int i = 0; i < buttonList_.Count(); ++i) {
    TVxButton* button = Button(i);
    const int width = button->Width();
    const int left = fromRight ? x - width : x;
    x = fromRight ? left : x + width;
    const int top = std::max(area.Top, (area.Bottom - button->Height()) / 2);
    button->SetBounds(left, top, width, button->Height());
  }
}

// Refreshes the buttons in place, paired with items by index, and neither creates nor frees one.
// After items were added or removed, RebuildButtons is needed.
void TDropDownBar::UpdateButtons() {
  TBarButtons* items = Buttons();
  if (dropDown_ == nullptr || items == nullptr) return;
  for (int i = 0; i < buttonList_.Count(); ++i) {
    TVxButton* button = Button(i);
    button->SetAppearance(dropDown_->ButtonAppearance());
    button->SetImages(images_);
    if (i < items->Count()) {
      auto* item = static_cast<TBarButton*>(items->Items(i));
      button->SetCaption(item->Caption());
      button->SetImageIndex(item->ImageIndex());
      button->SetEnabled(item->Enabled());
    }
  }
  ArrangeButtons();
}

void TDropDownBar::ButtonClicked(fw::TObject* Sender) {
  auto* button = dynamic_cast<TVxButton*>(Sender);
  if (button == nullptr || dropDown_ == nullptr) return;
  // While clicking_ is set, a RebuildButtons call made from ReportClick is postponed.
  const FlagScope clicking(clicking_);
  ReportClick(static_cast<int>(button->Tag()));
}

void TDropDownBar::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == kRebuildButtonsMessage) {
    if (rebuildPending_) RebuildButtons();
    return;
  }
  fw::TCustomControl::Dispatch(Message);
  if (Message.Msg == WM_SIZE) ArrangeButtons();
}

// ---- painting ----

void TDropDownBar::Paint() {
  fw::TCanvas* canvas = Canvas();
  const fw::TRect r = ClientRect();
  // A true answer ends the painting here, so image, caption and DrawExtras are skipped too.
  if (dropdown::FireEvent(dropdown::Completed(), OnDrawBackGround, this, canvas, r)) return;
  TBarAppearance& a = *barAppearance_;
  // ColorTo decides: when set it gives a gradient, otherwise Color fills plainly, and with both
  // clNone nothing is filled.
  if (a.ColorTo() != fw::clNone) {
    dropdown::DrawStepGradient(canvas, a.Color(), a.ColorTo(), a.GradientDirection() == dropdown::gdHorizontal, r, 80);
  } else if (a.Color() != fw::clNone) {
    canvas->Brush()->SetStyle(fw::bsSolid);
    canvas->Brush()->SetColor(a.Color());
    canvas->FillRect(r);
  }
  if (a.BorderColor() != fw::clNone && a.BorderWidth() > 0) {
    canvas->Pen()->SetWidth(a.BorderWidth());
    canvas->Pen()->SetColor(a.BorderColor());
    DrawBorder(canvas, r);
  }
  fw::TRect content{r.Left + a.BorderWidth(), r.Top + a.BorderWidth(), r.Right - a.BorderWidth(),
                    r.Bottom - a.BorderWidth()};
  if (a.ImageIndex() >= 0 && images_ != nullptr) {
    // Leaves 4 pixels on either side: with a border of 1 and a 16 pixel image, x is 5 and the
    // caption starts at 25.
    const int x = content.Left + 4;
    images_->Draw(canvas, x, content.Top + (content.Height() - images_->Height()) / 2, a.ImageIndex(), true);
    content.Left = x + images_->Width() + 4;
  }
  std::string text = a.Caption();
  dropdown::FireEvent(dropdown::Completed(), OnGetText, this, text);
  if (!text.empty()) {
    // With right alignment the last button is the leftmost, so the caption ends 2 pixels before
    // the group.
    if (buttonList_.Count() > 0) content.Right = Button(buttonList_.Count() - 1)->Left() - 2;
    canvas->SetFont(a.Font());
    canvas->Brush()->SetStyle(fw::bsClear);
    // This pass only measures. Text lower than the content is then centred: heights 30 and 14 move
    // Top down by 8.
    THTMLTextParams measure;
    measure.Text = text;
    measure.Bounds = content;
    measure.ImageList = images_;
    measure.MeasureOnly = true;
    DrawHTMLText(canvas, measure);
    if (content.Height() > measure.TextHeight) content.Top += (content.Height() - measure.TextHeight) / 2;
    THTMLTextParams draw;
    draw.Text = text;
    draw.Bounds = content;
    draw.ImageList = images_;
    DrawHTMLText(canvas, draw);
  }
  DrawExtras(canvas, r);
}

}  // namespace ui
