// TEditLink: a custom cell editor an application hands the grid (through OnGetEditorProp) for cells of
// the edCustom kind. A descendant makes and owns the control that edits and answers the grid's calls
// below; the grid lays the control over the cell (in place) or shows it on a borderless stay-on-top form
// named "gridform" that the application owns (pop-up), fills it with the cell's text and focuses it.
//
// While an in-place control is shown the grid hooks its window procedure: when the control loses the
// focus the link's value is written back (EditExit). A pop-up form's deactivation writes the value back
// and closes the pop-up, or, with UpdateOnDeactivate, only writes the value back and stays open.
// The link does not own the grid; the grid does not own the link. GUI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "framework/classes/component.h"
#include "framework/graphics/geometry.h"
#include "framework/graphics/colors.h"

namespace fw {
class TCustomForm;
class TFont;
class TWinControl;
}  // namespace fw

namespace ui {

class TVxStringGrid;

// In place over the cell, or on a pop-up form (the stored value 1).
enum TEditStyle : std::uint8_t { esInplace, esPopup };

class TEditLink : public fw::TComponent {
 public:
  explicit TEditLink(fw::TComponent* AOwner);

  // Set by the grid when it shows the link: the grid and the cell being edited (display column).
  TVxStringGrid* Grid = nullptr;
  int EditCol = -1;
  int EditRow = -1;
  TEditStyle EditStyle = esInplace;
  // The pop-up form the grid made for the link (owned by the application); null before the first pop-up.
  fw::TCustomForm* PopupForm = nullptr;
  int PopupWidth = 100;
  int PopupHeight = 100;
  // The pop-up takes the width of the cell.
  bool WantPopupAutoWidth = false;
  // Where the pop-up form goes on the screen; -1: at the cell's top-left corner.
  int PopupLeft = -1;
  int PopupTop = -1;
  // A deactivated pop-up writes the value back and stays open.
  bool UpdateOnDeactivate = false;
  // The grid hooked the in-place control's window procedure.
  bool WndProcHooked = false;

  // ---- What a descendant answers -------------------------------------------------------------------
  // The control that edits; null when there is none (yet).
  virtual fw::TWinControl* GetEditControl();
  // Makes the control on AParent (the grid, or the pop-up form); called at every show.
  virtual void CreateEditor(fw::TWinControl* AParent);
  // Place, visibility, colour and font of the control; by default the control's own.
  virtual void SetRect(const fw::TRect& R);
  virtual void SetVisible(bool Value);
  virtual void SetCellProps(fw::TColor AColor, fw::TFont* AFont);
  // The link's own set-up, after the grid's.
  virtual void SetProperties();
  virtual void SetEditorValue(const std::string& Value);
  virtual std::string GetEditorValue();
  virtual void SetFocus(bool Value);
  // Just before the pop-up form is hidden.
  virtual void PopupClosing();

  // ---- The grid's glue -----------------------------------------------------------------------------
  // Stores the value into the grid's current cell.
  void SetCellValue(const std::string& Value);
  // An in-place control gets its window procedure back and is hidden.
  void RestoreEditControl();
  // The value goes back into the cell and the edit ends.
  void EditExit();
  void ClosePopup();
  // The pop-up form's OnDeactivate.
  void PopupFormDeactivate(fw::TObject* Sender);

 protected:
  // Forgets a pop-up form that was freed.
  void Notification(fw::TComponent* AComponent, fw::TOperation Operation) override;
};

}  // namespace ui
