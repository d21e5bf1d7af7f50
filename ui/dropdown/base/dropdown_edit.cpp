// The drop-down edit: construction, properties, streaming, the label and the geometry of the edit area.
// Keys, mouse, focus and borders are in dropdown_edit_input.cpp.
#include "ui/dropdown/base/dropdown_edit.h"

#include <windows.h>

#include <algorithm>

#include "framework/classes/component.h"
#include "framework/classes/writer.h"
#include "framework/graphics/gdi_handles.h"
#include "ui/dropdown/core/fire_event.h"
#include "ui/foundation/version_info.h"

namespace ui {

TVxCustomDropDown::TVxCustomDropDown(fw::TComponent* AOwner) : fw::TCustomMaskEdit(AOwner) {
  SetBounds(Left(), Top(), 200, 21);
  // Replaces the edit button's own default of 16; UpdateDropDownButton passes it on once the
  // button exists.
  buttonWidth_ = 17;
}

void TVxCustomDropDown::AfterConstruction() {
  fw::TCustomMaskEdit::AfterConstruction();
  // The pop-up form exists only outside the designer; the destructor and SetControl test the same
  // condition and must stay in step with this one.
  if (!Designing()) CreateDropDownForm();
  CreateDropDownButton();
  controlStyle_.Exclude(fw::csSetCaption);
  SetReadOnly(false);
  dropPosition_ = dpAuto;
  SetText("");
  oldText_.clear();
  // -1 is the reset value; SetDropDownWidth and SetDropDownHeight put it back whenever the
  // configured size changes.
  userWidth_ = -1;
  userHeight_ = -1;
  dropDownEnabled_ = false;
  dropDownHeader_ = std::make_unique<THeaderAppearance>(this);
  dropDownHeader_->OnChange = [this](fw::TObject* Sender) { BarsChanged(Sender); };
  dropDownHeader_->OnButtonsChange = dropDownHeader_->OnChange;
  dropDownFooter_ = std::make_unique<TFooterAppearance>(this);
  dropDownFooter_->OnChange = [this](fw::TObject* Sender) { BarsChanged(Sender); };
  dropDownFooter_->OnButtonsChange = dropDownFooter_->OnChange;
  buttonAppearance_ = std::make_unique<TVxButtonAppearance>();
  themed_ = DropDownThemedControls();
  SetSelectionColorStyle(1);
  focusDraw_ = true;
  // The style presets write colours into the edit button and the button appearance, so both have
  // to exist before this call.
  ApplyStyle(4);
  labelFont_ = std::make_unique<fw::TFont>();
  labelFont_->OnChange = [this](fw::TObject*) { LabelFontChanged(); };
}

TVxCustomDropDown::~TVxCustomDropDown() {
  labelFont_.reset();
  // The button goes while this object is still a complete drop-down. The label is not freed here:
  // it was created with this control as its owner.
  fw::FreeAndNil(button_);
  if (!Designing()) DestroyDropDownForm();
  dropDownHeader_.reset();
  dropDownFooter_.reset();
  buttonAppearance_.reset();
}

// ---- streaming, copying, references ----

void TVxCustomDropDown::DefineProperties(fw::TFiler* Filer) {
  fw::TCustomMaskEdit::DefineProperties(Filer);
  // The reader fills the field directly and does not run SetSelectionColorStyle, so loading the
  // number has none of that setter's effects; NRVStyle below works the same way. Both names are
  // keys in stored forms, so renaming one would cut off forms already saved.
  Filer->DefineProperty(
      "SelectionColorStyle",
      [this](fw::TReader* Reader) { selectionColorStyle_ = static_cast<int>(Reader->ReadInteger()); },
      [this](fw::TWriter* Writer) { Writer->WriteInteger(selectionColorStyle_); }, true);
  Filer->DefineProperty(
      "NRVStyle", [this](fw::TReader* Reader) { style_ = static_cast<int>(Reader->ReadInteger()); },
      [this](fw::TWriter* Writer) { Writer->WriteInteger(style_); }, true);
}

void TVxCustomDropDown::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TVxCustomDropDown*>(Source);
  // A null or foreign source is silently ignored, unlike in TVxButtonAppearance::Assign. Text,
  // border colours and label settings are not part of the copy.
  if (source == nullptr) return;
  focusDraw_ = source->focusDraw_;
  forcedShadow_ = source->forcedShadow_;
  dropDownEnabled_ = source->dropDownEnabled_;
  dropDownColor_ = source->dropDownColor_;
  dropDownColorTo_ = source->dropDownColorTo_;
  gradientDirection_ = source->gradientDirection_;
  dropDownBorderColor_ = source->dropDownBorderColor_;
  dropDownBorderWidth_ = source->dropDownBorderWidth_;
  dropDownShadow_ = source->dropDownShadow_;
  dropDownWidth_ = source->dropDownWidth_;
  dropDownHeight_ = source->dropDownHeight_;
  dropDownSizeable_ = source->dropDownSizeable_;
  editType_ = source->editType_;
  precision_ = source->precision_;
  buttonAppearance_->Assign(source->buttonAppearance_.get());
  dropDownHeader_->Assign(source->dropDownHeader_.get());
  dropDownFooter_->Assign(source->dropDownFooter_.get());
  dropPosition_ = source->dropPosition_;
  // Width and hint go through their setters because the button window holds its own copy of each;
  // writing the fields alone would leave the button as it was.
  SetDropDownButtonWidth(source->buttonWidth_);
  SetDropDownButtonHint(source->dropDownButtonHint_);
  editorEnabled_ = source->editorEnabled_;
  // Glyph and caption live in the button itself, so copying them needs a button on both sides.
  if (button_ != nullptr && source->button_ != nullptr) {
    button_->SetGlyph(source->button_->Glyph());
    button_->SetButtonCaption(source->button_->ButtonCaption());
  }
  // The image list is shared, not duplicated, and the setter also registers for the notice of its
  // removal.
  SetImages(source->images_);
  selectionColorStyle_ = source->selectionColorStyle_;
  selectionColor_ = source->selectionColor_;
  selectionColorTo_ = source->selectionColorTo_;
}

void TVxCustomDropDown::Loaded() {
  fw::TCustomMaskEdit::Loaded();
  // Must come before UpdateLabel, which picks the label's font by this flag.
  parentFontCopy_ = ParentFont();
  SetEditRect();
  UpdateButtonBounds();
  if (button_ != nullptr) button_->SetEnabled(Enabled());
  if (!labelAlwaysEnabled_ && label_ != nullptr) label_->SetEnabled(Enabled());
  if (label_ != nullptr) {
    UpdateLabel();
    if (ParentFont()) label_->Font()->Assign(Font());
  }
}

void TVxCustomDropDown::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  fw::TCustomMaskEdit::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  // The label and the button are this control's own parts: a pointer to them never outlives them.
  if (AComponent == label_) label_ = nullptr;
  if (AComponent == button_) button_ = nullptr;
  // During its own destruction the control stops here, so it neither repaints nor rearranges the
  // pop-up while being taken apart.
  if (ComponentState().Contains(fw::csDestroying)) return;
  if (AComponent == images_) {
    images_ = nullptr;
    Invalidate();
  }
  // Goes through SetControl, so that at run time the pop-up's layout is also redone without the
  // lost control.
  if (AComponent == dropDownControl_) SetControl(nullptr);
  if (AComponent == focusControl_) focusControl_ = nullptr;
}

void TVxCustomDropDown::SetImages(fw::TCustomImageList* Value) {
  if (images_ == Value) return;
  images_ = Value;
  // The list may belong to another owner, so this control asks to be told when it is freed;
  // without that, images_ would dangle. The removal of a list replaced earlier has no effect,
  // because Notification compares with the current pointer.
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxCustomDropDown::SetFocusControl(fw::TWinControl* Value) {
  focusControl_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TVxCustomDropDown::SetControl(fw::TWinControl* Control) {
  if (Control == dropDownControl_) return;
  dropDownControl_ = Control;
  if (Control != nullptr) Control->FreeNotification(this);
  if (!Designing()) PlaceDropDownControl();
}

// ---- small operations ----

void TVxCustomDropDown::DoLabelClick() {
  dropdown::FireEvent(dropdown::Completed(), OnLabelClick, this);
}

void TVxCustomDropDown::DoLabelDblClick() {
  dropdown::FireEvent(dropdown::Completed(), OnLabelDblClick, this);
}

std::uint32_t TVxCustomDropDown::GetVersionNumber() const { return MakeVersionNr(1, 2, 1, 1); }

void TVxCustomDropDown::BeforeDropDown() {
  // The first step of an opening: a raising handler stops it before anything changed.
  dropdown::FireEvent(dropdown::StateBefore(), OnBeforeDropDown, this);
}

int TVxCustomDropDown::CharFromPos(fw::TPoint P) {
  // The message takes client coordinates packed into one LPARAM and answers with the character
  // index in the low word and the line index in the high word. The index is therefore limited to
  // 16 bits.
  const LRESULT answer = SendMessageA(Handle(), EM_CHARFROMPOS, 0, MAKELPARAM(P.X, P.Y));
  return LOWORD(answer);
}

// ---- properties ----

void TVxCustomDropDown::SetBorderColor(fw::TColor Value) {
  borderColor_ = Value;
  Invalidate();
  // The button is a window of its own, so invalidating the edit does not repaint it.
  if (button_ != nullptr) button_->Button()->Invalidate();
}

void TVxCustomDropDown::SetFocusBorderColor(fw::TColor Value) {
  focusBorderColor_ = Value;
  Invalidate();
}

void TVxCustomDropDown::SetDisabledBorder(bool Value) {
  disabledBorder_ = Value;
  Invalidate();
}

void TVxCustomDropDown::SetDropDownWidth(int Value) {
  if (Value == dropDownWidth_) return;
  dropDownWidth_ = Value;
  // A new configured width discards the user's width; writing the same value again returns above
  // and keeps it.
  userWidth_ = -1;
}

void TVxCustomDropDown::SetDropDownHeight(int Value) {
  if (Value == dropDownHeight_) return;
  dropDownHeight_ = Value;
  userHeight_ = -1;
}

void TVxCustomDropDown::SetDropDownButtonWidth(int Value) {
  if (button_ == nullptr || Value == buttonWidth_) return;
  buttonWidth_ = Value;
  // Has to precede any resizing: the button forces its own ButtonWidth on whatever bounds it is
  // given, so going from 17 to 25 without this line would leave it at 17.
  button_->SetButtonWidth(Value);
  if (button_->HandleAllocated()) UpdateButtonBounds();
}

void TVxCustomDropDown::SetDropDownButtonHint(const std::string& Value) {
  dropDownButtonHint_ = Value;
  if (button_ == nullptr) return;
  button_->SetHint(Value);
  button_->SetShowHint(!Value.empty());
}

fw::TBitmap* TVxCustomDropDown::DropDownButtonGlyph() { return button_ != nullptr ? button_->Glyph() : nullptr; }

void TVxCustomDropDown::SetDropDownButtonGlyph(fw::TBitmap* Value) {
  if (button_ != nullptr) button_->SetGlyph(Value);
}

std::string TVxCustomDropDown::GetDropDownButtonCaption() {
  return button_ != nullptr ? button_->ButtonCaption() : std::string();
}

void TVxCustomDropDown::SetDropDownButtonCaption(const std::string& Value) {
  if (button_ != nullptr) button_->SetButtonCaption(Value);
}

void TVxCustomDropDown::SetEditorEnabled(bool Value) {
  editorEnabled_ = Value;
  if (Value) {
    controlStyle_.Include(fw::csDoubleClicks);
  } else {
    controlStyle_.Exclude(fw::csDoubleClicks);
  }
}

// ---- the button ----

void TVxCustomDropDown::CreateDropDownButton() {
  if (button_ == nullptr) {
    button_ = fw::Create<TDropDownEditButton>(this);
    button_->SetParent(this);
    button_->OnClick = [this](fw::TObject* Sender) { ButtonClicked(Sender); };
    if (Designing()) button_->SetColor(fw::clBtnFace);
  }
  // Runs on repeated calls too, so a second call creates nothing and only refreshes the existing
  // button.
  UpdateDropDownButton();
}

void TVxCustomDropDown::UpdateDropDownButton() {
  if (button_ == nullptr) return;
  button_->SetButtonWidth(buttonWidth_);
  // The height of 17 is provisional; UpdateButtonBounds later fits position and height to the
  // edit.
  button_->SetBounds(button_->Left(), button_->Top(), buttonWidth_, 17);
  button_->SetVisible(true);
  button_->SetFocusControl(this);
}

void TVxCustomDropDown::ButtonClicked(fw::TObject*) { TryShowDropDown(); }

// ---- the label ----

std::string TVxCustomDropDown::LabelCaption() const {
  return label_ != nullptr ? label_->Caption() : std::string();
}

void TVxCustomDropDown::CreateLabel() {
  label_ = fw::Create<fw::TLabel>(this);
  // The label is a sibling of the edit, not a child, so it can stand outside the edit, and its
  // position uses the same coordinates as BoundsRect.
  label_->SetParent(Parent());
  label_->SetFocusControl(this);
  label_->Font()->Assign(labelFont_.get());
  label_->OnClick = [this](fw::TObject*) { DoLabelClick(); };
  label_->OnDblClick = [this](fw::TObject*) { DoLabelDblClick(); };
  label_->SetParentFont(ParentFont());
}

void TVxCustomDropDown::SetLabelCaption(const std::string& Value) {
  // The label is made on the first caption, even an empty one. Until then the position, margin and
  // transparency setters just store their values, and UpdateLabel applies them all here.
  if (label_ == nullptr) CreateLabel();
  label_->SetCaption(Value);
  UpdateLabel();
}

void TVxCustomDropDown::SetLabelPosition(TLabelPosition Value) {
  labelPosition_ = Value;
  UpdateLabel();
}

void TVxCustomDropDown::SetLabelMargin(int Value) {
  labelMargin_ = Value;
  UpdateLabel();
}

void TVxCustomDropDown::SetLabelTransparent(bool Value) {
  labelTransparent_ = Value;
  UpdateLabel();
}

void TVxCustomDropDown::SetLabelFont(fw::TFont* Value) {
  if (ParentFont()) return;
  // No explicit update is needed: the font's OnChange leads to LabelFontChanged, which lays the
  // label out again.
  labelFont_->Assign(Value);
}

void TVxCustomDropDown::LabelFontChanged() {
  if (label_ == nullptr) return;
  UpdateLabel();
  // Changing the label font in the designer detaches the control from its parent's font. Loading
  // is excepted, because a font read from the form is not such a change.
  if (Designing() && !Loading()) SetParentFont(false);
}

void TVxCustomDropDown::UpdateLabel() {
  if (label_ == nullptr) return;
  label_->SetTransparent(labelTransparent_);
  label_->Font()->Assign(parentFontCopy_ ? Font() : labelFont_.get());
  int textWidth = 0;
  {
    // The screen's device context serves for measuring, so the label needs no window yet. The
    // block ends the font selection before the context, as locals are destroyed in reverse order.
    const fw::WindowDC screen(nullptr);
    const fw::SelectedObject font(screen.Get(), label_->Font()->Handle());
    RECT r{0, 0, 1000, 255};
    const std::string caption = label_->Caption();
    // DT_CALCRECT only adjusts r. Without DT_SINGLELINE, line breaks count and the width is that
    // of the longest line; prefix marks are left out, so "&Name" measures as "Name".
    DrawTextA(screen.Get(), caption.c_str(), static_cast<int>(caption.size()), &r, DT_CALCRECT | DT_HIDEPREFIX);
    textWidth = r.right - r.left;
  }
  const fw::TPoint place =
      AttachedLabelPlace(labelPosition_, BoundsRect(), textWidth, label_->Width(), label_->Height(), labelMargin_);
  label_->SetBounds(place.X, place.Y, label_->Width(), label_->Height());
  label_->SetVisible(Visible());
}

// ---- geometry ----

void TVxCustomDropDown::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // The base call comes first because UpdateLabel places the label by the new BoundsRect.
  fw::TCustomMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (label_ != nullptr && label_->Parent() != nullptr) UpdateLabel();
}

void TVxCustomDropDown::CreateParams(fw::TCreateParams& Params) {
  fw::TCustomMaskEdit::CreateParams(Params);
  // WS_CLIPCHILDREN keeps the edit from painting over the button. ES_MULTILINE is needed because
  // Windows honours EM_SETRECTNP, sent by SetEditRect, only in multiline edit controls.
  Params.Style |= WS_CLIPCHILDREN | ES_MULTILINE;
}

void TVxCustomDropDown::CreateWnd() {
  fw::TCustomMaskEdit::CreateWnd();
  // The formatting rectangle belongs to the window, so a recreated window has to be given it
  // again.
  SetEditRect();
}

int TVxCustomDropDown::GetMinHeight() {
  const fw::WindowDC screen(nullptr);
  TEXTMETRICA system{};
  // Measured before the control's font is selected, so this is the context's default font.
  GetTextMetricsA(screen.Get(), &system);
  TEXTMETRICA font{};
  {
    const fw::SelectedObject selected(screen.Get(), Font()->Handle());
    GetTextMetricsA(screen.Get(), &font);
  }
  const int s = system.tmHeight;
  const int f = font.tmHeight;
  // The text height plus a quarter of the smaller height, in whole pixels: s = 16 and f = 13 give
  // 13 + 3 = 16, while s = 16 and f = 24 give 24 + 4 = 28.
  return f + std::min(s, f) / 4;
}

void TVxCustomDropDown::UpdateButtonBounds() {
  const int minHeight = GetMinHeight();
  if (Height() < minHeight) {
    // An edit that is too low is only raised on this pass; the button and the text area keep their
    // places.
    SetHeight(minHeight);
  } else if (button_ != nullptr) {
    if (Ctl3D() && BorderStyle() == fw::bsSingle) {
      // The 4 pixels allow for a 2 pixel border on both sides: a 200 by 21 edit with a 17 wide
      // button puts it at left 179 with height 17. In the branch below, a flat edit of that size
      // gets left 181, top 1 and height 19.
      button_->SetBounds(Width() - buttonWidth_ - 4, 0, buttonWidth_, Height() - 4);
    } else {
      const int c = Ctl3D() ? 0 : 2;
      button_->SetBounds(Width() - buttonWidth_ - c, 1, buttonWidth_, Height() - 2);
    }
    // Comes after the button is placed, since SetEditRect reads the button's actual width.
    SetEditRect();
  }
  Invalidate();
}

void TVxCustomDropDown::SetEditRect() {
  // Nothing is lost by leaving without a window, as CreateWnd calls this again.
  if (!HandleAllocated()) return;
  const int buttonWidth = button_ != nullptr ? button_->Width() : 0;
  const fw::TRect client = ClientRect();
  fw::TRect r = BorderStyle() == fw::bsSingle ? fw::TRect{1, 1, 0, 0} : fw::TRect{2, 3, 0, 0};
  // Keeps the text 3 pixels clear of the button's width: a client width of 196 and a button of 17
  // give a right edge of 176.
  r.Right = client.Width() - buttonWidth - 3;
  r.Bottom = client.Height() + 1;
  editRect_ = r;
  RECT sent = r.ToRECT();
  // Only the rectangle sent to the window moves right by one; editRect_ keeps the unshifted left
  // edge.
  if (!Ctl3D()) ++sent.left;
  // The NP form of the message does not redraw, so a visible change needs an Invalidate such as
  // the one in UpdateButtonBounds.
  SendMessageA(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&sent));
}

}  // namespace ui
