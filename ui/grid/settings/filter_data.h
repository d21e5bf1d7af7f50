// TFilterData and TFilter: the string grid's filter conditions. A condition tests the text of one column
// (or of the whole row) against a pattern; the conditions are evaluated in collection order and each
// combines with the result so far by its Operation. The grid owns the TFilter; the filter's owner is the
// grid, which it asks to repaint a header cell when a column loses its conditions. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "framework/classes/collection.h"

namespace ui {

class TVxStringGrid;

// Which text of a row a condition tests.
enum TFilterCells : std::uint8_t { fcVirtual, fcNormal, fcStripHTML, fcCalculated, fcRow };

// How a condition's result combines with the result so far. foSHORT ends the evaluation with false when
// the condition is not met.
enum TFilterOperation : std::uint8_t { foSHORT, foNONE, foAND, foXOR, foOR };

class TFilterData : public fw::TCollectionItem {
 public:
  explicit TFilterData(fw::TCollection* Collection) : fw::TCollectionItem(Collection) {}
  // Copies all seven fields from another TFilterData; any other source changes nothing.
  void Assign(fw::TPersistent* Source) override;

  // The real column whose text the condition tests.
  int Column = 0;
  // Empty: met by every row.
  std::string Condition;
  bool CaseSensitive = true;
  TFilterCells Data = fcVirtual;
  // Removed from the tested text's start when it starts with it.
  std::string Prefix;
  // Removed from the tested text when its first occurrence ends at the text's end.
  std::string Suffix;
  TFilterOperation Operation = foSHORT;
};

class TFilter : public fw::TCollection {
 public:
  explicit TFilter(TVxStringGrid* Grid);

  TFilterData* Items(int index) const { return static_cast<TFilterData*>(fw::TCollection::Items(index)); }
  TFilterData* GetItem(int index) const { return Items(index); }
  TFilterData* Add() { return static_cast<TFilterData*>(fw::TCollection::Add()); }
  // Appends a condition: foNONE when it is the only one, foAND otherwise.
  TFilterData* AddCondition();
  // The first condition of the real column; a new one (AddCondition) for it when there is none.
  TFilterData* ColumnCondition(int realCol);
  // Deletes every condition of the real column and repaints its header cell where the column shows.
  void RemoveColumnConditions(int realCol);
  bool HasFilter(int realCol) const;

 private:
  TVxStringGrid* grid_;
};

}  // namespace ui
