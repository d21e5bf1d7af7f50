#pragma once
// An edit with a button whose value carries a unit: the unit (UnitID, one of Units) is shown right of
// the text, in UnitSpace pixels kept free before the button, and the button (or F4) opens a menu of the
// units. GetTextWithUnit and SetTextWithUnit join and split value and unit.
#include <functional>
#include <memory>
#include <string>

#include "framework/classes/stringlist.h"
#include "ui/controls/edit_with_button.h"

namespace ui {

using TEditUnitChangedEvent = std::function<void(fw::TObject* Sender, const std::string& NewUnit)>;

class TAsgUnitEditBtn : public TAsgEditBtn {
 public:
  explicit TAsgUnitEditBtn(fw::TComponent* AOwner);

  fw::TStringList* Units() const { return units_.get(); }
  void SetUnits(fw::TStrings* value) { units_->Assign(value); }
  const std::string& UnitID() const { return unitID_; }
  void SetUnitID(const std::string& value);
  int UnitSpace() const { return unitSpace_; }
  void SetUnitSpace(int value);

  // The text followed directly by the unit.
  std::string GetTextWithUnit();
  // The first unit of the list that ends the value splits it into text and unit; no match changes
  // nothing.
  void SetTextWithUnit(const std::string& value);

  // OnClickBtn, then the menu of the units at the button.
  void ButtonClick(fw::TObject* Sender) override;
  void Dispatch(fw::TMessage& Message) override;

  TEditUnitChangedEvent OnUnitChanged;

 private:
  void ChooseUnit(UINT id);
  void PaintUnit();

  std::unique_ptr<fw::TStringList> units_;
  std::string unitID_;
  int unitSpace_ = 20;
};

}  // namespace ui
