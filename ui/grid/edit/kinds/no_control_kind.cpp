// The kinds without a control of their own: the text kinds, which the grid's text editor serves (it stores
// its text itself as it is typed), and the kinds that show nothing (a data check box, a cell never edited).
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

namespace {

class TNoControlKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;
  void Show(const TEditorPlace&) override {}
  void Store(TRealCol, TDisplRow) override {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeNoControlKind(TEditorHost& host) { return MakeKindEditor<TNoControlKind>(host); }

}  // namespace ui
