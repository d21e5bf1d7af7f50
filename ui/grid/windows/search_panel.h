// TSearchPanel: the string grid's search bar, a panel docked at the grid's bottom holding the search edit
// (TRetEdit), the find-next, find-previous, highlight and close buttons and the match-case check box. The
// grid makes it in its constructor with height 0, wires its five events to its search handlers, parents
// it when its window is made and frees it in its destructor. The bar builds its controls when its own
// window is made, at fixed pixel places (mirrored right to left). TRetEdit: a one-line edit that reports
// Return and Ctrl+Return. GUI thread only.
#pragma once

#include <string>

#include "framework/classes/events.h"
#include "framework/controls/edit.h"
#include "framework/controls/panel.h"

namespace ui {

class TVxStringGrid;
class TVxGridButton;
class TVxCheckBox;

class TRetEdit : public fw::TEdit {
 public:
  explicit TRetEdit(fw::TComponent* AOwner);
  fw::TNotifyEvent OnReturn;
  fw::TNotifyEvent OnCtrlReturn;

 protected:
  // Multi-line, so that the edit receives Return.
  void CreateParams(fw::TCreateParams& Params) override;
  void KeyDown(WORD& Key, fw::TShiftState Shift) override;
  // CR and LF reach OnKeyPress and are then swallowed.
  void KeyPress(char& Key) override;
  // A multi-line edit window is silent about text set by the program; the edit reports it itself.
  bool WindowReportsAssignedText() const override { return false; }
};

class TSearchPanel : public fw::TCustomPanel {
 public:
  // The owner must be a string grid (fw::EInvalidCast otherwise).
  explicit TSearchPanel(fw::TComponent* AOwner);

  TVxStringGrid* Grid() const { return grid_; }
  // nullptr until the bar's window was made.
  TRetEdit* SearchEdit() const { return edit_; }
  TVxGridButton* ForwardButton() const { return forward_; }
  TVxGridButton* BackwardButton() const { return backward_; }
  TVxGridButton* CloseButton() const { return close_; }
  TVxGridButton* HighlightButton() const { return highlight_; }
  TVxCheckBox* MatchCaseBox() const { return matchCase_; }
  bool HighlightDown() const;
  bool MatchCaseTicked() const;
  fw::TColor ColorTo() const { return colorTo_; }
  void SetColorTo(fw::TColor value);
  // The texts the bar shows; each reaches its control when the control exists.
  std::string FindNextCaption;
  std::string FindPrevCaption;
  std::string HighlightCaption;
  std::string MatchCaseCaption;
  std::string HintClose;
  std::string HintFindNext;
  std::string HintFindPrev;
  std::string HintHighlight;
  // The texts and hints into the controls.
  void ApplyTexts();
  // A control's left edge: as given, or mirrored within the bar when the bar laid its controls out right to
  // left (the grid read right to left when the bar's window was made).
  int Place(int left, int width);
  fw::TNotifyEvent OnForwardClick;
  fw::TNotifyEvent OnBackwardClick;
  fw::TNotifyEvent OnEditChange;
  fw::TNotifyEvent OnExitClick;
  fw::TNotifyEvent OnHighlightClick;

 protected:
  void CreateWnd() override;
  void Paint() override;

 private:
  void EditChanged(fw::TObject* Sender);
  void Fire(const fw::TNotifyEvent& event);

  TVxStringGrid* grid_;
  TRetEdit* edit_ = nullptr;
  TVxGridButton* forward_ = nullptr;
  TVxGridButton* backward_ = nullptr;
  TVxGridButton* close_ = nullptr;
  TVxGridButton* highlight_ = nullptr;
  TVxCheckBox* matchCase_ = nullptr;
  bool mirrored_ = false;
  fw::TColor colorTo_ = 0x1FFFFFFF;
};

}  // namespace ui
