// Whole files as 8-bit text, read and written in binary (line ends are the caller's business).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/service.h"

namespace fw {

// Writes bytes at an open file's position, as WriteFile does, counting in `written` what reached the file
// (also on a failure). Every write of the functions below goes through it.
extern Service<bool(void* file, const char* bytes, std::uint32_t count, std::uint32_t* written)> WriteFileBytes;

// The file's bytes, or nothing when it is missing or cannot be read (errorCode: the Win32 error). A file that
// another program holds without letting it be read is tried again for about half a second.
std::optional<std::string> TryReadFileText(const std::string& fileName, std::uint32_t* errorCode = nullptr);
// Replaces the file's content; false when it cannot be created or written (errorCode: the Win32 error).
bool TryWriteFileText(const std::string& fileName, const std::string& text, std::uint32_t* errorCode = nullptr);
// Replaces the file as a whole: the text goes to a new file in the same folder, which then takes the old
// one's place. While another program holds the old file open (a reader, a scanner, a backup tool), the
// move is tried again for about half a second; then, when the old file can be opened for writing, the
// text is written into it, its old bytes put back should that write fail part-way. A failure leaves the
// old file as it was and no new file beside it (errorCode: the Win32 error of the last way tried).
bool TryReplaceFileText(const std::string& fileName, const std::string& text, std::uint32_t* errorCode = nullptr);

// As above, raising EFOpenError "Cannot open file "%s". %s" / EFCreateError "Cannot create file "%s". %s".
std::string ReadFileText(const std::string& fileName);
void WriteFileText(const std::string& fileName, const std::string& text);

}  // namespace fw
