// TVxInplaceEdit: the string grid's text editor for the text kinds (the editor kinds whose rows in
// editor_kinds.cpp name the text editor: edNormal, edPassword, edValidChars, the number and letter-case kinds).
// The grid makes it through CreateEditor and owns it; the framework lays it over the current cell, fills it
// and stores its text. It adds the character filters of the kinds, the keys that validate, leave or walk
// to the next cell, the clipboard events and the filtered paste, completion from the grid's LookupItems,
// word wrap and right alignment, and the validation and end-of-edit notice when it loses the focus. A
// refused character beeps through fw::DefaultBeep. GUI thread only.
#pragma once

#include <cstdint>

#include "framework/controls/inplace_edit.h"
#include "framework/graphics/geometry.h"
#include "ui/foundation/message_held_exception.h"

namespace ui {

class TVxStringGrid;
class TNavigation;

class TVxInplaceEdit : public fw::TInplaceEdit {
 public:
  // AOwner: the grid.
  explicit TVxInplaceEdit(fw::TComponent* AOwner);

  // The most characters the editor takes; 0 or less: no limit.
  std::int16_t LengthLimit() const { return lengthLimit_; }
  void SetLengthLimit(std::int16_t value) { lengthLimit_ = value; }
  // The grid's MaxEditLength as this editor's limit and, unless masked, its window's.
  void TakeEditLimit();
  // Right-aligned text. Both writers make the window again.
  bool VAlign() const { return vAlign_; }
  void SetVAlign(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  // Completes the text from the grid's lookup items; run after each key release.
  void AutoComplete();
  // The cell the editor last took its contents from (display column, row).
  fw::TPoint EditedCell() const { return editedCell_; }
  // Between the focus coming and the end-of-edit notice.
  bool HadFocus() const { return hadFocus_; }

  void UpdateContents() override;
  void WndProc(fw::TMessage& Message) override;
  void Dispatch(fw::TMessage& Message) override;
  // The editor's text, or, while it is the text the editor was filled with, the cell's raw text of then: an
  // edit left unchanged (or taken back to its start) keeps the cell's HTML tags and 16-bit characters, which
  // the editor shows stripped or narrowed.
  std::string EditedText() override;


 protected:
  void CreateParams(fw::TCreateParams& Params) override;
  void CreateWnd() override;
  void BoundsChanged() override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  void KeyUp(WORD& Key, fw::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void Change() override;
  void TakeCellLook() override;

 private:
  TNavigation* Nav() const;
  bool PasswordKind() const;
  // The formatting rectangle inside the cell; a new font resets it, so it is given again after one. Given
  // only when the window's differs: the edit control lays its whole text out again for each.
  void ApplyFormatRect();
  // The message handlers the window procedure runs. WMKeyDown: true when the key ends here; verticalMove
  // tells that Up or Down leaves the editor at its first or last line.
  bool WMKeyDown(fw::TMessage& Message, bool& verticalMove);
  void HandleMessage(fw::TMessage& Message);
  void WMChar(fw::TMessage& Message);
  void WMSetFocus();
  void WMKillFocus(fw::TMessage& Message);
  void WMPaste(fw::TMessage& Message);
  void WMCopyCut(fw::TMessage& Message);
  // The filter of the editor's text kind; false drops the character (with a beep where the kind says so).
  bool FilterChar(char& Key);
  // The text validated; the editor takes what the validation left, and a refusal keeps it open with its
  // text selected or the caret at its end.
  bool ValidateText();
  void TakeValidatedText();
  void KeepAfterRefusal();
  // The current cell takes the text with the grid's validation guard raised.
  void StoreTextIntoCell();
  // The editor takes the current cell's raw text without reporting a change.
  void TakeCellRawText();
  // The paste's text accepted by the editor's kind; false refuses it.
  bool AcceptPastedText(std::string& text);
  // The cursor walk at the left and right ends of the text (KeyUp).
  void WalkLeft(WORD& Key);
  void WalkRight(WORD& Key);
  void EndWalk(WORD& Key);
  void AdvanceLeftRight(bool forward);
  // Shift or Ctrl+Enter in a row of several lines: the row grows for one more line.
  void GrowRowForLine();
  int CaretPos();
  int TextLength();
  // The caret's line (from 0) and the number of lines.
  int CaretLine();
  int LineCount();
  void SendEnterToGrid();
  // An accepted Enter with AdvanceOnEnter ends the edit and goes on to the next cell, as it does in every
  // other editor; the character the key made is dropped, or it would reach the editor opened there.
  void AdvanceByEnter(fw::TShiftState shift);
  // The Enter character the key's translation queued for the editor, taken off the queue: the key was answered.
  void DropQueuedEnter();

  TVxStringGrid* grid_;
  int keyDownCaret_ = 0;
  int wmKeyDownCaret_ = 0;
  std::int16_t lengthLimit_ = 0;
  bool vAlign_ = false;
  bool wordWrap_ = false;
  bool hadFocus_ = false;
  bool autoCompleteArmed_ = false;
  fw::TPoint editedCell_{-1, -1};
  // The cell's raw text when the editor was filled.
  std::string rawAtFill_;
  bool altBackspace_ = false;
  bool keyDownAtEnd_ = false;
  // The window was made for a password (ES_PASSWORD, one line).
  bool windowPassword_ = false;
  // The window is being placed over the cell (its own bounds change follows).
  bool placing_ = false;
  // A change handler's exception, kept to the end of the message the editor handles.
  TMessageHeldException changeRaised_;
};

}  // namespace ui
