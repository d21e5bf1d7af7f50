// Replacing a file that another program holds open for reading (a reader polling it, a virus scanner, a
// backup tool): the replace is tried again for a bounded while, then the text is written into the file
// itself when the holder lets it be written; otherwise the write fails with the system's reason. At every
// step the old file stays whole, and no new file is left beside it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "framework/ini/inifile.h"
#include "framework/ini/meminifile.h"
#include "framework/rtl/clock.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/filetext.h"
#include "tests/support/file_holder.h"
#include "tests/support/scratch_folder.h"

namespace file_replace_test {

using fw::ReadFileText;
using fw::TryReplaceFileText;
using fw::WriteFileText;
using testsupport::FileHolder;

class FileReplaceTest : public ::testing::Test {
 protected:
  std::uint32_t Waited() const { return std::accumulate(waits_.begin(), waits_.end(), 0u); }

  trelvik::testing::ScratchFolder folder_{"file_replace"};
  const std::string file_ = folder_.File("held.ini");
  // The waits between tries, noted instead of slept; onWait_ runs at each.
  std::vector<std::uint32_t> waits_;
  std::function<void()> onWait_;
  fw::ServiceDouble<void(std::uint32_t)> sleep_{fw::SleepMs, [this](std::uint32_t ms) {
                                                   waits_.push_back(ms);
                                                   if (onWait_) onWait_();
                                                 }};
};

// Text of the given length whose bytes differ from the old text's at every place.
std::string Text(std::size_t length, char first) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + static_cast<char>(i % 23));
  return text;
}

// Every sharing a reader may open the file with, against new texts longer and shorter than the file's.
TEST_F(FileReplaceTest, AHeldFileIsWrittenWhenItsHolderLetsItBeWrittenAndOtherwiseKeptWhole) {
  const struct {
    DWORD share;
    bool writable;
  } holders[] = {
      {FILE_SHARE_READ, false},
      {FILE_SHARE_READ | FILE_SHARE_DELETE, false},
      {FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
  };
  for (const auto& holder : holders) {
    SCOPED_TRACE(testsupport::SharingName(holder.share));
    std::string expected = Text(3000, 'a');
    WriteFileText(file_, expected);
    FileHolder held(file_, holder.share);
    ASSERT_TRUE(held.Holding()) << held.Report();
    for (const std::size_t length : {std::size_t{5000}, std::size_t{40}, std::size_t{0}, std::size_t{3000}}) {
      SCOPED_TRACE("new length " + std::to_string(length));
      const std::string text = Text(length, static_cast<char>('A' + length % 7));
      waits_.clear();
      std::uint32_t error = 0;
      EXPECT_EQ(TryReplaceFileText(file_, text, &error), holder.writable);
      if (holder.writable) {
        expected = text;
      } else {
        EXPECT_EQ(error, static_cast<std::uint32_t>(ERROR_SHARING_VIOLATION));
      }
      EXPECT_EQ(ReadFileText(file_), expected);
      EXPECT_EQ(folder_.Files(), std::vector<std::string>{"held.ini"});
      // The replace was tried again, and the waits between the tries are short.
      EXPECT_GE(waits_.size(), 3u);
      EXPECT_LE(Waited(), 1000u);
    }
    EXPECT_TRUE(held.Release());
  }
}

// The name of the file an open handle writes to.
std::string FileNameOf(void* file) {
  char path[MAX_PATH * 2] = {};
  const DWORD length = GetFinalPathNameByHandleA(file, path, sizeof path, FILE_NAME_NORMALIZED);
  return std::string(path, length < sizeof path ? length : 0);
}

// A write into the held file that fails part-way (a full disk, a lost network drive) puts the old bytes and
// length back: the file is as it was, whichever write fails and whether the file grows or shrinks.
TEST_F(FileReplaceTest, AWriteIntoTheHeldFileThatFailsPartWayPutsTheOldBytesBack) {
  constexpr std::size_t kMegabyte = 1u << 20;
  const struct {
    std::size_t oldLength;
    std::size_t newLength;
    int failingWrite;  // of the writes into the held file, counted from 1; it writes half its bytes
  } cases[] = {
      {3 * kMegabyte + 5, 3 * kMegabyte + 900, 1},
      {3 * kMegabyte + 5, 3 * kMegabyte + 900, 2},
      {3 * kMegabyte + 5, 3 * kMegabyte + 900, 4},  // the last, past the old end
      {3 * kMegabyte + 5, 2 * kMegabyte + 7, 2},    // shrinking
      {kMegabyte / 2, 3 * kMegabyte, 3},            // growing six times
  };
  const std::string held = "\\held.ini";
  WriteFileText(file_, "");
  FileHolder holder(file_, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(holder.Holding()) << holder.Report();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.oldLength) + " to " + std::to_string(c.newLength) + ", write " +
                 std::to_string(c.failingWrite) + " fails");
    const std::string old = Text(c.oldLength, 'a');
    WriteFileText(file_, old);
    int writesIntoHeld = 0;
    bool failed = false;
    fw::ServiceDouble<bool(void*, const char*, std::uint32_t, std::uint32_t*)> writes{
        fw::WriteFileBytes, [&](void* file, const char* bytes, std::uint32_t count, std::uint32_t* written) {
          const bool fail = !failed && FileNameOf(file).ends_with(held) && ++writesIntoHeld == c.failingWrite;
          DWORD done = 0;
          const bool wrote = WriteFile(file, bytes, fail ? count / 2 : count, &done, nullptr) != 0;
          *written = done;
          if (!fail) return wrote;
          failed = true;
          SetLastError(ERROR_DISK_FULL);
          return false;
        }};
    std::uint32_t error = 0;
    EXPECT_FALSE(TryReplaceFileText(file_, Text(c.newLength, 'A'), &error));
    EXPECT_TRUE(failed);
    EXPECT_EQ(error, static_cast<std::uint32_t>(ERROR_DISK_FULL));
    EXPECT_TRUE(ReadFileText(file_) == old);
    EXPECT_EQ(folder_.Files(), std::vector<std::string>{"held.ini"});
  }
  EXPECT_TRUE(holder.Release());
}

// A holder that lets go while the replace waits: the next try replaces the file.
TEST_F(FileReplaceTest, AHolderThatLetsGoWhileTheReplaceWaitsLetsItThrough) {
  WriteFileText(file_, "old");
  FileHolder held(file_, FILE_SHARE_READ);
  ASSERT_TRUE(held.Holding()) << held.Report();
  onWait_ = [&] { held.Release(); };
  EXPECT_TRUE(TryReplaceFileText(file_, "new"));
  EXPECT_EQ(waits_.size(), 1u);
  EXPECT_EQ(ReadFileText(file_), "new");
  EXPECT_EQ(folder_.Files(), std::vector<std::string>{"held.ini"});
}

// Both INI classes say which file and why; neither writes over a file it could not read (a holder that
// does not let it be read would otherwise cost every key but the one written), and a write after the
// holder let go keeps every key.
TEST_F(FileReplaceTest, AnIniFileSaysWhyItCannotWriteAndNeverWritesOverAFileItCouldNotRead) {
  const std::string old = "[S]\r\nKept=1\r\nK=old\r\n";
  const std::string reason = "Unable to write to " + file_ + ". " + fw::SysErrorMessage(ERROR_SHARING_VIOLATION);
  for (const DWORD share : {DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_WRITE | FILE_SHARE_DELETE}}) {
    SCOPED_TRACE(testsupport::SharingName(share));
    WriteFileText(file_, old);
    fw::TIniFile ini(file_);
    FileHolder held(file_, share);
    ASSERT_TRUE(held.Holding()) << held.Report();
    fw::TMemIniFile memory(file_);
    memory.WriteString("S", "K", "new");
    try {
      ini.WriteString("S", "K", "new");
      ADD_FAILURE() << "TIniFile wrote";
    } catch (const fw::EIniFileException& e) {
      EXPECT_EQ(e.Message(), reason);
    }
    try {
      memory.UpdateFile();
      ADD_FAILURE() << "TMemIniFile wrote";
    } catch (const fw::EIniFileException& e) {
      EXPECT_EQ(e.Message(), reason);
    }
    EXPECT_TRUE(held.Release());
    EXPECT_EQ(ReadFileText(file_), old);
    EXPECT_EQ(folder_.Files(), std::vector<std::string>{"held.ini"});
    ini.WriteString("S", "K", "new");
    EXPECT_EQ(ReadFileText(file_), "[S]\r\nKept=1\r\nK=new\r\n");
  }
}

// A holder that keeps the file from being read but lets it be replaced: what was read as empty meanwhile
// is never written over the file. TMemIniFile refuses its update; TIniFile reads the file again first.
TEST_F(FileReplaceTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  const std::string old = "[S]\r\nKept=1\r\nK=old\r\n";
  WriteFileText(file_, old);
  fw::TIniFile ini(file_);
  std::optional<fw::TMemIniFile> memory;
  {
    FileHolder held(file_, FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(held.Holding()) << held.Report();
    EXPECT_EQ(ini.ReadString("S", "Kept", "unread"), "unread");
    memory.emplace(file_);
    EXPECT_EQ(memory->ReadString("S", "Kept", "unread"), "unread");
    memory->WriteString("S", "K", "new");
  }
  EXPECT_THROW(memory->UpdateFile(), fw::EIniFileException);
  EXPECT_EQ(ReadFileText(file_), old);
  ini.WriteString("S", "K", "new");
  EXPECT_EQ(ReadFileText(file_), "[S]\r\nKept=1\r\nK=new\r\n");
  EXPECT_EQ(folder_.Files(), std::vector<std::string>{"held.ini"});
}

}  // namespace file_replace_test
