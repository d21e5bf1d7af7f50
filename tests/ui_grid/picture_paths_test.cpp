// A cell's picture path is opened at a paint only when it names an ordinary file of this computer: a file
// picture and an HTML text's FILE:// picture naming a device ("\\.\" forms, here a named pipe that tells
// whether anything opened it) draw nothing and open nothing, through the window and into a bitmap.
#include <windows.h>

#include <string>

#include "framework/rtl/exceptions.h"
#include "tests/framework/stdctrl_test_support.h"
#include "tests/ui_grid/hook_grid.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/file_picture.h"
#include "ui/grid/string_grid.h"

namespace ui::testing {
namespace {

// The server end of a named pipe, listening: Opened() tells whether a client has opened the pipe since.
class PipeProbe {
 public:
  explicit PipeProbe(const std::string& name) : path_("\\\\.\\pipe\\" + name) {
    pipe_ = CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE, 1, 4096, 4096,
                             0, nullptr);
    event_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    overlapped_.hEvent = event_;
    if (!ConnectNamedPipe(pipe_, &overlapped_) && GetLastError() == ERROR_PIPE_CONNECTED) SetEvent(event_);
  }
  ~PipeProbe() {
    CancelIo(pipe_);
    CloseHandle(pipe_);
    CloseHandle(event_);
  }
  PipeProbe(const PipeProbe&) = delete;
  PipeProbe& operator=(const PipeProbe&) = delete;

  const std::string& Path() const { return path_; }
  bool Listening() const { return pipe_ != INVALID_HANDLE_VALUE; }
  bool Opened() const { return WaitForSingleObject(event_, 0) == WAIT_OBJECT_0; }

 private:
  std::string path_;
  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  HANDLE event_ = nullptr;
  OVERLAPPED overlapped_{};
};

class PicturePathsTest : public fw::testing::StdControlTest {
 protected:
  TVxStringGrid* MakeGrid() {
    auto* grid = Make<TVxStringGrid>(fw::TRect{0, 0, 300, 120});
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetColWidths(1, 150);
    Form()->Show();
    return grid;
  }
  // Paints the grid through its window and into a bitmap.
  static void PaintBothWays(TVxStringGrid* grid) {
    RedrawWindow(grid->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    fw::testing::PaintedPixels(grid);
  }
};

// The probe itself: a file opened on its path is seen.
TEST_F(PicturePathsTest, TheProbeSeesAnOpening) {
  PipeProbe probe("trelvik_probe_check");
  ASSERT_TRUE(probe.Listening());
  EXPECT_FALSE(probe.Opened());
  HANDLE client = CreateFileA(probe.Path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(client, INVALID_HANDLE_VALUE);
  CloseHandle(client);
  EXPECT_TRUE(probe.Opened());
}

TEST_F(PicturePathsTest, AFilePictureNamingADeviceIsNeitherOpenedWhenNamedNorAtAPaint) {
  const std::string name = "trelvik_file_picture_probe";
  auto* named = fw::Create<TFilePicture>();
  {
    PipeProbe probe(name);
    ASSERT_TRUE(probe.Listening());
    // Writing the name refuses it (and keeps it, as for a file that does not load).
    EXPECT_THROW(named->SetFilename(probe.Path()), fw::EFOpenError);
    EXPECT_EQ(named->Filename(), probe.Path());
    EXPECT_FALSE(probe.Opened());
  }
  PipeProbe probe(name);
  ASSERT_TRUE(probe.Listening());
  auto* grid = MakeGrid();
  TCellGraphic* graphic = grid->CreateCellGraphic(1, 1);
  graphic->CellType = ctFilePicture;
  graphic->CellCreated = true;
  graphic->CellContent = named;
  PaintBothWays(grid);
  EXPECT_FALSE(probe.Opened());
}

TEST_F(PicturePathsTest, AnHtmlPictureNamingADeviceIsNotOpenedAtAPaint) {
  PipeProbe probe("trelvik_html_picture_probe");
  ASSERT_TRUE(probe.Listening());
  auto* grid = MakeGrid();
  grid->SetCells(1, 1, "<IMG src=\"FILE://" + probe.Path() + "\"> a picture");
  grid->SetCells(1, 2, "<IMG src=\"file://C:\\pictures\\Nul.png\"> a device in a folder");
  PaintBothWays(grid);
  EXPECT_FALSE(probe.Opened());
  // Both are in the cache, empty: a later paint does not try again.
  ASSERT_EQ(HookGrid::PainterOf(*grid).HTMLPictureCache()->Count(), 2);
  EXPECT_TRUE(HookGrid::PainterOf(*grid).HTMLPictureCache()->Items(0)->Empty());
  EXPECT_TRUE(HookGrid::PainterOf(*grid).HTMLPictureCache()->Items(1)->Empty());
}

}  // namespace
}  // namespace ui::testing
