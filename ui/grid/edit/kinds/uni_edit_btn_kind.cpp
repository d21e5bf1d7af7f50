// edUniEditBtn: the grid's Unicode edit with an ellipsis button (made with the grid, none while designing),
// over the whole cell; its button tells the program (OnWideEllipsClick), which may change the text.
#include <memory>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/uni_kind.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

class TUniEditBtnKind : public TUniKind {
 public:
  using TUniKind::TUniKind;
  TGridUniEditBtn* Control() const { return editor_; }

  void Make() override {
    TVxStringGrid& q = Grid();
    if (q.ComponentState().Contains(fw::csDesigning)) return;
    editor_ = MakeCellEditor<TGridUniEditBtn>(&q);
    editor_->SetBorderStyle(fw::bsNone);
    editor_->SetIsWinXP(q.PlatformFlags().WinXP);
    editor_->SetButtonCaption("...");
    editor_->OnClickBtn = [this](fw::TObject* Sender) { Edit().WideEllipsClick(Sender); };
  }
  void Show(const TEditorPlace& place) override {
    if (editor_ == nullptr) return;
    const fw::TRect& cell = place.cell;
    ShowUniTextEditor(Edit().GetUniEditBtnEditor(), place, fw::TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1},
                      false);
  }
  void Store(TRealCol col, TDisplRow row) override {
    StoreWideValue(col, row, editor_->Text());
    RetireCellEditor(editor_);
  }
  std::string Value() override { return EncodedText(editor_); }

 private:
  TGridUniEditBtn* editor_ = nullptr;
};

TGridUniEditBtn* UniEditBtnOf(TGridEditing& edit) {
  return static_cast<TUniEditBtnKind&>(edit.Kinds().Of(edUniEditBtn)).Control();
}

}  // namespace

std::unique_ptr<TKindEditor> MakeUniEditBtnKind(TGridEditing& edit) { return MakeKindEditor<TUniEditBtnKind>(edit); }

TGridUniEditBtn* TGridEditing::GetUniEditBtnEditor() { return AdoptedByGrid(&q, UniEditBtnOf(*this)); }

void TGridEditing::WideEllipsClick(fw::TObject*) {
  TGridUniEditBtn* editor = UniEditBtnOf(*this);
  const std::wstring before = editor->Text();
  std::wstring value = before;
  FireEvent(Completed(), q.OnWideEllipsClick, &q, q.GetRealCol(), q.Row(), value);
  if (value != before) editor->SetText(value);
}

}  // namespace ui
