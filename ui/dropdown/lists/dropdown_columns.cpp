// The list drop-downs' columns and items.
#include "ui/dropdown/lists/dropdown_columns.h"

namespace ui {

// ---- columns ----

TDropDownColumn::TDropDownColumn(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {}

void TDropDownColumn::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TDropDownColumn*>(Source);
  // Null as well as a foreign class ends up here and is left to the base class.
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  wordwrap_ = source->wordwrap_;
  width_ = source->width_;
  header_ = source->header_;
  alignment_ = source->alignment_;
  color_ = source->color_;
  columnType_ = source->columnType_;
  // The font is a member object of each column, so its content is assigned and the two columns
  // stay independent.
  font_.Assign(&source->font_);
  ellipsis_ = source->ellipsis_;
  autoSize_ = source->autoSize_;
}

TDropDownColumns::TDropDownColumns(fw::TPersistent* AOwner)
    : fw::TCollection(fw::ItemClass<TDropDownColumn>(), AOwner) {}

// ---- items ----

TDropDownItem::TDropDownItem(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {}

void TDropDownItem::Assign(fw::TPersistent* Source) {
  // A source of a derived class passes too; only the image index and the texts are copied from it.
  auto* source = dynamic_cast<TDropDownItem*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  imageIndex_ = source->imageIndex_;
  // The texts travel with the row: a copied collection shows the same rows.
  text_.Assign(&source->text_);
}

// The item class is asked of the collection whenever the function runs, not fixed here as for the
// columns. The cast holds because the function is handed over only by this constructor.
TDropDownItems::TDropDownItems(fw::TPersistent* AOwner)
    : fw::TCollection(
          [](fw::TCollection* Items) { return static_cast<TDropDownItems*>(Items)->GetItemClass()(Items); }, AOwner) {}

}  // namespace ui
