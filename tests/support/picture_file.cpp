/*
 * Saves a bitmap, or a window's pixels captured from the screen, as a 24-bit .bmp file. The window
 * form copies the pixels into a temporary bitmap and hands it to the bitmap form, which converts
 * the rows, asks for the output folder and writes the file. Failures come back as an empty path
 * rather than an exception or a message.
 */
#include "tests/support/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

namespace testsupport {

namespace {

// The size test comes first because the subtraction would wrap for a text shorter than the tail.
// Case counts, so a picture named "a.BMP" is saved as "a.BMP.bmp".
bool EndsWith(const std::wstring& text, const std::wstring& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Makes the folder and every missing folder above it.
void MakeFolders(const std::wstring& folder) {
  for (size_t i = 0; i < folder.size(); ++i) {
    // For "C:\a\b" the separator at index 2 belongs to the drive and is skipped; the one at 4
    // makes "C:\a", and the call after the loop makes the full path. Results are ignored, as the
    // call also fails for a folder that exists.
    if ((folder[i] == L'\\' || folder[i] == L'/') && i > 2) CreateDirectoryW(folder.substr(0, i).c_str(), nullptr);
  }
  CreateDirectoryW(folder.c_str(), nullptr);
}

std::wstring ProgramFolderAndArea(std::wstring& area) {
  std::vector<wchar_t> path(MAX_PATH * 4);
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  std::wstring program(path.data(), length);
  const size_t slash = program.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? program : program.substr(slash + 1);
  // The extension has to go first, or "_tests" would not be at the end: ui_grid_tests.exe becomes
  // ui_grid_tests, then ui_grid.
  if (EndsWith(name, L".exe")) name.resize(name.size() - 4);
  if (EndsWith(name, L"_tests")) name.resize(name.size() - 6);
  area = name;
  return slash == std::wstring::npos ? std::wstring() : program.substr(0, slash + 1);
}

// For memory contexts from CreateCompatibleDC; a window's context goes back through ReleaseDC
// instead.
struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};

}  // namespace

std::wstring PicturesFolder() {
  std::wstring folder;
  if (const wchar_t* named = _wgetenv(L"TRELVIK_PICTURES_DIR"); named != nullptr && *named != L'\0') {
    folder = named;
    // "/tmp/p" becomes "Z:/tmp/p" here and "Z:\tmp\p" after the loop.
    if (folder[0] == L'/') folder = L"Z:" + folder;
    for (wchar_t& c : folder) {
      if (c == L'/') c = L'\\';
    }
  } else {
    std::wstring area;
    folder = ProgramFolderAndArea(area) + L"..\\pictures\\" + area;
  }
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  MakeFolders(folder.substr(0, folder.size() - 1));
  return folder;
}

std::wstring SavePicture(HBITMAP bitmap, const std::wstring& name) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight == 0) {
    return {};
  }
  const int width = info.bmWidth;
  const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  // Rows of a .bmp are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes (15 + 3)
  // & ~3 = 16.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  std::vector<std::uint8_t> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as .bmp files keep their rows
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(pixels.size());
  // GDI may still hold this thread's drawing calls in a batch; they must be carried out before the
  // pixels are read.
  GdiFlush();
  const std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> dc(CreateCompatibleDC(nullptr));
  // The header alone can stand for a BITMAPINFO because a 24-bit format has no colour table to be
  // filled in behind it.
  if (GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(),
                reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) == 0) {
    return {};
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());

  std::wstring path = PicturesFolder() + name;
  if (!EndsWith(path, L".bmp")) path += L".bmp";
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (out == nullptr) return {};
  const bool written = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&header, sizeof(header), 1, out) == 1 &&
                       fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  // fclose is evaluated first, so the file is closed even after a short write, and an error while
  // flushing the last data counts as failure.
  return fclose(out) == 0 && written ? path : std::wstring();
}

std::wstring SavePicture(HWND window, const std::wstring& name) {
  RECT bounds{};
  if (window == nullptr || !GetWindowRect(window, &bounds)) return {};
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  if (width <= 0 || height <= 0) return {};
  HDC source = GetWindowDC(window);
  if (source == nullptr) return {};
  // Made from the window's context, because a fresh memory context would give a monochrome bitmap.
  HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
  std::wstring path;
  if (bitmap != nullptr) {
    {
      const std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> copy(CreateCompatibleDC(source));
      const HGDIOBJ old = SelectObject(copy.get(), bitmap);
      BitBlt(copy.get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
      // The bitmap must be out of the context before GetDIBits reads it in the other SavePicture;
      // the inner block then deletes the context.
      SelectObject(copy.get(), old);
    }
    path = SavePicture(bitmap, name);
    DeleteObject(bitmap);
  }
  ReleaseDC(window, source);
  return path;
}

}  // namespace testsupport
