// The drop-down's value editing on a real window: the Text setter and Precision per edit kind, characters
// typed through WM_CHAR, selections through EM_SETSEL, the clipboard messages, the clean-up when the focus
// leaves, and how many change events a keystroke raises.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/controls/edit.h"
#include "framework/rtl/formatsettings.h"
#include "framework/services/keystate.h"
#include "tests/ui_dropdown/dropdown_test_support.h"

namespace ui::testing {
namespace {

// A descendant that chooses its edit kind, as the calculator and track-bar drop-downs do, and counts the
// processed characters and pastes and the change events.
class ValueDropDown : public TVxCustomDropDown {
 public:
  // The counter hangs on OnChange and is set after the base constructor has run, so changes raised
  // during construction are not counted. A test that assigns its own OnChange stops the counting.
  explicit ValueDropDown(fw::TComponent* AOwner) : TVxCustomDropDown(AOwner) {
    OnChange = [this](fw::TObject*) { ++Changes; };
  }
  using TVxCustomDropDown::SetEditType;
  // Counts calls of the hook, not edits that took effect: some refused characters and refused
  // pastes reach it too. MakeKind does not zero it.
  int Edited = 0;
  int Changes = 0;

 protected:
  // Does not forward to the base class, so the hook does nothing here but count.
  void TextEdited() override { ++Edited; }
};

// Each test runs with the full stop as decimal and the comma as thousands separator, put back afterwards.
class DropDownValueTest : public DropDownTest {
 public:
  void SetUp() override {
    DropDownTest::SetUp();
    // Saved before SetSeparators overwrites them. The settings are global to the process, so
    // without this pair the test's separators would leak into later tests.
    saved_ = {fw::FormatSettings.DecimalSeparator, fw::FormatSettings.ThousandSeparator};
    SetSeparators('.', ',');
  }
  void TearDown() override {
    SetSeparators(saved_.first, saved_.second);
    DropDownTest::TearDown();
  }
  // Writes the global settings directly, so it affects every control in the process, not just the
  // one under test.
  static void SetSeparators(char decimal, char thousands) {
    fw::FormatSettings.DecimalSeparator = decimal;
    fw::FormatSettings.ThousandSeparator = thousands;
  }

  // A drop-down of the kind with the given Precision and an empty text.
  ValueDropDown* MakeKind(int kind, int precision = 0) {
    // The order matters. The kind comes before the precision because the integer kind ignores a
    // precision write. The text is emptied last because choosing a numeric kind or writing a
    // precision can itself put a value such as "0" there. Changes is zeroed at the end so that
    // none of this set-up counts.
    auto* d = MakeDropDown<ValueDropDown>();
    d->SetEditType(kind);
    d->SetPrecision(precision);
    d->SetTextDirect("");
    d->Changes = 0;
    return d;
  }
  static void Type(ValueDropDown* d, const std::string& keys) {
    // The cast keeps a character above 0x7F from being sign-extended into a wrong code.
    // SendMessage returns after the window has handled the character, so the text can be checked
    // at once; no key-down or key-up message is sent.
    for (const char key : keys) SendMessageA(d->Handle(), WM_CHAR, static_cast<unsigned char>(key), 1);
  }
  // Equal start and end place the caret without selecting; 0 and -1 select the whole text.
  static void Select(ValueDropDown* d, int start, int end) { SendMessageA(d->Handle(), EM_SETSEL, start, end); }
  static void Paste(ValueDropDown* d, const std::string& text) {
    // Replaces the content of the real system clipboard, so a test that relies on earlier
    // clipboard text must set it again.
    fw::Clipboard()->SetAsText(text);
    SendMessageA(d->Handle(), WM_PASTE, 0, 0);
  }

 private:
  // Decimal separator first, thousands separator second, the order in which TearDown hands them
  // back.
  std::pair<char, char> saved_;
};

constexpr int kText = TVxCustomDropDown::etText;
constexpr int kInteger = TVxCustomDropDown::etInteger;
constexpr int kDecimal = TVxCustomDropDown::etDecimal;
constexpr int kGrouped = TVxCustomDropDown::etGrouped;

TEST_F(DropDownValueTest, TheTextSetterFillsAndFormatsNumericKinds) {
  struct Case {
    const char* name;
    int kind;
    int precision;
    const char* value;
    const char* expected;
  };
  // In the read-back case the separators are stripped first: "1,234.56" is read as 1234.56,
  // rounded to one decimal and regrouped as "1,234.6". "Error" is the one unreadable text here
  // that is kept; "abc" falls back to zero.
  const std::vector<Case> cases{
      {"empty text kind", kText, 0, "", ""},
      {"empty integer", kInteger, 0, "", "0"},
      {"empty decimal", kDecimal, 0, "", "0"},
      {"empty grouped", kGrouped, 0, "", "0"},
      {"empty decimal with decimals", kDecimal, 2, "", "0.00"},
      {"decimal formatted", kDecimal, 2, "1234.5", "1234.50"},
      {"grouped formatted", kGrouped, 2, "1234.5", "1,234.50"},
      {"grouped text read back", kGrouped, 1, "1,234.56", "1,234.6"},
      {"Error stays", kDecimal, 2, "Error", "Error"},
      {"not a number reads as 0", kDecimal, 2, "abc", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueDropDown* d = MakeKind(c.kind, c.precision);
    d->SetText(c.value);
    EXPECT_EQ(d->Text(), c.expected);
    // OldText takes the formatted value, not the string passed in, and a write from code leaves
    // both modified indications off.
    EXPECT_EQ(d->OldText(), c.expected);
    EXPECT_FALSE(d->GetModifiedFlag());
    EXPECT_FALSE(d->Modified());
    d->Free();
  }
}

TEST_F(DropDownValueTest, APrecisionWriteRewritesTheValuePerKind) {
  struct Case {
    const char* name;
    int kind;
    const char* text;
    int precision;
    const char* expected;
    int storedPrecision;
  };
  // The text kind is formatted as well ("7" becomes "7.0"). The integer kind keeps both its text
  // and a stored precision of 0.
  const std::vector<Case> cases{
      {"decimal", kDecimal, "12.5", 2, "12.50", 2},
      {"decimal, fewer decimals", kDecimal, "12.345", 1, "12.3", 1},
      {"grouped keeps its grouped value", kGrouped, "1,234", 2, "1,234.00", 2},
      {"decimal, not a number", kDecimal, "1.2.3", 2, "0.00", 2},
      {"text kind", kText, "7", 1, "7.0", 1},
      {"integer ignores it", kInteger, "12", 2, "12", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueDropDown* d = MakeKind(c.kind);
    // SetTextDirect stores the text without formatting it, so the rewriting seen below comes from
    // SetPrecision.
    d->SetTextDirect(c.text);
    d->SetPrecision(c.precision);
    EXPECT_EQ(d->Text(), c.expected);
    EXPECT_EQ(d->Precision(), c.storedPrecision);
    d->Free();
  }
}

TEST_F(DropDownValueTest, ChoosingANumericKindReplacesATextItCannotRead) {
  auto* d = MakeDropDown<ValueDropDown>();
  d->SetText("12.5");
  d->SetEditType(kDecimal);
  EXPECT_EQ(d->Text(), "12.5");
  // A fraction is not cut down to its whole part: "12.5" becomes "0", not "12".
  d->SetEditType(kInteger);
  EXPECT_EQ(d->Text(), "0");
  d->SetEditType(kText);
  d->SetText("abc");
  d->SetEditType(kGrouped);
  EXPECT_EQ(d->Text(), "0");
  EXPECT_DOUBLE_EQ(d->GetFloatValue(), 0);
}

TEST_F(DropDownValueTest, NumbersReadBackWithoutSeparators) {
  ValueDropDown* grouped = MakeKind(kGrouped);
  // Both the grouping comma and a trailing decimal separator with no digits after it are
  // tolerated.
  grouped->SetTextDirect("-1,234.");
  EXPECT_DOUBLE_EQ(grouped->GetFloatValue(), -1234);
  grouped->SetTextDirect("-");
  EXPECT_DOUBLE_EQ(grouped->GetFloatValue(), 0);
  ValueDropDown* decimal = MakeKind(kDecimal);
  // A half-typed or unreadable number gives 0 and leaves it to the caller to tell that from a real
  // zero.
  for (const char* zero : {"", "Error", "-", "x1"}) {
    decimal->SetTextDirect(zero);
    EXPECT_DOUBLE_EQ(decimal->GetFloatValue(), 0) << zero;
  }
  decimal->SetFloatValue(2.4);
  EXPECT_EQ(decimal->Text(), "2");  // no decimals
  EXPECT_TRUE(decimal->GetModifiedFlag());
  // A precision of -1 fixes no number of decimals, so 0.125 keeps all three; with the precision of
  // 0 used above, 2.4 was rounded to "2".
  decimal->SetPrecision(-1);
  decimal->SetFloatValue(0.125);
  EXPECT_EQ(decimal->Text(), "0.125");
  ValueDropDown* integer = MakeKind(kInteger);
  integer->SetIntValue(-42);
  EXPECT_EQ(integer->Text(), "-42");
  EXPECT_TRUE(integer->GetModifiedFlag());
}

TEST_F(DropDownValueTest, DecimalTypingKeepsToPrecision) {
  ValueDropDown* d = MakeKind(kDecimal, 2);
  Type(d, "12.34");
  EXPECT_EQ(d->Text(), "12.34");
  Type(d, "5");  // no third decimal at the end
  EXPECT_EQ(d->Text(), "12.34");
  // Position 4 in "12.34" lies between the 3 and the 4, so the typed 9 replaces the 4 instead of
  // pushing it to a third decimal.
  Select(d, 4, 4);
  Type(d, "9");  // before the last decimal: overwrites it
  EXPECT_EQ(d->Text(), "12.39");
  // The caret starts between the 1 and the 2; position 3, where it ends up, is just after the
  // separator.
  Select(d, 1, 1);
  Type(d, ".");  // a second separator only moves the caret after the first
  EXPECT_EQ(d->Text(), "12.39");
  EXPECT_EQ(d->SelStart(), 3);
  Type(d, "a-");
  EXPECT_EQ(d->Text(), "12.39");
  EXPECT_TRUE(d->GetModifiedFlag());
  // The fifth decimal, the second separator and the "-" end without the hook; the letter reaches it.
  EXPECT_EQ(d->Edited, 7);
}

TEST_F(DropDownValueTest, DecimalSeparatorRules) {
  {
    SCOPED_TRACE("no decimals");
    ValueDropDown* d = MakeKind(kDecimal, 0);
    // Only the separator is dropped; the 5 after it is still taken and joins the whole part.
    Type(d, "1.5");
    EXPECT_EQ(d->Text(), "15");
  }
  {
    SCOPED_TRACE("into an empty text");
    ValueDropDown* d = MakeKind(kDecimal, 2);
    Type(d, ".");
    EXPECT_EQ(d->Text(), "0.");
    EXPECT_EQ(d->SelStart(), 2);
    EXPECT_TRUE(d->GetModifiedFlag());
  }
  {
    SCOPED_TRACE("a thousands separator only 3 places from the next");
    ValueDropDown* d = MakeKind(kDecimal, 2);
    // The second comma comes two digits after the first and is refused. The 4 then completes the
    // group of three, giving "1,234".
    Type(d, "1,23,4");
    EXPECT_EQ(d->Text(), "1,234");
  }
  {
    SCOPED_TRACE("the comma as decimal separator: a full stop is neither");
    // The thousands separator becomes a space, so that the full stop has no role left and is
    // dropped like a letter.
    SetSeparators(',', ' ');
    ValueDropDown* d = MakeKind(kDecimal, 2);
    Type(d, "3.1,4");
    EXPECT_EQ(d->Text(), "31,4");
    SetSeparators('.', ',');
  }
}

TEST_F(DropDownValueTest, GroupedTypingRegroupsTheThousands) {
  ValueDropDown* d = MakeKind(kGrouped, 0);
  Type(d, "1234");
  EXPECT_EQ(d->Text(), "1,234");
  EXPECT_EQ(d->SelStart(), 5);
  Type(d, "56");
  EXPECT_EQ(d->Text(), "123,456");
  Select(d, 0, 0);
  // The 9 first makes "9123,456" with the caret at 1; regrouping to "9,123,456" puts a comma
  // before the caret's old place in the digits.
  Type(d, "9");
  EXPECT_EQ(d->Text(), "9,123,456");
  EXPECT_EQ(d->SelStart(), 2);  // moved by the one character the regrouping added
  Type(d, ".");  // no decimals: dropped
  EXPECT_EQ(d->Text(), "9,123,456");
}

TEST_F(DropDownValueTest, GroupedTypingKeepsEveryDigitOfALongNumber) {
  // Beyond 15 digits a number would come back with other digits (and beyond 18 in exponent form).
  ValueDropDown* d = MakeKind(kGrouped, 0);
  // Twenty digits take six commas, hence the caret at 26. The regrouping has to work on the digits
  // as text, since a double could not hold them all.
  Type(d, "12345678901234567890");
  EXPECT_EQ(d->Text(), "12,345,678,901,234,567,890");
  EXPECT_EQ(d->SelStart(), 26);
  Select(d, 0, 0);
  // A leading zero is removed again by the regrouping, so the text ends as it was.
  Type(d, "0");
  EXPECT_EQ(d->Text(), "12,345,678,901,234,567,890");
}

TEST_F(DropDownValueTest, GroupedSeparatorOverTheWholeValueStartsAtZero) {
  ValueDropDown* d = MakeKind(kGrouped, 2);
  d->SetText("1234.5");
  ASSERT_EQ(d->Text(), "1,234.50");
  Select(d, 0, -1);
  // The separator replaces the selected value, and the decimals are filled up at once: "0.00",
  // where the decimal kind starts from empty with "0.". The caret stands after the separator, so
  // the next digit meets the first decimal.
  Type(d, ".");
  EXPECT_EQ(d->Text(), "0.00");
  EXPECT_EQ(d->SelStart(), 2);
  EXPECT_EQ(d->SelLength(), 0);
}

TEST_F(DropDownValueTest, IntegerTypingAndPasting) {
  ValueDropDown* d = MakeKind(kInteger);
  Type(d, "1a2-3 ");
  EXPECT_EQ(d->Text(), "123");
  // A paste with one bad character is refused whole, not trimmed to its digits.
  Paste(d, "12a");
  EXPECT_EQ(d->Text(), "123");
  Paste(d, "-4");
  EXPECT_EQ(d->Text(), "123");
  // Replaces the "23" of "123". The pasted characters stay selected afterwards, which is why the
  // selection is 1 with length 2.
  Select(d, 1, 3);
  Paste(d, "42");
  EXPECT_EQ(d->Text(), "142");
  EXPECT_EQ(d->SelStart(), 1);
  EXPECT_EQ(d->SelLength(), 2);
  EXPECT_TRUE(d->GetModifiedFlag());
  // Every character but the "-" reaches the hook (a refused letter too), and every paste.
  EXPECT_EQ(d->Edited, 8);
}

TEST_F(DropDownValueTest, PastesByKindAndMaxLength) {
  {
    SCOPED_TRACE("text kind within and beyond MaxLength");
    ValueDropDown* d = MakeKind(kText);
    d->SetMaxLength(5);
    Type(d, "abc");
    // Three more characters would make six, over the limit of five, so nothing is inserted, not
    // even the two that fit.
    Paste(d, "xyz");
    EXPECT_EQ(d->Text(), "abc");
    Paste(d, "xy");
    EXPECT_EQ(d->Text(), "abcxy");
    EXPECT_EQ(d->SelStart(), 5);
    EXPECT_TRUE(d->GetModifiedFlag());
  }
  {
    SCOPED_TRACE("decimal kind: refused pastes keep the text and move the caret");
    ValueDropDown* d = MakeKind(kDecimal, 0);
    Type(d, "12");
    Select(d, 0, 0);
    // The caret moves on by the length of the refused text, here from 0 to 1.
    Paste(d, "-");
    EXPECT_EQ(d->Text(), "12");
    EXPECT_EQ(d->SelStart(), 1);
    Paste(d, "1.5");
    EXPECT_EQ(d->Text(), "12");
    Paste(d, "x");
    EXPECT_EQ(d->Text(), "12");
    // Set before selecting, because a precision write rewrites the text.
    d->SetPrecision(2);
    Select(d, 0, -1);
    Paste(d, "7.5");
    EXPECT_EQ(d->Text(), "7.50");
    EXPECT_EQ(d->SelStart(), 0);
    // The selection covers the three pasted characters, not the zero added by the formatting.
    EXPECT_EQ(d->SelLength(), 3);
  }
  {
    SCOPED_TRACE("grouped kind takes its own grouped text and selects the value");
    ValueDropDown* d = MakeKind(kGrouped, 0);
    Type(d, "1234");
    // The 5 lands at the end of "1,234" and the result is regrouped, so the selection spans all
    // six characters instead of just the pasted one.
    Paste(d, "5");
    EXPECT_EQ(d->Text(), "12,345");
    EXPECT_EQ(d->SelStart(), 0);
    EXPECT_EQ(d->SelLength(), 6);
  }
  {
    SCOPED_TRACE("read-only: nothing at all");
    ValueDropDown* d = MakeKind(kText);
    d->SetTextDirect("abc");
    d->SetReadOnly(true);
    Paste(d, "x");
    EXPECT_EQ(d->Text(), "abc");
    // A read-only control stops the paste before the hook, unlike a paste that the kind refuses.
    EXPECT_EQ(d->Edited, 0);
  }
}

TEST_F(DropDownValueTest, CutIsRefusedWhileReadOnlyOrTheEditorIsOff) {
  ValueDropDown* d = MakeKind(kText);
  d->SetTextDirect("abcdef");
  fw::Clipboard()->SetAsText("before");
  Select(d, 0, 3);
  d->SetReadOnly(true);
  SendMessageA(d->Handle(), WM_CUT, 0, 0);
  EXPECT_EQ(d->Text(), "abcdef");
  // Copying changes nothing in the control, so it still works while read-only.
  SendMessageA(d->Handle(), WM_COPY, 0, 0);
  EXPECT_EQ(fw::Clipboard()->AsText(), "abc");
  d->SetReadOnly(false);
  // With read-only off again, the disabled editor alone must be enough to refuse the cut.
  d->SetEditorEnabled(false);
  SendMessageA(d->Handle(), WM_CUT, 0, 0);
  EXPECT_EQ(d->Text(), "abcdef");
  d->SetEditorEnabled(true);
  Select(d, 3, 6);
  SendMessageA(d->Handle(), WM_CUT, 0, 0);
  EXPECT_EQ(d->Text(), "abc");
  EXPECT_EQ(fw::Clipboard()->AsText(), "def");
}

TEST_F(DropDownValueTest, EnterAndControlCharacters) {
  ValueDropDown* d = MakeKind(kInteger);
  d->SetTextDirect("5");
  std::vector<char> pressed;
  // The handler takes the key by reference and leaves it unchanged, so it records without
  // influencing what the control does next.
  d->OnKeyPress = [&](fw::TObject*, char& Key) { pressed.push_back(Key); };
  Select(d, 1, 1);
  Type(d, "\r");
  EXPECT_EQ(pressed, std::vector<char>{'\r'});
  EXPECT_EQ(d->Text(), "5");
  {
    // The high bit 0x8000 is how Windows reports a key as held down. The double sets it for Ctrl
    // alone, so no real key needs to be pressed.
    const fw::ServiceDouble<SHORT(int)> ctrl(fw::KeyState,
                                             [](int key) -> SHORT { return key == VK_CONTROL ? SHORT(0x8000) : 0; });
    // Ctrl+V pastes through the kind's rules.
    fw::Clipboard()->SetAsText("12a");
    // 0x16 is the character that Ctrl+V produces. The integer kind refuses "12a" here just as it
    // does for WM_PASTE; the "7" below goes in at the caret after the 5.
    Type(d, "\x16");
    EXPECT_EQ(d->Text(), "5");
    fw::Clipboard()->SetAsText("7");
    Type(d, "\x16");
    EXPECT_EQ(d->Text(), "57");
    // Ctrl+Enter gives a line feed, which would break the one-line value.
    Type(d, "\n");
    EXPECT_EQ(d->Text(), "57");
  }
}

TEST_F(DropDownValueTest, TypedCharactersAreDroppedWithTheEditorOff) {
  ValueDropDown* d = MakeKind(kText);
  d->SetTextDirect("abc");
  d->SetEditorEnabled(false);
  d->Changes = 0;
  Select(d, 3, 3);
  // The backspace is dropped along with the letters, and none of the three reaches the hook.
  Type(d, "xy\b");
  EXPECT_EQ(d->Text(), "abc");
  EXPECT_EQ(d->Edited, 0);
  EXPECT_EQ(d->Changes, 0);
}

TEST_F(DropDownValueTest, OneChangeForEveryKeystrokeThatChangesTheText) {
  {
    SCOPED_TRACE("typing over the whole text");
    ValueDropDown* d = MakeKind(kText);
    Type(d, "abc");
    EXPECT_EQ(d->Changes, 3);
    // Typing over a selection both removes and inserts text, yet it must count as one change:
    // three becomes four.
    Select(d, 0, -1);
    Type(d, "x");
    EXPECT_EQ(d->Text(), "x");
    EXPECT_EQ(d->Changes, 4);
  }
  {
    SCOPED_TRACE("deleting the whole selected text");
    ValueDropDown* d = MakeKind(kText);
    Type(d, "abc");
    Select(d, 0, -1);
    d->Changes = 0;
    Type(d, "\b");
    EXPECT_EQ(d->Text(), "");
    EXPECT_EQ(d->Changes, 1);
    Type(d, "q");  // nothing left over to swallow the next change
    EXPECT_EQ(d->Changes, 2);
  }
  {
    SCOPED_TRACE("a keystroke that regroups the thousands");
    ValueDropDown* d = MakeKind(kGrouped, 0);
    Type(d, "123");
    d->Changes = 0;
    // The keystroke gives "1234" and the regrouping writes "1,234" over it; the two writes must be
    // reported as one change.
    Type(d, "4");
    EXPECT_EQ(d->Text(), "1,234");
    EXPECT_EQ(d->Changes, 1);
    Type(d, "5");
    EXPECT_EQ(d->Changes, 2);
    Select(d, 0, -1);
    Type(d, "7");
    EXPECT_EQ(d->Text(), "7");
    EXPECT_EQ(d->Changes, 3);
  }
}

// The multi-line edit window reports no text written into it: the control reports every write of the
// value (the Text setter, a paste, the separator that starts a fraction, the clean-up when the focus
// leaves) once, and a write that leaves the text as it was not at all.
TEST_F(DropDownValueTest, EveryWriteOfTheValueIsReportedOnce) {
  auto* other = Make<fw::TEdit>(fw::TRect{20, 60, 120, 81});
  // The control must first have the focus for leaving it to mean anything. A failed ASSERT returns
  // from this lambda only, so the checks of the case still run.
  const auto leave = [this, other](ValueDropDown* d) {
    ASSERT_TRUE(Focus(d));
    ASSERT_TRUE(Focus(other));
  };
  // Keeps just the pointer to the text, so the argument must outlive the returned function; the
  // string literals used here do.
  const auto pasteAtEnd = [](const char* text) {
    return [text](ValueDropDown* d) {
      const int end = static_cast<int>(d->Text().size());
      Select(d, end, end);
      Paste(d, text);
    };
  };
  struct Case {
    const char* name;
    int kind;
    int precision;
    const char* start;
    std::function<void(ValueDropDown*)> act;
    const char* expected;
    int changes;
  };
  const std::vector<Case> cases{
      {"the Text setter", kText, 0, "", [](ValueDropDown* d) { d->SetText("abc"); }, "abc", 1},
      {"the Text setter, same text", kText, 0, "abc", [](ValueDropDown* d) { d->SetText("abc"); }, "abc", 0},
      {"a paste", kText, 0, "ab", pasteAtEnd("cd"), "abcd", 1},
      {"a paste the decimal kind formats", kDecimal, 2, "", pasteAtEnd("7.5"), "7.50", 1},
      {"a paste the grouped kind regroups", kGrouped, 0, "123", pasteAtEnd("4"), "1,234", 1},
      {"a refused paste", kInteger, 0, "12", pasteAtEnd("x"), "12", 0},
      {"the separator typed into an empty number", kDecimal, 2, "", [](ValueDropDown* d) { Type(d, "."); }, "0.", 1},
      {"leaving tidies the value", kDecimal, 2, "3.1", leave, "3.10", 1},
      {"leaving a tidy value", kDecimal, 2, "3.10", leave, "3.10", 0},
      {"leaving an empty integer", kInteger, 0, "", leave, "0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueDropDown* d = MakeKind(c.kind, c.precision);
    d->SetTextDirect(c.start);
    // Zeroed after the start text is written, so that only the action of the case is counted.
    d->Changes = 0;
    c.act(d);
    EXPECT_EQ(d->Text(), c.expected);
    EXPECT_EQ(d->Changes, c.changes);
    d->Free();
  }
}

TEST_F(DropDownValueTest, LeavingTheControlNormalisesTheValue) {
  auto* other = Make<fw::TEdit>(fw::TRect{20, 60, 120, 81});
  struct Case {
    const char* name;
    int kind;
    int precision;
    const char* text;
    const char* expected;
  };
  // The text kind is the one that may stay empty; the numeric kinds get a zero with as many
  // decimals as their precision, such as "0.0" for 1.
  const std::vector<Case> cases{
      {"empty decimal with decimals", kDecimal, 2, "", "0.00"},
      {"decimal with decimals", kDecimal, 2, "3.1", "3.10"},
      {"empty decimal", kDecimal, 0, "", "0"},
      {"empty grouped", kGrouped, 1, "", "0.0"},
      {"empty integer", kInteger, 0, "", "0"},
      {"text kind", kText, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueDropDown* d = MakeKind(c.kind, c.precision);
    d->SetTextDirect(c.text);
    ASSERT_TRUE(Focus(d));
    ASSERT_TRUE(Focus(other));
    EXPECT_EQ(d->Text(), c.expected);
    // Freed once the other edit has the focus, so the control going away is not the focused one.
    d->Free();
  }

  // The rewrite of a decimal value keeps the modified flag as it was.
  ValueDropDown* d = MakeKind(kDecimal, 2);
  d->SetText("3.1");
  ASSERT_EQ(d->Text(), "3.10");
  // Puts the unformatted text back, since the setter has already tidied it and leaving would
  // otherwise have nothing to rewrite.
  d->SetTextDirect("3.1");
  ASSERT_TRUE(Focus(d));
  ASSERT_TRUE(Focus(other));
  EXPECT_EQ(d->Text(), "3.10");
  EXPECT_FALSE(d->GetModifiedFlag());
}

TEST_F(DropDownValueTest, TakingTheFocusPlacesTheCaret) {
  ValueDropDown* d = MakeKind(kDecimal, 2);
  d->SetText("12.5");
  d->SetAutoSelect(false);
  ASSERT_TRUE(Focus(d));
  // Without auto-select the caret goes to the end of the whole part, before the separator of
  // "12.50".
  EXPECT_EQ(d->SelStart(), 2);
  EXPECT_EQ(d->SelLength(), 0);
  auto* other = Make<fw::TEdit>(fw::TRect{20, 60, 120, 81});
  // The focus has to go elsewhere first, or the second Focus would not make the control take it
  // anew.
  ASSERT_TRUE(Focus(other));
  d->SetAutoSelect(true);
  ASSERT_TRUE(Focus(d));
  EXPECT_EQ(d->SelStart(), 0);
  EXPECT_EQ(d->SelLength(), 5);
}

}  // namespace
}  // namespace ui::testing
