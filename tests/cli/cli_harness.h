#pragma once
// Runs pwedit-cli in-process, on a working folder of the test's own whose
// options.dat points at the game folder "game" below it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "demo/demo_game.h"
#include "support/game_lines.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace pwtest {

// The roster of a slot, below the slot's folder.
inline constexpr std::string_view kRoster = "Controlled/yourfed.pw1";

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

inline CliRun RunCliIn(const fs::path& startFolder, const std::vector<std::string>& args,
                       pwedit::FileSystem& files = pwedit::SystemFileSystem(),
                       pwedit::cli::Terminal terminal = {}) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = pwedit::cli::RunCli(args, startFolder, out, err, files, terminal);
  return {code, out.str(), err.str()};
}

// What a listing prints: each entry followed by a line feed.
inline std::string Listing(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\n";
  return text;
}

// A failure is one line on standard error, "pwedit-cli: " first, and
// nothing on standard output.
inline ::testing::AssertionResult IsFailure(const CliRun& run) {
  if (run.code != 1) return ::testing::AssertionFailure() << "exit code " << run.code;
  if (!run.out.empty()) return ::testing::AssertionFailure() << "printed: " << run.out;
  if (run.err.rfind("pwedit-cli: ", 0) != 0 || run.err.back() != '\n' ||
      run.err.find('\n') != run.err.size() - 1) {
    return ::testing::AssertionFailure() << "standard error: " << run.err;
  }
  return ::testing::AssertionSuccess();
}

// A change succeeds silently.
inline ::testing::AssertionResult IsSilentSuccess(const CliRun& run) {
  if (run.code == 0 && run.out.empty() && run.err.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "exit code " << run.code << ", printed: " << run.out << ", standard error: " << run.err;
}

// A change that succeeds, printing nothing, whose one line on standard
// error is the warning that holds `warning`.
inline ::testing::AssertionResult IsSuccessWarning(const CliRun& run, std::string_view warning) {
  const bool oneWarning = run.err.rfind("pwedit-cli: warning: ", 0) == 0 &&
                          run.err.find('\n') == run.err.size() - 1 &&
                          run.err.find(warning) != std::string::npos;
  if (run.code == 0 && run.out.empty() && oneWarning) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "exit code " << run.code << ", printed: " << run.out << ", standard error: " << run.err;
}

// The shared builder with the working folder at the top of a temporary
// folder of the test's own, whose options.dat names the game folder "game"
// below it, as the command line is mostly run.
class CliGame : public OwnTempFolder, public TestGame {
 public:
  CliGame() : TestGame(tmp.path(), tmp.path() / "game") {
    WriteBytes(folder() / "options.dat", CrLf({"game"}));
  }

  const fs::path& folder() const { return work(); }
  void put(int slot, std::string_view relative, std::string_view bytes) const {
    WriteBytes(slotFile(slot, relative), bytes);
  }
  // Saved Game/save1.pw1 whose line 2 is `fedKey`.
  void putFedKey(int slot, std::string_view fedKey) const {
    writeFedKey(std::string(fedKey), slot);
  }
  void writeDemo() const {
    const auto written = pwedit::WriteDemoGame(pwedit::SystemFileSystem(), game());
    ASSERT_TRUE(written) << written.error();
  }
  CliRun run(const std::vector<std::string>& args,
             pwedit::FileSystem& files = pwedit::SystemFileSystem()) const {
    return RunCliIn(folder(), args, files);
  }
  // As typed on a terminal that gives its words in UTF-8.
  CliRun runTypedInUtf8(const std::vector<std::string>& args) const {
    return RunCliIn(folder(), args, pwedit::SystemFileSystem(), {.utf8 = true});
  }
};

}  // namespace pwtest
