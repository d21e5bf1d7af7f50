// edColorPickerDropDown: a colour picker that drops down under the cell, with the basic colours, on the cell's
// colour (a shape cell's shape colour, else its brush colour), showing the colour's text as its own; its choices
// reported as OnColorSelect (a change of the text as OnEditChange), and the chosen colour with its text written
// back (OnColorSelected told first). A colour the check refuses goes back with the text: the cell keeps the
// colour it had.
#include <memory>
#include <optional>
#include <string>

#include "framework/rtl/intconv.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/events/cell_editor_events.h"

namespace ui {

namespace {

class TColorPickerKind : public TDropDownKind {
 public:
  explicit TColorPickerKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Color, true) {}

 protected:
  void Made(TVxCustomDropDown* editor) override {
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    picker->AddBasicColors();
    picker->OnSelect = [this, picker](fw::TObject*) {
      ShowColorText(picker);
      Host().Relay(TGridRelay::ColorChosen);
    };
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) override {
    TEditorHost& host = Host();
    const TRealCol col = host.RealOf(cellCol);
    const TDisplRow row = host.CurrentCell().Row;
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    picker->SetSelectedColor(host.CellLook(col, row).color);
    ShowColorText(picker);
    // A new edit: what an earlier one wrote is the cell's by now.
    written_.reset();
  }
  void StoreValue(TVxCustomDropDown* dropDown, TRealCol col, TDisplRow row) override {
    TEditorHost& host = Host();
    auto* editor = static_cast<TVxColorPickerDropDown*>(dropDown);
    fw::TColor color = editor->SelectedColor();
    std::string text;
    editor->GetColorText(text);
    FireEvent(Completed(), host.Events().OnColorSelected, &host.Owner(), col.Index(), row.Index(), color, text);
    host.SetCellText(col, row, text, TCellWrite::WrittenBack);
    const TRealCell cell{col, row};
    // A write not yet settled (its check raised) keeps the colour from before it.
    if (!written_ || !(written_->cell == cell)) written_ = TWrittenColor{cell, host.CellLook(col, row).color};
    SetColor(cell, color);
  }
  void WriteBackSettled(TRealCol col, TDisplRow row, bool kept) override {
    if (!written_ || !(written_->cell == TRealCell{col, row})) return;
    if (!kept) SetColor(written_->cell, written_->before);
    written_.reset();
  }
  // The colour's number and its text.
  std::string ValueOf(TVxCustomDropDown* editor) override {
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    std::string text;
    picker->GetColorText(text);
    return fw::IntToStr(static_cast<int>(picker->SelectedColor())) + "\n" + text;
  }

 private:
  // The editor's text is the colour's: a pick of the user's (typed, stepped, clicked) changes it, which is told as
  // the edit's change.
  static void ShowColorText(TVxColorPickerDropDown* picker) {
    std::string text;
    picker->GetColorText(text);
    if (picker->Text() != text) picker->SetText(text);
  }
  // The cell's colour, its shape's for a shape cell.
  void SetColor(TRealCell cell, fw::TColor color) {
    TCellLook look = Host().CellLook(cell.Col, cell.Row);
    look.color = color;
    Host().SetCellLook(cell.Col, cell.Row, look);
  }

  // The colour the edit's write-back replaced, until the write-back is kept or taken back.
  struct TWrittenColor {
    TRealCell cell;
    fw::TColor before;
  };
  std::optional<TWrittenColor> written_;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeColorPickerKind(TEditorHost& host) { return MakeKindEditor<TColorPickerKind>(host); }

}  // namespace ui
