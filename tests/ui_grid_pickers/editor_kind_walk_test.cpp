// Every editor kind, walked from the grid's table of kinds: its stored name and ordinal through the cell
// stream, its editor opened and left unchanged, cancelled, and changed by typing and stored. The walk's own
// table has a row for each kind in the kinds' order: a kind added without one does not build.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>

#include "framework/controls/edit.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/edit_control_link.h"
#include "tests/ui_grid_pickers/picker_list_items.h"
#include "tests/ui_grid_pickers/picker_editor_fixture.h"
#include "ui/foundation/text_utils.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/edit/editor_kinds.h"
#include "ui/grid/edit/grid_combo.h"
#include "ui/grid/edit/grid_uni_editors.h"

namespace ui::testing {
namespace {

struct KindWalk {
  TEditorType kind;
  // What the cell holds when the edit is left unchanged or cancelled: a text the editor may not show as its
  // value as it is.
  const char* held;
  // Typed into the editor of an empty cell, and what the cell holds after; null typed: the kind takes no
  // typing (a check box, a button, a picker of dates, colours or images, the memo whose lines are its value,
  // no editor at all).
  const char* typed;
  const char* stored;
  // Escape cancels the edit (else the grid's cancel is asked for, as the editors' own cancel keys do).
  bool escapeCancels;
  // The cell holds the typed text in its 16-bit form (the Unicode kinds).
  bool wide;
};

constexpr bool kEsc = true;
constexpr bool kNoEsc = false;
constexpr bool kWide = true;
constexpr bool kNarrow = false;

constexpr std::array<KindWalk, kEditorKindCount> kWalk{{
    {edNormal, "<b>x</b>", "ab", "ab", kEsc, kNarrow},
    {edSpinEdit, "n/a", "7", "7", kEsc, kNarrow},
    {edComboEdit, "<b>Zebra</b>", "Ap", "Ap", kEsc, kNarrow},
    {edComboList, "Zebra", "B", "Banana", kEsc, kNarrow},
    {edEditBtn, "<b>x</b>", "ab", "ab", kEsc, kNarrow},
    {edCheckBox, "<b>x</b>", nullptr, nullptr, kNoEsc, kNarrow},
    {edDateEdit, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edDateEditUpDown, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edTimeEdit, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edButton, "<b>x</b>", nullptr, nullptr, kEsc, kNarrow},
    {edDataCheckBox, "x", nullptr, nullptr, kNoEsc, kNarrow},
    {edNumeric, "n/a", "a-7", "-7", kEsc, kNarrow},
    {edPositiveNumeric, "-5", "-7", "7", kEsc, kNarrow},
    {edFloat, "n/a", "x1.5", "1.5", kEsc, kNarrow},
    {edCapital, "abc", "ab", "AB", kEsc, kNarrow},
    {edMixedCase, "abc DEF", "ab cd", "Ab Cd", kEsc, kNarrow},
    {edPassword, "<i>secret</i>", "ab", "ab", kEsc, kNarrow},
    {edUnitEditBtn, "5 kg", "7", "7", kEsc, kNarrow},
    {edLowerCase, "ABC", "AB", "ab", kEsc, kNarrow},
    {edUpperCase, "abc", "ab", "AB", kEsc, kNarrow},
    {edFloatSpinEdit, "1.5", "7", "7.00", kEsc, kNarrow},
    {edTimeSpinEdit, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edDateSpinEdit, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edNumericEditBtn, "n/a", "a7", "7", kEsc, kNarrow},
    {edFloatEditBtn, "n/a", "x1.5", "1.5", kEsc, kNarrow},
    {edCustom, "<b>x</b>", "ab", "ab", kNoEsc, kNarrow},
    {edRichEdit, "plain", nullptr, nullptr, kNoEsc, kNarrow},
    {edNone, "x", nullptr, nullptr, kNoEsc, kNarrow},
    {edUniEdit, "<b>x</b>", "ab", "ab", kEsc, kWide},
    {edUniComboEdit, "Zebra", "Ap", "Ap", kEsc, kWide},
    {edUniComboList, "Zebra", "B", "Banana", kEsc, kWide},
    {edUniEditBtn, "<b>x</b>", "ab", "ab", kEsc, kWide},
    {edUniMemo, "one\r\ntwo", "ab", "ab", kEsc, kWide},
    {edDateTimeEdit, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edValidChars, "xyz", "axbc", "abc", kEsc, kNarrow},
    {edTrackbarDropDown, "7.5", "5", "5", kEsc, kNarrow},
    {edMemoDropDown, "<b>Apple</b>\r\n", nullptr, nullptr, kEsc, kNarrow},
    {edCalculatorDropDown, "1.5", "5", "5.00", kEsc, kNarrow},
    {edTimePickerDropDown, "9:5", nullptr, nullptr, kEsc, kNarrow},
    {edDetailDropDown, "<i>Alpha</i>", "Zebra", "Zebra", kEsc, kNarrow},
    {edGridDropDown, "Zebra", nullptr, nullptr, kEsc, kNarrow},
    {edColorPickerDropDown, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edImagePickerDropDown, "n/a", nullptr, nullptr, kEsc, kNarrow},
    {edVxGridDropDown, "Zebra", nullptr, nullptr, kEsc, kNarrow},
    {edPositiveFloat, "-1.5", "-1.5", "1.5", kEsc, kNarrow},
    {edNumericUnitEditBtn, "n/a", "a7", "7", kEsc, kNarrow},
    {edFloatUnitEditBtn, "n/a", "x7", "7", kEsc, kNarrow},
}};

constexpr bool WalkInKindOrder() {
  for (int i = 0; i < kEditorKindCount; ++i) {
    if (static_cast<int>(kWalk[static_cast<std::size_t>(i)].kind) != i) return false;
  }
  return true;
}
static_assert(WalkInKindOrder(), "the walk has a row for every editor kind, in the kinds' order");

class EditorKindWalkTest : public PickerEditorTest {
 protected:
  void SetUp() override {
    PickerEditorTest::SetUp();
    UseImages();
    FillPickerLists(grid_);
    grid_->ValidChars = "abc";
    for (const char* item : {"Apple", "Banana"}) grid_->Combobox()->Items()->Add(item);
    for (const wchar_t* item : {L"Apple", L"Banana"}) grid_->UniComboEditor()->Items()->Add(item);
    auto* edit = Make<fw::TEdit>(fw::TRect{0, 0, 50, 20});
    edit->Hide();
    grid_->SetEditLink(fw::Create<EditControlLink>(Form(), edit));
  }

  HWND Focused() const {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : grid_->Handle();
  }
  void Type(const std::string& text) {
    for (char c : text) {
      SendMessageA(Focused(), WM_CHAR, static_cast<unsigned char>(c), 1);
      ProcessMessages();
    }
  }
  void Press(WORD key) {
    const HWND window = Focused();
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    ProcessMessages();
  }
  // The edit ends as a click on another cell ends it.
  void ClickElsewhere() {
    const fw::TRect r = grid_->CellRect(3, 4);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    PostMessageA(grid_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid_->Handle(), WM_LBUTTONUP, 0, at);
    ProcessMessages();
  }
  void Open(TEditorType kind, const std::string& text) {
    grid_->SetFocus();
    grid_->MoveToCell(0, 1);
    ProcessMessages();
    grid_->SetCells(kCol, kRow, text);
    kind_ = kind;
    EditAt(kCol, kRow);
    ProcessMessages();
  }

  static constexpr int kCol = 1;
  static constexpr int kRow = 2;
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

TEST_F(EditorKindWalkTest, EveryKindLeftUnchangedOrCancelledKeepsTheCellAndChangedStoresWhatWasTyped) {
  for (const KindWalk& walk : kWalk) {
    SCOPED_TRACE(EditorKind(walk.kind).storedName);
    const std::string held = walk.held;

    Open(walk.kind, held);
    ClickElsewhere();
    EXPECT_EQ(grid_->Cells(kCol, kRow), held) << "left unchanged";

    Open(walk.kind, held);
    if (walk.typed != nullptr) Type(walk.typed);
    if (walk.escapeCancels) {
      Press(VK_ESCAPE);
      if (grid_->Editing()) Press(VK_ESCAPE);
    } else {
      grid_->CancelEditorValue();
    }
    ClickElsewhere();
    EXPECT_EQ(grid_->Cells(kCol, kRow), held) << "cancelled";

    if (walk.typed == nullptr) continue;
    Open(walk.kind, "");
    Type(walk.typed);
    ClickElsewhere();
    std::string stored = walk.stored;
    if (walk.wide) EncodeUnicodeText(std::wstring(stored.begin(), stored.end()), stored);
    EXPECT_EQ(grid_->Cells(kCol, kRow), stored) << "changed";
  }
}

}  // namespace
}  // namespace ui::testing
