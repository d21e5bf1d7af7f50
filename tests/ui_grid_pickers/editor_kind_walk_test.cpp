// Every editor kind, walked from the grid's table of kinds: its stored name and ordinal through the cell
// stream; its editor opened every way (F2, typing, a click, Tab from the cell before it, the program) and left
// every way (Enter, Tab, Shift+Tab, a click, Escape, the focus leaving), unchanged (with each text its cell may
// hold), cancelled and changed by typing, after the kind's earlier edits, beside a hidden column and in sorted
// rows, checked cell by cell and event by event. The ways out are the kind's family's (the families' one table);
// the walk's own table gives a kind's texts, and a kind without a row there is walked unchanged and cancelled
// with a text no kind takes as its value.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/streams/memory_stream.h"
#include "tests/support/picture_file.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid/editor_kind_families.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"

namespace ui::testing {
namespace {

struct KindWalk {
  TEditorType kind;
  // What the cell holds when the edit is left unchanged or cancelled: a text the editor may not show as its
  // value as it is.
  const char* held;
  // Typed into the editor of an empty cell (a CR pressed as the Enter key), and what the cell holds after (a
  // rich-text cell: as plain text); null typed: the kind takes no typing (a check box, a button, a picker of
  // dates, colours or images, no editor at all).
  const char* typed;
  const char* stored;
  // The cell holds the typed text in its 16-bit form (the Unicode kinds).
  bool wide;
};

constexpr bool kWide = true;
constexpr bool kNarrow = false;

constexpr KindWalk kWalk[] = {
    {edNormal, "<b>x</b>", "ab", "ab", kNarrow},
    {edSpinEdit, "n/a", "7", "7", kNarrow},
    {edComboEdit, "<b>Zebra</b>", "Ap", "Ap", kNarrow},
    {edComboList, "Zebra", "B", "Banana", kNarrow},
    {edEditBtn, "<b>x</b>", "ab", "ab", kNarrow},
    {edCheckBox, "<b>x</b>", nullptr, nullptr, kNarrow},
    {edButton, "<b>x</b>", nullptr, nullptr, kNarrow},
    {edDataCheckBox, "x", nullptr, nullptr, kNarrow},
    {edNumeric, "n/a", "a-7", "-7", kNarrow},
    {edPositiveNumeric, "-5", "-7", "7", kNarrow},
    {edFloat, "n/a", "x1.5", "1.5", kNarrow},
    {edCapital, "abc", "ab", "AB", kNarrow},
    {edMixedCase, "abc DEF", "ab cd", "Ab Cd", kNarrow},
    {edPassword, "<i>secret</i>", "ab", "ab", kNarrow},
    {edUnitEditBtn, "5 kg", "789", "789", kNarrow},  // wider than the room the unit and button leave
    {edLowerCase, "ABC", "AB", "ab", kNarrow},
    {edUpperCase, "abc", "ab", "AB", kNarrow},
    {edFloatSpinEdit, "1.5", "7", "7.00", kNarrow},
    {edNumericEditBtn, "n/a", "a7", "7", kNarrow},
    {edFloatEditBtn, "n/a", "x1.5", "1.5", kNarrow},
    {edCustom, "<b>x</b>", "ab", "ab", kNarrow},
    {edRichEdit, "plain", "xyz", "xyz", kNarrow},
    {edNone, "x", nullptr, nullptr, kNarrow},
    {edUniEdit, "<b>x</b>", "ab", "ab", kWide},
    {edUniComboEdit, "Zebra", "Ap", "Ap", kWide},
    {edUniComboList, "Zebra", "B", "Banana", kWide},
    {edUniEditBtn, "<b>x</b>", "ab", "ab", kWide},
    {edUniMemo, "one\r\ntwo", "a\rb", "a\r\nb", kWide},  // Enter makes a line below the one the cell shows
    {edValidChars, "xyz", "axbc", "abc", kNarrow},
    {edTrackbarDropDown, "7.5", "5", "5", kNarrow},
    {edMemoDropDown, "<b>Apple</b>\r\n", "new", "new\r\n", kNarrow},
    {edCalculatorDropDown, "1.5", "5", "5.00", kNarrow},
    {edTimePickerDropDown, "9:5", nullptr, nullptr, kNarrow},
    {edDetailDropDown, "<i>Alpha</i>", "Zebra", "Zebra", kNarrow},
    {edGridDropDown, "Zebra", nullptr, nullptr, kNarrow},
    {edVxGridDropDown, "Zebra", nullptr, nullptr, kNarrow},
    {edPositiveFloat, "-1.5", "-1.5", "1.5", kNarrow},
    {edNumericUnitEditBtn, "n/a", "a789", "789", kNarrow},
    {edFloatUnitEditBtn, "n/a", "x789", "789", kNarrow},
};

// The kind's texts; a kind without a row holds a text no kind takes as its value and is not typed into.
KindWalk WalkOf(TEditorType kind) {
  for (const KindWalk& walk : kWalk) {
    if (walk.kind == kind) return walk;
  }
  return KindWalk{kind, "n/a", nullptr, nullptr, kNarrow};
}

// Other texts a kind's cell may hold when its edit is left unchanged or cancelled, beside the walk's own: every
// kind's empty cell, and the texts a spin, date or time editor shows in its own form (a number it writes with
// decimals, a time or date it writes out in full).
struct OtherHeld {
  TEditorType kind;
  const char* text;
};

constexpr OtherHeld kOtherHeld[] = {
    {edSpinEdit, "5"},          {edSpinEdit, "007"},         {edFloatSpinEdit, "2"},
    {edFloatSpinEdit, "1,5"},   {edTimeSpinEdit, "10:30"},   {edTimeSpinEdit, "9:05:00"},
    {edDateSpinEdit, "1/2/2024"}, {edDateSpinEdit, "2024-01-02"}, {edCalculatorDropDown, "2"},
    {edTrackbarDropDown, "3"},  {edDetailDropDown, "Alpha"}, {edDetailDropDown, "Zebra"},
};

std::vector<std::string> WalkCellTexts(const KindWalk& walk) {
  std::vector<std::string> texts{walk.held, ""};
  for (const OtherHeld& other : kOtherHeld) {
    if (other.kind == walk.kind) texts.emplace_back(other.text);
  }
  return texts;
}

// The ways into the kind's editor: "2" F2, "t" typing on the cell (its first character opens the editor), "c" a
// click on the current cell, "b" Tab from the open editor of the cell before it (for a kind whose Tab goes on
// into the next cell's editor), "p" the program's ShowCellEdit, "P" the program's ShowCellEdit twice in a row,
// "f" F2 and then the program's ShowCellEdit on the open editor, "g" F2, the first character typed, then the
// program's ShowCellEdit on the open editor; none for a kind without an editor of its own.
std::string WaysIn(const KindWalk& walk) {
  if (FamilyOf(walk.kind) == KindFamily::NoEditor) return "";
  const FamilyKeys* keys = KeysOf(walk.kind);
  const std::vector<std::string> cells = SplitKeyCells(keys != nullptr ? keys->cells : nullptr);
  // The program's own editor takes its Tab itself.
  const bool tabbedInto = cells.size() > 1 && cells[1] == "r*" && FamilyOf(walk.kind) != KindFamily::EditLink;
  return std::string(walk.typed != nullptr ? "2tcpPfg" : "2cpPf") + (tabbedInto ? "b" : "");
}

// The ways in that type the first character of the kind's text themselves.
bool TypesFirst(char way) { return way == 't' || way == 'g'; }

// The ways out, of its family's: "N" Enter, "T" Tab, "S" Shift+Tab, "C" a click on another cell, "E" Escape (which
// cancels), "F" the grid losing the focus.
std::string WaysOut(const KindWalk& walk) {
  std::string ways;
  for (const char way : std::string("NTSCEF")) {
    if (LeavesBy(walk.kind, way)) ways += way;
  }
  return ways;
}

// An event the program received, with the cell it named (real column).
struct WalkHeard {
  char what;  // 'e' OnEditChange, 'v' OnCellValidate(Wide), 'c' OnCellsChanged, 'd' OnEditCellDone
  int col;
  int row;
};

// What earlier steps left when an edit starts: nothing more than the kind's own earlier edits, a hidden column
// left of the edited cell, rows the sort put in another order, or the edited cell in the 16-bit form a Unicode
// edit wrote before the column took the kind (NULs inside, which a narrow editor's window cannot hold).
enum class WalkEarlier { Plain, HiddenColumn, Sorted, WideText };
constexpr WalkEarlier kWalkEarlier[] = {WalkEarlier::Plain, WalkEarlier::HiddenColumn, WalkEarlier::Sorted,
                                        WalkEarlier::WideText};

const char* WalkEarlierName(WalkEarlier earlier) {
  switch (earlier) {
    case WalkEarlier::Plain: return "";
    case WalkEarlier::HiddenColumn: return ", a column hidden";
    case WalkEarlier::Sorted: return ", rows sorted";
    case WalkEarlier::WideText: return ", the cell in its 16-bit form";
  }
  return "";
}

class EditorKindWalkTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    UseImages();
    FillPickerLists(grid_);
    grid_->ValidChars = "abc";
    for (const char* item : {"Apple", "Banana"}) grid_->GetComboEditor()->Items()->Add(item);
    for (const wchar_t* item : {L"Apple", L"Banana"}) grid_->GetUniComboEditor()->Items()->Add(item);
    auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
    edit->Hide();
    grid_->SetEditLink(fw::Create<EditControlLink>(Form(), edit));
    other_ = Make<fw::TEdit>(fw::TRect{0, 270, 50, 290});
  }

  void Settle() {
    for (int i = 0; i < 2; ++i) ProcessMessages();
  }
  // Characters as the keyboard sends them to the window with the focus; a CR is the Enter key pressed.
  void Type(const std::string& text) {
    for (char c : text) {
      if (c == '\r') {
        Press(VK_RETURN);
        continue;
      }
      PostMessageA(Focused(), WM_CHAR, static_cast<unsigned char>(c), 1);
      Settle();
    }
  }
  // A key pressed and released: posted to the window with the focus and dispatched by the message loop, which
  // makes its character; Shift held meanwhile.
  void Press(WORD key, bool shift = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    fw::ServiceDouble<SHORT(int)> held(fw::KeyState, [shift](int k) -> SHORT {
      return k == VK_SHIFT && shift ? static_cast<SHORT>(0x8000) : 0;
    });
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16;
    PostMessageA(Focused(), WM_KEYDOWN, key, scan | 1);
    Settle();
    PostMessageA(Focused(), WM_KEYUP, key, scan | static_cast<LPARAM>(0xC0000001u));
    Settle();
    state[VK_SHIFT] = state[VK_LSHIFT] = 0;
    SetKeyboardState(state);
  }
  // A left click in the middle of the shown cell.
  void ClickCell(int col, int row) {
    const fw::TRect r = grid_->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    Settle();
  }

  void Listen() {
    grid_->OnEditChange = [this](fw::TObject*, int col, int row, const std::string&) {
      heard_.push_back({'e', col, row});
    };
    grid_->OnCellValidate = [this](fw::TObject*, int col, int row, std::string&, bool&) {
      heard_.push_back({'v', col, row});
    };
    grid_->OnCellValidateWide = [this](fw::TObject*, int col, int row, std::wstring&, bool&) {
      heard_.push_back({'v', col, row});
    };
    grid_->OnCellsChanged = [this](fw::TObject*, const fw::TRect& cells) {
      heard_.push_back({'c', cells.Left, cells.Top});
    };
    grid_->OnEditCellDone = [this](fw::TObject*, int col, int row) { heard_.push_back({'d', col, row}); };
  }

  // Every cell of the grid by its real column (the hidden one too).
  std::vector<std::string> AllCells() {
    std::vector<std::string> cells;
    for (int col = 0; col < grid_->GetColCountEx(); ++col) {
      for (int row = 0; row < grid_->RowCount(); ++row) cells.push_back(grid_->Cells(col, row));
    }
    return cells;
  }

  // The grid as the earlier steps leave it: every cell holding the kind's text, the sort column's own texts
  // (in the sorted order once sorted), and the hidden column.
  void Prepare(const KindWalk& walk, WalkEarlier earlier) {
    grid_->HideCellEditor();
    grid_->SetFocus();
    if (grid_->GetColCountEx() != kCols) grid_->UnHideColumnsAll();
    Settle();
    for (int col = 1; col < kCols; ++col) {
      for (int row = 1; row < kRows; ++row) grid_->SetCells(col, row, walk.held);
    }
    if (earlier == WalkEarlier::Sorted) {
      for (int row = 1; row < kRows; ++row)
        grid_->SetCells(kSortCol, row, std::string(1, static_cast<char>('f' - row)));
      grid_->SortSettings()->Column = kSortCol;
      grid_->QSort();
    }
    if (earlier == WalkEarlier::HiddenColumn) grid_->HideColumn(kHiddenCol);
    if (earlier == WalkEarlier::WideText) {
      const std::string held = walk.held;
      grid_->SetCellWideText(grid_->DisplToRealCol(kEditCol), kEditRow, std::wstring(held.begin(), held.end()));
    }
    grid_->MoveToCell(kEditCol, kEditRow);
    Settle();
  }

  // Opens the kind's editor on the edited cell the given way; false when none opened.
  bool WayIn(char way, const std::string& firstTyped) {
    switch (way) {
      case '2': Press(VK_F2); break;
      case 't': Type(firstTyped); break;
      case 'c': ClickCell(kEditCol, kEditRow); break;
      case 'b':
        grid_->MoveToCell(kEditCol - 1, kEditRow);
        Settle();
        Press(VK_F2);
        Press(VK_TAB);
        break;
      case 'p': grid_->ShowCellEdit(); Settle(); break;
      case 'P':
        grid_->ShowCellEdit();
        Settle();
        grid_->ShowCellEdit();
        Settle();
        break;
      case 'f':
      case 'g':
        Press(VK_F2);
        if (way == 'g') Type(firstTyped);
        grid_->ShowCellEdit();
        Settle();
        break;
      default: break;
    }
    return grid_->Editing() || grid_->EditorMode();
  }

  void WayOut(char way) {
    switch (way) {
      case 'N': Press(VK_RETURN); break;
      case 'T': Press(VK_TAB); break;
      case 'S': Press(VK_TAB, true); break;
      case 'C': ClickCell(kExitCol, kExitRow); break;
      case 'E':
        Press(VK_ESCAPE);
        // A list the first Escape closed leaves the editor open: the second ends the edit.
        if (grid_->Editing()) Press(VK_ESCAPE);
        break;
      case 'F':
        other_->SetFocus();
        Settle();
        break;
      default: break;
    }
  }

  static constexpr int kCols = 5;
  static constexpr int kRows = 6;
  // The walk's cells, shown positions: the edited one, the one a click leaves it for, a third one clicked after
  // (which catches a value written back late), the hidden and the sort column (real).
  static constexpr int kEditCol = 2;
  static constexpr int kEditRow = 3;
  static constexpr int kExitCol = 1;
  static constexpr int kExitRow = 5;
  static constexpr int kThirdCol = 3;
  static constexpr int kThirdRow = 5;
  static constexpr int kHiddenCol = 1;
  static constexpr int kSortCol = 4;

  void WalkEveryKindIn(char in);

  fw::TEdit* other_ = nullptr;
  std::vector<WalkHeard> heard_;
};

TEST_F(EditorKindWalkTest, EveryKindsNameAndOrdinalComeBackThroughTheCellStream) {
  ASSERT_EQ(EditorKindNames().size(), static_cast<std::size_t>(kEditorKindCount));
  for (int i = 0; i < kEditorKindCount; ++i) {
    const auto kind = static_cast<TEditorType>(i);
    const std::string name = EditorKind(kind).storedName;
    SCOPED_TRACE(name);
    EXPECT_EQ(EditorKind(kind).kind, kind);
    EXPECT_EQ(EditorKindNames()[static_cast<std::size_t>(i)], name);
    grid_->GetCellProperties(1, 1)->Editor = kind;
    fw::TMemoryStream stream;
    grid_->WriteCellBlock(TGridRect{1, 1, 1, 1}, &stream);
    const std::string bytes(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
    // Stored by its name, as a length-prefixed identifier.
    EXPECT_NE(bytes.find(std::string(1, static_cast<char>(name.size())) + name), std::string::npos);
    auto* target = Make<TVxStringGrid>();
    target->SetColCount(4);
    target->SetRowCount(4);
    stream.SetPosition(0);
    target->LoadCellsFromBinStream(fw::TPoint{2, 2}, &stream);
    EXPECT_EQ(target->GetCellProperties(2, 2)->Editor, kind);
  }
}

const char* WalkWayInName(char way) {
  switch (way) {
    case '2': return "F2";
    case 't': return "typing on the cell";
    case 'c': return "a click on the cell";
    case 'b': return "Tab from the open editor of the cell before it";
    case 'p': return "the program's ShowCellEdit";
    case 'P': return "the program's ShowCellEdit twice";
    case 'f': return "F2, then the program's ShowCellEdit on the open editor";
    case 'g': return "F2, a character typed, then the program's ShowCellEdit on the open editor";
  }
  return "?";
}

const char* WalkWayOutName(char way) {
  switch (way) {
    case 'N': return "Enter";
    case 'T': return "Tab";
    case 'S': return "Shift+Tab";
    case 'C': return "a click on another cell";
    case 'E': return "Escape";
    case 'F': return "the grid losing the focus";
  }
  return "?";
}

std::string WalkTold(const std::vector<WalkHeard>& heard) {
  std::string told;
  for (const WalkHeard& h : heard)
    told += std::string(" ") + h.what + "(" + std::to_string(h.col) + "," + std::to_string(h.row) + ")";
  return told;
}

// Every kind of the table, opened the given way and left each way, one edit after the other on the same grid
// (so that each starts from what the kind's earlier edits left), with a hidden column or sorted rows in turn: an
// edit left unchanged keeps the cell byte for byte, Escape keeps it as it was, a stored edit holds what was
// typed in the kind's form; every other cell keeps its text, also once a click on a third cell has ended
// whatever the way out opened. The program hears of the edited cell only: no change, validation or cell
// change for an edit left unchanged or cancelled, the "done" of an edit for its own cell, none for a cell only
// entered.
void EditorKindWalkTest::WalkEveryKindIn(char in) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  Listen();
  int step = 0;
  for (const TEditorType kind : EveryEditorKind()) {
    const KindWalk walk = WalkOf(kind);
    if (WaysIn(walk).find(in) == std::string::npos) continue;
    kind_ = walk.kind;
    const std::string typed = walk.typed != nullptr ? walk.typed : "";
    const bool rich = FamilyOf(walk.kind) == KindFamily::RichText;
    const std::string waysOut = WaysOut(walk);
    for (const char* out = waysOut.c_str(); *out != '\0'; ++out) {
      // 'u' left unchanged (not after typing on the cell; by Escape too), with each text the kind's cell may
      // hold; 'x' cancelled by Escape after typing; 's' stored.
      std::vector<std::pair<char, std::string>> promises;
      if (!TypesFirst(in)) {
        for (const std::string& text : WalkCellTexts(walk)) promises.emplace_back('u', text);
      }
      if (*out == 'E' && (TypesFirst(in) || walk.typed != nullptr)) promises.emplace_back('x', walk.held);
      if (*out != 'E' && walk.typed != nullptr) promises.emplace_back('s', "");
      for (const auto& [promise, heldText] : promises) {
        const WalkEarlier earlier = kWalkEarlier[step++ % std::size(kWalkEarlier)];
        SCOPED_TRACE(std::string(EditorKind(walk.kind).storedName) + ", in by " + WalkWayInName(in) + ", out by " +
                     WalkWayOutName(*out) +
                     (promise == 'u'   ? ", unchanged"
                      : promise == 'x' ? ", cancelled"
                                       : ", typed") +
                     WalkEarlierName(earlier) + ", the cell holding \"" + heldText + "\"");
        Prepare(walk, earlier);
        const int col = grid_->DisplToRealCol(kEditCol);
        const int row = kEditRow;
        if (heldText != walk.held) grid_->SetCells(col, row, heldText);
        const std::vector<std::string> before = AllCells();
        const std::string was = grid_->Cells(col, row);
        heard_.clear();
        if (!WayIn(in, typed.substr(0, 1))) {
          ADD_FAILURE() << "no editor opened";
          continue;
        }
        if (in == 'b') {
          // The cell before it was left unchanged by the Tab: at most its "done".
          for (const WalkHeard& h : heard_) EXPECT_EQ(h.what, 'd') << "tabbing in:" << WalkTold(heard_);
          heard_.clear();
        }
        if (promise == 's' || promise == 'x') Type(TypesFirst(in) ? typed.substr(1) : typed);
        const std::size_t typing = heard_.size();
        WayOut(*out);
        const std::vector<WalkHeard> leaving = heard_;
        const fw::TPoint left{grid_->DisplToRealCol(grid_->Col()), grid_->Row()};
        heard_.clear();
        ClickCell(kThirdCol, kThirdRow);
        const std::vector<WalkHeard> after = heard_;

        std::string expected = was;
        std::string held = grid_->Cells(col, row);
        if (promise == 's') {
          expected = walk.stored;
          if (walk.wide) EncodeUnicodeText(std::wstring(expected.begin(), expected.end()), expected);
          if (rich) {
            EXPECT_TRUE(TGridExchange::Of(*grid_).RichCellAsPlainText(col, row, held));
          }
        }
        EXPECT_EQ(held, expected);
        std::vector<std::string> now = AllCells();
        const std::size_t edited = static_cast<std::size_t>(col * kRows + row);
        now[edited] = before[edited];
        EXPECT_TRUE(now == before) << "another cell changed";

        bool validated = false;
        for (const WalkHeard& h : leaving) {
          EXPECT_TRUE(h.col == col && h.row == row) << "while leaving:" << WalkTold(leaving);
          if (h.what == 'v') validated = true;
        }
        for (const WalkHeard& h : after) {
          if (h.what == 'd') {
            EXPECT_TRUE((h.col == col && h.row == row) || (h.col == left.X && h.row == left.Y))
                << "after the third click:" << WalkTold(after);
          } else {
            EXPECT_NE(h.what, 'e') << "after the third click:" << WalkTold(after);
            EXPECT_TRUE(h.col == col && h.row == row) << "after the third click:" << WalkTold(after);
            if (h.what == 'v') validated = true;
          }
        }
        if (promise == 's') {
          EXPECT_TRUE(validated) << "a stored edit was not validated:" << WalkTold(leaving) << " |" << WalkTold(after);
        } else {
          // What was typed before a cancel is told as it is typed; the cancel itself is no change.
          for (std::size_t i = 0; i < leaving.size(); ++i) {
            EXPECT_TRUE(leaving[i].what == 'd' || (leaving[i].what == 'e' && promise == 'x' && i < typing))
                << "an edit left unchanged or cancelled was reported:" << WalkTold(leaving) << " |" << WalkTold(after);
          }
          for (const WalkHeard& h : after) {
            EXPECT_EQ(h.what, 'd') << "an edit left unchanged or cancelled was reported:" << WalkTold(leaving) << " |"
                                   << WalkTold(after);
          }
        }
      }
    }
  }
}

// Every kind's editor opened by F2 is laid over its cell: the window with the focus is a child of the grid, or
// inside one, that covers the cell's middle. Its picture, editor-open-<stored name>, is written for a person to
// look at (a new kind's among them).
TEST_F(EditorKindWalkTest, EveryKindsEditorOpensOverItsCell) {
  for (TEditorType kind : EveryEditorKind()) {
    if (FamilyOf(kind) == KindFamily::NoEditor) continue;
    const std::string name = EditorKind(kind).storedName;
    SCOPED_TRACE(name);
    kind_ = kind;
    Prepare(WalkOf(kind), WalkEarlier::Plain);
    ASSERT_TRUE(WayIn('2', ""));
    HWND shown = GetFocus();
    while (shown != nullptr && GetParent(shown) != grid_->Handle()) shown = GetParent(shown);
    ASSERT_NE(shown, nullptr) << "the focus is in no window of the grid";
    const fw::TRect cell = grid_->CellRect(kEditCol, kEditRow);
    POINT middle{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    ClientToScreen(grid_->Handle(), &middle);
    RECT over{};
    GetWindowRect(shown, &over);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_TRUE(PtInRect(&over, middle)) << "the editor lies away from its cell";
    EXPECT_FALSE(testsupport::SavePicture(Form()->Handle(), L"editor-open-" + std::wstring(name.begin(), name.end()))
                     .empty());
    grid_->HideCellEditor();
  }
}

TEST_F(EditorKindWalkTest, EveryKindOpenedByF2KeepsItsPromisesEveryWayOut) { WalkEveryKindIn('2'); }
TEST_F(EditorKindWalkTest, EveryKindOpenedByTypingKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('t'); }
TEST_F(EditorKindWalkTest, EveryKindOpenedByAClickKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('c'); }
TEST_F(EditorKindWalkTest, EveryKindTabbedIntoKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('b'); }
TEST_F(EditorKindWalkTest, EveryKindOpenedByTheProgramKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('p'); }
// The program opening an editor that is open already leaves it as it is: one edit, one write-back of what was typed.
TEST_F(EditorKindWalkTest, EveryKindOpenedByTheProgramTwiceKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('P'); }
TEST_F(EditorKindWalkTest, EveryKindOpenedByF2ThenByTheProgramKeepsItsPromisesEveryWayOut) { WalkEveryKindIn('f'); }
TEST_F(EditorKindWalkTest, EveryKindTypedIntoThenOpenedByTheProgramKeepsItsPromisesEveryWayOut) {
  WalkEveryKindIn('g');
}

// The program loads new texts into the grid while a Unicode editor it opened on a cell is open, or after it
// closed that editor unchanged. The user leaves the open editor, or opens the cell again by F2, unchanged each
// way: the cell keeps the loaded text byte for byte (a plain text is not rewritten in its 16-bit form), also once
// a click on a third cell ended the edit; an edit opened after the load reports no validation or change.
TEST_F(EditorKindWalkTest, UnicodeKindsLeftUnchangedAfterALoadKeepThePlainLoadedText) {
  grid_->SetOptions(grid_->Options() + fw::TGridOptions{fw::goTabs});
  Listen();
  for (const TEditorType kind : {edUniEdit, edUniComboEdit, edUniComboList, edUniEditBtn, edUniMemo}) {
    const KindWalk walk = WalkOf(kind);
    kind_ = kind;
    for (const char out : WaysOut(walk)) {
     for (const bool closedFirst : {true, false}) {
      SCOPED_TRACE(std::string(EditorKind(kind).storedName) + ", out by " + WalkWayOutName(out) +
                   (closedFirst ? ", closed before the load" : ", open through the load"));
      Prepare(walk, WalkEarlier::Plain);
      grid_->SetCells(kEditCol, kEditRow, "a");
      grid_->SetFocus();
      Settle();
      ASSERT_TRUE(WayIn('p', ""));
      if (closedFirst) grid_->HideCellEditor();
      Settle();
      std::string file;
      for (int row = 0; row < kRows; ++row) file += "h,b,apple,c,d\r\n";
      fw::TMemoryStream stream;
      stream.Write(file.data(), static_cast<std::int32_t>(file.size()));
      stream.SetPosition(0);
      grid_->LoadCSVStream(&stream, false);
      if (closedFirst) {
        grid_->SetFocus();
        grid_->MoveToCell(kEditCol, kEditRow);
        Settle();
        heard_.clear();
        ASSERT_TRUE(WayIn('2', ""));
      }
      WayOut(out);
      ClickCell(kThirdCol, kThirdRow);
      EXPECT_EQ(grid_->Cells(kEditCol, kEditRow), "apple");
      if (closedFirst) {
        for (const WalkHeard& h : heard_) EXPECT_EQ(h.what, 'd') << WalkTold(heard_);
      }
     }
    }
  }
}

// The program opens the text editor of a cell whose row the user sized to nothing: the editor, out of view,
// cannot take the focus, and the keys typed reach the grid. Each of them goes on after the open editor's text,
// as in a focused editor; none opens the edit again over what was typed before it.
TEST_F(EditorKindWalkTest, KeysTypedIntoAnEditorTheProgramOpenedOutOfViewAllReachTheCell) {
  struct Case {
    TEditorType kind;
    const char* held;
    const char* typed;
    const char* stored;
  };
  constexpr Case kCases[] = {
      {edNormal, "", "ab", "ab"},    {edNumeric, "", "42", "42"},    {edFloat, "", "1.5", "1.5"},
      {edCapital, "", "ab", "AB"},   {edUpperCase, "", "ab", "AB"},  {edPassword, "", "ab", "ab"},
      {edNormal, "xy", "ab", "xyab"}, {edNumeric, "4", "2", "42"},
  };
  for (const Case& c : kCases) {
    for (const bool showCellEdit : {true, false}) {
      SCOPED_TRACE(std::string(EditorKind(c.kind).storedName) + (showCellEdit ? ", ShowCellEdit" : ", ShowEditor"));
      kind_ = c.kind;
      Prepare(WalkOf(c.kind), WalkEarlier::Plain);
      grid_->SetRowHeights(kEditRow, 0);
      grid_->SetCells(kEditCol, kEditRow, c.held);
      Settle();
      if (showCellEdit) {
        grid_->ShowCellEdit();
      } else {
        grid_->ShowEditor();
      }
      Settle();
      ASSERT_TRUE(grid_->Editing());
      Type(c.typed);
      Press(VK_RETURN);
      ClickCell(kThirdCol, kThirdRow);
      EXPECT_EQ(grid_->Cells(kEditCol, kEditRow), c.stored);
      grid_->SetRowHeights(kEditRow, grid_->DefaultRowHeight());
    }
  }
}

}  // namespace
}  // namespace ui::testing
