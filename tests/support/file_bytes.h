#pragma once
// Byte-exact file access for tests. Header-only and free of gtest, so the
// GUI tests, which run under Qt Test, share it too.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace pwtest {

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Writes `bytes` to `path`, making its parent folders.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pwtest
