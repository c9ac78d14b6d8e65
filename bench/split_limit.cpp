// The limit a listing is held against: the file read in 64 KiB blocks, each
// line end found with memchr (a CR, an LF after it skipped), every EVERYth
// line printed (19 unless given: a roster's names), starting with the first.
// Nothing is checked or kept.
//
// usage: split_limit FILE [EVERY]

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: split_limit FILE [EVERY]\n");
    return 2;
  }
  const std::size_t every = argc == 3 ? std::stoul(argv[2]) : 19;
  if (every == 0) return 2;
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::vector<char> block(64 * 1024);
  std::string line;
  std::string out;
  std::size_t count = 0;
  bool skipLf = false;
  for (;;) {
    const ssize_t got = read(fd, block.data(), block.size());
    if (got <= 0) break;
    const char* at = block.data();
    const char* end = at + got;
    if (skipLf && at < end && *at == '\n') ++at;
    skipLf = false;
    while (at < end) {
      const char* cr = static_cast<const char*>(std::memchr(at, '\r', end - at));
      if (cr == nullptr) {
        if (count % every == 0) line.append(at, end);
        break;
      }
      if (count % every == 0) {
        line.append(at, cr);
        out += line;
        out += '\n';
        line.clear();
      }
      ++count;
      at = cr + 1;
      if (at == end)
        skipLf = true;
      else if (*at == '\n')
        ++at;
    }
    if (out.size() >= 64 * 1024) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  close(fd);
  return 0;
}
