#include "gamedata/read_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace pwedit {

Status ReadFile(const fs::path& file, const Reader& read, WhenMissing missing) {
  std::ifstream in(file, std::ios::binary);
  std::istringstream empty;
  std::istream* source = &in;
  if (!in.is_open()) {
    std::error_code ec;
    const bool absent = !fs::exists(fs::symlink_status(file, ec));
    if (!absent) return Fail(file.string() + ": cannot be read");
    if (missing == WhenMissing::Fail) return Fail(file.string() + ": file not found");
    source = &empty;
  }
  LineReader lines(*source);
  PW_TRY(read(lines));
  if (lines.failed()) return Fail(file.string() + ": read error");
  return Ok();
}

}  // namespace pwedit
