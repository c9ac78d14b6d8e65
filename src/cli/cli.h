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

// Runs one command line (without the program name) as pwedit-cli would, with
// `startFolder` as the folder it was started in. Returns the exit code: 0 on
// success, 1 on a failure, 2 on a usage error.
int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err);
// The same, with every file read and written through `files`.
int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, FileSystem& files);

}  // namespace pwedit::cli
