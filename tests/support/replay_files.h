// The replay files of a scenario area (each a scenario that once failed, shortened to the actions that made it
// fail) and the one way a suite runs them: a file that still fails for a fault it names as known skips the test
// with the list of them; any other failure fails it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace trelvik::testing {

// The files of a folder CMake names (a path of the build machine, seen by Wine as drive Z:) that match the
// pattern.
inline std::vector<std::string> ReplayFilesIn(std::string folder, const std::string& pattern = "*.txt") {
  if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;
  for (char& ch : folder) {
    if (ch == '/') ch = '\\';
  }
  folder += "\\";
  std::vector<std::string> files;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    files.push_back(folder + found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return files;
}

inline std::string ReadReplayFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// parse(text, scenario, error) reads a file into a Scenario (which has knownFault); run(scenario) gives an
// outcome with failed, action and message.
template <class Scenario, class Parse, class Run>
void RunReplayFiles(const std::vector<std::string>& files, Parse parse, Run run) {
  std::vector<std::string> stillKnown;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(parse(ReadReplayFile(file), scenario, error)) << error;
    const auto outcome = run(scenario);
    if (outcome.failed && !scenario.knownFault.empty()) {
      stillKnown.push_back(file + ": " + scenario.knownFault + " (" + outcome.message + ")");
      continue;
    }
    EXPECT_FALSE(outcome.failed) << "action " << outcome.action << ": " << outcome.message;
  }
  if (!stillKnown.empty()) {
    std::string reasons;
    for (const std::string& known : stillKnown) reasons += "\n  " + known;
    GTEST_SKIP() << "replays that still fail for faults other work mends:" << reasons;
  }
}

}  // namespace trelvik::testing
