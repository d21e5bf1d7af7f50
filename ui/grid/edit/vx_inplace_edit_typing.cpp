// TVxInplaceEdit: what the user types and pastes. The character filter of each text kind's typing rule,
// the length limit, the advance when the text is full, completion from the grid's lookup items and the
// clipboard with its events.
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"
#include "framework/services/beep.h"
#include "framework/services/keystate.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/edit/editor_chars.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/vx_inplace_edit.h"
#include "ui/grid/string_grid.h"

namespace ui {

namespace {

// Decides what reaches the editor's text, one character or one paste at a time. WMChar drops or
// substitutes a typed character, has FilterChar judge it against the text before insertion, and
// then lets the base window procedure insert it; re-casing, completion and the advance to the next
// cell work on the result. WMPaste builds the complete resulting text first and has
// AcceptPastedText judge that. Both paths read the typing rule from the grid's current editor
// kind, so a change to a rule has to be made in both switches.
constexpr char kTabChar = kTab;
constexpr char kEnterChar = kEnter;
constexpr char kCtrlA = 1;
constexpr char kLineFeed = 10;

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

bool IsEditingKey(char c) { return c == kBackspace || c == kTabChar || c == kEnterChar || c == kEscape; }

void Refuse() { fw::DefaultBeep(0); }

}  // namespace

// Runs before the insertion, so text, selection and caret still describe the old state. The
// letter-case rules rewrite Key, and WMChar puts the result back into the message.
bool TVxInplaceEdit::FilterChar(char& Key) {
  const std::string text = Text();
  const std::string selected = SelText();
  const TTypingRule rule = EditorKind(grid_->EditPart().CurrentEditor()).typing;
  switch (rule) {
    case TTypingRule::Numeric:
      if (IsEditingKey(Key) || IsDigitChar(Key)) return true;
      if (Key == '-' && text.find('-') == std::string::npos && CaretPos() == 0) return true;
      Refuse();
      return false;
    case TTypingRule::PositiveNumeric:
      if (IsEditingKey(Key) || IsDigitChar(Key)) return true;
      Refuse();
      return false;
    case TTypingRule::Float:
    case TTypingRule::PositiveFloat: {
      const char decimal = fw::FormatSettings.DecimalSeparator;
      const char thousands = fw::FormatSettings.ThousandSeparator;
      if (IsEditingKey(Key) || IsDigitChar(Key)) return true;
      if (Key == decimal) {
        // A second separator passes only if the selection it replaces holds the first: with "." as
        // separator, "1.5" with ".5" selected accepts another ".".
        return text.find(decimal) == std::string::npos || selected.find(decimal) != std::string::npos;
      }
      // Has to stand before the test for "," and "." below, which would let the thousands
      // separator in.
      if (Key == thousands) return false;
      if (Key == '-') {
        if (rule == TTypingRule::PositiveFloat) return false;
        if ((CaretPos() == 0 && text.find('-') == std::string::npos) || selected.find('-') != std::string::npos) {
          return true;
        }
        Refuse();
        return false;
      }
      if (Key == ',' || Key == '.') return true;
      // Other characters vanish; control keys (copy, paste, ...) still work.
      return fw::IsKeyDown(VK_CONTROL);
    }
    case TTypingRule::Capital:
    case TTypingRule::Upper:
      // The cast keeps characters above 127 from reaching toupper as negative values, for which
      // its behaviour is undefined.
      Key = static_cast<char>(std::toupper(static_cast<unsigned char>(Key)));
      return true;
    case TTypingRule::Lower:
      Key = static_cast<char>(std::tolower(static_cast<unsigned char>(Key)));
      return true;
    case TTypingRule::ValidChars:
      if (Key == kBackspace || Key == kEnterChar || grid_->ValidChars.find(Key) != std::string::npos) return true;
      Refuse();
      return false;
    case TTypingRule::Free:
    case TTypingRule::MixedCase:
      return true;
  }
  return true;
}

void TVxInplaceEdit::WMChar(fw::TMessage& Message) {
  char key = static_cast<char>(Message.WParam);
  TNavigation* nav = Nav();
  const bool multiLineGrid = grid_->WordWrap() || grid_->Multilinecells;
  // The keypad's "." (its scan code has bit 6 set) types the locale's decimal separator.
  if (grid_->ExcelStyleDecimalSeparator && key == '.' && ((Message.LParam >> 16) & 0x40) != 0) {
    // Substituted ahead of FilterChar, so the filter judges the separator and not the dot.
    key = fw::FormatSettings.DecimalSeparator;
  }
  if (key == kCtrlA) return;
  if (key == kLineFeed && !(nav->AllowCtrlEnter() && multiLineGrid)) return;
  // At the limit a character still passes when it replaces a selection. With a limit of 5, "abcde"
  // drops an "f" silently, but takes it if "e" is selected.
  if (lengthLimit_ > 0 && TextLength() >= lengthLimit_ && SelLength() == 0 && key != kBackspace && key != kEscape &&
      key != kEnterChar) {
    return;
  }
  const TEditorKindRow& kind = EditorKind(grid_->EditPart().CurrentEditor());
  // This Enter goes straight to DefaultHandler, past FilterChar and the advance check at the end.
  if (kind.enter == TEnterKey::EndsOrBreak && key == kEnterChar && nav->LineFeedOnEnter()) {
    DefaultHandler(Message);
    return;
  }
  if (!FilterChar(key)) return;
  // Taken before the insertion, because SetText may move the caret; caret + 1 is then the place
  // after the typed character.
  const int caret = CaretPos();
  // Only the low byte changes. Without the unsigned cast a character such as 0xE9 could be
  // sign-extended and set the higher bits too.
  Message.WParam = (Message.WParam & ~static_cast<WPARAM>(0xFF)) | static_cast<unsigned char>(key);
  const bool printable = static_cast<unsigned char>(key) >= ' ';
  const bool recased = kind.typing == TTypingRule::MixedCase && printable;
  if (recased || (printable && grid_->Lookup)) {
    {
      // The character and what the editor makes of the text after it (the re-casing, the look-up's completion)
      // are one change of the user's, told once the text is whole.
      const FlagScope held = grid_->EditPart().EditorChangeHeldRun();
      fw::TInplaceEdit::WndProc(Message);
      if (recased) {
        std::string proper;
        ProperCase(Text(), proper);
        if (proper != Text()) SetText(proper);
        SetSelStart(caret + 1);
        SetSelLength(0);
      }
      AutoComplete();
    }
    // Stands outside the inner block, so the hold on change reports has ended before this one goes
    // out.
    changeRaised_.RunHandler([this] { grid_->EditPart().ReportEditorChange(Text()); });
  } else {
    fw::TInplaceEdit::WndProc(Message);
  }
  // The selection test also holds back the advance after a completion: with a maximum of 5, "ab"
  // completed to "abcde" has "cde" selected, so the user can go on typing.
  const int maxLength = grid_->MaxEditLength();
  if (nav->AdvanceAuto() && nav->AdvanceOnEnter() && maxLength > 0 && TextLength() == maxLength &&
      SelLength() == 0 && CaretPos() == TextLength()) {
    SendEnterToGrid();
  }
}

// When validation refuses the Enter, the editor goes back to the cell's raw text and the key is
// cleared without reaching the base class.
void TVxInplaceEdit::KeyPress(char& Key) {
  if (Key == kEnterChar && !Nav()->LineFeedOnEnter() && !grid_->ValidateCell(EditedText())) {
    TakeCellRawText();
    Key = 0;
    return;
  }
  fw::TInplaceEdit::KeyPress(Key);
  // Any space in a masked text counts as a place still to fill: "12 4" stays, "1234" with the
  // caret at its end moves on.
  if (Nav()->AdvanceAuto() && IsMasked() && Text().find(' ') == std::string::npos && CaretPos() == TextLength()) {
    SendEnterToGrid();
  }
}

// The first item in list order that starts with the text before the caret wins; whatever stood
// after the caret is replaced. Ignoring case, "be" with the item "Berlin" becomes "berlin" with
// "rlin" selected, so the next character typed overwrites the proposal.
void TVxInplaceEdit::AutoComplete() {
  fw::TStringList* items = grid_->LookupItems();
  if (!autoCompleteArmed_ || SelLength() > 0 || !grid_->Lookup || items->Count() == 0) return;
  const std::string text = Text();
  const auto caret = static_cast<size_t>(std::min<int>(CaretPos(), static_cast<int>(text.size())));
  // An empty prefix would match the first item whatever it is.
  if (caret == 0) return;
  const bool caseSensitive = grid_->LookupCaseSensitive;
  const std::string prefix = caseSensitive ? text.substr(0, caret) : fw::UpperCase(text.substr(0, caret));
  for (int i = 0; i < items->Count(); ++i) {
    const std::string item = items->Strings(i);
    const std::string compared = caseSensitive ? item : fw::UpperCase(item);
    if (compared.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string completed = text.substr(0, caret) + item.substr(std::min(caret, item.size()), 255);
    if (completed != text) SetText(completed);
    SetSelStart(static_cast<int>(caret));
    SetSelLength(static_cast<int>(completed.size() - caret));
    return;
  }
}

// If the handler clears allow, the base class never gets the message, so a refused cut leaves the
// text in place as well.
void TVxInplaceEdit::WMCopyCut(fw::TMessage& Message) {
  bool allow = true;
  const auto& event = Message.Msg == WM_COPY ? grid_->OnClipboardCopy : grid_->OnClipboardCut;
  if (event) event(this, allow);
  if (allow) fw::TInplaceEdit::WndProc(Message);
}

// Receives the text as it would stand after the paste, not just the clipboard's part. The
// letter-case rules therefore recase the characters around the insertion too: "AB" pasted after
// "cd" under Upper gives "CDAB".
bool TVxInplaceEdit::AcceptPastedText(std::string& text) {
  switch (EditorKind(grid_->EditPart().CurrentEditor()).typing) {
    case TTypingRule::Numeric:
      return NumericTextType(text) == kNumberInteger;
    case TTypingRule::PositiveNumeric:
      return NumericTextType(text) == kNumberInteger && text.find('-') == std::string::npos;
    case TTypingRule::Float: {
      const std::uint8_t type = NumericTextType(text);
      return type == kNumberInteger || type == kNumberFloat;
    }
    case TTypingRule::PositiveFloat: {
      const std::uint8_t type = NumericTextType(text);
      return (type == kNumberInteger || type == kNumberFloat) && text.find('-') == std::string::npos;
    }
    case TTypingRule::MixedCase: {
      std::string recased;
      ProperCase(text, recased);
      text = recased;
      return true;
    }
    case TTypingRule::Lower:
      text = fw::LowerCase(text);
      return true;
    case TTypingRule::Upper:
      text = fw::UpperCase(text);
      return true;
    case TTypingRule::ValidChars:
      // One character outside ValidChars refuses the whole paste; nothing is filtered out.
      return std::all_of(text.begin(), text.end(),
                         [this](char c) { return grid_->ValidChars.find(c) != std::string::npos; });
    case TTypingRule::Free:
    case TTypingRule::Capital:
      return true;
  }
  return true;
}

void TVxInplaceEdit::WMPaste(fw::TMessage& Message) {
  Message.Result = 0;
  if (!fw::Clipboard()->HasFormat(CF_TEXT)) return;
  std::string pasted = fw::Clipboard()->AsText();
  if (pasted.empty()) return;
  bool allow = true;
  FireEvent(StateBefore(), grid_->OnClipboardPaste, this, allow);
  if (!allow) return;
  // Read once, so the events before and after the paste name the same cell even if a handler moves
  // the current one.
  const int col = grid_->GetRealCol();
  const int row = grid_->Row();
  FireEvent(StateBefore(), grid_->OnClipboardBeforePasteCell, this, col, row, pasted, allow);
  if (!allow) return;
  if (IsMasked()) {
    // A mask places the characters itself, position by position.
    fw::TInplaceEdit::WndProc(Message);
  } else {
    const auto limit = static_cast<size_t>(std::max<int>(lengthLimit_, 0));
    // Text over the limit is refused whole, never cut to fit.
    if (limit == 0 || pasted.size() <= limit) {
      const size_t lineEnd = pasted.find("\r\n");
      // Only a single line end at the very end is removed: "abc\r\n" becomes "abc", while
      // "a\r\nb\r\n" stays as it is.
      if (lineEnd != std::string::npos && lineEnd + 2 == pasted.size()) pasted.erase(lineEnd);
      std::string text = Text();
      // Start and length are clamped to the text, since substr throws when its start lies past the
      // end.
      const auto start = static_cast<size_t>(std::min<int>(SelStart(), static_cast<int>(text.size())));
      const auto length = std::min(static_cast<size_t>(SelLength()), text.size() - start);
      const std::string before = text.substr(0, start);
      const std::string after = text.substr(start + length);
      std::string inserted = pasted;
      std::string result = before + inserted + after;
      if ((limit == 0 || result.size() <= limit) && AcceptPastedText(result)) {
        SetText(result);
        grid_->SetCurrentCellEdit(Text());
        // A paste over a selection leaves the new part selected; otherwise the caret goes behind
        // it: "XY" pasted into "abc" at 1 gives "aXYbc" with the caret at 3.
        if (length > 0) {
          SetSelStart(static_cast<int>(start));
          SetSelLength(static_cast<int>(inserted.size()));
        } else {
          SetSelStart(static_cast<int>(start + inserted.size()));
          SetSelLength(0);
        }
      }
    }
  }
  // Also reached when the limit or the kind refused the text, so the event alone does not prove a
  // change.
  FireEvent(Completed(), grid_->OnClipboardAfterPasteCell, this, col, row, Text());
}

}  // namespace ui
