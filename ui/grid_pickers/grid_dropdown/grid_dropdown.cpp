// The grid drop-down: construction, the value and the link between items and grid rows, the row steps,
// the settings written through, and the style table. The list in the pop-up is in grid_dropdown_list.cpp,
// typing in grid_dropdown_typing.cpp, the relayed grid events in grid_dropdown_relays.cpp.
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/lists/list_style_table.h"
#include "ui/foundation/version_info.h"

namespace ui {

namespace {

// The last style number whose list colours the grid drop-down takes.
constexpr int kLastListStyle = 12;

}  // namespace

// ---- construction ----

TCustomVxGridDropDown::TCustomVxGridDropDown(fw::TComponent* AOwner)
    : TVxCustomDropDown(AOwner),
      TMultiColumnLook(this, 0xF1EDEB, 0xD1BBA4),
      searchFooter_(std::make_unique<TSearchFooter>()),
      bands_(std::make_unique<TBands>()),
      navigation_(std::make_unique<TNavigation>()),
      mouseActions_(std::make_unique<TMouseActions>()) {}

TCustomVxGridDropDown::~TCustomVxGridDropDown() {
  // The grid reads the items and columns through its drop-down: it goes before them.
  fw::FreeAndNil(grid_);
}

void TCustomVxGridDropDown::AfterConstruction() {
  TVxCustomDropDown::AfterConstruction();
  columnSizing_ = false;
  columnMoving_ = false;
  rowSizing_ = false;
  rowMoving_ = false;
  lookupColumn_ = TRealCol{0};
  headerColorTo_ = 0x808080;
  headerColor_ = fw::clWhite;
  headerHeight_ = 25;
  lineColor_ = 0xC0C0C0;
  rowSelect_ = true;
  lookupMethod_ = lmLookup;
  items_.reset(CreateItems());
  SetDropDownColor(fw::clWhite);
  SetDropDownHeight(200);
  itemIndex_ = -1;
  useItems_ = true;
  oldItemIndex_ = -1;
  lookupEntry_.clear();
  completion_.SetEnabled(true);
  SetAutoSelect(true);
  dropDownAutoWidth_ = true;
  SetSelectionColorStyle(1);
  selectionTextColor_ = 0;
  columnSizeWithDropDown_ = true;
  autoSizeColumns_ = true;
  dropDownRowHeight_ = 22;
  hoverRow_ = false;
  hoverRowColor_ = fw::clInfoBk;
  hoverRowColorTo_ = fw::clNone;
  navigation_->SetHomeEndKey(heFirstLastRow);
}

TDropDownItems* TCustomVxGridDropDown::CreateItems() { return new TDropDownItems(this); }

std::uint32_t TCustomVxGridDropDown::GetVersionNumber() const { return MakeVersionNr(6, 0, 1, 0); }

void TCustomVxGridDropDown::Loaded() {
  TVxCustomDropDown::Loaded();
  EndUpdate();
  if (grid_ != nullptr) grid_->FillFromItems(items_.get());
}

void TCustomVxGridDropDown::Notification(fw::TComponent* AComponent, fw::TOperation Operation) {
  TVxCustomDropDown::Notification(AComponent, Operation);
  if (Operation != fw::opRemove) return;
  // The pop-up window frees its children: the grid goes with it.
  if (AComponent == grid_) grid_ = nullptr;
  if (AComponent != nullptr && AComponent == gridImages_) {
    gridImages_ = nullptr;
    if (grid_ != nullptr) grid_->SetGridImages(nullptr);
  }
}

// ---- settings ----

void TCustomVxGridDropDown::SetStyle(TDropDownStyle Value) {
  style_ = Value;
  SetEditorEnabled(Value == dsDropDown);
}

void TCustomVxGridDropDown::SetGridImages(fw::TCustomImageList* Value) {
  gridImages_ = Value;
  if (Value != nullptr) Value->FreeNotification(this);
  if (grid_ != nullptr) grid_->SetGridImages(Value);
}

// ---- the value ----

void TCustomVxGridDropDown::SetItemIndex(int Value) {
  if (useItems_) {
    if (Value >= items_->Count()) return;
    TakeEntry(Value, Value < 0 || lookupColumn_.Index() < 0 ? std::string()
                                                            : items_->Items(Value)->Line(lookupColumn_.Index()));
    return;
  }
  if (grid_ == nullptr) {
    itemIndex_ = Value;
    return;
  }
  if (Value == itemIndex_ || Value >= grid_->AllRowCount()) return;
  TakeEntry(Value, Value < 0 ? std::string() : EntryText(Value));
}

void TCustomVxGridDropDown::TakeEntry(int Entry, const std::string& EntryText) {
  // The entry and its text are one change: the handler sees both, once; an entry taken beside the text it
  // already showed is a change too.
  AsOneChange([&] {
    itemIndex_ = Entry;
    SetText(EntryText);
  });
}

int TCustomVxGridDropDown::IndexOfLookup(const std::string& S) const {
  const int column = lookupColumn_.Index();
  if (column < 0) return -1;
  for (int entry = 0; entry < EntryCount(); ++entry) {
    if (useItems_) {
      const TDropDownItem* item = items_->Items(entry);
      if (item->HasLine(column) && item->Line(column) == S) return entry;
    } else if (EntryText(entry) == S) {
      return entry;
    }
  }
  return -1;
}

int TCustomVxGridDropDown::EntryCount() const {
  if (useItems_) return items_->Count();
  return grid_ != nullptr ? grid_->AllRowCount() - grid_->FixedRows() : 0;
}

int TCustomVxGridDropDown::ItemOfRow(TDisplRow Row) const {
  return grid_ != nullptr ? grid_->ItemOfRow(Row) : Row.Index();
}

std::string TCustomVxGridDropDown::LookupCell(TDisplRow Row) const {
  return grid_ != nullptr ? grid_->GetCellEx(lookupColumn_, Row) : std::string();
}

// ---- the row steps ----

void TCustomVxGridDropDown::Step(TListStep Direction) {
  if (const auto target = ListStepTarget(Direction, itemIndex_, EntryCount())) SetItemIndex(*target);
}

void TCustomVxGridDropDown::SelectNextItem() {
  TVxCustomDropDown::SelectNextItem();
  Step(TListStep::Next);
}

void TCustomVxGridDropDown::SelectPreviousItem() {
  TVxCustomDropDown::SelectPreviousItem();
  Step(TListStep::Previous);
}

// ---- styles ----

void TCustomVxGridDropDown::SetSelectionColorStyle(int Style) {
  SetListSelectionLineColors(*this, Style);
  TVxCustomDropDown::SetSelectionColorStyle(Style);
}

void TCustomVxGridDropDown::ApplyStyle(int Style) {
  TVxCustomDropDown::ApplyStyle(Style);
  ApplyListStyle(*this, *this, selectionTextColor_, Style, kLastListStyle);
}

}  // namespace ui
