// edUniComboList: the grid's Unicode combo taking one of its items.
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

class TUniComboListKind : public TUniComboKind {
 public:
  explicit TUniComboListKind(TGridEditing& edit) : TUniComboKind(edit, true) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniComboListKind(TGridEditing& edit) { return MakeKindEditor<TUniComboListKind>(edit); }

}  // namespace ui
