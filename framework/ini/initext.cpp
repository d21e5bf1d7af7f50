/*
 * Cuts a file's bytes into lines without dropping any of them: SplitLines tells the encoding from
 * the mark, sets the mark and a stray last byte apart, and has SplitEncoded cut the rest. Line
 * contents stay in the file's encoding; Decode and Encode convert between them and characters. The
 * functions share no state, so the encoding that SplitLines found has to be passed along.
 */
#include "framework/ini/initext.h"

#include <windows.h>

#include <climits>

namespace fw::initext {

namespace {

std::size_t UnitSize(Encoding encoding) {
  return encoding == Encoding::kUtf16Le || encoding == Encoding::kUtf16Be ? 2 : 1;
}

// The code unit at `at` (a byte, or a UTF-16 unit in the file's byte order).
unsigned Unit(std::string_view bytes, std::size_t at, Encoding encoding) {
  // The step through unsigned char stops sign extension: where char is signed, byte 0xFF would
  // otherwise become 0xFFFFFFFF and spoil the combined unit.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
  if (encoding == Encoding::kUtf16Le) return byte(at) | (byte(at + 1) << 8);
  if (encoding == Encoding::kUtf16Be) return (byte(at) << 8) | byte(at + 1);
  return byte(at);
}

std::wstring MultiByteToWide(UINT codePage, std::string_view text) {
  // The Windows call fails for a length of zero, so empty text is answered here.
  if (text.empty()) return {};
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
  // The first call only measures and the second fills; a failed measurement gives 0 and so an
  // empty result.
  const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  if (needed > 0) MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed);
  return wide;
}

std::string WideToMultiByte(UINT codePage, std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
  const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(needed), '\0');
  if (needed > 0) WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::vector<RawLine> SplitEncoded(std::string_view bytes, Encoding encoding) {
  std::vector<RawLine> lines;
  const std::size_t unit = UnitSize(encoding);
  // Rounds down to whole units, so that Unit never reads past the end: 7 bytes of UTF-16 give 6.
  const std::size_t whole = bytes.size() - bytes.size() % unit;
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < whole) {
    const unsigned c = Unit(bytes, at, encoding);
    if (c != '\r' && c != '\n') {
      at += unit;
      continue;
    }
    std::size_t next = at + unit;
    // CR LF is taken as one end, whereas LF CR counts as two.
    if (c == '\r' && next < whole && Unit(bytes, next, encoding) == '\n') next += unit;
    lines.push_back({std::string(bytes.substr(start, at - start)), std::string(bytes.substr(at, next - at))});
    start = at = next;
  }
  // Only text after the last line end makes a further line: "a\r\nb" gives a with CR LF and b with
  // no end, while "a\r\n" gives one line. An odd last byte would stay in this line.
  if (start < bytes.size()) lines.push_back({std::string(bytes.substr(start)), std::string()});
  return lines;
}

Split SplitLines(std::string_view bytes) {
  Split split;
  if (bytes.starts_with("\xFF\xFE")) {
    split.encoding = Encoding::kUtf16Le;
    split.bom = bytes.substr(0, 2);
  } else if (bytes.starts_with("\xFE\xFF")) {
    split.encoding = Encoding::kUtf16Be;
    split.bom = bytes.substr(0, 2);
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    split.encoding = Encoding::kUtf8;
    split.bom = bytes.substr(0, 3);
  }
  std::string_view body = bytes.substr(split.bom.size());
  // Only UTF-16 can leave a remainder: 5 bytes after the mark give a tail of one byte and a body
  // of 4.
  if (body.size() % UnitSize(split.encoding) != 0) {
    split.tail = body.substr(body.size() - 1);
    body.remove_suffix(1);
  }
  split.lines = SplitEncoded(body, split.encoding);
  return split;
}

std::wstring Decode(std::string_view bytes, Encoding encoding) {
  switch (encoding) {
    case Encoding::kAnsi:
      return MultiByteToWide(CP_ACP, bytes);
    case Encoding::kUtf8:
      return MultiByteToWide(CP_UTF8, bytes);
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: {
      std::wstring text;
      text.reserve(bytes.size() / 2);
      // Units are copied one by one, so surrogate pairs and even unpaired halves come through
      // unchanged.
      for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        text.push_back(static_cast<wchar_t>(Unit(bytes, at, encoding)));
      return text;
    }
  }
  return {};
}

std::string Encode(std::wstring_view text, Encoding encoding) {
  switch (encoding) {
    case Encoding::kAnsi:
      return WideToMultiByte(CP_ACP, text);
    case Encoding::kUtf8:
      return WideToMultiByte(CP_UTF8, text);
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be: {
      std::string bytes;
      bytes.reserve(text.size() * 2);
      for (const wchar_t c : text) {
        // U+20AC becomes AC 20 in little-endian order and 20 AC in big-endian order.
        const char low = static_cast<char>(static_cast<unsigned>(c) & 0xFF);
        const char high = static_cast<char>((static_cast<unsigned>(c) >> 8) & 0xFF);
        if (encoding == Encoding::kUtf16Le) {
          bytes.push_back(low);
          bytes.push_back(high);
        } else {
          bytes.push_back(high);
          bytes.push_back(low);
        }
      }
      return bytes;
    }
  }
  return {};
}

std::wstring FromAnsi(std::string_view text) { return MultiByteToWide(CP_ACP, text); }
std::string ToAnsi(std::wstring_view text) { return WideToMultiByte(CP_ACP, text); }

}  // namespace fw::initext
