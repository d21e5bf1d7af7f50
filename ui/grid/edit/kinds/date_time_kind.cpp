// edDateTimeEdit: the grid's date-and-time picker (made on first use, its events routed to the grid's relays),
// laid over the cell with the cell's date and time (the current ones when it holds none) and written back when
// changed.
#include <windows.h>

#include <memory>
#include <string>

#include "framework/rtl/clock.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/textutils.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/grid_unit.h"
#include "ui/foundation/held_exception.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/kinds/date_relays.h"
#include "ui/grid/edit/kinds/kind_editor.h"

namespace ui {

namespace {

class TDateTimeKind : public TKindEditor {
 public:
  using TKindEditor::TKindEditor;

  TGridDateTimePicker* Picker() {
    if (picker_ == nullptr) {
      TGridDateTimePicker* picker = MakeCellEditor<TGridDateTimePicker>(Host());
      picker->SetParent(&Host().Owner());
      picker->SetAutoTab(true);
      TEditorHost* relay = &Host();
      picker->OnCloseUp = [relay](fw::TObject*) { RelayDatePickerCloseUp(*relay); };
      picker->OnChange = [relay, picker](fw::TObject*) {
        RelayDateTimeChange(*relay, picker->Checked(), picker->DateTime());
      };
      picker_ = picker;
    }
    return picker_;
  }
  fw::TWinControl* MadeControl() const override { return picker_; }
  fw::TWinControl* Control() override { return Picker(); }

  void Show(const TEditorPlace& place) override {
    if (!ComCtrlOK()) return;
    TEditorHost& host = Host();
    const fw::TRect& cell = place.cell;
    const int height = cell.Bottom - cell.Top - 1;
    const std::string text = EditText(place);
    THeldException held;
    TGridDateTimePicker* picker = Picker();
    host.MarkEditing(true);
    picker->SetParent(&host.Owner());
    fw::TDateTime value = fw::Now();
    if (text.empty() || !fw::TryStrToDateTime(fw::Trim(text), value)) value = fw::Now();
    picker->KeepOpeningValue(value);
    held.Run([&] { picker->SetDateTime(value); });
    picker->SetKind(dkDateTime);
    picker->SetBorderStyle(fw::bsNone);
    picker->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1,
                      picker->Height() < height ? height : picker->Height());
    held.Run([&] { host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept); });
    held.Run([&] { host.EditorValueOpened(picker->ValueText()); });
    held.Run([&] { RelayDateTimeChange(host, picker->Checked(), picker->DateTime()); });  // heard: being filled
    BringCellEditorForward(picker, place.color);
    // The keys start on the date's first field, whatever the system's control does as it takes the focus.
    picker->SelectFirstField();
    host.EditWith(picker);
    held.PassOn();
  }

  void Store(TRealCol col, TDisplRow row) override {
    if (!ComCtrlOK() || picker_ == nullptr) return;
    // However the edit ends (a key, a click, the program), what the user typed into a field is in the value read.
    picker_->TakeHeldTyping();
    const std::string text = picker_->ValueText();
    if (Host().EditorValueChanged(text)) Host().SetCellText(col, row, text, TCellWrite::WrittenBack);
    Host().MarkEditing(false);
    picker_->SetEnabled(false);
    picker_->SetVisible(false);
  }

  std::string Value() override { return picker_ != nullptr ? picker_->ValueText() : std::string(); }
  bool NotesOwnOpeningValue() const override { return true; }

 private:
  TGridDateTimePicker* picker_ = nullptr;
};

}  // namespace

std::unique_ptr<TKindEditor> MakeDateTimeKind(TEditorHost& host) { return MakeKindEditor<TDateTimeKind>(host); }

}  // namespace ui
