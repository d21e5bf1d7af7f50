// Which paths the toolkit opens on its own: ordinary files of this computer only, never a share, a device name
// in any folder with any extension, or a "\\.\" or "\\?\" form.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ui/foundation/local_file.h"

namespace ui {
namespace {

std::string TempFolder() {
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  return folder;
}

TEST(LocalFile, OnlyOrdinaryFilesOfThisComputerPass) {
  const std::string temp = TempFolder();
  const std::string file = temp + "trelvik_local_file.bmp";
  const std::string folder = temp + "trelvik_local_folder";
  HANDLE made = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(made, INVALID_HANDLE_VALUE);
  CloseHandle(made);
  CreateDirectoryA(folder.c_str(), nullptr);

  struct Case {
    std::string path;
    bool local;     // IsLocalPath
    bool ordinary;  // IsOrdinaryLocalFile
  };
  const Case cases[] = {
      {file, true, true},
      {temp + "trelvik_no_such_picture.png", true, true},
      {"C:/windows/../trelvik_forward.bmp", true, true},
      {"C:\\data\\console.bmp", true, true},
      {"C:\\data\\com10.bmp", true, true},
      {"C:\\data\\lpt.bmp", true, true},
      {"C:\\auxiliary\\nullify.png", true, true},
      {folder, true, false},
      {"C:\\", true, false},
      // Device names, in any letter case, in any folder, with any extension or blanks before it.
      {"C:\\CON", false, false},
      {"c:\\pictures\\con.bmp", false, false},
      {"C:\\pictures\\Prn.png", false, false},
      {"C:\\pictures\\AUX.tar.gz", false, false},
      {"C:\\pictures\\nul", false, false},
      {"C:\\pictures\\NUL .bmp", false, false},
      {"C:\\pictures\\NUL.", false, false},
      {"C:\\pictures\\COM1.bmp", false, false},
      {"C:\\pictures\\com9", false, false},
      {"C:\\pictures\\COM0.gif", false, false},
      {"C:\\pictures\\LPT1.png", false, false},
      {"C:\\pictures\\lpt9.jpg", false, false},
      {"C:\\pictures\\COM\xB9.bmp", false, false},
      {"C:\\pictures\\LPT\xB3", false, false},
      {"C:\\pictures\\CONIN$", false, false},
      {"C:\\pictures\\conout$.txt", false, false},
      {"C:\\CON\\picture.bmp", false, false},
      {"C:/pictures/aux/picture.bmp", false, false},
      // Device and long-path forms, shares, and names another folder decides.
      {"\\\\.\\COM1", false, false},
      {"\\\\.\\pipe\\trelvik", false, false},
      {"\\\\?\\C:\\pictures\\picture.bmp", false, false},
      {"//./C:/pictures/picture.bmp", false, false},
      {"\\\\server\\share\\picture.bmp", false, false},
      {"//server/share/picture.bmp", false, false},
      {"\\pictures\\picture.bmp", false, false},
      {"picture.bmp", false, false},
      {"C:picture.bmp", false, false},
      {"CON", false, false},
      {"", false, false},
      // A stream of a file, a pattern.
      {"C:\\pictures\\picture.bmp:hidden", false, false},
      {"C:\\pictures\\*.bmp", false, false},
      {"C:\\pictures\\picture?.bmp", false, false},
      {std::string("C:\\pictures\\a.bmp\0CON", 21), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsLocalPath(c.path), c.local);
    EXPECT_EQ(IsOrdinaryLocalFile(c.path), c.ordinary);
  }
  DeleteFileA(file.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace ui
