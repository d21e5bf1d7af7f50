#include "ui/grid/edit/grid_spin.h"

#include "framework/controls/messages.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/string_grid.h"

namespace ui {

TGridSpin::TGridSpin(fw::TComponent* AOwner) : TAsgSpinEdit(AOwner) {
  grid_ = dynamic_cast<TVxStringGrid*>(AOwner);
  host_ = EditorHostOf(AOwner);
  MaxValue = 100;
  MinValue = 0;
  Increment = 1;
}

void TGridSpin::FireSpinClick(bool up) {
  if (grid_ == nullptr) return;
  // Reported by the real column, as the keys' steps are.
  const int col = grid_->GetRealCol();
  const int row = grid_->Row();
  switch (SpinType()) {
    case sptNormal:
      FireEvent(Completed(), grid_->OnSpinClick, grid_, col, row, Value(), up);
      break;
    case sptFloat:
      FireEvent(Completed(), grid_->OnFloatSpinClick, grid_, col, row, FloatValue(), up);
      break;
    case sptDate:
      FireEvent(Completed(), grid_->OnDateSpinClick, grid_, col, row, DateValue(), up);
      break;
    case sptTime:
      FireEvent(Completed(), grid_->OnTimeSpinClick, grid_, col, row, TimeValue(), up);
      break;
  }
}

void TGridSpin::StepAndReport(const std::function<void()>& step, const std::function<void()>& report) {
  const std::string before = Text();
  step();
  if (Text() != before) report();
}

void TGridSpin::UpClick(fw::TObject* Sender) {
  StepAndReport([this, Sender] { TAsgSpinEdit::UpClick(Sender); }, [this] { FireSpinClick(true); });
}

void TGridSpin::DownClick(fw::TObject* Sender) {
  StepAndReport([this, Sender] { TAsgSpinEdit::DownClick(Sender); }, [this] { FireSpinClick(false); });
}

bool TGridSpin::WriteAndValidate() {
  // An unchanged value leaves the cell's own text as it is, and that text is validated.
  const bool changed = host_->EditorValueChanged(Text());
  std::string stored;
  if (!host_->TakeEditorValue(Text())) {
    grid_->GetCurrentCellRaw(stored);
    SetText(stored);
    SetSelStart(static_cast<int>(stored.size()));
    Repaint();
    return false;
  }
  if (changed) {
    grid_->GetCurrentCellRaw(stored);
    SetText(stored);
  }
  return true;
}

void TGridSpin::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (grid_ == nullptr) {
    TAsgSpinEdit::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_END || Key == VK_HOME) {
    const bool toMax = Key == VK_HOME;
    StepAndReport(
        [this, toMax] {
          if (SpinType() == sptNormal) SetValue(toMax ? MaxValue : MinValue);
          if (SpinType() == sptFloat) SetFloatValue(toMax ? MaxFloatValue : MinFloatValue);
        },
        // Told as a step of the integer spin, whatever the spin type.
        [this, toMax] {
          FireEvent(Completed(), grid_->OnSpinClick, grid_, grid_->GetRealCol(), grid_->Row(), Value(), toMax);
        });
  }
  switch (Key) {
    case VK_ESCAPE:
      host_->CancelEditorValue();
      SetText(host_->ValueBeforeEdit());
      if (SpinType() == sptNormal) SetValue(Value());
      if (SpinType() == sptFloat) SetFloatValue(FloatValue());
      host_->HandleEditorKey(Key, Shift);
      Key = 0;
      return;
    case VK_TAB:
    case VK_RETURN:
      if (!WriteAndValidate()) {
        Key = 0;
        return;
      }
      if (Key == VK_TAB && grid_->Options().Contains(fw::goTabs)) {
        host_->LeaveEditorByTab(Shift.Contains(fw::ssShift));
      } else if (Key == VK_RETURN && grid_->Navigation()->AdvanceOnEnter()) {
        host_->Leave(TEditorExit::Advance);
      } else {
        host_->HandleEditorKey(Key, Shift);
      }
      Key = 0;
      return;
    default:
      TAsgSpinEdit::KeyDown(Key, Shift);
      return;
  }
}

void TGridSpin::KeyPress(char& Key) {
  if (Key == VK_ESCAPE) {
    Key = 0;
    return;
  }
  if (Key == VK_RETURN) return;
  TAsgSpinEdit::KeyPress(Key);
}

void TGridSpin::Change() {
  TAsgSpinEdit::Change();
  if (grid_ != nullptr) host_->ReportEditorChange(Text());
}

void TGridSpin::DoExit() {
  // The value goes back within its limits: clamp first, then write back.
  ClampOnExit();
  if (grid_ != nullptr) grid_->HideCellEditor();
  fw::TCustomMaskEdit::DoExit();
}

void TGridSpin::WndProc(fw::TMessage& Message) {
  if (Message.Msg == WM_CHAR && (Message.WParam == VK_TAB || Message.WParam == VK_RETURN)) {
    Message.Result = 0;
    return;
  }
  TAsgSpinEdit::WndProc(Message);
}

void TGridSpin::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    TAsgSpinEdit::Dispatch(Message);
    const WORD key = static_cast<WORD>(Message.WParam);
    if (key == VK_RETURN || key == VK_ESCAPE ||
        (key == VK_TAB && grid_ != nullptr && grid_->Options().Contains(fw::goTabs))) {
      Message.Result = 1;
    }
    return;
  }
  TAsgSpinEdit::Dispatch(Message);
}

}  // namespace ui
