#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "cli/windows_console.h"
#else
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <memory>
#include <string_view>

#include "cli/wide_text.h"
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
  // The words are the game's bytes already: nothing turns them again.
  const pwedit::cli::Terminal terminal{};
#else
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A terminal in a UTF-8 locale gives names in UTF-8 and shows UTF-8: a
  // stream that goes to one shows names as characters; to a pipe or a file
  // the bytes go as they are, for a script to give back as they came.
  // The user's locale is asked for its code set only: the program's own
  // stays "C", so no character test changes with it.
  std::setlocale(LC_CTYPE, "");
  const pwedit::cli::Terminal terminal{std::string_view(nl_langinfo(CODESET)) == "UTF-8"};
  std::setlocale(LC_CTYPE, "C");
  const auto shownOn = [&](std::ostream& stream,
                           int fd) -> std::unique_ptr<pwedit::cli::ShownOnTerminal> {
    if (!terminal.utf8 || isatty(fd) == 0) return nullptr;
    std::streambuf* bytes = stream.rdbuf();
    return std::make_unique<pwedit::cli::ShownOnTerminal>(
        stream, [bytes](std::u32string_view characters) {
          const std::string text = pwedit::cli::Utf8Of(characters);
          const auto size = static_cast<std::streamsize>(text.size());
          return bytes->sputn(text.data(), size) == size && bytes->pubsync() == 0;
        });
  };
  const auto shownOut = shownOn(std::cout, STDOUT_FILENO);
  const auto shownErr = shownOn(std::cerr, STDERR_FILENO);
#endif
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  const int code = pwedit::cli::RunCli(args, start, std::cout, std::cerr, terminal);
  // A listing that could not be written (a full disk, a closed pipe) is a failure.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "pwedit-cli: cannot write the output\n";
    return 1;
  }
  return code;
}
