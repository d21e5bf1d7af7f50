// A second process holding a file open for reading, as a reader polling it, a virus scanner, a backup tool
// or an editor does: it holds the file from the constructor until Release (or the end of the object), and
// never longer than a minute.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/child_process.h"

namespace testsupport {

class FileHolder {
 public:
  // share: the FILE_SHARE_ flags the holder opens the file with (GENERIC_READ access).
  FileHolder(const std::string& file, DWORD share);
  ~FileHolder();
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

  // The holder has the file open; otherwise Report() says why not.
  bool Holding() const { return holding_; }
  const std::string& Report() const { return report_; }
  // Lets go of the file and waits for the holder's end; true when it ended well.
  bool Release();

 private:
  std::string event_;  // the name of the event that tells the holder to let go
  HANDLE release_ = nullptr;
  ChildProcess child_;
  bool holding_ = false;
  bool released_ = false;
  bool endedWell_ = false;
  std::string report_;
};

// A readable name of the sharing flags, for test messages.
std::string SharingName(DWORD share);

}  // namespace testsupport
