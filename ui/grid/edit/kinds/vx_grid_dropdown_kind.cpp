// edVxGridDropDown: the grid drop-down (a string grid that drops down under the cell's text), in the cell's
// colour, its embedded grid's header row kept fixed; its lookup list rebuilt from the rows the program's
// handler filled, on the row its lookup column names.
#include <memory>
#include <string>

#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TVxGridDropDownKind : public TDropDownKind {
 public:
  explicit TVxGridDropDownKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::VxGrid, false) {}

 protected:
  void BeforeProps(TVxCustomDropDown* editor, fw::TColor color) override {
    editor->SetColor(color);
    editor->SetEditorEnabled(true);
    KeepEmbeddedHeaderRowFixed(editor);
  }
  void AfterProps(TVxCustomDropDown* editor) override {
    if (const TDropDownUpdateEnd updateEnd = VxGridUpdateEnd()) updateEnd(editor);
  }
  // The list opens on the row of the cell's text, not on the row the editor last held.
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    if (const TDropDownTextFill fill = VxGridTextFill()) {
      fill(editor, text);
    } else {
      editor->SetText(text);
    }
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeVxGridDropDownKind(TEditorHost& host) {
  return MakeKindEditor<TVxGridDropDownKind>(host);
}

}  // namespace ui
