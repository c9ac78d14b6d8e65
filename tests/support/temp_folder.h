#pragma once
// A fresh folder for one test, removed when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

#include "gamedata/paths.h"
#include "support/file_bytes.h"

namespace pwtest {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }
  // The path of `relative` below the folder, made with its parent folders.
  fs::path make(std::string_view relative) const;
  pwedit::Workspace workspace() const { return pwedit::Workspace{path_}; }

 private:
  fs::path path_;
};

// A base that holds a test's folder: listed before a base that builds in
// the folder, it is made first.
struct OwnTempFolder {
  TempFolder tmp;
};

// Joins lines, each followed by CR LF.
std::string CrLf(std::initializer_list<std::string_view> lines);
// The names in a folder, sorted.
std::string ListFolder(const fs::path& folder);
// Every file below `folder` with its bytes, as one text to compare; a
// backup's record of versions left out.
std::string Snapshot(const fs::path& folder);

}  // namespace pwtest
