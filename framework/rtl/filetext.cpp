#include "framework/rtl/filetext.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "framework/rtl/clock.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/format.h"

namespace fw {

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

FileHandle OpenFile(const std::string& fileName, DWORD access, DWORD share, DWORD disposition) {
  HANDLE handle = CreateFileA(fileName.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool Fail(std::uint32_t* errorCode) {
  if (errorCode != nullptr) *errorCode = GetLastError();
  return false;
}

constexpr std::size_t kChunk = 1u << 20;

// Errors an open handle of another program gives while it holds the file: a reader polling it, a virus
// scanner, a backup tool or an editor. replacing: also the refusal to replace a file that is open.
bool HeldElsewhere(DWORD error, bool replacing) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         (replacing && (error == ERROR_ACCESS_DENIED || error == ERROR_USER_MAPPED_FILE));
}

// Runs `step` until it succeeds or fails for a reason other than another program's hold, waiting a little
// longer each time; after about half a second it gives up with the last step's error.
template <class Step>
bool RetryWhileHeld(bool replacing, Step step) {
  static constexpr std::uint32_t kWaitsMs[] = {10, 20, 40, 80, 150, 200};
  for (const std::uint32_t wait : kWaitsMs) {
    if (step()) return true;
    if (!HeldElsewhere(GetLastError(), replacing)) return false;
    SleepMs(wait);
  }
  return step();
}

// Reads the open file from its start to its end.
bool ReadAll(HANDLE file, std::string& text) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return false;
  text.assign(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, kChunk));
    if (!ReadFile(file, text.data() + done, chunk, &read, nullptr)) return false;
    if (read == 0) break;  // the file shrank meanwhile
    done += read;
  }
  text.resize(done);
  return true;
}

bool SystemWriteFileBytes(void* file, const char* bytes, std::uint32_t count, std::uint32_t* written) {
  DWORD done = 0;
  const bool wrote = WriteFile(file, bytes, count, &done, nullptr) != 0;
  *written = done;
  return wrote;
}

// Writes bytes at the file's current position; `done` counts what reached the file, also on a failure.
bool WriteAll(HANDLE file, std::string_view bytes, std::size_t& done) {
  done = 0;
  while (done < bytes.size()) {
    std::uint32_t count = 0;
    const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size() - done, kChunk));
    const bool wrote = WriteFileBytes(file, bytes.data() + done, chunk, &count) && count != 0;
    done += count;
    if (!wrote) return false;
  }
  return true;
}

bool Seek(HANDLE file, std::size_t offset) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

bool SetLength(HANDLE file, std::size_t length) { return Seek(file, length) && SetEndOfFile(file); }

// A new file in the given file's folder that is deleted again unless it was moved away.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& besides) {
    const std::size_t slash = besides.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string(".") : besides.substr(0, slash + 1);
    char name[MAX_PATH + 1] = {};
    if (GetTempFileNameA(folder.c_str(), "ini", 0, name) != 0) name_ = name;
  }
  ~TemporaryFile() {
    if (!name_.empty()) {
      const DWORD error = GetLastError();
      DeleteFileA(name_.c_str());
      SetLastError(error);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Fills the file with the text and makes it durable; false with the system's error set.
  bool Fill(const std::string& text) const {
    if (name_.empty()) return false;
    const FileHandle file = OpenFile(name_, GENERIC_WRITE, 0, TRUNCATE_EXISTING);
    std::size_t done = 0;
    return file && WriteAll(file.get(), text, done) && FlushFileBuffers(file.get());
  }
  // Moves the file over `target`, waiting a little while another program holds the target open.
  bool MoveOver(const std::string& target) {
    const bool moved = RetryWhileHeld(true, [&] {
      return MoveFileExA(name_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    if (moved) name_.clear();
    return moved;
  }

 private:
  std::string name_;
};

// Writes the text into the existing file itself, for a file that another program holds open so that it
// cannot be replaced but lets it be written. The old bytes are kept first; a file that grows is made its
// new length before any byte changes (so a full disk stops the write there), and a write that fails
// part-way puts the old bytes and length back. False with the system's error set.
bool WriteInPlace(const std::string& fileName, const std::string& text) {
  const FileHandle file = OpenFile(fileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  std::string old;
  if (!file || !ReadAll(file.get(), old)) return false;
  if (old == text) return true;
  if (text.size() > old.size() && !SetLength(file.get(), text.size())) {
    const DWORD error = GetLastError();
    SetLength(file.get(), old.size());
    SetLastError(error);
    return false;
  }
  std::size_t done = 0;
  if (Seek(file.get(), 0) && WriteAll(file.get(), text, done) && SetLength(file.get(), text.size()) &&
      FlushFileBuffers(file.get())) {
    return true;
  }
  const DWORD error = GetLastError();
  std::size_t restored = 0;
  if (Seek(file.get(), 0)) WriteAll(file.get(), std::string_view(old).substr(0, std::min(done, old.size())), restored);
  SetLength(file.get(), old.size());
  FlushFileBuffers(file.get());
  SetLastError(error);
  return false;
}

}  // namespace

constinit Service<bool(void*, const char*, std::uint32_t, std::uint32_t*)> WriteFileBytes{&SystemWriteFileBytes};

std::optional<std::string> TryReadFileText(const std::string& fileName, std::uint32_t* errorCode) {
  FileHandle file;
  RetryWhileHeld(false, [&] {
    file = OpenFile(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    return static_cast<bool>(file);
  });
  std::string text;
  if (!file || !ReadAll(file.get(), text)) {
    Fail(errorCode);
    return std::nullopt;
  }
  return text;
}

bool TryWriteFileText(const std::string& fileName, const std::string& text, std::uint32_t* errorCode) {
  const FileHandle file = OpenFile(fileName, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  std::size_t done = 0;
  if (!file || !WriteAll(file.get(), text, done)) return Fail(errorCode);
  return true;
}

bool TryReplaceFileText(const std::string& fileName, const std::string& text, std::uint32_t* errorCode) {
  DWORD error = 0;
  {
    TemporaryFile temporary(fileName);
    if (temporary.Fill(text) && temporary.MoveOver(fileName)) return true;
    error = GetLastError();
  }
  // The file is held open by another program (or no new file could be made beside it).
  if (WriteInPlace(fileName, text)) return true;
  const DWORD inPlace = GetLastError();
  if (inPlace != ERROR_FILE_NOT_FOUND && inPlace != ERROR_PATH_NOT_FOUND) error = inPlace;
  if (errorCode != nullptr) *errorCode = error;
  return false;
}

std::string ReadFileText(const std::string& fileName) {
  std::uint32_t error = 0;
  std::optional<std::string> text = TryReadFileText(fileName, &error);
  if (!text) throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, SysErrorMessage(error)));
  return std::move(*text);
}

void WriteFileText(const std::string& fileName, const std::string& text) {
  std::uint32_t error = 0;
  if (!TryWriteFileText(fileName, text, &error)) {
    throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, SysErrorMessage(error)));
  }
}

}  // namespace fw
