#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Listings end their lines with a line feed alone, and bytes pass as they are.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // Long listings go out through the stream's own buffer, not a C call per
  // insertion; nothing here writes through C's stdio.
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  const int code = pwedit::cli::RunCli(args, start, std::cout, std::cerr);
  // A listing that could not be written (a full disk, a closed pipe) is a failure.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "pwedit-cli: cannot write the output\n";
    return 1;
  }
  return code;
}
