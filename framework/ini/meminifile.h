// TMemIniFile: an INI file read once into memory, and read as TIniFile reads it. Reads and changes work on
// the memory copy; the file changes only at UpdateFile, which replaces it as a whole (TryReplaceFileText),
// so a failed update leaves the old file intact and raises EIniFileException. A file that was there but
// could not be read is never written over.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ini/custom_inifile.h"
#include "framework/ini/inidocument.h"

namespace fw {

class TMemIniFile : public TCustomIniFile {
 public:
  // A relative name is taken from the current directory now; a missing or unreadable file reads as empty.
  explicit TMemIniFile(const std::string& FileName);

  std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) override;
  void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) override;
  void ReadSection(const std::string& Section, TStrings* Strings) override;
  void ReadSectionValues(const std::string& Section, TStrings* Strings) override;
  void ReadSections(TStrings* Strings) override;
  // A section exists when ReadSection lists at least one key; a key exists when it has a value.
  bool SectionExists(const std::string& Section) override;
  bool ValueExists(const std::string& Section, const std::string& Ident) override;
  void EraseSection(const std::string& Section) override;
  void DeleteKey(const std::string& Section, const std::string& Ident) override;
  // Writes the memory copy to the file when it was changed since it was read or last written.
  void UpdateFile() override;

 private:
  IniDocument document_;
  std::uint32_t readError_ = 0;  // the file is there but could not be read: it is not written over
  bool modified_ = false;
};

}  // namespace fw
