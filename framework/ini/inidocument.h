// The bytes of an INI file as lines, read as the system's profile functions read them and changed in place:
// every line a change does not concern (comments, blank lines, odd lines, their spacing and line ends) stays
// exactly as it was, and the file keeps its encoding (initext.h).
//   [Section]      a header: the name lies between the '[' and the line's last ']' and is trimmed; text
//                  after that ']' is ignored; a '[' line without a later ']' is an ordinary line
//   Key = Value    an entry: key and value are trimmed at the first '='
//   Key            a line without '=' is a key without a value: it reads as absent, yet a write of that
//                  key gives it its value in place and DeleteKey removes it
//   ; ...          a comment: a key whose name starts with ';', left out of every list ('#' starts an
//                  ordinary key)
// Blanks are space, tab, vertical tab, form feed and Ctrl-Z. Lines before the first header form a section
// whose name is empty. Names match without regard to the case of ASCII letters only; the first section of
// a name counts, and in it the first line of a key (but DeleteKey looks further, below). Reading a value and writing
// one trim the names asked for; the lists, DeleteKey and EraseSection take them as they are. A name or value ends at a
// NUL character. A line with nothing before its '=' counts for nothing when the key before it in the section has an
// empty name. A value read alone loses one pair of matching quotes ("..." or '...') around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ini/initext.h"

namespace fw {

class IniDocument {
 public:
  // A text without a byte-order mark is in the ANSI code page; names, values and lists below are in it.
  explicit IniDocument(std::string_view bytes = {});
  std::string Text() const;

  // How a name asked for meets the names in the file.
  enum class Match { kTrimmed, kExact };

  // Nothing when the key is absent or has no value.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The names of the keys that have a value, in file order, up to the first empty name.
  std::vector<std::string> Keys(std::string_view section) const;
  // Every key as "name=value" (value as written, quotes kept) or "name" alone for a key without a value.
  std::vector<std::string> SectionLines(std::string_view section) const;
  // Every header's name in file order (a name twice is listed twice), but for empty ones.
  std::vector<std::string> Sections() const;
  // What a read of an absent key gives for Default: Default without its trailing spaces (but its first
  // character is kept).
  static std::string DefaultAsRead(std::string_view Default);

  // Gives the key's line the value in place (keeping the key as the file spells it), or adds the entry
  // after the last non-blank line of its section, or adds the section (after a blank line) and the entry
  // at the end. New lines take the file's first line end (CR LF in a file without one).
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Adds the section's header (after a blank line) at the end when the file has no section of the name, so that
  // it stands there even without an entry.
  void AddSection(std::string_view section);
  // Removes the first section of the name with all its lines.
  void EraseSection(std::string_view section);
  // Removes the key's line, with or without a value: in the first section of the name that holds the key
  // (a section named again after one without the key loses it, as with the profile functions).
  void DeleteKey(std::string_view section, std::string_view key);

 private:
  enum class Kind { kBlank, kHeader, kKey };
  struct Line {
    std::string bytes;  // as the file holds it
    std::string end;
    Kind kind = Kind::kBlank;
    std::wstring name;  // of a header or a key
    std::optional<std::wstring> value;
    bool unnamed = false;  // nothing before the '='
    bool hidden = false;   // an unnamed key right after a key of an empty name counts for nothing
  };
  static bool IsKey(const Line& line) { return line.kind == Kind::kKey && !line.hidden; }
  struct Span {
    std::size_t first;  // the section's first line after its header
    std::size_t end;    // the next header, or the end
    std::optional<std::size_t> header;  // none for the lines before the first header
  };

  Line Parse(initext::RawLine raw) const;
  void HideRepeatedUnnamed();
  // The sections of the name in file order: all of them, or the first alone.
  std::vector<Span> FindSections(std::string_view section, Match match, bool all) const;
  std::optional<Span> FindSection(std::string_view section, Match match) const;
  std::optional<std::size_t> FindKey(const Span& span, std::string_view key, Match match) const;
  // Puts the text (in characters) in place of `count` lines at `at`; a line end inside it makes more lines.
  void Replace(std::size_t at, std::size_t count, std::wstring_view text, std::string end);
  void Insert(std::size_t at, std::wstring_view text);

  initext::Encoding encoding_ = initext::Encoding::kAnsi;
  std::string bom_;
  std::vector<Line> lines_;
  std::string tail_;
  std::string newline_;
};

}  // namespace fw
