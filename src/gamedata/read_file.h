#pragma once
// The one way a file is read: open it through the file system, hand its
// lines to the reader, and turn a missing file or a failed read into an
// error that names the file.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "gamedata/file_system.h"
#include "gamedata/result.h"
#include "gamedata/text.h"

namespace pwedit {

namespace fs = std::filesystem;

enum class WhenMissing {
  Fail,         // "<file>: file not found"
  ReadAsEmpty,  // read as a file without lines
  Skip,         // nothing to read: the reader is not run, and a rewrite writes nothing
};

using Reader = std::function<Status(LineReader& in)>;

// Reads `file` through `files` by the game's line rule. A missing file fails
// with "<file>: file not found", or is read as an empty file when `missing`
// says so. A read that fails part-way fails the whole, whatever the reader
// returned.
Status ReadFile(FileSystem& files, const fs::path& file, const Reader& read,
                WhenMissing missing = WhenMissing::Fail);
// The same from byte `offset` on, a place an earlier reading found; the
// reader's positions count from there.
Status ReadFileFrom(FileSystem& files, const fs::path& file, std::uint64_t offset,
                    const Reader& read, WhenMissing missing = WhenMissing::Fail);

// The bytes of a whole file that is not one of the game's (a sheet the
// user saved), as they are, whatever its line ends. A file longer than
// `most` bytes is refused before it is read.
Result<std::string> ReadFileBytes(FileSystem& files, const fs::path& file, std::uint64_t most);

// Whether the lines of `file` were read without a failure: "<file>: read
// error", or the line that was too long.
Status LinesRead(const fs::path& file, const LineReader& lines);

}  // namespace pwedit
