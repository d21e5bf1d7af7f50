// edComboList: the grid's combo editor taking one of its items.
#include "ui/grid/edit/kinds/combo_kind.h"

namespace ui {

namespace {

class TComboListKind : public TComboKind {
 public:
  explicit TComboListKind(TGridEditing& edit) : TComboKind(edit, true) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeComboListKind(TGridEditing& edit) { return MakeKindEditor<TComboListKind>(edit); }

}  // namespace ui
