#include "ui/foundation/local_file.h"

#include <windows.h>

#include <array>
#include <string_view>

namespace ui {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

// The system opens a device for a name part that is a device name, whatever follows its first dot and
// however many blanks end it: "con", "CON.txt", "Com1 .bmp", "LPT¹.x.y".
bool IsDeviceName(std::string_view part) {
  part = part.substr(0, part.find('.'));
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  static constexpr std::array<std::string_view, 6> kNames{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const std::string_view name : kNames) {
    if (SameLetters(part, name)) return true;
  }
  if (part.size() != 4 || !(SameLetters(part.substr(0, 3), "COM") || SameLetters(part.substr(0, 3), "LPT"))) {
    return false;
  }
  // A digit, or the superscripts one, two and three of the ANSI code page.
  const auto last = static_cast<unsigned char>(part[3]);
  return (last >= '0' && last <= '9') || last == 0xB9 || last == 0xB2 || last == 0xB3;
}

}  // namespace

bool IsLocalPath(const std::string& path) {
  if (path.size() < 3 || path.find('\0') != std::string::npos) return false;
  const char drive = Upper(path[0]);
  if (drive < 'A' || drive > 'Z' || path[1] != ':' || !IsSeparator(path[2])) return false;
  // After the drive a colon starts a stream name, and '*' or '?' a pattern: not the name of one file.
  if (path.find_first_of(":*?\"<>|", 2) != std::string::npos) return false;
  std::size_t at = 3;
  while (at < path.size()) {
    std::size_t end = at;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (IsDeviceName(std::string_view(path).substr(at, end - at))) return false;
    at = end + 1;
  }
  const std::string root{drive, ':', '\\'};
  switch (GetDriveTypeA(root.c_str())) {
    case DRIVE_FIXED:
    case DRIVE_REMOVABLE:
    case DRIVE_CDROM:
    case DRIVE_RAMDISK:
      return true;
    default:
      return false;
  }
}

bool IsOrdinaryLocalFile(const std::string& path) {
  if (!IsLocalPath(path)) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

std::string NotOrdinaryLocalFileMessage(const std::string& what, const std::vector<std::string>& names) {
  std::string message = what + " not opened, not an ordinary file of this computer: ";
  for (std::size_t i = 0; i < names.size(); ++i) message += (i == 0 ? "" : ", ") + names[i];
  return message;
}

}  // namespace ui
