// Text leaves and enters the grid as its characters: every copy and cut puts CF_UNICODETEXT beside the 8-bit
// CF_TEXT older readers take, a paste takes the characters where the clipboard has them, a drag of cells offers
// them and a drop takes them. A second process reads the copy and puts its own text, as another program does.
// The cells hold Greek with a TAB and quotes, CJK with a line break, a surrogate pair and a text the system code
// page holds (which stays an 8-bit cell).
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/rtl/ole.h"
#include "framework/services/keystate.h"
#include "framework/services/oledragloop.h"
#include "tests/support/child_entry.h"
#include "tests/support/child_process.h"
#include "tests/ui_grid/drag_drop_test_support.h"
#include "tests/ui_grid/mouse_messages_support.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/dropdown/unicode/wide_text.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

const std::wstring kGreek = L"\x0391\x03BB\x03C6\x03B1\t\"\x03B2\"";  // Alpha, then a TAB and a quoted beta
const std::wstring kCjk = L"\x6F22\x5B57\r\n\x884C";                  // two ideographs, CR LF, one more
const std::wstring kPair = L"\xD83D\xDE00 ok";                        // U+1F600 as a surrogate pair
const std::wstring kAnsi = L"caf\x00E9";                              // in the system code page

// The four cells (1,1) (2,1) (1,2) (2,2) as a copy lays them out, quoted as a spreadsheet quotes.
const std::wstring kCopied = L"\"\x0391\x03BB\x03C6\x03B1\t\"\"\x03B2\"\"\"\t\"\x6F22\x5B57\r\n\x884C\"\r\n"
                             L"\xD83D\xDE00 ok\tcaf\x00E9\r\n";

// What another program puts: Hebrew, a character outside the basic plane, Cyrillic, plain text.
const std::wstring kOther = L"\x05E9\x05DC\x05D5\x05DD\t\xD83D\xDE80\r\n\x0416\tplain\r\n";
const std::vector<std::wstring> kOtherCells{L"\x05E9\x05DC\x05D5\x05DD", L"\xD83D\xDE80", L"\x0416", L"plain"};

constexpr const char* kParentVariable = "TRELVIK_CLIPBOARD_PARENT";

std::wstring ClipboardWide() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"(not opened)";
  if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

std::string ClipboardAnsi() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(not opened)";
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

// Puts one format alone, as a program that writes only that one does (the system makes the other text
// format from it when asked).
bool PutOnClipboard(HWND owner, UINT format, const void* data, std::size_t size) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  const bool put = SetClipboardData(format, block) != nullptr;
  if (!put) GlobalFree(block);
  CloseClipboard();
  return put;
}
bool PutWide(HWND owner, const std::wstring& text) {
  return PutOnClipboard(owner, CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

std::string EventName(const char* what, DWORD parent) {
  return std::string("TrelvikGridClipboard-") + what + "-" + std::to_string(parent);
}

// The second process: reads what the grid copied, both formats, then puts its own text as CF_UNICODETEXT alone
// and keeps it there until the first process pasted it.
CHILD_ENTRY(ReadsTheGridsCopyAndPutsItsOwnText) {
  const char* parent = std::getenv(kParentVariable);
  CHILD_CHECK(parent != nullptr);
  const DWORD parentId = static_cast<DWORD>(std::stoul(parent));
  HANDLE put = OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName("put", parentId).c_str());
  HANDLE pasted = OpenEventA(SYNCHRONIZE, FALSE, EventName("pasted", parentId).c_str());
  CHILD_CHECK(put != nullptr && pasted != nullptr);
  CHILD_CHECK(ClipboardWide() == kCopied);
  CHILD_CHECK(ClipboardAnsi() == NarrowText(kCopied));
  HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  CHILD_CHECK(owner != nullptr);
  CHILD_CHECK(PutWide(owner, kOther));
  SetEvent(put);
  WaitForSingleObject(pasted, 20000);
  DestroyWindow(owner);
  CloseHandle(put);
  CloseHandle(pasted);
  return 0;
}

class UnicodeTransferTest : public GridUnitTest {
 public:
  void SetUp() override {
    GridUnitTest::SetUp();
    Form()->SetBounds(0, 0, 460, 560);
    grid_ = MakeGrid(fw::TRect{0, 0, 420, 250});
    Form()->Show();
    ProcessMessages();
  }
  TVxStringGrid* MakeGrid(fw::TRect bounds) {
    auto* grid = Make<TVxStringGrid>(bounds);
    grid->SetColCount(5);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(70);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing, fw::goRangeSelect});
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    grid->Handle();
    return grid;
  }
  void FillSource() {
    grid_->SetCellWideText(1, 1, kGreek);
    grid_->SetCellWideText(2, 1, kCjk);
    grid_->SetCellWideText(1, 2, kPair);
    grid_->SetCells(2, 2, NarrowText(kAnsi));
  }
  // The characters of the two-by-two block at (col, row).
  static std::vector<std::wstring> BlockAt(TVxStringGrid* grid, int col, int row) {
    return {grid->GetCellWideText(col, row), grid->GetCellWideText(col + 1, row), grid->GetCellWideText(col, row + 1),
            grid->GetCellWideText(col + 1, row + 1)};
  }
  // The key with Shift held (Shift+Insert, Shift+Delete).
  static void PressWithShift(TVxStringGrid* grid, WORD key) {
    const fw::ServiceDouble<SHORT(int)> shift(fw::KeyState,
                                              [](int k) -> SHORT { return k == VK_SHIFT ? SHORT(-32768) : 0; });
    SendMessageA(grid->Handle(), WM_KEYDOWN, key, 1);
    SendMessageA(grid->Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }

  TVxStringGrid* grid_ = nullptr;
};

const std::vector<std::wstring> kSourceCells{kGreek, kCjk, kPair, kAnsi};

TEST_F(UnicodeTransferTest, EveryCopyPutsTheCharactersBesideTheirEightBitText) {
  ASSERT_EQ(WidenText(NarrowText(kAnsi)), kAnsi) << "the system code page holds " << NarrowText(kAnsi);
  struct Case {
    const char* name;
    std::function<void(TVxStringGrid*)> copy;
    bool cut;
  };
  const std::vector<Case> cases = {
      {"Ctrl+C", [](TVxStringGrid* g) { PressWithControl(g, 'C'); }, false},
      {"Ctrl+Insert", [](TVxStringGrid* g) { PressWithControl(g, VK_INSERT); }, false},
      {"Ctrl+X", [](TVxStringGrid* g) { PressWithControl(g, 'X'); }, true},
      {"Shift+Delete", [](TVxStringGrid* g) { PressWithShift(g, VK_DELETE); }, true},
      {"ClipboardCopySelection", [](TVxStringGrid* g) { g->ClipboardCopySelection(); }, false},
      {"ClipboardCutSelection", [](TVxStringGrid* g) { g->ClipboardCutSelection(); }, true},
      {"CopyRangeToClipboard", [](TVxStringGrid* g) { g->CopyRangeToClipboard(TGridRect{1, 1, 2, 2}, false); }, false},
      {"the rows of a disjunct row selection",
       [](TVxStringGrid* g) {
         g->MouseActions()->SetDisjunctRowSelect(true);
         g->SetRowSelect(1, true);
         g->SetRowSelect(2, true);
         g->CopyRangeToClipboard(TGridRect{1, 0, 2, g->RowCount() - 1}, true);
         g->MouseActions()->SetDisjunctRowSelect(false);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSource();
    grid_->SetSelection(fw::TGridRect{1, 1, 2, 2});
    c.copy(grid_);
    EXPECT_EQ(ClipboardWide(), kCopied);
    EXPECT_EQ(ClipboardAnsi(), NarrowText(kCopied));
    if (c.cut) {
      EXPECT_EQ(BlockAt(grid_, 1, 1), std::vector<std::wstring>(4));
    }

    // The grid's own paste gives the characters back, and the 8-bit cell stays an 8-bit cell.
    grid_->SetSelection(fw::TGridRect{1, 4, 1, 4});
    PressWithControl(grid_, 'V');
    EXPECT_EQ(BlockAt(grid_, 1, 4), kSourceCells);
    EXPECT_EQ(grid_->Cells(2, 5), NarrowText(kAnsi));
  }
}

TEST_F(UnicodeTransferTest, ASecondProcessReadsTheCopyAndTheGridPastesWhatItPut) {
  FillSource();
  grid_->SetSelection(fw::TGridRect{1, 1, 2, 2});
  PressWithControl(grid_, 'C');

  const DWORD self = GetCurrentProcessId();
  HANDLE put = CreateEventA(nullptr, TRUE, FALSE, EventName("put", self).c_str());
  HANDLE pasted = CreateEventA(nullptr, TRUE, FALSE, EventName("pasted", self).c_str());
  testsupport::ChildProcess child =
      testsupport::StartChildEntry("ReadsTheGridsCopyAndPutsItsOwnText", {{kParentVariable, std::to_string(self)}});
  ASSERT_TRUE(child.Started());
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, child.ProcessId());
  const HANDLE waited[] = {put, process};
  const DWORD woken = WaitForMultipleObjects(2, waited, FALSE, 30000);
  ASSERT_EQ(woken, WAIT_OBJECT_0) << "the second process ended first: " << (child.Wait(5000), child.Output());

  grid_->SetSelection(fw::TGridRect{1, 4, 1, 4});
  PressWithControl(grid_, 'V');
  SetEvent(pasted);
  ASSERT_TRUE(child.Wait(30000));
  EXPECT_EQ(child.ExitCode(), 0u) << child.Output();
  EXPECT_EQ(BlockAt(grid_, 1, 4), kOtherCells);
  // The plain text is an 8-bit cell, as before.
  EXPECT_EQ(grid_->Cells(2, 5), "plain");
  CloseHandle(process);
  CloseHandle(put);
  CloseHandle(pasted);
}

TEST_F(UnicodeTransferTest, EveryPasteTakesTheCharactersWhereTheClipboardHasThem) {
  struct Case {
    const char* name;
    std::function<void(TVxStringGrid*)> paste;
  };
  const std::vector<Case> cases = {
      {"Ctrl+V", [](TVxStringGrid* g) { PressWithControl(g, 'V'); }},
      {"Shift+Insert", [](TVxStringGrid* g) { PressWithShift(g, VK_INSERT); }},
      {"ClipboardPasteSelection", [](TVxStringGrid* g) { g->ClipboardPasteSelection(); }},
      {"PasteClipboardAt",
       [](TVxStringGrid* g) {
         int lines = 0;
         int fields = 0;
         g->PasteClipboardAt(1, 4, lines, fields);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->ClearRect(1, 1, 4, 7);
    grid_->SetSelection(fw::TGridRect{1, 4, 1, 4});
    {
      SCOPED_TRACE("another program's UTF-16 text alone");
      ASSERT_TRUE(PutWide(grid_->Handle(), kOther));
      c.paste(grid_);
      EXPECT_EQ(BlockAt(grid_, 1, 4), kOtherCells);
      EXPECT_EQ(grid_->Cells(2, 5), "plain");
    }
    {
      SCOPED_TRACE("an older program's 8-bit text alone reads as before");
      const std::string old = "caf\xE9\tx\"y\r\n\"a\"\"b\"\tz\r\n";
      ASSERT_TRUE(PutOnClipboard(grid_->Handle(), CF_TEXT, old.c_str(), old.size() + 1));
      c.paste(grid_);
      EXPECT_EQ(grid_->Cells(1, 4), "caf\xE9");
      EXPECT_EQ(grid_->Cells(2, 4), "x\"y");
      EXPECT_EQ(grid_->Cells(1, 5), "a\"b");
      EXPECT_EQ(grid_->Cells(2, 5), "z");
    }
  }
}

// The drag loop answered by the test: the data object the drag offers is read, and dropped on a second grid
// as a target in another window would take it.
TEST_F(UnicodeTransferTest, ADragOffersTheCellsCharactersAndADropTakesThem) {
  TVxStringGrid* target = MakeGrid(fw::TRect{0, 280, 420, 530});
  // Cells taken by the mouse from a grid that is not being edited.
  grid_->SetOptions(grid_->Options() - fw::TGridOptions{fw::goEditing} + fw::TGridOptions{fw::goRowSelect});
  grid_->DragDropSettings()->OleDropSource = true;
  grid_->DragDropSettings()->SetShowCells(false);
  const std::wstring greek = L"\x0391\x03BB\x03C6\x03B1 \"\x03B2\"";
  grid_->SetCellWideText(1, 3, greek);
  grid_->SetCellWideText(2, 3, L"\x6F22\x5B57");
  grid_->SetCellWideText(3, 3, kPair);
  grid_->SetCells(4, 3, NarrowText(kAnsi));
  const std::wstring dragged = greek + L"\t\x6F22\x5B57\t" + kPair + L"\t" + kAnsi;

  std::wstring offered;
  std::string offeredAnsi;
  const auto dropTarget = fw::ComRef<IDropTarget>::Share(new TGridDropTarget(target));
  const fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop(
      fw::OleDragLoop, [&](IDataObject* data, IDropSource*, DWORD, DWORD* effect) {
        for (const CLIPFORMAT format : {CLIPFORMAT{CF_UNICODETEXT}, CLIPFORMAT{CF_TEXT}}) {
          FORMATETC entry{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
          STGMEDIUM medium{};
          if (FAILED(data->GetData(&entry, &medium))) continue;
          const void* block = GlobalLock(medium.hGlobal);
          if (format == CF_UNICODETEXT) offered = static_cast<const wchar_t*>(block);
          else offeredAnsi = static_cast<const char*>(block);
          GlobalUnlock(medium.hGlobal);
          ReleaseStgMedium(&medium);
        }
        const fw::TPoint at = target->ClientToScreen(Mid(target, 1, 2));
        DWORD chosen = DROPEFFECT_COPY;
        dropTarget->DragEnter(data, MK_LBUTTON, POINTL{at.X, at.Y}, &chosen);
        chosen = DROPEFFECT_COPY;
        dropTarget->Drop(data, 0, POINTL{at.X, at.Y}, &chosen);
        *effect = DROPEFFECT_COPY;
        return DRAGDROP_S_DROP;
      });
  const fw::ServiceDouble<SHORT(int)> button(
      fw::AsyncKeyState, [](int key) { return static_cast<SHORT>(key == VK_LBUTTON ? 0x8000 : 0); });
  const fw::TPoint p = Mid(grid_, 1, 3);
  Click(grid_, p.X, p.Y);
  Press(grid_, p.X, p.Y);
  Move(grid_, p.X, p.Y + 8, MK_LBUTTON);
  Release(grid_, p.X, p.Y + 8);

  EXPECT_EQ(offered, dragged);
  EXPECT_EQ(offeredAnsi, NarrowText(dragged));
  const std::vector<std::wstring> landed{target->GetCellWideText(1, 2), target->GetCellWideText(2, 2),
                                         target->GetCellWideText(3, 2), target->GetCellWideText(4, 2)};
  EXPECT_EQ(landed, (std::vector<std::wstring>{greek, L"\x6F22\x5B57", kPair, kAnsi}));
  EXPECT_EQ(target->Cells(4, 2), NarrowText(kAnsi));
}

TEST_F(UnicodeTransferTest, ADropTakesTheCharactersOfAnotherProgramsData) {
  RegisterDragFormats();
  const auto wideBytes = [](const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const char*>(text.c_str());
    return std::vector<char>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
  };
  struct Case {
    const char* name;
    std::function<void(TTestDataObject&)> offer;
    std::vector<std::wstring> cells;
  };
  const std::vector<Case> cases = {
      {"UTF-16 text alone", [&](TTestDataObject& d) { d.Add(CF_UNICODETEXT, wideBytes(kOther)); }, kOtherCells},
      {"UTF-16 text beside its 8-bit text",
       [&](TTestDataObject& d) {
         d.AddText(CF_TEXT, NarrowText(kOther));
         d.Add(CF_UNICODETEXT, wideBytes(kOther));
       },
       kOtherCells},
      {"8-bit text alone", [](TTestDataObject& d) { d.AddText(CF_TEXT, "caf\xE9\tx\r\ny\tz\r\n"); },
       {kAnsi, L"x", L"y", L"z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->ClearRect(1, 1, 4, 7);
    auto* made = new TTestDataObject;
    c.offer(*made);
    const auto data = fw::ComRef<IDataObject>::Share(made);
    const auto dropTarget = fw::ComRef<IDropTarget>::Share(new TGridDropTarget(grid_));
    const fw::TPoint at = grid_->ClientToScreen(Mid(grid_, 1, 4));
    DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
    ASSERT_EQ(dropTarget->DragEnter(data.Get(), MK_LBUTTON, POINTL{at.X, at.Y}, &effect), S_OK);
    EXPECT_NE(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(dropTarget->Drop(data.Get(), 0, POINTL{at.X, at.Y}, &effect), S_OK);
    EXPECT_EQ(BlockAt(grid_, 1, 4), c.cells);
  }
}

}  // namespace
}  // namespace ui::testing
