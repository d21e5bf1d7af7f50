// edUniComboList: the grid's Unicode combo taking one of its items.
#include "ui/grid/edit/kinds/uni_kind.h"

namespace ui {

namespace {

class TUniComboListKind : public TUniComboKind {
 public:
  explicit TUniComboListKind(TEditorHost& host) : TUniComboKind(host, true) {}
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniComboListKind(TEditorHost& host) { return MakeKindEditor<TUniComboListKind>(host); }

}  // namespace ui
