// edColorPickerDropDown: a colour picker that drops down under the cell, with the basic colours, on the cell's
// colour (a shape cell's shape colour, else its brush colour); its choices reported as OnColorSelect, and the
// chosen colour with its text written back (OnColorSelected told first).
#include <memory>
#include <string>

#include "framework/rtl/intconv.h"
#include "ui/dropdown/colour/color_picker_dropdown.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/kinds/dropdown_kind.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

class TColorPickerKind : public TDropDownKind {
 public:
  explicit TColorPickerKind(TEditorHost& host) : TDropDownKind(host, TDropDownEditorKind::Color, true) {}

 protected:
  void Made(TVxCustomDropDown* editor) override {
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    picker->AddBasicColors();
    TVxStringGrid* grid = &Grid();
    picker->OnSelect = [grid](fw::TObject*) { grid->ColorSelect(); };
  }
  void Fill(TVxCustomDropDown* editor, TDisplCol cellCol, const std::string&) override {
    TVxStringGrid& q = Grid();
    const int realCol = q.RealOf(cellCol).Index();
    auto* picker = static_cast<TVxColorPickerDropDown*>(editor);
    const fw::TColor color = q.GetCellType(realCol, q.Row()) == ctShape ? q.GetShapeValue(realCol, q.Row())
                                                                        : q.GetCellBrushColor(realCol, q.Row());
    picker->SetSelectedColor(color);
  }
  void StoreValue(TVxCustomDropDown* dropDown, TRealCol storeCol, TDisplRow storeRow) override {
    TVxStringGrid& q = Grid();
    auto* editor = static_cast<TVxColorPickerDropDown*>(dropDown);
    const int realCol = storeCol.Index();
    const int row = storeRow.Index();
    fw::TColor color = editor->SelectedColor();
    std::string text;
    editor->GetColorText(text);
    FireEvent(Completed(), q.OnColorSelected, &q, realCol, row, color, text);
    q.SetEditTextDispl(realCol, row, text);
    if (q.GetCellType(realCol, row) == ctShape) {
      q.SetShapeValue(realCol, row, color);
    } else {
      q.SetCellBrushColor(realCol, row, color);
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

TVxColorPickerDropDown* TVxStringGrid::GetColorDropDownEditor() {
  return static_cast<TVxColorPickerDropDown*>(
      static_cast<TDropDownKind&>(EditorHost().Kinds().Of(edColorPickerDropDown)).Editor());
}

}  // namespace ui
