// Collections: items made by the item class, indexes, IDs, and the notifications the owner relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/collection.h"
#include "framework/rtl/exceptions.h"

using namespace fw;

namespace {

// SetTitle reports through Changed, so a single title change reaches the owner as an Update that
// names this item.
class TColumn : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  std::string Title() const { return title_; }
  void SetTitle(const std::string& value) {
    title_ = value;
    Changed(false);
  }
  // An untitled column falls back to the inherited name, which the logs below show as "TColumn".
  std::string DisplayName() const override { return title_.empty() ? TCollectionItem::DisplayName() : title_; }
  // Copying goes through SetTitle, so an assigned item announces its change as well. A source that
  // is null or of another class goes to the base method.
  void Assign(TPersistent* Source) override {
    if (auto* column = dynamic_cast<TColumn*>(Source)) {
      SetTitle(column->title_);
      return;
    }
    TCollectionItem::Assign(Source);
  }

 private:
  std::string title_;
};

// Logs Update and Notify, reading the item's own data to prove it is complete when it is announced.
class TColumns : public TCollection {
 public:
  TColumns() : TCollection(ItemClass<TColumn>()) {}
  TColumn* Column(int index) const { return static_cast<TColumn*>(Items(index)); }
  std::vector<std::string> log;

 protected:
  void Update(TCollectionItem* Item) override {
    // A null item means the collection as a whole changed, not one column.
    log.push_back(Item == nullptr ? "update all" : "update " + static_cast<TColumn*>(Item)->Title());
  }
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override {
    // Action is used as the index, so these words must stay in the order of the enumeration's
    // values.
    const char* names[] = {"added", "extracting", "deleting"};
    log.push_back(std::string(names[Action]) + " " + Item->DisplayName());
  }
};

std::vector<std::string> Titles(const TColumns& columns) {
  std::vector<std::string> titles;
  for (int i = 0; i < columns.Count(); ++i) titles.push_back(columns.Column(i)->Title());
  return titles;
}

using V = std::vector<std::string>;

}  // namespace

TEST(Collection, AddsInsertsMovesAndDeletes) {
  TColumns columns;
  auto* a = static_cast<TColumn*>(columns.Add());
  a->SetTitle("a");
  static_cast<TColumn*>(columns.Add())->SetTitle("c");
  // The columns are created in the order a, c, b and get the IDs 0, 1, 2. Inserting b at index 1
  // moves c to index 2 but leaves its ID at 1.
  static_cast<TColumn*>(columns.Insert(1))->SetTitle("b");
  EXPECT_EQ(Titles(columns), (V{"a", "b", "c"}));
  EXPECT_EQ(columns.Column(2)->Index(), 2);
  EXPECT_EQ(a->Collection(), &columns);
  EXPECT_EQ(a->GetOwner(), &columns);
  EXPECT_EQ(columns.Column(1)->ID(), 2);  // IDs follow creation, not position
  EXPECT_EQ(columns.FindItemID(2), columns.Column(1));

  // The index is the position after the move: a, b, c becomes b, c, a. With three items 2 is the
  // last valid index, so 3 raises.
  a->SetIndex(2);
  EXPECT_EQ(Titles(columns), (V{"b", "c", "a"}));
  EXPECT_THROW(a->SetIndex(3), EListError);
  columns.Delete(0);
  EXPECT_EQ(Titles(columns), (V{"c", "a"}));
  a->Free();  // an item freed on its own leaves the collection
  EXPECT_EQ(Titles(columns), (V{"c"}));
  EXPECT_THROW(columns.Items(1), EListError);
  columns.Clear();
  EXPECT_EQ(columns.Count(), 0);
}

TEST(Collection, NotifiesCompleteItemsAndBatchesUpdates) {
  TColumns columns;
  columns.Add();
  // The item is announced inside Add, before a title can be set, hence the class name in the log.
  EXPECT_EQ(columns.log, (V{"added TColumn", "update all"}));
  columns.log.clear();
  columns.Column(0)->SetTitle("x");
  EXPECT_EQ(columns.log, (V{"update x"}));
  columns.log.clear();
  // The batch holds back Update but not Notify: an add, a title change and a delete leave two
  // notifications and one closing "update all".
  columns.BeginUpdate();
  columns.Add();
  columns.Column(1)->SetTitle("y");
  columns.Delete(0);
  columns.EndUpdate();
  EXPECT_EQ(columns.log, (V{"added TColumn", "deleting x", "update all"}));

  TColumns other;
  columns.Column(0)->SetCollection(&other);
  EXPECT_EQ(columns.Count(), 0);
  EXPECT_EQ(other.Count(), 1);
  EXPECT_EQ(other.log, (V{"added y", "update all"}));
}

TEST(Collection, AssignCopiesItems) {
  TColumns source;
  static_cast<TColumn*>(source.Add())->SetTitle("one");
  static_cast<TColumn*>(source.Add())->SetTitle("two");
  TColumns copy;
  // This untitled item must be gone after Assign, which replaces the contents and does not append
  // to them.
  copy.Add();
  copy.log.clear();
  copy.Assign(&source);
  EXPECT_EQ(Titles(copy), (V{"one", "two"}));
  EXPECT_EQ(copy.log.back(), "update all");
  EXPECT_EQ(std::count(copy.log.begin(), copy.log.end(), "update all"), 1);
}

TEST(Collection, DeleteIfTakesThePickedItemsInOnePass) {
  TColumns columns;
  for (const char* title : {"a", "b", "c", "d", "e"}) static_cast<TColumn*>(columns.Add())->SetTitle(title);
  auto* d = columns.Column(3);
  columns.log.clear();
  columns.DeleteIf([](TCollectionItem* item) {
    const std::string title = static_cast<TColumn*>(item)->Title();
    return title == "b" || title == "c" || title == "e";
  });
  EXPECT_EQ(Titles(columns), (V{"a", "d"}));
  // Notifications run from the highest index down: 4, 2, 1. The single update follows the last of
  // them.
  EXPECT_EQ(columns.log, (V{"deleting e", "deleting c", "deleting b", "update all"}));
  // d stood at index 3 and lost b and c in front of it, so it moves to 1.
  EXPECT_EQ(d->Index(), 1);
  d->Free();  // a kept item still leaves the collection on its own
  EXPECT_EQ(Titles(columns), (V{"a"}));

  columns.log.clear();
  columns.DeleteIf([](TCollectionItem*) { return false; });
  EXPECT_EQ(Titles(columns), (V{"a"}));
  // When nothing is picked, not even an update is sent.
  EXPECT_TRUE(columns.log.empty());
}
