/*
 * Edits text position by position against a parsed mask. ParseMask turns the mask into slots_, one
 * per shown character, each either a literal or an editable position. Assigned text goes through
 * StoreText and FitText, while typing, pasting and deleting build a complete shown text and write
 * it through WriteEditText and SetEditText, with rawWrite_ telling StoreText to take it as it
 * stands. GetText goes the other way, from shown text to value. Required positions are checked
 * only by ValidateEdit, which DoExit calls for modified text.
 */
#include "framework/controls/mask_edit.h"

#include <algorithm>
#include <cctype>

#include "framework/clipboard/clipboard.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/beep.h"

namespace fw {

namespace {

// The cast matters: the character functions are undefined for negative values, which a plain char
// above 127 may have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

// For "00-00;0;*" the mask part ends at index 5, giving five slots with a literal '-' in the
// middle; literals are not saved and '*' shows an empty position. All settings return to their
// defaults first, so nothing of the previous mask remains.
void TCustomMaskEdit::ParseMask(const std::string& mask) {
  slots_.clear();
  saveLiterals_ = true;
  blank_ = '_';
  leadingBlanks_ = false;
  // The fields after the mask: the first ';' that is not escaped ends it.
  size_t end = 0;
  while (end < mask.size() && mask[end] != ';') end += mask[end] == '\\' ? 2 : 1;
  // A backslash as the last character makes the scan step one past the end.
  end = std::min(end, mask.size());
  if (end < mask.size()) {
    const std::string fields = mask.substr(end + 1);
    const size_t second = fields.find(';');
    const std::string save = fields.substr(0, second);
    // An empty field keeps the default, and anything but exactly "0" saves the literals.
    if (!save.empty()) saveLiterals_ = save != "0";
    if (second != std::string::npos && second + 1 < fields.size()) blank_ = fields[second + 1];
  }
  // Stays in force for the editable slots that follow, until the next '>', '<' or "<>"; literals
  // are never converted.
  char caseShift = 0;
  for (size_t i = 0; i < end; ++i) {
    const char c = mask[i];
    switch (c) {
      case '!': leadingBlanks_ = true; continue;
      case '>': caseShift = '>'; continue;
      case '<':
        if (i + 1 < end && mask[i + 1] == '>') {
          caseShift = 0;
          ++i;
        } else {
          caseShift = '<';
        }
        continue;
      case '\\':
        if (i + 1 < end) slots_.push_back(Slot{0, mask[++i], 0});
        continue;
      case ':': slots_.push_back(Slot{0, FormatSettings.TimeSeparator, 0}); continue;
      case '/': slots_.push_back(Slot{0, FormatSettings.DateSeparator, 0}); continue;
      case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        slots_.push_back(Slot{c, 0, caseShift});
        continue;
      default: slots_.push_back(Slot{0, c, 0}); continue;
    }
  }
}

// '\0' is the refusal, which also covers literals and positions outside the mask. The default case
// serves 'C' and 'c': the unsigned comparison lets characters above 127 pass and stops control
// characters.
char TCustomMaskEdit::Accept(int pos, char ch) const {
  if (!Editable(pos)) return '\0';
  const Slot& slot = slots_[static_cast<size_t>(pos)];
  bool fits = false;
  switch (slot.kind) {
    case '0': case '9': fits = IsDigit(ch); break;
    case '#': fits = IsDigit(ch) || ch == '+' || ch == '-'; break;
    case 'L': case 'l': fits = IsLetter(ch); break;
    case 'A': case 'a': fits = IsLetter(ch) || IsDigit(ch); break;
    default: fits = static_cast<unsigned char>(ch) >= ' '; break;
  }
  if (!fits) return '\0';
  if (slot.caseShift == '>') return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (slot.caseShift == '<') return static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ch;
}

// Indexes without a check, so pos must be a valid slot; ValidateEdit asks Editable first.
bool TCustomMaskEdit::Required(int pos) const {
  const char kind = slots_[static_cast<size_t>(pos)].kind;
  return kind == '0' || kind == 'L' || kind == 'A' || kind == 'C';
}

// From a position inside the mask, a result of SlotCount() means that no editable position is
// left.
int TCustomMaskEdit::NextEditable(int pos) const {
  while (pos < SlotCount() && !Editable(pos)) ++pos;
  return pos;
}

std::string TCustomMaskEdit::EmptyText() const {
  std::string text;
  for (const Slot& slot : slots_) text += slot.kind == 0 ? slot.literal : blank_;
  return text;
}

std::string TCustomMaskEdit::FitText(const std::string& value, bool* whole) const {
  std::string text = EmptyText();
  bool fits = true;
  // A character refused where it stands is lost; a blank is an empty position and loses nothing.
  const auto lost = [](char c) { return c != ' '; };
  if (saveLiterals_) {
    // The literals are part of the text: position by position, shorter texts shifted right with '!'.
    std::string source = value;
    // With "!99-99", "1-23" is one short and becomes " 1-23"; the digit position refuses the space
    // and stays blank, giving "_1-23".
    if (leadingBlanks_ && static_cast<int>(source.size()) < SlotCount()) {
      source.insert(0, static_cast<size_t>(SlotCount()) - source.size(), ' ');
    }
    for (int i = 0; i < static_cast<int>(source.size()); ++i) {
      const char c = source[static_cast<size_t>(i)];
      if (i >= SlotCount()) {
        fits = fits && !lost(c);
      } else if (const char taken = Accept(i, c); taken != '\0') {
        text[static_cast<size_t>(i)] = taken;
      } else if (Editable(i) || c != slots_[static_cast<size_t>(i)].literal) {
        fits = fits && !lost(c);
      }
    }
  } else {
    // Only the typed characters: they fill the editable positions in order.
    int editable = 0;
    for (int i = 0; i < SlotCount(); ++i) editable += Editable(i) ? 1 : 0;
    std::string source = value;
    // Here the length is compared with the editable positions alone: with "!99-99;0", "123"
    // becomes " 123" and gives "_1-23".
    if (leadingBlanks_ && static_cast<int>(source.size()) < editable) {
      source.insert(0, static_cast<size_t>(editable) - source.size(), ' ');
    }
    size_t next = 0;
    for (int i = 0; i < SlotCount() && next < source.size(); ++i) {
      if (!Editable(i)) continue;
      // A character is used up even when refused, so the later ones keep their places: "1x3" in
      // "000;0" gives "1_3" and counts as not whole.
      const char c = source[next++];
      if (const char taken = Accept(i, c); taken != '\0') {
        text[static_cast<size_t>(i)] = taken;
      } else {
        fits = fits && !lost(c);
      }
    }
    for (; next < source.size(); ++next) fits = fits && !lost(source[next]);
  }
  if (whole != nullptr) *whole = fits;
  return text;
}

bool TCustomMaskEdit::HoldsText(const std::string& value) const {
  if (!IsMasked()) return true;
  bool whole = false;
  FitText(value, &whole);
  return whole;
}

void TCustomMaskEdit::SetEditMask(const std::string& value) {
  if (value == editMask_) return;
  // Must be read before ParseMask, because GetText interprets the shown text by the current slots.
  const std::string text = GetText();
  editMask_ = value;
  ParseMask(value);
  SetMaxLength(IsMasked() ? SlotCount() : 0);
  rawWrite_ = !IsMasked();
  TControl::SetText(IsMasked() ? FitText(text) : text);
  rawWrite_ = false;
}

std::string TCustomMaskEdit::EditText() { return TCustomEdit::GetText(); }

// Stores the text without fitting it, since it already contains literals and blanks. An equal text
// returns early and sends no CM_TEXTCHANGED.
void TCustomMaskEdit::SetEditText(const std::string& value) {
  if (value == EditText()) return;
  rawWrite_ = true;
  TCustomEdit::StoreText(value);
  rawWrite_ = false;
  Perform(CM_TEXTCHANGED);
}

// A shown "1_-23" reads as "1 -23" when literals are saved and as "123" when they are not, so in
// the second form the place of a gap is lost.
std::string TCustomMaskEdit::GetText() {
  const std::string raw = TCustomEdit::GetText();
  if (!IsMasked()) return raw;
  std::string text;
  for (int i = 0; i < SlotCount() && i < static_cast<int>(raw.size()); ++i) {
    const char c = raw[static_cast<size_t>(i)];
    if (!Editable(i)) {
      if (saveLiterals_) text += c;
    } else if (c == blank_) {
      if (saveLiterals_) text += ' ';
    } else {
      text += c;
    }
  }
  return text;
}

void TCustomMaskEdit::StoreText(const std::string& value) {
  if (!IsMasked() || rawWrite_) {
    TCustomEdit::StoreText(value);
    return;
  }
  TCustomEdit::StoreText(FitText(value));
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked()) return;
  const std::string raw = EditText();
  for (int i = 0; i < SlotCount(); ++i) {
    if (!Editable(i) || !Required(i)) continue;
    if (i >= static_cast<int>(raw.size()) || raw[static_cast<size_t>(i)] == blank_) {
      // The caret goes to the first missing position before the throw, so the user finds it there.
      SetSelStart(i);
      SetSelLength(0);
      throw EMaskError("Invalid input value: the text does not match the mask");
    }
  }
}

// The caret is placed after the text, as it refers to the new one. Setting Modified is what makes
// DoExit validate the user's edits.
void TCustomMaskEdit::WriteEditText(const std::string& text, int caret) {
  SetEditText(text);
  SetSelStart(std::clamp(caret, 0, SlotCount()));
  SetSelLength(0);
  SetModified(true);
}

// Copies from the empty text, so literals in the range stay and nothing behind it moves up. The
// resize comes first because SetEditText accepts text of other lengths.
void TCustomMaskEdit::ClearRange(int from, int to) {
  std::string text = EditText();
  const std::string empty = EmptyText();
  text.resize(empty.size(), blank_);
  for (int i = std::max(from, 0); i < to && i < SlotCount(); ++i)
    text[static_cast<size_t>(i)] = empty[static_cast<size_t>(i)];
  WriteEditText(text, from);
}

// In "00-00", pasting "12-34" and "1234" give the same text: a matching literal is stepped over,
// and otherwise the literal is skipped. A refused character leaves the position where it is, so
// "1x2" gives "12-__", unlike in FitText. The selection is blanked in the local copy, so the
// window is written once.
void TCustomMaskEdit::TypeText(const std::string& chars) {
  std::string text = EditText();
  text.resize(static_cast<size_t>(SlotCount()), blank_);
  const int selStart = SelStart();
  const int selLength = SelLength();
  if (selLength > 0) {
    const std::string empty = EmptyText();
    for (int i = selStart; i < selStart + selLength && i < SlotCount(); ++i)
      text[static_cast<size_t>(i)] = empty[static_cast<size_t>(i)];
  }
  int pos = selStart;
  for (const char ch : chars) {
    if (pos < SlotCount() && !Editable(pos) && ch == slots_[static_cast<size_t>(pos)].literal) {
      ++pos;  // a pasted literal matches the mask's own
      continue;
    }
    pos = NextEditable(pos);
    if (pos >= SlotCount()) break;
    if (const char c = Accept(pos, ch); c != '\0') {
      text[static_cast<size_t>(pos)] = c;
      ++pos;
    }
  }
  WriteEditText(text, NextEditable(pos));
}

void TCustomMaskEdit::KeyPress(char& Key) {
  TCustomEdit::KeyPress(Key);
  if (Key == 0 || !IsMasked() || ReadOnly()) return;
  const auto code = static_cast<unsigned char>(Key);
  if (Key == '\b') {
    if (SelLength() > 0) {
      ClearRange(SelStart(), SelStart() + SelLength());
    } else {
      // Steps back over literals: in "00-00" with the caret at 3, position 1 is cleared and the
      // caret lands there.
      int pos = SelStart() - 1;
      while (pos >= 0 && !Editable(pos)) --pos;
      if (pos >= 0) ClearRange(pos, pos + 1);
    }
  } else if (Key == 0x16) {  // Ctrl+V
    Perform(WM_PASTE);
  } else if (Key == 0x18) {  // Ctrl+X
    Perform(WM_CUT);
  } else if (code >= ' ') {
    // Tested before TypeText so that a refused key beeps and leaves the selection alone. With no
    // editable position left, Accept refuses as well.
    const int pos = NextEditable(SelStart());
    if (Accept(pos, Key) != '\0') {
      TypeText(std::string(1, Key));
    } else {
      DefaultBeep(0);
    }
  } else {
    return;  // other control characters (Ctrl+C, Enter, ...) keep their way
  }
  Key = 0;
}

void TCustomMaskEdit::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  // Shift+Delete is left to the inherited handling, as it means cut in an EDIT control. Without a
  // selection one position is blanked; on a literal the text stays the same.
  if (Key != VK_DELETE || !IsMasked() || ReadOnly() || Shift.Contains(ssShift)) return;
  const int start = SelStart();
  ClearRange(start, start + std::max(SelLength(), 1));
  Key = 0;
}

void TCustomMaskEdit::DoExit() {
  // Only what the user changed is checked on leaving: an untouched (for example empty) text lets the focus go.
  // A control going away is left by no one: there is nothing to check, and no one to tell.
  if (Modified() && !ComponentState().Contains(csDestroying)) ValidateEdit();
  TCustomEdit::DoExit();
}

// The EDIT control would insert or remove characters and shift the rest out of their slots, so
// these messages are answered here and not passed on. Unmasked or read-only, they take the
// inherited way.
void TCustomMaskEdit::Dispatch(TMessage& Message) {
  if (IsMasked() && !ReadOnly()) {
    switch (Message.Msg) {
      case WM_PASTE:
        TypeText(Clipboard()->AsText());
        Message.Result = 0;
        return;
      case WM_CUT:
        if (SelLength() > 0) {
          Clipboard()->SetAsText(SelText());
          ClearRange(SelStart(), SelStart() + SelLength());
        }
        Message.Result = 0;
        return;
      case WM_CLEAR:
        if (SelLength() > 0) ClearRange(SelStart(), SelStart() + SelLength());
        Message.Result = 0;
        return;
      default:
        break;
    }
  }
  TCustomEdit::Dispatch(Message);
}

}  // namespace fw
