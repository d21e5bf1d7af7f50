// edTrackbarDropDown: a track bar that drops down under the cell's edit, its position and text the cell's
// number. A drop-down kind: the drop-down kinds' base makes, lays over, shows and writes back its editor; the
// kind enables its edit and fills it from the cell. The maker below is what its row names.
#include <memory>
#include <string>

#include "framework/rtl/intconv.h"
#include "framework/rtl/textutils.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"

namespace ui {

namespace {

class TTrackbarKind : public TDropDownKind {
 public:
  explicit TTrackbarKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Trackbar, false) {}

 protected:
  void Made(TVxCustomDropDown* editor) override { editor->SetEditorEnabled(true); }
  void Fill(TVxCustomDropDown* editor, TDisplCol, const std::string& text) override {
    auto* trackbar = static_cast<TVxTrackBarDropDown*>(editor);
    trackbar->SetPosition(fw::StrToIntDef(fw::Trim(text), 0));
    // The edit shows this cell's value, not the one the last cell left in it: the write-back reads it.
    trackbar->SetText(text);
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeTrackbarKind(TEditorHost& host) { return MakeKindEditor<TTrackbarKind>(host); }

}  // namespace ui
