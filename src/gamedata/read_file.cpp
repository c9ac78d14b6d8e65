#include "gamedata/read_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pwedit {

Status ReadFile(const fs::path& file, const Reader& read, WhenMissing missing) {
  std::ifstream in(file, std::ios::binary);
  const int openError = errno;
  std::istringstream empty;
  std::istream* source = &in;
  if (!in.is_open()) {
    std::error_code ec;
    // Only a name that is not there at all is missing; a lookup that fails
    // (no permission, a link that loops) is an error, never an empty file.
    if (fs::symlink_status(file, ec).type() != fs::file_type::not_found) {
      return Fail(file.string() + ": cannot be read: " + std::strerror(openError));
    }
    if (missing == WhenMissing::Fail) return Fail(file.string() + ": file not found");
    if (missing == WhenMissing::Skip) return Ok();
    source = &empty;
  }
  LineReader lines(*source);
  PW_TRY(read(lines));
  if (lines.failed()) return Fail(file.string() + ": read error");
  return Ok();
}

}  // namespace pwedit
