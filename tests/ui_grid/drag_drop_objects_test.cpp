// The drag-and-drop COM objects called directly: what the data object offers and in which blocks, the
// format enumerator, the reader of dropped data, the drop target's acceptance and dispatch, the drop
// source's answers and the drag calls through a double of the system's drag loop.
#include <windows.h>
#include <ole2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "framework/rtl/ole.h"
#include "framework/services/oledragloop.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/drag_drop_test_support.h"
#include "ui/grid/io/drag_formats.h"
#include "ui/grid/io/enum_formats.h"
#include "ui/grid/io/ole_drop_source.h"
#include "ui/grid/io/ole_drop_target.h"
#include "ui/grid/io/source_data_object.h"

namespace ui::testing {
namespace {

// Holds the rich-text switch at a chosen value for one scope. The member initialiser reads the old
// value before the constructor body sets the new one, and the destructor puts it back even if the
// test flips the switch in between or leaves early on a failed ASSERT.
struct RichTextDragScope {
  explicit RichTextDragScope(bool on) : before(RichTextDrag()) { SetRichTextDrag(on); }
  ~RichTextDragScope() { SetRichTextDrag(before); }
  bool before;
};

// Builds the plain request used throughout: no target device, content aspect, index -1 for the
// whole content. Passing another tymed makes the deliberately unsuitable requests.
FORMATETC Entry(UINT format, DWORD tymed = TYMED_HGLOBAL) {
  return FORMATETC{static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, tymed};
}

// The block GetData hands out for the format; empty with the failure code when there is none.
std::vector<char> Block(IDataObject* data, UINT format, HRESULT* result = nullptr) {
  FORMATETC entry = Entry(format);
  STGMEDIUM medium{};
  const HRESULT got = data->GetData(&entry, &medium);
  if (result != nullptr) *result = got;
  // Any code other than S_OK leaves nothing to release, so the function returns before it touches
  // the medium.
  if (got != S_OK) return {};
  EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  // A null pUnkForRelease means the receiver owns the block, so ReleaseStgMedium below frees the
  // memory itself instead of releasing an owner object.
  EXPECT_EQ(medium.pUnkForRelease, nullptr);
  // The length comes from the block, not from a terminator, so comparing the result with an
  // expected vector checks the trailing zero and the total size as well as the text.
  const SIZE_T size = GlobalSize(medium.hGlobal);
  const char* bytes = static_cast<const char*>(GlobalLock(medium.hGlobal));
  std::vector<char> block(bytes, bytes + size);
  GlobalUnlock(medium.hGlobal);
  ReleaseStgMedium(&medium);
  return block;
}

// Collects format ids in the order the enumerator gives them. This is only the advertised list;
// whether a format can really be fetched is a separate question for QueryGetData and GetData.
std::vector<UINT> Listed(IDataObject* data) {
  fw::ComRef<IEnumFORMATETC> formats;
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_GET, formats.Receive()), S_OK);
  std::vector<UINT> listed;
  FORMATETC entry{};
  // Entries are fetched one at a time because COM allows a null fetched-count pointer only for a
  // request of one. The loop ends on the first S_FALSE.
  while (formats->Next(1, &entry, nullptr) == S_OK) {
    EXPECT_EQ(entry.dwAspect, static_cast<DWORD>(DVASPECT_CONTENT));
    EXPECT_EQ(entry.lindex, -1);
    EXPECT_EQ(entry.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
    listed.push_back(entry.cfFormat);
  }
  return listed;
}

// A column of -1 and a null stream mean there is no column and no cell data, and those formats are
// then missing from the list. A stream is passed as a plain pointer, so the tests declare it
// before the data object and it is destroyed after it.
fw::ComRef<IDataObject> MakeSource(const std::string& text, fw::TMemoryStream* stream, int column,
                                   const std::string& richText) {
  return fw::ComRef<IDataObject>::Share(new TSourceDataObject(text, stream, column, richText));
}

TEST(DragDropObjectsTest, TextDataOffersEightBitWideAndRichTextBlocks) {
  const RichTextDragScope rich(true);
  const auto data = MakeSource("abc", nullptr, -1, "{\\rtf1 abc}");
  // The two text formats and rich text are listed in this fixed order; a column and cells, when
  // present, follow them.
  EXPECT_EQ(Listed(data.Get()), (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, RichTextDragFormat()}));

  EXPECT_EQ(Block(data.Get(), CF_TEXT), (std::vector<char>{'a', 'b', 'c', '\0'}));
  const std::vector<char> wide = Block(data.Get(), CF_UNICODETEXT);
  // An ASSERT, because the lines below read bytes 6 and 7 and would run past a shorter block.
  ASSERT_EQ(wide.size(), 8u);  // three characters and a zero character
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(wide.data())), L"abc");
  EXPECT_EQ(wide[6], 0);
  EXPECT_EQ(wide[7], 0);
  const std::vector<char> richBlock = Block(data.Get(), RichTextDragFormat());
  EXPECT_EQ(std::string(richBlock.data()), "{\\rtf1 abc}");
  // Eleven characters of rich text and the closing zero.
  EXPECT_EQ(richBlock.size(), 12u);

  // Another aspect or medium is refused, and so is rich text once the switch is off.
  FORMATETC stream = Entry(CF_TEXT, TYMED_ISTREAM);
  EXPECT_EQ(data->QueryGetData(&stream), DV_E_FORMATETC);
  // The medium has to be exactly TYMED_HGLOBAL. A mask that merely contains it is refused too, so
  // this is not a bit test.
  FORMATETC both = Entry(CF_TEXT, TYMED_HGLOBAL | TYMED_ISTREAM);
  EXPECT_EQ(data->QueryGetData(&both), DV_E_FORMATETC);
  // The data object was built while the switch was on, so the refusals below show that it consults
  // the switch at each request and not only at construction.
  SetRichTextDrag(false);
  FORMATETC richEntry = Entry(RichTextDragFormat());
  EXPECT_EQ(data->QueryGetData(&richEntry), DV_E_FORMATETC);
  HRESULT result = S_OK;
  EXPECT_TRUE(Block(data.Get(), RichTextDragFormat(), &result).empty());
  EXPECT_EQ(result, DV_E_FORMATETC);
}

// The enumerator lists the text formats even when their texts are empty, while QueryGetData says
// yes only to what has content. Column drags rely on this difference: the drop target accepts them
// through the listed text formats.
TEST(DragDropObjectsTest, ColumnDataListsFourFormatsButOffersOnlyTheColumn) {
  const auto data = MakeSource("", nullptr, 7, "");
  const std::vector<UINT> listed = Listed(data.Get());
  EXPECT_EQ(listed, (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, RichTextDragFormat(), ColumnDragFormat()}));
  int available = 0;
  for (UINT format : listed) {
    FORMATETC entry = Entry(format);
    if (data->QueryGetData(&entry) == S_OK) ++available;
  }
  EXPECT_EQ(available, 1);
  // The column travels as a four-byte little-endian integer, so 7 becomes 7, 0, 0, 0.
  EXPECT_EQ(Block(data.Get(), ColumnDragFormat()), (std::vector<char>{7, 0, 0, 0}));
}

// The length word is four bytes, little-endian, and counts only the stream bytes: five bytes of
// data give 5, 0, 0, 0 and then the data, nine bytes in all.
TEST(DragDropObjectsTest, CellDataCarriesALengthWordBeforeTheStreamAndComesLast) {
  fw::TMemoryStream stream;
  stream.Write("\x01\x02\x03\x04\x05", 5);
  const auto data = MakeSource("x", &stream, 2, "");
  EXPECT_EQ(Listed(data.Get()).back(), CellsDragFormat());
  EXPECT_EQ(Listed(data.Get()).size(), 5u);
  EXPECT_EQ(Block(data.Get(), CellsDragFormat()), (std::vector<char>{5, 0, 0, 0, 1, 2, 3, 4, 5}));

  // Read back as a drop target reads it.
  TEnumFormats reader(data.Get());
  EXPECT_TRUE(reader.OffersCells());
  EXPECT_EQ(reader.ReadColumn(), 2);
  EXPECT_EQ(reader.ReadText(CF_TEXT), "x");
  const auto cells = reader.ReadCells();
  // Both ASSERTs guard the memcmp below, which needs a stream and five readable bytes.
  ASSERT_NE(cells, nullptr);
  ASSERT_EQ(cells->Size(), 5);
  EXPECT_EQ(std::memcmp(cells->Memory(), "\x01\x02\x03\x04\x05", 5), 0);
  // The stream comes back rewound, so a drop handler can read it from the start without seeking.
  EXPECT_EQ(cells->Position(), 0);
}

// Checks the failure codes and also that the out pointers are cleared, since a COM caller may
// release or follow whatever is left in them.
TEST(DragDropObjectsTest, TheRestOfTheDataObjectAnswersAsUnsupported) {
  const auto data = MakeSource("a", nullptr, -1, "");
  FORMATETC entry = Entry(CF_TEXT);
  STGMEDIUM medium{};
  EXPECT_EQ(data->GetDataHere(&entry, &medium), DV_E_FORMATETC);
  EXPECT_EQ(data->SetData(&entry, &medium, FALSE), DV_E_FORMATETC);
  FORMATETC out{};
  // The pointer is seeded with a non-null address so that the null check afterwards proves the
  // call cleared it. The two enumerator pointers below are seeded for the same reason.
  out.ptd = reinterpret_cast<DVTARGETDEVICE*>(&out);
  EXPECT_EQ(data->GetCanonicalFormatEtc(&entry, &out), E_NOTIMPL);
  EXPECT_EQ(out.ptd, nullptr);
  DWORD connection = 0;
  EXPECT_EQ(data->DAdvise(&entry, 0, nullptr, &connection), OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(data->DUnadvise(0), OLE_E_ADVISENOTSUPPORTED);
  IEnumSTATDATA* advises = reinterpret_cast<IEnumSTATDATA*>(&out);
  EXPECT_EQ(data->EnumDAdvise(&advises), OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(advises, nullptr);
  IEnumFORMATETC* setters = reinterpret_cast<IEnumFORMATETC*>(&out);
  // Only the DATADIR_GET direction has an enumerator; asking for formats that could be set yields
  // E_NOTIMPL and a null pointer.
  EXPECT_EQ(data->EnumFormatEtc(DATADIR_SET, &setters), E_NOTIMPL);
  EXPECT_EQ(setters, nullptr);
}

TEST(DragDropObjectsTest, EnumeratorStepsSkipsResetsAndClones) {
  const auto formats = fw::ComRef<IEnumFORMATETC>::Share(new TSourceEnumFormatEtc(true, true));
  FORMATETC entries[10]{};
  ULONG fetched = 0;
  // Asking for more than remains still delivers the rest: 10 requested, 5 fetched, and S_FALSE to
  // report the shortfall.
  EXPECT_EQ(formats->Next(10, entries, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 5u);
  EXPECT_EQ(entries[4].cfFormat, CellsDragFormat());
  EXPECT_EQ(formats->Next(1, entries, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);

  EXPECT_EQ(formats->Reset(), S_OK);
  // Skipping three passes both text formats and rich text, leaving the position at index 3, the
  // column. Two entries remain, which is why the clone can satisfy a request for two with S_OK.
  EXPECT_EQ(formats->Skip(3), S_OK);
  fw::ComRef<IEnumFORMATETC> clone;
  EXPECT_EQ(formats->Clone(clone.Receive()), S_OK);
  EXPECT_EQ(clone->Next(2, entries, nullptr), S_OK);  // the clone goes on from the same place
  EXPECT_EQ(entries[0].cfFormat, ColumnDragFormat());
  EXPECT_EQ(entries[1].cfFormat, CellsDragFormat());
  EXPECT_EQ(formats->Skip(3), S_FALSE);  // past the end: stays at the end
  EXPECT_EQ(formats->Next(1, entries, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
}

// A CF_HDROP block may hold its names in either character width, and the reader must give the same
// 8-bit strings for both.
TEST(DragDropObjectsTest, FileNamesAreReadFromEightBitAndWideBlocks) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "8-bit");
    auto* made = new TTestDataObject;
    made->AddFiles({"C:\\data\\one.csv", "two.xls"}, wide);
    const auto data = fw::ComRef<IDataObject>::Share(made);
    TEnumFormats reader(data.Get());
    EXPECT_TRUE(reader.OffersFiles());
    EXPECT_FALSE(reader.OffersText());
    // ReadFiles fills the list that FileNames returns, so it has to succeed before the names are
    // looked at.
    ASSERT_TRUE(reader.ReadFiles());
    ASSERT_EQ(reader.FileNames()->Count(), 2);
    EXPECT_EQ(reader.FileNames()->Strings(0), "C:\\data\\one.csv");
    EXPECT_EQ(reader.FileNames()->Strings(1), "two.xls");
  }
}

TEST(DragDropObjectsTest, ReadsStayInsideShortOrMalformedBlocks) {
  auto* made = new TTestDataObject;
  // A length word far beyond the block, a text without its zero, a names offset past the end.
  RegisterDragFormats();
  // The length word reads 65535 but only two bytes follow it, so the reader must cut the length
  // down to 2. The format ids are registered just above because they are zero until then and the
  // block would be filed under the wrong format.
  made->Add(static_cast<CLIPFORMAT>(CellsDragFormat()), {char(0xFF), char(0xFF), 0, 0, 9, 8});
  made->Add(CF_TEXT, {'a', 'b'});
  // A bare DROPFILES header with no names after it. Its first field is the offset of the names,
  // and 100 lies beyond the end of the block, so ReadFiles has to report failure.
  std::vector<char> files(sizeof(DROPFILES), 0);
  files[0] = 100;
  made->Add(CF_HDROP, files);
  // Two bytes cannot hold the four-byte column number, so ReadColumn answers -1, the same value
  // that stands for no column.
  made->Add(static_cast<CLIPFORMAT>(ColumnDragFormat()), {1, 2});
  const auto data = fw::ComRef<IDataObject>::Share(made);
  TEnumFormats reader(data.Get());
  const auto cells = reader.ReadCells();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->Size(), 2);
  EXPECT_EQ(reader.ReadText(CF_TEXT), "ab");
  EXPECT_FALSE(reader.ReadFiles());
  EXPECT_EQ(reader.ReadColumn(), -1);
  EXPECT_EQ(reader.ReadText(static_cast<CLIPFORMAT>(LinkDragFormat())), "");  // not offered
}

// Registering a format name does not need the clipboard to be open, so a drag must work while
// another window holds it. A second thread plays that other window.
TEST(DragDropObjectsTest, DragFormatsAreRegisteredWhileTheClipboardIsHeldElsewhere) {
  // Manual-reset events, initially unset: one tells the test that the holder has tried to open the
  // clipboard, the other tells the holder to let go.
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const BOOL held = OpenClipboard(owner);
    SetEvent(opened);
    // The wait is bounded at ten seconds so the holder cannot keep the clipboard indefinitely. The
    // clipboard is closed here, on the thread that opened it.
    WaitForSingleObject(release, 10000);
    if (held) CloseClipboard();
    DestroyWindow(owner);
  });
  ASSERT_EQ(WaitForSingleObject(opened, 10000), WAIT_OBJECT_0);
  EXPECT_FALSE(OpenClipboard(nullptr));  // it is held indeed

  // Resets the cached ids to zero, so the checks below can pass only if constructing the reader
  // registers the formats again.
  ForgetDragFormats();
  ASSERT_EQ(ColumnDragFormat(), 0u);
  auto* made = new TTestDataObject;
  // Registering the same name always returns the same id within a session, so the test can file
  // blocks under ids the grid code has not yet looked up.
  made->Add(static_cast<CLIPFORMAT>(RegisterClipboardFormatA("Grid Column")), {3, 0, 0, 0});
  made->AddText(static_cast<CLIPFORMAT>(RegisterClipboardFormatA("UniformResourceLocator")), "http://x");
  const auto data = fw::ComRef<IDataObject>::Share(made);
  TEnumFormats reader(data.Get());
  EXPECT_EQ(ColumnDragFormat(), RegisterClipboardFormatA("Grid Column"));
  EXPECT_EQ(RichTextDragFormat(), RegisterClipboardFormatA("Rich Text Format"));
  EXPECT_EQ(CellsDragFormat(), RegisterClipboardFormatA("TVxStringGrid Cells"));
  EXPECT_TRUE(reader.OffersColumn());
  EXPECT_EQ(reader.ReadColumn(), 3);
  EXPECT_TRUE(reader.OffersLink());

  // The holder must be signalled before the join, or the join would sit out the holder's timeout.
  // The handles are closed last because the holder waits on one of them.
  SetEvent(release);
  holder.join();
  CloseHandle(opened);
  CloseHandle(release);
}

// The reader asks for the enumerator in its constructor, so a data object that cannot supply one
// fails there with an exception, before any read.
TEST(DragDropObjectsTest, ReaderOfADataObjectWithoutFormatsRaises) {
  struct NoFormats : TTestDataObject {
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** out) override {
      *out = nullptr;
      return E_NOTIMPL;
    }
  };
  const auto data = fw::ComRef<IDataObject>::Share(new NoFormats);
  try {
    TEnumFormats reader(data.Get());
    ADD_FAILURE() << "no exception";
  } catch (const fw::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot get the format enumerator");
  }
}

TEST(DragDropObjectsTest, DropEffectIsCopyWithCtrlOrWithoutMoving) {
  struct Case {
    bool ctrl;
    DWORD allowed;
    DWORD chosen;
  };
  // Move is chosen only when Ctrl is up and the source allows moving. Everything else falls to
  // copy, even when copy is not among the allowed effects, as the third and last rows show;
  // refusing a drop is decided elsewhere.
  const Case cases[] = {
      {false, DROPEFFECT_MOVE | DROPEFFECT_COPY, DROPEFFECT_MOVE},
      {true, DROPEFFECT_MOVE | DROPEFFECT_COPY, DROPEFFECT_COPY},
      {true, DROPEFFECT_MOVE, DROPEFFECT_COPY},
      {false, DROPEFFECT_COPY, DROPEFFECT_COPY},
      {false, DROPEFFECT_NONE, DROPEFFECT_COPY},
  };
  for (const Case& c : cases) {
    fw::TShiftState shift;
    if (c.ctrl) shift.Include(fw::ssCtrl);
    EXPECT_EQ(ChooseDropEffect(shift, c.allowed), c.chosen) << c.ctrl << " " << c.allowed;
  }
}

// Records what the drop target handed on.
class RecordingTarget : public TASGDropTarget {
 public:
  std::vector<std::string> calls;
  bool allowOver = true;
  // Stays -1 until the target is asked about a position, so a missing call cannot pass for an
  // empty set of formats.
  int overFormats = -1;

 protected:
  // Each handler logs one line of the form "x,y kind value", so a single vector comparison checks
  // the point, the payload and the order of the calls.
  void DropText(fw::TPoint p, const std::string& text) override { calls.push_back(At(p) + "text " + text); }
  void DropCells(fw::TPoint p, fw::TMemoryStream* s) override {
    calls.push_back(At(p) + "cells " + std::to_string(s->Size()));
  }
  void DropColumn(fw::TPoint p, int column) override { calls.push_back(At(p) + "column " + std::to_string(column)); }
  void DropRichText(fw::TPoint p, const std::string& text) override { calls.push_back(At(p) + "rich " + text); }
  void DropFiles(fw::TPoint p, fw::TStrings* names) override {
    calls.push_back(At(p) + "files " + std::to_string(names->Count()));
  }
  void DropLink(fw::TPoint p, const std::string& text) override { calls.push_back(At(p) + "link " + text); }
  void DragOverPoint(fw::TPoint, bool& allow, int offered) override {
    overFormats = offered;
    // Combined with the incoming value, so this override can veto a position but never allow one
    // that was already refused.
    allow = allow && allowOver;
  }
  void DragEntered() override { calls.push_back("entered"); }
  void DragLeft() override { calls.push_back("left"); }

 private:
  static std::string At(fw::TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y) + " "; }
};

struct TargetRun {
  bool acceptable;
  DWORD enterEffect;
  std::vector<std::string> calls;
};

// Runs one drag on a fresh target: enter with the left button down, then drop with no keys, as
// after a release. The optional setUp changes the target's switches before it sees any data.
TargetRun EnterAndDrop(IDataObject* data, const std::function<void(RecordingTarget&)>& setUp = {}) {
  auto* target = new RecordingTarget;
  const auto held = fw::ComRef<IDropTarget>::Share(target);
  if (setUp) setUp(*target);
  DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  EXPECT_EQ(held->DragEnter(data, MK_LBUTTON, POINTL{10, 20}, &effect), S_OK);
  TargetRun run{target->DataAcceptable(), effect, {}};
  // The effect parameter goes both ways: allowed effects in, chosen effect out. DragEnter has
  // overwritten it, so the allowed set must be restored before Drop.
  effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  EXPECT_EQ(held->Drop(data, 0, POINTL{10, 20}, &effect), S_OK);
  // No Ctrl is passed and moving is allowed, so an accepted drop ends as a move and a refused one
  // as none.
  EXPECT_EQ(effect, run.acceptable ? DWORD{DROPEFFECT_MOVE} : DWORD{DROPEFFECT_NONE});
  run.calls = target->calls;
  return run;
}

TEST(DragDropObjectsTest, DropTargetHandsOnWhatIsOffered) {
  RegisterDragFormats();
  {
    SCOPED_TRACE("column-only data is accepted through its listed text formats");
    const auto data = MakeSource("", nullptr, 4, "");
    const TargetRun run = EnterAndDrop(data.Get());
    EXPECT_TRUE(run.acceptable);
    EXPECT_EQ(run.enterEffect, static_cast<DWORD>(DROPEFFECT_MOVE));
    EXPECT_EQ(run.calls, (std::vector<std::string>{"entered", "10,20 column 4"}));
    // With text disallowed the same data is refused although it carries a column, because
    // acceptance here rests on the text formats. The drop then hands on nothing, but the entry is
    // still reported.
    const TargetRun refused = EnterAndDrop(data.Get(), [](RecordingTarget& t) { t.TextAllowed = false; });
    EXPECT_FALSE(refused.acceptable);
    EXPECT_EQ(refused.enterEffect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(refused.calls, (std::vector<std::string>{"entered"}));
  }
  {
    SCOPED_TRACE("cells before text, then files and the link on their own");
    fw::TMemoryStream stream;
    stream.Write("abc", 3);
    auto* made = new TTestDataObject;
    made->AddText(CF_TEXT, "http://example.org");
    made->AddFiles({"a.txt"}, false);
    made->Add(static_cast<CLIPFORMAT>(CellsDragFormat()), {3, 0, 0, 0, 'a', 'b', 'c'});
    made->AddText(static_cast<CLIPFORMAT>(LinkDragFormat()), "http://example.org");
    const auto data = fw::ComRef<IDataObject>::Share(made);
    // The cells displace the plain text, so the CF_TEXT block produces no call. Files and the link
    // do not compete with them and are handed on in addition.
    EXPECT_EQ(EnterAndDrop(data.Get()).calls,
              (std::vector<std::string>{"entered", "10,20 cells 3", "10,20 files 1", "10,20 link http://example.org"}));
  }
  {
    SCOPED_TRACE("rich text only while rich-text dragging is on");
    const auto data = MakeSource("plain", nullptr, -1, "{\\rtf1 rich}");
    const RichTextDragScope rich(true);
    EXPECT_EQ(EnterAndDrop(data.Get()).calls, (std::vector<std::string>{"entered", "10,20 rich {\\rtf1 rich}"}));
    // The same data object now falls back to its plain text. The scope above still restores the
    // switch to its value before the test block.
    SetRichTextDrag(false);
    EXPECT_EQ(EnterAndDrop(data.Get()).calls, (std::vector<std::string>{"entered", "10,20 text plain"}));
  }
  {
    SCOPED_TRACE("files refused by the switch");
    auto* made = new TTestDataObject;
    made->AddFiles({"a.txt"}, false);
    const auto data = fw::ComRef<IDataObject>::Share(made);
    EXPECT_FALSE(EnterAndDrop(data.Get(), [](RecordingTarget& t) { t.FilesAllowed = false; }).acceptable);
  }
}

TEST(DragDropObjectsTest, DragOverAsksThePositionAndLeaveIsHandedOn) {
  const auto data = MakeSource("t", nullptr, -1, "");
  auto* target = new RecordingTarget;
  const auto held = fw::ComRef<IDropTarget>::Share(target);
  DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  held->DragEnter(data.Get(), MK_LBUTTON, POINTL{0, 0}, &effect);
  // Refilled before each call, because the previous call replaced the allowed effects with its
  // single choice.
  effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  EXPECT_EQ(held->DragOver(MK_LBUTTON | MK_CONTROL, POINTL{1, 1}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  // The mask reflects the listed formats, so rich text counts as offered even though the source
  // was given an empty rich text.
  EXPECT_EQ(target->overFormats, kOfferedText | kOfferedRichText);  // rich text is listed too
  target->allowOver = false;
  effect = DROPEFFECT_MOVE | DROPEFFECT_COPY;
  held->DragOver(MK_LBUTTON, POINTL{1, 1}, &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(held->DragLeave(), S_OK);
  EXPECT_EQ(target->calls.back(), "left");
}

class RecordingSource : public TASGDropSource {
 public:
  int finished = 0;
  int steps = 0;
  std::vector<DWORD> effects;

 protected:
  void DragFinished() override { ++finished; }
  void EffectChanged(DWORD effect) override { effects.push_back(effect); }
  void DragStep() override { ++steps; }
};

// Escape ends the drag even with the left button held. Otherwise the left button alone decides:
// while it is down the drag goes on, and once it is up the answer is a drop, whatever other
// buttons are pressed.
TEST(DragDropObjectsTest, DropSourceAnswersEscapeReleaseAndFeedback) {
  auto* source = new RecordingSource;
  const auto held = fw::ComRef<IDropSource>::Share(source);
  EXPECT_EQ(held->QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
  EXPECT_EQ(source->finished, 0);
  EXPECT_EQ(held->QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->finished, 1);
  EXPECT_EQ(held->QueryContinueDrag(FALSE, MK_RBUTTON), DRAGDROP_S_DROP);  // the left button was released
  EXPECT_EQ(source->finished, 2);
  // The step hook runs on every query, including the two that end the drag, while the finished
  // hook runs only on those two.
  EXPECT_EQ(source->steps, 3);

  // The cursor answer is the same for every effect; what changes is Refused, which follows the
  // latest feedback.
  EXPECT_EQ(held->GiveFeedback(DROPEFFECT_NONE), DRAGDROP_S_USEDEFAULTCURSORS);
  EXPECT_TRUE(source->Refused());
  EXPECT_EQ(held->GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
  EXPECT_FALSE(source->Refused());
  EXPECT_EQ(source->effects, (std::vector<DWORD>{DROPEFFECT_NONE, DROPEFFECT_COPY}));
}

// The double stands in for the system's drag loop, so the drag runs without a mouse. It feeds the
// drop source a script of feedback and key states and returns what the real loop would for each
// answer.
TEST(DragDropObjectsTest, DragCallsRunTheLoopAndReportRefusalAsCancel) {
  struct Step {
    BOOL escape;
    DWORD feedback;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    HRESULT result;
    DWORD effect;
  };
  // In the last case the loop itself returns a drop, since the button is released, but the final
  // feedback was none. The drag call must turn that into a cancel.
  const std::vector<Case> cases = {
      {"dropped", {{FALSE, DROPEFFECT_COPY}}, DRAGDROP_S_DROP, DROPEFFECT_COPY},
      {"escape", {{FALSE, DROPEFFECT_MOVE}, {TRUE, DROPEFFECT_MOVE}}, DRAGDROP_S_CANCEL, DROPEFFECT_NONE},
      {"refused at the end", {{FALSE, DROPEFFECT_NONE}}, DRAGDROP_S_CANCEL, DROPEFFECT_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<char> seenText;
    const fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop(
        fw::OleDragLoop, [&](IDataObject* data, IDropSource* source, DWORD ok, DWORD* effect) {
          EXPECT_EQ(ok, static_cast<DWORD>(DROPEFFECT_MOVE | DROPEFFECT_COPY));
          // The block is copied out while the loop runs and compared after the drag call has
          // returned.
          seenText = Block(data, CF_TEXT);
          for (const Step& step : c.steps) {
            source->GiveFeedback(step.feedback);
            // Still held, unless escape; released after the last step.
            const HRESULT answer = source->QueryContinueDrag(step.escape, &step == &c.steps.back() ? 0 : MK_LBUTTON);
            if (answer == DRAGDROP_S_CANCEL) {
              *effect = DROPEFFECT_NONE;
              return answer;
            }
            if (answer == DRAGDROP_S_DROP) {
              *effect = step.feedback;
              return answer;
            }
          }
          *effect = DROPEFFECT_NONE;
          // Reached only if the source never ended the drag; the result then matches no expected
          // case and the test fails.
          return E_UNEXPECTED;
        });
    auto* source = new RecordingSource;
    const auto held = fw::ComRef<IDropSource>::Share(source);
    // A value that no case expects, so the check below fails if the call leaves the effect
    // unwritten.
    DWORD effect = 99;
    EXPECT_EQ(OleDragText(source, L"hi", "", effect, DROPEFFECT_MOVE | DROPEFFECT_COPY, nullptr), c.result);
    EXPECT_EQ(effect, c.effect);
    // The wide text passed to the drag call arrives in the 8-bit block as two characters and a
    // zero.
    EXPECT_EQ(seenText, (std::vector<char>{'h', 'i', '\0'}));
  }

  // Starts at -2 because -1 is already the reader's answer for no column, so a loop that never ran
  // can be told apart from a missing column.
  int seenColumn = -2;
  const fw::ServiceDouble<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> loop(
      fw::OleDragLoop, [&](IDataObject* data, IDropSource*, DWORD, DWORD* effect) {
        TEnumFormats reader(data);
        seenColumn = reader.ReadColumn();
        EXPECT_EQ(reader.ReadText(CF_TEXT), "");
        *effect = DROPEFFECT_MOVE;
        return DRAGDROP_S_DROP;
      });
  const auto source = fw::ComRef<IDropSource>::Share(new RecordingSource);
  DWORD effect = 0;
  // The reference is held as the interface, so it is cast back to the class the call takes. The
  // test's own reference keeps the source alive across the drag.
  EXPECT_EQ(OleDragColumn(static_cast<TASGDropSource*>(source.Get()), TRealCol{5}, DROPEFFECT_MOVE, effect),
            DRAGDROP_S_DROP);
  EXPECT_EQ(seenColumn, 5);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
}

}  // namespace
}  // namespace ui::testing
