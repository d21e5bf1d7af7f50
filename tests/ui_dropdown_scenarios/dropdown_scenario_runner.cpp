#include "tests/ui_dropdown_scenarios/dropdown_scenario_runner.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/combo_box.h"
#include "framework/controls/edit.h"
#include "framework/forms/form.h"
#include "framework/rtl/clock.h"
#include "tests/support/control_clocks.h"
#include "framework/rtl/datetime.h"
#include "framework/rtl/exceptions.h"
#include "tests/support/real_keyboard.h"
#include "tests/support/action_shrink.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_aims.h"
#include "tests/ui_dropdown_scenarios/dropdown_scenario_controls.h"
#include "ui/dropdown/base/dropdown_bars.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/calculator/calculator_dropdown.h"
#include "ui/dropdown/date/vx_date_time_picker.h"
#include "ui/dropdown/simple/trackbar_dropdown.h"
#include "ui/dropdown/unicode/uni_edit_btn.h"
#include "ui/dropdown/watch/time_picker_dropdown.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace ui::dropdown_scenarios {
namespace {

constexpr const char* kRaised = "A scenario handler raised";
constexpr const char* kMaskRefusal = "Invalid input value: the text does not match the mask";
constexpr WORD kKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_BACK, VK_DELETE, VK_RETURN,
                          VK_ESCAPE, VK_F4, VK_TAB, VK_PRIOR, VK_NEXT};

int Pick(int share, int count) { return count <= 0 ? 0 : std::clamp(share, 0, 9999) * count / 10000; }

struct CheckFailed {
  std::string message;
};

class Run {
 public:
  Run(fw::TApplication& app, const Scenario& scenario) : app_(app), s_(scenario) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { TearDown(); }

  Outcome Go(int limit) {
    Outcome outcome;
    int current = -1;
    try {
      SetUp();
      Check("the set-up");
      const int count = limit < 0 ? static_cast<int>(s_.actions.size())
                                  : std::min(limit, static_cast<int>(s_.actions.size()));
      for (current = 0; current < count; ++current) {
        clock_.NextAction();
        Do(s_.actions[static_cast<size_t>(current)]);
        Settle();
        ++outcome.actionsDone;
        Trace(DescribeAction(s_.actions[static_cast<size_t>(current)]));
        Check(DescribeAction(s_.actions[static_cast<size_t>(current)]));
      }
      current = count;
      StillWorks();
    } catch (const CheckFailed& failure) {
      outcome.failed = true;
      outcome.action = current;
      outcome.message = failure.message;
    } catch (const std::exception& e) {
      outcome.failed = true;
      outcome.action = current;
      outcome.message = std::string("the run raised: ") + e.what();
    }
    outcome.raised = thrown_;
    outcome.checkedOpen = checkedOpen_;
    outcome.unchangedUsesChecked = unchangedUsesChecked_;
    outcome.reached = reached_;
    return outcome;
  }

 private:
  // ---- Set-up ---------------------------------------------------------------------------------------------
  void SetUp() {
    app_.OnException = [this](fw::TObject*, fw::Exception& e) {
      // The time picker's mask refuses, when the focus leaves, a text it cannot hold that was changed since
      // it was written (a program's "0" and any key typed after it): the user's message, by design.
      if (e.Message() == kRaised)
        ++seen_;
      else if (e.Message() != kMaskRefusal || s_.kind != Kind::TimePicker)
        stray_.push_back(e.Message());
    };
    form_ = fw::Create<fw::TForm>(&app_);
    form_->SetBounds(40, 40, 360, 200);
    other_ = fw::Create<fw::TEdit>(form_);
    other_->SetParent(form_);
    other_->SetBounds(20, 120, 150, 24);
    made_ = MakeScenarioControl(s_.kind, form_, [this](Handler handler) { Called(handler); });
    if (made_.window == nullptr) throw CheckFailed{"no such control"};
    control_ = made_.dropDown;
    window_ = made_.window;
    window_->SetBounds(20, 20, 200, 21);
    form_->Show();
    if (control_ == nullptr) {
      Program([this] { window_->SetFocus(); });
      Settle();
      return;
    }
    control_->SetEditorEnabled(s_.editorEnabled);
    if (s_.header) {
      control_->DropDownHeader()->SetVisible(true);
      for (const char* caption : {"One", "Two"}) control_->DropDownHeader()->Buttons()->Add()->SetCaption(caption);
    }
    if (s_.footer) {
      control_->DropDownFooter()->SetVisible(true);
      control_->DropDownFooter()->Buttons()->Add()->SetCaption("Keep");
      TFooterButton* close = control_->DropDownFooter()->Buttons()->Add();
      close->SetCaption("OK");
      close->SetModalResult(fw::mrOk);
    }
    const bool pickerReports = s_.kind != Kind::Plain && s_.kind != Kind::Calculator;
    control_->OnChange = [this, pickerReports](fw::TObject*) {
      seenByChanges_.push_back(StateSeen());
      Called(Handler::Change);
      if (!pickerReports) Called(Handler::Picker);
    };
    control_->OnBeforeDropDown = [this](fw::TObject*) { Called(Handler::BeforeDropDown); };
    // What the control holds as its pop-up opens, filled: a cancel gives it back.
    control_->OnDropDown = [this](fw::TObject*, bool&) {
      openingText_ = control_->Text();
      openingValue_ = ValueOf(made_);
      openingNumber_ = HeldValue();
      openUntouched_ = true;
      Called(Handler::DropDown);
    };
    control_->OnDropUp = [this](fw::TObject*, bool) { Called(Handler::DropUp); };
    control_->OnDropDownHeaderButtonClick = [this](fw::TObject*, int) { Called(Handler::HeaderButton); };
    control_->OnDropDownFooterButtonClick = [this](fw::TObject*, int) { Called(Handler::FooterButton); };
    control_->OnGetHeaderText = [this](fw::TObject*, std::string&) { Called(Handler::HeaderText); };
    Program([this] { control_->SetFocus(); });
    Settle();
  }

  void TearDown() {
    if (form_ == nullptr) return;
    raising_ = false;
    fw::TForm* form = form_;
    form_ = nullptr;
    control_ = nullptr;
    window_ = nullptr;
    try {
      form->Free();
    } catch (...) {
    }
    if (elsewhere_ != nullptr) {
      try {
        elsewhere_->Free();
      } catch (...) {
      }
      elsewhere_ = nullptr;
    }
    app_.OnException = nullptr;
  }

  // The scenario's handler raises on every n-th call.
  void Called(Handler handler) {
    if (handler == Handler::Picker && s_.kind == Kind::UniEditButton) ++buttonUses_;
    // The change events: the control's OnChange, and the track bar's report of its position.
    if (handler == Handler::Change || (handler == Handler::Picker && s_.kind == Kind::TrackBar)) ++changeEvents_;
    if (!raising_ || static_cast<int>(handler) != s_.raiseIn) return;
    if (++calls_ % std::max(1, s_.raiseEvery) != 0) return;
    ++thrown_;
    throw fw::Exception(kRaised);
  }

  // A call as a program makes it: the handler's exception comes out of it (and only that one).
  void Program(const std::function<void()>& call) {
    try {
      call();
    } catch (const fw::Exception& e) {
      if (e.Message() != kRaised) throw CheckFailed{"a program's call raised \"" + e.Message() + "\""};
      ++seen_;
    }
  }

  // ---- Doing ----------------------------------------------------------------------------------------------
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      app_.ProcessMessages();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    app_.ProcessMessages();
    // A hand the user set sweeps towards its time by a timer: it arrives within the action, on any machine.
    trelvik::testing::FinishSweeps([this] { app_.ProcessMessages(); });
  }

  HWND Focused() const {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : window_->Handle();
  }

  // A key as the user's keyboard gives it (through the system's input queue to the window with the focus, the
  // system keeping the key state), with Alt held around it when asked.
  void Press(WORD key, bool alt = false) {
    keyboard_.Press(key, alt ? trelvik::testing::kAltHeld : trelvik::testing::kNoKeyHeld);
  }

  // A click on the control's button: the drop-down's, the edit's button part, the date-time picker's arrow
  // (the right end of its window); F4 for a combo box.
  void ClickButton() {
    HWND target = nullptr;
    RECT r{};
    if (control_ != nullptr) {
      TDropDownEditButton* button = control_->Button();
      if (button != nullptr && button->HandleAllocated()) target = button->Handle();
    } else if (auto* edit = dynamic_cast<TAsgUniEditBtn*>(window_)) {
      TAsgEditButton* part = edit->ButtonPart();
      if (part != nullptr && part->HandleAllocated()) target = part->Handle();
    } else if (dynamic_cast<fw::TDateTimePicker*>(window_) != nullptr) {
      GetClientRect(window_->Handle(), &r);
      const LPARAM at = MAKELPARAM(r.right - 8, r.bottom / 2);
      PostMessageA(window_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(window_->Handle(), WM_LBUTTONUP, 0, at);
      app_.ProcessMessages();
      return;
    } else {
      Press(VK_F4);
      return;
    }
    if (target == nullptr) return;
    // The press activates the control's form first, as a real click does, which takes the activation from the
    // open pop-up.
    if (PopupShown()) {
      SetForegroundWindow(form_->Handle());
      SetActiveWindow(form_->Handle());
    }
    GetClientRect(target, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(target, WM_LBUTTONUP, 0, at);
    app_.ProcessMessages();
  }

  bool PopupShown() const {
    if (control_ == nullptr) return false;
    TDropDownForm* form = control_->DropDownForm();
    return form != nullptr && form->HandleAllocated() && IsWindowVisible(form->Handle());
  }

  // The open list shows a row to pick (a grid drop-down narrowed to no row shows none; the other lists always).
  bool ListShowsARow() const {
    auto* list = dynamic_cast<TCustomVxGridDropDown*>(control_);
    TVxColGrid* grid = list != nullptr ? list->GetGrid() : nullptr;
    return grid == nullptr || grid->RowCount() > grid->FixedRows();
  }

  // The program opens (closes) the pop-up: a drop-down's DropDown (CloseUp), a combo box's list.
  void ProgramOpens(bool open, bool cancel) {
    if (control_ != nullptr) {
      if (open) {
        control_->DropDown();
      } else {
        control_->CloseUp(cancel);
      }
    } else if (auto* combo = dynamic_cast<fw::TCustomComboBox*>(window_)) {
      combo->SetDroppedDown(open);
    } else if (auto* edit = dynamic_cast<TAsgUniEditBtn*>(window_); edit != nullptr && open) {
      edit->ButtonClick(edit);
    }
  }

  // The program writes the value: the text, or for the date-time picker a date and time drawn from the action.
  void ProgramWrites(const Action& a) {
    if (auto* date = dynamic_cast<TVxDateTimePicker*>(window_)) {
      date->SetDateTime(45000.0 + a.b / 100.0);
      return;
    }
    if (control_ != nullptr) {
      control_->SetText(a.text);
    } else {
      window_->SetText(a.text);
    }
  }

  // The pop-up, or a combo box's list, is shown.
  bool ListOpen() const {
    auto* combo = dynamic_cast<fw::TCustomComboBox*>(window_);
    auto* date = dynamic_cast<fw::TDateTimePicker*>(window_);
    return PopupShown() || (combo != nullptr && combo->HandleAllocated() && combo->DroppedDown()) ||
           (date != nullptr && date->DroppedDown());
  }

  void Do(const Action& a) {
    const bool shownBefore = PopupShown();
    const bool listBefore = ListOpen();
    const int buttonUsesBefore = buttonUses_;
    // The actions that close an open pop-up cancelled: Esc, and the activation of another window where the
    // pop-up cancels then (the program's CloseUp is told below).
    const bool deactivationCancels = shownBefore && control_->DropDownForm()->CancelOnDeactivate();
    const bool escape = (a.kind == Act::Close && Pick(a.a, 5) == 1) ||
                        (a.kind == Act::Key && kKeys[Pick(a.a, static_cast<int>(std::size(kKeys)))] == VK_ESCAPE);
    // A click on the other edit takes the focus from the open pop-up as another window's activation does.
    const bool clickAway = a.kind == Act::Leave && Pick(a.a, 3) == 2;
    // So does a click on the control's button (ClickButton), which then does not open it again.
    const bool buttonClick = (a.kind == Act::Close && Pick(a.a, 5) == 4) || (a.kind == Act::Open && Pick(a.a, 4) == 2);
    cancelAsked_ =
        shownBefore && (escape || ((a.kind == Act::Focus || clickAway || buttonClick) && deactivationCancels));
    // An action that may change the value of the open pop-up: any but opening, closing, a focus change and the
    // keys that close (Enter, Esc, F4).
    const WORD key = a.kind == Act::Key ? kKeys[Pick(a.a, static_cast<int>(std::size(kKeys)))] : 0;
    // Enter in the open memo is a line break.
    const bool enter = key == VK_RETURN || (a.kind == Act::Close && Pick(a.a, 5) == 0);
    // Tab closes the open pop-up keeping its value (but in the memo, which may take it as a character).
    const bool closingKey =
        ((key == VK_RETURN || key == VK_TAB) && s_.kind != Kind::Memo) || key == VK_ESCAPE || key == VK_F4;
    const bool mayChange =
        !(a.kind == Act::Open || a.kind == Act::Close || a.kind == Act::Focus || a.kind == Act::Leave || closingKey) ||
        (enter && s_.kind == Kind::Memo);
    // Enter is the calculator's "=": with an operation pending (a "-" typed into the closed calculator is its
    // subtraction) it finishes it, a change the user asked for, in the open pop-up and on the closed control.
    const bool finishesCalculation = enter && CalculationPending();
    if (shownBefore && (mayChange || finishesCalculation)) openUntouched_ = false;
    calculationAsked_ = finishesCalculation;
    if (finishesCalculation) calculationExpected_ = PendingResult();
    unchangedExitAsked_ = shownBefore && openUntouched_;
    // The closed control left by a key (Esc, Enter, Tab) or by the focus going elsewhere keeps what it holds,
    // but for the list drop-downs' Enter on a text the user typed, which takes the entry the text names.
    // The date-time picker holds digits typed into a field as an entry it shows in the field and takes into
    // its value (and its window text) only when the field is left: leaving then completes the user's typing.
    // The field is left by the focus going elsewhere, a key that moves or steps (a type-over's End and Home), a
    // pick, the wheel, a program's write, a new window or a hidden form; Enter, F4, Esc and the rest leave it as it
    // is (Esc neither drops nor takes the entry: the focus leaving later completes it). The field may be the
    // companion's, the time part (the open calendar's arrow keys move the focus there): the calendar's arrow
    // clicked then completes it.
    const bool movingKey = key == VK_LEFT || key == VK_RIGHT || key == VK_TAB || key == VK_UP || key == VK_DOWN ||
                           key == VK_HOME || key == VK_END || key == VK_PRIOR || key == VK_NEXT;
    const bool leavesField = (a.kind == Act::Focus && Pick(a.a, 3) != 1) || (a.kind == Act::Key && movingKey) ||
                             a.kind == Act::Leave || a.kind == Act::Pick || a.kind == Act::Wheel ||
                             a.kind == Act::SetText || a.kind == Act::Recreate || a.kind == Act::HideForm ||
                             a.kind == Act::TypeOver;
    const bool keepsField = !leavesField;
    // A type-over's End and Shift+Home leave the field as other moving keys do (End sets a date field to its last
    // value), then its digits open an entry of the field the keys stand in, as typing does.
    const bool digits = a.text.find_first_of("0123456789") != std::string::npos;
    const bool entryOpen = std::exchange(
        fieldEntryOpen_, s_.kind == Kind::DateTime && ((a.kind == Act::Type && (fieldEntryOpen_ || digits)) ||
                                                       (a.kind == Act::TypeOver && digits) ||
                                                       (keepsField && fieldEntryOpen_)));
    leftClosed_ = !listBefore && !entryOpen && !finishesCalculation &&
                  ((a.kind == Act::Key && (key == VK_ESCAPE || key == VK_RETURN || key == VK_TAB)) ||
                   (a.kind == Act::Focus && Pick(a.a, 3) != 1) || a.kind == Act::Leave);
    textBefore_ = window_->Text();
    valueBefore_ = HeldValue();
    // Enter on the closed list drop-downs takes the entry a text the user edited names (not one the program
    // wrote): the entry it may take, and whether the user's keys changed the text since the program wrote it.
    enterEntry_ = leftClosed_ && key == VK_RETURN && userEdited_ ? EntryEnterTakes(made_, textBefore_) : -2;
    thrownBefore_ = thrown_;
    if (a.kind == Act::Type || a.kind == Act::TypeOver || key == VK_BACK || key == VK_DELETE) {
      userEdited_ = true;
    } else if (a.kind == Act::SetText) {
      userEdited_ = false;
    }
    changeEventsBefore_ = changeEvents_;
    seenByChanges_.clear();
    stateBefore_ = control_ != nullptr ? StateSeen() : std::string();
    // One key, one click or one call of the program: a change of what the control holds is one change event,
    // raised once the new state is in place; none without a change.
    oneStepAsked_ = control_ != nullptr &&
                    (a.kind == Act::Key || a.kind == Act::Open || a.kind == Act::Close || a.kind == Act::SetText ||
                     a.kind == Act::Wheel || (a.kind == Act::Type && a.text.size() == 1));
    // An opening, a closing or a leaving that changes neither the text nor the value raises no change event.
    // (Not one that completes an entry typed into a field of the date-time picker, which is the user's change.)
    unchangedUse_ = !entryOpen && (a.kind == Act::Open || a.kind == Act::Close || a.kind == Act::Focus ||
                                   a.kind == Act::Leave || a.kind == Act::HideForm || key == VK_ESCAPE ||
                                   key == VK_F4 || key == VK_TAB || (key == VK_RETURN && s_.kind != Kind::Memo));
    sortKeptBefore_ = ValueASortKeeps(made_);
    // A text the program writes into the open control is no longer the one it opened with; nor is the control
    // the one it opened with once its window was made again.
    if (shownBefore && (a.kind == Act::SetText || a.kind == Act::Recreate)) openingChanged_ = true;
    switch (a.kind) {
      case Act::Open:
        switch (Pick(a.a, 4)) {
          case 0: Press(VK_F4); break;
          case 1: Press(VK_DOWN, true); break;
          case 2: ClickButton(); break;
          default: Program([this] { ProgramOpens(true, false); }); break;
        }
        break;
      case Act::Close:
        switch (Pick(a.a, 5)) {
          case 0: Press(VK_RETURN); break;
          case 1: Press(VK_ESCAPE); break;
          case 2: Press(VK_F4); break;
          case 3:
            cancelAsked_ = shownBefore && a.b % 2 == 1;
            Program([this, &a] { ProgramOpens(false, a.b % 2 == 1); });
            break;
          default: ClickButton(); break;
        }
        break;
      case Act::Type:
        NoteTyping(a.text);
        keyboard_.Type(a.text);
        if (typingChecked_) lookupTyped_ += a.text;
        break;
      case Act::TypeOver:
        Press(VK_END);
        keyboard_.Press(VK_HOME, trelvik::testing::kShiftHeld);
        // End and Home begin the look-up anew.
        lookupTyped_.clear();
        NoteTyping(a.text);
        keyboard_.Type(a.text);
        lookupTyped_ = a.text;
        break;
      case Act::Leave:
        switch (Pick(a.a, 3)) {
          case 0: Press(VK_TAB); break;
          case 1: keyboard_.Press(VK_TAB, trelvik::testing::kShiftHeld); break;
          default:
            Program([this] {
              RECT r{};
              GetClientRect(other_->Handle(), &r);
              const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
              PostMessageA(other_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
              PostMessageA(other_->Handle(), WM_LBUTTONUP, 0, at);
              app_.ProcessMessages();
            });
            break;
        }
        break;
      case Act::Key:
        NoteStep(key);
        Press(key);
        NoteLookupKey(key);
        break;
      case Act::Pick: {
        pickInList_ = PopupShown() && ListShowsARow();
        auto* list = dynamic_cast<TCustomVxGridDropDown*>(control_);
        TVxColGrid* grid = list != nullptr ? list->GetGrid() : nullptr;
        const int row = grid != nullptr ? grid->Row() : -1;
        const int steps = 1 + Pick(a.a, 4);
        for (int i = 0; i < steps; ++i) Press(a.b % 2 == 1 ? VK_RIGHT : VK_DOWN);
        // Steps that moved no row of a grid drop-down's list make the Enter an unchanged one: it keeps the
        // text, also one that names no row.
        if (grid != nullptr && grid->Row() == row && window_->Text() == openingText_) pickInList_ = false;
        Press(VK_RETURN);
        lookupTyped_.clear();
        break;
      }
      case Act::BarButton: {
        if (!PopupShown()) break;
        TDropDownForm* form = control_->DropDownForm();
        TDropDownBar* bar = Pick(a.a, 2) == 0 ? static_cast<TDropDownBar*>(form->Header()) : form->Footer();
        if (bar == nullptr || !bar->Visible() || bar->ButtonList().Count() == 0) break;
        TVxButton* button = bar->Button(Pick(a.b, bar->ButtonList().Count()));
        if (!button->HandleAllocated()) break;
        RECT r{};
        GetClientRect(button->Handle(), &r);
        const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
        PostMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(button->Handle(), WM_LBUTTONUP, 0, at);
        break;
      }
      case Act::Focus:
        switch (Pick(a.a, 3)) {
          case 0: Program([this] { other_->SetFocus(); }); break;
          case 1:
            SetForegroundWindow(form_->Handle());
            Program([this] { window_->SetFocus(); });
            break;
          default:
            if (elsewhere_ == nullptr) {
              elsewhere_ = fw::Create<fw::TForm>(&app_);
              elsewhere_->SetBounds(500, 400, 100, 80);
            }
            elsewhere_->Show();
            SetForegroundWindow(elsewhere_->Handle());
            SetActiveWindow(elsewhere_->Handle());
            break;
        }
        break;
      case Act::Recreate:
        Program([this] { window_->RecreateWnd(); });
        break;
      case Act::SetText:
        Program([this, &a] { ProgramWrites(a); });
        break;
      case Act::Wheel: {
        const HWND window = Focused();
        RECT r{};
        GetWindowRect(window, &r);
        const short notch = Pick(a.a, 2) == 0 ? WHEEL_DELTA : -WHEEL_DELTA;
        PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notch), MAKELPARAM(r.left + 4, r.top + 4));
        break;
      }
      case Act::Columns:
        if (Pick(a.a, 4) == 3) {
          ClickHeader(a);
        } else {
          Program([this, &a] { ProgramShowsColumns(a); });
        }
        break;
      case Act::HideForm: {
        Program([this] { form_->Hide(); });
        Settle();
        if (listBefore && ListOpen()) formHiddenOpen_ = true;
        if (listBefore) reached_.insert(std::string(KindName(s_.kind)) + ": its form hidden while dropped down");
        Program([this] { form_->Show(); });
        SetForegroundWindow(form_->Handle());
        Program([this] { window_->SetFocus(); });
        break;
      }
      case Act::Count:
        break;
    }
    Settle();
    // Which way closed the pop-up (or the combo box's list), and an opening after one.
    const bool listAfter = ListOpen();
    if (s_.kind == Kind::UniEditButton) {
      NoteButtonUse(a, key, buttonUses_ > buttonUsesBefore);
      return;
    }
    // A text the program wrote keeps the value the program set beside it, also when a cancel gives it back.
    if (a.kind == Act::SetText) programTexts_.insert(window_->Text());
    typedClosed_ = (a.kind == Act::Type || a.kind == Act::TypeOver) && !listBefore && !listAfter &&
                   control_ != nullptr && control_->EditorEnabled() && GetFocus() == control_->Handle();
    if (!listBefore && listAfter && !closedBy_.empty()) reached_.insert(OpenedAgainName(s_.kind, closedBy_));
    if (listBefore && !listAfter) {
      closedBy_ = ClosingWay(a, key);
      reached_.insert(ClosedAfterName(s_.kind, usedOpen_));
    }
    // What the user did in the open pop-up (or list) since it opened: the last typing or key.
    if (!listBefore && listAfter) usedOpen_ = "nothing";
    if (listBefore && listAfter && (a.kind == Act::Type || a.kind == Act::TypeOver)) usedOpen_ = "typed";
    if (listBefore && listAfter && a.kind == Act::Key) usedOpen_ = "a key";
  }

  // The user is about to type text: where it goes and what the edit held, for the checks of what landed. Typing
  // reaches the control's edit while it has the focus, and from the detail drop-down's open list (which hands
  // the characters to the edit); the controls whose edit filters or masks what is typed are not checked here.
  void NoteTyping(const std::string& text) {
    typed_ = true;
    typedText_ = text;
    typedBefore_ = window_->Text();
    typingChecked_ = false;
    if (control_ == nullptr || !control_->EditorEnabled() || text.empty()) return;
    const bool plainText =
        s_.kind == Kind::Plain || s_.kind == Kind::Detail || s_.kind == Kind::MultiColumn || s_.kind == Kind::Grid;
    const bool intoEdit = GetFocus() == control_->Handle() || (s_.kind == Kind::Detail && PopupShown());
    if (!plainText || !intoEdit) return;
    typingChecked_ = true;
    lookupBefore_ = lookupTyped_;
    typedSelStart_ = std::clamp(control_->SelStart(), 0, static_cast<int>(typedBefore_.size()));
    typedSelLength_ = std::clamp(control_->SelLength(), 0, static_cast<int>(typedBefore_.size()) - typedSelStart_);
  }

  // The characters a grid drop-down's look-up searches with (its look-up entry) after a key in its edit: Esc and
  // the moving keys begin it anew, Backspace leaves the text before the caret. The model keeps the characters
  // typed since (more of them, where it cannot tell, as TypedLanded tries each of their tails).
  void NoteLookupKey(WORD key) {
    if (key == VK_ESCAPE || (key >= VK_PRIOR && key <= VK_DOWN)) {
      lookupTyped_.clear();
    } else if (key == VK_BACK && control_ != nullptr && GetFocus() == control_->Handle()) {
      const std::string text = control_->Text();
      lookupTyped_ =
          text.substr(0, static_cast<size_t>(std::clamp(control_->SelStart(), 0, static_cast<int>(text.size()))));
    }
  }

  // The user is about to press Up or Down in the closed time picker's edit: the part under the caret is the one
  // the key steps.
  void NoteStep(WORD key) {
    stepChecked_ = false;
    auto* picker = dynamic_cast<TVxTimePickerDropDown*>(control_);
    if (picker == nullptr || (key != VK_UP && key != VK_DOWN) || PopupShown() || !picker->EditorEnabled() ||
        !picker->ShowSeconds() || GetFocus() != picker->Handle())
      return;
    int h = 0, m = 0, sec = 0;
    const std::string text = picker->Text();
    if (text.size() != 8 || !TVxTimePickerDropDown::ReadTimeText(text, h, m, sec) ||
        picker->FormatTime(h, m, sec) != text)
      return;
    std::uint16_t th = 0, tm = 0, ts = 0, tms = 0;
    fw::DecodeTime(picker->Time(), th, tm, ts, tms);
    if (th != h || tm != m || ts != sec) return;
    stepChecked_ = true;
    stepCaret_ = picker->SelStart();
    stepBefore_ = text;
  }

  // The edit with a button has no pop-up of its own: a use of its button (OnClickBtn, which a program answers
  // with its own window) is its opening, and the way the control is left after it (the focus elsewhere, a
  // key, a pick's keys, its form hidden) the closing the next use follows.
  void NoteButtonUse(const Action& a, WORD key, bool used) {
    if (used) {
      if (!closedBy_.empty()) reached_.insert(std::string(KindName(s_.kind)) + ": opened again after " + closedBy_);
      closedBy_.clear();
      buttonUsed_ = true;
      return;
    }
    const bool leaves = (a.kind == Act::Focus && Pick(a.a, 3) != 1) || a.kind == Act::HideForm ||
                        a.kind == Act::Leave || a.kind == Act::Pick || (a.kind == Act::Close && Pick(a.a, 5) != 3) ||
                        (a.kind == Act::Key && (key == VK_ESCAPE || key == VK_RETURN || key == VK_TAB));
    if (buttonUsed_ && leaves) {
      closedBy_ = ClosingWay(a, key);
      buttonUsed_ = false;
    }
  }

  static std::string ClosingWay(const Action& a, WORD key) {
    static const char* const kCloses[] = {"Enter", "Esc", "F4", "the program's CloseUp", "the button"};
    static const char* const kFocus[] = {"the focus to the other edit", "the focus to the control",
                                         "another form activated"};
    static const char* const kLeaves[] = {"Tab", "Shift+Tab", "a click on the other edit"};
    switch (a.kind) {
      case Act::Close:
        if (Pick(a.a, 5) == 3) return std::string(kCloses[3]) + (a.b % 2 == 1 ? " cancelling" : "");
        return kCloses[Pick(a.a, 5)];
      case Act::Focus: return kFocus[Pick(a.a, 3)];
      case Act::Leave: return kLeaves[Pick(a.a, 3)];
      case Act::Pick: return "a pick";
      case Act::HideForm: return "its form hidden";
      case Act::Key: return "the key " + std::to_string(key);
      default: return ActName(a.kind);
    }
  }

  // The user clicks the header of a shown column of the open grid drop-down's list, which sorts the rows by it:
  // the value and the text stay as they were.
  void ClickHeader(const Action& a) {
    auto* list = dynamic_cast<TCustomVxGridDropDown*>(control_);
    TVxColGrid* grid = list != nullptr ? list->GetGrid() : nullptr;
    if (grid == nullptr || !PopupShown() || !grid->HandleAllocated() || grid->ColCount() == 0) return;
    const fw::TRect header = grid->CellRect(Pick(a.b, grid->ColCount()), 0);
    if (header.Right <= header.Left) return;
    const LPARAM at = MAKELPARAM((header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2);
    PostMessageA(grid->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(grid->Handle(), WM_LBUTTONUP, 0, at);
    app_.ProcessMessages();
    sortAsked_ = true;
  }

  // The program hides or shows columns of a grid drop-down's list (the other controls have none).
  void ProgramShowsColumns(const Action& a) {
    auto* list = dynamic_cast<TCustomVxGridDropDown*>(control_);
    TVxColGrid* grid = list != nullptr ? list->GetGrid() : nullptr;
    if (grid == nullptr) return;
    const int column = Pick(a.b, grid->GetAllColCount());
    switch (Pick(a.a, 4)) {
      case 0: grid->HideColumn(column); break;
      case 1: grid->UnHideColumn(column); break;
      default: grid->UnHideColumnsAll(); break;
    }
  }

  // With TRELVIK_SCENARIO_TRACE set, each action's resulting state goes to standard output.
  void Trace(const std::string& what) const {
    static const bool on = GetEnvironmentVariableA("TRELVIK_SCENARIO_TRACE", nullptr, 0) > 0;
    if (!on) return;
    std::printf("TRACE %s: text \"%s\", %s, %s, %d change events\n", what.c_str(), window_->Text().c_str(),
                HeldValue().c_str(), ListOpen() ? "open" : "closed", changeEvents_);
  }

  // ---- Checking -------------------------------------------------------------------------------------------
  void Check(const std::string& after) {
    std::ostringstream problem;
    if (!stray_.empty()) problem << "an exception reached the application: \"" << stray_.front() << "\"";
    // An action whose handler raised lets one of its exceptions reach the application (or the program's call):
    // one raised while the control puts its state right after another is dropped, so the first goes on.
    if (problem.str().empty() && thrown_ > checkedThrown_ && seen_ == checkedSeen_)
      problem << "the handler raised " << thrown_ - checkedThrown_ << " times, the application saw none";
    if (problem.str().empty() && seen_ > thrown_)
      problem << "the handler raised " << thrown_ << " times, the application saw " << seen_;
    checkedThrown_ = thrown_;
    checkedSeen_ = seen_;
    if (problem.str().empty()) {
      if (!window_->HandleAllocated() || !IsWindow(window_->Handle())) problem << "the control has no window";
    }
    if (problem.str().empty()) Paints(problem);
    if (problem.str().empty() && control_ != nullptr && control_->DroppedDown() != PopupShown()) {
      problem << "the control answers " << (control_->DroppedDown() ? "dropped down" : "closed") << " while its pop-up "
              << (PopupShown() ? "is shown" : "is hidden");
    }
    if (PopupShown()) ++checkedOpen_;
    if (std::exchange(formHiddenOpen_, false) && problem.str().empty())
      problem << "the pop-up stayed open while its form was hidden";
    if (problem.str().empty()) NoChangeEventUnchanged(problem);
    if (problem.str().empty()) ChangeEventsFollowChanges(problem);
    if (problem.str().empty()) CancelPutBack(problem);
    if (problem.str().empty()) UnchangedKept(problem);
    if (std::exchange(sortAsked_, false) && problem.str().empty() && PopupShown()) SortKept(problem);
    if (std::exchange(pickInList_, false) && problem.str().empty() && !PopupShown()) CheckPickedText(made_, problem);
    if (std::exchange(typed_, false) && problem.str().empty()) CheckTypedText(made_, textBefore_, typedText_, problem);
    if (std::exchange(calculationAsked_, false) && problem.str().empty()) CalculationFinished(problem);
    if (std::exchange(typingChecked_, false) && problem.str().empty() && thrown_ == thrownBefore_) TypedLanded(problem);
    if (std::exchange(stepChecked_, false) && problem.str().empty() && thrown_ == thrownBefore_)
      StepTookTheField(problem);
    if (problem.str().empty() && !ListOpen()) ValueNamesTheText(problem);
    if (problem.str().empty()) TextAgrees(problem);
    if (problem.str().empty()) FocusSensible(problem);
    if (!problem.str().empty()) throw CheckFailed{problem.str() + " (after " + after + ")"};
  }

  // What was typed landed whole: the text is the edit's text with the selection replaced by it, the rest after
  // it kept or dropped, or completed by the control to an entry that begins with it (in the entry's letter
  // case, for the lists).
  void TypedLanded(std::ostringstream& problem) {
    const std::string text = control_->Text();
    const bool list = s_.kind != Kind::Plain;
    const auto same = [list](const std::string& a, const std::string& b) {
      return list ? Upper(a) == Upper(b) : a == b;
    };
    const std::string typed = typedBefore_.substr(0, static_cast<size_t>(typedSelStart_)) + typedText_;
    const std::string rest = typedBefore_.substr(static_cast<size_t>(typedSelStart_ + typedSelLength_));
    if (same(text, typed) || same(text, typed + rest)) return;
    const std::vector<std::string> entries = EntryTexts(made_);
    const auto begins = [](const std::string& entry, const std::string& start) {
      return entry.size() >= start.size() && Upper(entry).compare(0, start.size(), Upper(start)) == 0;
    };
    for (const std::string& entry : entries) {
      if (begins(entry, typed) && same(text, entry)) return;
    }
    // The grid drop-down looks each typed character up with those typed before it (its look-up entry, whatever
    // the caret): the first entry that begins with them is the text, its rest selected, which the characters
    // typed next replace.
    if (s_.kind == Kind::Grid) {
      for (size_t tail = 0; tail <= lookupBefore_.size(); ++tail) {
        for (size_t j = 1; j <= typedText_.size(); ++j) {
          const std::string sought = lookupBefore_.substr(tail) + typedText_.substr(0, j);
          for (const std::string& entry : entries) {
            if (begins(entry, sought) &&
                (same(text, entry) || same(text, entry.substr(0, sought.size()) + typedText_.substr(j))))
              return;
          }
        }
      }
    }
    problem << "typing \"" << typedText_ << "\" over \""
            << typedBefore_.substr(static_cast<size_t>(typedSelStart_), static_cast<size_t>(typedSelLength_))
            << "\" of \"" << typedBefore_ << "\" left the text \"" << text << "\", not what was typed";
  }

  // Up and Down stepped the part of the time under the caret, and no other.
  void StepTookTheField(std::ostringstream& problem) {
    const std::string text = control_->Text();
    const int field = stepCaret_ <= 2 ? 0 : stepCaret_ <= 5 ? 1 : 2;
    for (int part = 0; part < 3; ++part) {
      const bool changed =
          text.substr(static_cast<size_t>(3 * part), 2) != stepBefore_.substr(static_cast<size_t>(3 * part), 2);
      if (changed != (part == field)) {
        problem << "Up or Down with the caret at " << stepCaret_ << " of \"" << stepBefore_ << "\" left \"" << text
                << "\": the part under the caret is the one they step";
        return;
      }
    }
  }

  // The chosen entry of a closed list drop-down is the one its text names (but beside a text the program wrote,
  // which leaves the value as the program set it); after the user's typing the value follows the text: the
  // entry the text names, none when it names none. Told by the value's own entry (its row, over the program's
  // rows), not by the first entry of the text: two rows may share one.
  void ValueNamesTheText(std::ostringstream& problem) {
    const std::vector<std::string> entries = ValueTexts(made_);
    if (entries.empty() || programTexts_.count(window_->Text()) > 0) return;
    const int chosen = ChosenItem(made_);
    const std::string text = window_->Text();
    if (chosen >= 0 && chosen < static_cast<int>(entries.size()) &&
        Upper(entries[static_cast<size_t>(chosen)]) != Upper(text)) {
      problem << "the value " << chosen << " names \"" << entries[static_cast<size_t>(chosen)]
              << "\" while the text is \"" << text << "\"";
      return;
    }
    if (!std::exchange(typedClosed_, false) || thrown_ != thrownBefore_ || chosen >= 0) return;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (Upper(entries[i]) == Upper(text)) {
        problem << "the user's typing left the text \"" << text << "\" with no value, not " << i;
        return;
      }
    }
  }

  static std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  }

  // The control (and its open pop-up) paints into a bitmap without raising.
  void Paints(std::ostringstream& problem) {
    const int before = static_cast<int>(stray_.size());
    RedrawWindow(window_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (PopupShown())
      RedrawWindow(control_->DropDownForm()->Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, window_->Width(), window_->Height());
    const HGDIOBJ old = SelectObject(dc, bitmap);
    try {
      window_->PaintTo(dc, 0, 0);
    } catch (const std::exception& e) {
      problem << "painting into a bitmap raised \"" << e.what() << "\"";
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    if (problem.str().empty() && static_cast<int>(stray_.size()) != before)
      problem << "painting raised \"" << stray_.back() << "\"";
  }

  void TextAgrees(std::ostringstream& problem) {
    // The date-time picker's window text is the system's own rendering of its value.
    if (s_.kind == Kind::DateTime) return;
    char shown[512] = {};
    GetWindowTextA(window_->Handle(), shown, sizeof shown);
    const std::string text = window_->Text();
    if (text != shown) {
      problem << "the window shows \"" << shown << "\" while the control's text is \"" << text << "\"";
      return;
    }
    const bool textChanged = text != lastText_;
    lastText_ = text;
    CheckControlValue(made_, textChanged, problem);
  }

  // An opening, closing or leaving that left the text and the value as they were raised no change event.
  void NoChangeEventUnchanged(std::ostringstream& problem) {
    if (!std::exchange(unchangedUse_, false)) return;
    if (window_->Text() != textBefore_ || HeldValue() != valueBefore_) return;
    ++unchangedUsesChecked_;
    if (changeEvents_ != changeEventsBefore_) {
      problem << "a use that changed nothing (the text \"" << textBefore_ << "\", the " << valueBefore_ << ") raised "
              << changeEvents_ - changeEventsBefore_ << " change events";
    }
  }

  // The text and the value the control holds, as a change handler sees them.
  std::string StateSeen() const { return "the text \"" + control_->Text() + "\", the " + HeldValue(); }

  // Each change event saw a state other than the one before it (the action's start for the first): no event
  // without a change. After one step (a key, a click, a program's call) the events are the changes: one when
  // the control holds something else, the last of them seeing what it holds; none when it holds what it did.
  void ChangeEventsFollowChanges(std::ostringstream& problem) {
    if (control_ == nullptr) return;
    // The events checked here are done with: the next check (the end's closing, opening and Esc follow one
    // another without an action between them) starts from what the control holds now.
    const std::vector<std::string> seenByChanges = std::exchange(seenByChanges_, {});
    const std::string stateBefore = std::exchange(stateBefore_, StateSeen());
    if (thrown_ != thrownBefore_) return;
    std::string previous = stateBefore;
    for (const std::string& seen : seenByChanges) {
      if (seen == previous) {
        problem << "a change event saw " << seen << ", as the one before it (or the action's start) did";
        return;
      }
      previous = seen;
    }
    // The colour picker tells its choice and the memo its lines by events of their own (OnSelect, OnMemoChange).
    if (!std::exchange(oneStepAsked_, false) || s_.kind == Kind::Colour || s_.kind == Kind::Memo) return;
    const std::string now = StateSeen();
    const int events = static_cast<int>(seenByChanges.size());
    ++stepEventsChecked_;
    if (now == stateBefore && events != 0) {
      problem << "one step that left " << now << " as it was raised " << events << " change events";
    } else if (now != stateBefore && events != 1) {
      problem << "one step from " << stateBefore << " to " << now << " raised " << events << " change events";
    } else if (events == 1 && seenByChanges.back() != now) {
      problem << "the change event saw " << seenByChanges.back() << ", the step left " << now;
    }
  }

  // A pop-up closed cancelled (Esc, the program's CloseUp with Cancel, another window activated where that
  // cancels) gives the control back the value and the text it opened with.
  void CancelPutBack(std::ostringstream& problem) {
    const bool shown = PopupShown();
    const bool cancelled = std::exchange(cancelAsked_, false) && !shown && control_ != nullptr;
    if (cancelled && !std::exchange(openingChanged_, false)) {
      const std::string value = ValueOf(made_);
      if (value != openingValue_)
        problem << "a cancel left the " << value << ", the pop-up opened with the " << openingValue_;
      else if (control_->Text() != openingText_)
        problem << "a cancel left the text \"" << control_->Text() << "\", the pop-up opened with \"" << openingText_
                << "\"";
    }
    if (!shown) openingChanged_ = false;
  }

  // The value beside the text, for the controls whose edit holds a number: the calculator's is the number its
  // text names, the track bar's its position and its text, an empty one read as the position (leaving a number
  // edit writes the number in its format; an empty text the track bar's position).
  std::string HeldValue() const {
    if (auto* calculator = dynamic_cast<TVxCalculatorDropdown*>(control_))
      return "number " + std::to_string(calculator->GetFloatValue());
    if (dynamic_cast<TVxTrackBarDropDown*>(control_) != nullptr) {
      const std::string text = control_->Text();
      const auto* track = static_cast<TVxTrackBarDropDown*>(control_);
      return ValueOf(made_) + " with the text \"" + (text.empty() ? std::to_string(track->Position()) : text) + "\"";
    }
    return ValueOf(made_);
  }

  // The calculator holds an operation that its "=" finishes.
  bool CalculationPending() const {
    auto* calculator = dynamic_cast<TVxCalculatorDropdown*>(control_);
    return calculator != nullptr && calculator->PendingOperation() != TVxCalculatorDropdown::coNone;
  }

  // The text the calculator's "=" gives the pending operation: of the previous value and the number shown (an
  // empty text or "Error" read as 0), in the edit's format; "Error" for a division by zero, 0 for an overflow.
  std::string PendingResult() {
    auto* calculator = static_cast<TVxCalculatorDropdown*>(control_);
    const std::string text = calculator->Text();
    const double x = text.empty() || text == "Error" ? 0 : calculator->GetFloatValue();
    const double previous = calculator->PreviousValue();
    double result = x;
    switch (calculator->PendingOperation()) {
      case TVxCalculatorDropdown::coAdd: result = previous + x; break;
      case TVxCalculatorDropdown::coSubtract: result = previous - x; break;
      case TVxCalculatorDropdown::coMultiply: result = previous * x; break;
      case TVxCalculatorDropdown::coDivide:
        if (x == 0) return "Error";
        result = previous / x;
        break;
      case TVxCalculatorDropdown::coNone: break;
    }
    std::ostringstream shown;
    shown.setf(std::ios::fixed);
    shown.precision(calculator->Precision());
    shown << (std::isfinite(result) ? result : 0.0);
    // A result that shows as zero shows no sign (a negative number times zero, a small negative rounded away).
    std::string resultText = shown.str();
    if (resultText.starts_with('-') && resultText.find_first_not_of("0.,", 1) == std::string::npos) {
      resultText.erase(0, 1);
    }
    return resultText;
  }

  // Enter finished the calculator's pending operation (none is pending after it): the edit shows its result.
  void CalculationFinished(std::ostringstream& problem) {
    auto* calculator = static_cast<TVxCalculatorDropdown*>(control_);
    if (calculator->PendingOperation() != TVxCalculatorDropdown::coNone) return;
    if (calculator->Text() != calculationExpected_)
      problem << "Enter finished the calculation with \"" << calculator->Text() << "\", not \"" << calculationExpected_
              << "\"";
  }

  // The control's edit holds a number that leaving it writes in its format: HeldValue compares it.
  bool HoldsANumber() const {
    return dynamic_cast<TVxCalculatorDropdown*>(control_) != nullptr ||
           dynamic_cast<TVxTrackBarDropDown*>(control_) != nullptr;
  }

  // The open pop-up closed without a change since it opened (not cancelled: an unchanged Enter, F4, the
  // button, the program's CloseUp, a click elsewhere), or the closed control left by a key or the focus going
  // elsewhere: the value and the text are those held before.
  void UnchangedKept(std::ostringstream& problem) {
    const bool shown = PopupShown();
    const bool closedUnchanged = std::exchange(unchangedExitAsked_, false) && !shown && control_ != nullptr;
    const bool left = std::exchange(leftClosed_, false) && !ListOpen();
    if (closedUnchanged && HoldsANumber()) {
      // The value is the number: the closing writes it in its format.
      const std::string number = HeldValue();
      if (number != openingNumber_)
        problem << "an unchanged closing left the " << number << ", the pop-up opened with the " << openingNumber_;
    } else if (closedUnchanged) {
      const std::string value = ValueOf(made_);
      if (value != openingValue_)
        problem << "an unchanged closing left the " << value << ", the pop-up opened with the " << openingValue_;
      else if (control_->Text() != openingText_)
        problem << "an unchanged closing left the text \"" << control_->Text() << "\", the pop-up opened with \""
                << openingText_ << "\"";
    } else if (left && s_.kind == Kind::TimePicker && window_->Text() != textBefore_) {
      TypedTimeFinished(problem);
    } else if (left && TookTypedEntry()) {
      const std::string shown = ChosenEntryText(made_, enterEntry_);
      if (window_->Text() != shown)
        problem << "Enter took the item " << enterEntry_ << " the typed text \"" << textBefore_
                << "\" names and left the text \"" << window_->Text() << "\", not its \"" << shown << "\"";
      else if (changeEvents_ - changeEventsBefore_ != 1)
        problem << "Enter took the item " << enterEntry_ << " the typed text \"" << textBefore_ << "\" names with "
                << changeEvents_ - changeEventsBefore_ << " change events";
    } else if (left) {
      const std::string value = HeldValue();
      const bool numberKept = HoldsANumber();
      if (value != valueBefore_)
        problem << "leaving the closed control changed the " << valueBefore_ << " to the " << value;
      else if (!numberKept && window_->Text() != textBefore_)
        problem << "leaving the closed control changed the text \"" << textBefore_ << "\" to \"" << window_->Text()
                << "\"";
    }
  }

  // Enter on the closed control chose the entry the user's text names, and changed the value or the text (to
  // the entry's own): that is its leaving, not a change of what it held.
  bool TookTypedEntry() const {
    return enterEntry_ >= 0 && ChosenItem(made_) == enterEntry_ &&
           (HeldValue() != valueBefore_ || window_->Text() != textBefore_);
  }

  // Leaving the time picker finishes what was typed into it: a time typed in part becomes the value, the
  // text its full form; digits that name no time give way to the value's text, the value kept.
  void TypedTimeFinished(std::ostringstream& problem) {
    auto* picker = static_cast<TVxTimePickerDropDown*>(control_);
    int h = 0, m = 0, sec = 0;
    const bool names = TVxTimePickerDropDown::ReadTimeText(textBefore_, h, m, sec);
    std::uint16_t th = 0, tm = 0, ts = 0, tms = 0;
    fw::DecodeTime(picker->Time(), th, tm, ts, tms);
    const std::string full = picker->FormatTime(th, tm, ts);
    if (picker->Text() != full) {
      problem << "leaving the time picker changed the text \"" << textBefore_ << "\" to \"" << picker->Text()
              << "\", not to its time's \"" << full << "\"";
    } else if (names ? (th != h || tm != m || ts != sec) : HeldValue() != valueBefore_) {
      problem << "leaving the time picker with the text \"" << textBefore_ << "\" changed the " << valueBefore_
              << " to the " << HeldValue();
    }
  }

  // A header click's sort moves rows, not the value: the value (the program's row it names, wherever the sort
  // took it) and the text are those before it.
  void SortKept(std::ostringstream& problem) {
    const std::string value = ValueASortKeeps(made_);
    if (value != sortKeptBefore_)
      problem << "a header click's sort changed the " << sortKeptBefore_ << " to the " << value;
    else if (window_->Text() != textBefore_)
      problem << "a header click's sort changed the text \"" << textBefore_ << "\" to \"" << window_->Text() << "\"";
  }

  // The focus is on the drop-down, the other edit, a window of the shown pop-up, or outside the form.
  void FocusSensible(std::ostringstream& problem) {
    const HWND focus = GetFocus();
    if (focus == nullptr) return;
    if (!IsWindow(focus)) {
      problem << "the focus is on a window that is gone";
      return;
    }
    TDropDownForm* popup = control_ != nullptr ? control_->DropDownForm() : nullptr;
    const bool inPopup =
        popup != nullptr && popup->HandleAllocated() && (focus == popup->Handle() || IsChild(popup->Handle(), focus));
    if (inPopup && !PopupShown()) problem << "the focus is in the hidden pop-up";
    if (!IsWindowVisible(focus)) problem << "the focus is on a hidden window";
  }

  // With no handler raising, the control still opens and closes from its keys and its program calls.
  void StillWorks() {
    raising_ = false;
    const std::string label = "the end: ";
    if (PopupShown()) control_->CloseUp(true);
    Settle();
    Check(label + "closing");
    if (control_ == nullptr) {
      // Still takes the focus and a written text.
      SetForegroundWindow(form_->Handle());
      window_->SetFocus();
      Settle();
      Check(label + "focus");
      return;
    }
    if (!control_->Enabled() || control_->ReadOnly()) return;
    SetForegroundWindow(form_->Handle());
    control_->SetFocus();
    Settle();
    // The reopening guard after a close by deactivation is over: the clock reads past it (its own tests are the
    // drop-down's), so the run waits for nothing.
    clock_.Advance(TDropDownForm::kReopenGuardMs + 1);
    control_->DropDown();
    Settle();
    Check(label + "opening");
    if (!control_->DroppedDown()) throw CheckFailed{"the control no longer opens"};
    Press(VK_ESCAPE);
    Settle();
    Check(label + "Esc");
    if (control_->DroppedDown()) throw CheckFailed{"Esc no longer closes the pop-up"};
  }

  fw::TApplication& app_;
  const Scenario& s_;
  // The controls' clock: the time of day stands still, the ticks move between the actions only.
  trelvik::testing::ScenarioClock clock_;
  fw::TForm* form_ = nullptr;
  fw::TForm* elsewhere_ = nullptr;
  fw::TEdit* other_ = nullptr;
  ScenarioControl made_;
  TVxCustomDropDown* control_ = nullptr;  // the control when it is a drop-down
  fw::TWinControl* window_ = nullptr;
  bool raising_ = true;
  int calls_ = 0;
  int thrown_ = 0;
  int seen_ = 0;
  int checkedOpen_ = 0;
  int checkedThrown_ = 0;
  int checkedSeen_ = 0;
  std::string lastText_;
  bool cancelAsked_ = false;  // the action closed the open pop-up cancelled
  bool pickInList_ = false;  // the action was a pick in the open list
  bool typed_ = false;       // the action typed characters
  bool calculationAsked_ = false;    // the action was Enter, the calculator's "=", with an operation pending
  std::string calculationExpected_;  // ... and the text its result shows
  std::string typedText_;    // the characters it typed
  // What the edit held and selected as the typing began, when what lands is checked (TypedLanded); whether the
  // typing was into the closed control (the value then follows the text); the handler's raises before the action.
  std::string typedBefore_;
  int typedSelStart_ = 0;
  int typedSelLength_ = 0;
  bool typingChecked_ = false;
  // The characters typed into the edit since its look-up entry began anew (NoteLookupKey), and those of them
  // before the typing under way.
  std::string lookupTyped_;
  std::string lookupBefore_;
  bool typedClosed_ = false;
  std::set<std::string> programTexts_;  // the texts the program wrote
  int thrownBefore_ = 0;
  // Up or Down pressed in the closed time picker: the caret and the text before it (StepTookTheField).
  bool stepChecked_ = false;
  int stepCaret_ = 0;
  std::string stepBefore_;
  trelvik::testing::RealKeyboard keyboard_{app_};
  // The text and the value the control held as its pop-up last opened, and whether a program's write or a new
  // window changed it while it was open.
  std::string openingText_;
  std::string openingValue_;
  std::string openingNumber_;
  bool openingChanged_ = false;
  // Nothing that may change the value was done since the pop-up opened; the action closes it so; the action
  // leaves the closed control, which held this text and value before it.
  bool openUntouched_ = false;
  bool unchangedExitAsked_ = false;
  bool leftClosed_ = false;
  bool userEdited_ = false;  // the user's keys edited the text since the program last wrote it
  int enterEntry_ = -2;      // the entry Enter on the closed control may take (EntryEnterTakes), -2 none
  bool fieldEntryOpen_ = false;  // digits typed into the date-time picker's field wait for the field to be left
  bool sortAsked_ = false;  // the action clicked a header of the open list
  std::string textBefore_;
  std::string valueBefore_;
  std::string sortKeptBefore_;
  std::vector<std::string> stray_;
  int changeEvents_ = 0;        // the change events raised so far
  int changeEventsBefore_ = 0;  // ... before the action under way
  std::vector<std::string> seenByChanges_;  // what each change event of the action under way saw
  std::string stateBefore_;                 // ... and what the control held before it
  bool oneStepAsked_ = false;               // the action is one key, one click or one program's call
  int stepEventsChecked_ = 0;
  bool unchangedUse_ = false;   // the action opens, closes or leaves: unchanged, it raises no change event
  int unchangedUsesChecked_ = 0;
  bool formHiddenOpen_ = false;  // the pop-up stayed shown while its form was hidden
  std::string closedBy_;         // the way the pop-up was last closed
  std::string usedOpen_ = "nothing";  // what the user did in the open pop-up (dropdown_scenario_aims.h)
  int buttonUses_ = 0;           // the edit with a button's OnClickBtn calls
  bool buttonUsed_ = false;      // ... one since the control was last left
  std::set<std::string> reached_;
};

}  // namespace

Outcome RunScenario(fw::TApplication& app, const Scenario& scenario, int limit) {
  Run run(app, scenario);
  return run.Go(limit);
}

Scenario ShrinkScenario(fw::TApplication& app, const Scenario& failed, int budgetRuns, const std::string& journal,
                        trelvik::testing::HangWatch* watch) {
  return trelvik::testing::ShrinkScenarioActions(
      failed, budgetRuns, [&app](const Scenario& trial) { return RunScenario(app, trial); }, journal, watch);
}

}  // namespace ui::dropdown_scenarios
