// TGridSpin: the string grid's spin cell editor for integers, floats, times and dates. Its button steps
// fire the grid's OnSpinClick, OnFloatSpinClick, OnTimeSpinClick or OnDateSpinClick; End and Home jump to
// the limits, Escape restores the text before the edit, Enter and Tab validate; leaving it writes the
// value back. The grid makes it on first use, owned and parented by the grid. GUI thread only.
#pragma once

#include <functional>

#include "ui/controls/spin_edit.h"
#include "ui/grid/edit/editor_key_side.h"

namespace ui {

class TEditorHost;

class TGridSpin : public TAsgSpinEdit, private TEditorKeySide {
 public:
  explicit TGridSpin(fw::TComponent* AOwner);

  // A new window before the editor is shown.
  void RebuildWindow() { RecreateWnd(); }
  void UpClick(fw::TObject* Sender) override;
  void DownClick(fw::TObject* Sender) override;

  // Tab and Enter characters are dropped.
  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void Change() override;
  void DoExit() override;

 private:
  // The one place the grid's spin events are raised from: the step taken (a button, Home or End), then its
  // event where the step changed the value (none at a limit).
  void StepAndReport(const std::function<void()>& step, const std::function<void()>& report);
  // The grid's spin event of the spin type, for the current cell.
  void FireSpinClick(bool up);
  // Its ways out: Enter, Tab and Escape; it steps on the other keys itself. The kind writes its value back (a
  // number as the cell keeps numbers); refused, it shows the text the cell holds.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState shift) override;
  TEditorValue HandBack() override { return {TEditorValue::Form::KindWriteBack, {}, {}}; }
  void ShowAgain(TShownAgain why) override;

  // The grid's editor host, the edit cycle as the editor sees it; null for an owner that is no grid.
  TEditorHost* host_ = nullptr;
};

}  // namespace ui
