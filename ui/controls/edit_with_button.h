#pragma once
// An edit with a push button inside its right edge (TAsgEditButton). The button's click, and F4 with
// Ctrl and Alt up, call ButtonClick, which fires OnClickBtn. With EditorEnabled off the user can neither
// type, cut nor paste (the button still works). The edit keeps at least the height its font needs and its
// text stops short of the button (and of a unit shown beside it, see TAsgUnitEditBtn).
#include <string>

#include "framework/classes/events.h"
#include "framework/controls/edit.h"
#include "ui/controls/edit_button.h"

namespace ui {

class TAsgEditBtn : public fw::TCustomEdit {
 public:
  explicit TAsgEditBtn(fw::TComponent* AOwner);
  void BeforeDestruction() override;

  TAsgEditButton* ButtonPart() const { return button_; }
  int ButtonWidth() const { return button_ != nullptr ? button_->Width() : 0; }
  void SetButtonWidth(int value);
  std::string ButtonCaption() const { return button_ != nullptr ? button_->ButtonCaption() : std::string(); }
  void SetButtonCaption(const std::string& value);
  fw::TBitmap* Glyph() { return button_ != nullptr ? button_->Glyph() : nullptr; }
  void SetGlyph(fw::TBitmap* value);
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  bool IsWinXP() const { return isWinXP_; }
  void SetIsWinXP(bool value);
  // Right-aligned text; the window is made anew on a change.
  bool RightAlign() const { return rightAlign_; }
  void SetRightAlign(bool value);
  int MinHeight() { return EditButtonMinHeight(Font()->Handle()); }

  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;

  // The button was clicked (Sender: the button part) or F4 pressed (Sender: the edit).
  virtual void ButtonClick(fw::TObject* Sender);
  fw::TNotifyEvent OnClickBtn;

 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
  // The text's formatting rectangle: inside the border, short of the button and the unit.
  void UpdateEditRect();
  // Pixels kept free for a unit between the text and the button.
  int unitWidth_ = 0;

 private:
  void Resized();

  TAsgEditButton* button_ = nullptr;
  bool editorEnabled_ = true;
  bool isWinXP_ = false;
  bool rightAlign_ = false;
};

}  // namespace ui
