// The image picker drop-down's construction, selection, pop-up and the picture in the edit area.
#include "ui/dropdown/items/image_picker_dropdown.h"

#include <windows.h>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

TVxImagePickerDropDown::TVxImagePickerDropDown(fw::TComponent* AOwner) : TVxItemPickerDropDown(AOwner) {}

void TVxImagePickerDropDown::AfterConstruction() {
  TVxItemPickerDropDown::AfterConstruction();
  // items_ is null until this line, so nothing that runs inside the inherited construction may use
  // it; DrawSelectedImage tests for that.
  items_ = std::make_unique<TImageItems>(this);
  // A change of the items does nothing at once: the selector gets the new items at the next
  // PrepareSelector.
  items_->OnChange = [](fw::TObject*) {};
  columns_ = 1;
  layout_ = ilCaptionRight;
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  SetCursor(fw::crArrow);
}

// ---- selection ----

void TVxImagePickerDropDown::SetItemIndex(int Value) {
  // All negative values become -1 before the comparison, so -5 with nothing selected counts as no
  // change. With 3 items, 3 is ignored, while -1 passes the range test even when there are no
  // items.
  if (Value < 0) Value = -1;
  if (Value == itemIndex_ || Value >= items_->Count()) return;
  // Stored before the events, so that a handler already reads the new index.
  itemIndex_ = Value;
  Invalidate();
  Change();
  ReportWhenWhole(&OnSelect, [this] { dropdown::FireEvent(dropdown::Completed(), OnSelect, this); });
}

void TVxImagePickerDropDown::AddImagesFromList() {
  fw::TCustomImageList* images = Images();
  if (images == nullptr) return;
  // The new items go behind those already there, so item index and image index agree only when the
  // collection was empty before.
  for (int i = 0; i < images->Count(); ++i) items_->Add()->SetImageIndex(i);
}

int TVxImagePickerDropDown::GetSelectedImageIndex() const {
  // itemIndex_ is not adjusted when items are removed, so it can lie past the end.
  if (itemIndex_ < 0 || itemIndex_ >= items_->Count()) return -1;
  return items_->Items(itemIndex_)->ImageIndex();
}

void TVxImagePickerDropDown::SetSelectedImageIndex(int ImageIndex) {
  // An ImageIndex of -1 is searched like any other value: an item holding -1 is selected, and only
  // without one is the selection cleared.
  for (int i = 0; i < items_->Count(); ++i) {
    if (items_->Items(i)->ImageIndex() == ImageIndex) {
      SetItemIndex(i);
      return;
    }
  }
  SetItemIndex(-1);
}

// ---- the pop-up ----

void TVxImagePickerDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  if (DropDownForm() == nullptr) return;
  // With a form present, MakeSelector either makes the selector or keeps the earlier one, so
  // selector_ is not null below. The items are not filled in here, because items_ does not exist
  // yet when the base's construction makes this call.
  MakeSelector(stImage);
  selector_->SetColor(DropDownColor());
  selector_->UpdateLayout();
  SetControl(selector_);
}

void TVxImagePickerDropDown::PrepareSelector() {
  FillSelector(columns_, layout_, [this](TSelectorItems* Items) {
    // The copies keep the order of items_, so an index in the selector is also an index in items_;
    // ItemChosen and the key handling depend on that.
    for (int i = 0; i < items_->Count(); ++i) {
      const TImageItem* source = items_->Items(i);
      TSelectorItem* item = Items->Add();
      item->SetCaption(source->Caption());
      item->SetImage(source->Image());
      item->SetImageIndex(source->ImageIndex());
      item->SetHint(source->Hint());
    }
  }, true);
}

bool TVxImagePickerDropDown::SelectorStale() const {
  return selector_ != nullptr && selector_->Items()->Count() != items_->Count();
}

void TVxImagePickerDropDown::PrepareClosedSelector() {
  // An open list is left alone, since a refill would clear and rebuild the items on show.
  if (!DroppedDown()) PrepareSelector();
}

void TVxImagePickerDropDown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  PrepareSelector();
  if (selector_ != nullptr) {
    if (OnDrawItem) {
      // The wrapper makes the drop-down, not the selector, the Sender that the handler sees.
      selector_->OnDrawItem = [this](fw::TObject*, fw::TCanvas* Canvas, fw::TRect R, int Index) {
        dropdown::FireEvent(dropdown::Completed(), OnDrawItem, this, Canvas, R, Index);
      };
    } else {
      // The selector lives on between openings, so a wrapper from an earlier opening has to be
      // removed.
      selector_->OnDrawItem = nullptr;
    }
  }
  // Filling the selector reports no selection, so itemIndex_ still holds the value from before the
  // opening.
  oldIndex_ = itemIndex_;
}

void TVxImagePickerDropDown::SizeDropDownForm() {
  if (selector_ == nullptr) {
    TVxCustomDropDown::SizeDropDownForm();
    return;
  }
  // An aligned control takes its size from its parent, so the bounds set below would not hold
  // without this.
  selector_->SetAlign(fw::alNone);
  const SIZE panel = selector_->GetPanelSize();
  // A drop-down size of 0 or less means the size of the panel; otherwise the selector keeps the
  // size it has.
  const int width = DropDownWidth() <= 0 ? panel.cx : selector_->Width();
  const int height = DropDownHeight() <= 0 ? panel.cy : selector_->Height();
  selector_->SetBounds(selector_->Left(), selector_->Top(), width, height);
  TVxCustomDropDown::SizeDropDownForm();
  TDropDownForm* form = DropDownForm();
  if (form == nullptr) return;
  // Read after the inherited sizing, whose result is widened here. If that left the form 200 wide,
  // a border of 1 and a scroll bar of 17 give 200 + 2 + 17 = 219.
  int formWidth = form->Width();
  // The pop-up's frame stands inside its width: a width taken from the list makes room for it, so that
  // the whole panel shows without a horizontal scroll bar.
  if (DropDownWidth() <= 0) formWidth += 2 * DropDownBorderWidth();
  if (selector_->VertScrollBar()->IsScrollBarVisible()) formWidth += GetSystemMetrics(SM_CXVSCROLL);
  form->SetBounds(form->Left(), form->Top(), formWidth, form->Height());
}

void TVxImagePickerDropDown::RestoreOpeningValue() {
  // Fires nothing when the index did not move while the list was open, because SetItemIndex
  // returns early then.
  if (selector_ != nullptr) SetItemIndex(oldIndex_);
}

void TVxImagePickerDropDown::ItemChosen() {
  // A choice of the user closes the list also when a handler raises on the way: the chosen item is the value.
  const fw::PairedScope close([this] {
    // Steps run through InternalCall change ItemIndex but leave the list open. This runs on
    // leaving the method, after SetItemIndex below.
    if (!internalCall_) HideDropDown(false);
  });
  SetItemIndex(selector_->ItemIndex());
}

// ---- the edit area ----

void TVxImagePickerDropDown::DrawFocusedText() {
  TVxCustomDropDown::DrawFocusedText();
  DrawSelectedImage();
}

void TVxImagePickerDropDown::DrawSelectedImage() {
  if (items_ == nullptr) return;
  DrawOnWindowDC([&](fw::TCanvas* canvas) {
    const fw::TRect r = GetEditRect();
    // A true result means that the handler has done the painting.
    if (dropdown::FireEvent(dropdown::Completed(), OnDrawSelectedImage, this, canvas, r)) return;
    if (itemIndex_ < 0 || itemIndex_ >= items_->Count()) return;
    const TImageItem* item = items_->Items(itemIndex_);
    const int width = r.Right - r.Left;
    const int height = r.Bottom - r.Top;
    if (!item->Image()->Empty()) {
      // Centred: a picture 20 wide in an area 60 wide starts 20 from the left. The item's own
      // picture goes before its image list index.
      canvas->Draw(r.Left + (width - item->Image()->Width()) / 2, r.Top + (height - item->Image()->Height()) / 2,
                   item->Image()->Graphic());
    } else if (Images() != nullptr && item->ImageIndex() >= 0) {
      Images()->Draw(canvas, r.Left + (width - Images()->Width()) / 2, r.Top + (height - Images()->Height()) / 2,
                     item->ImageIndex(), true);
    }
  });
}

}  // namespace ui
