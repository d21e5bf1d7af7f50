// A press on a link or an HTML form control in a cell: the hit test of the cell's HTML, the CHECK, RADIO
// and BUTTON controls, OnAnchorClick, and following the link. Only a URL ever reaches the shell; a
// "CELL://RxCy" link moves to that cell; any other anchor is the application's to handle.
#include <windows.h>

#include <cctype>

#include "framework/forms/application.h"
#include "framework/services/shellopen.h"
#include "ui/foundation/fire_event.h"
#include "ui/foundation/html_controls.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"

namespace ui {

namespace {

// A press on a cell is matched against its text: a plain URL counts as one link, while HTML is
// hit-tested for a link or a form control under the mouse. A control changes its value inside the
// cell's own HTML, which is written back before OnControlClick; a link goes to OnAnchorClick and
// then, unless the handler declines, to FollowAnchor. PressLinkOrControl returns true when the
// press is used up.
constexpr std::string_view kCellLink = "CELL://";

std::string UpperForLinks(std::string text) {
  // The cast matters, since toupper is undefined for negative char values. The length never
  // changes, so a position found in the copy fits the original.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

void TGridInput::FollowAnchor(const std::string& anchor) {
  const std::size_t cellLink = UpperForLinks(anchor).find(kCellLink);
  if (cellLink == std::string::npos) {
    if (!IsURL(anchor)) return;
    fw::ShellOpen(fw::Application != nullptr ? fw::Application->Handle() : nullptr, anchor);
    return;
  }
  fw::TPoint cell{};
  if (!ParseRowColReference(std::string_view(anchor).substr(cellLink + kCellLink.size()), cell)) return;
  // A reference outside the grid is ignored and the current cell stays.
  if (cell.X < 0 || cell.Y < 0 || cell.X >= q.ColCount() || cell.Y >= q.RowCount()) return;
  q.MoveColRow(cell.X, cell.Y, true, false);
  q.ScrollInView(cell.X, cell.Y);
}

// The text is read and changed at col and row, while the right to edit and OnClickCell go by
// origCol and origRow.
bool TGridInput::PressLinkOrControl(TDisplCol col, TDisplRow row, TDisplCol origCol, TDisplRow origRow, int X,
                                    int Y) {
  const int c = col.Index();
  const int r = row.Index();
  const int rc = q.RealOf(col).Index();
  std::string text = q.GetCellEx(rc, r);
  const std::uint8_t kind = CellTextType(text, q.EnableHTML);
  if (!q.URLShow && kind != kCellHTML) return false;

  std::string anchor;
  std::string controlId;
  std::string controlType;
  std::string controlValue;
  fw::TRect controlRect{};
  if (kind != kCellHTML) {
    if (IsURL(text)) anchor = text;
  } else {
    THTMLTextParams params;
    if (q.HitTestCellHTML(col, row, text, X, Y, params)) {
      // This value marks a control, not a link, so anchor stays empty and the two cases below
      // exclude each other.
      if (params.HitLink == "ctrl") {
        controlId = params.ControlId;
        controlType = UpperForLinks(params.ControlType);
        controlValue = params.ControlValue;
        controlRect = params.ControlRect;
      } else {
        anchor = params.HitLink;
      }
    }
  }

  if (anchor.empty() && controlId.empty()) {
    // A press beside the controls of such a cell selects it and is used up, without opening the
    // cell editor.
    if (kind == kCellHTML && UpperForLinks(text).find("<CONTROL") != std::string::npos) {
      FireEvent(Completed(), q.OnClickCell, &q, origRow.Index(), q.Model().ReportedCol(origCol.Index()));
      q.HideCellEditor();
      q.SelectSingleCell(c, r);
      return true;
    }
    return false;
  }

  bool autoHandle = true;
  // Suspended editing still counts, as goEditing may be out of the options for the moment.
  bool editable = (q.Options().Contains(fw::goEditing) || q.EditingSuspended) &&
                  !q.GetCellReadOnly(q.RealOf(origCol).Index(), origRow.Index());
  if (!controlId.empty()) {
    q.DoCanEditCell(q.RealOf(origCol).Index(), origRow.Index(), editable);
    if (editable) {
      if (q.EditPart().ControlEditing()) {
        q.EditPart().ControlEditExit(&q);
        // Closing the open control editor may have changed the cell; writing back the earlier text
        // would lose that.
        text = q.GetCellEx(rc, r);
      }
      if (controlType == "BUTTON") {
        q.EditPart().SetControlCell(TRealCell{TRealCol{rc}, TDisplRow{r}});
        controlButtonDown_ = true;
        q.RepaintCell(c, r);
      } else if (controlType == "CHECK") {
        // Any value but TRUE, an empty one too, becomes TRUE.
        controlValue = UpperForLinks(controlValue) == "TRUE" ? "FALSE" : "TRUE";
        SetHTMLControlValue(text, controlId, controlValue);
        q.SetCellEx(rc, r, text);
      } else if (controlType == "RADIO") {
        // All radio controls are cleared before the pressed one is set; the other order would
        // clear it as well.
        text = UncheckHTMLRadioControls(text);
        controlValue = "TRUE";
        SetHTMLControlValue(text, controlId, controlValue);
        q.SetCellEx(rc, r, text);
      }
      FireEvent(Completed(), q.OnControlClick, &q, r, rc, controlId, controlType, controlValue);
      q.ShowControlEditor(text, controlType, r, rc, controlRect, controlValue, controlId);
      autoHandle = false;
    }
  } else if (q.OnAnchorClick) {
    FireEvent(StateBefore(), q.OnAnchorClick, &q, r, rc, anchor, autoHandle);
  }
  if (autoHandle && !anchor.empty()) FollowAnchor(anchor);
  // A control that may not be edited uses up the press too, with no event.
  return true;
}

}  // namespace ui
