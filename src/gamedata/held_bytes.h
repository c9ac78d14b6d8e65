#pragma once
// What a small kept file holds now, so that a rewrite that would give the
// same bytes is not made: no write, no sync, no history entry for a change
// that changes nothing.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/file_system.h"

namespace pwedit {

// The bytes of `file` when it holds no more than `most`; nothing when it
// holds more, is missing or cannot be read.
std::optional<std::string> SmallBytes(FileSystem& files, const fs::path& file, std::size_t most);

// Whether `file` holds exactly `bytes`. A file that is missing or cannot be
// read is taken to differ; the rewrite then says why.
bool HoldsExactly(FileSystem& files, const fs::path& file, std::string_view bytes);

// The lines `values` as LineWriter::line writes them.
std::string WrittenLines(std::span<const std::string> values);

// Whether `bytes` are already what a rewrite gives: every line ended by
// CR LF, none by a CR alone, the last one included.
bool EndedAsWritten(std::string_view bytes);

}  // namespace pwedit
