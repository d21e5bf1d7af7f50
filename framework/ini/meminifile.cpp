/*
 * Loads the file once in the constructor and from then on answers from document_ alone. Changes
 * set modified_ and only UpdateFile writes, so whatever was changed after the last UpdateFile goes
 * with the object. The file is not read again, so a write replaces what it holds by then.
 */
#include "framework/ini/meminifile.h"

#include "framework/ini/document_file.h"
#include "framework/ini/inidocument_lists.h"
#include "framework/rtl/filenames.h"

namespace fw {

TMemIniFile::TMemIniFile(const std::string& FileName) : TCustomIniFile(ExpandFileName(FileName)) {
  const DocumentFileText file = ReadDocumentFile(this->FileName());
  document_ = IniDocument(file.text);
  readError_ = file.readError;
}

std::string TMemIniFile::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) {
  return document_.Value(Section, Ident).value_or(IniDocument::DefaultAsRead(Default));
}

void TMemIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) {
  document_.Set(Section, Ident, Value);
  // Set even when the value is the same as before; EraseSection and DeleteKey compare the text
  // instead.
  modified_ = true;
}

void TMemIniFile::ReadSection(const std::string& Section, TStrings* Strings) {
  ListSectionNames(document_, Section, Strings);
}

void TMemIniFile::ReadSectionValues(const std::string& Section, TStrings* Strings) {
  ListSectionValues(document_, Section, Strings);
}

void TMemIniFile::ReadSections(TStrings* Strings) { ListSections(document_, Strings); }

bool TMemIniFile::SectionExists(const std::string& Section) { return !document_.Keys(Section).empty(); }

bool TMemIniFile::ValueExists(const std::string& Section, const std::string& Ident) {
  return document_.Value(Section, Ident).has_value();
}

void TMemIniFile::EraseSection(const std::string& Section) {
  const std::string before = document_.Text();
  document_.EraseSection(Section);
  modified_ = modified_ || document_.Text() != before;
}

void TMemIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
  const std::string before = document_.Text();
  document_.DeleteKey(Section, Ident);
  modified_ = modified_ || document_.Text() != before;
}

void TMemIniFile::UpdateFile() {
  if (!modified_) return;
  WriteDocumentFile(FileName(), document_.Text(), readError_);
  // Reached only when the write did not throw; after a failure the flag stays set and the next
  // UpdateFile tries again.
  modified_ = false;
}

}  // namespace fw
