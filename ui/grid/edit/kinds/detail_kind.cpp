// edDetailDropDown: a list of entries with details that drops down under the cell's editable text; the entry
// the cell's text names is the one chosen.
#include <memory>
#include <string>

#include "ui/dropdown/items/detail_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TDetailKind : public TDropDownKind {
 public:
  explicit TDetailKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::DetailPicker, true) {}

 protected:
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    editor->SetText(text);
    editor->SetEditorEnabled(true);
  }
  void Shown(TVxCustomDropDown* editor) override {
    auto* detail = static_cast<TVxDetailDropDown*>(editor);
    const int index = detail->Items()->IndexOfCaption(detail->Text());
    if (index >= 0) detail->SetItemIndex(index);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeDetailKind(TEditorHost& host) { return MakeKindEditor<TDetailKind>(host); }

}  // namespace ui
