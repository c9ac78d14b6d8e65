#pragma once
// pwedit-cli: the scriptable front end over the game-file operations.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace pwedit {
class FileSystem;
}

namespace pwedit::cli {

// How the words of the command line came: `utf8` when a terminal gave them
// in UTF-8 (Linux in a UTF-8 locale), so that a name may spell a stored
// name's characters rather than its bytes, and a value written is turned
// into the game's bytes. Windows gives the words as those bytes already,
// and leaves it false.
struct Terminal {
  bool utf8 = false;
};

// Runs one command line (without the program name) as pwedit-cli would, with
// `startFolder` as the folder it was started in. Returns the exit code: 0 on
// success, 1 on a failure, 2 on a usage error.
int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, Terminal terminal = {});
// The same, with every file read and written through `files`.
int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, FileSystem& files, Terminal terminal = {});

}  // namespace pwedit::cli
