// TVxItemPickerDropDown: the common base of the drop-downs whose pop-up is an item selector (the detail,
// image and colour pickers). It owns the item appearance handed to the selector, the key timer of the
// type-ahead search and the item index, and gives its descendants the selector's making, the internal-call
// flag (a selection the control makes itself in the list, which neither reports back as the user's choice
// nor closes the pop-up), the stepping of the own selection and the type-ahead search.
//
// A descendant decides what an item index means (SetItemIndex) and how many items there are
// (PickerItemCount). Construction follows the drop-down base: the appearance and the key timer are made in
// AfterConstruction after the inherited one, so the base's style presets find no appearance yet. GUI
// thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/messaging/timer.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/base/item_appearance.h"
#include "ui/dropdown/base/item_layout.h"
#include "ui/dropdown/items/item_selector.h"
#include "ui/dropdown/items/selector_items.h"

namespace ui {

class TVxItemPickerDropDown : public TVxCustomDropDown {
 public:
  using TVxCustomDropDown::TVxCustomDropDown;
  ~TVxItemPickerDropDown() override;
  void AfterConstruction() override;

  // Owned; writing assigns into it.
  TItemAppearance* ItemAppearance() const { return itemAppearance_.get(); }
  void SetItemAppearance(TItemAppearance* Value) { itemAppearance_->Assign(Value); }

  int ItemIndex() const { return itemIndex_; }
  virtual void SetItemIndex(int Value) = 0;
  // Step the own selection (used while the list is closed) through SetItemIndex: nothing without items;
  // next and previous stop at the ends and take item 0 when nothing is selected.
  void SelectFirst();
  void SelectLast();
  void SelectNext();
  void SelectPrevious();

  // The list in the pop-up; null until it is made.
  TVxCustomItemSelector* Selector() const { return selector_; }
  // The letters typed for the type-ahead search since the key timer last ran out.
  const std::string& SearchText() const { return searchText_; }
  fw::TTimer* KeyTimer() const { return keyTimer_; }
  // The key timer's tick: stops it and forgets the typed letters.
  void KeyTimerTick();

  // The selector's appearance follows the selection colour style; the style presets colour ItemAppearance.
  void SetSelectionColorStyle(int Style) override;
  void ApplyStyle(int Style) override;

 protected:
  // The focus leaving ends the type-ahead search: the letters typed after it come back start a new one.
  void DoExit() override;
  // The text and the chosen item.
  std::string ChangeState() override { return Text() + '\n' + std::to_string(itemIndex_); }
  virtual int PickerItemCount() const = 0;
  // Makes the selector once (owned by the control, parent the pop-up form, 150 high); true when it was
  // made now, false when it existed or there is no pop-up form.
  bool MakeSelector(TSelectorType Type);
  // Fills the selector (nothing without one): with its choices detached it takes Columns, the control's
  // Images, Layout, DropDownColor and a copy of ItemAppearance, its items are cleared for AddItems to
  // write; then its layout is updated, it selects ItemIndex without reporting back, its choices go to
  // ItemChosen and, with ShowHints, it takes the control's ShowHint.
  void FillSelector(int Columns, TItemLayout Layout, const std::function<void(TSelectorItems* Items)>& AddItems,
                    bool ShowHints);
  // The selector's OnItemSelect.
  virtual void ItemChosen() = 0;
  // Runs Step with the internal-call flag set.
  void InternalCall(const std::function<void()>& Step);
  // Writes the selector's selection with the internal-call flag set, scrolling the item into view when asked.
  void SelectInList(int Index, bool ScrollInView);
  // Appends the key's character to the search text and looks it up in the selector with the internal-call
  // flag set; the key timer then runs, restarted by every key or (RestartTimer off) only from the first
  // key of a run, so that the text empties 500 ms after it.
  void TypeAhead(WORD Key, bool RestartTimer);
  // The open list's own steps with the internal-call flag set: VK_LEFT and VK_RIGHT select the previous
  // and the next item, VK_HOME and VK_END the first and the last.
  void StepInOpenList(WORD Key);
  // Draws on the whole window's device context (the edit area's picture); nothing without a window.
  void DrawOnWindowDC(const std::function<void(fw::TCanvas* Canvas)>& Draw);

  TVxCustomItemSelector* selector_ = nullptr;
  int itemIndex_ = -1;
  // The item index when the pop-up opened, put back by a cancelled close.
  int oldIndex_ = -1;
  bool internalCall_ = false;

 private:
  std::unique_ptr<TItemAppearance> itemAppearance_;
  fw::TTimer* keyTimer_ = nullptr;
  std::string searchText_;
};

}  // namespace ui
