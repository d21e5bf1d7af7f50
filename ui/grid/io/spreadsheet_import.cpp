// Importing a worksheet's used range through the spreadsheet server's automation objects. The server opens
// the workbook file; the grid only asks for the used range's address and its values.
#include <exception>
#include <string>

#include "framework/controls/control_types.h"
#include "framework/forms/screen.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/intconv.h"
#include "ui/grid/io/automation.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/io/spreadsheet_address.h"
#include "ui/grid/string_grid.h"

namespace ui {
namespace {

constexpr const char* kIncorrectFile = "Incorrect XLS file";

}  // namespace

// Passes no sheet name, which makes ImportWorksheet take the workbook's active sheet.
void TVxStringGrid::LoadXLSFile(const std::string& fileName) { LoadXLSSheet(fileName, std::string()); }

void TVxStringGrid::LoadXLSSheet(const std::string& fileName, const std::string& sheetName) {
  const fw::TCursor cursor = fw::Screen->Cursor();
  fw::Screen->SetCursor(fw::crHourGlass);
  TAutomationRef application;
  // A thrown error and an empty reference both end up as a null application, so the single check
  // below restores the cursor and raises one message for either case.
  try {
    application = CreateAutomationObject("excel.application");
  } catch (const std::exception&) {
    application.reset();
  }
  if (!application) {
    fw::Screen->SetCursor(cursor);
    throw EVxGridError("Excel OLE server not found");
  }
  // Whatever happens from here on, the server quits and the cursor comes back; the first failure passes on.
  std::exception_ptr failure;
  try {
    exchange_->ImportWorksheet(*application, fileName, sheetName);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  try {
    application->Call("Quit");
  } catch (const std::exception&) {
    if (!failure) failure = std::current_exception();
  }
  application.reset();
  fw::Screen->SetCursor(cursor);
  // The whole grid is announced as changed even when the import failed, because a failure partway
  // may already have resized the grid and loaded some cells.
  CellsChanged(fw::TRect{0, 0, ColCount(), RowCount()});
  CellsChangedUpdate();
  if (failure) std::rethrow_exception(failure);
}

// Sizes the grid to the used range, reserves room for fixed cells, then copies the values in one
// block. The steps build on each other: the address gives the grid size, the size and the offsets
// bound the copy loops. Failures leave as exceptions, which LoadXLSSheet holds until the server
// has quit.
void TGridExchange::ImportWorksheet(IAutomationObject& application, const std::string& fileName,
                                    const std::string& sheetName) {
  const TAutomationValue workbook =
      application.Call("Workbooks").AsObject().Call("Open", {TAutomationValue::FromText(fileName)});
  TAutomationValue sheet;
  if (!sheetName.empty()) {
    const int count = workbook.AsObject().Call("Sheets").AsObject().Call("Count").AsInteger();
    // The server numbers its sheets from 1. The name must match exactly, including case.
    for (int index = 1; index <= count; ++index) {
      TAutomationValue candidate = workbook.AsObject().Get("Sheets", {TAutomationValue::FromInteger(index)});
      if (candidate.AsObject().Get("Name").AsText() == sheetName) sheet = candidate;
    }
    if (sheet.Kind != TAutomationValue::avObject) {
      throw EVxGridError("Excel worksheet " + sheetName + " not found");
    }
  } else {
    sheet = workbook.AsObject().Call("ActiveSheet");
  }

  // "$B$3:$D$7" decodes to columns 2 to 4 and rows 3 to 7, so the grid becomes 3 columns by 5
  // rows.
  const TSheetRange range = DecodeSheetAddress(sheet.AsObject().Call("UsedRange").AsObject().Call("Address").AsText());
  // Read before the resize, so that the counts the grid had beforehand set the offsets and are
  // applied again afterwards.
  const int fixedCols = q.FixedCols();
  const int fixedRows = q.FixedRows();
  if (range.Complete()) {
    q.SetColCount(range.LastCol - range.FirstCol + 1);
    q.SetRowCount(range.LastRow - range.FirstRow + 1);
  }
  const std::string rangeText = ColumnLetters(range.FirstCol) + fw::IntToStr(range.FirstRow) + ":" +
                                ColumnLetters(range.LastCol) + fw::IntToStr(range.LastRow);
  // With both flags off the sheet's data starts to the right of the fixed columns, and the grid
  // grows by as many. Three sheet columns and one fixed column give 4 columns and an offset of 1.
  // Rows work the same way.
  int colOffset = 0;
  if (!q.SaveFixedCells && !q.SaveFixedCols) {
    colOffset = fixedCols;
    q.SetColCount(q.ColCount() + fixedCols);
  }
  int rowOffset = 0;
  if (!q.SaveFixedCells && !q.SaveFixedRows) {
    rowOffset = fixedRows;
    q.SetRowCount(q.RowCount() + fixedRows);
  }
  // A fixed count is put back only where at least one ordinary column or row remains beside it.
  if (fixedCols < q.ColCount()) q.SetFixedCols(fixedCols);
  if (fixedRows < q.RowCount()) q.SetFixedRows(fixedRows);

  // For a single cell the server's Value is a plain value and not an array, so the cell is fetched
  // by its row and column instead.
  if (range.SingleCell) {
    try {
      const TAutomationValue value = sheet.AsObject().Call("Rows").AsObject().Get(
          "Cells", {TAutomationValue::FromInteger(range.FirstRow), TAutomationValue::FromInteger(range.FirstCol)});
      q.LoadCell(colOffset, rowOffset, value.AsText());
    } catch (const std::exception&) {
      throw fw::Exception(kIncorrectFile);
    }
  } else {
    try {
      const TAutomationValue values =
          sheet.AsObject().Get("Range", {TAutomationValue::FromText(rangeText)}).AsObject().Call("Value");
      // The value array counts from 1 and the grid from 0. With both offsets at 1, At(1, 1) lands
      // in cell (1, 1), and the loops stop after the range's own rows and columns.
      for (int r = 1; r <= q.RowCount() - rowOffset; ++r) {
        for (int c = 1; c <= q.ColCount() - colOffset; ++c) {
          const TAutomationValue& value = values.At(r, c);
          // Objects and error values (such as #N/A) leave the cell as it is.
          if (value.Kind == TAutomationValue::avObject || value.Kind == TAutomationValue::avError) continue;
          q.LoadCell(c + colOffset - 1, r + rowOffset - 1, value.AsText());
        }
      }
    } catch (const std::exception&) {
      throw fw::Exception(kIncorrectFile);
    }
  }
  // SaveChanges set to false closes the workbook without a question about saving.
  workbook.AsObject().Call("Close", {}, {{"SaveChanges", TAutomationValue::FromBoolean(false)}});
}

}  // namespace ui
