// edMemoDropDown: a memo that drops down under the cell's edit, holding the cell's lines; its value is the
// memo's lines, each with its line end.
#include <memory>
#include <string>

#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TMemoDropDownKind : public TDropDownKind {
 public:
  explicit TMemoDropDownKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Memo, true) {}

 protected:
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    auto* memo = static_cast<TVxMemoDropDown*>(editor);
    memo->SetText(text);
    // The lines of the cell, so that the line breaks the write-back adds are read back as line ends.
    memo->MemoText()->SetText(text);
  }
  void StoreValue(TVxCustomDropDown* editor, TRealCol col, TDisplRow row) override {
    Host().SetCellText(col, row, ValueOf(editor), TCellWrite::WrittenBack);
  }
  std::string ValueOf(TVxCustomDropDown* editor) override {
    const fw::TStringList* lines = static_cast<TVxMemoDropDown*>(editor)->MemoText();
    std::string text;
    for (int i = 0; i < lines->Count(); ++i) text += lines->Strings(i) + "\r\n";
    return text;
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeMemoDropDownKind(TEditorHost& host) {
  return MakeKindEditor<TMemoDropDownKind>(host);
}

}  // namespace ui
