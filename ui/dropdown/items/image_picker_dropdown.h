// TVxImagePickerDropDown: a drop-down whose edit area shows the picture of the selected item and whose
// pop-up is an item selector of pictures (or images of the drop-down's image list) with optional captions
// and hints, laid out in Columns. The editor is disabled: the user chooses with the mouse, the arrow, page,
// Home and End keys, the wheel, or by typing the first letters of a caption (the typed letters are kept for
// 500 ms after the last one).
//
// The selection changes only through SetItemIndex, which fires OnChange and then OnSelect. While the list
// is open the keys move the list's selection (and with it ItemIndex) without closing it, the wheel moves
// only the hot item, a click or Enter on the hot item chooses and closes. A cancelled close puts back the
// index from before the opening. The selector's items are rebuilt from Items at every opening.
//
// Construction follows the drop-down base: the selector comes with the pop-up form (the base's
// construction calls CreateDropDownForm); ItemAppearance and the key timer (the picker base), Items and the
// defaults are made in AfterConstruction after the inherited one, so the base's style presets leave
// ItemAppearance at its colour-style-1 defaults. GUI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/dropdown/items/image_picker_items.h"
#include "ui/dropdown/base/item_layout.h"
#include "ui/dropdown/items/item_picker_dropdown.h"

namespace ui {

// Replaces the painting of the selected picture in the edit area R.
using TOnDrawSelectedItem = std::function<void(fw::TObject* Sender, fw::TCanvas* Canvas, fw::TRect R)>;

class TVxImagePickerDropDown : public TVxItemPickerDropDown {
 public:
  explicit TVxImagePickerDropDown(fw::TComponent* AOwner);
  void AfterConstruction() override;

  // Handed to the selector when the list opens.
  int Columns() const { return columns_; }
  void SetColumns(int Value) { columns_ = Value; }
  TItemLayout Layout() const { return layout_; }
  void SetLayout(TItemLayout Value) { layout_ = Value; }
  // Owned; writing assigns into them.
  TImageItems* Items() const { return items_.get(); }
  void SetItems(TImageItems* Value) { items_->Assign(Value); }

  // Nothing for the current index or an index at or past the item count; otherwise stores it (a negative
  // value clears the selection), repaints, fires OnChange and then OnSelect. The text stays as it is.
  void SetItemIndex(int Value) override;
  // One item per image of Images, in order, with ImageIndex 0, 1, 2, ...; nothing without Images.
  void AddImagesFromList();
  // The ImageIndex of the selected item; -1 when none is selected.
  int GetSelectedImageIndex() const;
  // Selects the first item with that ImageIndex, or clears the selection when none has it.
  void SetSelectedImageIndex(int ImageIndex);
  fw::TNotifyEvent OnSelect;
  TOnDrawSelectedItem OnDrawSelectedImage;
  TDrawItemEvent OnDrawItem;

  // ---- the drop-down protocol ----
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void SizeDropDownForm() override;
  void SelectNextItem() override;
  void SelectPreviousItem() override;
  void DrawFocusedText() override;

  void WndProc(fw::TMessage& Message) override;

 protected:
  int PickerItemCount() const override { return items_->Count(); }
  // A cancel: the item the list opened with.
  void RestoreOpeningValue() override;

 private:
  // Gives the selector the settings, the item appearance and the items, and selects ItemIndex in it
  // without reporting back.
  void PrepareSelector();
  // The selector's items differ in number from Items.
  bool SelectorStale() const;
  // With the list closed the selector is prepared first, so it steps from ItemIndex over the current items.
  void PrepareClosedSelector();
  // The selector's OnItemSelect: its selection becomes ItemIndex; a choice of the user closes the pop-up.
  void ItemChosen() override;
  // The keys after the base's handling (the part of WM_KEYDOWN that needs neither Alt nor a control the user
  // may not change).
  void KeyAfterBase(WORD Key);
  // The selected picture in the edit area.
  void DrawSelectedImage();

  std::unique_ptr<TImageItems> items_;
  int columns_ = 1;
  TItemLayout layout_ = ilCaptionRight;
};

}  // namespace ui
