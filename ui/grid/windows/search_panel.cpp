// The search bar: its controls placed at fixed pixel positions when its window is made, their events
// passed on as the bar's own, and its painting (plain or a vertical gradient with a top line).
#include "ui/grid/windows/search_panel.h"

#include <initializer_list>

#include "framework/controls/create_params.h"
#include "framework/controls/messages.h"
#include "framework/graphics/canvas.h"
#include "ui/dropdown/base/dropdown_drawing.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/settings/grid_button.h"
#include "ui/grid/settings/grid_check_box.h"

namespace ui {

namespace {

// The bitmaps come from the resources of the process's executable, so they must be linked into it
// even if this code runs in a DLL.
void LoadGlyph(fw::TBitmap* bitmap, const char* name) {
  bitmap->LoadFromResourceName(::GetModuleHandleA(nullptr), name);
}

}  // namespace

TRetEdit::TRetEdit(fw::TComponent* AOwner) : fw::TEdit(AOwner) {}

void TRetEdit::CreateParams(fw::TCreateParams& Params) {
  fw::TEdit::CreateParams(Params);
  Params.Style |= ES_MULTILINE;
}

// Return ends here without reaching the base class. Its character message still follows and is
// dealt with in KeyPress: '\r' for Return, '\n' for Ctrl+Return.
void TRetEdit::KeyDown(WORD& Key, fw::TShiftState Shift) {
  if (Key == VK_RETURN) {
    if (Shift.Contains(fw::ssCtrl)) {
      FireEvent(Completed(), OnCtrlReturn, this);
    } else {
      FireEvent(Completed(), OnReturn, this);
    }
    return;
  }
  fw::TEdit::KeyDown(Key, Shift);
}

// The key is cleared after the event, whatever the handler left in it, so the multi-line edit gets
// no line break.
void TRetEdit::KeyPress(char& Key) {
  if (Key == '\r' || Key == '\n') {
    FireEvent(Completed(), OnKeyPress, this, Key);
    Key = '\0';
    return;
  }
  fw::TEdit::KeyPress(Key);
}

// The owner is checked before anything is set up, so the other methods can use grid_ without a
// null test. No child controls exist yet; CreateWnd makes them.
TSearchPanel::TSearchPanel(fw::TComponent* AOwner)
    : fw::TCustomPanel(AOwner), grid_(dynamic_cast<TVxStringGrid*>(AOwner)) {
  if (grid_ == nullptr) fw::RaiseInvalidCast();
  SetAlign(fw::alBottom);
  SetHeight(0);
  SetBorderWidth(0);
  SetBevelOuter(fw::bvNone);
}

// Before the controls exist this answers false, as MatchCaseTicked does.
bool TSearchPanel::HighlightDown() const { return highlight_ != nullptr && highlight_->Down(); }

bool TSearchPanel::MatchCaseTicked() const { return matchCase_ != nullptr && matchCase_->Checked(); }

void TSearchPanel::SetColorTo(fw::TColor value) {
  colorTo_ = value;
  Invalidate();
}

// In a mirrored bar 600 pixels wide, a control at 25 with width 110 goes to 600 - 110 - 25 = 465.
// Until CreateWnd has read the grid's direction, the left edge comes back unchanged.
int TSearchPanel::Place(int left, int width) { return mirrored_ ? ClientWidth() - width - left : left; }

// Handlers get the bar as the sender, not the button or edit that was used. An event without a
// handler is skipped.
void TSearchPanel::Fire(const fw::TNotifyEvent& event) {
  if (event) event(this);
}

// Uses the three buttons unchecked, so the edit's text must not change before CreateWnd has made
// them. They are switched before the event, so its handler sees their new state.
void TSearchPanel::EditChanged(fw::TObject*) {
  const bool any = !edit_->Text().empty();
  forward_->SetEnabled(any);
  backward_->SetEnabled(any);
  highlight_->SetEnabled(any);
  Fire(OnEditChange);
}

// A text field changed later shows only after another call of this method. An empty hint text also
// turns that control's hint off. The edit stands for all the controls in the test, as CreateWnd
// makes them together.
void TSearchPanel::ApplyTexts() {
  if (edit_ == nullptr) return;
  forward_->SetCaption(FindNextCaption);
  forward_->SetHint(HintFindNext);
  forward_->SetShowHint(!HintFindNext.empty());
  backward_->SetCaption(FindPrevCaption);
  backward_->SetHint(HintFindPrev);
  backward_->SetShowHint(!HintFindPrev.empty());
  highlight_->SetCaption(HighlightCaption);
  highlight_->SetHint(HintHighlight);
  highlight_->SetShowHint(!HintHighlight.empty());
  close_->SetHint(HintClose);
  close_->SetShowHint(!HintClose.empty());
  matchCase_->SetCaption(MatchCaseCaption);
}

// Builds the controls once, each owned by the bar and parented to it, and routes their events
// through Fire or EditChanged.
void TSearchPanel::CreateWnd() {
  fw::TCustomPanel::CreateWnd();
  // A window can be destroyed and made again; the controls outlive that and must not be created
  // twice.
  if (edit_ != nullptr) return;

  // Must be read before the first Place call. It is not read again, so a later change of the
  // grid's direction does not move the controls.
  mirrored_ = grid_->UseRightToLeftAlignment();
  edit_ = new TRetEdit(this);
  edit_->SetParent(this);
  // Unmirrored, the bar reads from the left: close at 5 to 19, edit at 25 to 135, find next at 140
  // to 230, find previous at 235 to 325, highlight at 330 to 420, match case from 425. A wider
  // control needs all those after it moved.
  edit_->SetBounds(Place(25, 110), 6, 110, edit_->Height());
  edit_->OnChange = [this](fw::TObject* Sender) { EditChanged(Sender); };
  // Return raises the same event as the find-next button, and Ctrl+Return that of find-previous,
  // so one handler serves both ways.
  edit_->OnReturn = [this](fw::TObject*) { Fire(OnForwardClick); };
  edit_->OnCtrlReturn = [this](fw::TObject*) { Fire(OnBackwardClick); };
  edit_->OnKeyDown = [](fw::TObject*, WORD&, fw::TShiftState) {};

  forward_ = new TVxGridButton(this);
  forward_->SetParent(this);
  forward_->SetBounds(Place(140, 90), 5, 90, 23);
  LoadGlyph(forward_->Glyph(), "ASGARDOWN");
  LoadGlyph(forward_->GlyphDisabled(), "ASGARDOWND");
  // The edit starts without a search text; EditChanged enables this button, find-previous and
  // highlight once there is one.
  forward_->SetEnabled(false);
  forward_->SetParentFont(true);
  forward_->OnClick = [this](fw::TObject*) { Fire(OnForwardClick); };

  backward_ = new TVxGridButton(this);
  backward_->SetParent(this);
  backward_->SetBounds(Place(235, 90), 5, 90, 23);
  LoadGlyph(backward_->Glyph(), "ASGARUP");
  LoadGlyph(backward_->GlyphDisabled(), "ASGARUPD");
  backward_->SetEnabled(false);
  backward_->SetParentFont(true);
  backward_->OnClick = [this](fw::TObject*) { Fire(OnBackwardClick); };

  close_ = new TVxGridButton(this);
  close_->SetParent(this);
  close_->SetBounds(Place(5, 14), 7, 14, 14);
  LoadGlyph(close_->Glyph(), "ASGCLOSE");
  LoadGlyph(close_->GlyphHot(), "ASGCLOSEH");
  LoadGlyph(close_->GlyphDown(), "ASGCLOSED");
  close_->OnClick = [this](fw::TObject*) { Fire(OnExitClick); };

  highlight_ = new TVxGridButton(this);
  highlight_->SetParent(this);
  highlight_->SetBounds(Place(330, 90), 5, 90, 23);
  highlight_->Font()->SetStyle(fw::TFontStyles{});
  highlight_->SetStyle(tasCheck);
  LoadGlyph(highlight_->Glyph(), "ASGHI");
  LoadGlyph(highlight_->GlyphDisabled(), "ASGHID");
  highlight_->SetEnabled(false);
  highlight_->OnClick = [this](fw::TObject*) { Fire(OnHighlightClick); };

  matchCase_ = new TVxCheckBox(this);
  matchCase_->SetParent(this);
  // The box keeps its own width, which Place also needs to find the mirrored left edge.
  matchCase_->SetBounds(Place(425, matchCase_->Width()), 8, matchCase_->Width(), 18);

  // Mirrored, the controls keep their distance from the right edge when the bar is widened with the grid.
  if (mirrored_) {
    for (fw::TControl* control : std::initializer_list<fw::TControl*>{edit_, forward_, backward_, close_, highlight_,
                                                                        matchCase_}) {
      control->SetAnchors(fw::TAnchors{fw::akTop, fw::akRight});
    }
  }
  // Brings in the texts that were set before the controls existed.
  ApplyTexts();
  // Comes last, so the handler finds all the controls made, placed and labelled, and can still
  // change them.
  FireEvent(Completed(), grid_->OnCreatedSearchFooter, grid_);
}

void TSearchPanel::Paint() {
  fw::TCustomPanel::Paint();
  fw::TCanvas* canvas = Canvas();
  const fw::TRect area = ClientRect();
  // 0x1FFFFFFF, the field's initial value, selects a plain fill in the panel's colour; any other
  // value is the gradient's second colour.
  if (colorTo_ == 0x1FFFFFFF) {
    canvas->Brush()->SetColor(Color());
    canvas->Pen()->SetColor(Color());
    canvas->FillRect(area);
  } else {
    dropdown::DrawStepGradient(canvas, Color(), colorTo_, false, area, 32);
  }
  // Drawn after the background, which would otherwise cover the line.
  DrawLineColor(canvas, grid_->GridLineColor(), area.Left, area.Top, area.Right, area.Top);
}

}  // namespace ui
