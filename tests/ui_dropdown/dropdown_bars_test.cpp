// The pop-up's header and footer bars and their buttons: the buttons made from the drop-down's items and
// lined up, the caption that stops before them, the borders, the footer buttons' modal results and the
// size grip; the button's face by state, its keys and its un-hot timer; the bars' button list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/classes/list.h"
#include "framework/rtl/exceptions.h"
#include "framework/services/cursorpos.h"
#include "tests/ui_dropdown/popup_test_support.h"
#include "ui/dropdown/base/dropdown_drawing.h"

namespace ui::testing {
namespace {

using DropDownBarsTest = PopupTest;

// Black pixels of the bar's own painting (no child windows) in the columns [from, to).
int BlackPixels(TDropDownBar* bar, int from, int to) {
  // The bitmap has the bar's own size, and handing its DC over with WM_PAINT makes the bar paint
  // there instead of on the screen. The white fill comes first so that pixels the bar leaves alone
  // do not count as black.
  MemoryBitmap bitmap(bar->Width(), bar->Height());
  bitmap.Fill(fw::clWhite);
  bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.DC()));
  return bitmap.Count(RECT{from, 0, to, bar->Height()}, fw::clBlack);
}

// A plain white bar without border, so only the caption paints black.
void PlainBar(TBarAppearance* a) {
  // With the second colour and the border set to clNone the face is one flat white, so a pixel
  // test at any free spot has a known answer. Tests that look at the border set its colour again
  // after this call.
  a->SetColor(fw::clWhite);
  a->SetColorTo(fw::clNone);
  a->SetBorderColor(fw::clNone);
  a->Font()->SetColor(fw::clBlack);
}

// The buttons are packed from the right edge inwards, item 0 outermost. In the 200-pixel header
// the area ends at 198, so widths 20, 30 and 40 give the left edges 178, 148 and 108.
TEST_F(DropDownBarsTest, HeaderButtonsLineUpFromTheRightAndTheCaptionStopsBeforeThem) {
  auto* picker = MakePicker();
  picker->SetDropDownWidth(202);  // a 200-pixel header inside the 1-pixel border
  THeaderAppearance* header = picker->DropDownHeader();
  PlainBar(header);
  // Far wider than the header, so without a limit the text would run on underneath the buttons.
  header->SetCaption("W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W");
  for (int width : {20, 30, 40}) header->Buttons()->Add()->SetWidth(width);
  // Taller than the button area on purpose: it must come out cut to 17, while the other two keep
  // their own height.
  header->Buttons()->Items(2)->SetHeight(40);
  TDropDownForm* form = Open(picker);
  TVxHeader* bar = form->Header();
  ASSERT_NE(bar, nullptr);
  // The spans below hold for exactly this width, and Button(i) needs three entries, hence the
  // asserts before the loop.
  ASSERT_EQ(bar->Width(), 200);
  ASSERT_EQ(bar->ButtonList().Count(), 3);
  struct Span {
    int left, right;
  };
  const Span expected[] = {{178, 198}, {148, 178}, {108, 148}};
  // The top follows from the area's bottom at 19 (22 less 3). The cut button of height 17 would
  // centre at (19 - 17) / 2 = 1, which is raised to the area's top at 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar->Button(i)->Left(), expected[i].left) << i;
    EXPECT_EQ(bar->Button(i)->Left() + bar->Button(i)->Width(), expected[i].right) << i;
    // Centred on the area's bottom, never above its top.
    EXPECT_EQ(bar->Button(i)->Top(), std::max(2, (19 - bar->Button(i)->Height()) / 2)) << i;
    EXPECT_EQ(bar->Button(i)->Tag(), i);
    EXPECT_EQ(bar->Button(i)->Appearance(), picker->ButtonAppearance());
  }
  // The tall item is cut to the button area (22 - 2 - 3).
  EXPECT_EQ(bar->Button(2)->Height(), 17);
  // The leftmost button starts at 108 and the caption has to end two pixels before it, at 106. The
  // buttons are child windows and are not part of this painting, so black found from 106 on could
  // come from the caption alone.
  EXPECT_GT(BlackPixels(bar, 0, 106), 0);
  EXPECT_EQ(BlackPixels(bar, 106, 200), 0);

  // From the left the first button starts at the area's left edge.
  picker->CloseUp(false);
  // The alignment changes while the pop-up is closed and takes effect at the next opening. The old
  // bar pointer is used again afterwards, so this also relies on the pop-up keeping its header
  // between two openings. Lefts are now running sums: 2, 2 + 20 = 22, 22 + 30 = 52.
  header->SetButtonAlignment(baLeft);
  Open(picker);
  EXPECT_EQ(bar->Button(0)->Left(), 2);
  EXPECT_EQ(bar->Button(1)->Left(), 22);
  EXPECT_EQ(bar->Button(2)->Left(), 52);
}

TEST_F(DropDownBarsTest, HeaderBordersAndWhatTheEventsReplace) {
  struct Case {
    const char* name;
    fw::TColor popupBorder;
    bool outerLines;
  };
  // The header draws its outer lines only when the pop-up has no border of its own; the two cases
  // differ in nothing but that colour.
  for (const Case& c : {Case{"popup with border", fw::clNavy, false}, Case{"popup without", fw::clNone, true}}) {
    SCOPED_TRACE(c.name);
    auto* picker = MakePicker();
    picker->SetDropDownBorderColor(c.popupBorder);
    THeaderAppearance* header = picker->DropDownHeader();
    PlainBar(header);
    // Has to follow PlainBar, which sets the border to clNone.
    header->SetBorderColor(fw::clRed);
    TVxHeader* bar = Open(picker)->Header();
    MemoryBitmap bitmap(bar->Width(), bar->Height());
    bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.DC()));
    const int w = bar->Width();
    const int h = bar->Height();
    EXPECT_EQ(bitmap.Pixel(w / 2, h - 1), fw::clRed);  // the line against the picker, always
    // Without a pop-up border the outer lines follow, and the light frame (a fifth of the border colour on
    // white) is drawn over them along the top and the left and above the bottom line.
    const fw::TColor light = c.outerLines ? dropdown::BlendColor(fw::clRed, fw::clWhite, 20) : fw::clWhite;
    // The three points lie on the top row, the left column and the row just above the bottom line.
    // With a pop-up border they show the bar's plain white, so one expected colour serves both
    // cases.
    EXPECT_EQ(bitmap.Pixel(w / 2, 0), light);
    EXPECT_EQ(bitmap.Pixel(0, h / 2), light);
    EXPECT_EQ(bitmap.Pixel(w / 2, h - 2), light);
    EXPECT_EQ(bitmap.Pixel(w / 2, h / 2), fw::clWhite);
  }

  auto* picker = MakePicker();
  PlainBar(picker->DropDownHeader());
  picker->DropDownHeader()->SetCaption("Caption");
  // The handler gets the caption by reference and may rewrite it; emptied, it leaves a plain white
  // bar with no black pixel.
  picker->OnGetHeaderText = [](fw::TObject*, std::string& Text) { Text.clear(); };
  TVxHeader* bar = Open(picker)->Header();
  EXPECT_EQ(BlackPixels(bar, 0, bar->Width()), 0);
  picker->CloseUp(false);
  // A background event paints instead of everything.
  int drawn = 0;
  // The text handler is taken away again so that "Caption" would be painted if the drawing event
  // did not replace it. Without this the zero count below would prove nothing.
  picker->OnGetHeaderText = nullptr;
  // The handler paints nothing itself, so whatever black turned up would come from the bar's
  // default drawing. The bar is the sender here, not the picker.
  picker->OnDrawHeader = [&](fw::TObject* Sender, fw::TCanvas*, fw::TRect R) {
    EXPECT_EQ(Sender, bar);
    EXPECT_EQ(R.Width(), bar->Width());
    ++drawn;
  };
  Open(picker);
  EXPECT_EQ(BlackPixels(bar, 0, bar->Width()), 0);
  EXPECT_GT(drawn, 0);
}

TEST_F(DropDownBarsTest, FooterButtonsCloseByModalResultBeforeTheFooterEvent) {
  struct Case {
    fw::TModalResult result;
    bool closes;
    bool cancelled;
  };
  // mrOk and mrYes close and accept, mrCancel and mrNo close and cancel, and mrNone and mrRetry
  // leave the pop-up open.
  const Case cases[] = {{fw::mrNone, false, false}, {fw::mrRetry, false, false}, {fw::mrOk, true, false},
                        {fw::mrCancel, true, true},  {fw::mrNo, true, true},       {fw::mrYes, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    auto* picker = MakePicker();
    picker->SetText("old");
    // A first button without a result moves the tested one to index 1, so the reported index
    // cannot pass by being a default 0.
    picker->DropDownFooter()->Buttons()->Add()->SetCaption("Other");
    picker->DropDownFooter()->Buttons()->Add()->SetModalResult(c.result);
    // One list for both events, because their order is part of what is checked.
    std::vector<std::string> events;
    picker->OnDropUp = [&](fw::TObject*, bool Cancelled) { events.push_back(Cancelled ? "cancel" : "accept"); };
    picker->OnDropDownFooterButtonClick = [&](fw::TObject* Sender, int Index) {
      EXPECT_EQ(Sender, picker);
      events.push_back("footer " + std::to_string(Index));
    };
    TDropDownForm* form = Open(picker);
    // Changes the text behind the open pop-up, so that the outcome shows in it: accepting keeps
    // "new", cancelling brings back "old" from before the opening.
    SetWindowTextA(picker->Handle(), "new");
    TVxButton* button = form->Footer()->Button(1);
    EXPECT_EQ(button->DropDown(), picker);
    PostClick(button);
    // For mrOk this gives "accept", "footer 1"; for mrRetry just "footer 1". The footer event
    // therefore comes with each result, and after the close when there is one.
    std::vector<std::string> expected;
    if (c.closes) expected.push_back(c.cancelled ? "cancel" : "accept");
    expected.push_back("footer 1");
    EXPECT_EQ(events, expected);
    EXPECT_EQ(picker->DroppedDown(), !c.closes);
    EXPECT_EQ(picker->Text(), c.cancelled ? "old" : "new");
    // The form holds the button's result even when that result did not close it.
    EXPECT_EQ(form->ModalResult(), c.result);
    // Both handlers refer to this round's event list. They are detached before CloseUp, which in
    // the cases still open would otherwise report one more drop-up, and before the list goes out
    // of scope.
    picker->OnDropUp = nullptr;
    picker->OnDropDownFooterButtonClick = nullptr;
    picker->CloseUp(false);
  }
}

// Enter takes a shorter way than a mouse click: the modal result closes the pop-up, but neither
// the button's OnClick nor the picker's footer event runs.
TEST_F(DropDownBarsTest, EnterOnAFocusedFooterButtonClosesWithoutItsEvents) {
  auto* picker = MakePicker();
  picker->DropDownFooter()->Buttons()->Add()->SetModalResult(fw::mrOk);
  int footerEvents = 0;
  picker->OnDropDownFooterButtonClick = [&](fw::TObject*, int) { ++footerEvents; };
  TDropDownForm* form = Open(picker);
  TVxButton* button = form->Footer()->Button(0);
  int clicks = 0;
  button->OnClick = [&](fw::TObject*) { ++clicks; };
  button->SetFocus();
  // Perform delivers the key straight to the button, so the result can be checked without pumping
  // messages. No key-up follows, and the button is still in its Down state at the end.
  button->Perform(WM_KEYDOWN, VK_RETURN);
  EXPECT_FALSE(picker->DroppedDown());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(footerEvents, 0);
  EXPECT_EQ(button->State(), TVxButton::TState::Down);
}

TEST_F(DropDownBarsTest, TheHeaderButtonsClickReportsItsIndexAndTheAcceleratorClicksToo) {
  auto* picker = MakePicker();
  picker->DropDownHeader()->Buttons()->Add()->SetCaption("&First");
  picker->DropDownHeader()->Buttons()->Add()->SetCaption("&Second");
  std::vector<int> clicked;
  picker->OnDropDownHeaderButtonClick = [&](fw::TObject*, int Index) { clicked.push_back(Index); };
  TVxHeader* bar = Open(picker)->Header();
  PostClick(bar->Button(0));
  // The second button is asked about both letters. 'f' belongs to its neighbour, so it answers 0
  // and clicks nothing; 's' matches "&Second" regardless of case, answers 1 and reports index 1.
  // Together with the posted click on button 0 this makes the list 0, 1.
  EXPECT_EQ(bar->Button(1)->Perform(fw::CM_DIALOGCHAR, 'f'), 0);
  EXPECT_EQ(bar->Button(1)->Perform(fw::CM_DIALOGCHAR, 's'), 1);
  EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
  EXPECT_TRUE(picker->DroppedDown());  // header buttons close nothing
}

TEST_F(DropDownBarsTest, AClickHandlerThatChangesTheButtonsRebuildsTheBarOnceTheClickHasReturned) {
  struct Case {
    const char* name;
    std::function<void(TVxCustomDropDown*, TBarButton*)> change;
    std::function<void(TVxHeader*)> check;
  };
  // Each case pairs a change made from inside the click handler with the sign of it in the bar.
  // The caption toggles rather than being set, so a handler that ran twice would end on "Off"
  // again.
  const Case cases[] = {
      {"its own caption",
       [](TVxCustomDropDown*, TBarButton* item) { item->SetCaption(item->Caption() == "Off" ? "On" : "Off"); },
       [](TVxHeader* bar) { EXPECT_EQ(bar->Button(0)->Caption(), "On"); }},
      {"enabled", [](TVxCustomDropDown*, TBarButton* item) { item->SetEnabled(false); },
       [](TVxHeader* bar) { EXPECT_FALSE(bar->Button(0)->Enabled()); }},
      {"width", [](TVxCustomDropDown*, TBarButton* item) { item->SetWidth(57); },
       [](TVxHeader* bar) { EXPECT_EQ(bar->Button(0)->Width(), 57); }},
      {"the bar hidden", [](TVxCustomDropDown* picker, TBarButton*) { picker->DropDownHeader()->SetVisible(false); },
       [](TVxHeader* bar) { EXPECT_FALSE(bar->Visible()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* picker = MakePicker();
    TBarButton* item = picker->DropDownHeader()->Buttons()->Add();
    item->SetCaption("Off");
    int clicks = 0;
    // The item changes while its own button is still handling the click. The bar must not replace
    // that button until the handler is done.
    picker->OnDropDownHeaderButtonClick = [&](fw::TObject*, int) {
      ++clicks;
      c.change(picker, item);
    };
    TVxHeader* bar = Open(picker)->Header();
    PostClick(bar->Button(0));
    EXPECT_EQ(clicks, 1);
    // The rebuilt bar has one button again, not the old one plus a new one. The checks fetch it
    // anew through Button(0), since a pointer taken before the click may no longer be valid.
    ASSERT_EQ(bar->ButtonList().Count(), 1);
    c.check(bar);
    EXPECT_TRUE(picker->DroppedDown());
    picker->CloseUp(false);
  }
}

TEST_F(DropDownBarsTest, TheSizeGripNeedsBothSwitches) {
  struct Case {
    bool sizeGrip;
    bool sizeable;
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::to_string(c.sizeGrip) + std::to_string(c.sizeable));
    const bool shown = c.sizeGrip && c.sizeable;
    auto* picker = MakePicker();
    picker->SetDropDownSizeable(c.sizeable);
    TFooterAppearance* footer = picker->DropDownFooter();
    footer->SetSizeGrip(c.sizeGrip);
    PlainBar(footer);
    // PlainBar has removed the border colour; the grip takes its dark squares from it, and black
    // stands out against the white face.
    footer->SetBorderColor(fw::clBlack);
    footer->Buttons()->Add()->SetWidth(30);
    TDropDownForm* form = Open(picker);
    TVxFooter* bar = form->Footer();
    const int w = bar->Width();
    const int h = bar->Height();
    EXPECT_EQ(bar->SizeGripShown(), shown);
    // The 30-pixel button ends 14 pixels before the bar's right edge when the grip needs the
    // corner, and 2 pixels before it otherwise.
    EXPECT_EQ(bar->Button(0)->Left() + 30, w - (shown ? 14 : 2));
    // The grip's squares: the border colour's one pixel up and left of the white one.
    MemoryBitmap bitmap(w, h);
    // Fuchsia marks what the bar does not paint, so the white found below must have been drawn by
    // the bar.
    bitmap.Fill(fw::clFuchsia);
    bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.DC()));
    // The first point is black only with the grip. The second is white either way, as the grip's
    // light square or as the bare face.
    const int gripLeft = w - 1 - 16;
    EXPECT_EQ(bitmap.Pixel(gripLeft + 4, h - 5) == fw::clBlack, shown);
    EXPECT_EQ(bitmap.Pixel(gripLeft + 6, h - 3), fw::clWhite);

    // A press in the corner hands the sizing to the system through the pop-up window.
    std::vector<WPARAM> sizing;
    // Records the sizing request and swallows it, since passing it on would start the system's own
    // mouse loop and hold up the test. Other messages still go to the form's normal procedure.
    form->SetWindowProc([&](fw::TMessage& Message) {
      if (Message.Msg == WM_NCLBUTTONDOWN) {
        sizing.push_back(Message.WParam);
        return;
      }
      form->WndProc(Message);
    });
    // The first press, 5 pixels from the right edge, lies in the grip; the second, 20 pixels away,
    // lies beside it. So one HTBOTTOMRIGHT is expected at most, and none when the grip is off.
    bar->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(w - 5, h - 5));
    bar->Perform(WM_LBUTTONUP, 0, MAKELPARAM(w - 5, h - 5));
    bar->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(w - 20, h - 5));
    bar->Perform(WM_LBUTTONUP, 0, MAKELPARAM(w - 20, h - 5));
    // The replaced procedure writes to the local list, so it is removed before the list's scope
    // ends.
    form->SetWindowProc(nullptr);
    EXPECT_EQ(sizing, shown ? std::vector<WPARAM>{HTBOTTOMRIGHT} : std::vector<WPARAM>{});
  }
}

TEST_F(DropDownBarsTest, TheBarsFollowTheAppearancesWhileOpen) {
  auto* picker = MakePicker();
  picker->DropDownFooter()->SetVisible(false);
  TDropDownForm* form = Open(picker);
  // A bar hidden at the opening does not exist at all and Footer() gives null, whereas a bar
  // hidden later stays as an object that is merely not visible.
  ASSERT_NE(form->Header(), nullptr);
  EXPECT_EQ(form->Footer(), nullptr);
  // Adding the item and naming it are two separate changes to the open pop-up; the bar has to show
  // the result of both.
  picker->DropDownHeader()->Buttons()->Add();
  picker->DropDownHeader()->Buttons()->Items(0)->SetCaption("Now");
  ASSERT_EQ(form->Header()->ButtonList().Count(), 1);
  EXPECT_EQ(form->Header()->Button(0)->Caption(), "Now");
  // Here the footer is first created, with the pop-up already open, so its docking to the bottom
  // is checked as well.
  picker->DropDownFooter()->SetVisible(true);
  ASSERT_NE(form->Footer(), nullptr);
  EXPECT_TRUE(form->Footer()->Visible());
  EXPECT_EQ(form->Footer()->Align(), fw::alBottom);
  picker->DropDownHeader()->SetVisible(false);
  EXPECT_FALSE(form->Header()->Visible());
  // Closed, the pop-up's bars stay as they are.
  picker->CloseUp(false);
  picker->DropDownHeader()->SetVisible(true);
  EXPECT_FALSE(form->Header()->Visible());
}

// A button on a plain panel, with an appearance whose every look has one colour of its own.
class ButtonFaceTest : public DropDownTest {
 public:
  void SetUp() override {
    DropDownTest::SetUp();
    // Both ends of the normal and of the disabled gradient get the same colour, so the middle
    // pixel is exact and not a blend.
    appearance_.SetColor(fw::clYellow);
    appearance_.SetColorTo(fw::clYellow);
    appearance_.SetColorHot(fw::clLime);
    appearance_.SetColorDown(fw::clRed);
    appearance_.SetColorDisabled(fw::clGray);
    appearance_.SetColorDisabledTo(fw::clGray);
    button_ = Make<TVxButton>(fw::TRect{10, 10, 50, 32});
    button_->SetAppearance(&appearance_);
    Form()->Show();
    ProcessMessages();
  }
  // Paints the button as it is now and reads the pixel in its middle. With no caption or glyph
  // set, that pixel is the face colour.
  fw::TColor Face() {
    MemoryBitmap bitmap(button_->Width(), button_->Height());
    button_->PaintTo(bitmap.DC(), 0, 0);
    return bitmap.Pixel(button_->Width() / 2, button_->Height() / 2);
  }

  TVxButtonAppearance appearance_;
  TVxButton* button_ = nullptr;
};

TEST_F(ButtonFaceTest, TheFaceFollowsDisabledPressedHotAndNormal) {
  EXPECT_EQ(Face(), fw::clYellow);
  // The enter message alone makes the button hot, wherever the real mouse is, and starts the timer
  // that later takes the hot look away.
  button_->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(button_));
  EXPECT_TRUE(button_->MouseInside());
  EXPECT_TRUE(button_->UnHotTimer()->Enabled());
  EXPECT_EQ(Face(), fw::clLime);
  // Pressed outranks hot: the mouse still counts as inside, yet the face turns red instead of
  // lime.
  button_->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(button_->PressedInside());
  EXPECT_EQ(button_->State(), TVxButton::TState::Down);
  EXPECT_EQ(Face(), fw::clRed);
  // Dragged out the state goes up; the face stays pressed while the mouse counts as inside.
  button_->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 40));
  EXPECT_EQ(button_->State(), TVxButton::TState::Up);
  button_->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 40));
  EXPECT_FALSE(button_->Tracking());
  button_->SetEnabled(false);
  EXPECT_EQ(Face(), fw::clGray);
  EXPECT_EQ(button_->State(), TVxButton::TState::Disabled);
  button_->SetEnabled(true);
  // Called for the painting, with the colour ignored: as in the disabled step above, the state is
  // read after the button has been drawn.
  Face();
  EXPECT_EQ(button_->State(), TVxButton::TState::Up);

  // Without an appearance only the parent's background shows.
  button_->SetAppearance(nullptr);
  // The form's colour may be a system colour index, so it is resolved to RGB before the comparison
  // with a painted pixel.
  EXPECT_EQ(Face(), static_cast<fw::TColor>(fw::ColorToRGB(Form()->Color())));
}

TEST_F(ButtonFaceTest, TheUnHotTimerClearsTheHotLookOnceTheCursorHasLeft) {
  const fw::TPoint inside = button_->ClientToScreen(fw::TPoint{5, 5});
  POINT cursor{inside.X, inside.Y};
  // Replaces the cursor query for this test, so the real mouse has no say. The lambda reads the
  // local by reference, and moving that point moves the cursor the button sees.
  const fw::ServiceDouble<POINT()> position(fw::CursorPos, [&] { return cursor; });
  button_->Perform(fw::CM_MOUSEENTER, 0, reinterpret_cast<LPARAM>(button_));
  // The tick is called by hand instead of waiting for the timer. With the cursor still over the
  // button it must change nothing and keep the timer running.
  button_->UnHotTimerTick();
  EXPECT_TRUE(button_->MouseInside());
  EXPECT_TRUE(button_->UnHotTimer()->Enabled());
  // From 5 pixels below the top edge this goes to 105, well past the height of 22; the next tick
  // drops the hot state and stops the timer.
  cursor.y += 100;
  button_->UnHotTimerTick();
  EXPECT_FALSE(button_->MouseInside());
  EXPECT_FALSE(button_->UnHotTimer()->Enabled());
  EXPECT_EQ(button_->UnHotTimer()->Interval(), 1u);
}

TEST_F(ButtonFaceTest, AutoSizeFitsTheCaptionInTheAppearancesFont) {
  button_->SetCaption("Apply");
  button_->AutoSizeToContent();
  // The expected size is measured independently, on a screen DC with the appearance's font: text
  // width plus 8, text height plus 4.
  const fw::WindowDC screen(nullptr);
  fw::TCanvas canvas;
  canvas.SetHandle(screen.Get());
  canvas.SetFont(appearance_.Font());
  const int text = canvas.TextWidth("Apply");
  const int height = canvas.TextHeight("Apply");
  // The DC belongs to the screen object, so the canvas lets go of it before that object releases
  // it.
  canvas.SetHandle(nullptr);
  EXPECT_EQ(button_->Width(), text + 8);
  EXPECT_EQ(button_->Height(), height + 4);
}

TEST(DbgListTest, ReadingPastTheEndNamesTheFault) {
  TDbgList list;
  int item = 0;
  list.Add(&item);
  EXPECT_EQ(list.Items(0), &item);
  // Index 1 is the first one past the single item. The list's own error is caught first, so it
  // cannot be mistaken for the general exception that is expected with its message.
  try {
    list.Items(1);
    ADD_FAILURE() << "no exception";
  } catch (const fw::EListError&) {
    ADD_FAILURE() << "the list's own error";
  } catch (const fw::Exception& e) {
    EXPECT_EQ(e.Message(), "Index out of bounds in list read access");
  }
  // A negative index takes the other path and does end in the list's own error.
  EXPECT_THROW(list.Items(-1), fw::EListError);
}

}  // namespace
}  // namespace ui::testing
