// TIniFile: settings in an INI file, read as the system's profile functions read the same bytes
// (inidocument.h), but written by the framework itself: those functions rewrite the whole file, dropping
// blank lines, spacing and undecodable characters. Every write goes to the file at once and changes only
// the line concerned; everything else in the file, its encoding and line ends stay as they were.
//
// A missing or unreadable file reads as empty; a file that cannot be written raises EIniFileException, and so
// does a write to a file that is there but could not be read (it would lose what it holds). A write
// replaces the file as a whole (TryReplaceFileText), so a failed one leaves the file as it was.
// The file is read again whenever it changed on disk since the last read or write, and before a change when
// it could not be read.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ini/custom_inifile.h"
#include "framework/ini/inidocument.h"

namespace fw {

class TIniFile : public TCustomIniFile {
 public:
  // A relative name is taken from the current directory now.
  explicit TIniFile(const std::string& FileName);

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
  // Writes are never held back, so there is nothing to flush.
  void UpdateFile() override {}

 private:
  struct Stamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t lastWrite = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp FileStamp() const;
  const IniDocument& Current();
  const IniDocument& CurrentForChange();
  void Save();

  IniDocument document_;
  Stamp stamp_;
  std::uint32_t readError_ = 0;  // the file is there but could not be read: it is not written over
  bool loaded_ = false;
};

}  // namespace fw
