// edUniEditBtn: the grid's Unicode edit with an ellipsis button (made with the grid, none while designing),
// over the whole cell; its button tells the program (OnWideEllipsClick), which may change the text.
#include <memory>

#include "ui/foundation/fire_event.h"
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
    editor_->OnClickBtn = [this](fw::TObject*) { AskWideEllipsis(); };
  }
  void Show(const TEditorPlace& place) override {
    if (editor_ == nullptr) return;
    const fw::TRect& cell = place.cell;
    ShowUniTextEditor(AdoptedByGrid(&Grid(), editor_), place,
                      fw::TRect{cell.Left, cell.Top, cell.Right - 1, cell.Bottom - 1}, false);
  }
  void Store(TRealCol col, TDisplRow row) override {
    StoreWideValue(col, row, editor_->Text());
    RetireCellEditor(editor_);
  }
  std::string Value() override { return EncodedText(editor_); }

 private:
  // The button: OnWideEllipsClick for the current cell, which may change the text.
  void AskWideEllipsis() {
    TVxStringGrid& q = Grid();
    const std::wstring before = editor_->Text();
    std::wstring value = before;
    FireEvent(Completed(), q.OnWideEllipsClick, &q, q.GetRealCol(), q.Row(), value);
    if (value != before) editor_->SetText(value);
  }

  TGridUniEditBtn* editor_ = nullptr;
};

TGridUniEditBtn* UniEditBtnOf(TEditorHost& host) {
  return static_cast<TUniEditBtnKind&>(host.Kinds().Of(edUniEditBtn)).Control();
}

}  // namespace

std::unique_ptr<TKindEditor> MakeUniEditBtnKind(TEditorHost& host) { return MakeKindEditor<TUniEditBtnKind>(host); }

TGridUniEditBtn* TVxStringGrid::GetUniEditBtnEditor() { return AdoptedByGrid(this, UniEditBtnOf(EditorHost())); }

}  // namespace ui
