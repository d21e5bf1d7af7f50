// edComboList: the grid's combo editor taking one of its items.
#include "ui/grid/edit/kinds/combo_kind.h"

namespace ui {

namespace {

class TComboListKind : public TComboKind {
 public:
  explicit TComboListKind(TEditorHost& host) : TComboKind(host, true) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeComboListKind(TEditorHost& host) { return MakeKindEditor<TComboListKind>(host); }

}  // namespace ui
