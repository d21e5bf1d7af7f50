// Menus: items built into the form's menu bar and pop-up menus, clicks through WM_COMMAND and
// shortcuts, checks and radio groups, owner drawing through WM_MEASUREITEM/WM_DRAWITEM, access keys of
// owner-drawn items (WM_MENUCHAR), Popup.
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/controls/edit.h"
#include "framework/menus/menu.h"
#include "tests/support/menu_keys.h"
#include "stdctrl_test_support.h"

namespace fw {
namespace {

using testing::StdControlTest;

// A key with its modifiers and the text it is written as. Letters and digits serve as their own
// virtual key codes, so 'S' must be upper case.
struct ShortCutCase {
  WORD key;
  TShiftState shift;
  const char* text;
};

class ShortCutTextTest : public ::testing::TestWithParam<ShortCutCase> {};

// Checks three conversions from one case: key to text, text to key, and the packed value back into
// its parts. An error in only one direction therefore shows up.
TEST_P(ShortCutTextTest, TextAndBack) {
  const ShortCutCase& c = GetParam();
  const TShortCut shortCut = ShortCut(c.key, c.shift);
  EXPECT_EQ(ShortCutToText(shortCut), c.text);
  EXPECT_EQ(TextToShortCut(c.text), shortCut);
  WORD key = 0;
  TShiftState shift;
  ShortCutToKey(shortCut, key, shift);
  EXPECT_EQ(key, c.key);
  EXPECT_EQ(shift, c.shift);
}

// Fixes the spelling as well: Shift comes before Ctrl, and VK_DELETE and VK_NEXT are written Del
// and PgDn.
INSTANTIATE_TEST_SUITE_P(Keys, ShortCutTextTest,
                         ::testing::Values(ShortCutCase{'S', TShiftState{ssCtrl}, "Ctrl+S"},
                                           ShortCutCase{VK_F5, TShiftState{}, "F5"},
                                           ShortCutCase{VK_DELETE, TShiftState{ssShift, ssCtrl}, "Shift+Ctrl+Del"},
                                           ShortCutCase{'4', TShiftState{ssAlt}, "Alt+4"},
                                           ShortCutCase{VK_NEXT, TShiftState{}, "PgDn"}));

// A modifier without a key and an unknown modifier both make the whole text invalid; Hyper+S must
// not be read as a plain S.
TEST(ShortCutText, UnknownTextIsNoShortCut) {
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Hyper+S"), scNone);
  EXPECT_EQ(ShortCutToText(scNone), "");
}

// The program's menu bar: File (Save Configuration, a line, Exit) and Edit (Operation Mode with Basic
// Mode and Program Mode, Log).
class MenuTest : public StdControlTest {
 protected:
  void SetUp() override {
    StdControlTest::SetUp();
    menu_ = Create<TMainMenu>(Form());
    file_ = Item(menu_->Items(), "&File");
    save_ = Item(file_, "&Save Configuration");
    save_->SetShortCut(ShortCut('S', TShiftState{ssCtrl}));
    // A caption of a single dash makes a separator line. It counts as an item, so Exit is at index
    // 2.
    Item(file_, "-");
    exit_ = Item(file_, "E&xit");
    edit_ = Item(menu_->Items(), "&Edit");
    mode_ = Item(edit_, "Operation Mode");
    basic_ = Item(mode_, "Basic Mode");
    program_ = Item(mode_, "Program Mode");
    // Items of one parent with the same group index exclude each other: checking Program Mode
    // clears Basic Mode.
    for (TMenuItem* radio : {basic_, program_}) {
      radio->SetRadioItem(true);
      radio->SetGroupIndex(1);
    }
    basic_->SetChecked(true);
    log_ = Item(edit_, "Log");
  }
  // Creates an item with the form as owner and appends it to parent. The handler reads the caption
  // when the click comes, so a test that renames an item finds the new caption in clicked_.
  TMenuItem* Item(TMenuItem* parent, const char* caption) {
    auto* item = Create<TMenuItem>(Form());
    item->SetCaption(caption);
    item->OnClick = [this](TObject* sender) { clicked_.push_back(As<TMenuItem>(sender)->Caption()); };
    parent->Add(item);
    return item;
  }
  // Reads the text from the system's menu, not from the TMenuItem. If there is no such position
  // the zeroed buffer gives an empty text.
  static std::string MenuText(HMENU menu, UINT position) {
    char text[128] = {};
    GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
    return text;
  }

  TMainMenu* menu_ = nullptr;
  TMenuItem* file_ = nullptr;
  TMenuItem* save_ = nullptr;
  TMenuItem* exit_ = nullptr;
  TMenuItem* edit_ = nullptr;
  TMenuItem* mode_ = nullptr;
  TMenuItem* basic_ = nullptr;
  TMenuItem* program_ = nullptr;
  TMenuItem* log_ = nullptr;
  // Captions of the clicked items in the order of the clicks; a test with several rounds clears it
  // between them.
  std::vector<std::string> clicked_;
};

TEST_F(MenuTest, TheFormsMenuBarShowsTheItems) {
  Form()->SetMenu(menu_);
  // Disabled before the window exists, so the state has to be carried over when the menu is built.
  exit_->SetEnabled(false);
  Form()->Show();
  const HMENU bar = GetMenu(Form()->Handle());
  ASSERT_EQ(bar, menu_->Handle());
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  const HMENU fileMenu = GetSubMenu(bar, 0);
  EXPECT_EQ(fileMenu, file_->Handle());
  EXPECT_EQ(GetMenuItemCount(fileMenu), 3);
  // The tab divides the caption from the shortcut's text, which the system puts in a column of its
  // own.
  EXPECT_EQ(MenuText(fileMenu, 0), "&Save Configuration\tCtrl+S");
  EXPECT_NE(GetMenuState(fileMenu, 1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_NE(GetMenuState(fileMenu, exit_->Command(), MF_BYCOMMAND) & MF_GRAYED, 0u);

  // Changes reach the menu at once.
  file_->Items(1)->SetVisible(false);
  exit_->SetCaption("&Quit");
  // A hidden item is taken out of the system's menu, not greyed: three items become two, and Exit
  // moves up from position 2 to 1.
  EXPECT_EQ(GetMenuItemCount(fileMenu), 2);
  EXPECT_EQ(MenuText(fileMenu, 1), "&Quit");
  program_->SetChecked(true);
  EXPECT_FALSE(basic_->Checked());
  // Looking up by command also searches the sub-menus, so the bar's handle finds an item two
  // levels down.
  EXPECT_EQ(GetMenuState(bar, basic_->Command(), MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_NE(GetMenuState(bar, program_->Command(), MF_BYCOMMAND) & MF_CHECKED, 0u);
  // The round mark of a radio item is part of the item's type, so it is read through MIIM_FTYPE.
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoA(bar, program_->Command(), FALSE, &info);
  EXPECT_NE(info.fType & MFT_RADIOCHECK, 0u);

  // A new window keeps the menu, and the window never destroys it.
  Form()->RecreateWnd();
  EXPECT_EQ(GetMenu(Form()->Handle()), menu_->Handle());
  // Destroying a window also destroys the menu attached to it, so the form has to detach the menu
  // before the old window goes.
  EXPECT_TRUE(IsMenu(menu_->Handle()));
}

TEST_F(MenuTest, ClicksReachTheItemsThroughWmCommandAndShortcuts) {
  Form()->SetMenu(menu_);
  auto* edit = Make<TEdit>(Rect(10, 10, 100, 31));
  log_->SetAutoCheck(true);
  Form()->Show();
  // A menu pick arrives as WM_COMMAND with the command in the low word and zero for both the high
  // word and lParam.
  for (TMenuItem* item : {save_, log_, exit_, log_}) PostMessageA(Form()->Handle(), WM_COMMAND, item->Command(), 0);
  ProcessMessages();
  exit_->SetEnabled(false);
  // A disabled item ignores its command even when the message arrives, so no second E&xit appears
  // below.
  PostMessageA(Form()->Handle(), WM_COMMAND, exit_->Command(), 0);
  ProcessMessages();
  EXPECT_EQ(clicked_, (std::vector<std::string>{"&Save Configuration", "Log", "E&xit", "Log"}));
  EXPECT_FALSE(log_->Checked());  // flipped twice

  // Ctrl+S in the edit runs Save; the edit never sees the key.
  clicked_.clear();
  edit->SetFocus();
  // Posting a key message does not change the key state the thread sees. Ctrl is therefore set in
  // the thread's keyboard table, where 0x80 is the bit for a key held down, and cleared again
  // before the second S.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  PostMessageA(edit->Handle(), WM_KEYDOWN, 'S', 0);
  ProcessMessages();
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  PostMessageA(edit->Handle(), WM_KEYDOWN, 'S', 0);  // without Ctrl: no shortcut
  ProcessMessages();
  // One entry for two presses: the S without Ctrl ran nothing.
  EXPECT_EQ(clicked_, std::vector<std::string>{"&Save Configuration"});
}

TEST_F(MenuTest, ItemsAreAddedInsertedFoundAndDeleted) {
  EXPECT_EQ(file_->Count(), 3);
  // Find ignores case and the ampersand of the access key.
  EXPECT_EQ(file_->Find("save configuration"), save_);
  EXPECT_EQ(menu_->Items()->Find("EDIT"), edit_);
  EXPECT_EQ(file_->Find("Print"), nullptr);
  auto* load = Create<TMenuItem>(Form());
  load->SetCaption("&Load Configuration");
  load->SetTag(7);
  file_->Insert(1, load);
  EXPECT_EQ(load->MenuIndex(), 1);
  EXPECT_EQ(load->Parent(), file_);
  // An item has one parent at a time: load is still in File, so Edit refuses it. It would have to
  // be removed from File first.
  EXPECT_THROW(edit_->Add(load), EInvalidOperation);
  // File was Save, Load, the line, Exit; moving Exit to the front makes it Exit, Save, Load, the
  // line.
  exit_->SetMenuIndex(0);
  EXPECT_EQ(file_->IndexOf(exit_), 0);
  Form()->SetMenu(menu_);
  Form()->Show();
  EXPECT_EQ(MenuText(file_->Handle(), 0), "E&xit");
  EXPECT_EQ(menu_->FindItem(load->Command()), load);

  const int components = Form()->ComponentCount();
  // Delete also frees the item, which the form's component count shows, so load must not be used
  // from here on. File goes from four items to three.
  file_->Delete(file_->IndexOf(load));
  EXPECT_EQ(Form()->ComponentCount(), components - 1);
  EXPECT_EQ(GetMenuItemCount(file_->Handle()), 3);
  // Remove only detaches: save_ still exists and can be asked for its parent.
  file_->Remove(save_);
  EXPECT_EQ(save_->Parent(), nullptr);
  EXPECT_EQ(GetMenuItemCount(file_->Handle()), 2);
  edit_->Clear();
  EXPECT_EQ(edit_->Count(), 0);
  EXPECT_EQ(Form()->FindComponent(""), nullptr);
  EXPECT_EQ(GetSubMenu(GetMenu(Form()->Handle()), 1), nullptr);  // Edit has no drop-down any more
}

TEST_F(MenuTest, FreeingTheMenuTakesItOffTheForm) {
  Form()->SetMenu(menu_);
  Form()->Show();
  // The form has to forget the menu and take it off its window; menu_ points to nothing usable
  // afterwards.
  menu_->Free();
  EXPECT_EQ(Form()->Menu(), nullptr);
  EXPECT_EQ(GetMenu(Form()->Handle()), nullptr);
}

TEST_F(MenuTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheirHandlers) {
  std::vector<std::string> calls;
  // Width and height come in with a proposed size, which the handler may replace. The entry
  // measure 1 records that the proposed width was above zero.
  save_->OnMeasureItem = [&](TObject* sender, TCanvas* canvas, int& width, int& height) {
    EXPECT_EQ(sender, save_);
    EXPECT_GT(canvas->TextWidth("Save"), 0);
    calls.push_back("measure " + std::to_string(width > 0));
    width = 150;
    height = 30;
  };
  save_->OnAdvancedDrawItem = [&](TObject*, TCanvas* canvas, const TRect& rect, TOwnerDrawState state) {
    calls.push_back(state.Contains(odSelected) ? "draw selected" : "draw");
    canvas->Brush()->SetColor(clLime);
    canvas->FillRect(rect);
  };
  // The simpler event gets only whether the item is selected; the advanced one above gets the
  // whole state.
  exit_->OnDrawItem = [&](TObject*, TCanvas*, const TRect&, bool selected) {
    calls.push_back(selected ? "simple selected" : "simple");
  };
  Form()->SetMenu(menu_);
  Form()->Show();
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoA(file_->Handle(), save_->Command(), FALSE, &info);
  // The handlers alone make the item owner-drawn; SetOwnerDraw has not been called yet.
  EXPECT_NE(info.fType & MFT_OWNERDRAW, 0u);

  // For a menu wParam is 0 and the item is known only by its command in itemID. The form has to
  // find the item and write the handler's size back into this structure.
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_MENU;
  measure.itemID = save_->Command();
  EXPECT_TRUE(SendMessageA(Form()->Handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)));
  EXPECT_EQ(measure.itemWidth, 150u);
  EXPECT_EQ(measure.itemHeight, 30u);

  testing::MemoryBitmap bitmap(150, 30);
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_MENU;
  draw.itemID = save_->Command();
  draw.itemState = ODS_SELECTED;
  draw.hDC = bitmap.DC();
  draw.rcItem = RECT{0, 0, 150, 30};
  SendMessageA(Form()->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  EXPECT_EQ(bitmap.Count(RECT{0, 0, 150, 30}, clLime), 150 * 30);
  // Exit has only the simple handler, and with the selected state cleared it records simple.
  draw.itemID = exit_->Command();
  draw.itemState = 0;
  SendMessageA(Form()->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  EXPECT_EQ(calls, (std::vector<std::string>{"measure 1", "draw selected", "simple"}));

  // Without handlers an owner-drawn menu draws its captions itself.
  menu_->SetOwnerDraw(true);
  // The lime left in the bitmap is what the menu has to paint over. Log has no handlers, so less
  // than half of the 4500 pixels staying lime shows that the default drawing covered the
  // background.
  bitmap.Fill(clLime);
  draw.itemID = log_->Command();
  SendMessageA(Form()->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  EXPECT_LT(bitmap.Count(RECT{0, 0, 150, 30}, clLime), 150 * 30 / 2);
}

// Owner-drawn items hold no text the system could search for an access key: the window that shows the menu
// answers WM_MENUCHAR, so that Alt+letter opens a bar item and a letter in an open menu takes its item (or
// opens its sub-menu) as in a menu of text.
TEST_F(MenuTest, AccessKeysReachOwnerDrawnItemsAsInAMenuOfText) {
  // The fixture's captions for these two items have no ampersand, so they get their access keys
  // here.
  mode_->SetCaption("&Operation Mode");
  program_->SetCaption("&Program Mode");
  menu_->SetOwnerDraw(true);
  Form()->SetMenu(menu_);
  Form()->Show();
  const HMENU file = file_->Handle();
  const HMENU edit = edit_->Handle();
  const HMENU mode = mode_->Handle();
  // Set by the Escape step of the third case, which is meant for the open File menu; it shows that
  // the unknown letter q did not close that menu.
  bool stillOpen = false;
  struct Case {
    const char* name;
    std::vector<testsupport::MenuKey> keys;
    std::vector<std::string> clicked;
  };
  const Case cases[] = {
      {"Alt+F, x", {{nullptr, WM_SYSKEYDOWN, 'F'}, {file, WM_CHAR, 'x'}}, {"E&xit"}},
      {"Alt+E, O, p: through the sub-menu",
       {{nullptr, WM_SYSKEYDOWN, 'E'}, {edit, WM_CHAR, 'O'}, {mode, WM_CHAR, 'p'}},
       {"&Program Mode"}},
      {"a letter no item has leaves the menu open",
       {{nullptr, WM_SYSKEYDOWN, 'F'},
        {file, WM_CHAR, 'q'},
        {file, WM_KEYDOWN, VK_ESCAPE, [&] { stillOpen = true; }},
        {nullptr, WM_KEYDOWN, VK_ESCAPE}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is judged on its own clicks.
    clicked_.clear();
    testsupport::MenuKeyScript script(Form()->Handle(), c.keys, [this] { ProcessMessages(); });
    EXPECT_TRUE(script.Run());
    EXPECT_EQ(clicked_, c.clicked);
  }
  EXPECT_TRUE(stillOpen);

  // Two items of one key: the first press highlights the first, the next one the next (the system's way
  // with text items); the system menu and other menus are left to the system.
  save_->SetCaption("&Save");
  // File now holds Save, the line, Exit and Settings, so s belongs to positions 0 and 3.
  auto* settings = Item(file_, "&Settings");
  // Asks as the system does: the character in the low word, the kind of menu in the high word, the
  // menu's handle in lParam. The answer has a position in its low word and an MNC_ action in its
  // high word.
  const auto menuChar = [&](char key, WORD flags, HMENU menu) {
    return SendMessageA(Form()->Handle(), WM_MENUCHAR, MAKEWPARAM(key, flags), reinterpret_cast<LPARAM>(menu));
  };
  EXPECT_EQ(menuChar('s', MF_POPUP, file), MAKELRESULT(0, MNC_SELECT));
  // Marks position 0 as highlighted, as the system would have done after the first answer; the
  // search then goes on behind it and finds Settings at 3. The capital S shows that case does not
  // matter.
  MENUITEMINFOA highlight{};
  highlight.cbSize = sizeof(highlight);
  highlight.fMask = MIIM_STATE;
  highlight.fState = MFS_HILITE;
  SetMenuItemInfoA(file, 0, TRUE, &highlight);
  EXPECT_EQ(menuChar('S', MF_POPUP, file), MAKELRESULT(settings->MenuIndex(), MNC_SELECT));
  // Exit is the only item with x, so it is run at once instead of just highlighted.
  EXPECT_EQ(menuChar('x', MF_POPUP, file), MAKELRESULT(2, MNC_EXECUTE));
  // An answer of 0 leaves the key to the system. It is given for a system menu flag, for a letter
  // without an item and for a menu the form does not own.
  EXPECT_EQ(menuChar('x', MF_SYSMENU, file), 0);
  EXPECT_EQ(menuChar('z', MF_POPUP, file), 0);
  EXPECT_EQ(menuChar('x', MF_POPUP, GetSystemMenu(Form()->Handle(), FALSE)), 0);
}

// A pop-up menu of the form with an item per caption; a click adds the item's caption to the events.
TPopupMenu* PopupOf(TForm* form, std::initializer_list<const char*> captions, std::vector<std::string>& events) {
  auto* popup = Create<TPopupMenu>(form);
  for (const char* caption : captions) {
    auto* item = Create<TMenuItem>(form);
    item->SetCaption(caption);
    // The vector is held by reference, so it has to live for as long as the popup's items can be
    // clicked.
    item->OnClick = [&events](TObject* sender) { events.push_back(As<TMenuItem>(sender)->Caption()); };
    popup->Items()->Add(item);
  }
  return popup;
}

TEST_F(StdControlTest, AccessKeysReachTheItemsOfAnOwnerDrawnPopupMenu) {
  std::vector<std::string> clicked;
  TPopupMenu* popup = PopupOf(Form(), {"&Assign", "&Clear"}, clicked);
  popup->SetOwnerDraw(true);
  Form()->Show();
  // The script is started before Popup, because Popup returns only when the menu has closed; a key
  // sent after it would come too late.
  testsupport::MenuKeyScript script(Form()->Handle(), {{popup->Items()->Handle(), WM_CHAR, 'c'}},
                                [this] { ProcessMessages(); });
  script.Start();
  popup->Popup(50, 50);
  EXPECT_TRUE(script.Wait());
  EXPECT_EQ(clicked, std::vector<std::string>{"&Clear"});
}

TEST_F(StdControlTest, PopupMenuShowsAndRunsTheChosenItem) {
  std::vector<std::string> events;
  TPopupMenu* popup = PopupOf(Form(), {"Assign", "Clear"}, events);
  // OnPopup runs before the menu takes input, so the posted keys wait in the queue until the menu
  // reads them. The first Down highlights Assign, the second Clear, and Return takes it.
  popup->OnPopup = [&](TObject* sender) {
    EXPECT_EQ(sender, popup);
    events.push_back("popup");
    // The user moves to the second item and takes it.
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageA(popup->WindowHandle(), WM_KEYDOWN, key, 0);
  };
  Form()->Show();
  popup->SetPopupComponent(Form());
  popup->Popup(50, 50);
  // Checked without handling further messages: the click has to be delivered by the time Popup
  // returns.
  EXPECT_EQ(events, (std::vector<std::string>{"popup", "Clear"}));
  EXPECT_EQ(popup->PopupComponent(), Form());
}

}  // namespace
}  // namespace fw
