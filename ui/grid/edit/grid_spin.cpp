/*
 * Connects a spin edit to the grid's edit cycle through the editor host held in host_. Button
 * clicks run the base class's step and then raise the grid event that matches the spin type. Key
 * presses go to the host, which gets this object as its key side, and reach the base class only if
 * the host does not take them. Leaving the control clamps the value before the host closes the
 * editor.
 */
#include "ui/grid/edit/grid_spin.h"

#include "framework/controls/messages.h"
#include "ui/foundation/fire_event.h"
#include "framework/controls/custom_control.h"
#include "ui/grid/edit/editor_host.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/navigation.h"

namespace ui {

TGridSpin::TGridSpin(fw::TComponent* AOwner) : TAsgSpinEdit(AOwner) {
  host_ = EditorHostOf(AOwner);
  MaxValue = 100;
  MinValue = 0;
  Increment = 1;
}

// Runs after the step, so handlers get the new value, with up giving only the direction.
void TGridSpin::FireSpinClick(bool up) {
  if (host_ == nullptr) return;
  // Reported by the real column, as the keys' steps are.
  const int col = host_->CurrentCell().Col.Index();
  const int row = host_->CurrentCell().Row.Index();
  TCellEditorEvents& events = host_->Events();
  fw::TCustomControl* grid = &host_->Owner();
  switch (SpinType()) {
    case sptNormal:
      FireEvent(Completed(), events.OnSpinClick, grid, col, row, Value(), up);
      break;
    case sptFloat:
      FireEvent(Completed(), events.OnFloatSpinClick, grid, col, row, FloatValue(), up);
      break;
    case sptDate:
      FireEvent(Completed(), events.OnDateSpinClick, grid, col, row, DateValue(), up);
      break;
    case sptTime:
      FireEvent(Completed(), events.OnTimeSpinClick, grid, col, row, TimeValue(), up);
      break;
  }
}

// Compares the text, not the number, around the step: "5" becoming "6" is reported, while "100"
// staying "100" raises no event.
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

TEditorKeyUse TGridSpin::KeyUse(WORD key, fw::TShiftState) {
  return key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
}

void TGridSpin::ShowAgain(TShownAgain why) {
  if (why == TShownAgain::Cancelled) {
    // The text must go back first, because the numeric setters below are fed from the value read
    // after it. Date and time spins get the text only.
    SetText(host_->EditValue(TEditValue::BeforeEdit));
    if (SpinType() == sptNormal) SetValue(Value());
    if (SpinType() == sptFloat) SetFloatValue(FloatValue());
    return;
  }
  // These two outcomes leave the editor's text alone; any other reloads the cell's raw text and
  // puts the caret at its end.
  if (why == TShownAgain::Taken || why == TShownAgain::Kept) return;
  const TRealCell cell = host_->CurrentCell();
  const std::string stored = host_->CellText(cell.Col, cell.Row, TCellTextForm::Raw);
  SetText(stored);
  SetSelStart(static_cast<int>(stored.size()));
  Repaint();
}

void TGridSpin::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (host_ == nullptr) {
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
          FireEvent(Completed(), host_->Events().OnSpinClick, &host_->Owner(), host_->CurrentCell().Col.Index(),
                    host_->CurrentCell().Row.Index(), Value(), toMax);
        });
  }
  if (host_->EditorKey(Key, Shift, *this)) return;
  TAsgSpinEdit::KeyDown(Key, Shift);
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
  if (host_ != nullptr) host_->ReportEditorChange(Text());
}

void TGridSpin::DoExit() {
  // The value goes back within its limits: clamp first, then write back.
  if (host_ != nullptr) {
    // The scope object lasts only to the end of this block, so it covers the clamp but is gone
    // before CloseEditor runs.
    const FlagScope quiet = host_->EditorExitRun();
    ClampOnExit();
  } else {
    ClampOnExit();
  }
  if (host_ != nullptr) host_->CloseEditor();
  // Names the mask edit's DoExit directly, so TAsgSpinEdit's own exit handling is not run from
  // here.
  fw::TCustomMaskEdit::DoExit();
}

void TGridSpin::WndProc(fw::TMessage& Message) {
  // VK_TAB (9) and VK_RETURN (13) equal their character codes, so comparing them with a WM_CHAR's
  // WParam works.
  if (Message.Msg == WM_CHAR && (Message.WParam == VK_TAB || Message.WParam == VK_RETURN)) {
    Message.Result = 0;
    return;
  }
  TAsgSpinEdit::WndProc(Message);
}

void TGridSpin::Dispatch(fw::TMessage& Message) {
  if (Message.Msg == fw::CM_WANTSPECIALKEY) {
    // The base answers first so that a claim below overrides its result; without a claim, the
    // base's answer stands.
    TAsgSpinEdit::Dispatch(Message);
    if (ClaimsEditorKey(Message.WParam, host_ != nullptr && host_->EditorWantsTab())) Message.Result = 1;
    return;
  }
  TAsgSpinEdit::Dispatch(Message);
}

}  // namespace ui
