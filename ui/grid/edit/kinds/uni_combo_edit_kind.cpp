// edUniComboEdit: the grid's Unicode combo taking any text.
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

class TUniComboEditKind : public TUniComboKind {
 public:
  explicit TUniComboEditKind(TEditorHost& host) : TUniComboKind(host, false) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniComboEditKind(TEditorHost& host) { return MakeKindEditor<TUniComboEditKind>(host); }

}  // namespace ui
