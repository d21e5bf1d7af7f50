#include "framework/rtl/ansicase.h"

#include <windows.h>

namespace fw {

std::string AnsiUpperCase(std::string_view text) {
  std::string result(text);
  // The window system maps ASCII letters as plain ASCII in every language (a lower-case i included), so
  // ASCII text needs no call.
  bool ascii = true;
  for (char& c : result) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!ascii) {
    result.assign(text);
    CharUpperBuffA(result.data(), static_cast<DWORD>(result.size()));
  }
  return result;
}

std::string AnsiLowerCase(std::string_view text) {
  std::string result(text);
  if (!result.empty()) CharLowerBuffA(result.data(), static_cast<DWORD>(result.size()));
  return result;
}

}  // namespace fw
