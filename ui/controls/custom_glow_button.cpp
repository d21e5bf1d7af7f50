// The glow button's model: properties, lifecycle, groups and auto size.
#include "ui/controls/custom_glow_button.h"

#include <algorithm>

#include "framework/controls/messages.h"
#include "framework/forms/form.h"
#include "framework/menus/menu.h"

namespace ui {

namespace {

// One value serves the whole program, so a change through SetGlowFadeInterval reaches each button
// that reads it afterwards. It is stored without a range check.
int fadeInterval = 30;

}  // namespace

int GlowFadeInterval() { return fadeInterval; }
void SetGlowFadeInterval(int Milliseconds) { fadeInterval = Milliseconds; }

TVxCustomGlowButton::TVxCustomGlowButton(fw::TComponent* AOwner)
    : fw::TCustomControl(AOwner),
      picture_(std::make_unique<TGDIPPicture>()),
      disabledPicture_(std::make_unique<TGDIPPicture>()),
      hotPicture_(std::make_unique<TGDIPPicture>()),
      notes_(std::make_unique<fw::TStringList>()),
      notesFont_(std::make_unique<fw::TFont>()),
      officeHint_(std::make_unique<TVxHintInfo>()),
      appearance_(std::make_unique<TGlowButtonAppearance>()),
      imageChangeLink_(std::make_unique<fw::TChangeLink>()),
      disabledImageChangeLink_(std::make_unique<fw::TChangeLink>()),
      hotImageChangeLink_(std::make_unique<fw::TChangeLink>()) {
  controlStyle_.Exclude(fw::csDoubleClicks);
  SetDoubleBuffered(true);
  SetTabStop(false);
  // The image change handlers only repaint, but a change of these pictures goes through
  // RefreshSize, which also works out the size again when auto size is on.
  picture_->OnChange = [this](fw::TObject*) { RefreshSize(); };
  disabledPicture_->OnChange = [this](fw::TObject*) { RefreshSize(); };
  appearance_->OnChange = [this](fw::TObject*) { AppearanceChanged(); };
  notesFont_->SetName("Tahoma");
  notesFont_->SetSize(8);
  SetBounds(Left(), Top(), 100, 41);
  // SetSizeState brings these two back on a return to bsLarge, so they start out equal to the
  // initial layout and drop-down position.
  savedLayout_ = layout_;
  savedDropDownPosition_ = dropDownPosition_;
  imageChangeLink_->OnChange = [this](fw::TObject*) {
    if (HandleAllocated()) Invalidate();
  };
  disabledImageChangeLink_->OnChange = [this](fw::TObject*) { Invalidate(); };
  hotImageChangeLink_->OnChange = [this](fw::TObject*) { Invalidate(); };
}

TVxCustomGlowButton::~TVxCustomGlowButton() = default;

std::uint32_t TVxCustomGlowButton::GetVersionNr() const { return MakeVersionNr(2, 1, 0, 7); }

void TVxCustomGlowButton::AppearanceChanged() { Invalidate(); }

// ---- properties ----

void TVxCustomGlowButton::SetAntiAlias(TAntiAlias value) {
  if (antiAlias_ == value) return;
  antiAlias_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  // RefreshSize also repaints when auto size is off, so setters that call it need no Invalidate of
  // their own.
  RefreshSize();
}

void TVxCustomGlowButton::SetBorderStyle(fw::TFormBorderStyle value) {
  borderStyle_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetImageIndex(int value) {
  imageIndex_ = value;
  RefreshSize();
}

// Shared by the three image lists; field is a reference, so the caller's own member changes. The
// link leaves the old list first, or changes there would go on repainting this button.
// FreeNotification lets Notification clear the field when the list is destroyed. The old list's
// notification is not withdrawn, but Notification compares with the current fields, so the end of
// a replaced list changes nothing.
void TVxCustomGlowButton::SetImageList(fw::TCustomImageList*& field, fw::TChangeLink* link,
                                       fw::TCustomImageList* value) {
  if (field != nullptr) field->UnRegisterChanges(link);
  field = value;
  if (value != nullptr) {
    value->RegisterChanges(link);
    value->FreeNotification(this);
  }
}

void TVxCustomGlowButton::SetImages(fw::TCustomImageList* value) {
  if (images_ == value) return;
  SetImageList(images_, imageChangeLink_.get(), value);
  // Of the three list setters only this one works out the size again; the disabled and hot lists
  // just repaint.
  RefreshSize();
  Invalidate();
}

void TVxCustomGlowButton::SetDisabledImages(fw::TCustomImageList* value) {
  if (disabledImages_ == value) return;
  SetImageList(disabledImages_, disabledImageChangeLink_.get(), value);
  Invalidate();
}

void TVxCustomGlowButton::SetHotImages(fw::TCustomImageList* value) {
  if (hotImages_ == value) return;
  SetImageList(hotImages_, hotImageChangeLink_.get(), value);
  Invalidate();
}

void TVxCustomGlowButton::SetPicture(TGDIPPicture* value) {
  // The value goes into the button's own picture object and the pointer is not kept, so the
  // OnChange handler wired in the constructor still belongs to the picture in use.
  picture_->Assign(value);
  Invalidate();
}

void TVxCustomGlowButton::SetDisabledPicture(TGDIPPicture* value) {
  disabledPicture_->Assign(value);
  Invalidate();
}

void TVxCustomGlowButton::SetHotPicture(TGDIPPicture* value) { hotPicture_->Assign(value); }

void TVxCustomGlowButton::SetImageListType(TImageListType value) {
  if (imageListType_ == value) return;
  imageListType_ = value;
  RefreshSize();
  Invalidate();
}

void TVxCustomGlowButton::SetMarginVert(int value) {
  if (marginVert_ == value) return;
  marginVert_ = value;
  RefreshSize();
}

void TVxCustomGlowButton::SetMarginHorz(int value) {
  if (marginHorz_ == value) return;
  marginHorz_ = value;
  RefreshSize();
}

void TVxCustomGlowButton::SetNotes(fw::TStrings* value) {
  notes_->Assign(value);
  Invalidate();
}

void TVxCustomGlowButton::SetNotesFont(fw::TFont* value) {
  notesFont_->Assign(value);
  Invalidate();
}

void TVxCustomGlowButton::SetPosition(TButtonPosition value) {
  position_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetRounded(bool value) {
  if (rounded_ == value) return;
  rounded_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetShowCaption(bool value) {
  showCaption_ = value;
  RefreshSize();
  Invalidate();
}

void TVxCustomGlowButton::SetShowDisabled(bool value) {
  showDisabled_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetSpacing(int value) {
  if (spacing_ == value) return;
  spacing_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetTrimming(StringTrimming value) {
  if (trimming_ == value) return;
  trimming_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetAllowAllUp(bool value) {
  if (allowAllUp_ == value) return;
  allowAllUp_ = value;
  UpdateExclusive();
}

void TVxCustomGlowButton::SetGroupIndex(int value) {
  if (groupIndex_ == value) return;
  groupIndex_ = value;
  // A button that is already down raises the others of the group it joins. One that is up changes
  // nothing, since ButtonPressed ignores a sender that is not down.
  UpdateExclusive();
}

void TVxCustomGlowButton::SetLayout(TButtonLayout value) {
  layout_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetMaxButtonSizeState(TButtonSizeState value) {
  if (maxButtonSizeState_ == value) return;
  maxButtonSizeState_ = value;
  // A new maximum becomes the current state at once, whether it lies above or below the present
  // one. A new minimum only lifts a state that is below it.
  SetSizeState(value);
}

void TVxCustomGlowButton::SetMinButtonSizeState(TButtonSizeState value) {
  if (minButtonSizeState_ == value) return;
  minButtonSizeState_ = value;
  // The comparison relies on the declared order of the TButtonSizeState enumerators; reordering
  // them would change which states count as too small.
  if (sizeState_ < value) SetSizeState(value);
}

void TVxCustomGlowButton::SetDropDownButton(bool value) {
  if (dropDownButton_ == value) return;
  dropDownButton_ = value;
  RefreshSize();
  Invalidate();
}

void TVxCustomGlowButton::SetDropDownPosition(TDropDownPosition value) {
  if (dropDownPosition_ == value) return;
  dropDownPosition_ = value;
  // AutoSizeFor looks at the position only while there is a drop-down part, so without one the
  // size cannot change.
  if (dropDownButton_) RefreshSize();
  Invalidate();
}

void TVxCustomGlowButton::SetDropDownDirection(TDropDownDirection value) {
  if (dropDownDirection_ == value) return;
  dropDownDirection_ = value;
  Invalidate();
}

void TVxCustomGlowButton::SetDropDownMenu(fw::TPopupMenu* value) {
  dropDownMenu_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

// ---- down and groups ----

void TVxCustomGlowButton::SetDown(bool value) {
  // The requested value is noted before the rules below can alter it. Loaded applies it once the
  // other properties are in, and CreateWnd reads it to decide whether the button starts up.
  if (ComponentState().Contains(fw::csLoading) || !HandleAllocated()) downAtLoad_ = value;
  // A plain button outside a group cannot stay down, so a request for down is treated as one for
  // up.
  if (groupIndex_ == 0 && style_ == bsButton) value = false;
  // A check button ignores the group rules: it can always be raised again and never tells its
  // siblings.
  if (style_ == bsCheck) {
    down_ = value;
    buttonState_ = value ? gbsPressed : gbsUp;
    Repaint();
    return;
  }
  // With down_ true and allowAllUp_ false, SetDown(false) ends here: the last button down in a
  // group is raised only by a sibling going down, through ButtonPressed.
  if (value == down_ || (down_ && !allowAllUp_)) return;
  down_ = value;
  if (value) {
    if (buttonState_ == gbsUp) Invalidate();
    buttonState_ = gbsGroupDown;
  } else {
    buttonState_ = gbsUp;
    Repaint();
  }
  // This must follow the assignment of down_, because each receiver reads the sender's down_ and
  // would ignore a button that still looked up. checkedLinked_ holds the broadcast back.
  if (value && !checkedLinked_) UpdateExclusive();
}

void TVxCustomGlowButton::UpdateExclusive() {
  if (groupIndex_ == 0 || Parent() == nullptr) return;
  // The group number travels in WParam and the sender in LParam; ButtonPressed in the siblings
  // reads them back. Group 0 means no group and is never broadcast.
  fw::TMessage message{fw::CM_BUTTONPRESSED, static_cast<WPARAM>(groupIndex_), reinterpret_cast<LPARAM>(this), 0};
  Parent()->Broadcast(message);
}

void TVxCustomGlowButton::ButtonPressed(fw::TMessage& Message) {
  if (static_cast<int>(Message.WParam) != groupIndex_) return;
  auto* sender = dynamic_cast<TVxCustomGlowButton*>(reinterpret_cast<fw::TObject*>(Message.LParam));
  // The broadcast reaches the sender too, so it must skip itself. A sender that is up asks for
  // nothing, and a button already up has nothing to release.
  if (sender == nullptr || sender == this || !sender->down_ || !down_) return;
  // Written directly, since SetDown(false) would refuse to raise the button while allowAllUp_ is
  // false.
  down_ = false;
  buttonState_ = gbsUp;
  Invalidate();
}

// ---- auto size ----

fw::TSize TVxCustomGlowButton::AutoSizeFor(fw::TSize Content) const {
  // For a content of 40 by 20 with spacing 2, horizontal margin 4 and vertical margin 3, the width
  // is 6 + 40 + 8 + 2 = 56 and the height 4 + 20 + 6 = 30. A drop-down part makes that 70 by 30 at
  // the right, or 56 by 44 in the other position.
  fw::TSize size{3 * spacing_ + Content.cx + 2 * marginHorz_ + 2, 2 * spacing_ + Content.cy + 2 * marginVert_};
  if (dropDownButton_) {
    if (dropDownPosition_ == dpRight) size.cx += 14;
    else size.cy += 14;
  }
  return size;
}

void TVxCustomGlowButton::RefreshSize() {
  if (!autoSize_) {
    Invalidate();
    return;
  }
  // sizing_ is true just for the Repaint and the direct Paint below, which marks them off from
  // ordinary painting.
  sizing_ = true;
  try {
    Repaint();
    // Painting directly needs a parent and a window. While loading it is skipped, and Loaded calls
    // RefreshSize again for an auto-sized button.
    if (Parent() != nullptr && !ComponentState().Contains(fw::csLoading) && HandleAllocated()) Paint();
  } catch (...) {
    // Cleared on this path too, or an exception while painting would leave later paints marked as
    // sizing ones.
    sizing_ = false;
    throw;
  }
  sizing_ = false;
}

void TVxCustomGlowButton::SetSizeState(TButtonSizeState value) {
  if (sizeState_ == value) return;
  // Saved only when leaving bsLarge. Going from large to a smaller state and on to another must
  // not overwrite the large layout with the blGlyphLeft and dpRight set below.
  if (sizeState_ == bsLarge) {
    savedLayout_ = layout_;
    savedDropDownPosition_ = dropDownPosition_;
  }
  // Set before the layout calls, because SetDropDownPosition can paint through RefreshSize and
  // that paint must find the new state.
  sizeState_ = value;
  if (autoSize_) {
    if (value == bsLarge) {
      SetLayout(savedLayout_);
      SetDropDownPosition(savedDropDownPosition_);
    } else {
      SetLayout(blGlyphLeft);
      SetDropDownPosition(dpRight);
    }
  }
  // Raised before the paint so that it is seen there. Without a window nothing is painted now, and
  // CreateWnd raises the flag again.
  sizePending_ = true;
  if (HandleAllocated()) Paint();
}

// ---- lifecycle ----

void TVxCustomGlowButton::Assign(fw::TPersistent* Source) {
  auto* other = dynamic_cast<TVxCustomGlowButton*>(Source);
  // A source of another class is ignored without an error.
  if (other == nullptr) return;
  SetAlign(other->Align());
  SetAction(other->Action());
  SetAnchors(other->Anchors());
  SetAntiAlias(other->antiAlias_);
  SetAutoSize(other->autoSize_);
  SetBorderStyle(other->borderStyle_);
  SetCancel(other->cancel_);
  SetCaption(other->Caption());
  SetConstraints(other->Constraints());
  SetDefault(other->default_);
  SetFont(other->Font());
  SetImageIndex(other->imageIndex_);
  // The lists are shared, not duplicated: both buttons point to the same one, and this button
  // registers its own change link with it.
  SetImages(other->images_);
  SetDisabledImages(other->disabledImages_);
  SetHotImages(other->hotImages_);
  SetDisabledPicture(other->disabledPicture_.get());
  SetDragMode(other->DragMode());
  SetDragKind(other->DragKind());
  SetFocusType(other->focusType_);
  SetHotPicture(other->hotPicture_.get());
  SetMarginVert(other->marginVert_);
  SetMarginHorz(other->marginHorz_);
  SetModalResult(other->modalResult_);
  SetNotes(other->notes_.get());
  SetNotesFont(other->notesFont_.get());
  SetOfficeHint(other->officeHint_.get());
  SetParentFont(other->ParentFont());
  SetPicture(other->picture_.get());
  SetPopupMenu(other->PopupMenu());
  SetPosition(other->position_);
  SetInitRepeatPause(other->initRepeatPause_);
  SetRepeatPause(other->repeatPause_);
  SetRepeatClick(other->repeatClick_);
  SetRounded(other->rounded_);
  SetShortCutHint(other->shortCutHint_);
  SetShortCutHintPos(other->shortCutHintPos_);
  SetShowCaption(other->showCaption_);
  SetShowDisabled(other->showDisabled_);
  SetSpacing(other->spacing_);
  SetTransparent(other->transparent_);
  SetTrimming(other->trimming_);
  SetWordWrap(other->wordWrap_);
  SetShowHint(other->ShowHint());
  SetParentShowHint(other->ParentShowHint());
  SetTabOrder(other->TabOrder());
  SetTabStop(other->TabStop());
  SetVisible(other->Visible());
}

void TVxCustomGlowButton::Loaded() {
  fw::TCustomControl::Loaded();
  // SetDown depends on the group and style, which may be read after the down value. Down read
  // while the group is still 0 is turned into up, but downAtLoad_ keeps the request and it is
  // repeated here.
  if (downAtLoad_ != down_) SetDown(downAtLoad_);
  if (autoSize_) RefreshSize();
}

void TVxCustomGlowButton::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomControl::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  // Each field is tested on its own, since one image list may fill several of these roles and all
  // of them must be cleared.
  if (AComponent == images_) images_ = nullptr;
  if (AComponent == disabledImages_) disabledImages_ = nullptr;
  if (AComponent == hotImages_) hotImages_ = nullptr;
  if (AComponent == dropDownMenu_) dropDownMenu_ = nullptr;
}

void TVxCustomGlowButton::CreateWnd() {
  fw::TCustomControl::CreateWnd();
  activeDefault_ = default_;
  // A new window starts with no hover, press or fade under way, whatever the previous one was in
  // the middle of.
  fadeMode_ = 2;
  pressedOutside_ = false;
  mouseInControl_ = false;
  mouseInside_ = false;
  mouseDown_ = false;
  hotColors_ = false;
  pressPending_ = false;
  // A button asked to be down while loading, or before it had a window, keeps its state and glow.
  if (!downAtLoad_) {
    buttonState_ = gbsUp;
    pressedGlow_ = false;
  }
  sizePending_ = true;
  hotFade_ = 0;
  // The press flags are already cleared, because giving up the capture can bring
  // WM_CAPTURECHANGED, which Dispatch hands to EndPressThatLostTheMouse.
  if (MouseCapture()) SetMouseCapture(false);
  StopFadeTimer();
}

void TVxCustomGlowButton::DoEnter() {
  fw::TCustomControl::DoEnter();
  Invalidate();
  focused_ = true;
}

void TVxCustomGlowButton::DoExit() {
  fw::TCustomControl::DoExit();
  pressedGlow_ = false;
  buttonState_ = RestingState();
  focused_ = false;
  Invalidate();
}

void TVxCustomGlowButton::Click() {
  if (auto* form = dynamic_cast<fw::TCustomForm*>(fw::GetTopParent(this)); form != nullptr) {
    // Set before the inherited click, so that code run by the click can still give the form
    // another result.
    form->SetModalResult(modalResult_);
  }
  fw::TCustomControl::Click();
}

void TVxCustomGlowButton::Dispatch(fw::TMessage& Message) {
  switch (Message.Msg) {
    case fw::CN_COMMAND:
      if (HIWORD(Message.WParam) == BN_CLICKED) Click();
      return;
    case WM_KILLFOCUS:
      fw::TCustomControl::Dispatch(Message);
      // The focus gone elsewhere takes the press with it: no click.
      EndPress(false);
      focused_ = false;
      Invalidate();
      return;
    case WM_ERASEBKGND:
      // A nonzero result tells Windows the background is done, so it is not erased before each
      // paint, which would flicker.
      Message.Result = 1;
      return;
    case WM_SETTEXT:
      // The inherited handling stores the new caption first; sizing before it would measure the
      // old text.
      fw::TCustomControl::Dispatch(Message);
      if (autoSize_) RefreshSize();
      return;
    case WM_LBUTTONUP:
      LeftButtonReleased(Message);
      return;
    case WM_CAPTURECHANGED:
      fw::TCustomControl::Dispatch(Message);
      EndPressThatLostTheMouse();
      return;
    case fw::CM_ENABLEDCHANGED:
      fw::TCustomControl::Dispatch(Message);
      // A button disabled while held clicks no more.
      if (!Enabled()) EndPress(false);
      return;
    case fw::CM_BUTTONPRESSED:
      ButtonPressed(Message);
      return;
    case fw::CM_MOUSEENTER:
      fw::TCustomControl::Dispatch(Message);
      MouseEntered();
      return;
    case fw::CM_MOUSELEAVE:
      fw::TCustomControl::Dispatch(Message);
      MouseLeft();
      return;
    case fw::CM_DIALOGKEY:
      // A key the button takes ends here; one it declines goes on to the inherited handling, as
      // with CM_DIALOGCHAR below.
      if (DialogKey(Message)) return;
      break;
    case fw::CM_DIALOGCHAR:
      if (DialogChar(Message)) return;
      break;
    case fw::CM_FOCUSCHANGED:
      // The button only takes note of the focus change; the message still goes on to the inherited
      // handling.
      FocusChanged(Message);
      break;
    default:
      break;
  }
  fw::TCustomControl::Dispatch(Message);
}

}  // namespace ui
