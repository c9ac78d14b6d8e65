#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  return pwedit::cli::RunCli(args, start, std::cout, std::cerr);
}
