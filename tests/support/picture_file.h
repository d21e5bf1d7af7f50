// Pictures of what a test painted, written as .bmp files where a person can look at them: into the folder the
// environment variable TRELVIK_PICTURES_DIR names (a path beginning with "/" is taken as a Unix path of
// Wine's Z: drive), else into <the test program's folder>\..\pictures\<area>\, the area being the program's
// name without "_tests" (ui_grid for ui_grid_tests.exe). Missing folders are made.
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// The folder pictures go to, ending with a backslash.
std::wstring PicturesFolder();

// Writes the bitmap (any depth; it must not be selected into a device context that another thread uses) as a
// 24-bit .bmp named name (".bmp" is added when missing). Returns the file's full path, empty when it could
// not be written.
std::wstring SavePicture(HBITMAP bitmap, const std::wstring& name);

// Writes what the window shows on the screen, frame included (a screen capture: it needs a display that
// keeps the window's pixels, such as the virtual display of scripts/run.sh).
std::wstring SavePicture(HWND window, const std::wstring& name);

}  // namespace testsupport
