// The main window's menus by keyboard: the menus are drawn by the program, yet Alt and the underlined
// letters open them and take their items as in any window's menu.
#include <windows.h>

#include <string>
#include <vector>

#include "main_form_fixture.h"
#include "tests/support/menu_keys.h"
#include "ui/controls/main_menu.h"

namespace trelvik::testing {
namespace {

using testsupport::MenuKey;
using testsupport::MenuKeyScript;

class MainWindowKeysTest : public MainFormTest {
 protected:
  // The keys go where the keyboard sends them: the focused window of the form.
  bool Type(TZedArave* form, std::vector<MenuKey> keys) {
    const HWND focus = GetFocus();
    const HWND target = focus != nullptr && (focus == form->Handle() || IsChild(form->Handle(), focus)) ? focus
                                                                                                      : form->Handle();
    MenuKeyScript script(target, std::move(keys), [this] { App().ProcessMessages(); });
    return script.Run();
  }
};

TEST_F(MainWindowKeysTest, AltAndTheUnderlinedLettersOpenTheMenusAndTakeTheirItems) {
  TZedArave* form = MakeForm();
  form->Show();
  App().ProcessMessages();
  int closeAsked = 0;
  form->OnCloseQuery = [&](fw::TObject*, bool& canClose) {
    ++closeAsked;
    canClose = false;  // the test's form stays
  };
  const HMENU file = form->File1->Handle();
  const HMENU edit = form->Edit1->Handle();
  ASSERT_TRUE(form->MainMenu1->OwnerDraw());

  // Alt+F, then x: Exit.
  EXPECT_TRUE(Type(form, {{nullptr, WM_SYSKEYDOWN, 'F'}, {file, WM_CHAR, 'x'}}));
  EXPECT_EQ(closeAsked, 1);

  // Alt+E opens Edit with its first item, Operation Mode, whose sub-menu the right arrow opens.
  bool editShown = false;
  bool modesShown = false;
  EXPECT_TRUE(Type(form, {{nullptr, WM_SYSKEYDOWN, 'E'},
                          {edit, WM_KEYDOWN, VK_RIGHT, [&] { editShown = true; }},
                          {form->OperationMode1->Handle(), WM_KEYDOWN, VK_ESCAPE, [&] { modesShown = true; }},
                          {nullptr, WM_KEYDOWN, VK_ESCAPE},
                          {nullptr, WM_KEYDOWN, VK_ESCAPE}}));
  EXPECT_TRUE(editShown);
  EXPECT_TRUE(modesShown);
  EXPECT_EQ(closeAsked, 1);
}

}  // namespace
}  // namespace trelvik::testing
