// A grid on the program's main form edits a Unicode column and a date-time column and shows its drop-down
// editors. What those editors need (the Unicode window module, the date-time pickers' message, the drop-down
// editors' creators) is started by the program's own start-up routine, which this test program runs too.
#include <windows.h>

#include <cmath>
#include <string>

#include "controller/app/program_start.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/formatsettings.h"
#include "main_form_fixture.h"
#include "ui/dropdown/date/date_time_picker_module.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/dropdown/simple/memo_dropdown.h"
#include "ui/grid/edit/grid_date_pickers.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/edit/grid_uni_editors.h"
#include "ui/grid/string_grid.h"

namespace trelvik::testing {
namespace {

constexpr int kUnicodeColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kMemoColumn = 3;

class ProgramGridEditorsTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    saved_ = fw::FormatSettings;
    ApplyProgramFormatSettings();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    fw::FormatSettings = saved_;
  }
  // A 4 x 3 editable grid on the shown main form: column 1 Unicode, column 2 date and time, column 3 memo.
  ui::TVxStringGrid* GridOnTheMainForm() {
    TZedArave* form = MakeForm();
    auto* grid = fw::Create<ui::TVxStringGrid>(form);
    grid->SetParent(form);
    grid->SetBounds(0, 0, 420, 80);
    grid->SetColCount(4);
    grid->SetRowCount(3);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->OnGetEditorType = [](fw::TObject*, int col, int, ui::TEditorType& kind) {
      kind = col == kUnicodeColumn ? ui::edUniEdit : col == kDateColumn ? ui::edDateTimeEdit : ui::edMemoDropDown;
    };
    form->Show();
    grid->SetFocus();
    Drain();
    return grid;
  }
  // The user starts the edit of a cell that is not the current one: the cell clicked, then F2.
  static void StartEdit(ui::TVxStringGrid* grid, int col, int row) {
    const fw::TRect cell = grid->CellRect(col, row);
    const LPARAM at = MAKELPARAM((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    SendMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
    Drain();
    SendMessageA(grid->Handle(), WM_KEYDOWN, VK_F2, 0);
    SendMessageA(grid->Handle(), WM_KEYUP, VK_F2, static_cast<LPARAM>(0xC0000000u));
    Drain();
  }

 private:
  fw::TFormatSettings saved_;
};

TEST_F(ProgramGridEditorsTest, AGridOnTheMainFormEditsAUnicodeAndADateTimeColumn) {
  ui::TVxStringGrid* grid = GridOnTheMainForm();

  // Unicode: typed wide characters reach the cell.
  StartEdit(grid, kUnicodeColumn, 2);
  ASSERT_TRUE(grid->Editing());
  ui::TGridUniEdit* uni = grid->GetUniEditEditor();
  ASSERT_EQ(grid->EditPart().EditControl(), uni);
  const HWND uniWindow = uni->Handle();
  SendMessageW(uniWindow, EM_SETSEL, 0, -1);
  for (const wchar_t c : std::wstring(L"\x0416\x05D0z")) SendMessageW(uniWindow, WM_CHAR, c, 1);
  SendMessageW(uniWindow, WM_KEYDOWN, VK_RETURN, 0);
  Drain();
  EXPECT_FALSE(grid->Editing());
  EXPECT_EQ(grid->GetCellWideText(kUnicodeColumn, 2), L"\x0416\x05D0z");

  // Date and time: a digit typed into the picker asks it to move on to the next field (auto-tab), and a
  // field clicked and stepped with the arrow key reaches the cell.
  grid->SetCells(kDateColumn, 1, "11/12/2026 08:30");
  StartEdit(grid, kDateColumn, 1);
  ASSERT_TRUE(grid->Editing());
  ui::TGridDateTimePicker* picker = grid->GetDateTimePickerEditor();
  ASSERT_TRUE(picker->Visible());
  ASSERT_TRUE(picker->AutoTab());
  const UINT shiftFocus = ui::DateTimePickerShiftFocusMessage();
  ASSERT_NE(shiftFocus, 0u);
  SendMessageA(picker->Handle(), WM_CHAR, '1', 1);
  MSG asked{};
  EXPECT_TRUE(PeekMessageA(&asked, picker->Handle(), shiftFocus, shiftFocus, PM_NOREMOVE));
  Drain();
  picker->SetDateTime(fw::EncodeDate(2026, 12, 11) + fw::EncodeTime(8, 30, 0, 0));
  const LPARAM firstField = MAKELPARAM(6, picker->ClientHeight() / 2);
  SendMessageA(picker->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, firstField);
  SendMessageA(picker->Handle(), WM_LBUTTONUP, 0, firstField);
  SendMessageA(picker->Handle(), WM_KEYDOWN, VK_UP, 0);
  Drain();
  SendMessageA(picker->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  Drain();
  EXPECT_FALSE(grid->Editing());
  // The field under the click is the first of the picker's own date format (the system's): one step of it
  // changed the date, not the time, and the cell holds the new date.
  const fw::TDateTime edited = picker->DateTime();
  EXPECT_NE(std::floor(edited), fw::EncodeDate(2026, 12, 11));
  EXPECT_NEAR(edited - std::floor(edited), fw::EncodeTime(8, 30, 0, 0), 1e-6);
  EXPECT_EQ(grid->Cells(kDateColumn, 1).substr(0, 11), fw::DateToStr(edited) + " ");
  EXPECT_TRUE(asked_.empty()) << asked_.front().Text;
}

TEST_F(ProgramGridEditorsTest, TheDropDownEditorKindsAreOfferedOnTheMainForm) {
  ui::TVxStringGrid* grid = GridOnTheMainForm();
  grid->SetCells(kMemoColumn, 2, "one");
  StartEdit(grid, kMemoColumn, 2);
  ASSERT_TRUE(grid->Editing());
  auto* memo = dynamic_cast<ui::TVxCustomDropDown*>(grid->EditPart().EditControl());
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo, static_cast<ui::TVxCustomDropDown*>(grid->GetMemoDropDownEditor()));
  EXPECT_TRUE(memo->Visible());
  EXPECT_EQ(memo->Text(), "one");
  SendMessageA(memo->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  Drain();
  EXPECT_FALSE(grid->Editing());
}

}  // namespace
}  // namespace trelvik::testing
