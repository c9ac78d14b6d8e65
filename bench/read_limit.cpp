// The limit a check of a slot is held against: each file named read once,
// every line of it handed out by the program's own line reader (the 64 KiB
// blocks, the line ends found with memchr), as any reading that looks at
// every line must. Nothing is checked or kept.
//
// usage: read_limit FILE...

#include <cstdio>
#include <string>

#include "gamedata/file_system.h"
#include "gamedata/read_file.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: read_limit FILE...\n");
    return 2;
  }
  std::size_t lines = 0;
  for (int i = 1; i < argc; ++i) {
    const pwedit::Status read = pwedit::ReadFile(
        pwedit::SystemFileSystem(), argv[i],
        [&](pwedit::LineReader& in) {
          std::string line;
          while (in.next(line)) lines += line.size() & 1;
          return pwedit::Ok();
        },
        pwedit::WhenMissing::ReadAsEmpty);
    if (!read) {
      std::fprintf(stderr, "%s\n", read.error().c_str());
      return 1;
    }
  }
  std::printf("%zu\n", lines);
  return 0;
}
