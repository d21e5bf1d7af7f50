// A cell whose text starts as rich text does ("{\") but is no RTF document leaves the grid exactly as it is
// through every way a text leaves it: the whole-grid text stream, CopyFromGrid and Assign, the clipboard's
// text through Ctrl+C and Ctrl+V, the drag's text; and it is never offered to other programs as rich text.
// Real rich text still leaves as the plain text it shows where other programs read text, and a grid copied
// into another keeps it as it is.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/clipboard/clipboard.h"
#include "framework/streams/memory_stream.h"
#include "tests/ui_grid/grid_unit_test_support.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

class RichTextLookalikeTest : public GridUnitTest {
 protected:
  TVxStringGrid* NewGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 200});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetOptions(grid->Options() + fw::TGridOptions{fw::goEditing});
    grid->Navigation()->SetAllowClipboardShortCuts(true);
    return grid;
  }
  // A grid holding the text in cell (1, 1).
  TVxStringGrid* Holding(const std::string& text) {
    TVxStringGrid* grid = NewGrid();
    grid->SetCells(1, 1, text);
    return grid;
  }
};

// Where the text of cell (1, 1) goes, and what comes back there.
using TExit = std::function<std::string(TVxStringGrid* source)>;

// The texts that start as rich text does without being rich text: a lone CR, CR LF and LF, a CR at the end.
const std::vector<std::string>& Lookalikes() {
  static const std::vector<std::string> texts{"{\\\r", "{\\b x}\ry", "{\\\r\n\r", "{\\rt\rf", "{\\x\n", "a{\\\rb"};
  return texts;
}

std::string Escaped(const std::string& text) {
  std::string shown;
  for (const char c : text)
    shown += c == '\r' ? std::string("<CR>") : c == '\n' ? std::string("<LF>") : std::string(1, c);
  return shown;
}

TEST_F(RichTextLookalikeTest, EveryWayOutGivesTheTextBackAsItIs) {
  struct Way {
    const char* name;
    TExit exit;
  };
  const std::vector<Way> ways{
      {"the whole-grid text stream",
       [this](TVxStringGrid* source) {
         fw::TMemoryStream stream;
         source->WriteGridStream(&stream);
         stream.SetPosition(0);
         TVxStringGrid* target = NewGrid();
         target->Multilinecells = true;
         target->ReadGridStream(&stream);
         return target->Cells(1, 1);
       }},
      {"CopyFromGrid",
       [this](TVxStringGrid* source) {
         TVxStringGrid* target = NewGrid();
         target->CopyFromGrid(source);
         return target->Cells(1, 1);
       }},
      {"Assign",
       [this](TVxStringGrid* source) {
         TVxStringGrid* target = Make<TVxStringGrid>();
         target->Assign(source);
         return target->Cells(1, 1);
       }},
      {"the clipboard's text, Ctrl+C and Ctrl+V",
       [this](TVxStringGrid* source) {
         source->SetSelection(fw::TGridRect{1, 1, 1, 1});
         PressWithControl(source, 'C');
         TVxStringGrid* target = NewGrid();
         target->SetSelection(fw::TGridRect{1, 1, 1, 1});
         PressWithControl(target, 'V');
         return target->Cells(1, 1);
       }},
      {"the drag's text",
       [](TVxStringGrid* source) {
         source->SetSelection(fw::TGridRect{1, 1, 1, 1});
         std::string text;
         source->GetSelectionAsText(text);
         return text;
       }},
  };
  for (const std::string& text : Lookalikes()) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + ", " + Escaped(text));
      EXPECT_EQ(Escaped(way.exit(Holding(text))), Escaped(text));
    }
  }
}

TEST_F(RichTextLookalikeTest, OnlyRichTextIsOfferedAsRichTextAndLeavesAsItsPlainText) {
  const UINT richFormat = RegisterClipboardFormatA("Rich Text Format");
  struct Case {
    std::string text;
    bool offered;
    std::string copiedText;
  };
  const std::vector<Case> cases{
      {"{\\rtf1\\ansi plain words\\par}", true, "plain words"},
      {"{\\\r", false, "\"{\\\r\""},
      {"{\\b x}", false, "{\\b x}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.text));
    TVxStringGrid* grid = Holding(c.text);
    grid->Navigation()->SetAllowRTFClipboard(true);
    grid->SetSelection(fw::TGridRect{1, 1, 1, 1});
    PressWithControl(grid, 'C');
    fw::Clipboard()->Open();
    EXPECT_EQ(fw::Clipboard()->HasFormat(richFormat), c.offered);
    const std::string copied = fw::Clipboard()->AsText();
    fw::Clipboard()->Close();
    if (c.offered) {
      // Real rich text goes as the words it shows, without its markup.
      EXPECT_NE(copied.find(c.copiedText), std::string::npos) << Escaped(copied);
      EXPECT_EQ(copied.find("\\rtf"), std::string::npos) << Escaped(copied);
    } else {
      EXPECT_EQ(Escaped(copied), Escaped(c.copiedText));
    }
  }
}

TEST_F(RichTextLookalikeTest, AGridCopiedIntoAnotherKeepsItsRichTextWhileFilesGetItsPlainText) {
  const std::string rich = "{\\rtf1\\ansi plain {\\b words}\\par}";
  TVxStringGrid* copied = NewGrid();
  copied->CopyFromGrid(Holding(rich));
  EXPECT_EQ(copied->Cells(1, 1), rich);
  TVxStringGrid* assigned = Make<TVxStringGrid>();
  assigned->Assign(Holding(rich));
  EXPECT_EQ(assigned->Cells(1, 1), rich);

  fw::TMemoryStream stream;
  Holding(rich)->WriteGridStream(&stream);
  const std::string written(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
  EXPECT_NE(written.find("plain words"), std::string::npos) << written;
  EXPECT_EQ(written.find("\\rtf"), std::string::npos) << written;
}

}  // namespace
}  // namespace ui::testing
