#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "cli/windows_console.h"
#endif

#include "cli/cli.h"
#include "cli/command_context.h"

int main(int argc, char** argv) {
  // Long listings go out through the stream's own buffer, not a C call per
  // insertion; nothing here writes through C's stdio.
  std::ios::sync_with_stdio(false);
#ifdef _WIN32
  // Listings end their lines with a line feed alone, and bytes pass as they are.
  _setmode(_fileno(stdout), _O_BINARY);
  // The narrow argv and a console's bytes are in the system's code page:
  // names are taken from the wide command line and shown as characters.
  const pwedit::cli::ConsoleCharacters console;
  pwedit::Result<std::vector<std::string>> words = pwedit::cli::WindowsArguments();
  if (!words) {
    std::cerr << "pwedit-cli: " << words.error() << '\n';
    return pwedit::cli::kExitUsage;
  }
  const std::vector<std::string> args = std::move(words).value();
  (void)argc;
  (void)argv;
#else
  const std::vector<std::string> args(argv + 1, argv + argc);
#endif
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
