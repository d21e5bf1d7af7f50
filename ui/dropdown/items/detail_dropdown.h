// TVxDetailDropDown: an edit with a drop-down list of detail items, one per row: a picture or list image,
// the caption and a line of HTML-subset notes, painted by the drop-down itself (or by OnDrawSelectedImage)
// over the faces the item selector paints.
//
// Choosing a row with the mouse puts its caption into the edit and closes the list; the keys and the
// wheel move the row in the open list without closing it, and letters typed there search the captions
// (the typed letters are kept for 500 ms after the last one). While the user types into the edit, the text
// is completed to the first caption that begins with it (letter case aside), the completed tail selected
// so that typing on replaces it; Backspace, Esc and Delete stop completing until another key. Enter on the
// closed control selects the item whose caption the user's edited text is exactly. A cancelled close restores
// the item selected before opening; Esc on the closed control changes nothing.
//
// Construction follows the drop-down base: the selector comes with the pop-up form; the appearance and the
// key timer (the picker base), Items, the fonts and the defaults are made in AfterConstruction after the
// inherited one. The
// selector's items are rebuilt from Items at every opening. GUI thread only.
#pragma once

#include <memory>
#include <string>

#include "framework/graphics/font.h"
#include "ui/dropdown/base/item_layout.h"
#include "ui/dropdown/items/detail_items.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/items/item_picker_dropdown.h"

namespace ui {

class TVxDetailDropDown : public TVxItemPickerDropDown {
 public:
  explicit TVxDetailDropDown(fw::TComponent* AOwner) : TVxItemPickerDropDown(AOwner) {}
  void AfterConstruction() override;

  // Owned; writing assigns into them.
  TDetailItems* Items() const { return items_.get(); }
  void SetItems(TDetailItems* Value) { items_->Assign(Value); }
  fw::TFont* CaptionFont() const { return captionFont_.get(); }
  void SetCaptionFont(fw::TFont* Value) { captionFont_->Assign(Value); }
  fw::TFont* NotesFont() const { return notesFont_.get(); }
  void SetNotesFont(fw::TFont* Value) { notesFont_->Assign(Value); }
  // The height of every row.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int Value) { itemHeight_ = Value; }
  // Handed to the selector when the list opens.
  TItemLayout Layout() const { return layout_; }
  void SetLayout(TItemLayout Value) { layout_ = Value; }

  // An index within the items other than the current one: the text becomes its caption, selected whole,
  // and OnSelect fires. -1 (when something is selected) clears the text without an event. Anything else
  // is ignored.
  void SetItemIndex(int Value) override;

  bool AutoCompletion() const { return autoCompletion_; }

  fw::TNotifyEvent OnSelect;
  // Replaces the painting of every list row (the selector's face stays).
  TOnDrawSelectedItem OnDrawSelectedImage;

  // ---- the drop-down protocol ----
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void ShowDropDown() override;
  void SizeDropDownForm() override;
  void DropDownFormSizing() override;
  void SelectNextItem() override;
  void SelectPreviousItem() override;

  void WndProc(fw::TMessage& Message) override;
  // A text the program writes is no longer one the user typed away from an item.
  void SetText(const std::string& Value) override;

 protected:
  void Change() override;
  // Completes the typed text to the first matching caption.
  void TextChanged() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  int PickerItemCount() const override { return items_->Count(); }
  // A cancel: the item the list opened with, none included.
  void RestoreOpeningValue() override;

 private:
  // Gives the selector the settings, the appearance and the items, and selects ItemIndex in it without
  // reporting back.
  void PrepareSelector();
  // The selector's OnItemSelect: its selection becomes ItemIndex; a choice of the user closes the list.
  void ItemChosen() override;
  // The keys of WM_KEYDOWN before the base sees them; true when the key is consumed.
  bool ListKey(WORD Key);
  void RowSize(SIZE& Size);
  // The height a row needs for its caption and, when any item has notes, the notes line under it.
  int TextRowsHeight();
  void DrawRow(fw::TCanvas* Canvas, fw::TRect R, int Index);
  // The caption or notes font with the hot and selected text colours of row Index.
  void SetRowFont(fw::TCanvas* Canvas, fw::TFont* Font, int Index);
  void CompleteText();

  std::unique_ptr<TDetailItems> items_;
  std::unique_ptr<fw::TFont> captionFont_;
  std::unique_ptr<fw::TFont> notesFont_;
  int itemHeight_ = 22;
  TItemLayout layout_ = ilCaptionRight;
  bool autoCompletion_ = true;
  // The completion of the last Change, confirmed at the key's release.
  bool pendingCompletion_ = false;
  int completedIndex_ = -1;
  int completedPrefix_ = 0;
  // Set while the control writes the completed text (its own change completes nothing).
  bool completing_ = false;
  // The item the user's typing took the text away from: typed back to its caption, the text names it again.
  int typedAwayIndex_ = -1;
};

}  // namespace ui
