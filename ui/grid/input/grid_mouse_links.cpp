// A press on a link or an HTML form control in a cell: the hit test of the cell's HTML, the CHECK, RADIO
// and BUTTON controls, OnAnchorClick, and following the link. Only a URL ever reaches the shell; a
// "CELL://RxCy" link moves to that cell; any other anchor is the application's to handle.
#include <windows.h>

#include <cctype>

#include "framework/forms/application.h"
#include "framework/services/shellopen.h"
#include "ui/foundation/html_controls.h"
#include "ui/foundation/html_engine.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/model/string_grid.h"

namespace ui {

namespace {

constexpr std::string_view kCellLink = "CELL://";

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

void TVxStringGrid::FollowAnchor(const std::string& anchor) {
  const std::size_t cellLink = Upper(anchor).find(kCellLink);
  if (cellLink == std::string::npos) {
    if (!IsURL(anchor)) return;
    fw::ShellOpen(fw::Application != nullptr ? fw::Application->Handle() : nullptr, anchor);
    return;
  }
  fw::TPoint cell{};
  if (!ParseRowColReference(std::string_view(anchor).substr(cellLink + kCellLink.size()), cell)) return;
  if (cell.X < 0 || cell.Y < 0 || cell.X >= ColCount() || cell.Y >= RowCount()) return;
  MoveColRow(cell.X, cell.Y, true, false);
  ScrollInView(cell.X, cell.Y);
}

bool TVxStringGrid::PressLinkOrControl(int c, int r, int origCol, int origRow, int X, int Y) {
  const int rc = RealColIndex(c);
  std::string text = GetCellEx(rc, r);
  const std::uint8_t kind = CellTextType(text, EnableHTML);
  if (!URLShow && kind != kCellHTML) return false;

  std::string anchor;
  std::string controlId;
  std::string controlType;
  std::string controlValue;
  fw::TRect controlRect{};
  if (kind != kCellHTML) {
    if (IsURL(text)) anchor = text;
  } else {
    THTMLTextParams params;
    if (HitTestCellHTML(c, r, text, X, Y, params)) {
      if (params.HitLink == "ctrl") {
        controlId = params.ControlId;
        controlType = Upper(params.ControlType);
        controlValue = params.ControlValue;
        controlRect = params.ControlRect;
      } else {
        anchor = params.HitLink;
      }
    }
  }

  if (anchor.empty() && controlId.empty()) {
    if (kind == kCellHTML && Upper(text).find("<CONTROL") != std::string::npos) {
      if (OnClickCell) OnClickCell(this, origRow, origCol);
      HideCellEditor();
      SelectSingleCell(c, r);
      return true;
    }
    return false;
  }

  bool autoHandle = true;
  bool editable = (Options().Contains(fw::goEditing) || EditingSuspended) &&
                  !GetCellReadOnly(RealColIndex(origCol), origRow);
  if (!controlId.empty()) {
    DoCanEditCell(origCol, origRow, editable);
    if (editable) {
      if (ControlEditing()) {
        ControlEditExit(this);
        text = GetCellEx(rc, r);
      }
      if (controlType == "BUTTON") {
        ControlCell = TRealCell{TRealCol{rc}, r};
        input_->controlButtonDown_ = true;
        RepaintCell(c, r);
      } else if (controlType == "CHECK") {
        controlValue = Upper(controlValue) == "TRUE" ? "FALSE" : "TRUE";
        SetHTMLControlValue(text, controlId, controlValue);
        SetCellEx(rc, r, text);
      } else if (controlType == "RADIO") {
        text = UncheckHTMLRadioControls(text);
        controlValue = "TRUE";
        SetHTMLControlValue(text, controlId, controlValue);
        SetCellEx(rc, r, text);
      }
      if (OnControlClick) OnControlClick(this, r, rc, controlId, controlType, controlValue);
      ShowControlEditor(text, controlType, r, rc, controlRect, controlValue, controlId);
      autoHandle = false;
    }
  } else if (OnAnchorClick) {
    OnAnchorClick(this, r, c, anchor, autoHandle);
  }
  if (autoHandle && !anchor.empty()) FollowAnchor(anchor);
  return true;
}

}  // namespace ui
