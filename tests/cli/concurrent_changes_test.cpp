// Two real pwedit-cli processes started at the same moment on one game, for
// every pair of changes that share a file: both must succeed, and the files
// must end as if the two had run one after the other, in either order. No
// change is lost, no temporary is left, no exit code lies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using pwedit::RosterField;
using Args = std::vector<std::string>;

// A roster large enough that a rewrite takes a while: the two processes
// then overlap in every round.
constexpr int kWrestlers = 3000;

std::string Numbered(int number) { return "Wrestler " + std::to_string(number); }

#ifdef _WIN32
// One argument of a command line, quoted as the C runtime reads it back.
std::wstring Quoted(const std::string& arg) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  const fs::path wide = pwedit::PathFromBytes(arg);
  for (wchar_t c : wide.native()) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

// A process started, or why it was not.
struct Process {
  HANDLE handle = nullptr;
  std::string failure;
};

std::string SystemError(const char* call) {
  return std::string(call) + " failed with error " + std::to_string(GetLastError());
}

// Starts pwedit-cli with `args` in the working folder `folder`; its output
// goes nowhere.
Process Start(const fs::path& folder, const Args& args) {
  std::wstring line = Quoted(PWEDIT_CLI_BINARY) + L" -C " + Quoted(folder.string());
  for (const std::string& arg : args) line += L" " + Quoted(arg);
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inherited, OPEN_EXISTING, 0, nullptr);
  if (nowhere == INVALID_HANDLE_VALUE) return {nullptr, SystemError("CreateFileW(NUL)")};
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nowhere;
  startup.hStdOutput = nowhere;
  startup.hStdError = nowhere;
  PROCESS_INFORMATION started{};
  // A file argument such as an import's is taken from the folder it runs in.
  const BOOL ok = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 folder.c_str(), &startup, &started);
  const std::string failure = ok ? "" : SystemError("CreateProcessW");
  CloseHandle(nowhere);
  if (!ok) return {nullptr, failure};
  CloseHandle(started.hThread);
  return {started.hProcess, ""};
}

// "exit N" once the process has ended, else what went wrong.
std::string Finish(const Process& process) {
  if (process.handle == nullptr) return "not started: " + process.failure;
  DWORD code = 0;
  std::string ended;
  if (WaitForSingleObject(process.handle, INFINITE) != WAIT_OBJECT_0) {
    ended = SystemError("WaitForSingleObject");
  } else if (!GetExitCodeProcess(process.handle, &code)) {
    ended = SystemError("GetExitCodeProcess");
  } else {
    ended = "exit " + std::to_string(code);
  }
  CloseHandle(process.handle);
  return ended;
}
#else
// A process started, or why it was not.
struct Process {
  pid_t pid = -1;
  std::string failure;
};

// Starts pwedit-cli with `args` in the working folder `folder`; its output
// goes nowhere.
Process Start(const fs::path& folder, const Args& args) {
  std::vector<std::string> all = {PWEDIT_CLI_BINARY, "-C", folder.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A file argument such as an import's is taken from the folder it runs in.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return {-1, std::string("posix_spawn: ") + std::strerror(started)};
  return {pid, ""};
}

// "exit N" once the process has ended, else what went wrong.
std::string Finish(const Process& process) {
  if (process.pid < 0) return "not started: " + process.failure;
  int status = 0;
  if (waitpid(process.pid, &status, 0) != process.pid) {
    return std::string("waitpid: ") + std::strerror(errno);
  }
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}
#endif

// The folder as the changes left it: its files, then what the backups made
// before them hold, since their names tell only the time they were made.
std::string Settled(const fs::path& folder) {
  const fs::path kept = folder / "backups";
  std::vector<std::string> backups;
  if (fs::exists(kept)) {
    for (const auto& backup : fs::directory_iterator(kept)) {
      backups.push_back(Snapshot(backup.path()));
    }
  }
  std::sort(backups.begin(), backups.end());
  fs::remove_all(kept);
  std::string settled = Snapshot(folder);
  for (const std::string& backup : backups) settled += "\n-- a backup:\n" + backup;
  return settled;
}

struct Pair {
  std::string what;
  Args first;
  Args second;
};

class ConcurrentChanges : public ::testing::Test {
 protected:
  ConcurrentChanges() {
    std::vector<Lines> records = {RosterHeader()};
    for (int i = 1; i <= kWrestlers; ++i) {
      Lines wrestler = Wrestler(Numbered(i));
      if (i % 7 == 0) wrestler = With(wrestler, RosterField::injury, " 3 ");
      records.push_back(wrestler);
    }
    game_.writeRoster(records).writeFedKey("WWF");
    WriteBytes(game_.folder() / "Incoming.pwe", JoinLines(Wrestler("Incoming")));
  }

  // A fresh copy of the game: the working folder with options.dat naming
  // "game" below it.
  fs::path copy(const std::string& name) const {
    const fs::path to = tmp_.path() / name;
    fs::copy(game_.folder(), to, fs::copy_options::recursive);
    return to;
  }

  std::string serially(const Pair& pair, bool firstFirst, const std::string& name) const {
    const fs::path folder = copy(name);
    EXPECT_EQ(Finish(Start(folder, firstFirst ? pair.first : pair.second)), "exit 0") << pair.what;
    EXPECT_EQ(Finish(Start(folder, firstFirst ? pair.second : pair.first)), "exit 0") << pair.what;
    return Settled(folder);
  }

  TempFolder tmp_;
  CliGame game_;
};

TEST_F(ConcurrentChanges, EveryPairThatSharesAFileEndsAsIfRunOneAfterTheOther) {
  const std::vector<Pair> pairs = {
      {"two wrestlers changed",
       {"roster", "set", Numbered(10), "draw=71"},
       {"roster", "set", Numbered(2900), "morale=72"}},
      {"one wrestler changed twice",
       {"roster", "set", Numbered(10), "draw=71"},
       {"roster", "set", Numbered(10), "morale=72"}},
      {"added and deleted", {"roster", "add"}, {"roster", "delete", Numbered(1500)}},
      {"added twice", {"roster", "add"}, {"roster", "add"}},
      {"healed and changed", {"heal"}, {"roster", "set", Numbered(14), "injury=9"}},
      {"exported and the folder set", {"export", Numbered(5)}, {"path", "set", "./game"}},
      {"two exports", {"export", Numbered(5)}, {"export", Numbered(6)}},
      {"imported and changed",
       {"import", "Incoming.pwe"},
       {"roster", "set", Numbered(10), "draw=71"}},
  };
  constexpr int kRounds = 12;
  int round = 0;
  for (const Pair& pair : pairs) {
    const std::string oneWay = serially(pair, true, "serial-a-" + std::to_string(round));
    const std::string otherWay = serially(pair, false, "serial-b-" + std::to_string(round));
    for (int i = 0; i < kRounds; ++i, ++round) {
      const fs::path folder = copy("round-" + std::to_string(round));
      const Process first = Start(folder, pair.first);
      const Process second = Start(folder, pair.second);
      const std::string firstEnd = Finish(first);
      const std::string secondEnd = Finish(second);
      EXPECT_EQ(firstEnd, "exit 0") << pair.what << ", round " << i;
      EXPECT_EQ(secondEnd, "exit 0") << pair.what << ", round " << i;
      const std::string after = Settled(folder);
      EXPECT_TRUE(after == oneWay || after == otherWay)
          << pair.what << ", round " << i << ": a change was lost or a file is neither";
      fs::remove_all(folder);
    }
  }
}

}  // namespace
}  // namespace pwtest
