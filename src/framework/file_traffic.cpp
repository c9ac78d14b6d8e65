/*
 * Each overridden call notes its path before the inner file system runs, so a call that fails is
 * noted too. Reads and folder listings gather in one FilesRead, replaced and removed paths in a
 * list, until takeRead and takeWritten hand them over and start afresh. A list of changed paths is
 * then held against a FilesRead by touchedBy.
 */
#include "framework/file_traffic.h"

#include <algorithm>
#include <utility>

#include "gamedata/paths.h"

namespace pwedit {

namespace {

// Normalising works on the text alone, so "a/./b" and "a/b" match without a look at the disk, and
// a file already gone can still be compared.
bool SamePath(const fs::path& a, const fs::path& b) {
  return SameNameIgnoringCase(PathBytes(a.lexically_normal()), PathBytes(b.lexically_normal()));
}

bool AnyIs(const std::vector<fs::path>& paths, const fs::path& path) {
  return std::any_of(paths.begin(), paths.end(),
                     [&](const fs::path& one) { return SamePath(one, path); });
}

}  // namespace

void FilesRead::read(const fs::path& file) {
  // A path noted before under another letter case is not added again; the first spelling stays.
  if (!AnyIs(files_, file)) files_.push_back(file);
}

void FilesRead::listed(const fs::path& folder) {
  if (!AnyIs(folders_, folder)) folders_.push_back(folder);
}

void FilesRead::add(const FilesRead& more) {
  for (const fs::path& file : more.files_) read(file);
  for (const fs::path& folder : more.folders_) listed(folder);
}

bool FilesRead::touchedBy(const std::vector<fs::path>& changed) const {
  return std::any_of(changed.begin(), changed.end(), [&](const fs::path& file) {
    // Only the direct parent counts: with "save" listed, "save/a" touches it and "save/old/a" does
    // not.
    return AnyIs(files_, file) || AnyIs(folders_, file.lexically_normal().parent_path());
  });
}

FilesRead FileTraffic::takeRead() { return std::exchange(read_, FilesRead()); }

std::vector<fs::path> FileTraffic::takeWritten() { return std::exchange(written_, {}); }

Result<std::unique_ptr<InputFile>> FileTraffic::openForReading(const fs::path& path) {
  read_.read(path);
  return inner_.openForReading(path);
}

// A removal that fails may still have removed the file: it is noted either
// way, as is a rename, so that no window goes on showing a file gone.
Status FileTraffic::remove(const fs::path& path) {
  written_.push_back(path);
  return inner_.remove(path);
}

Status FileTraffic::replace(const fs::path& from, const fs::path& to) {
  written_.push_back(to);
  return inner_.replace(from, to);
}

Result<std::vector<fs::path>> FileTraffic::listFolder(const fs::path& folder) {
  read_.listed(folder);
  return inner_.listFolder(folder);
}

std::optional<FileVersion> FileTraffic::versionOf(const fs::path& path) {
  // Noted even when no version comes back, so that a file created later counts as a change.
  read_.read(path);
  return inner_.versionOf(path);
}

Result<FileKind> FileTraffic::kindOf(const fs::path& path) {
  read_.read(path);
  return inner_.kindOf(path);
}

Result<std::unique_ptr<InputFile>> FileTraffic::openUnlinked(const fs::path& path) {
  read_.read(path);
  return inner_.openUnlinked(path);
}

}  // namespace pwedit
