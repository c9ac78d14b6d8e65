/*
 * Reads a small kept file whole and tests texts for their CR LF line ends, so that callers can
 * compare what is there with what they would write.
 */
#include "gamedata/held_bytes.h"

#include "gamedata/text.h"

namespace pwedit {

std::optional<std::string> SmallBytes(FileSystem& files, const fs::path& file, std::size_t most) {
  auto in = files.openForReading(file);
  if (!in || !*in) return std::nullopt;
  // One byte of room beyond the limit tells a file of exactly `most` bytes from a longer one: with
  // `most` 4, a count of 5 gives nothing, a count of 4 the text.
  std::string read(most + 1, '\0');
  std::size_t got = 0;
  while (got < read.size()) {
    const Result<std::size_t> n = (*in)->read(read.data() + got, read.size() - got);
    if (!n) return std::nullopt;
    if (*n == 0) break;
    got += *n;
  }
  if (got > most) return std::nullopt;
  read.resize(got);
  return read;
}

bool HoldsExactly(FileSystem& files, const fs::path& file, std::string_view bytes) {
  return SmallBytes(files, file, bytes.size()) == bytes;
}

std::string WrittenLines(std::span<const std::string> values) {
  std::string text;
  for (const std::string& value : values) text += OneLine(value) + "\r\n";
  return text;
}

bool EndedAsWritten(std::string_view bytes) {
  if (!bytes.empty() && !bytes.ends_with("\r\n")) return false;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') return false;
  }
  return true;
}

}  // namespace pwedit
