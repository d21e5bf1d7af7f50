// TVxOfficeRadioButton: the Office-style radio button, twin of the check box. Checking it unchecks the
// radio buttons of its parent with the same GroupIndex and makes it the group's only tab stop. Every way of
// checking it (the program's Checked, tabbing in, a click, Space, the accelerator) reports a click once when it
// became checked and not at all when it already was. A click on an unfocused one checks it on its release, so
// a message box shown while the focus moves leaves no choice shown that was not reported. GUI thread only.
#pragma once

#include <cstdint>

#include "ui/controls/office_button_base.h"
#include "framework/classes/change_watch.h"

namespace ui {

class TCustomVxOfficeRadioButton : public TVxOfficeButtonBase {
 public:
  explicit TCustomVxOfficeRadioButton(fw::TComponent* AOwner);

  bool Checked() const { return checked_; }
  virtual void SetChecked(bool value);
  std::uint8_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(std::uint8_t value) { groupIndex_ = value; }

 protected:
  // OnClick when assigned and not loading (called once the button became checked).
  virtual void DoClick();
  void Click() override {}  // the framework's click does nothing: DoClick reports clicks
  void Paint() override;
  void DrawButton() override;
  int TextIndent() const override { return 18; }
  int GlyphTop(int Top, int Height) const override;
  int EngineBiDiMode() const override { return static_cast<int>(BiDiMode()); }
  void Dispatch(fw::TMessage& Message) override;
  void MouseDown(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  // Runs a way of checking the button; the click is reported once when it became checked.
  template <class Change>
  void CheckBy(Change&& change) {
    checkWatch_.Run(change, [this] {
      if (checked_) DoClick();
    });
  }

  bool checked_ = false;
  std::uint8_t groupIndex_ = 0;
  fw::ChangeWatch<bool> checkWatch_{[this] { return checked_; }};
  bool focusByMouse_ = false;
};

class TVxOfficeRadioButton : public TCustomVxOfficeRadioButton {
 public:
  using TCustomVxOfficeRadioButton::TCustomVxOfficeRadioButton;
};

}  // namespace ui
