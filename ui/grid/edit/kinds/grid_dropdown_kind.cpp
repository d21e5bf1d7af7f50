// edGridDropDown: a multi-column list that drops down under the cell's text, in the cell's colour, on the
// row its lookup column names; the lookup list follows the rows the program's handler filled.
#include <memory>
#include <string>

#include "ui/dropdown/lists/multi_column_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TGridDropDownKind : public TDropDownKind {
 public:
  explicit TGridDropDownKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Grid, true) {}

 protected:
  void BeforeProps(TVxCustomDropDown* editor, fw::TColor color) override {
    editor->SetColor(color);
    editor->SetEditorEnabled(true);
  }
  void AfterProps(TVxCustomDropDown* editor) override {
    auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
    list->BeginUpdate();
    list->EndUpdate();
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    auto* list = static_cast<TVxMultiColumnDropDown*>(editor);
    list->SetItemIndex(text.empty() ? 0 : list->IndexOfLookup(text));
    list->SetText(text);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeGridDropDownKind(TEditorHost& host) { return MakeKindEditor<TGridDropDownKind>(host); }

}  // namespace ui
