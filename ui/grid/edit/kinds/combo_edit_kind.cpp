// edComboEdit: the grid's combo editor taking any text.
#include "ui/grid/edit/kinds/combo_kind.h"

namespace ui {

namespace {

class TComboEditKind : public TComboKind {
 public:
  explicit TComboEditKind(TEditorHost& host) : TComboKind(host, false) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeComboEditKind(TEditorHost& host) { return MakeKindEditor<TComboEditKind>(host); }

}  // namespace ui
