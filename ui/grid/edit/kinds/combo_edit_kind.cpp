// edComboEdit: the grid's combo editor taking any text.
#include "ui/grid/edit/kinds/combo_kind.h"

namespace ui {

namespace {

class TComboEditKind : public TComboKind {
 public:
  explicit TComboEditKind(TGridEditing& edit) : TComboKind(edit, false) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeComboEditKind(TGridEditing& edit) { return MakeKindEditor<TComboEditKind>(edit); }

}  // namespace ui
