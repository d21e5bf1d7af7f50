// edCalculatorDropDown: a calculator that drops down under the cell's editable text.
#include <memory>
#include <string>

#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TCalculatorKind : public TDropDownKind {
 public:
  explicit TCalculatorKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Calculator, true) {}

 protected:
  void Made(TVxCustomDropDown* editor) override { editor->SetEditorEnabled(true); }
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override { editor->SetText(text); }
  // The pending operation is finished and the number shown in the calculator's form, also when the program
  // ends the edit, as Enter does.
  void FinishEntry(TVxCustomDropDown* editor) override { static_cast<TVxCalculatorDropdown*>(editor)->CalcResult(); }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeCalculatorKind(TEditorHost& host) { return MakeKindEditor<TCalculatorKind>(host); }

}  // namespace ui
