// edColorPickerDropDown: a colour picker that drops down under the cell, with the basic colours, on the cell's
// colour (a shape cell's shape colour, else its brush colour); its choices reported as OnColorSelect, and the
// chosen colour with its text written back (OnColorSelected told first).
#include <memory>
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
    TEditorHost* host = &Host();
    picker->OnSelect = [host](fw::TObject*) { host->ColorSelect(); };
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) override {
    TEditorHost& host = Host();
    const TRealCol col = host.RealOf(cellCol);
    const TDisplRow row = host.CurrentRow();
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    const fw::TColor color = host.CellType(col, row) == ctShape ? host.ShapeColor(col, row) : host.BrushColor(col, row);
    picker->SetSelectedColor(color);
  }
  void StoreValue(TVxCustomDropDown* dropDown, TRealCol col, TDisplRow row) override {
    TEditorHost& host = Host();
    auto* editor = static_cast<TVxColorPickerDropDown*>(dropDown);
    fw::TColor color = editor->SelectedColor();
    std::string text;
    editor->GetColorText(text);
    FireEvent(Completed(), host.Events().OnColorSelected, &host.Owner(), col.Index(), row.Index(), color, text);
    host.WriteBackText(col, row, text);
    if (host.CellType(col, row) == ctShape) {
      host.SetShapeColor(col, row, color);
    } else {
      host.SetBrushColor(col, row, color);
    }
  }
  // The colour's number and its text.
  std::string ValueOf(TVxCustomDropDown* editor) override {
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    std::string text;
    picker->GetColorText(text);
    return fw::IntToStr(static_cast<int>(picker->SelectedColor())) + "\n" + text;
  }
};

}  // namespace

std::unique_ptr<TKindEditor> MakeColorPickerKind(TEditorHost& host) { return MakeKindEditor<TColorPickerKind>(host); }

}  // namespace ui
