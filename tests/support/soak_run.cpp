/*
 * Runs a soak test's inputs one after another, each drawn from a generator seeded with the run's
 * seed and the input's index, so that one can be drawn again without those before it. Next closes
 * the last input and opens the following one; in between, the test gives the bytes with SetInput
 * and reports faults with Fail. A failed input is replayed in a child process running the same
 * test, steered by environment variables and judged by the marked lines it prints. The destructor
 * closes the last input and prints the summary.
 */
#include "tests/support/soak_run.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/child_process.h"

namespace trelvik::testing {
namespace {

// The bound on replaying one input alone, its shortening included (each of the shortening's tries has the
// hang bound of its own, when one is set).
constexpr DWORD kAloneBoundMs = 30 * 60 * 1000;

bool WriteBytes(const std::string& file, const std::vector<std::uint8_t>& bytes) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return false;
  // An empty vector's data may be null, so it skips the write and leaves an empty file.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Closing flushes what is still buffered and can fail too. It stands first in the condition so
  // that the file is closed even after a short write.
  return std::fclose(out) == 0 && written;
}

// The bytes of a file; nullopt when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream read;
  read << in.rdbuf();
  return read.str();
}

std::string Variable(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  // A value too long for the buffer makes the call return the size it needs, so it reads as empty,
  // just as an unset variable does.
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

long long Number(const char* name, long long fallback) {
  const std::string text = Variable(name);
  if (text.empty()) return fallback;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be a number of zero or more: "200" gives 200, while "12x" and "-3" give
  // the fallback.
  return end != nullptr && *end == 0 && value >= 0 ? value : fallback;
}

// The test running now, as a filter that runs it alone.
std::string CurrentTestFilter() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : std::string("*");
}

// The lines of a replay's output that begin with `mark` followed by a blank.
std::vector<std::string> MarkedLines(const std::string& output, const std::string& mark) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    // The blank keeps a mark from matching a longer one: "SOAK-ALONE" does not pick up a line of
    // "SOAK-ALONE-FAILED".
    if (line.rfind(mark + " ", 0) == 0) lines.push_back(line.substr(mark.size() + 1));
  }
  return lines;
}

// A message on one line: each line end and the indent after it as " / ".
std::string OnOneLine(const std::string& text) {
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n') {
      line += text[at];
      continue;
    }
    line += " / ";
    while (at + 1 < text.size() && text[at + 1] == ' ') ++at;
  }
  return line;
}

// What a replay of one input alone showed.
struct AloneVerdict {
  bool failed = false;
  bool drawnElse = false;  // the input drawn alone was not the one saved
  std::string what;        // the replay's failure, or why it did not fail
};

}  // namespace

SoakRun::SoakRun(std::string source, std::uint32_t defaultSeed, int defaultCount)
    : source_(std::move(source)),
      seed_(static_cast<std::uint32_t>(Number("TRELVIK_SOAK_SEED", defaultSeed))),
      first_(static_cast<int>(Number("TRELVIK_SOAK_FIRST", 0))),
      count_(static_cast<int>(Number("TRELVIK_SOAK_COUNT", defaultCount))),
      seconds_(static_cast<int>(Number("TRELVIK_SOAK_SECONDS", 0))),
      saveFolder_(Variable("TRELVIK_SOAK_SAVE")),
      started_(GetTickCount64()),
      hangWatch_(HangWatch::SecondsFromEnvironment()) {
  // With neither bound the run would try nothing. A count of zero beside a number of seconds
  // stays: time alone then ends the run.
  if (count_ == 0 && seconds_ == 0) count_ = defaultCount;
  // A share of a counted run: the inputs from count * k / n up to count * (k + 1) / n, so that the n shares
  // together try the same inputs as the whole run.
  const std::string share = Variable("TRELVIK_SOAK_SHARE");
  int k = 0, n = 0;
  char rest = 0;
  // The last %c catches anything after the second number, so "1/3x" reads three fields and is
  // refused. Shares count from 0, and a run bounded by time is not shared.
  if (seconds_ == 0 && std::sscanf(share.c_str(), "%d/%d%c", &k, &n, &rest) == 2 && n > 0 && k >= 0 && k < n) {
    const long long total = count_;
    first_ += static_cast<int>(total * k / n);
    // Ten inputs in three shares give 0 to 2, 3 to 5 and 6 to 9. A share may come out empty (two
    // inputs, share 0/3); it then tries nothing, since the default count was filled in before
    // this.
    count_ = static_cast<int>(total * (k + 1) / n - total * k / n);
  }
  if (saveFolder_.empty()) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    saveFolder_ = temp;
  }
  if (saveFolder_.back() != '\\' && saveFolder_.back() != '/') saveFolder_ += '\\';
  // One before the first, which tells FinishInput that no input is open yet; the first Next steps
  // onto first_.
  index_ = first_ - 1;
  replayFile_ = Variable("TRELVIK_SOAK_REPLAY");
  if (!replayFile_.empty()) {
    replaying_ = true;
    replayed_ = ReadBytes(replayFile_).value_or(std::string());
    shortenInto_ = Variable("TRELVIK_SOAK_SHORTEN_INTO");
  }
}

SoakRun::~SoakRun() {
  hangWatch_.Stop();
  FinishInput();
  // A replay has the same folder and seed as the run that started it, so this name is that run's
  // file and is left alone.
  if (!replaying_) DeleteFileA(InputFile("current").c_str());
  // Read only after FinishInput, which may replay the last input and add to this number.
  if (notAlone_ > 0) Count("runner-faults", notAlone_);
  std::string line = "SOAK " + source_ + " inputs=" + std::to_string(tried_) + " failures=" + std::to_string(failures_);
  for (const auto& [name, amount] : counts_) line += " " + name + "=" + std::to_string(amount);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

bool SoakRun::Next() {
  hangWatch_.Stop();
  FinishInput();
  // When both a count and a time are set, whichever is reached first ends the run.
  if ((count_ > 0 || seconds_ == 0) && tried_ >= count_) return false;
  if (seconds_ > 0 && GetTickCount64() - started_ >= static_cast<unsigned long long>(seconds_) * 1000) return false;
  ++index_;
  ++tried_;
  std::seed_seq sequence{seed_, static_cast<std::uint32_t>(index_)};
  // Seeding anew for each input makes input 7 the same whether the run began at 0 or at 7; the
  // replay alone rests on this.
  random_.seed(sequence);
  input_.clear();
  inputFailed_ = false;
  drawnAsSaved_ = true;
  hangWatch_.Start(source_, seed_, index_, count_ > 0 ? count_ - tried_ : -1,
                   replaying_ ? replayFile_ : InputFile(std::to_string(index_)), input_);
  return true;
}

int SoakRun::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

std::vector<std::uint8_t> SoakRun::Bytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // Drawn as int because the standard distribution is not defined for 8-bit types.
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random_));
  return bytes;
}

std::string SoakRun::InputFile(const std::string& name) const {
  return saveFolder_ + source_ + "-" + std::to_string(seed_) + "-" + name + ".bin";
}

void SoakRun::SetInput(const std::vector<std::uint8_t>& bytes) {
  input_ = bytes;
  hangWatch_.SetBytes(input_);
  // Kept on disk while the input is tried: a process that ends without the destructor leaves its
  // last input behind.
  if (!replaying_) WriteBytes(InputFile("current"), input_);
}

void SoakRun::Fail(const std::string& what) {
  ++failures_;
  if (replaying_) {
    // The replay's verdict goes to the run that started it; the saved input stays as that run saved it.
    if (!inputFailed_) drawnAsSaved_ = std::string(input_.begin(), input_.end()) == replayed_;
    inputFailed_ = true;
    ADD_FAILURE() << source_ << " input " << index_ << " replayed alone: " << what;
    // The parent reads the verdict line by line, so a message with line ends would lose all but
    // its first line.
    std::printf("SOAK-ALONE-FAILED %s index=%d %s\n", source_.c_str(), index_, OnOneLine(what).c_str());
    std::fflush(stdout);
    return;
  }
  // Several failures of one input each add to the count, but the input is replayed once, when it
  // is closed.
  inputFailed_ = true;
  const std::string file = InputFile(std::to_string(index_));
  WriteBytes(file, input_);
  ADD_FAILURE() << source_ << " input " << index_ << " (seed " << seed_ << ", saved as " << file << "): " << what;
  std::printf("SOAK-FAILURE %s seed=%u index=%d input=%s %s\n", source_.c_str(), seed_, index_, file.c_str(),
              what.c_str());
  std::fflush(stdout);
}

void SoakRun::FinishInput() {
  if (index_ < first_) return;
  if (replaying_) {
    FinishReplay();
  } else if (inputFailed_) {
    ReplayAlone();
  }
  // The destructor closes the last input again after Next has returned false; with the mark
  // cleared it is not replayed or shortened a second time.
  inputFailed_ = false;
}

void SoakRun::FinishReplay() {
  // For a failed input the comparison was made at its first failure and is not made again here.
  if (!inputFailed_) drawnAsSaved_ = std::string(input_.begin(), input_.end()) == replayed_;
  if (!drawnAsSaved_) {
    std::printf("SOAK-ALONE-DRAWN-ELSE %s index=%d bytes=%zu saved=%zu\n", source_.c_str(), index_, input_.size(),
                replayed_.size());
  }
  if (inputFailed_ && shortening_ && !shortenInto_.empty()) {
    // The shortening starts from the saved bytes, not from those drawn here, and its result goes
    // to the file the parent named.
    const std::string shortest = shortening_(replayed_, hangWatch_);
    hangWatch_.Stop();
    WriteBytes(shortenInto_, std::vector<std::uint8_t>(shortest.begin(), shortest.end()));
  }
  std::fflush(stdout);
}

void SoakRun::ReplayAlone() {
  if (continues_) {
    std::printf(
        "SOAK-ALONE %s seed=%u index=%d input=%s replays alone: not tried (it goes on from the inputs "
        "before it)\n",
        source_.c_str(), seed_, index_, InputFile(std::to_string(index_)).c_str());
    std::fflush(stdout);
    return;
  }
  // The replay may take the clipboard this process owns, or send to its windows: it finds them free.
  if (OpenClipboard(nullptr)) {
    // The clipboard was opened for no window, so emptying it leaves it without an owner.
    EmptyClipboard();
    CloseClipboard();
  }
  const auto alone = [this](const std::string& file, const std::string& shortenInto) {
    // First index and a count of 1 make the child draw just this input. The empty values stand for
    // unset ones, so that this run's own bounds do not reach it: a share of 0/2 would turn the one
    // input into 1 * 1 / 2 = 0.
    testsupport::ChildProcess child(testsupport::ProgramPath(), "--gtest_filter=" + CurrentTestFilter(),
                                    {{"TRELVIK_SOAK_REPLAY", file},
                                     {"TRELVIK_SOAK_SHORTEN_INTO", shortenInto},
                                     {"TRELVIK_SOAK_SEED", std::to_string(seed_)},
                                     {"TRELVIK_SOAK_FIRST", std::to_string(index_)},
                                     {"TRELVIK_SOAK_COUNT", "1"},
                                     {"TRELVIK_SOAK_SECONDS", ""},
                                     {"TRELVIK_SOAK_SHARE", ""},
                                     {"TRELVIK_SCENARIO_SHORTEN", ""},
                                     {"TRELVIK_SOAK_SAVE", saveFolder_}});
    AloneVerdict verdict;
    if (!child.Started()) {
      verdict.what = "the replay did not start (error " + std::to_string(child.StartError()) + ")";
      return verdict;
    }
    const bool ended = child.WaitServingSentMessages(kAloneBoundMs);
    const std::string& output = child.Output();
    const std::vector<std::string> failed = MarkedLines(output, "SOAK-ALONE-FAILED");
    const std::vector<std::string> hung = MarkedLines(output, "SOAK-HANG");
    verdict.drawnElse = !MarkedLines(output, "SOAK-ALONE-DRAWN-ELSE").empty();
    // Only a reported failure or hang counts as failing. A replay that did not start, ran out of
    // time or ended without its summary leaves this false, and the text says which it was.
    verdict.failed = !failed.empty() || !hung.empty();
    if (!failed.empty()) {
      // "<source> index=<index> <what>": what failed.
      const std::size_t what = failed.front().find(' ', failed.front().find(" index=") + 1);
      // From "parser index=12 bad length" this keeps "bad length": the search starts behind the
      // blank before "index=" and finds the one after the number.
      verdict.what = what != std::string::npos ? failed.front().substr(what + 1) : failed.front();
    } else if (!hung.empty()) {
      verdict.what = "it hung: " + hung.front();
    } else if (!ended) {
      verdict.what = "the replay took longer than " + std::to_string(kAloneBoundMs / 60000) + " minutes";
    } else if (MarkedLines(output, "SOAK " + source_).empty()) {
      verdict.what = "the replay ended without its summary (exit " + std::to_string(child.ExitCode()) + ")";
    } else {
      verdict.what = "it passed";
    }
    if (verdict.drawnElse) verdict.what += "; the input drawn alone is not the one saved";
    return verdict;
  };
  const std::string file = InputFile(std::to_string(index_));
  const std::string shortened = InputFile(std::to_string(index_) + "-shortened");
  // A file left by an earlier run must not be taken for this replay's shortening.
  DeleteFileA(shortened.c_str());
  const AloneVerdict whole = alone(file, shortening_ ? shortened : std::string());
  std::string line = "SOAK-ALONE " + source_ + " seed=" + std::to_string(seed_) + " index=" + std::to_string(index_) +
                     " input=" + file + " replays alone: ";
  if (!whole.failed || whole.drawnElse) {
    ++notAlone_;
    line += "no (" + whole.what + "): a fault of the runner, whose outcome did not follow from the saved input";
    ADD_FAILURE() << source_ << " input " << index_ << " (seed " << seed_ << ") does not fail alone in a fresh "
                  << "process (" << whole.what << "): a fault of the runner";
  } else {
    line += "yes";
    const std::optional<std::string> wholeBytes = ReadBytes(file);
    const std::optional<std::string> shortest = ReadBytes(shortened);
    // An empty or unchanged result is passed over. Any other must itself fail in a fresh process
    // before it takes the place of the whole input.
    if (shortest && wholeBytes && !shortest->empty() && *shortest != *wholeBytes) {
      const AloneVerdict again = alone(shortened, std::string());
      const std::string sizes = std::to_string(wholeBytes->size()) + " -> " + std::to_string(shortest->size());
      if (again.failed && !again.drawnElse) {
        // The whole input is set aside first, because the next copy overwrites it: the file named
        // in the failure's message then holds the shortened bytes.
        CopyFileA(file.c_str(), InputFile(std::to_string(index_) + "-whole").c_str(), FALSE);
        CopyFileA(shortened.c_str(), file.c_str(), FALSE);
        line += "; shortened (bytes " + sizes + "), the shortest replays alone: yes: " + again.what;
      } else {
        line += "; its shortening (bytes " + sizes + ") does not fail alone (" + again.what + "): the whole is kept";
      }
    }
    DeleteFileA(shortened.c_str());
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace trelvik::testing
