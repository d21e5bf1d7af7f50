// TVxColorPickerDropDown: a drop-down for choosing a colour. The edit area shows a swatch of the selected
// colour and a text (the item's caption in the list style, else a value text by ColorValueText); the pop-up
// offers one of four ways to pick, by ColorSelectionStyle: the list of Colors in an item selector, the
// palette of colour boxes, the hexagon cube or the spectrum picture.
//
// The pop-up controls are made on demand as children of the pop-up form; a style change hides the others
// but keeps them, and they are forgotten when the pop-up form goes. Construction follows the drop-down base:
// ItemAppearance and the key timer (the picker base), Colors and the defaults are made in AfterConstruction.
// GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/dropdown/colour/color_cube_panel.h"
#include "ui/dropdown/colour/color_selector.h"
#include "ui/dropdown/colour/color_hue_panel.h"
#include "ui/dropdown/items/image_picker_dropdown.h"
#include "ui/dropdown/base/item_layout.h"
#include "ui/dropdown/items/item_picker_dropdown.h"
#include "ui/dropdown/items/notifying_collection.h"
#include "framework/classes/change_watch.h"

namespace ui {

enum TColorSelectionStyle : std::uint8_t { csList, csDiscrete, csColorCube, csSpectrum };
enum TColorValueText : std::uint8_t { cvtNone, cvtHex, cvtWebName, cvtRGB, cvtHTML };

class TColorItem : public TNotifyingItem {
 public:
  using TNotifyingItem::TNotifyingItem;
  // Another colour item: caption, colour, enabled flag and hint.
  void Assign(fw::TPersistent* Source) override;

  // Changed captions and colours fire the collection's OnChange.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value) { StoreShown(caption_, Value); }
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor Value) { StoreShown(color_, Value); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& Value) { hint_ = Value; }

 private:
  std::string caption_;
  fw::TColor color_ = fw::clNone;
  bool enabled_ = true;
  std::string hint_;
};

// Owner: the picker (returned by GetOwner).
class TColorItems : public TNotifyingItems<TColorItem> {
 public:
  using TNotifyingItems<TColorItem>::TNotifyingItems;
};

class TVxColorPickerDropDown : public TVxItemPickerDropDown {
 public:
  explicit TVxColorPickerDropDown(fw::TComponent* AOwner);
  ~TVxColorPickerDropDown() override;
  void AfterConstruction() override;

  // Stored only: used at the next opening.
  int Columns() const { return columns_; }
  void SetColumns(int Value) { columns_ = Value; }
  TItemLayout Layout() const { return layout_; }
  void SetLayout(TItemLayout Value) { layout_ = Value; }
  int ColorBoxWidth() const { return colorBoxWidth_; }
  void SetColorBoxWidth(int Value) { colorBoxWidth_ = Value; }
  int ColorBoxHeight() const { return colorBoxHeight_; }
  void SetColorBoxHeight(int Value) { colorBoxHeight_ = Value; }
  // Owned; writing assigns into them.
  TColorItems* Colors() const { return colors_.get(); }
  void SetColors(TColorItems* Value) { colors_->Assign(Value); }

  // Ignored at or past the count of Colors; otherwise stores it, takes the item's colour for 0 or more and
  // repaints. OnSelect reports a change of the colour, once, whatever wrote it (see AsOneSelection).
  void SetItemIndex(int Value) override;
  // Nothing when unchanged; selects the first Colors item of that colour (ItemIndex kept when none has it).
  fw::TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(fw::TColor Value);
  // Nothing when unchanged; otherwise prepares and sizes the pop-up for the new style at once.
  TColorSelectionStyle ColorSelectionStyle() const { return style_; }
  void SetColorSelectionStyle(TColorSelectionStyle Value);
  bool ShowText() const { return showText_; }
  void SetShowText(bool Value);
  TColorValueText ColorValueText() const { return valueText_; }
  void SetColorValueText(TColorValueText Value) { valueText_ = Value; }
  // Adds the 16 basic colours, Black to White.
  void AddBasicColors();
  // The text after the swatch.
  virtual void GetColorText(std::string& Text);

  // The pop-up controls (with Selector, csList's); null until their style first needs them and after the
  // pop-up form went.
  TCustomColorSelector* DiscreteSelector() const { return discrete_; }
  TVxColorCubePanel* CubePanel() const { return cube_; }
  TVxColorSpectrumPanel* SpectrumPanel() const { return spectrum_; }

  fw::TNotifyEvent OnSelect;
  TOnDrawSelectedItem OnDrawSelectedColor;
  TDrawItemEvent OnDrawColor;

  // ---- the drop-down protocol ----
  void CreateDropDownForm() override;
  void BeforeDropDown() override;
  void PlaceDropDownControl() override;
  void SizeDropDownForm() override;
  void DropDownFormDestroyed() override;
  void SelectNextItem() override;
  void SelectPreviousItem() override;
  void DrawFocusedText() override;

  void WndProc(fw::TMessage& Message) override;

 protected:
  // OnChange reports the edit's text alone: the colour and its item are OnSelect's, from their own comparison.
  std::string ChangeState() override { return Text(); }
  int PickerItemCount() const override { return colors_ != nullptr ? colors_->Count() : 0; }
  // A cancel: the colour and the item the pop-up opened with, in the discrete panel too.
  void RestoreOpeningValue() override;

 private:
  // The creators of the pop-up controls: made once, placed at (0, 0) in DropDownColor and made the pop-up
  // control on every run.
  void CreateStyleControl();
  void CreateSelector();
  void CreateDiscrete();
  void CreateCube();
  void CreateSpectrum();
  // Prepares the current style's control as an opening does, hiding the others.
  void PrepareStyle();
  fw::TWinControl* StyleControl() const;
  // Fills the item selector from Colors with the box sizes.
  void FillList();
  void ItemChosen() override;
  void PanelChosen(fw::TColor Color, bool Close);
  void ListKey(WORD Key);
  // Runs a change of the selection (a setter, a pick, a step, a cancel) as one: OnSelect fires once at its end
  // when the colour then differs from the colour at its start, never for a choice that leaves the colour.
  void AsOneSelection(const std::function<void()>& Change);
  void DrawSelectedColor();

  std::unique_ptr<TColorItems> colors_;
  TCustomColorSelector* discrete_ = nullptr;
  TVxColorCubePanel* cube_ = nullptr;
  TVxColorSpectrumPanel* spectrum_ = nullptr;
  int columns_ = 1;
  TItemLayout layout_ = ilCaptionRight;
  int colorBoxWidth_ = 14;
  int colorBoxHeight_ = 14;
  TColorSelectionStyle style_ = csList;
  fw::TColor selectedColor_ = fw::clNone;
  bool showText_ = true;
  fw::TColor oldColor_ = fw::clNone;
  TColorValueText valueText_ = cvtNone;
  bool destroying_ = false;
  fw::ChangeWatch<fw::TColor> selection_{[this] { return selectedColor_; }};
};

}  // namespace ui
