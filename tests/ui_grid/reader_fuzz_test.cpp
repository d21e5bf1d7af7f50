// The fuzzer of every reader of outside data: the grid's cell blocks (placed and pasted from the clipboard), its
// text stream and CSV, the picture readers and the image-header readers, the HTML text engine, INI texts and
// string lists. Each input is a valid one the program's own writers (or a hand-made file) give, damaged by
// input_mutator.h, fed with its end against a guard page (guarded_allocations.h: the input and every block the
// reader makes while it reads), so that a read past any end faults. A reader either takes the input or refuses
// it with its own error; a refused input leaves its target as it was, and a grid paints afterwards.
// scripts/soak.sh runs the generator as its source "readers" (a hang is bounded there and its input shortened);
// the test command runs a small share of it from a fixed seed, and every input a soak once found at fault,
// kept in fixtures/reader_fuzz/, as it must be read now.
#include <windows.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "framework/graphics/picture_formats.h"
#include "framework/ini/inidocument.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/action_shrink.h"
#include "tests/support/guarded_allocations.h"
#include "tests/support/input_mutator.h"
#include "tests/support/replay_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/soak_run.h"
#include "tests/ui_grid/fixtures/icon_file_bytes.h"
#include "tests/ui_grid/grid_stream_generator.h"
#include "tests/ui_grid/reader_target.h"
#include "ui/foundation/html_engine.h"
#include "ui/foundation/image_header_readers.h"
#include "ui/grid/core/int_list.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

using trelvik::testing::GuardedAllocations;
using trelvik::testing::GuardedBytes;
using trelvik::testing::SoakRun;
using fw::testing::MemoryBitmap;

using FuzzBytes = std::vector<std::uint8_t>;

// The readers, by the first byte of a saved input.
constexpr std::array<char, 9> kReaders{'B', 'C', 'T', 'V', 'P', 'H', 'M', 'I', 'S'};
// The image-header readers' extensions; an 'H' input's second byte picks one.
constexpr std::array<const char*, 5> kHeaderExtensions{".png", ".gif", ".jpg", ".bmp", ".tif"};

FuzzBytes BytesOf(const std::string& text) { return FuzzBytes(text.begin(), text.end()); }

FuzzBytes BytesOf(fw::TMemoryStream& stream) {
  const auto* at = static_cast<const std::uint8_t*>(stream.Memory());
  return at == nullptr ? FuzzBytes() : FuzzBytes(at, at + stream.Size());
}

// A memory stream holding exactly the bytes, made inside a guarded scope so that its last byte lies against the
// guard page.
void FillExactly(fw::TMemoryStream& stream, const FuzzBytes& bytes) {
  stream.SetSize(static_cast<std::int64_t>(bytes.size()));
  if (!bytes.empty()) std::memcpy(stream.Memory(), bytes.data(), bytes.size());
  stream.SetPosition(0);
}

std::string LE16(unsigned v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string BE16(unsigned v) { return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string BE32(unsigned v) { return BE16(v >> 16) + BE16(v & 0xFFFF); }

// The headers the image-header readers read, each of a 3 x 2 picture, as small as each format allows.
std::string HeaderFile(std::size_t kind) {
  using namespace std::string_literals;
  switch (kind) {
    case 0:
      return "\x89PNG\r\n\x1a\n"s + BE32(13) + "IHDR" + BE32(3) + BE32(2) + "\x08\x02\0\0\0"s + BE32(0);
    case 1:
      return "GIF89a" + LE16(3) + LE16(2) + "\x80\0\0"s + std::string(6, '\0') + ";";
    case 2:
      return "\xFF\xD8\xFF\xE0"s + BE16(16) + "JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s + "\xFF\xC0"s + BE16(17) + "\x08"s +
             BE16(2) + BE16(3) + "\x03\x01\x11\0\x02\x11\x01\x03\x11\x01"s + "\xFF\xD9"s;
    case 3: {
      std::string bmp = "BM"s + LE16(70) + LE16(0) + LE16(0) + LE16(0) + LE16(54) + LE16(0) + LE16(40) + LE16(0) +
                        LE16(3) + LE16(0) + LE16(2) + LE16(0) + LE16(1) + LE16(24);
      return bmp + std::string(70 - bmp.size(), '\0');
    }
    default:
      // Little-endian TIFF: one directory of two entries (width, height as shorts).
      return "II*\0"s + LE16(8) + LE16(0) + LE16(2) + LE16(256) + LE16(3) + LE16(1) + LE16(0) + LE16(3) + LE16(0) +
             LE16(257) + LE16(3) + LE16(1) + LE16(0) + LE16(2) + LE16(0) + LE16(0) + LE16(0);
  }
}

const std::array<const char*, 6> kMarkups{
    "<b>Total</b> &gt; 5 <i>of <u>ten</u></i><br><font color=\"clRed\" size=\"12\" face=\"Arial\">red</font>",
    "<p align=\"center\">A <a href=\"http://x/y\" title=\"t\">link</a> and <hi>marked</hi></p><ul><li>one<li>two</ul>",
    "<ol><li>1<ol><li>1.1<li>1.2</ol><li>2</ol><sub>low</sub><sup>high</sup><s>gone</s><shad>shade</shad>",
    "<img src=\"idx:1\" width=\"20\" height=\"10\"><control type=\"edit\" id=\"e1\" value=\"v\" width=\"40\">",
    "<body bgcolor=\"#FF0000\" bgcolorto=\"clBlue\" dir=\"v\">x<p bgcolor=\"#00FF00\">y</p><br><hr><z>zz</z></body>",
    "<e>error</e> &amp; &lt;b&gt; &#65; &nbsp; <font bgcolor=\"clYellow\"><b><i><u>deep</u></i></b></font>"};
const std::array<const char*, 3> kIniTexts{
    "[Window]\r\nLeft=10\r\nTop=20\r\nWidth=640\r\n\r\n[Recent]\r\nFile1=C:\\a.txt\r\nFile2=\"quoted value\"\r\n",
    "; comment\n[A]\nkey = value with = sign\n[B]\n=nameless\nkey\n[A]\nagain=1\n",
    "\xEF\xBB\xBF[Unicode]\r\nName=\xC3\xA9t\xC3\xA9\r\nCount=2147483647\r\n"};
const std::array<const char*, 3> kListTexts{"one\r\ntwo\r\n\"three, four\"\r\nfive=5\r\n",
                                            "\"a\",\"b \"\"c\"\"\",d e,,\"\"\r\nx=1,y=2",
                                            "\xFF\xFEo\0n\0e\0\r\0\n\0t\0w\0o\0"};
const std::array<const char*, 3> kCsvTexts{"a,b,c\r\n1,2,3\r\n\"x,y\",\"q\"\"uote\",\r\n",
                                           "name;count\r\n\"multi\r\nline\";42\r\n;\r\n",
                                           "\xEF\xBB\xBF\"\",,\r\n2147483647,-1,1e308\r\n"};

class ReaderFuzzTest : public ReaderTargetTest {
 public:
  // A grid of every kind of cell the cell records carry, written as the program writes its blocks and its text
  // stream: the valid inputs of the grid's readers.
  void SetUp() override {
    ReaderTargetTest::SetUp();
    auto* source = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    source->SetColCount(6);
    source->SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) source->SetCells(c, r, "<b>" + std::to_string(c) + "</b>," + std::to_string(r));
    }
    source->SetCells(1, 1, "2.5");
    const auto graphic = [&](int col, int row, TCellType type) {
      TCellGraphic* made = source->CreateCellGraphic(col, row);
      made->CellType = type;
      return made;
    };
    graphic(1, 1, ctRating)->CellAngle = 5;
    graphic(2, 1, ctCheckBox)->CellBoolean = true;
    TCellGraphic* progress = graphic(3, 1, ctXPProgress);
    progress->CellErrFrom = 0;
    progress->CellErrLen = 100;
    TCellGraphic* radio = graphic(1, 2, ctRadio);
    auto* items = fw::Create<fw::TStringList>();
    items->SetCommaText("one,two,three");
    radio->CellContent = items;
    radio->CellCreated = true;
    TCellGraphic* images = graphic(2, 2, ctImages);
    auto* indexes = new TIntList(2, 2);
    indexes->SetCommaText("0,1,2");
    images->CellContent = indexes;
    images->CellCreated = true;
    TCellGraphic* bitmap = graphic(3, 2, ctBitmap);
    auto* picture = fw::Create<fw::TBitmap>();
    picture->SetSize(3, 2);
    bitmap->CellContent = picture;
    bitmap->CellCreated = true;
    graphic(4, 2, ctShape)->CellAngle = 13;
    graphic(1, 3, ctProgressPie)->CellAngle = 90;
    source->GetCellProperties(0, 4);
    source->SetRowNodeLevel(TDisplRow{4}, 2);
    source->MergeCells(3, 3, 2, 2);
    source->SetCellBrushColor(1, 4, 0x3366CC);
    for (const TGridRect& rect : {TGridRect{1, 1, 4, 4}, TGridRect{0, 0, 5, 5}}) {
      fw::TMemoryStream stream;
      source->WriteCellBlock(rect, &stream);
      blocks_.push_back(BytesOf(stream));
    }
    fw::TMemoryStream text;
    source->WriteGridStream(&text);
    textStreams_.push_back(BytesOf(text));

    fw::TBitmap small;
    small.SetSize(4, 3);
    for (const fw::TPixelFormat format : {fw::pf24bit, fw::pf32bit, fw::pf1bit}) {
      small.SetPixelFormat(format);
      fw::TMemoryStream stream;
      small.SaveToStream(&stream);
      pictures_.push_back(BytesOf(stream));
    }
    pictures_.push_back(BytesOf(IconFileBytes()));
  }

  // A valid input of the reader.
  FuzzBytes Valid(SoakRun& run, char reader) {
    const auto pick = [&](const auto& list) {
      return list[static_cast<std::size_t>(run.Between(0, static_cast<int>(list.size()) - 1))];
    };
    switch (reader) {
      case 'B':
      case 'C':
        // The program's blocks, or the generated ones (every kind of record, some damaged already).
        return run.Between(0, 1) == 0 ? pick(blocks_) : DrawCellBlock(run.Random(), owner_).bytes;
      case 'T': return run.Between(0, 1) == 0 ? pick(textStreams_) : DrawGridStream(run.Random()).bytes;
      case 'V': return BytesOf(pick(kCsvTexts));
      case 'P': return pick(pictures_);
      case 'H': {
        const auto kind = static_cast<std::size_t>(run.Between(0, static_cast<int>(kHeaderExtensions.size()) - 1));
        return BytesOf(HeaderFile(kind));
      }
      case 'M': return BytesOf(pick(kMarkups));
      case 'I': return BytesOf(pick(kIniTexts));
      default: return BytesOf(pick(kListTexts));
    }
  }

  // Reads one input: what went wrong, empty when the reader took it or refused it cleanly. input[0] names the
  // reader ('H': input[1] the extension); the rest is what it reads.
  std::string Check(const FuzzBytes& input) {
    if (input.empty()) return std::string();
    const char reader = static_cast<char>(input[0]);
    std::size_t skip = 1;
    std::string extension;
    if (reader == 'H') {
      if (input.size() < 2) return std::string();
      extension = kHeaderExtensions[input[1] % kHeaderExtensions.size()];
      skip = 2;
    }
    const FuzzBytes bytes(input.begin() + static_cast<std::ptrdiff_t>(skip), input.end());
    try {
      switch (reader) {
        case 'B':
        case 'C':
        case 'T':
        case 'V': return CheckGridReader(reader, bytes);
        case 'P': return CheckPictureReaders(bytes);
        case 'H': return CheckHeaderReader(extension, bytes);
        case 'M': return CheckMarkup(bytes);
        case 'I': return CheckIniText(bytes);
        case 'S': return CheckStringList(bytes);
        default: return std::string();
      }
    } catch (const std::exception& e) {
      return std::string("raised ") + typeid(e).name() + ": " + e.what();
    }
  }

 private:
  // A grid reader: refused with the framework's error and the grid as it was, or taken; the grid paints.
  std::string CheckGridReader(char reader, const FuzzBytes& bytes) {
    TVxStringGrid* grid = MakeTarget();
    const std::string before = ReaderTargetState(grid);
    std::string refusal;
    if (reader == 'C') {
      // No block of no bytes can be put on the clipboard (a moveable block of none is no memory to lock).
      if (bytes.empty()) {
        grid->Free();
        return std::string();
      }
      PutCellsOnClipboard(bytes);
    }
    {
      GuardedAllocations guard;
      fw::TMemoryStream stream;
      FillExactly(stream, bytes);
      try {
        int lines = 0;
        int fields = 0;
        switch (reader) {
          case 'B': grid->LoadCellsFromBinStream(fw::TPoint{2, 1}, &stream); break;
          case 'C': grid->PasteClipboardAt(2, 1, lines, fields); break;
          case 'T': grid->ReadGridStream(&stream); break;
          default: grid->LoadCSVStream(&stream, false); break;
        }
      } catch (const fw::Exception& e) {
        refusal = e.Message().empty() ? "(no message)" : e.Message();
      }
    }
    std::string fault;
    if (!refusal.empty() && ReaderTargetState(grid) != before) fault = "refused (" + refusal + ") but the grid changed";
    std::string why;
    if (fault.empty() && !Paints(grid, why)) fault = why;
    grid->Free();
    return fault;
  }

  // TPicture (by the bytes' format), TBitmap and TIcon read the bytes; a refused read leaves each as it was.
  static std::string CheckPictureReaders(const FuzzBytes& bytes) {
    {
      GuardedBytes guarded(bytes);
      GuardedAllocations guard;
      fw::PictureFormatForBytes(guarded.Data(), guarded.Size());
    }
    fw::TPicture picture;
    fw::TBitmap kept;
    kept.SetSize(5, 7);
    picture.Assign(&kept);
    fw::TBitmap bitmap;
    bitmap.SetSize(5, 7);
    fw::TIcon icon;
    const auto shape = [&] {
      const fw::TGraphic* held = picture.Graphic();
      return std::string(held != nullptr ? typeid(*held).name() : "none") + ":" +
             std::to_string(held != nullptr ? held->Width() : -1) + "x" +
             std::to_string(held != nullptr ? held->Height() : -1) + " " + std::to_string(bitmap.Width()) + "x" +
             std::to_string(bitmap.Height()) + " " + std::to_string(icon.Width()) + "x" + std::to_string(icon.Height());
    };
    const struct {
      const char* name;
      std::function<void(fw::TStream*)> read;
    } readers[] = {{"TPicture", [&](fw::TStream* s) { picture.LoadFromStream(s); }},
                   {"TBitmap", [&](fw::TStream* s) { bitmap.LoadFromStream(s); }},
                   {"TIcon", [&](fw::TStream* s) { icon.LoadFromStream(s); }}};
    for (const auto& r : readers) {
      const std::string before = shape();
      bool refused = false;
      {
        GuardedAllocations guard;
        fw::TMemoryStream stream;
        FillExactly(stream, bytes);
        try {
          r.read(&stream);
        } catch (const fw::Exception&) {
          refused = true;
        }
      }
      if (refused && shape() != before)
        return std::string(r.name) + " refused the bytes but changed: " + before + " -> " + shape();
      // What was read draws.
      MemoryBitmap target(16, 16);
      fw::TCanvas canvas;
      canvas.SetHandle(target.DC());
      canvas.Draw(0, 0, picture.Graphic());
      canvas.Draw(0, 0, &bitmap);
      canvas.Draw(0, 0, &icon);
      canvas.SetHandle(nullptr);
    }
    return std::string();
  }

  std::string CheckHeaderReader(const std::string& extension, const FuzzBytes& bytes) {
    const std::string file = scratch_.File("header" + extension);
    scratch_.Write("header" + extension, std::string(bytes.begin(), bytes.end()));
    GuardedAllocations guard;
    ReadImageHeaderSize(file);
    return std::string();
  }

  // The text engine draws, measures and hit-tests the markup and leaves the canvas's tools as they were.
  static std::string CheckMarkup(const FuzzBytes& bytes) {
    MemoryBitmap target(240, 120);
    fw::TCanvas canvas;
    canvas.SetHandle(target.DC());
    const auto tools = [&] {
      return std::to_string(canvas.Font()->Color()) + canvas.Font()->Name() + std::to_string(canvas.Font()->Size()) +
             ":" + std::to_string(canvas.Brush()->Color()) + ":" + std::to_string(canvas.Pen()->Color());
    };
    const std::string before = tools();
    std::string fault;
    for (int pass = 0; pass < 3 && fault.empty(); ++pass) {
      GuardedAllocations guard;
      THTMLTextParams params;
      params.Text.assign(bytes.begin(), bytes.end());
      params.Bounds = fw::TRect{2, 2, 238, 118};
      params.MeasureOnly = pass == 1;
      params.HitTestOnly = pass == 2;
      params.HitX = 30;
      params.HitY = 8;
      DrawHTMLText(&canvas, params);
      if (tools() != before) fault = "the engine left the canvas's tools changed (pass " + std::to_string(pass) + ")";
    }
    canvas.SetHandle(nullptr);
    return fault;
  }

  // An INI text read in place (its end against the guard page), every section and key of it read and the whole
  // written again.
  static std::string CheckIniText(const FuzzBytes& bytes) {
    GuardedBytes guarded(bytes);
    GuardedAllocations guard;
    fw::IniDocument document(guarded.View());
    for (const std::string& section : document.Sections()) {
      document.SectionLines(section);
      for (const std::string& key : document.Keys(section)) document.Value(section, key);
    }
    document.Set("Fuzz", "key", "value");
    if (document.Value("Fuzz", "key") != std::optional<std::string>("value"))
      return "a key set in the read text reads back otherwise";
    document.Text();
    return std::string();
  }

  // A string list takes any text (lines, comma text, a stream with or without a byte-order mark); a read that
  // raises leaves the list as it was.
  static std::string CheckStringList(const FuzzBytes& bytes) {
    GuardedBytes guarded(bytes);
    fw::TStringList list;
    const struct {
      const char* name;
      std::function<void()> read;
    } readers[] = {{"SetText", [&] { list.SetText(guarded.View()); }},
                   {"SetCommaText", [&] { list.SetCommaText(guarded.View()); }},
                   {"LoadFromStream", [&] {
                      fw::TMemoryStream stream;
                      FillExactly(stream, bytes);
                      list.LoadFromStream(&stream);
                    }}};
    for (const auto& r : readers) {
      list.SetCommaText("kept,as,it,was");
      const std::string before = list.Text();
      GuardedAllocations guard;
      try {
        r.read();
      } catch (const fw::Exception& e) {
        if (list.Text() != before) return std::string(r.name) + " raised (" + e.Message() + ") but changed the list";
      }
    }
    return std::string();
  }

  trelvik::testing::ScratchFolder scratch_{"reader_fuzz"};
  std::vector<FuzzBytes> blocks_;
  std::vector<FuzzBytes> textStreams_;
  std::vector<FuzzBytes> pictures_;
};

TEST_F(ReaderFuzzTest, DamagedInputsAreTakenOrRefusedWithTheTargetAsItWasAndNothingReadPastTheirEnd) {
  // A hang the soak saved: shortened by dropping stretches of it while it still fails or hangs.
  if (trelvik::testing::ShortenSavedScenario(
          "readers", [&](const std::string& text, trelvik::testing::HangWatch& watch, const std::string& journal) {
            const FuzzBytes input(text.begin(), text.end());
            const std::size_t kept = input.size() > 2 ? 2 : input.size();
            const std::vector<int> shortest = trelvik::testing::ShrinkActions(
                static_cast<int>(input.size() - kept), 48,
                [&](const std::vector<int>& positions) {
                  FuzzBytes trial(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(kept));
                  for (const int at : positions) trial.push_back(input[kept + static_cast<std::size_t>(at)]);
                  return trelvik::testing::TrialResult{!Check(trial).empty(), -1};
                },
                journal, &watch);
            std::string out(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(kept));
            for (const int at : shortest) out.push_back(static_cast<char>(input[kept + static_cast<std::size_t>(at)]));
            return out;
          })) {
    return;
  }
  SoakRun run("readers", 66101, 45);
  while (run.Next()) {
    const char reader = kReaders[static_cast<std::size_t>(run.Between(0, static_cast<int>(kReaders.size()) - 1))];
    FuzzBytes valid = Valid(run, reader);
    // One in eight stays valid: a reader must also take what it is made for under the guard.
    trelvik::testing::MutatedInput mutated{valid, "none"};
    if (run.Between(0, 7) != 0) mutated = trelvik::testing::MutateInput(run.Random(), valid);
    FuzzBytes input{static_cast<std::uint8_t>(reader)};
    if (reader == 'H') input.push_back(static_cast<std::uint8_t>(run.Between(0, 255)));
    input.insert(input.end(), mutated.bytes.begin(), mutated.bytes.end());
    run.SetInput(input);
    run.Count(std::string(1, reader));
    const std::string fault = Check(input);
    if (!fault.empty()) run.Fail(std::string(1, reader) + " (" + mutated.damage + "): " + fault);
  }
  EXPECT_EQ(run.Failures(), 0);
}

// The inputs a soak found at fault (a hang, a read past the end, a half change), kept as they were saved: each is
// read as it must be now.
TEST_F(ReaderFuzzTest, SavedFindingsAreReadAsTheyMustBe) {
  const std::vector<std::string> files = trelvik::testing::ReplayFilesIn(READER_FUZZ_REPLAYS, "*.bin");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string bytes = trelvik::testing::ReadReplayFile(file);
    EXPECT_EQ(Check(FuzzBytes(bytes.begin(), bytes.end())), "");
  }
}

}  // namespace
}  // namespace ui::testing
