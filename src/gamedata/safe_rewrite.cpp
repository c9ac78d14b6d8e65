#include "gamedata/safe_rewrite.h"

#include <system_error>

namespace pwedit {

namespace {

constexpr fs::perms kNewFilePerms = fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read;

fs::perms PermsOf(const fs::path& target) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (ec || !fs::exists(status)) return kNewFilePerms;
  return status.permissions() & fs::perms::mask;
}

// Writes through a fresh temporary and renames it over `target`.
Status ReplaceThroughTemporary(FileSystem& files, const fs::path& target,
                               std::string_view temporaryName, const Producer& produce) {
  const fs::path folder = target.parent_path();
  // A temporary left by an earlier failure, or anything planted under its
  // name, is removed rather than written through.
  const fs::path stale = MatchInFolder(folder, temporaryName);
  PW_TRY(files.remove(stale));
  const fs::path temporary = folder / fs::path(std::string(temporaryName));
  if (stale != temporary) PW_TRY(files.remove(temporary));

  auto created = files.createNew(temporary, PermsOf(target));
  if (!created) return created.takeError();
  std::unique_ptr<OutputFile> out = std::move(created).value();

  auto abandon = [&](Error error) -> Status {
    if (out) (void)out->close();
    (void)files.remove(temporary);
    return error;
  };

  LineWriter writer(*out);
  if (Status produced = produce(writer); !produced) return abandon(produced.takeError());
  if (Status flushed = writer.flush(); !flushed) return abandon(flushed.takeError());
  if (Status synced = out->sync(); !synced) return abandon(synced.takeError());
  Status closed = out->close();
  out.reset();
  if (!closed) return abandon(closed.takeError());
  if (Status replaced = files.replace(temporary, target); !replaced) {
    return abandon(replaced.takeError());
  }
  return files.syncFolder(folder);
}

}  // namespace

Status SafeRewrite(FileSystem& files, const fs::path& target, std::string_view temporary,
                   const Transform& transform, WhenMissing missing) {
  return ReadFile(
      target,
      [&](LineReader& in) {
        return ReplaceThroughTemporary(files, target, temporary, [&](LineWriter& out) -> Status {
          PW_TRY(transform(in, out));
          // A read that failed part-way must not replace the file.
          if (in.failed()) return Fail(target.string() + ": read error");
          return Ok();
        });
      },
      missing);
}

Status WriteWholeFile(FileSystem& files, const fs::path& target, std::string_view temporary,
                      const Producer& produce) {
  return ReplaceThroughTemporary(files, target, temporary, produce);
}

}  // namespace pwedit
