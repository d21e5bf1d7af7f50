/*
 * Keeps one parsed copy of an INI file in document_ and decides before each access whether it
 * still matches the disk. Reads go through Current, which parses again when the file's stamp
 * differs. Changes call CurrentForChange first, then alter document_, and Save writes the whole
 * text back. The order matters: document_ may be out of date until one of the first two has run.
 */
#include "framework/ini/inifile.h"

#include <windows.h>

#include "framework/ini/document_file.h"
#include "framework/ini/inidocument_lists.h"
#include "framework/rtl/filenames.h"

namespace fw {

TIniFile::TIniFile(const std::string& FileName) : TCustomIniFile(ExpandFileName(FileName)) {}

TIniFile::Stamp TIniFile::FileStamp() const {
  WIN32_FILE_ATTRIBUTE_DATA data;
  // When the attributes cannot be had, for whatever reason, the file counts as missing.
  if (!GetFileAttributesExA(FileName().c_str(), GetFileExInfoStandard, &data)) return Stamp{};
  return Stamp{true, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
               (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime};
}

const IniDocument& TIniFile::Current() {
  // The stamp is taken before the file is read, so a change that falls in between gives a
  // different stamp next time and a second read.
  const Stamp stamp = FileStamp();
  if (!loaded_ || !(stamp == stamp_)) {
    DocumentFileText file = stamp.exists ? ReadDocumentFile(FileName()) : DocumentFileText{};
    document_ = IniDocument(file.text);
    readError_ = file.readError;
    stamp_ = stamp;
    loaded_ = true;
  }
  return document_;
}

const IniDocument& TIniFile::CurrentForChange() {
  if (readError_ != 0) loaded_ = false;  // a change is made to what the file holds now
  return Current();
}

void TIniFile::Save() {
  try {
    WriteDocumentFile(FileName(), document_.Text(), readError_);
  } catch (...) {
    loaded_ = false;  // the file keeps what it had: read it again next time
    throw;
  }
  // Takes the stamp of the write just made, or the next access would parse the file again.
  stamp_ = FileStamp();
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) {
  return Current().Value(Section, Ident).value_or(IniDocument::DefaultAsRead(Default));
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) {
  CurrentForChange();
  document_.Set(Section, Ident, Value);
  Save();
}

void TIniFile::ReadSection(const std::string& Section, TStrings* Strings) {
  ListSectionNames(Current(), Section, Strings);
}

void TIniFile::ReadSectionValues(const std::string& Section, TStrings* Strings) {
  ListSectionValues(Current(), Section, Strings);
}

void TIniFile::ReadSections(TStrings* Strings) { ListSections(Current(), Strings); }

bool TIniFile::SectionExists(const std::string& Section) { return !Current().Keys(Section).empty(); }

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) {
  return Current().Value(Section, Ident).has_value();
}

void TIniFile::EraseSection(const std::string& Section) {
  // The text is copied before the change; comparing it afterwards avoids a write when nothing was
  // removed.
  const std::string before = CurrentForChange().Text();
  document_.EraseSection(Section);
  if (document_.Text() != before) Save();
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
  const std::string before = CurrentForChange().Text();
  document_.DeleteKey(Section, Ident);
  if (document_.Text() != before) Save();
}

}  // namespace fw
