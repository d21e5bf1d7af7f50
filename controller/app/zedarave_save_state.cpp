// The Save button's colour and the close question's "changes": what the main window holds that Save has not
// written (unsaved_changes.h).
#include "controller/app/assignment_records.h"
#include "controller/app/zedarave.h"
#include "framework/controls/check_box.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/office_radio_group.h"

namespace trelvik {

namespace {

// Decides whether the window holds anything Save has not written, by comparing the settings shown,
// the CDU boards and the assignment records with their saved copies. The result is painted on the
// Save button. mark_saved renews the copies of settings and CDU boards, then compares again.
constexpr fw::TColor kUnsavedColor = 255;
constexpr fw::TColor kUnsavedColorTo = 0xFFFF;
constexpr fw::TColor kSavedColor = 0xFFFFFF;

}  // namespace

// Reads the state back from the button's colour, so it tells what was last painted, not what a new
// comparison would find.
bool TZedArave::save_marked() const { return VxGlowButton3->Appearance()->Color() == kUnsavedColor; }

void TZedArave::PaintSaveButton(bool unsaved) {
  ui::TGlowButtonAppearance* a = VxGlowButton3->Appearance();
  a->SetColor(unsaved ? kUnsavedColor : kSavedColor);
  a->SetColorTo(unsaved ? kUnsavedColorTo : kSavedColor);
  a->SetColorMirror(unsaved ? kUnsavedColor : kSavedColor);
  a->SetColorMirrorTo(unsaved ? kUnsavedColorTo : kSavedColor);
}

void TZedArave::mark_saved() {
  // If the encoder values cannot be read, the old copy stays and the button remains marked as
  // unsaved.
  if (const std::optional<ProgramSettings> shown = ShownSettings()) unsaved_.saved_settings = *shown;
  unsaved_.saved_cdu_roles = CduRoles();
  ShowSaveState();
}

void TZedArave::take_saved_cdu_roles() { unsaved_.saved_cdu_roles = CduRoles(); }

CduRoleBoards TZedArave::CduRoles() const {
  return {cdu_cpt_board, cdu_fo_board, cdu_obs1_board};
}

bool TZedArave::CduRoleChanged(int role) const {
  // Turns away a role outside the arrays before it is cast to an unsigned index.
  if (role < 0 || role >= kSavedCduRoles) return false;
  const auto at = static_cast<std::size_t>(role);
  return CduRoles()[at] != unsaved_.saved_cdu_roles[at];
}

std::optional<ProgramSettings> TZedArave::ShownSettings() {
  // Starting from the current settings keeps the values that have no control here.
  ProgramSettings shown = settings_;
  shown.hide_on_startup = hide_on_startup->Checked();
  shown.use_3_digit_mach = p_3digit_mach->Checked();
  shown.complete_cold_and_dark_777 = complete_cold_and_dark->Checked();
  // Item 1 gives 1; any other index, including -1 for no selection, gives 0.
  shown.aircraft_type = aircraft_type->ItemIndex() == 1 ? 1 : 0;
  if (!ShownEncoderValues(shown)) return std::nullopt;
  return shown;
}

bool TZedArave::SettingsChanged() {
  const std::optional<ProgramSettings> shown = ShownSettings();
  // Unreadable encoder values count as a change.
  return !shown || !SameSavedSettings(*shown, unsaved_.saved_settings);
}

void TZedArave::ShowSaveState() { PaintSaveButton(AssignmentsChanged()); }

bool TZedArave::AssignmentsChanged() {
  return SettingsChanged() || CduRoles() != unsaved_.saved_cdu_roles ||
         RecordsChanged(input_assignments, saved_inputs, output_assignments, saved_outputs);
}

}  // namespace trelvik
