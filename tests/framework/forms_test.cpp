// Forms: modal results, default and cancel buttons, key preview, close handling, border and window
// styles.
#include <gtest/gtest.h>

#include "framework/messaging/timer.h"
#include "ui_test_controls.h"
#include "ui_test_support.h"

namespace fw {
namespace {

using testing::ApplicationTest;
using testing::DialogButton;
using testing::KeyHungryControl;
using testing::PaintedControl;

// Runs forms through the application's message loop and judges them by window state, the order of
// events and click counts. SetUp creates and shows a main form before each test; most tests then
// make further forms owned by the application and put child controls on them. Keys are posted to a
// window's queue, so nothing happens to them until ProcessMessages or the loop inside ShowModal
// takes them out. Handlers capture test variables by reference, which lets a test change or read
// them between steps.
class FormTest : public ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    // CreateForm sets main_ itself, so the pointer can be used only from here on.
    App().CreateForm(main_);
    main_->Show();
  }
  template <class T>
  T* Child(TWinControl* parent) {
    return testing::MakeChild<T>(parent);
  }
  TForm* main_ = nullptr;
};

// The idle handler ends the modal loop by setting a result. The expected order is show, close,
// hide, with the main window disabled in between and enabled again on return.
TEST_F(FormTest, ShowModalReturnsTheModalResultAndRestoresTheOtherWindows) {
  auto* dialog = Create<TForm>(&App());
  std::vector<std::string> events;
  dialog->OnShow = [&](TObject*) {
    // The check travels in the text: if the main window were still enabled, the entry would differ
    // from the plain "show" expected below.
    events.push_back(IsWindowEnabled(main_->Handle()) ? "show, main enabled" : "show");
  };
  dialog->OnHide = [&](TObject*) { events.push_back("hide"); };
  dialog->OnClose = [&](TObject*, TCloseAction& action) {
    events.push_back("close");
    EXPECT_EQ(action, caHide);
  };
  // Gives the modal loop a message to handle before it first goes idle.
  PostMessageA(dialog->Handle(), WM_USER, 0, 0);
  App().OnIdle = [&](TObject*, bool& done) {
    done = false;
    // The handler stays installed after ShowModal returns, so it touches the result only while the
    // form is modal.
    if (dialog->Modal()) dialog->SetModalResult(mrYes);
  };
  EXPECT_EQ(dialog->ShowModal(), mrYes);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close", "hide"}));
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  EXPECT_FALSE(dialog->Modal());
  // Show makes the form visible first, and a visible form cannot be shown modally.
  EXPECT_THROW({ dialog->Show(); dialog->ShowModal(); }, EInvalidOperation);
}

TEST_F(FormTest, ModalFormThatRefusesToCloseStaysUntilItAgrees) {
  auto* dialog = Create<TForm>(&App());
  int queries = 0;
  // Queries 1 and 2 answer false and the form stays; query 3 answers true and ShowModal returns.
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries >= 3; };
  App().OnIdle = [&](TObject*, bool& done) {
    // Leaving done false keeps idle calls coming without new input, which this test needs to reach
    // its third query.
    done = false;
    dialog->Close();  // a modal form's Close asks for mrCancel
  };
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 3);
}

// Enter and Esc go to the default and cancel buttons unless the focused control keeps them.
struct DialogKeyCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool toHungryControl;
  WPARAM key;
  // Clicks expected after the single key press; both are 0 when no button may react.
  int defaultClicks;
  int cancelClicks;
};

class DialogKeyTest : public FormTest, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(DialogKeyTest, KeyReachesTheRightButton) {
  const DialogKeyCase& c = GetParam();
  auto* dialog = Create<TForm>(&App());
  auto* ok = Child<DialogButton>(dialog);
  ok->Default = true;
  auto* cancel = Child<DialogButton>(dialog);
  cancel->Cancel = true;
  auto* hungry = Child<KeyHungryControl>(dialog);
  dialog->Show();
  const HWND target = c.toHungryControl ? hungry->Handle() : dialog->Handle();
  // Posted rather than sent, so the key passes through the application's loop as a typed one does.
  PostMessageA(target, WM_KEYDOWN, c.key, 0);
  App().ProcessMessages();
  EXPECT_EQ(ok->Clicks, c.defaultClicks);
  EXPECT_EQ(cancel->Clicks, c.cancelClicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(DialogKeyCase{"EnterOnForm", false, VK_RETURN, 1, 0},
                                           DialogKeyCase{"EscapeOnForm", false, VK_ESCAPE, 0, 1},
                                           DialogKeyCase{"OtherKeyOnForm", false, 'A', 0, 0},
                                           DialogKeyCase{"EnterKeptByControl", true, VK_RETURN, 0, 0},
                                           DialogKeyCase{"EscapeKeptByControl", true, VK_ESCAPE, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt+letter reaches the controls as CM_DIALOGCHAR (accelerators); a plain letter typed into a control
// that takes characters does not.
class AcceleratedButton : public DialogButton {
 public:
  using DialogButton::DialogButton;
  // Must be upper case, since only the incoming character is converted: 's' becomes 'S' and
  // matches, while a lower-case value here would match nothing.
  char Accelerator = 'S';
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == CM_DIALOGCHAR && toupper(static_cast<int>(Message.WParam)) == Accelerator) {
      Click();
      // A result other than zero reports the character as taken; the base class does not see it.
      Message.Result = 1;
      return;
    }
    DialogButton::Dispatch(Message);
  }
};

class CharTakingControl : public PaintedControl {
 public:
  explicit CharTakingControl(TComponent* AOwner) : PaintedControl(AOwner) { SetTabStop(true); }
  std::string Typed;
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == WM_GETDLGCODE) {
      // Claims characters for this control, so a plain letter is typed into it instead of being
      // offered as an accelerator.
      Message.Result = DLGC_WANTCHARS;
      return;
    }
    // Only WM_CHAR is recorded, so a letter typed with Alt, which arrives as WM_SYSCHAR, leaves no
    // trace in Typed.
    if (Message.Msg == WM_CHAR) Typed += static_cast<char>(Message.WParam);
    PaintedControl::Dispatch(Message);
  }
};

// Of the three characters, plain 's' ends in Typed, Alt+'s' clicks the button once, and Alt+'x'
// matches no accelerator and does nothing.
TEST_F(FormTest, AltLetterReachesTheAcceleratedControl) {
  auto* save = Child<AcceleratedButton>(main_);
  auto* edit = Child<CharTakingControl>(main_);
  PostMessageA(edit->Handle(), WM_CHAR, 's', 0);
  PostMessageA(edit->Handle(), WM_SYSCHAR, 's', 0);
  PostMessageA(edit->Handle(), WM_SYSCHAR, 'x', 0);
  App().ProcessMessages();
  EXPECT_EQ(save->Clicks, 1);
  EXPECT_EQ(edit->Typed, "s");
}

TEST_F(FormTest, CancelButtonEndsAModalFormWithItsResult) {
  auto* dialog = Create<TForm>(&App());
  auto* ok = Child<DialogButton>(dialog);
  ok->Default = true;
  ok->Result = mrOk;
  auto* cancel = Child<DialogButton>(dialog);
  cancel->Cancel = true;
  cancel->Result = mrCancel;
  // Queued before ShowModal, whose own loop picks it up; posted afterwards it would come too late,
  // as ShowModal returns only once the form has a result.
  PostMessageA(dialog->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  // The same form is run a second time, which also shows that the earlier mrCancel does not carry
  // over.
  PostMessageA(dialog->Handle(), WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(dialog->ShowModal(), mrOk);
}

TEST_F(FormTest, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst) {
  auto* control = Child<KeyHungryControl>(main_);
  std::vector<std::string> seen;
  main_->OnKeyDown = [&](TObject* sender, WORD& key, TShiftState) {
    EXPECT_EQ(sender, main_);
    seen.push_back("form " + std::to_string(key));
    // Zeroing the key swallows it: the control gets 'F' (70) after the form, but never VK_NEXT
    // (34).
    if (key == VK_NEXT) key = 0;
  };
  control->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen.push_back("control " + std::to_string(key)); };
  PostMessageA(control->Handle(), WM_KEYDOWN, 'F', 0);
  App().ProcessMessages();
  EXPECT_EQ(seen, std::vector<std::string>{"control 70"});

  // Drops the entry made without preview, so the next comparison covers only the two keys that
  // follow.
  seen.clear();
  main_->SetKeyPreview(true);
  PostMessageA(control->Handle(), WM_KEYDOWN, 'F', 0);
  PostMessageA(control->Handle(), WM_KEYDOWN, VK_NEXT, 0);
  App().ProcessMessages();
  EXPECT_EQ(seen, (std::vector<std::string>{"form 70", "control 70", "form 34"}));
}

TEST_F(FormTest, CloseActionsOfAModelessForm) {
  auto* dialog = Create<TForm>(&App());
  dialog->Show();
  // The handler reads this by reference, so assigning it before each Close selects the action for
  // that call.
  TCloseAction chosen = caHide;
  dialog->OnClose = [&](TObject*, TCloseAction& action) { action = chosen; };
  bool destroyed = false;
  dialog->OnDestroy = [&](TObject*) { destroyed = true; };

  chosen = caNone;
  dialog->Close();
  EXPECT_TRUE(dialog->Visible());
  chosen = caMinimize;
  dialog->Close();
  EXPECT_EQ(dialog->WindowState(), wsMinimized);
  EXPECT_TRUE(IsIconic(dialog->Handle()));
  chosen = caHide;
  dialog->Close();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
  chosen = caFree;
  // The form was hidden by the previous close and has to be visible again before caFree is tried.
  dialog->Show();
  dialog->Close();
  EXPECT_FALSE(destroyed);  // freed only once its queued messages are handled
  App().ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(App().ComponentCount(), 1);  // only the main form is left
}

struct BorderCase {
  TFormBorderStyle style;
  LONG_PTR wanted;
  LONG_PTR wantedEx;
  // Bits that must all be clear. Bits in neither wanted nor unwanted are left unchecked.
  LONG_PTR unwanted;
};

TEST_F(FormTest, BorderStylesGiveTheirWindowStylesAndChangeAShownForm) {
  const BorderCase cases[] = {
      {bsNone, WS_POPUP, 0, WS_CAPTION | WS_THICKFRAME},
      {bsSingle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, WS_THICKFRAME},
      {bsSizeable, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, 0, WS_POPUP},
      {bsDialog, WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, WS_MINIMIZEBOX | WS_THICKFRAME},
      {bsToolWindow, WS_CAPTION, WS_EX_TOOLWINDOW, WS_THICKFRAME | WS_MINIMIZEBOX},
      {bsSizeToolWin, WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW, WS_MINIMIZEBOX},
  };
  auto* form = Create<TForm>(&App());
  auto* child = Child<PaintedControl>(form);
  form->Show();
  for (const BorderCase& c : cases) {
    SCOPED_TRACE(c.style);
    form->SetBorderStyle(c.style);
    // The handle is asked for anew after each change, so the checks hold even if the new border
    // gave the form another window.
    const LONG_PTR style = GetWindowLongPtrA(form->Handle(), GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE);
    // Compared with the whole mask because WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; a
    // test for non-zero would pass with just one of them.
    EXPECT_EQ(style & c.wanted, c.wanted);
    EXPECT_EQ(exStyle & c.wantedEx, c.wantedEx);
    EXPECT_EQ(style & c.unwanted, 0);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    // The child must hang on the form's current window after every border change.
    EXPECT_EQ(GetParent(child->Handle()), form->Handle());
  }
  form->SetFormStyle(fsStayOnTop);
  EXPECT_TRUE(GetWindowLongPtrA(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(FormTest, WindowStateAndCaptionBeforeAndAfterShowing) {
  auto* form = Create<TForm>(&App());
  form->SetCaption("VDK-Trelvik: VDK to ORVA Hardware Interface - Version 2.00");
  // Set before the form is shown, so the state has to be remembered and applied when the window
  // appears.
  form->SetWindowState(wsMinimized);
  form->Show();
  EXPECT_TRUE(IsIconic(form->Handle()));
  form->SetWindowState(wsNormal);
  EXPECT_FALSE(IsIconic(form->Handle()));
  char text[128] = {};
  GetWindowTextA(form->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "VDK-Trelvik: VDK to ORVA Hardware Interface - Version 2.00");
}

TEST_F(FormTest, ScreenCenterPositionsTheFormWhenFirstShown) {
  auto* form = Create<TForm>(&App());
  // Starts in the corner, so the centred position can only come from showing. On a 1920 by 1080
  // screen the form lands at (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490.
  form->SetBounds(0, 0, 200, 100);
  form->SetPosition(poScreenCenter);
  form->Show();
  EXPECT_EQ(form->Left(), (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
  EXPECT_EQ(form->Top(), (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
}

TEST_F(FormTest, ShowingFocusesTheFirstTabStopAndTabMovesOn) {
  auto* form = Create<TForm>(&App());
  auto* first = Child<DialogButton>(form);
  auto* second = Child<DialogButton>(form);
  form->Show();
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(form->ActiveControl(), first);
  PostMessageA(first->Handle(), WM_KEYDOWN, VK_TAB, 0);
  App().ProcessMessages();
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(form->ActiveControl(), second);
  // Freeing the active control must clear the form's reference, or ActiveControl would point to a
  // destroyed object.
  second->Free();
  EXPECT_EQ(form->ActiveControl(), nullptr);
}

}  // namespace
}  // namespace fw
