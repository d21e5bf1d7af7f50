/*
 * Builds the general string list operations on a few primitives that a descendant supplies, such
 * as Get, Count, Insert, Delete and Clear. Searching, name and value access, text and comma-text
 * conversion, and stream, file and component-record storage all go through those primitives, so
 * they work for any storage. File loading passes through the stream form to SetText, and saving
 * takes the reverse path from Text. Operations that change many lines hold an update scope, and
 * the nested count kept by BeginUpdate and EndUpdate reports only the outermost start and end
 * through SetUpdateState.
 */
#include "framework/classes/strings.h"

#include <algorithm>

#include "framework/classes/component.h"
#include "framework/classes/updatescope.h"
#include "framework/classes/writer.h"

#include "framework/rtl/exceptions.h"
#include "framework/rtl/filetext.h"
#include "framework/rtl/format.h"
#include "framework/rtl/textutils.h"
#include "framework/streams/file_stream.h"

namespace fw {

namespace {

// The unsigned cast keeps bytes of 0x80 and above, as in UTF-8 text, from counting as blanks where
// char is signed.
bool IsDelimitedBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

}  // namespace

int TStrings::Add(const std::string& s) {
  const int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  const int index = Add(s);
  // Uses the index Add returned rather than the old Count, because a descendant may place the
  // string elsewhere.
  PutObjectAt(index, object);
  return index;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  PutObjectAt(index, object);
}

void TStrings::AddStrings(TStrings* strings) {
  UpdateScope<TStrings> update(*this);
  for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Get(i), strings->GetObjectAt(i));
}

// A null source or one that is not a string list goes to the inherited Assign. Otherwise the
// lines, objects and name-value separator are copied; the objects are shared, not cloned.
void TStrings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TStrings*>(Source);
  if (source == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  // Must come before Clear, which would empty the source as well.
  if (source == this) return;
  UpdateScope<TStrings> update(*this);
  Clear();
  nameValueSeparator_ = source->nameValueSeparator_;
  AddStrings(source);
}

// The first item is saved because Put overwrites it before the second is written. The default Put
// deletes and reinserts at the same index, so index2 still names the same line.
void TStrings::Exchange(int index1, int index2) {
  UpdateScope<TStrings> update(*this);
  const std::string s1 = Get(index1);
  TObject* object1 = GetObjectAt(index1);
  Put(index1, Get(index2));
  PutObjectAt(index1, GetObjectAt(index2));
  Put(index2, s1);
  PutObjectAt(index2, object1);
}

// newIndex counts positions after the removal: moving 0 to 2 in a, b, c first leaves b, c and then
// gives b, c, a.
void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  UpdateScope<TStrings> update(*this);
  const std::string s = Get(curIndex);
  TObject* object = GetObjectAt(curIndex);
  Delete(curIndex);
  InsertObject(newIndex, s, object);
}

// Compares texts exactly, so case matters here even where CompareStrings ignores it. Objects are
// not compared.
bool TStrings::Equals(const TStrings* strings) const {
  if (strings == nullptr || strings->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (Get(i) != strings->Get(i)) return false;
  }
  return true;
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i) {
    if (CompareStrings(Get(i), s) == 0) return i;
  }
  return -1;
}

// Finds the first line whose part before the first separator matches under CompareStrings. Lines
// without a separator are skipped, so they never match, not even an empty name.
int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string line = Get(i);
    const std::size_t separator = line.find(nameValueSeparator_);
    if (separator != std::string::npos && CompareStrings(line.substr(0, separator), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i) {
    if (GetObjectAt(i) == object) return i;
  }
  return -1;
}

std::string TStrings::Names(int index) const {
  const std::string line = Get(index);
  const std::size_t separator = line.find(nameValueSeparator_);
  return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

// A missing name and a line with nothing after its separator both give an empty string;
// IndexOfName tells them apart.
std::string TStrings::Values(const std::string& name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

// An empty value removes the line instead of storing "name=", and does nothing when the name is
// absent.
void TStrings::SetValues(const std::string& name, const std::string& value) {
  int index = IndexOfName(name);
  if (!value.empty()) {
    // Adds a blank line first so that Put below has an index to fill.
    if (index < 0) index = Add(std::string());
    Put(index, name + nameValueSeparator_ + value);
  } else if (index >= 0) {
    Delete(index);
  }
}

std::string TStrings::ValueFromIndex(int index) const {
  const std::string line = Get(index);
  const std::size_t separator = line.find(nameValueSeparator_);
  return separator == std::string::npos ? std::string() : line.substr(separator + 1);
}

void TStrings::SetValueFromIndex(int index, const std::string& value) {
  if (!value.empty()) {
    // A negative index appends a line; its name is empty, so the result starts with the separator.
    if (index < 0) index = Add(std::string());
    Put(index, Names(index) + nameValueSeparator_ + value);
  } else if (index >= 0) {
    Delete(index);
  }
}

// Every line gets a line break, the last one too. SetText adds no empty line for that final break,
// so the count survives a round trip.
std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) text.append(Get(i)).append("\r\n");
  return text;
}

// Accepts CR LF, a lone CR or a lone LF as one break. In "a\r\n\r\nb" the first break moves start
// to 3, where another break begins at once and yields an empty line, so the result is a, an empty
// line and b.
void TStrings::SetText(std::string_view text) {
  UpdateScope<TStrings> update(*this);
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    Add(std::string(text.substr(start, end - start)));
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
}

std::string TStrings::CommaText() const {
  // A single empty string would otherwise come out as empty text, the same as a list with no
  // lines.
  if (Count() == 1 && Get(0).empty()) return "\"\"";
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    const std::string s = Get(i);
    // Commas, quotes, blanks and control characters would split or alter the item on reading, so
    // such an item is quoted and its inner quotes doubled: c"d becomes "c""d".
    const bool quote = s.find_first_of(",\"") != std::string::npos ||
                       std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (i > 0) text += ',';
    text += quote ? '"' + StringReplace(s, "\"", "\"\"", rfReplaceAll) + '"' : s;
  }
  return text;
}

// Items are separated by a comma or just by blanks, so both "a,b" and "a b" give two items. Each
// pass adds one item, then consumes at most one comma with the blanks around it; hence "a,,b"
// keeps an empty item in the middle.
void TStrings::SetCommaText(std::string_view text) {
  UpdateScope<TStrings> update(*this);
  Clear();
  // A NUL ends the text (it is neither a blank nor part of an item): read on, it would end every item before
  // it begins, and the list would grow by empty items for ever.
  text = text.substr(0, text.find('\0'));
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && IsDelimitedBlank(text[at])) ++at;
  };
  skipBlanks();
  while (at < text.size()) {
    std::string item;
    // Blanks and commas inside quotes belong to the item. Without a closing quote, the item runs
    // to the end of the text.
    if (text[at] == '"') {
      // A quoted item: a doubled quote stands for one quote.
      for (++at; at < text.size(); ++at) {
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            item += '"';
            ++at;
          } else {
            ++at;
            break;
          }
        } else {
          item += text[at];
        }
      }
    } else {
      const std::size_t start = at;
      while (at < text.size() && static_cast<unsigned char>(text[at]) > ' ' && text[at] != ',') ++at;
      item.assign(text.substr(start, at - start));
    }
    Add(item);
    skipBlanks();
    if (at < text.size() && text[at] == ',') {
      if (at + 1 == text.size()) Add(std::string());  // a trailing comma ends with an empty item
      ++at;
      skipBlanks();
    }
  }
}

// Reads from the current position, not the start of the stream. A position past the end gives a
// negative remainder, which is clamped to zero and returns an empty string.
std::string TStrings::ReadRemaining(TStream* Stream) {
  const std::int64_t remaining = Stream->Size() - Stream->Position();
  std::string bytes(static_cast<std::size_t>(std::max<std::int64_t>(remaining, 0)), '\0');
  if (!bytes.empty()) Stream->ReadBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  return bytes;
}

void TStrings::LoadFromStream(TStream* Stream) { SetText(ReadRemaining(Stream)); }

void TStrings::SaveToStream(TStream* Stream) const {
  const std::string text = Text();
  if (!text.empty()) Stream->WriteBuffer(text.data(), static_cast<std::int32_t>(text.size()));
}

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&stream);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  TFileStream stream(fileName, fmCreate);
  SaveToStream(&stream);
}

// The reader and writer must mirror each other: a list start, one string per line, a list end.
// Objects are not written, and the last argument reports data only when there are lines.
void TStrings::DefineProperties(TFiler* Filer) {
  Filer->DefineProperty(
      "Strings",
      [this](TReader* Reader) {
        UpdateScope<TStrings> update(*this);
        Clear();
        Reader->ReadListBegin();
        while (!Reader->EndOfList()) Add(Reader->ReadString());
        Reader->ReadListEnd();
      },
      [this](TWriter* Writer) {
        Writer->WriteListBegin();
        for (int i = 0; i < Count(); ++i) Writer->WriteString(Get(i));
        Writer->WriteListEnd();
      },
      Count() > 0);
}

void TStrings::BeginUpdate() {
  // Called before the count rises, so a descendant that checks UpdateCount still sees 0 and can
  // announce the start.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // Lowers the count before the call for the same reason, and ignores a call with no matching
  // BeginUpdate.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

// Default replacement for lists without one of their own. The object is fetched first, because
// after Delete the index names the following line.
void TStrings::Put(int index, const std::string& s) {
  TObject* object = GetObjectAt(index);
  Delete(index);
  InsertObject(index, s, object);
}

// By default a list keeps no objects: this gives null and PutObjectAt discards what it gets, so
// text-only descendants need to override neither.
TObject* TStrings::GetObjectAt(int) const { return nullptr; }

void TStrings::PutObjectAt(int, TObject*) {}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const std::string& s1, const std::string& s2) const { return AnsiCompareText(s1, s2); }

void TStrings::Error(const char* format, int index) { throw EStringListError(Format(format, index)); }

}  // namespace fw
