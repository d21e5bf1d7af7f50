// The file behind TIniFile and TMemIniFile: read whole, and written back whole.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

struct DocumentFileText {
  std::string text;             // empty for a missing or unreadable file
  std::uint32_t readError = 0;  // the system's error when the file is there but could not be read
};

DocumentFileText ReadDocumentFile(const std::string& fileName);

// Replaces the file with the text, raising EIniFileException "Unable to write to <file>. <the system's
// reason>" when it cannot. A file that was there but could not be read when the text was taken from it
// (readError) is never written over: it would lose everything it holds.
void WriteDocumentFile(const std::string& fileName, const std::string& text, std::uint32_t readError);

}  // namespace fw
