// edUniComboEdit: the grid's Unicode combo taking any text.
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

class TUniComboEditKind : public TUniComboKind {
 public:
  explicit TUniComboEditKind(TGridEditing& edit) : TUniComboKind(edit, false) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniComboEditKind(TGridEditing& edit) { return MakeKindEditor<TUniComboEditKind>(edit); }

}  // namespace ui
