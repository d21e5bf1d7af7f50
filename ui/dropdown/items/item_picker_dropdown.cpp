// The item pickers' shared base: appearance, key timer, selection steps, the selector and the type-ahead.
#include "ui/dropdown/items/item_picker_dropdown.h"

#include <windows.h>

#include <utility>

#include "framework/graphics/canvas_scope.h"
#include "framework/graphics/gdi_handles.h"

#include "ui/dropdown/base/dropdown_form.h"
#include "ui/foundation/flag_scope.h"

namespace ui {

namespace {

constexpr unsigned kKeyTimerMs = 500;
constexpr int kSelectorHeight = 150;

}  // namespace

TVxItemPickerDropDown::~TVxItemPickerDropDown() {
  // The timer's handler uses this object, so it must not tick during the destruction. The pointer
  // is null when AfterConstruction never got as far as making the timer.
  if (keyTimer_ != nullptr) keyTimer_->SetEnabled(false);
}

void TVxItemPickerDropDown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  itemAppearance_ = std::make_unique<TItemAppearance>(this);
  itemIndex_ = -1;
  oldIndex_ = -1;
  searchText_.clear();
  keyTimer_ = fw::Create<fw::TTimer>(this);
  // Set up while stopped; TypeAhead starts it with the first letter.
  keyTimer_->SetEnabled(false);
  keyTimer_->SetInterval(kKeyTimerMs);
  keyTimer_->OnTimer = [this](fw::TObject*) { KeyTimerTick(); };
}

void TVxItemPickerDropDown::KeyTimerTick() {
  // The timer would go on ticking by itself, so each run is ended here.
  keyTimer_->SetEnabled(false);
  searchText_.clear();
}

void TVxItemPickerDropDown::DoExit() {
  // A control used again at once (a grid's editor opened on the next cell) looks up from its first letter.
  KeyTimerTick();
  TVxCustomDropDown::DoExit();
}

// ---- selection ----

void TVxItemPickerDropDown::SelectFirst() {
  if (PickerItemCount() > 0) SetItemIndex(0);
}

void TVxItemPickerDropDown::SelectLast() {
  if (PickerItemCount() > 0) SetItemIndex(PickerItemCount() - 1);
}

void TVxItemPickerDropDown::SelectNext() {
  if (PickerItemCount() == 0) return;
  if (itemIndex_ < 0) {
    SetItemIndex(0);
  } else if (itemIndex_ + 1 < PickerItemCount()) {
    SetItemIndex(itemIndex_ + 1);
  }
}

void TVxItemPickerDropDown::SelectPrevious() {
  if (PickerItemCount() == 0) return;
  if (itemIndex_ < 0) {
    SetItemIndex(0);
  } else if (itemIndex_ > 0) {
    SetItemIndex(itemIndex_ - 1);
  }
}

// ---- the selector ----

bool TVxItemPickerDropDown::MakeSelector(TSelectorType Type) {
  // The form must exist first because it becomes the selector's parent. A second call keeps the
  // existing selector with its settings.
  if (DropDownForm() == nullptr || selector_ != nullptr) return false;
  selector_ = fw::Create<TVxCustomItemSelector>(this);
  selector_->SetParent(DropDownForm());
  selector_->SetSelectorType(Type);
  selector_->SetBounds(0, 0, selector_->Width(), kSelectorHeight);
  return true;
}

void TVxItemPickerDropDown::FillSelector(int Columns, TItemLayout Layout,
                                         const std::function<void(TSelectorItems* Items)>& AddItems,
                                         bool ShowHints) {
  if (selector_ == nullptr) return;
  // Detached while the list is rebuilt: the SetItemIndex below would otherwise reach ItemChosen as
  // a choice of the user and close the pop-up.
  selector_->OnItemSelect = nullptr;
  selector_->SetColumns(Columns);
  selector_->SetImages(Images());
  selector_->SetItemLayout(Layout);
  selector_->SetColor(DropDownColor());
  // A copy, so a later change of ItemAppearance shows in the selector only after the next fill.
  selector_->ItemAppearance()->Assign(ItemAppearance());
  selector_->Items()->Clear();
  // AddItems must write the items in the order of the picker's own indexes, since itemIndex_ is
  // applied to them below.
  AddItems(selector_->Items());
  // Laid out before the selection is set, because selecting scrolls the item into view by its
  // rectangle.
  selector_->UpdateLayout();
  selector_->SetItemIndex(itemIndex_);
  // Attached again last, when the selection already agrees with itemIndex_.
  selector_->OnItemSelect = [this](fw::TObject*) { ItemChosen(); };
  if (ShowHints) selector_->SetShowHint(ShowHint());
}

void TVxItemPickerDropDown::InternalCall(const std::function<void()>& Step) {
  // The flag holds only during Step, so ItemChosen sees it only for a selection reported while
  // Step is running.
  const FlagScope internal(internalCall_);
  Step();
}

void TVxItemPickerDropDown::SelectInList(int Index, bool ScrollInView) {
  InternalCall([&] {
    selector_->SetItemIndex(Index);
    if (ScrollInView) selector_->ScrollItemInView(Index);
  });
}

void TVxItemPickerDropDown::TypeAhead(WORD Key, bool RestartTimer) {
  // Only the keys that type a printable character (Shift held for a capital, F4, the arrows, Enter, Esc and
  // Backspace search nothing: a letter after Esc finds its entry).
  const UINT typed = MapVirtualKeyA(Key, MAPVK_VK_TO_CHAR) & 0x7FFFFFFF;
  if (typed < ' ') return;
  searchText_ += static_cast<char>(Key & 0xFF);
  InternalCall([&] { selector_->LookupItem(searchText_); });
  // Stopping and starting begins the interval anew. For keys at 0, 400 and 800 ms, a restarted
  // timer keeps all three letters until 1300 ms; without the restart the text is emptied at 500 ms
  // and the third key begins a new search.
  if (RestartTimer) keyTimer_->SetEnabled(false);
  if (!keyTimer_->Enabled()) keyTimer_->SetEnabled(true);
}

void TVxItemPickerDropDown::StepInOpenList(WORD Key) {
  // Each step here selects and reports, so ItemIndex follows, while the flag keeps the list open.
  InternalCall([&] {
    switch (Key) {
      case VK_LEFT:
        selector_->SelectPrevious();
        break;
      case VK_RIGHT:
        selector_->SelectNext();
        break;
      case VK_HOME:
        selector_->SelectFirst();
        break;
      case VK_END:
        selector_->SelectLast();
        break;
      default:
        break;
    }
  });
}

void TVxItemPickerDropDown::DrawOnWindowDC(const std::function<void(fw::TCanvas* Canvas)>& Draw) {
  if (!HandleAllocated()) return;
  fw::WholeWindowDC dc(Handle());
  if (dc.Get() == nullptr) return;
  fw::TCanvas canvas;
  // Declared after dc and canvas and therefore destroyed first: the canvas gives the device
  // context back before that is released.
  const fw::CanvasDCScope lend(&canvas, dc.Get());
  Draw(&canvas);
}

// ---- styles ----

void TVxItemPickerDropDown::SetSelectionColorStyle(int Style) {
  TVxCustomDropDown::SetSelectionColorStyle(Style);
  // Goes straight to the selector's own copy; the next FillSelector writes ItemAppearance over it.
  if (selector_ != nullptr) selector_->ItemAppearance()->SetSelectionColorStyle(Style);
}

void TVxItemPickerDropDown::ApplyStyle(int Style) {
  TVxCustomDropDown::ApplyStyle(Style);
  if (itemAppearance_ != nullptr) ApplyItemAppearanceStyle(itemAppearance_.get(), Style);
}

}  // namespace ui
