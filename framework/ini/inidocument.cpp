/*
 * Holds an INI file as a list of lines, each keeping its raw bytes and line end beside the kind,
 * name and value parsed from them. Look-ups find a section as a span of line indexes, then a key
 * within it; edits replace, insert or erase lines, and Text joins the bytes again. Spans and
 * indexes go stale once lines are added or removed, and such an edit must end in
 * HideRepeatedUnnamed. Reading and setting trim the names asked for, while listing a section and
 * erasing take them as they are.
 */
#include "framework/ini/inidocument.h"

namespace fw {

namespace {

bool IsIniBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == L'\x1A'; }

std::wstring_view TrimBlanks(std::wstring_view text) {
  while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsIniBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A name or value ends at its first NUL.
std::wstring UpToNul(std::wstring_view text) { return std::wstring(text.substr(0, text.find(L'\0'))); }

// Only a to z fold, so names differing in the case of an accented letter stay different.
wchar_t FoldAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool SameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// A name the program asks for, as the file's characters: it ends at a NUL and is trimmed or taken as it is.
std::wstring Wanted(std::string_view name, IniDocument::Match match) {
  const std::wstring wide = initext::FromAnsi(name.substr(0, name.find('\0')));
  return std::wstring(match == IniDocument::Match::kTrimmed ? TrimBlanks(wide) : std::wstring_view(wide));
}

// Parse makes a key of a line starting with ';' as well, so the listings filter it out here. Value
// does not filter: asked for ";a", it can read the line ";a=1".
bool Listed(const std::wstring& name) { return name.empty() || name.front() != L';'; }

std::wstring_view Unquoted(std::wstring_view value) {
  // Strips one matching pair only; the length test keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
  initext::Split split = initext::SplitLines(bytes);
  // Must be set before the loop below, because Parse decodes with it.
  encoding_ = split.encoding;
  bom_ = std::move(split.bom);
  tail_ = std::move(split.tail);
  lines_.reserve(split.lines.size());
  for (initext::RawLine& raw : split.lines) {
    if (newline_.empty() && !raw.end.empty()) newline_ = raw.end;  // new lines follow the file's own convention
    lines_.push_back(Parse(std::move(raw)));
  }
  if (newline_.empty()) newline_ = initext::Encode(L"\r\n", encoding_);
  HideRepeatedUnnamed();
}

// In a run of keys with nothing before their '=', only the first counts. For "=1", "=2", "a=3",
// "=4" just "=2" is hidden, as "a=3" ends the run. Deleting "a=3" would hide "=4" too, which is
// why edits run this again over all lines.
void IniDocument::HideRepeatedUnnamed() {
  bool previousUnnamed = false;  // the section's last key that counts had no name
  for (Line& line : lines_) {
    if (line.kind == Kind::kHeader) previousUnnamed = false;
    if (line.kind != Kind::kKey) continue;
    line.hidden = line.unnamed && previousUnnamed;
    if (!line.hidden) previousUnnamed = line.name.empty();
  }
}

IniDocument::Line IniDocument::Parse(initext::RawLine raw) const {
  Line line;
  line.bytes = std::move(raw.bytes);
  line.end = std::move(raw.end);
  const std::wstring decoded = initext::Decode(line.bytes, encoding_);
  const std::wstring_view text = TrimBlanks(decoded);
  if (text.empty()) return line;
  if (text.front() == L'[') {
    // The last ']' closes the name, so "[a]b]" is section "a]b", and whatever follows it is
    // ignored. Without a ']' the line falls through and becomes a key.
    const std::size_t close = text.rfind(L']');
    if (close != std::wstring_view::npos && close > 0) {
      line.kind = Kind::kHeader;
      line.name = UpToNul(TrimBlanks(text.substr(1, close - 1)));
      return line;
    }
  }
  line.kind = Kind::kKey;
  const std::size_t equals = text.find(L'=');
  if (equals == std::wstring_view::npos) {
    // The value stays unset here, which differs from the empty value of "a=": Value and Keys pass
    // over a key without '='.
    line.name = UpToNul(text);
  } else {
    const std::wstring_view name = TrimBlanks(text.substr(0, equals));
    line.unnamed = name.empty();
    line.name = UpToNul(name);
    line.value = UpToNul(TrimBlanks(text.substr(equals + 1)));
  }
  return line;
}

std::string IniDocument::Text() const {
  std::string text = bom_;
  // Joins the raw bytes, not the parsed parts, so lines that no edit touched keep their spacing
  // and quotes.
  for (const Line& line : lines_) text.append(line.bytes).append(line.end);
  return text + tail_;
}

std::vector<IniDocument::Span> IniDocument::FindSections(std::string_view section, Match match, bool all) const {
  const std::wstring wanted = Wanted(section, match);
  std::vector<Span> found;
  std::optional<std::size_t> header;  // none: the lines before the first header, whose name is empty
  for (std::size_t at = 0; at <= lines_.size(); ++at) {
    if (at < lines_.size() && lines_[at].kind != Kind::kHeader) continue;
    const std::wstring_view name = header ? std::wstring_view(lines_[*header].name) : std::wstring_view();
    if (SameName(name, wanted)) {
      found.push_back(Span{header ? *header + 1 : 0, at, header});
      if (!all) break;
    }
    if (at == lines_.size()) break;
    header = at;
  }
  return found;
}

std::optional<IniDocument::Span> IniDocument::FindSection(std::string_view section, Match match) const {
  const std::vector<Span> first = FindSections(section, match, false);
  if (first.empty()) return std::nullopt;
  return first.front();
}

std::optional<std::size_t> IniDocument::FindKey(const Span& span, std::string_view key, Match match) const {
  const std::wstring wanted = Wanted(key, match);
  for (std::size_t at = span.first; at < span.end; ++at) {
    if (IsKey(lines_[at]) && SameName(lines_[at].name, wanted)) return at;
  }
  return std::nullopt;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
  // Only the first section of that name is searched; a key standing just in a later one of the
  // same name is not found.
  const std::optional<Span> span = FindSection(section, Match::kTrimmed);
  if (!span) return std::nullopt;
  const std::optional<std::size_t> line = FindKey(*span, key, Match::kTrimmed);
  if (!line || !lines_[*line].value) return std::nullopt;
  return initext::ToAnsi(Unquoted(*lines_[*line].value));
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  const std::optional<Span> span = FindSection(section, Match::kExact);
  if (!span) return keys;
  for (std::size_t at = span->first; at < span->end; ++at) {
    const Line& line = lines_[at];
    if (!IsKey(line) || !line.value || !Listed(line.name)) continue;
    // A nameless entry with a value ends the list: "a=1", "=2", "b=3" gives only "a".
    if (line.name.empty()) break;
    keys.push_back(initext::ToAnsi(line.name));
  }
  return keys;
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
  std::vector<std::string> lines;
  const std::optional<Span> span = FindSection(section, Match::kExact);
  if (!span) return lines;
  for (std::size_t at = span->first; at < span->end; ++at) {
    const Line& line = lines_[at];
    if (!IsKey(line) || !Listed(line.name)) continue;
    std::wstring entry = line.name;
    if (line.value) entry += L"=" + *line.value;
    // Unlike in Keys, "=2" is listed and does not stop the loop. An entry is empty only when a
    // line without '=' starts with a NUL.
    if (entry.empty()) break;
    lines.push_back(initext::ToAnsi(entry));
  }
  return lines;
}

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> sections;
  for (const Line& line : lines_) {
    // A name that two headers share is listed twice.
    if (line.kind == Kind::kHeader && !line.name.empty()) sections.push_back(initext::ToAnsi(line.name));
  }
  return sections;
}

// Drops trailing spaces but never the last character left: "ab  " becomes "ab", and three spaces
// become one.
std::string IniDocument::DefaultAsRead(std::string_view Default) {
  while (Default.size() > 1 && Default.back() == ' ') Default.remove_suffix(1);
  return std::string(Default);
}

void IniDocument::Replace(std::size_t at, std::size_t count, std::wstring_view text, std::string end) {
  // The text is split like file content, so line ends inside it produce several lines, each parsed
  // anew.
  std::vector<initext::RawLine> raws = initext::SplitEncoded(initext::Encode(text, encoding_), encoding_);
  // Keeps back() valid when splitting gives no line at all.
  if (raws.empty()) raws.emplace_back();
  if (raws.back().end.empty()) {
    raws.back().end = std::move(end);
  } else {
    raws.push_back({std::string(), std::move(end)});  // the text ended in a line end of its own
  }
  std::vector<Line> lines;
  for (initext::RawLine& raw : raws) lines.push_back(Parse(std::move(raw)));
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(at);
  lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
  HideRepeatedUnnamed();
}

void IniDocument::Insert(std::size_t at, std::wstring_view text) {
  // Every line before the new one needs an end, and so does the new one.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = newline_;
  Replace(at, 0, text, newline_);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::wstring wideValue = initext::FromAnsi(value.substr(0, value.find('\0')));
  const std::wstring wideKey = Wanted(key, Match::kTrimmed);
  const std::optional<Span> span = FindSection(section, Match::kTrimmed);
  if (!span) {
    AddSection(section);
    // AddSection has just put the header last, so a key appended at the end belongs to it.
    Insert(lines_.size(), wideKey + L"=" + wideValue);
    return;
  }
  if (const std::optional<std::size_t> line = FindKey(*span, key, Match::kTrimmed)) {
    const std::wstring entry = lines_[*line].name + L"=" + wideValue;  // the key as the file spells it
    // The old line's end is passed on, so a last line without one stays without. The line is
    // rebuilt from its parts: "Key = 1" set to 2 becomes "Key=2".
    Replace(*line, 1, entry, lines_[*line].end);
    return;
  }
  // Steps back over trailing blank lines to keep the gap before the next header. With "[s]",
  // "a=1", a blank line and "[t]", the new key lands right below "a=1".
  std::size_t at = span->end;
  while (at > span->first && lines_[at - 1].kind == Kind::kBlank) --at;
  Insert(at, wideKey + L"=" + wideValue);
}

void IniDocument::AddSection(std::string_view section) {
  // A name that trims to nothing adds no header, since the nameless section is always found.
  if (FindSection(section, Match::kTrimmed)) return;
  if (!lines_.empty() && lines_.back().kind != Kind::kBlank) Insert(lines_.size(), L"");
  Insert(lines_.size(), L"[" + Wanted(section, Match::kTrimmed) + L"]");
}

void IniDocument::EraseSection(std::string_view section) {
  const std::optional<Span> span = FindSection(section, Match::kExact);
  if (!span) return;
  const std::size_t first = span->header.value_or(0);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first),
               lines_.begin() + static_cast<std::ptrdiff_t>(span->end));
  HideRepeatedUnnamed();
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  // Searches every section of that name, unlike Value, but removes one key only. The return is
  // needed because the erase leaves the remaining spans out of date.
  for (const Span& span : FindSections(section, Match::kExact, true)) {
    if (const std::optional<std::size_t> line = FindKey(span, key, Match::kExact)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
      HideRepeatedUnnamed();
      return;
    }
  }
}

}  // namespace fw
