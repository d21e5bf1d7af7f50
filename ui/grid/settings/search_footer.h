// TSearchFooter: the settings of the string grid's search bar (what it shows, its texts and colours, and
// how its searches run). The grid owns it and wires OnChange to refresh the bar; every setter fires
// OnChange (the Show... and Visible setters only on a change). The footer also keeps the last text the
// bar's find buttons searched for. GUI thread only.
#pragma once

#include <memory>
#include <string>

#include "framework/classes/events.h"
#include "framework/classes/persistent.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/font.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/core/find_flags.h"

namespace ui {

// Setters reach their fields by two routes. Store writes and always reports; StoreOnChange first
// drops a value equal to the current one. SetFont is apart, since the font is an owned object that
// is copied into. No setter checks its value, so callers must pass sensible ones.
class TSearchFooter : public fw::TPersistent {
 public:
  // Only the font needs creating; the other settings start from the initialisers at the end of the
  // class.
  TSearchFooter();
  ~TSearchFooter() override;
  // Copies every published setting from another TSearchFooter; any other source changes nothing.
  void Assign(fw::TPersistent* Source) override;

  bool Visible() const { return visible_; }
  // Reports only a real change: on a new footer SetVisible(false) does nothing, while
  // SetVisible(true) stores the value and fires OnChange once.
  void SetVisible(bool value);
  bool AutoSearch() const { return autoSearch_; }
  void SetAutoSearch(bool value) { Store(autoSearch_, value); }
  bool AlwaysHighLight() const { return alwaysHighLight_; }
  void SetAlwaysHighLight(bool value) { Store(alwaysHighLight_, value); }
  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor value) { Store(color_, value); }
  fw::TColor ColorTo() const { return colorTo_; }
  void SetColorTo(fw::TColor value) { Store(colorTo_, value); }
  // Still owned by the footer, so callers must not delete it. Changes made directly through this
  // pointer do not pass through Changed; use SetFont when OnChange has to fire.
  fw::TFont* Font() const { return font_.get(); }
  void SetFont(fw::TFont* value);
  // Like the other text getters, returns a reference to the field itself: it shows later changes
  // and ends with the footer. Copy the string to keep an old text.
  const std::string& FindNextCaption() const { return findNextCaption_; }
  void SetFindNextCaption(const std::string& value) { Store(findNextCaption_, value); }
  const std::string& FindPrevCaption() const { return findPrevCaption_; }
  void SetFindPrevCaption(const std::string& value) { Store(findPrevCaption_, value); }
  const std::string& HighLightCaption() const { return highLightCaption_; }
  void SetHighLightCaption(const std::string& value) { Store(highLightCaption_, value); }
  const std::string& MatchCaseCaption() const { return matchCaseCaption_; }
  void SetMatchCaseCaption(const std::string& value) { Store(matchCaseCaption_, value); }
  const std::string& HintClose() const { return hintClose_; }
  void SetHintClose(const std::string& value) { Store(hintClose_, value); }
  const std::string& HintFindNext() const { return hintFindNext_; }
  void SetHintFindNext(const std::string& value) { Store(hintFindNext_, value); }
  const std::string& HintFindPrev() const { return hintFindPrev_; }
  void SetHintFindPrev(const std::string& value) { Store(hintFindPrev_, value); }
  const std::string& HintHighlight() const { return hintHighlight_; }
  void SetHintHighlight(const std::string& value) { Store(hintHighlight_, value); }
  bool ShowClose() const { return showClose_; }
  // Goes through Store, so each call is reported, including one that repeats the current value.
  void SetShowClose(bool value) { Store(showClose_, value); }
  bool ShowFindNext() const { return showFindNext_; }
  void SetShowFindNext(bool value) { StoreOnChange(showFindNext_, value); }
  bool ShowFindPrev() const { return showFindPrev_; }
  void SetShowFindPrev(bool value) { StoreOnChange(showFindPrev_, value); }
  bool ShowHighLight() const { return showHighLight_; }
  void SetShowHighLight(bool value) { StoreOnChange(showHighLight_, value); }
  bool ShowMatchCase() const { return showMatchCase_; }
  void SetShowMatchCase(bool value) { StoreOnChange(showMatchCase_, value); }
  int SearchColumn() const { return searchColumn_; }
  // Stores whatever number it is given, with no range check, so code that uses it as a column
  // index must check it first. The initial -1 is such a value.
  void SetSearchColumn(int value) { Store(searchColumn_, value); }
  bool SearchActiveColumnOnly() const { return searchActiveColumnOnly_; }
  void SetSearchActiveColumnOnly(bool value) { Store(searchActiveColumnOnly_, value); }
  bool SearchMatchStart() const { return searchMatchStart_; }
  void SetSearchMatchStart(bool value) { Store(searchMatchStart_, value); }
  bool SearchFixedCells() const { return searchFixedCells_; }
  void SetSearchFixedCells(bool value) { Store(searchFixedCells_, value); }
  bool SearchHiddenRows() const { return searchHiddenRows_; }
  void SetSearchHiddenRows(bool value) { Store(searchHiddenRows_, value); }
  TSearchDirection SearchDirection() const { return searchDirection_; }
  void SetSearchDirection(TSearchDirection value) { Store(searchDirection_, value); }
  // Not published; the bar follows the grid's own AutoThemeAdapt.
  bool AutoThemeAdapt() const { return autoThemeAdapt_; }
  // Reported like the other settings, although Assign leaves it out.
  void SetAutoThemeAdapt(bool value) { Store(autoThemeAdapt_, value); }
  // The text the find buttons last searched for.
  std::string LastSearch;
  // Runs inside the setter, after the field is written. A handler that calls a Store-based setter
  // on this footer triggers OnChange again from within itself.
  fw::TNotifyEvent OnChange;

 private:
  // Both parameters deduce T, so the value must have exactly the field's type; a mismatch fails to
  // compile instead of converting silently.
  template <class T>
  void Store(T& field, const T& value) {
    // Written first, so the handler reads the new value.
    field = value;
    Changed();
  }
  // For bool fields only. The write is left to Store, which keeps storing and reporting in one
  // place.
  void StoreOnChange(bool& field, bool value) {
    if (field == value) return;
    Store(field, value);
  }
  // Every report from a setter or Assign passes through here, with this footer as the sender.
  void Changed() {
    FireEvent(Completed(), OnChange, this);
  }

  bool visible_ = false;
  bool autoSearch_ = true;
  bool alwaysHighLight_ = false;
  fw::TColor color_ = 0xFFFFFF;
  fw::TColor colorTo_ = fw::clBtnFace;
  // Set by the constructor and never replaced, only assigned into; Assign and SetFont rely on it
  // not being null.
  std::unique_ptr<fw::TFont> font_;
  std::string findNextCaption_;
  std::string findPrevCaption_;
  std::string highLightCaption_;
  std::string matchCaseCaption_;
  std::string hintClose_;
  std::string hintFindNext_;
  std::string hintFindPrev_;
  std::string hintHighlight_;
  bool showClose_ = true;
  bool showFindNext_ = true;
  bool showFindPrev_ = true;
  bool showHighLight_ = true;
  bool showMatchCase_ = true;
  // A new setting also needs a line in Assign, or copying a footer will skip it.
  int searchColumn_ = -1;
  bool searchActiveColumnOnly_ = false;
  bool searchMatchStart_ = false;
  bool searchFixedCells_ = false;
  bool searchHiddenRows_ = false;
  TSearchDirection searchDirection_ = sdTopBottom;
  // Kept per footer: Assign does not touch it.
  bool autoThemeAdapt_ = false;
};

}  // namespace ui
