// TIniFile against the system's profile functions (GetPrivateProfileStringA and its family), which give
// every expected value: each file of a table and of a seeded generator is read both ways, and each write
// sequence is applied both ways (TIniFile to one copy, WritePrivateProfileStringA to another) and both
// results are read back through the profile functions, and the first also through TIniFile. A difference
// fails with the smallest file and write sequence that still show it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/classes/stringlist.h"
#include "framework/ini/inifile.h"
#include "framework/rtl/filetext.h"
#include "tests/framework/test_files.h"
#include "tests/support/soak_run.h"

using namespace fw;
using trelvik::testing::SoakRun;

namespace {

enum class OpKind { kWrite, kDeleteKey, kEraseSection };
struct Op {
  OpKind kind;
  std::string section;
  std::string key;
  std::string value;
};

// A file as its byte-order mark and its lines (each line's bytes with its end), and the writes to apply.
struct Case {
  std::string bom;
  std::vector<std::string> lines;
  std::vector<Op> ops;
  std::string Bytes() const {
    std::string bytes = bom;
    for (const std::string& line : lines) bytes += line;
    return bytes;
  }
};

// Cuts raw bytes into a case's lines after each CR, LF or CR LF, in code units of the byte-order mark's width.
Case CaseOf(const std::string& bytes, std::vector<Op> ops = {}) {
  Case c;
  c.ops = std::move(ops);
  std::size_t unit = 1;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    c.bom = bytes.substr(0, 2);
    unit = 2;
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    c.bom = bytes.substr(0, 3);
  }
  const bool bigEndian = bytes.starts_with("\xFE\xFF");
  const auto codeUnit = [&](std::size_t at) -> unsigned {
    if (unit == 1) return static_cast<unsigned char>(bytes[at]);
    const unsigned first = static_cast<unsigned char>(bytes[at]), second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::size_t start = c.bom.size();
  for (std::size_t at = start; at + unit <= bytes.size(); at += unit) {
    const unsigned u = codeUnit(at);
    if (u != '\r' && u != '\n') continue;
    if (u == '\r' && at + 2 * unit <= bytes.size() && codeUnit(at + unit) == '\n') at += unit;
    c.lines.push_back(bytes.substr(start, at + unit - start));
    start = at + unit;
  }
  if (start < bytes.size()) c.lines.push_back(bytes.substr(start));
  return c;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string Describe(const Case& c) {
  std::string text = "file \"" + Escaped(c.Bytes()) + "\"";
  static const char* const kNames[] = {"write", "delete key", "erase section"};
  for (const Op& op : c.ops) {
    text += "; " + std::string(kNames[static_cast<int>(op.kind)]) + " [" + Escaped(op.section) + "]";
    if (op.kind != OpKind::kEraseSection) text += " \"" + Escaped(op.key) + "\"";
    if (op.kind == OpKind::kWrite) text += " = \"" + Escaped(op.value) + "\"";
  }
  return text;
}

// What a reader gives, in the terms of TIniFile's reads.
struct Reader {
  std::function<std::vector<std::string>()> sections;
  std::function<std::vector<std::string>(const std::string&)> keys;
  std::function<std::vector<std::string>(const std::string&)> lines;
  std::function<std::string(const std::string&, const std::string&, const std::string&)> value;
  std::function<bool(const std::string&)> sectionExists;
  std::function<bool(const std::string&, const std::string&)> valueExists;  // none: the value is not the default
};

// A list of NUL-ended strings as the profile functions give it, up to the first empty one.
std::vector<std::string> MultiString(const char* buffer, DWORD length) {
  std::vector<std::string> items;
  for (const char* at = buffer; at < buffer + length && *at != '\0'; at += std::strlen(at) + 1) items.emplace_back(at);
  return items;
}

constexpr char kAbsent[] = "\x01" "absent";

// Reads of a file that no longer changes; each list is asked of the profile functions once.
Reader ProfileReader(const std::string& file) {
  static std::vector<char> buffer(1 << 18);
  const DWORD size = static_cast<DWORD>(buffer.size());
  auto lists = std::make_shared<std::map<std::string, std::vector<std::string>>>();
  const auto remembered = [lists](const std::string& key, const std::function<DWORD()>& call) {
    auto found = lists->find(key);
    if (found == lists->end()) found = lists->emplace(key, MultiString(buffer.data(), call())).first;
    return found->second;
  };
  Reader r;
  r.sections = [=] {
    return remembered("", [&] { return GetPrivateProfileSectionNamesA(buffer.data(), size, file.c_str()); });
  };
  r.keys = [=](const std::string& s) {
    return remembered("k" + s, [&] {
      return GetPrivateProfileStringA(s.c_str(), nullptr, "", buffer.data(), size, file.c_str());
    });
  };
  r.lines = [=](const std::string& s) {
    return remembered("l" + s, [&] { return GetPrivateProfileSectionA(s.c_str(), buffer.data(), size, file.c_str()); });
  };
  r.value = [=](const std::string& s, const std::string& k, const std::string& d) {
    const DWORD n = GetPrivateProfileStringA(s.c_str(), k.c_str(), d.c_str(), buffer.data(), size, file.c_str());
    return std::string(buffer.data(), n);
  };
  // A section exists when it lists a key (as the classic INI-file class tells it from these functions); a
  // key exists when reading it does not give the default.
  r.sectionExists = [=](const std::string& s) { return !r.keys(s).empty(); };
  return r;
}

std::vector<std::string> Items(const TStringList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

Reader IniFileReader(TIniFile& ini) {
  Reader r;
  r.sections = [&ini] {
    TStringList list;
    ini.ReadSections(&list);
    return Items(list);
  };
  r.keys = [&ini](const std::string& s) {
    TStringList list;
    ini.ReadSection(s, &list);
    return Items(list);
  };
  r.lines = [&ini](const std::string& s) {
    TStringList list;
    ini.ReadSectionValues(s, &list);
    return Items(list);
  };
  r.value = [&ini](const std::string& s, const std::string& k, const std::string& d) {
    return ini.ReadString(s, k, d);
  };
  r.sectionExists = [&ini](const std::string& s) { return ini.SectionExists(s); };
  r.valueExists = [&ini](const std::string& s, const std::string& k) { return ini.ValueExists(s, k); };
  return r;
}

// The names every file is asked about besides those its readers list: the generator's names, in other
// letter cases, padded, empty, and ANSI spellings of characters the file may hold only in UTF.
const std::vector<std::string> kProbeSections = {"S", "s", " T ", "a]b", "", "\xDCn\xEF", "\xFCN\xCF", "A", "NEW"};
const std::vector<std::string> kProbeKeys = {"k", "K", " port ", "#k", "\xE9", "\xC9", "A", "", "added", ";k"};

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += "<" + Escaped(item) + ">";
  return text;
}

using Fact = std::pair<std::string, std::function<std::string(const Reader&)>>;

// The probe keys worth asking of files with these bytes: those whose ASCII text occurs in them (in any
// letter case, NUL bytes of UTF-16 left out), and the empty one and those of other characters always.
std::vector<std::string> ProbeKeys(const std::string& bytes) {
  std::string haystack;
  for (const char c : bytes) {
    if (c != '\0') haystack += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  std::vector<std::string> keys;
  for (const std::string& key : kProbeKeys) {
    std::string needle;
    for (const char c : key) {
      if (c != ' ') needle += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const bool ascii = std::all_of(needle.begin(), needle.end(), [](char c) { return c > 0; });
    if (needle.empty() || needle == "A" || !ascii || haystack.find(needle) != std::string::npos) keys.push_back(key);
  }
  return keys;
}

// Every read worth comparing over the names the readers list and the probe names.
std::vector<Fact> Facts(const std::vector<const Reader*>& readers, const std::string& bytes) {
  const std::vector<std::string> probeKeys = ProbeKeys(bytes);
  std::vector<std::string> sections = kProbeSections;
  for (const Reader* r : readers) {
    for (const std::string& s : r->sections()) sections.push_back(s);
  }
  std::vector<Fact> facts;
  facts.emplace_back("sections", [](const Reader& r) { return Joined(r.sections()); });
  for (const std::string& s : std::set<std::string>(sections.begin(), sections.end())) {
    const std::string where = "[" + Escaped(s) + "]";
    facts.emplace_back(where + " keys", [s](const Reader& r) { return Joined(r.keys(s)); });
    facts.emplace_back(where + " lines", [s](const Reader& r) { return Joined(r.lines(s)); });
    facts.emplace_back(where + " exists", [s](const Reader& r) { return std::to_string(r.sectionExists(s)); });
    // Values are asked of the sections that hold lines (and of the generator's first one).
    std::set<std::string> keys;
    bool holdsLines = s == "S";
    for (const Reader* r : readers) {
      for (const std::string& k : r->keys(s)) keys.insert(k);
      holdsLines = holdsLines || !r->lines(s).empty();
    }
    if (!holdsLines) continue;
    keys.insert(probeKeys.begin(), probeKeys.end());
    facts.emplace_back(where + " absent key with a padded default",
                       [s](const Reader& r) { return Escaped(r.value(s, "\x02", "d  ")); });
    for (const std::string& k : keys) {
      facts.emplace_back(where + " \"" + Escaped(k) + "\"", [s, k](const Reader& r) {
        const std::string value = r.value(s, k, kAbsent);
        const bool exists = r.valueExists ? r.valueExists(s, k) : value != kAbsent;
        return "<" + Escaped(value) + "> exists " + std::to_string(exists);
      });
    }
  }
  return facts;
}

std::vector<std::string> Read(const Reader& reader, const std::vector<Fact>& facts) {
  std::vector<std::string> values;
  for (const auto& fact : facts) values.push_back(fact.second(reader));
  return values;
}

// The first fact on which the readings differ, or nothing.
std::string Difference(const std::vector<Fact>& facts, const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (expected[i] != actual[i])
      return facts[i].first + ": profile functions " + expected[i] + ", TIniFile " + actual[i];
  }
  return {};
}

void Apply(TIniFile& ini, const Op& op) {
  switch (op.kind) {
    case OpKind::kWrite:
      ini.WriteString(op.section, op.key, op.value);
      break;
    case OpKind::kDeleteKey:
      ini.DeleteKey(op.section, op.key);
      break;
    case OpKind::kEraseSection:
      ini.EraseSection(op.section);
      break;
  }
}

void Apply(const std::string& file, const Op& op) {
  const char* key = op.kind == OpKind::kEraseSection ? nullptr : op.key.c_str();
  const char* value = op.kind == OpKind::kWrite ? op.value.c_str() : nullptr;
  WritePrivateProfileStringA(op.section.c_str(), key, value, file.c_str());
}

bool WriteBytes(const std::string& file, const std::string& bytes) {
  HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(handle);
  return ok;
}

// Runs one case in the folder: the first difference, or nothing. Every file name is used once, so the
// profile functions' cache of files never answers for an older content.
class Differ {
 public:
  std::string Run(const Case& c) {
    const std::string bytes = c.Bytes();
    const std::string read = NextFile();
    if (!WriteBytes(read, bytes)) return "the file could not be made";
    {
      TIniFile ini(read);
      const Reader profile = ProfileReader(read), ours = IniFileReader(ini);
      const std::vector<Fact> facts = Facts({&profile, &ours}, bytes);
      if (std::string d = Difference(facts, Read(profile, facts), Read(ours, facts)); !d.empty()) return "read: " + d;
    }
    if (c.ops.empty()) return {};
    const std::string ours = NextFile(), theirs = NextFile();
    if (!WriteBytes(ours, bytes) || !WriteBytes(theirs, bytes)) return "the file could not be made";
    TIniFile ini(ours);
    for (const Op& op : c.ops) {
      Apply(ini, op);
      Apply(theirs, op);
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, theirs.c_str());  // flushed to the file
    const Reader written = ProfileReader(theirs), ourWritten = ProfileReader(ours), ourReading = IniFileReader(ini);
    const std::vector<Fact> facts = Facts({&written, &ourWritten, &ourReading},
                                          TryReadFileText(ours).value_or("") + TryReadFileText(theirs).value_or(""));
    const std::vector<std::string> ourFile = Read(ourWritten, facts);
    if (std::string d = Difference(facts, Read(written, facts), ourFile); !d.empty()) {
      return "after the writes, read back through the profile functions (\"TIniFile\": its file): " + d;
    }
    if (std::string d = Difference(facts, ourFile, Read(ourReading, facts)); !d.empty()) {
      return "after the writes, TIniFile against its own file: " + d;
    }
    return {};
  }

 private:
  std::string NextFile() {
    const std::string file = folder_.Path("f" + std::to_string(++count_) + ".ini");
    DeleteFileA(previous_[count_ % 3].c_str());
    previous_[count_ % 3] = file;
    return file;
  }
  fw::testing::TempFolder folder_;
  int count_ = 0;
  std::string previous_[3];
};

// Leaves out each of the case's lines (or writes) whose absence still shows a difference; whether any went.
template <typename Item>
bool LeaveOut(Differ& differ, Case& c, std::vector<Item> Case::*items) {
  bool left = false;
  for (std::size_t i = 0; i < (c.*items).size();) {
    Case fewer = c;
    (fewer.*items).erase((fewer.*items).begin() + static_cast<std::ptrdiff_t>(i));
    if (differ.Run(fewer).empty()) {
      ++i;
    } else {
      c = std::move(fewer);
      left = true;
    }
  }
  return left;
}

// The case with as few lines and writes as still show a difference.
Case Shrunk(Differ& differ, Case c) {
  while (LeaveOut(differ, c, &Case::lines) | LeaveOut(differ, c, &Case::ops)) {
  }
  return c;
}

// Empty when the case reads and writes as the profile functions do; else the smallest case and its difference.
std::string Check(Differ& differ, const Case& c) {
  if (differ.Run(c).empty()) return {};
  const Case smallest = Shrunk(differ, c);
  return differ.Run(smallest) + "\n  smallest: " + Describe(smallest) + "\n  from: " + Describe(c);
}

Op Write(std::string s, std::string k, std::string v) {
  return {OpKind::kWrite, std::move(s), std::move(k), std::move(v)};
}
Op DeleteKey(std::string s, std::string k) { return {OpKind::kDeleteKey, std::move(s), std::move(k), {}}; }
Op EraseSection(std::string s) { return {OpKind::kEraseSection, std::move(s), {}, {}}; }

std::string Utf16Le(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return bytes;
}

TEST(IniFileProfileTest, TableOfFilesReadsAndWritesAsTheProfileFunctionsDo) {
  const std::vector<Op> ordinaryWrites = {Write("S", "k", "new"), Write("s", "added", "1"), Write("NEW", "x", "y"),
                                          DeleteKey("S", "K"), Write("T", "k", "\"q\"")};
  const Case table[] = {
      // Line ends: a lone CR, LF, CR LF, mixed, none at the end, a CR-only file written to.
      CaseOf("[MAIN]\rNAME=abc\r\n", {Write("MAIN", "NAME", "d"), Write("MAIN", "X", "1")}),
      CaseOf("[S]\rk=1\r[T]\rk=2\r", ordinaryWrites),
      CaseOf("[S]\nk=1\n\n[T]\nk=2", ordinaryWrites),
      CaseOf("[S]\r\nk=1\n[T]\rk=2\n\r", ordinaryWrites),
      // Encodings: UTF-16 with either byte order, UTF-8 with its mark (also on a blank first line), and
      // characters the ANSI code page lacks; none of them is lost by a write elsewhere in the file.
      CaseOf(Utf16Le(L"[S]\r\nk=v\u00e9\r\n\u0100=z\r\n[T]\r\nx=\u0416\r\n"),
             {Write("S", "k", "w"), Write("S", "n", "\xE9\x80"), Write("S", "A", "1"), Write("U", "u", "2")}),
      CaseOf(std::string("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0v", 16), {Write("S", "j", "1")}),
      CaseOf("\xEF\xBB\xBF[S]\r\nk=v\xC3\xA9\xE2\x82\xAC\xC4\x80\r\n",
             {Write("S", "n", "\xE9\x80"), DeleteKey("S", "k")}),
      CaseOf("\xEF\xBB\xBF\r\n[S]\r\nk=v\r\n", {Write("S", "k", "w")}),
      CaseOf("\xEF\xBB\xBF[S]\r\nbad=\xFF\xC3\r\nk=v\r\n", {Write("S", "k", "w")}),
      // Comments are ';' lines only; '#' starts a key.
      CaseOf("[S]\r\n#k=v\r\n;c=1\r\n  ; k = 3 \r\n;k=2\r\nk=v ; not a comment\r\n",
             {Write("S", "#k", "w"), Write("S", ";k", "x"), Write("S", ";new", "y"), DeleteKey("S", ";c")}),
      // Names asked for are trimmed by reads and writes of a value, not by the lists, DeleteKey or EraseSection.
      CaseOf("[T]\r\nk=1\r\nj=2\r\n[U]\r\nu=1\r\n",
             {DeleteKey(" T", "k"), DeleteKey("T", " j "), EraseSection("U "), Write(" t ", " k ", "3")}),
      // A line without '=' is a key without a value: it hides a later line of the same key, a write gives
      // it its value in place and DeleteKey removes it.
      CaseOf("[S]\r\nPort\r\nport=5\r\n", {Write("S", "port", "7")}),
      CaseOf("[S]\r\nPort\r\nport=5\r\n", {DeleteKey("S", "PORT")}),
      CaseOf("[S]\r\nbare\r\nk=1\r\n[T]\r\nonly\r\n", {Write("T", "other", "1")}),
      // ReadSectionValues keeps quotes and keys without '='.
      CaseOf("[S]\r\nq=\"a b\"\r\nr='c'\r\nbare\r\nt=\"unmatched\r\n"),
      // A section named twice: reads and EraseSection see the first.
      CaseOf("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nx=3\r\nz=4\r\n", {EraseSection("a")}),
      CaseOf("[A]\r\nx=1\r\n[a]\r\nz=4\r\n", {Write("A", "z", "5"), EraseSection("A"), Write("a", "x", "6")}),
      // ... but DeleteKey takes the key from the first section of the name that holds it.
      CaseOf("[S]\r\n[S]\r\nk=1\r\n", {DeleteKey("s", "K"), EraseSection("s")}),
      CaseOf("[ S ]\n[ s ]\nK=2\nj=3\n[S]\nk=4\n", {DeleteKey("S", "k"), DeleteKey("S", "k"), EraseSection("S")}),
      // Duplicate keys, letter case (ASCII only), quotes, blanks of every kind, '=' in values.
      CaseOf("[S]\r\nk=v\r\nK=w\r\n\xC9=1\r\n\xE9=2\r\n q1 = \"\" \r\nq2=\"\r\nq3='a\"\r\nq4=\"a\"b\"\r\nk6=a=b\r\n"
             "\tt\t=\tv\t\r\n\x1Au\x1A=\x0Bv\x0C\r\nw\xA0=\xA0v\r\n",
             {Write("s", "K", "x"), Write("S", "\xC9", "y"), DeleteKey("S", "\xE9")}),
      // Headers: padded, text after the last ']', brackets inside, unclosed, empty; lines before the first.
      CaseOf("top=1\r\n; note\r\n  [ T ]  junk\r\n a b = c d \r\n[a]b]\r\nx=1\r\n[[c]]\r\ny=2\r\n[U\r\nq=1\r\n",
             {Write("", "top", "2"), Write("", "new", "3"), Write("a]b", "x", "4"), Write(" T ", " a b ", "5")}),
      // (A header of an empty name is only read here: the profile functions' write drops it.)
      CaseOf("[A]\r\n[]\r\nr=2\r\n[Z]\r\nz=1\r\n"),
      CaseOf("[]\r\nr=2\r\n[Z]\r\nz=1\r\n"),
      CaseOf("[S]\r\n=e\r\nk=1\r\n", {Write("S", "j", "1")}),
      // Long lines, values and keys of thousands of characters.
      CaseOf("[S]\r\nk=" + std::string(70000, 'x') + "y\r\n" + std::string(5000, 'K') + "=2\r\nafter=1\r\n",
             {Write("S", "after", std::string(20000, 'z')), Write("S", std::string(5000, 'K'), "3")}),
      // A value holding line ends makes more lines, in the file as in TIniFile's own reading.
      CaseOf("[S]\r\nk=1\r\n[T]\n",
             {Write("S", "k", "a\r\nb=c\rd"), Write("S", "new", "x\n[T]\ny=1"), Write("T", "y", "2")}),
      // A NUL ends a name or a value.
      CaseOf(std::string("[S]\r\nk=a\0b\r\nj\0i=2\r\nq=3\r\n", 25), {Write("S", "q", "4")}),
      // Ordinary files: empty, missing a final line end, with comments and blank lines kept.
      CaseOf("", ordinaryWrites),
      CaseOf("; settings\r\n\r\n[S]\r\n; the port\r\nk = v\r\n\r\n[T]\r\nk=1", ordinaryWrites),
  };
  Differ differ;
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const std::string failure = Check(differ, table[i]);
    EXPECT_TRUE(failure.empty()) << "case " << i << ": " << failure;
  }
}

// The generator: files of the table's pieces in any encoding, line end convention and order, and a few
// writes of the names the pieces use.
std::string Encoded(const std::wstring& text, int encoding) {
  std::string bytes;
  if (encoding >= 2) {
    for (const wchar_t c : text) {
      const char low = static_cast<char>(c & 0xFF), high = static_cast<char>((c >> 8) & 0xFF);
      bytes += encoding == 2 ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
  }
  const UINT codePage = encoding == 1 ? CP_UTF8 : CP_ACP;
  const int length =
      WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  bytes.resize(static_cast<std::size_t>(length));
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

template <typename T>
const T& Pick(SoakRun& run, const std::vector<T>& choices) {
  return choices[static_cast<std::size_t>(run.Between(0, static_cast<int>(choices.size()) - 1))];
}

// A file that names a section twice or more (in the same or another letter case), each time with a few keys,
// and writes of those names and keys: a write, a key deleted or a section erased on the first of them may
// bring a later one to light.
Case TwiceNamed(SoakRun& run, int encoding, const std::wstring& convention) {
  static const std::vector<std::wstring> kNames = {L"S", L"s", L"T", L" S "};
  static const std::vector<std::wstring> kLines = {L"k=1", L"K=2", L"j=3", L"port=4", L"k", L"", L"; c=5", L"=e"};
  static const std::vector<std::string> kSections = {"S", "s", "T", " S "};
  static const std::vector<std::string> kKeys = {"k", "K", "j", "port", " k "};
  Case c;
  c.bom = encoding == 1 ? "\xEF\xBB\xBF" : encoding == 2 ? "\xFF\xFE" : "";
  const int sections = run.Between(2, 4);
  for (int i = 0; i < sections; ++i) {
    // Names from the first two choices now and then, so that the first name comes again.
    const std::wstring& name = i > 0 && run.Between(0, 2) == 0 ? kNames[static_cast<std::size_t>(run.Between(0, 1))]
                                                              : Pick(run, kNames);
    std::vector<std::wstring> lines = {L"[" + name + L"]"};
    for (int n = run.Between(0, 3); n > 0; --n) lines.push_back(Pick(run, kLines));
    for (const std::wstring& line : lines) c.lines.push_back(Encoded(line + convention, encoding));
  }
  for (int n = run.Between(1, 4); n > 0; --n) {
    const int kind = run.Between(0, 2);
    if (kind == 0) {
      c.ops.push_back(Write(Pick(run, kSections), Pick(run, kKeys), "w" + std::to_string(n)));
    } else if (kind == 1) {
      c.ops.push_back(DeleteKey(Pick(run, kSections), Pick(run, kKeys)));
    } else {
      c.ops.push_back(EraseSection(Pick(run, kSections)));
    }
  }
  return c;
}

Case Generated(SoakRun& run) {
  static const std::vector<std::wstring> kPieces = {
      L"[S]", L"[s]", L"  [ T ]  junk", L"[a]b]", L"[S", L"[\u00dcn\u00ef]", L"[\u00fcN\u00cf]", L"[\u0100]", L"[NEW]",
      L"k=v", L" K = V2 ", L"k=\"q v\"", L"k='x'", L"k=", L"=e", L"k", L"port", L"Port=5", L"#k=v", L"; k=c",
      L";k=2", L"k=a=b", L"\u00e9=1", L"\u00c9=2", L"\u0100=3", L"k=\u20ac\u00e9", L"k=\u0416", L"\tk\t=\tv\t",
      L"k\x1A=v\x1A", L"k\u00a0=\u00a0v", L"", L"   ", L"added=0", L"A=\"'\"", std::wstring(L"k=a\0b", 5),
      L"k=" + std::wstring(3000, L'x'), std::wstring(2000, L'K') + L"=1"};
  static const std::vector<std::wstring> kEnds = {L"\r\n", L"\n", L"\r"};
  static const std::vector<std::string> kSections = {"S", "s", "T", " T ", "a]b", "", "\xDCn\xEF", "NEW", "A"};
  static const std::vector<std::string> kKeys = {"k", "K", "port", "Port", "\xE9", "\xC9", "added", " k ", "#k", ";k"};
  static const std::vector<std::string> kValues = {"v1", "", " padded ", "\"q\"", "'x'", "a=b", "\x80\xE9", "\xC9",
                                                   std::string(300, 'w')};
  static const char* const kBoms[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  Case c;
  const int roll = run.Between(0, 9);
  const int encoding = roll < 6 ? 0 : roll < 7 ? 1 : roll < 9 ? 2 : 3;  // ANSI, UTF-8, UTF-16 LE, BE
  if (run.Between(0, 2) == 0) return TwiceNamed(run, std::min(encoding, 2), Pick(run, kEnds));
  c.bom = kBoms[encoding];
  // Writes would lose the header of an empty name (the profile functions drop it), so it is only read.
  const bool writes = run.Between(0, 3) != 0;
  const std::wstring& convention = Pick(run, kEnds);
  const int lines = run.Between(0, 12);
  for (int i = 0; i < lines; ++i) {
    std::wstring line = !writes && run.Between(0, 15) == 0 ? L"[]" : Pick(run, kPieces);
    if (line.size() > 100 && run.Between(0, 9) != 0) line = L"k=v";  // long lines now and then
    if (i + 1 < lines || run.Between(0, 3) != 0) line += run.Between(0, 9) == 0 ? Pick(run, kEnds) : convention;
    c.lines.push_back(Encoded(line, encoding));
  }
  const int ops = writes ? run.Between(1, 4) : 0;
  for (int i = 0; i < ops; ++i) {
    const int kind = run.Between(0, 9);
    if (kind < 6) {
      c.ops.push_back(Write(Pick(run, kSections), Pick(run, kKeys), Pick(run, kValues)));
    } else if (kind < 8) {
      c.ops.push_back(DeleteKey(Pick(run, kSections), Pick(run, kKeys)));
    } else {
      c.ops.push_back(EraseSection(Pick(run, kSections)));
    }
  }
  return c;
}

TEST(IniFileProfileTest, GeneratedFilesReadAndWriteAsTheProfileFunctionsDo) {
  SoakRun run("ini", 129, 2000);
  Differ differ;
  while (run.Next()) {
    const Case c = Generated(run);
    run.SetInput(Describe(c));
    run.Count("writes", static_cast<long long>(c.ops.size()));
    if (const std::string failure = Check(differ, c); !failure.empty()) run.Fail(failure);
  }
}

}  // namespace
