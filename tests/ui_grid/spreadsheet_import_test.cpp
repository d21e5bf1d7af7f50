// The spreadsheet import against an automation double that records every call and serves a workbook: the
// call order, the address forms, the values taken and skipped, the offsets of fixed cells, the quit and
// the cursor after any failure, and the error texts. Also the production automation layer on an
// automation server Wine provides, and the missing spreadsheet server.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms/screen.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/ole.h"
#include "tests/framework/stdctrl_test_support.h"
#include "ui/grid/io/automation.h"
#include "ui/grid/io/spreadsheet_address.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using V = TAutomationValue;
using Log = std::vector<std::string>;

// Objects, errors and arrays are logged as a bare word; all other kinds appear by their text,
// which lets the expected logs spell out numbers and file names.
std::string DescribeValue(const V& value) {
  switch (value.Kind) {
    case V::avObject: return "object";
    case V::avError: return "error";
    case V::avArray: return "array";
    default: return value.Text;
  }
}

// An object whose members are answered by a handler; every call goes to the log first and fails when it
// is the one named in failOn.
class FakeObject : public IAutomationObject {
 public:
  using Handler = std::function<V(const std::string& member, const std::vector<V>& args)>;
  // The log and the failure text are borrowed, not owned, and must outlive the object. As failOn
  // is a pointer, a text set later still takes effect on objects already made.
  FakeObject(std::string name, Log* log, const std::string* failOn, Handler handler)
      : name_(std::move(name)), log_(log), failOn_(failOn), handler_(std::move(handler)) {}

  // Named arguments show up in the log as name:=value, but the handler receives only the
  // positional ones.
  V Call(const std::string& member, const std::vector<V>& args, const std::vector<TNamedArgument>& named) override {
    std::vector<std::string> parts;
    for (const V& arg : args) parts.push_back(DescribeValue(arg));
    for (const TNamedArgument& arg : named) parts.push_back(arg.Name + ":=" + DescribeValue(arg.Value));
    return Record("Call", member, parts, args);
  }
  V Get(const std::string& member, const std::vector<V>& args) override {
    std::vector<std::string> parts;
    for (const V& arg : args) parts.push_back(DescribeValue(arg));
    return Record("Get", member, parts, args);
  }
  void Set(const std::string& member, const V& value) override {
    Record("Set", member, {DescribeValue(value)}, {value});
  }
  // Logged as a read with an empty member name, so an unexpected use of a default value would be
  // visible in the log.
  V DefaultValue() override { return Record("Get", "", {}, {}); }

 private:
  // Every kind of access ends here. The entry is logged before the failure check, so a failing
  // call is in the log too. The check compares the start of the entry, so "Call range.Value"
  // matches "Call range.Value()".
  V Record(const std::string& kind, const std::string& member, const std::vector<std::string>& parts,
           const std::vector<V>& args) {
    std::string entry = kind + " " + name_ + "." + member + "(";
    for (size_t i = 0; i < parts.size(); ++i) entry += (i > 0 ? "," : "") + parts[i];
    entry += ")";
    log_->push_back(entry);
    // An empty text is a prefix of every entry, so it has to be ruled out first or all calls would
    // fail.
    if (!failOn_->empty() && entry.rfind(*failOn_, 0) == 0) throw fw::EOleSysError("The server failed", E_FAIL);
    return handler_(member, args);
  }

  std::string name_;
  Log* log_;
  const std::string* failOn_;
  Handler handler_;
};

// The form of Address decides which value an import reads: a single cell comes through CellValue,
// a range through Values. A test fills the one it needs and leaves the other empty.
struct FakeSheet {
  std::string Name;
  std::string Address;
  V Values;     // what Range(...).Value gives
  V CellValue;  // what Rows.Cells(row, col) gives
};

// The spreadsheet server: one workbook of the given sheets; the first is the active one.
class FakeExcel {
 public:
  // The sheet objects keep references into this vector, so it must not be changed while an import
  // is running.
  std::vector<FakeSheet> Sheets;
  Log Calls;
  std::string FailOn;
  fw::TCursor CursorDuringOpen = 0;

  // Only Workbooks has an answer. Other members, such as Quit, are logged and give an empty value.
  TAutomationRef Application() {
    return Object("app", [this](const std::string& member, const std::vector<V>&) {
      if (member == "Workbooks")
        return V::FromObject(Object("workbooks", [this](const std::string&, const std::vector<V>&) {
          // The cursor is sampled inside the call that opens the book, the one moment at which the
          // test can see it during an import.
          CursorDuringOpen = fw::Screen->Cursor();
          return V::FromObject(Workbook());
        }));
      return V();
    });
  }

 private:
  // Each access makes a new object, but all of them write to the one log and read the one FailOn.
  // They point into this FakeExcel, which must therefore outlive them.
  TAutomationRef Object(const std::string& name, FakeObject::Handler handler) {
    return std::make_shared<FakeObject>(name, &Calls, &FailOn, std::move(handler));
  }
  TAutomationRef Workbook() {
    return Object("book", [this](const std::string& member, const std::vector<V>& args) {
      // Without arguments Sheets is the collection, whose object answers any member with the
      // count; with a number it is a single sheet.
      if (member == "Sheets" && args.empty()) {
        return V::FromObject(Object("sheets", [this](const std::string&, const std::vector<V>&) {
          return V::FromInteger(static_cast<int>(Sheets.size()));
        }));
      }
      // Sheets are numbered from 1 and the vector from 0, so Sheets(2) is the element at index 1.
      if (member == "Sheets") return V::FromObject(Sheet(static_cast<size_t>(args[0].Integer - 1)));
      if (member == "ActiveSheet") return V::FromObject(Sheet(0));
      return V();
    });
  }
  TAutomationRef Sheet(size_t index) {
    const FakeSheet& sheet = Sheets[index];
    // The log names a sheet by its position, not by its Name, so the expected calls do not depend
    // on the test data.
    const std::string name = "sheet" + std::to_string(index + 1);
    return Object(name, [this, &sheet](const std::string& member, const std::vector<V>&) {
      if (member == "Name") return V::FromText(sheet.Name);
      if (member == "UsedRange") {
        return V::FromObject(Object("used", [&sheet](const std::string&, const std::vector<V>&) {
          return V::FromText(sheet.Address);
        }));
      }
      if (member == "Rows") {
        return V::FromObject(
            Object("rows", [&sheet](const std::string&, const std::vector<V>&) { return sheet.CellValue; }));
      }
      if (member == "Range") {
        return V::FromObject(
            Object("range", [&sheet](const std::string&, const std::vector<V>&) { return sheet.Values; }));
      }
      return V();
    });
  }
};

// Rows of values, row by row.
V Array(const std::vector<std::vector<V>>& rows) {
  // The rows are laid end to end and the width is taken from the first one, so all rows must have
  // the same length.
  std::vector<V> items;
  for (const auto& row : rows) items.insert(items.end(), row.begin(), row.end());
  return V::FromArray(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()), items);
}

class SpreadsheetImportTest : public fw::testing::StdControlTest {
 public:
  void SetUp() override {
    StdControlTest::SetUp();
    grid_ = Make<TVxStringGrid>();
    // The cursor is global to the process, so each test starts from a known one and can tell
    // whether the import put it back.
    fw::Screen->SetCursor(fw::crDefault);
  }
  // A used range B3:D7 whose first row holds text, a number, an error; the others "r<row>c<col>".
  static FakeSheet RangeSheet(const std::string& name) {
    // Five rows of three values, matching the size of B3:D7. Row 0 here is sheet row 3 and becomes
    // grid row 0.
    std::vector<std::vector<V>> rows;
    rows.push_back({V::FromText("first"), V::FromNumber(2.5, "2.5"), V::FromError()});
    for (int r = 2; r <= 5; ++r) {
      std::vector<V> row;
      for (int c = 1; c <= 3; ++c) row.push_back(V::FromText("r" + std::to_string(r) + "c" + std::to_string(c)));
      rows.push_back(row);
    }
    rows[1][1] = V();                                   // empty: the cell becomes empty
    // This object has neither a log nor a handler and cannot take a call, so the import has to
    // pass it over without asking it for a value.
    rows[2][2] = V::FromObject(std::make_shared<FakeObject>("o", nullptr, nullptr, nullptr));  // skipped
    return FakeSheet{name, "$B$3:$D$7", Array(rows), V()};
  }
  TVxStringGrid* grid_ = nullptr;
};

TEST(SpreadsheetAddressTest, AddressFormsAndColumnLetters) {
  struct Case {
    const char* address;
    int col1, row1, col2, row2;
    bool single;
  };
  // An address without a colon is a single cell. Row-only addresses span columns 1 to 256, and a
  // row that is no number reads as -1 while the other parts are still decoded.
  const Case cases[] = {
      {"$B$3:$D$7", 2, 3, 4, 7, false},  {"$C$4", 3, 4, 3, 4, true},        {"A1", 1, 1, 1, 1, true},
      {"$1:$5", 1, 1, 256, 5, false},    {"$AB$2:$AD$10", 28, 2, 30, 10, false},
      {"$B$x:$C$3", 2, -1, 3, 3, false}, {"$XFD$1", 16384, 1, 16384, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const TSheetRange range = DecodeSheetAddress(c.address);
    EXPECT_EQ(range.FirstCol, c.col1);
    EXPECT_EQ(range.FirstRow, c.row1);
    EXPECT_EQ(range.LastCol, c.col2);
    EXPECT_EQ(range.LastRow, c.row2);
    EXPECT_EQ(range.SingleCell, c.single);
  }
  // The letters count in base 26 without a zero: after Z (26) comes AA (27), and AD is 1 * 26 + 4
  // = 30. The pairs sit where a letter is added, at 26/27 and 702/703, and each is checked in both
  // directions.
  const std::pair<int, const char*> letters[] = {{1, "A"},   {26, "Z"},   {27, "AA"},   {30, "AD"},
                                                 {256, "IV"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const auto& [column, text] : letters) {
    EXPECT_EQ(ColumnLetters(column), text);
    EXPECT_EQ(ColumnNumber(text), column);
  }
}

TEST_F(SpreadsheetImportTest, ActiveSheetUsedRangeIsImportedInTheCallOrder) {
  FakeExcel excel;
  excel.Sheets = {RangeSheet("Data")};
  // Replaces the creation of automation objects while it is in scope. It is declared after excel
  // and so goes first, which keeps the captured reference valid.
  fw::ServiceDouble<TAutomationRef(const std::string&)> server(CreateAutomationObject, [&](const std::string& progId) {
    excel.Calls.push_back("create " + progId);
    return excel.Application();
  });
  // This cell lies where the object value will land, so its text shows that a skipped value leaves
  // the old content, even across the change of size.
  grid_->SetCells(2, 2, "kept under an object");
  grid_->LoadXLSFile("C:\\book.xls");

  // The address comes back with dollar signs and is asked for without them, and the whole block is
  // fetched by a single Value call. The book is closed without saving before the application
  // quits.
  EXPECT_EQ(excel.Calls, (Log{"create excel.application", "Call app.Workbooks()", "Call workbooks.Open(C:\\book.xls)",
                              "Call book.ActiveSheet()", "Call sheet1.UsedRange()", "Call used.Address()",
                              "Get sheet1.Range(B3:D7)", "Call range.Value()", "Call book.Close(SaveChanges:=False)",
                              "Call app.Quit()"}));
  EXPECT_EQ(excel.CursorDuringOpen, fw::crHourGlass);
  EXPECT_EQ(fw::Screen->Cursor(), fw::crDefault);
  EXPECT_EQ(grid_->ColCount(), 3);
  EXPECT_EQ(grid_->RowCount(), 5);
  EXPECT_EQ(grid_->Cells(0, 0), "first");
  EXPECT_EQ(grid_->Cells(1, 0), "2.5");
  EXPECT_EQ(grid_->Cells(2, 0), "");  // an error value leaves the (empty) cell
  EXPECT_EQ(grid_->Cells(1, 1), "");  // an empty value
  EXPECT_EQ(grid_->Cells(2, 2), "kept under an object");
  // The last of the 3 x 5 values, which shows that neither the rows nor the columns are shifted or
  // swapped.
  EXPECT_EQ(grid_->Cells(2, 4), "r5c3");
}

TEST_F(SpreadsheetImportTest, SingleCellsComeThroughRowsCells) {
  struct Case {
    const char* address;
    V value;
    const char* expectedCall;
    const char* expected;
  };
  // Cells takes the row first: C4 is column 3, row 4, and must be asked for as (4,3).
  const Case cases[] = {{"$C$4", V::FromText("c4"), "Get rows.Cells(4,3)", "c4"},
                        {"$A$1", V(), "Get rows.Cells(1,1)", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    FakeExcel excel;
    excel.Sheets = {FakeSheet{"S", c.address, V(), c.value}};
    fw::ServiceDouble<TAutomationRef(const std::string&)> server(
        CreateAutomationObject, [&](const std::string&) { return excel.Application(); });
    // The old text makes the empty value visible: it has to clear the cell, not merely leave it.
    grid_->SetCells(0, 0, "old");
    grid_->LoadXLSFile("one.xls");
    // The creation is not logged here, so entries 0 to 4 are Workbooks, Open, ActiveSheet,
    // UsedRange and Address, and the way the values are read starts at 5.
    EXPECT_EQ(excel.Calls[5], "Call sheet1.Rows()");
    EXPECT_EQ(excel.Calls[6], c.expectedCall);
    EXPECT_EQ(grid_->ColCount(), 1);
    EXPECT_EQ(grid_->RowCount(), 1);
    EXPECT_EQ(grid_->Cells(0, 0), c.expected);
  }
}

TEST_F(SpreadsheetImportTest, WideRangesAndFixedCellOffsets) {
  FakeExcel excel;
  // B to AD is columns 2 to 30, which makes 29 values; the second column letter is what this width
  // is for.
  std::vector<V> row(29, V::FromText("v"));
  row.back() = V::FromText("last");
  excel.Sheets = {FakeSheet{"Wide", "$B$1:$AD$2", Array({row, row}), V()}};
  fw::ServiceDouble<TAutomationRef(const std::string&)> server(CreateAutomationObject,
                                                               [&](const std::string&) { return excel.Application(); });
  // With this off the import keeps clear of the fixed column and row: 29 + 1 columns and 2 + 1
  // rows, with the last value at (29, 2).
  grid_->SaveFixedCells = false;
  ASSERT_EQ(grid_->FixedCols(), 1);
  ASSERT_EQ(grid_->FixedRows(), 1);
  grid_->LoadXLSFile("wide.xls");
  EXPECT_EQ(excel.Calls[5], "Get sheet1.Range(B1:AD2)");
  // One more column and row than the used range: the first used cell lands in (1, 1).
  EXPECT_EQ(grid_->ColCount(), 30);
  EXPECT_EQ(grid_->RowCount(), 3);
  EXPECT_EQ(grid_->FixedCols(), 1);
  EXPECT_EQ(grid_->FixedRows(), 1);
  EXPECT_EQ(grid_->Cells(1, 1), "v");
  EXPECT_EQ(grid_->Cells(29, 2), "last");
  EXPECT_EQ(grid_->Cells(0, 0), "");
}

TEST_F(SpreadsheetImportTest, NamedSheetIsFoundByNameOrTheImportFailsWithTheGridUnchanged) {
  FakeExcel excel;
  excel.Sheets = {RangeSheet("Data"), FakeSheet{"Summary", "$A$2", V(), V::FromText("sum")}};
  fw::ServiceDouble<TAutomationRef(const std::string&)> server(CreateAutomationObject,
                                                               [&](const std::string&) { return excel.Application(); });
  grid_->LoadXLSSheet("book.xls", "Summary");
  // The slice leaves out Workbooks and Open. The sheets are asked for their names one by one, from
  // number 1 up to the match.
  EXPECT_EQ(Log(excel.Calls.begin() + 2, excel.Calls.begin() + 8),
            (Log{"Call book.Sheets()", "Call sheets.Count()", "Get book.Sheets(1)", "Get sheet1.Name()",
                 "Get book.Sheets(2)", "Get sheet2.Name()"}));
  EXPECT_EQ(grid_->Cells(0, 0), "sum");

  // Emptied so that the last entry checked below belongs to the second import.
  excel.Calls.clear();
  try {
    grid_->LoadXLSSheet("book.xls", "Nope");
    FAIL() << "a missing sheet imported";
  } catch (const EVxGridError& e) {
    EXPECT_EQ(e.Message(), "Excel worksheet Nope not found");
  }
  EXPECT_EQ(excel.Calls.back(), "Call app.Quit()");
  // Still the single column of the first import: a sheet that is not found fails before the grid
  // is resized.
  EXPECT_EQ(grid_->ColCount(), 1);
  EXPECT_EQ(grid_->Cells(0, 0), "sum");
  EXPECT_EQ(fw::Screen->Cursor(), fw::crDefault);
}

TEST_F(SpreadsheetImportTest, AnyFailureStillQuitsAndRestoresTheCursor) {
  struct Case {
    const char* failOn;
    const char* message;
    int colCount;  // the size set from the used range stays
  };
  // The column count shows how far the import got. A failure up to reading the address leaves the
  // 5 columns of a new grid; a later one finds the 3 of the used range. A failed read of the
  // values is reported with the import's own text, the others with the server's.
  const Case cases[] = {{"Call workbooks.Open", "The server failed", 5},
                        {"Call used.Address", "The server failed", 5},
                        {"Call range.Value", "Incorrect XLS file", 3},
                        {"Call book.Close", "The server failed", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failOn);
    // A new grid for each case, since the fixture's would keep the 3 columns set by an earlier
    // one.
    auto* grid = Make<TVxStringGrid>();
    FakeExcel excel;
    excel.Sheets = {RangeSheet("Data")};
    excel.FailOn = c.failOn;
    fw::ServiceDouble<TAutomationRef(const std::string&)> server(
        CreateAutomationObject, [&](const std::string&) { return excel.Application(); });
    try {
      grid->LoadXLSFile("book.xls");
      FAIL() << "the failure was not reported";
    } catch (const fw::Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // Quit comes last even when closing the book is itself what failed.
    EXPECT_EQ(excel.Calls.back(), "Call app.Quit()");
    EXPECT_EQ(fw::Screen->Cursor(), fw::crDefault);
    EXPECT_EQ(grid->ColCount(), c.colCount);
  }
}

TEST_F(SpreadsheetImportTest, ValuesThatDoNotFitTheRangeAreAnIncorrectFile) {
  FakeExcel excel;
  // The address promises three rows, but the array holds just one.
  excel.Sheets = {FakeSheet{"Short", "$A$1:$B$3", Array({{V::FromText("a"), V::FromText("b")}}), V()}};
  fw::ServiceDouble<TAutomationRef(const std::string&)> server(CreateAutomationObject,
                                                               [&](const std::string&) { return excel.Application(); });
  try {
    grid_->LoadXLSFile("short.xls");
    FAIL() << "a short value array imported";
  } catch (const fw::Exception& e) {
    EXPECT_EQ(e.Message(), "Incorrect XLS file");
  }
  // Values are written as they are read, so the row that was there stays in the grid after the
  // error.
  EXPECT_EQ(grid_->Cells(1, 0), "b");
  EXPECT_EQ(excel.Calls.back(), "Call app.Quit()");
}

TEST_F(SpreadsheetImportTest, WithoutTheServerTheImportReportsItAndChangesNothing) {
  grid_->SetCells(1, 1, "untouched");
  // A cursor other than the default shows that the previous one is put back, not simply the
  // default.
  fw::Screen->SetCursor(fw::crCross);
  // Production: no spreadsheet server is registered here.
  try {
    grid_->LoadXLSFile("book.xls");
    FAIL() << "imported without a server";
  } catch (const EVxGridError& e) {
    EXPECT_EQ(e.Message(), "Excel OLE server not found");
  }
  EXPECT_EQ(fw::Screen->Cursor(), fw::crCross);
  // The size of a new grid, so nothing was resized before the missing server was noticed.
  EXPECT_EQ(grid_->ColCount(), 5);
  EXPECT_EQ(grid_->RowCount(), 10);
  EXPECT_EQ(grid_->Cells(1, 1), "untouched");
  fw::Screen->SetCursor(fw::crDefault);
}

// The production layer against the dictionary object of the scripting runtime, which Wine registers:
// method calls with arguments, property reads with and without arguments, a property write, an array result.
TEST(OleAutomationTest, CallsGetsSetsAndArraysReachARealServer) {
  TAutomationRef dictionary = CreateAutomationObject("Scripting.Dictionary");
  ASSERT_TRUE(dictionary);
  // Mode 1 compares keys as text, ignoring case, which is why "TWO" finds "two" below. The
  // dictionary accepts a change of mode only while it is empty, so this comes before the first
  // Add.
  dictionary->Set("CompareMode", V::FromInteger(1));
  EXPECT_EQ(dictionary->Get("CompareMode").AsInteger(), 1);
  dictionary->Call("Add", {V::FromText("one"), V::FromInteger(1)});
  dictionary->Call("Add", {V::FromText("two"), V::FromText("zwei")});
  EXPECT_EQ(dictionary->Get("Count").AsInteger(), 2);
  EXPECT_EQ(dictionary->Get("Item", {V::FromText("TWO")}).AsText(), "zwei");
  EXPECT_TRUE(dictionary->Call("Exists", {V::FromText("one")}).Boolean);
  const V keys = dictionary->Call("Keys");
  ASSERT_EQ(keys.Kind, V::avArray);
  // At counts from 1, row first; the one-dimensional array of keys reads as a single row, in the
  // order they were added.
  EXPECT_EQ(keys.At(1, 1).AsText(), "one");
  EXPECT_EQ(keys.At(1, 2).AsText(), "two");
  // An unknown member and an unregistered server both surface as the same exception type, the one
  // FakeObject throws for its failures.
  EXPECT_THROW(dictionary->Call("NoSuchMember"), fw::EOleSysError);
  EXPECT_THROW(CreateAutomationObject("NoSuch.Server"), fw::EOleSysError);
}

}  // namespace
}  // namespace ui::testing
