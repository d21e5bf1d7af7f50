// The message loop: the idle hook, ProcessMessages, messages from other threads, the exception
// handler and the order in which CreateForm makes forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/messaging/timer.h"
#include "framework/services/messagebox.h"
#include "ui_test_controls.h"
#include "ui_test_support.h"

namespace fw {
namespace {

using testing::ApplicationTest;
using testing::HookedForm;

// Drives the application's message loop with real window messages and timers, then checks what was
// handled, reported and left behind. The fixture makes a main form whose hook counts one private
// message and throws on the other, so a test can queue work, pump it and read the count. Tests
// that call Run need something inside the loop to terminate it or close the main form, and they
// arm the safety timer first. Tests that call ProcessMessages get control back once the queue is
// handled. Errors are collected through OnException or a double of the message box service.
constexpr UINT kTestMessage = WM_USER + 100;
constexpr UINT kThrowMessage = WM_USER + 101;

class ApplicationLoopTest : public ApplicationTest {
 protected:
  // A main form whose window counts kTestMessage and throws on kThrowMessage.
  HookedForm* MakeMainForm() {
    HookedForm* form = nullptr;
    App().CreateForm(form);
    // The hook returns true for a message it has consumed and false for the rest. A test that
    // assigns OnMessage again replaces this hook, and with it the counting and the throwing.
    form->OnMessage = [this](TMessage& m) {
      if (m.Msg == kTestMessage) {
        ++handled_;
        return true;
      }
      if (m.Msg == kThrowMessage) throw EConvertError("'x' is not a valid integer value");
      return false;
    };
    return form;
  }
  // Ends a loop that would otherwise wait for ever when a test fails.
  void ArmSafetyTimer() {
    safety_ = Create<TTimer>(&App());
    // Five seconds is far above the 10 and 50 ms delays used in these tests. The tick records a
    // failure before it terminates, so a rescued test cannot pass.
    safety_->SetInterval(5000);
    safety_->OnTimer = [this](TObject*) {
      ADD_FAILURE() << "the loop did not end by itself";
      App().Terminate();
    };
  }

  int handled_ = 0;
  TTimer* safety_ = nullptr;
};

// Three messages are queued before Run, so the first idle call sees a count of 3 and posts one
// more. The second sees 4 and terminates, which gives {3, 4}; an idle call made too early would
// record a smaller number.
TEST_F(ApplicationLoopTest, IdleRunsOnlyOnceTheQueueIsEmpty) {
  HookedForm* form = MakeMainForm();
  App().SetShowMainForm(false);
  for (int i = 0; i < 3; ++i) PostMessageA(form->Handle(), kTestMessage, 0, 0);
  std::vector<int> handledAtIdle;
  App().OnIdle = [&](TObject* sender, bool& done) {
    EXPECT_EQ(sender, &App());
    handledAtIdle.push_back(handled_);
    if (handledAtIdle.size() == 1) PostMessageA(form->Handle(), kTestMessage, 0, 0);
    if (handledAtIdle.size() == 2) App().Terminate();
    done = false;
  };
  ArmSafetyTimer();
  App().Run();
  EXPECT_EQ(handledAtIdle, (std::vector<int>{3, 4}));
  EXPECT_TRUE(App().Terminated());
}

TEST_F(ApplicationLoopTest, ProcessMessagesHandlesTheQueueWithoutIdling) {
  HookedForm* form = MakeMainForm();
  int idles = 0;
  App().OnIdle = [&](TObject*, bool&) { ++idles; };
  for (int i = 0; i < 5; ++i) PostMessageA(form->Handle(), kTestMessage, 0, 0);
  // One call has to work through all five messages and return by itself, without calling the idle
  // hook at the end.
  App().ProcessMessages();
  EXPECT_EQ(handled_, 5);
  EXPECT_EQ(idles, 0);
}

TEST_F(ApplicationLoopTest, IdleRunsInsideAModalLoop) {
  MakeMainForm();
  auto* dialog = Create<TForm>(&App());
  int idlesWhileModal = 0;
  App().OnIdle = [&](TObject*, bool& done) {
    // Only idle calls made while the dialog is modal count. The first sets the modal result, which
    // ends ShowModal and becomes its return value; a count of 1 shows that the loop noticed it
    // before idling again.
    if (dialog->Modal()) {
      ++idlesWhileModal;
      dialog->SetModalResult(mrRetry);
    }
    done = false;
  };
  EXPECT_EQ(dialog->ShowModal(), mrRetry);
  EXPECT_EQ(idlesWhileModal, 1);
  EXPECT_FALSE(dialog->Visible());
}

// Board and joystick threads post their events; the device-change thread sends and waits. Both reach
// the main form's WndProc override on the GUI thread while Run waits for messages.
class CrossThreadTest : public ApplicationLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CrossThreadTest, MessageFromAnotherThreadReachesTheOverriddenWndProc) {
  const bool sent = GetParam();
  HookedForm* form = MakeMainForm();
  App().SetShowMainForm(false);
  WPARAM receivedWParam = 0;
  LPARAM receivedLParam = 0;
  DWORD receivingThread = 0;
  // Replaces the hook from MakeMainForm, so handled_ plays no part here.
  form->OnMessage = [&](TMessage& m) {
    if (m.Msg != WM_USER + 3) return false;
    receivedWParam = m.WParam;
    receivedLParam = m.LParam;
    receivingThread = GetCurrentThreadId();
    // For a sent message this value travels back to the waiting thread as the return value of
    // SendMessageA.
    m.Result = 7;
    App().Terminate();
    return true;
  };
  // Read on the GUI thread before the other thread starts, so that thread uses only the plain
  // window handle and never the form object.
  const HWND window = form->Handle();
  LRESULT result = 0;
  std::thread other([&] {
    Sleep(50);  // let Run reach its wait
    if (sent) {
      result = SendMessageA(window, WM_USER + 3, 10000, MAKELPARAM(5, 1));
    } else {
      PostMessageA(window, WM_USER + 3, 10000, MAKELPARAM(5, 1));
    }
  });
  ArmSafetyTimer();
  App().Run();
  // The other thread writes result, so it must have finished before the value is read below.
  other.join();
  EXPECT_EQ(receivedWParam, 10000u);
  // MAKELPARAM(5, 1) puts 5 in the low word and 1 in the high word, 65541 in all, so both halves
  // are checked.
  EXPECT_EQ(receivedLParam, MAKELPARAM(5, 1));
  EXPECT_EQ(receivingThread, GetCurrentThreadId());
  // Posting brings no reply, so result keeps its initial 0 in that case.
  EXPECT_EQ(result, sent ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(PostedOrSent, CrossThreadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sent" : "Posted"; });

TEST_F(ApplicationLoopTest, ExceptionInAHandlerReachesOnExceptionAndTheLoopGoesOn) {
  HookedForm* form = MakeMainForm();
  std::vector<std::string> reported;
  TObject* reportedSender = nullptr;
  App().OnException = [&](TObject* sender, Exception& e) {
    reported.push_back(e.Message());
    reportedSender = sender;
  };
  PostMessageA(form->Handle(), kThrowMessage, 0, 0);
  // Queued behind the throwing message: it is counted only if the loop survives the exception.
  PostMessageA(form->Handle(), kTestMessage, 0, 0);
  App().ProcessMessages();
  EXPECT_EQ(reported, std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_EQ(reportedSender, form);
  EXPECT_EQ(handled_, 1);

  // Sent straight into the window procedure (no loop around it): still stopped there.
  EXPECT_EQ(SendMessageA(form->Handle(), kThrowMessage, 0, 0), 0);
  // The sent message adds a second report, so this path ends in the same OnException handler as
  // the posted one.
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(ApplicationLoopTest, ExceptionsFromTimersAndTheIdleHookAreHandledToo) {
  MakeMainForm();
  App().SetShowMainForm(false);
  std::vector<std::string> reported;
  App().OnException = [&](TObject*, Exception& e) {
    reported.push_back(e.Message());
    // Run ends only after both errors are in, whichever came first.
    if (reported.size() == 2) App().Terminate();
  };
  auto* timer = Create<TTimer>(&App());
  timer->SetInterval(10);
  timer->OnTimer = [timer](TObject*) {
    // Disabled before the throw; otherwise further ticks could report "timer failed" twice and end
    // the loop without the idle error.
    timer->SetEnabled(false);
    throw std::runtime_error("timer failed");
  };
  bool idleThrew = false;
  App().OnIdle = [&](TObject*, bool& done) {
    done = false;
    if (!idleThrew) {
      // Set before the throw, so later idle calls do not throw again.
      idleThrew = true;
      throw EInvalidOperation("idle failed");
    }
  };
  ArmSafetyTimer();
  App().Run();
  // Which comes first depends on how soon the timer is due.
  EXPECT_THAT(reported, ::testing::UnorderedElementsAre("idle failed", "timer failed"));
}

// A paint handler that throws is reported once; the window counts as painted and the loop goes on.
class FailingPaint : public testing::PaintedControl {
 public:
  using PaintedControl::PaintedControl;
  int Attempts = 0;

 protected:
  void Paint() override {
    // Counted before the throw, so a repeated paint would show up in Attempts.
    ++Attempts;
    throw EInvalidOperation("Canvas does not allow drawing");
  }
};

TEST_F(ApplicationLoopTest, FailingPaintIsReportedOnceAndTheLoopGoesOn) {
  HookedForm* form = MakeMainForm();
  auto* control = testing::MakeChild<FailingPaint>(form, form, Rect(0, 0, 50, 50));
  form->Show();
  std::vector<std::string> reported;
  App().OnException = [&](TObject*, Exception& e) { reported.push_back(e.Message()); };
  control->Invalidate();
  App().ProcessMessages();
  // Windows keeps generating WM_PAINT while a window has an update region. This second pass would
  // therefore paint and report again if the failed paint had left the region in place.
  App().ProcessMessages();
  EXPECT_EQ(control->Attempts, 1);
  EXPECT_EQ(reported, std::vector<std::string>{"Canvas does not allow drawing"});
  EXPECT_FALSE(GetUpdateRect(control->Handle(), nullptr, FALSE));
}

TEST_F(ApplicationLoopTest, WithoutOnExceptionTheMessageIsShownInAnErrorBox) {
  HookedForm* form = MakeMainForm();
  App().SetTitle("VDK-Trelvik");
  std::vector<MessageBoxRequest> asked;
  // Records the request and answers OK at once, so no real box blocks the test. The variable is
  // not read again, but it has to exist while the messages are processed.
  ServiceDouble<int(const MessageBoxRequest&)> boxes(ShowMessageBox, [&](const MessageBoxRequest& request) {
    asked.push_back(request);
    return IDOK;
  });
  PostMessageA(form->Handle(), kThrowMessage, 0, 0);
  PostMessageA(form->Handle(), kTestMessage, 0, 0);
  App().ProcessMessages();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "VDK-Trelvik");
  EXPECT_EQ(asked[0].Text, "'x' is not a valid integer value");
  EXPECT_EQ(asked[0].Buttons(), static_cast<UINT>(MB_OK));
  EXPECT_EQ(asked[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
  EXPECT_EQ(handled_, 1);
}

TEST_F(ApplicationLoopTest, MessageBoxGoesThroughTheScriptedService) {
  std::vector<MessageBoxRequest> asked;
  ServiceDouble<int(const MessageBoxRequest&)> boxes(ShowMessageBox, [&](const MessageBoxRequest& request) {
    asked.push_back(request);
    return IDCANCEL;
  });
  const int answer =
      App().MessageBox("Save Before Closing ?", "Changes Detected", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
  EXPECT_EQ(answer, IDCANCEL);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, "Save Before Closing ?");
  EXPECT_EQ(asked[0].Caption, "Changes Detected");
  EXPECT_EQ(asked[0].Buttons(), static_cast<UINT>(MB_YESNOCANCEL));
  EXPECT_EQ(asked[0].Icon(), static_cast<UINT>(MB_ICONQUESTION));
  // The default button is counted from 1, so MB_DEFBUTTON3 gives 3.
  EXPECT_EQ(asked[0].DefaultButton(), 3);
}

// Forms made in order; the first is the main form and is known as such (and through its reference)
// before its OnCreate runs; its window exists right after.
class OrderedForm : public TForm {
 public:
  explicit OrderedForm(TComponent* owner) : TForm(owner) {
    // Assigned in the constructor, so the handler can only run once construction has got this far.
    // It logs three states as they stand at that moment, for example "main referenced windowless".
    OnCreate = [this](TObject*) {
      Log().push_back(std::string(Application->MainForm() == this ? "main" : "second") +
                      (Reference() == this ? " referenced" : " unreferenced") +
                      (HandleAllocated() ? " windowed" : " windowless"));
    };
  }
  // The log and the reference are static and outlive each form, so a test must reset both before
  // it makes forms.
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  // Returns the pointer variable itself, so CreateForm can fill it and OnCreate can compare it
  // with this.
  static OrderedForm*& Reference() {
    static OrderedForm* reference = nullptr;
    return reference;
  }
};

TEST_F(ApplicationLoopTest, CreateFormSetsTheMainFormAndReferenceBeforeOnCreate) {
  OrderedForm::Log().clear();
  OrderedForm*& first = OrderedForm::Reference();
  first = nullptr;
  App().CreateForm(first);
  // Copied because the second CreateForm overwrites the same reference.
  OrderedForm* firstForm = first;
  EXPECT_TRUE(firstForm->HandleAllocated());
  App().CreateForm(first);
  EXPECT_EQ(App().MainForm(), firstForm);
  EXPECT_NE(first, firstForm);
  EXPECT_EQ(OrderedForm::Log(),
            (std::vector<std::string>{"main referenced windowless", "second referenced windowless"}));
}

TEST_F(ApplicationLoopTest, FailingOnCreateIsReportedAndTheFormStillExists) {
  std::vector<std::string> reported;
  App().OnException = [&](TObject*, Exception& e) { reported.push_back(e.Message()); };
  struct FailingForm : TForm {
    explicit FailingForm(TComponent* owner) : TForm(owner) {
      OnCreate = [this](TObject*) {
        ++steps;
        throw EFCreateError("Cannot create file \"CONFIG.INI\"");
      };
    }
    int steps = 0;
  };
  FailingForm* form = nullptr;
  App().CreateForm(form);
  ASSERT_NE(form, nullptr);
  // The handler ran once and was not tried again after it threw.
  EXPECT_EQ(form->steps, 1);
  EXPECT_EQ(reported, std::vector<std::string>{"Cannot create file \"CONFIG.INI\""});
  // A failed OnCreate does not cost the form its place as main form.
  EXPECT_EQ(App().MainForm(), form);
}

TEST_F(ApplicationLoopTest, ClosingTheMainFormEndsRun) {
  HookedForm* form = MakeMainForm();
  int destroyed = 0;
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  bool asked = false;
  form->OnCloseQuery = [&](TObject*, bool& canClose) {
    // The first WM_CLOSE finds asked false and is refused; the next idle call posts another, which
    // finds it true and is allowed. Run must therefore outlast one refused close.
    canClose = asked;  // refuse the first time
    asked = true;
  };
  App().OnIdle = [&](TObject*, bool& done) {
    done = false;
    PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
  };
  ArmSafetyTimer();
  App().Run();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(App().Terminated());
  EXPECT_EQ(destroyed, 0);  // the application frees its forms when it goes
}

TEST(ExceptionBoundary, WithoutAnApplicationTheMessageIsShownUnderTheProgramName) {
  // A plain test without the fixture, so no application is made here. This also stops the test if
  // an earlier one left its application behind.
  ASSERT_EQ(Application, nullptr);
  std::vector<MessageBoxRequest> asked;
  ServiceDouble<int(const MessageBoxRequest&)> boxes(ShowMessageBox, [&](const MessageBoxRequest& request) {
    asked.push_back(request);
    return IDOK;
  });
  try {
    throw std::runtime_error("lost");
  } catch (...) {
    // Only the sender is passed, so the call has to be made inside the catch block, where the
    // exception is still the current one.
    HandleException(nullptr);
  }
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, "lost");
  // This is the name of the test program, so renaming the executable means changing this text.
  EXPECT_EQ(asked[0].Caption, "framework_tests");
  EXPECT_EQ(asked[0].Icon(), static_cast<UINT>(MB_ICONSTOP));
}

}  // namespace
}  // namespace fw
