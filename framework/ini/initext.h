// The bytes of an INI file as text: its encoding (told by its byte-order mark, as the system's profile
// functions tell it), its lines with their ends, and the conversions between the file's characters and the
// program's 8-bit ANSI text.
//   FF FE          UTF-16, little-endian (what Notepad saves as "Unicode")
//   FE FF          UTF-16, big-endian
//   EF BB BF       UTF-8
//   anything else  the ANSI code page (no byte-order mark; a file of UTF-16 without one is read as ANSI)
// A carriage return, a line feed and the pair of them each end a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw::initext {

enum class Encoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

struct RawLine {
  std::string bytes;  // the line's content as the file holds it
  std::string end;    // its end as the file holds it: CR, LF, CR LF, or nothing at the end of the file
};

struct Split {
  Encoding encoding = Encoding::kAnsi;
  std::string bom;  // the byte-order mark as found
  std::vector<RawLine> lines;
  std::string tail;  // a stray last byte of a UTF-16 file: no character, kept after everything else
};

// Cuts the file's bytes into lines.
Split SplitLines(std::string_view bytes);
// Cuts text already in the file's encoding (whole code units) into lines.
std::vector<RawLine> SplitEncoded(std::string_view bytes, Encoding encoding);

// A line's content as characters; what cannot be decoded becomes U+FFFD.
std::wstring Decode(std::string_view bytes, Encoding encoding);
// Characters as the file's bytes.
std::string Encode(std::wstring_view text, Encoding encoding);

// Between the program's ANSI text and characters (the system's ANSI code page, with its best fit).
std::wstring FromAnsi(std::string_view text);
std::string ToAnsi(std::wstring_view text);

}  // namespace fw::initext
