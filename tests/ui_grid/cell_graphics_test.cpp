// Cell graphics: who frees what a graphic holds (under objects that count their own destruction), the
// picture sizes by stretch mode, the room a graphic takes on screen and on paper, the shared row check
// box, attaching and removing graphics, file pictures, and the scrolled text of a scroll-bar cell.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// How often each object was destroyed.
std::map<const void*, int> destroyed;

// An address is counted from the object made there last (the heap reuses addresses).
template <class Base>
class CountedGraphic : public Base {
 public:
  template <class... Args>
  explicit CountedGraphic(Args... args) : Base(args...) {
    // The key is the bare address of this object. A lookup through an fw::TObject* finds the same
    // entry only while that base sits at the very start of the object; otherwise the lookup would
    // quietly insert a fresh zero.
    destroyed[this] = 0;
  }
  // The entry outlives the object, so a test can still look the address up after the object is
  // gone. A count of 2 would show a second destruction.
  ~CountedGraphic() override { ++destroyed[this]; }
};

namespace counted {
// Keeps the class name the cell store frees graphics by, so the grid treats it as its own.
class TCellGraphic : public ui::TCellGraphic {
 public:
  // Written out by hand rather than made from CountedGraphic, whose instances would carry the
  // template's name instead of TCellGraphic.
  TCellGraphic() { destroyed[this] = 0; }
  ~TCellGraphic() override { ++destroyed[this]; }
};
}  // namespace counted

using CellGraphicsTest = fw::testing::StdControlTest;
using CountedBitmap = CountedGraphic<fw::TBitmap>;
using CountedStrings = CountedGraphic<fw::TStringList>;

fw::TObject* MakeCounted(const std::string& kind) {
  if (kind == "bitmap") return new CountedBitmap();
  if (kind == "icon") return new CountedGraphic<fw::TIcon>();
  if (kind == "picture") return new CountedGraphic<fw::TPicture>();
  return new CountedStrings();
}

// Each row wraps one counted object in a graphic and frees the graphic. Bitmaps, icons and radio
// lists go with it only when CellCreated is set, while a balloon's strings go without the flag.
// For ctCheckBox it is CellAngle that decides: 1 frees the strings without the flag, 0 keeps them
// in spite of it. ctVirtCheckBox, ctProgress and ctNone keep theirs even with the flag set.
TEST(CellGraphicOwnership, EachKindFreesOnlyWhatItOwns) {
  const struct {
    TCellType type;
    const char* object;
    // The icon rows put their object into CellIconContent instead of CellContent; created is
    // passed on as CellCreated.
    bool inIconField, created;
    int angle;
    bool freed;
  } cases[] = {
      {ctBitmap, "bitmap", false, true, 0, true},      {ctBitmap, "bitmap", false, false, 0, false},
      {ctIcon, "icon", true, true, 0, true},           {ctIcon, "icon", true, false, 0, false},
      {ctRadio, "strings", false, true, 0, true},      {ctRadio, "strings", false, false, 0, false},
      {ctPicture, "picture", false, true, 0, true},    {ctBitButton, "bitmap", false, true, 0, true},
      {ctBalloon, "strings", false, false, 0, true},   {ctCheckBox, "strings", false, false, 1, true},
      {ctCheckBox, "strings", false, true, 0, false},  {ctDataCheckBox, "strings", false, false, 1, true},
      {ctRadioButton, "strings", false, false, 1, true}, {ctVirtCheckBox, "strings", false, true, 1, false},
      {ctProgress, "bitmap", false, true, 0, false},   {ctNone, "bitmap", false, true, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.object);
    fw::TObject* object = MakeCounted(c.object);
    auto* graphic = new TCellGraphic();
    graphic->CellType = c.type;
    graphic->CellCreated = c.created;
    graphic->CellAngle = c.angle;
    (c.inIconField ? graphic->CellIconContent : graphic->CellContent) = object;
    graphic->Free();
    EXPECT_EQ(destroyed[object], c.freed ? 1 : 0);
    // An object the graphic left alone still belongs to the test. Without the condition the others
    // would be destroyed twice.
    if (!c.freed) object->Free();
  }
}

// The list is freed although the test does not set CellCreated. The colour half puts plain numbers
// where objects otherwise go: Object() has to give null for them, so that nothing takes a colour
// for a pointer to free.
TEST(CellGraphicOwnership, ImageIndexListsAreAlwaysFreedAndColoursNever) {
  auto* graphic = new TCellGraphic();
  graphic->CellType = ctImages;
  auto* indices = new CountedGraphic<TIntList>(0, 0);
  graphic->CellContent = indices;
  graphic->Free();
  EXPECT_EQ(destroyed[indices], 1);

  // Lives on the stack, so its destructor runs at the end of the test with a colour in both
  // content fields.
  TCellGraphic progress;
  progress.CellType = ctProgress;
  progress.CellContent = TCellContent::Color(0x123456);
  progress.CellIconContent = TCellContent::Color(fw::clRed);
  EXPECT_TRUE(progress.CellContent.IsColor());
  EXPECT_EQ(progress.CellContent.Object(), nullptr);
  EXPECT_EQ(progress.CellContent.AsColor(), 0x123456);
  EXPECT_EQ(progress.CellIconContent.AsColor(), fw::clRed);
}

TEST(CellGraphicAssign, CopiesThePlainFieldsButNotTheObjectsVariantOrTriState) {
  TCellGraphic source;
  source.CellType = ctButton;
  source.CellVAlign = vaFull;
  source.CellHAlign = haAfterText;
  source.CellIndex = 7;
  source.CellTransparent = true;
  source.CellValue = 2.5;
  source.CellAngle = 3;
  source.CellBoolean = true;
  source.CellErrFrom = 4;
  source.CellErrLen = 5;
  source.CellText = "go";
  source.CellCreated = true;
  // A colour counts as content but is no object, so the CellCreated flag has nothing to act on in
  // either graphic.
  source.CellContent = TCellContent::Color(1);
  source.CellVariantValue = true;
  source.CellCheckBoxState = fw::cbGrayed;
  TCellGraphic copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.CellType, ctButton);
  EXPECT_EQ(copy.CellVAlign, vaFull);
  EXPECT_EQ(copy.CellHAlign, haAfterText);
  EXPECT_EQ(copy.CellIndex, 7);
  EXPECT_TRUE(copy.CellTransparent);
  EXPECT_EQ(copy.CellValue, 2.5);
  EXPECT_EQ(copy.CellAngle, 3);
  EXPECT_TRUE(copy.CellBoolean);
  EXPECT_EQ(copy.CellErrFrom, 4);
  EXPECT_EQ(copy.CellErrLen, 5);
  EXPECT_EQ(copy.CellText, "go");
  EXPECT_TRUE(copy.CellCreated);
  // The flag arrives without the content. Had an object come along with it, two graphics would
  // claim to own the same one and could free it twice.
  EXPECT_TRUE(copy.CellContent.Empty());
  EXPECT_FALSE(copy.CellVariantValue.Assigned());
  EXPECT_EQ(copy.CellCheckBoxState, fw::cbUnchecked);
  copy.CellCreated = false;  // nothing to free either way
}

// The margin comes off each dimension once, not once per side. In the first row 62 x 42 less 2
// leaves 60 x 40 for a 100 x 50 picture; the ratios are 0.6 and 0.8, and the smaller one gives 60
// x 30. Without aspect, psShrink gives up the natural height as well: in 80 x 200 only the width
// is too large, yet the result is the full 80 x 200.
TEST(CellGraphicPictureSize, EachStretchModeWithMarginAndAspect) {
  fw::TPicture picture;
  picture.Bitmap()->SetSize(100, 50);
  const struct {
    // The first w and h are the room offered, width and height the size expected back. Mode and
    // margin travel in CellAngle and CellIndex, fields that other kinds use differently.
    int mode, margin, w, h, width, height;
  } cases[] = {
      {psShrinkAspect, 2, 62, 42, 60, 30},   // does not fit: rw 0.6 < rh 0.8
      {psStretchAspect, 2, 202, 52, 100, 50},  // rw 2.0 >= rh 1.0
      {psStretchAspect, 0, 300, 200, 300, 150},  // rw 3.0 < rh 4.0
      {psShrinkAspect, 0, 300, 200, 100, 50},  // fits: natural size
      {psShrink, 0, 300, 200, 100, 50},        // fits: natural size
      {psShrink, 0, 80, 200, 80, 200},         // too wide: the space
      {psStretch, 4, 64, 34, 60, 30},          // always the space less the margin
      {psNone, 0, 10, 10, 100, 50},
      {7, 0, 10, 10, 100, 50},                 // unknown modes draw at the natural size
      {0x102, 2, 202, 52, 100, 50},            // only the low byte is the mode
  };
  TCellGraphic graphic;
  graphic.CellType = ctPicture;
  graphic.CellContent = &picture;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " in " + std::to_string(c.w) + "x" + std::to_string(c.h));
    graphic.CellAngle = c.mode;
    graphic.CellIndex = c.margin;
    int width = -1;
    int height = -1;
    graphic.GetPictureSize(c.w, c.h, width, height);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
  // The picture still hangs in CellContent; the kind alone turns the measuring off. The sizes come
  // back as they went in, so a caller has to initialise them.
  graphic.CellType = ctBitmap;  // other kinds leave the sizes alone
  int width = -1;
  int height = -1;
  graphic.GetPictureSize(10, 10, width, height);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);
}

// The size is taken when the name is set and kept from then on. The file is deleted before
// GetPictureSize is asked, so the 60 x 40 comes from the stored 30 x 20: 60/30 is 2, 100/20 is 5,
// and the smaller factor doubles both sides.
TEST(FilePicture, WritingTheNameMeasuresTheFileAndAMissingFileRaises) {
  char dir[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, dir);
  const std::string path = std::string(dir) + "g68_file_picture.bmp";
  {
    fw::TPicture picture;
    picture.Bitmap()->SetSize(30, 20);
    picture.SaveToFile(path);
  }
  TFilePicture file;
  file.SetFilename(path);
  EXPECT_EQ(file.Width(), 30);
  EXPECT_EQ(file.Height(), 20);
  TFilePicture copy;
  copy.Assign(&file);
  EXPECT_EQ(copy.Filename(), path);
  EXPECT_EQ(copy.Height(), 20);
  DeleteFileA(path.c_str());

  TCellGraphic graphic;
  graphic.CellType = ctFilePicture;
  graphic.CellContent = &copy;
  graphic.CellAngle = psStretchAspect;
  int width = 0;
  int height = 0;
  graphic.GetPictureSize(60, 100, width, height);
  EXPECT_EQ(width, 60);
  EXPECT_EQ(height, 40);

  EXPECT_THROW(file.SetFilename(std::string(dir) + "g68_no_such_picture.bmp"), fw::Exception);
}

// ---- The grid's operations ---------------------------------------------------------------------------------

class GridGraphicsTest : public CellGraphicsTest {
 protected:
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 320, 200});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    return grid;
  }
};

// Follows ownership through the ways a graphic leaves its cell: replacement, removal, removal by
// type and the end of the grid. Comparing with exactly 1 catches a second free as well as a
// missing one.
TEST_F(GridGraphicsTest, RemovingReplacingAndFreeingTheGridFreeOwnedObjectsOnceAndSharedOnesNever) {
  TVxStringGrid* grid = MakeGrid();
  TCellGraphic* bitmapCell = grid->CreateCellGraphic(1, 1);
  bitmapCell->CellType = ctBitmap;
  bitmapCell->CellCreated = true;
  auto* bitmap = new CountedBitmap();
  bitmapCell->CellContent = bitmap;

  // Replacing the graphic frees the old one with its bitmap.
  TCellGraphic* pictureCell = grid->CreateCellGraphic(1, 1);
  EXPECT_EQ(destroyed[bitmap], 1);
  EXPECT_EQ(grid->GetCellGraphic(1, 1), pictureCell);
  EXPECT_EQ(pictureCell->CellType, ctNone);
  pictureCell->CellType = ctPicture;
  pictureCell->CellCreated = true;
  auto* picture = new CountedGraphic<fw::TPicture>();
  pictureCell->CellContent = picture;

  // A virtual check box shared by two cells and a balloon whose texts the graphic owns.
  auto* shared = new counted::TCellGraphic();
  shared->CellType = ctVirtCheckBox;
  // Both cells hold the same pointer. If removing the graphic from one cell freed it, the other
  // would point at freed memory, so a ctVirtCheckBox graphic is only detached.
  grid->SetCellGraphicObject(2, 1, shared);
  grid->SetCellGraphicObject(2, 2, shared);
  TCellGraphic* balloon = grid->CreateCellGraphic(3, 3);
  balloon->CellType = ctBalloon;
  auto* texts = new CountedStrings();
  balloon->CellContent = texts;

  EXPECT_TRUE(grid->RemoveCellGraphic(2, 1));  // detached, not freed
  EXPECT_EQ(destroyed[shared], 0);
  EXPECT_EQ(grid->GetCellGraphic(2, 1), nullptr);
  EXPECT_FALSE(grid->RemoveCellGraphic(2, 1));
  // A type that does not match leaves the balloon in place, which the next call relies on.
  EXPECT_FALSE(grid->RemoveCellGraphicOfType(3, 3, ctBitmap));
  EXPECT_TRUE(grid->RemoveCellGraphicOfType(3, 3, ctBalloon));
  EXPECT_EQ(destroyed[texts], 1);

  grid->Free();
  EXPECT_EQ(destroyed[picture], 1);
  EXPECT_EQ(destroyed[shared], 0);  // still held by cell (2, 2) when the grid went, never freed by it
  // The test made the shared graphic and has to free it, but only after the grid, whose cell (2,
  // 2) pointed at it to the end.
  shared->Free();
  EXPECT_EQ(destroyed[shared], 1);
}

// The rectangle spans the whole grid, last column and row included, so it meets the shared graphic
// twice and the other one once. Both are of the same class; the ctVirtCheckBox kind is what spares
// the shared one.
TEST_F(GridGraphicsTest, ClearingCellPropertiesSparesASharedGraphic) {
  TVxStringGrid* grid = MakeGrid();
  auto* shared = new counted::TCellGraphic();
  shared->CellType = ctVirtCheckBox;
  grid->SetCellGraphicObject(1, 1, shared);
  grid->SetCellGraphicObject(1, 2, shared);
  auto* own = new counted::TCellGraphic();
  grid->SetCellGraphicObject(2, 2, own);
  grid->FreeCellPropsInRect(0, 0, 4, 5);
  EXPECT_EQ(destroyed[own], 1);
  EXPECT_EQ(destroyed[shared], 0);
  shared->Free();
}

// GetCellType tells a graphic without a kind (ctNone) from a cell without a graphic (ctEmpty). A
// column outside the grid also gives ctEmpty rather than an error.
TEST_F(GridGraphicsTest, CreateCellGraphicKeepsAnEmptyCellEmpty) {
  TVxStringGrid* grid = MakeGrid();
  TCellGraphic* graphic = grid->CreateCellGraphic(2, 3);
  EXPECT_EQ(grid->Cells(2, 3), "");
  EXPECT_EQ(grid->GetCellGraphic(2, 3), graphic);
  EXPECT_EQ(grid->GetCellType(2, 3), ctNone);
  EXPECT_EQ(grid->GetCellType(2, 4), ctEmpty);
  EXPECT_EQ(grid->GetCellType(-1, 3), ctEmpty);
  grid->SetCells(3, 3, "kept");
  grid->CreateCellGraphic(3, 3);
  EXPECT_EQ(grid->Cells(3, 3), "kept");
}

// Column 0 answers with a graphic that the painter keeps and no cell stores. A lookup fills it in
// for the row asked about, so its fields have to be read before the next lookup changes them.
TEST_F(GridGraphicsTest, TheSharedRowCheckBoxStandsInColumnZeroWhileHotmailRowSelectIsOn) {
  TVxStringGrid* grid = MakeGrid();  // rows 1..5 are normal rows
  grid->MouseActions()->SetDisjunctRowSelect(true);
  EXPECT_EQ(grid->GetCellType(0, 2), ctEmpty);
  grid->MouseActions()->SetHotmailRowSelect(true);
  EXPECT_EQ(grid->GetCellType(0, 2), ctRowCheckBox);
  EXPECT_EQ(grid->GetCellType(1, 2), ctEmpty);

  grid->SetRowSelect(2, true);
  TCellGraphic* header = grid->GetCellGraphic(0, 0);
  ASSERT_EQ(header, HookGrid::PainterOf(*grid).RowCheckBox());
  EXPECT_EQ(header->CellType, ctRowCheckBox);
  // In the header CellAngle 1 marks the mixed state, and CellBoolean means that no normal row is
  // left out: one row of five gives 1 and false, five of five give 0 and true.
  EXPECT_EQ(header->CellAngle, 1);  // some rows selected
  EXPECT_FALSE(header->CellBoolean);
  EXPECT_TRUE(grid->GetCellGraphic(0, 2)->CellBoolean);
  EXPECT_FALSE(grid->GetCellGraphic(0, 1)->CellBoolean);
  EXPECT_EQ(grid->GetCellGraphic(0, 2)->CellAngle, 0);
  for (int row = 1; row < 6; ++row) grid->SetRowSelect(row, true);
  header = grid->GetCellGraphic(0, 0);
  EXPECT_EQ(header->CellAngle, 0);
  EXPECT_TRUE(header->CellBoolean);  // all rows selected

  grid->ControlLook()->SetControlStyle(TControlStyle::csFlat);
  EXPECT_TRUE(grid->GetCellGraphic(0, 3)->CellTransparent);

  // Never attached, so never freed with a cell; a cell object of another class hides it.
  EXPECT_FALSE(grid->RemoveCellGraphic(0, 3));
  fw::TStringList foreign;
  grid->SetCellGraphicObject(0, 4, &foreign);
  EXPECT_EQ(grid->GetCellType(0, 4), ctEmpty);
  EXPECT_EQ(grid->GetCellGraphic(0, 4), nullptr);
  // The list lives on the stack, so the cell has to let go of it before the function ends, or the
  // grid would keep a dangling pointer.
  grid->SetCellGraphicObject(0, 4, nullptr);
}

// With text in the cell, a graphic counts only on the side where it takes room from the text: an
// 80 x 20 button takes 80 x 0 beside the text and 0 x 20 under it. In an empty cell both sides
// count.
TEST_F(GridGraphicsTest, GraphicSizesFollowTheKindTheTextAndTheFullAlignments) {
  TVxStringGrid* grid = MakeGrid();
  grid->SetColWidths(1, 120);
  grid->SetRowHeights(2, 30);
  const auto sizeOf = [grid](int col, int row) {
    int width = -1;
    int height = -1;
    grid->GetCellGraphicSize(col, row, width, height);
    return std::make_pair(width, height);
  };
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(0, 0));  // no graphic

  TCellGraphic* button = grid->CreateCellGraphic(1, 2);
  button->CellType = ctButton;
  // One int carries the button's size, the height in the high word and the width in the low one:
  // here 20 and 80.
  button->CellIndex = (20 << 16) | 80;
  button->CellVAlign = vaCenter;
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(80, 20));  // empty text
  grid->SetCells(1, 2, "text");
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(80, 0));
  button->CellVAlign = vaUnderText;
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(0, 20));
  button->CellHAlign = haFull;
  button->CellVAlign = vaCenter;
  button->CellText = "Press";
  EXPECT_EQ(sizeOf(1, 2).first, grid->CellRectEx(1, 2).Width());  // the full rule wins with a cell text
  grid->SetCells(1, 2, "");
  // The canvas must carry the grid's font before it is asked for widths, or the expected numbers
  // could come from a different font.
  grid->Canvas()->Font()->Assign(grid->Font());
  // With a caption and no cell text the width is that of the caption plus 4; neither the 80 in
  // CellIndex nor haFull decides it.
  EXPECT_EQ(sizeOf(1, 2).first, grid->Canvas()->TextWidth("Press") + 4);  // kept against the full rule

  // Takes the button's place. haFull does not widen a rating, whereas vaFull does stretch it to
  // the row height of 30.
  TCellGraphic* rating = grid->CreateCellGraphic(1, 2);
  rating->CellType = ctRating;
  rating->CellAngle = 5;
  rating->CellHAlign = haFull;
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(90, 16));
  rating->CellVAlign = vaFull;
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(90, 30));

  TCellGraphic* check = grid->CreateCellGraphic(1, 2);
  check->CellType = ctTriStateCheckBox;
  grid->ControlLook()->SetCheckSize(13);
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(13, 13));
  check->CellType = ctRadioButton;
  grid->ControlLook()->SetRadioSize(11);
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(11, 11));

  // A radio group measured with the same canvas call: side by side, then stacked.
  fw::TStringList items;
  items.Add("One");
  items.Add("Three");
  TCellGraphic* radio = grid->CreateCellGraphic(1, 2);
  radio->CellType = ctRadio;
  radio->CellContent = &items;
  // True puts the items on one line: the text widths, each plus 12, are summed, and the height is
  // one line. False stacks them: the widest text plus 12, by two rows of at least 16 each.
  radio->CellBoolean = true;
  fw::TCanvas* canvas = grid->Canvas();
  const int sideBySide = canvas->TextWidth("One") + 12 + canvas->TextWidth("Three") + 12;
  EXPECT_EQ(sizeOf(1, 2), std::make_pair(sideBySide, canvas->TextHeight("gh")));
  radio->CellBoolean = false;
  EXPECT_EQ(sizeOf(1, 2),
            std::make_pair(canvas->TextWidth("Three") + 12, 2 * std::max(16, canvas->TextHeight("gh"))));
  // The graphic still points at the local list of items, so it has to go before that list is
  // destroyed.
  grid->RemoveCellGraphic(1, 2);
}

// The scale divides the room offered on paper: 300 / 2.0 is 150, and 101 / 2.0 is 50.5. One
// graphic is then switched from kind to kind, with the picture left in its content, so the kind
// alone explains each result.
TEST_F(GridGraphicsTest, PrintSizesOfPicturesShapesAndButtons) {
  TVxStringGrid* grid = MakeGrid();
  grid->SetRowHeights(2, 30);
  fw::TPicture picture;
  picture.Bitmap()->SetSize(100, 50);
  TCellGraphic* graphic = grid->CreateCellGraphic(1, 2);
  graphic->CellType = ctPicture;
  graphic->CellContent = &picture;
  graphic->CellAngle = psStretch;
  int width = 0;
  int height = 0;
  grid->GetPrintGraphicSize(1, 2, 300, 101, 2.0, width, height);
  EXPECT_EQ(width, 150);
  EXPECT_EQ(height, 50);  // 50.5 rounds to the even 50

  // A shape follows neither the room nor the scale: it is a square whose side is the row height of
  // 30 less the vertical margin taken twice.
  graphic->CellType = ctShape;
  grid->GetPrintGraphicSize(1, 2, 300, 100, 2.0, width, height);
  EXPECT_EQ(width, 30 - 2 * grid->CellMargin().Y);
  EXPECT_EQ(height, width);

  graphic->CellType = ctButton;
  graphic->CellIndex = (18 << 16) | 64;
  graphic->CellHAlign = haFull;  // no full rule on paper
  grid->GetPrintGraphicSize(1, 2, 300, 100, 1.0, width, height);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 18);

  // The 64 x 18 left over from the button must be overwritten with zeros, not kept.
  graphic->CellType = ctComment;
  grid->GetPrintGraphicSize(1, 2, 300, 100, 1.0, width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  grid->RemoveCellGraphic(1, 2);
}

// Each options class has its own rules for Assign. The HTML settings take BorderSize but leave
// ExportImages and the column widths alone, and ignore a source of another kind. The print
// settings copy title lines and font by content, and raise an exception for a foreign source.
TEST_F(GridGraphicsTest, OptionObjectsStartAtTheirDefaultsAndCopyOnlyTheirOwnKind) {
  TVxStringGrid* grid = MakeGrid();
  EXPECT_FALSE(grid->SizeWhileTyping()->Height);
  EXPECT_EQ(grid->ColumnSize()->StretchColumn, -1);
  EXPECT_EQ(grid->ColumnSize()->Location, clRegistry);
  EXPECT_EQ(grid->HTMLSettings()->BorderSize, 1);
  EXPECT_EQ(grid->HTMLSettings()->Width, 100);
  EXPECT_TRUE(grid->HTMLSettings()->ExportImages);
  EXPECT_EQ(grid->PrintSettings()->PageNumSep, "/");
  EXPECT_EQ(grid->PrintSettings()->DateFormat, "dd/mm/yyyy");
  EXPECT_EQ(grid->PrintSettings()->Borders, pbSingle);
  EXPECT_TRUE(grid->PrintSettings()->Centered);
  EXPECT_TRUE(grid->PrintSettings()->UseDisplayFont);

  THTMLSettings html;
  html.BorderSize = 3;
  html.ExportImages = false;
  html.ColumnWidths()->Add(40);
  grid->HTMLSettings()->Assign(&html);
  EXPECT_EQ(grid->HTMLSettings()->BorderSize, 3);
  EXPECT_TRUE(grid->HTMLSettings()->ExportImages);
  EXPECT_EQ(grid->HTMLSettings()->ColumnWidths()->Count(), 0);
  grid->HTMLSettings()->Assign(grid->ColumnSize());  // another kind: nothing
  EXPECT_EQ(grid->HTMLSettings()->BorderSize, 3);

  TColumnSize columns(nullptr);
  int stretched = 0;
  // Listens on the target. SetStretch is called on the separate source object, so a count above 0
  // could come only from Assign going through the writer.
  grid->ColumnSize()->OnStretch = [&stretched](fw::TObject*) { ++stretched; };
  columns.SetStretch(true);
  columns.Key = "k";
  grid->ColumnSize()->Assign(&columns);
  EXPECT_TRUE(grid->ColumnSize()->Stretch());
  EXPECT_EQ(grid->ColumnSize()->Key, "k");
  EXPECT_EQ(stretched, 0);  // the field, not the writer

  TPrintSettings print(nullptr);
  print.TitleLines()->Add("Title");
  print.Font()->SetSize(17);
  print.Orientation = poLandscape;
  grid->PrintSettings()->Assign(&print);
  EXPECT_EQ(grid->PrintSettings()->TitleLines()->Strings(0), "Title");
  EXPECT_EQ(grid->PrintSettings()->Font()->Size(), 17);
  // The grid keeps its own font object and takes over only the content; a shared pointer would
  // dangle once the local print settings are destroyed.
  EXPECT_NE(grid->PrintSettings()->Font(), print.Font());
  EXPECT_EQ(grid->PrintSettings()->Orientation, poLandscape);
  EXPECT_THROW(grid->PrintSettings()->Assign(&html), fw::Exception);
}

// ---- The scrolled text of a scroll-bar cell ----------------------------------------------------------------

TEST_F(GridGraphicsTest, AScrolledScrollBarCellShowsItsTextMovedUpAndClippedToTheCell) {
  // A scrolled cell is compared pixel by pixel with one that holds the expected remainder as plain
  // text, so the test needs no fixed drawing coordinates. Both rows get the same height for that
  // reason.
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 320, 200});
  grid->SetColCount(3);
  grid->SetRowCount(6);
  grid->Multilinecells = true;
  grid->SetRowHeights(2, 60);
  grid->SetRowHeights(3, 60);
  grid->Canvas()->Font()->Assign(grid->Font());
  const int lineHeight = grid->Canvas()->TextHeight("Wg");
  // Cell (1, 2) scrolled down by one line must look like cell (1, 3) holding the text without its first
  // line; the line scrolled out must not reach the cell above.
  grid->SetCells(1, 2, "WWWW\nMMMM\nHHHH");
  grid->SetCells(1, 3, "MMMM\nHHHH");
  TCellGraphic* bar = grid->CreateCellGraphic(1, 2);
  bar->CellType = ctScrollbar;
  // The position is in pixels: exactly one measured line height moves MMMM to where WWWW stood.
  grid->SetScrollBarPosition(1, 2, lineHeight);
  grid->SetCol(2);  // the selection away from the cells compared

  fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
  grid->PaintTo(bitmap.DC(), 0, 0);
  const fw::TRect scrolled = grid->CellRectEx(1, 2);
  const fw::TRect plain = grid->CellRectEx(1, 3);
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < scrolled.Height(); ++y) {
    for (int x = 0; x < scrolled.Width() / 2; ++x) {  // the text's side, clear of any bar drawn at the right
      const fw::TColor a = bitmap.Pixel(scrolled.Left + x, scrolled.Top + y);
      if (a != bitmap.Pixel(plain.Left + x, plain.Top + y)) ++differing;
      // The pixel three in from the lower left corner serves as the background sample. Without
      // this count, two blank cells would pass as equal.
      if (a != bitmap.Pixel(scrolled.Left + 3, scrolled.Top + scrolled.Height() - 3)) ++inked;
    }
  }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(differing, 0);
  const fw::TRect above = grid->CellRectEx(1, 1);
  ASSERT_GT(above.Height(), 10);
  const fw::TColor background = bitmap.Pixel(above.Left + 3, above.Top + 3);
  // Leaves out one pixel at each edge to stay off the cell's border, and stops at the first pixel
  // that differs.
  for (int x = above.Left + 1; x < above.Right - 1; ++x) {
    for (int y = above.Top + 1; y < above.Bottom - 1; ++y) ASSERT_EQ(bitmap.Pixel(x, y), background) << x << "," << y;
  }
}

// Tests only whether red appears, not where the line runs. The zero count at the start shows that
// nothing else in the cell is drawn in that colour.
TEST_F(GridGraphicsTest, AMarkedValueCellUnderlinesItsMarkerInRed) {
  auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 320, 200});
  grid->SetColCount(3);
  grid->SetRowCount(4);
  grid->SetColWidths(1, 120);
  grid->SetRowHeights(2, 40);
  grid->SetCells(1, 2, "abcdefghij");
  TCellGraphic* value = grid->CreateCellGraphic(1, 2);
  value->CellType = ctValue;
  grid->SetCol(2);
  // Paints the whole grid into a new bitmap on each call, so changes made to the graphic in
  // between show up without an explicit repaint.
  const auto redPixels = [&] {
    fw::testing::MemoryBitmap bitmap(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.DC(), 0, 0);
    const fw::TRect cell = grid->CellRectEx(1, 2);
    int red = 0;
    for (int y = cell.Top; y < cell.Bottom; ++y) {
      for (int x = cell.Left; x < cell.Right; ++x) red += bitmap.Pixel(x, y) == fw::clRed ? 1 : 0;
    }
    return red;
  };
  EXPECT_EQ(redPixels(), 0);
  value->CellErrFrom = 2;
  value->CellErrLen = 3;
  EXPECT_GT(redPixels(), 0);
  // The marker fields keep their values, so the change of kind alone makes the line vanish.
  value->CellType = ctSummary;  // only plain value cells show the marker
  EXPECT_EQ(redPixels(), 0);
}

}  // namespace
}  // namespace ui::testing
