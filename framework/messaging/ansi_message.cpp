#include "framework/messaging/ansi_message.h"

#include <cstdint>

namespace fw {
namespace {

// The bytes of the UTF-16 units in codePage (a unit the code page lacks becomes its default character);
// unused bytes stay zero.
struct AnsiBytes {
  std::uint8_t byte[4] = {0, 0, 0, 0};
  int count = 0;
};

// Room for two bytes a unit, as the system's own conversion gives.
AnsiBytes ToBytes(UINT codePage, const wchar_t* units, int unitCount) {
  AnsiBytes bytes;
  char out[4] = {0, 0, 0, 0};
  bytes.count = WideCharToMultiByte(codePage, 0, units, unitCount, out, 2 * unitCount, nullptr, nullptr);
  for (int i = 0; i < 4; ++i) bytes.byte[i] = static_cast<std::uint8_t>(out[i]);
  return bytes;
}

// The low word's unit and the high word's unit (a character message may carry two) as bytes, the first
// two of them kept in the low word.
WPARAM TwoUnitsInAnsi(UINT codePage, WPARAM wParam) {
  const wchar_t units[2] = {static_cast<wchar_t>(LOWORD(wParam)), static_cast<wchar_t>(HIWORD(wParam))};
  const AnsiBytes bytes = ToBytes(codePage, units, 2);
  return MAKEWPARAM(bytes.byte[0] | (bytes.byte[1] << 8), 0);
}

}  // namespace

UINT InputCodePage() {
  const LANGID language = LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0)));
  UINT codePage = CP_ACP;
  if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                     reinterpret_cast<LPWSTR>(&codePage), sizeof(codePage) / sizeof(WCHAR)) == 0) {
    return CP_ACP;
  }
  return codePage;
}

bool CarriesCharacter(UINT message) {
  switch (message) {
    case WM_CHAR: case WM_DEADCHAR: case WM_SYSCHAR: case WM_SYSDEADCHAR: case WM_IME_CHAR:
    case WM_CHARTOITEM: case WM_MENUCHAR: case EM_SETPASSWORDCHAR:
      return true;
    default:
      return false;
  }
}

std::optional<MSG> ToAnsiMessage(MSG& msg, UINT codePage) {
  if (!CarriesCharacter(msg.message)) return std::nullopt;
  switch (msg.message) {
    case WM_CHAR: {
      if (HIWORD(msg.wParam) == 0) {
        const wchar_t unit = static_cast<wchar_t>(LOWORD(msg.wParam));
        const AnsiBytes bytes = ToBytes(codePage, &unit, 1);
        if (bytes.count == 2) {
          MSG trail = msg;
          trail.wParam = bytes.byte[1];
          msg.wParam = bytes.byte[0];
          return trail;
        }
      }
      msg.wParam = TwoUnitsInAnsi(codePage, msg.wParam);
      return std::nullopt;
    }
    case WM_IME_CHAR: {
      const wchar_t unit = static_cast<wchar_t>(LOWORD(msg.wParam));
      const AnsiBytes bytes = ToBytes(codePage, &unit, 1);
      const WORD character = bytes.count == 2 ? static_cast<WORD>((bytes.byte[0] << 8) | bytes.byte[1]) : bytes.byte[0];
      msg.wParam = MAKEWPARAM(character, HIWORD(msg.wParam));
      return std::nullopt;
    }
    default:  // the other messages that carry a character: one in each word
      msg.wParam = TwoUnitsInAnsi(codePage, msg.wParam);
      return std::nullopt;
  }
}

}  // namespace fw
