// edUniEditBtn: the grid's Unicode edit with an ellipsis button (made with the grid, none while designing),
// over the whole cell; its button tells the program (OnWideEllipsClick), which may change the text.
#include <memory>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/edit/kinds/kind_control_steps.h"
#include "ui/grid/edit/kinds/uni_kind.h"
#include "ui/grid/events/cell_editor_events.h"

namespace ui {

namespace {

class TUniEditBtnKind : public TUniKind {
 public:
  using TUniKind::TUniKind;
  fw::TWinControl* Control() override { return AdoptedByGrid(Host().Owner(), editor_); }

  void Make() override {
    TEditorHost& host = Host();
    if (host.Owner().ComponentState().Contains(fw::csDesigning)) return;
    editor_ = MakeCellEditor<TGridUniEditBtn>(host);
    editor_->SetBorderStyle(fw::bsNone);
    editor_->SetIsWinXP((*host.Settings().platform).WinXP);
    editor_->SetButtonCaption("...");
    editor_->OnClickBtn = [this](fw::TObject*) { AskWideEllipsis(); };
  }
  void Show(const TEditorPlace& place) override {
    if (editor_ == nullptr) return;
    const fw::TRect& cell = place.cell;
    ShowUniTextEditor(AdoptedByGrid(Host().Owner(), editor_), place,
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
    TEditorHost& host = Host();
    const std::wstring before = editor_->Text();
    std::wstring value = before;
    FireEvent(Completed(), host.Events().OnWideEllipsClick, &host.Owner(), host.CurrentCell().Col.Index(),
              host.CurrentCell().Row.Index(), value);
    if (value != before) editor_->SetText(value);
  }

  TGridUniEditBtn* editor_ = nullptr;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeUniEditBtnKind(TEditorHost& host) { return MakeKindEditor<TUniEditBtnKind>(host); }

}  // namespace ui
