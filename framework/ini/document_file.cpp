/*
 * Reads and replaces a settings file whole, carrying a failed read's error along to the later
 * write.
 */
#include "framework/ini/document_file.h"

#include <windows.h>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/filetext.h"
#include "framework/rtl/format.h"

namespace fw {

DocumentFileText ReadDocumentFile(const std::string& fileName) {
  std::uint32_t error = 0;
  std::optional<std::string> text = TryReadFileText(fileName, &error);
  if (text) return {std::move(*text), 0};
  // A missing file counts as empty without an error, so a later write may create it.
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
  return {std::string(), error};
}

void WriteDocumentFile(const std::string& fileName, const std::string& text, std::uint32_t readError) {
  std::uint32_t error = readError;
  // An earlier read error skips the replacement and becomes the reason reported.
  if (error == 0 && TryReplaceFileText(fileName, text, &error)) return;
  throw EIniFileException(Format("Unable to write to %s. %s", fileName, SysErrorMessage(error)));
}

}  // namespace fw
