#pragma once
// TEdit: a one-line Win32 EDIT control. Text, selection, limits and case live in the object until the
// window exists and are read back from it while it does. OnChange fires for every change of the text,
// by the user or by the program, with or without a window.
#include <string>

#include "framework/classes/heard_value.h"
#include "framework/controls/win_control.h"

namespace fw {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The style a multi-line edit of one line (a text rectangle beside a button or a unit) takes beside ES_RIGHT or
// ES_CENTER: aligned so, it scrolls nothing sideways but wraps what passes its width onto a line below, and
// refuses that line, the typed characters lost, unless it may scroll down to it.
constexpr DWORD kAlignedLineEditStyle = ES_AUTOVSCROLL;

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* AOwner);

  // 0: no limit beyond the system's.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  // Upper- or lower-case entry: typed and assigned text is converted.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // Selects the whole text when the edit gets the focus from the keyboard.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  // A character shown for every character of the text ('\0': the text itself); one-line edits only.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char value);
  // The selection is shown only while the edit has the focus (false: always).
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);
  // True once the user changed the text; the program may clear it.
  bool Modified();
  void SetModified(bool value);

  int SelStart();
  void SetSelStart(int value);
  int SelLength();
  void SetSelLength(int value);
  virtual std::string SelText();
  void SetSelText(const std::string& value);
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  void Clear() { SetText(""); }
  // Writes the window's text in 16-bit characters as the control's own write, as the setter does: the caller
  // tells the change (CM_TEXTCHANGED).
  void StoreWideText(const std::wstring& value);

  // A typed character that left the text as it was reports no change (OnChange): the system edit reports one
  // also for a character it refused, such as a line break in a multi-line window one line high. A WM_SETTEXT
  // the control did not send itself (another window's, or code writing past the setter) is the program's
  // setter: a window that tells no text given to it has its change told as the setter's is.
  void WndProc(TMessage& Message) override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void StoreText(const std::string& value) override;
  void DoEnter() override;
  virtual void Change();
  // Gives MaxLength to the window.
  virtual void SendTextLimit();
  // Whether the window sends EN_CHANGE for text given to it: read from the window's own style, as a multi-line
  // edit window sends none (whatever handling a descendant asks for beside its style).
  virtual bool WindowReportsAssignedText() const;
  bool IsMultiLine() const { return multiLine_; }
  void SetMultiLine(bool value) { multiLine_ = value; }
  std::string ApplyCharCase(std::string text) const;

 private:
  void ClampSelection();
  // The window's text in full (read as 16-bit text, so that no character is lost to the code page).
  std::wstring WindowTextWide();

  int maxLength_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool readOnly_ = false;
  bool autoSelect_ = true;
  bool modified_ = false;
  bool multiLine_ = false;
  char passwordChar_ = '\0';
  bool hideSelection_ = true;
  TFormBorderStyle borderStyle_ = bsSingle;
  int selStart_ = 0;
  int selLength_ = 0;
  // While a message that may change the text is handled (a key, a character, the clipboard, undo, text set
  // from outside): the text it found, then the text last reported. A change notification that finds the
  // same text reports nothing, and one change is reported once however many notifications the window sends.
  // Unknown outside such a message.
  THeardValue<std::wstring> textBeforeInput_;
  // True while the control writes its own window's text (the setter, StoreWideText).
  bool ownWrite_ = false;
  // Whether the window's text differs from the text last reported (true outside such a message).
  bool TextMovedSinceReported();
};

class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
};

}  // namespace fw
