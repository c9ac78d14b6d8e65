#include "gamedata/safe_rewrite.h"

#include "gamedata/change.h"

#include <optional>
#include <system_error>

namespace pwedit {

namespace {

constexpr fs::perms kNewFilePerms =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

fs::perms PermsOf(const fs::path& target) {
  std::error_code ec;
  const fs::file_status status = fs::status(target, ec);
  if (ec || !fs::exists(status)) return kNewFilePerms;
  return status.permissions() & fs::perms::mask;
}

// The player knows the target, not its temporary: a failure on the
// temporary is said for the target, with the temporary's as the cause.
Error NotSaved(const fs::path& target, const Error& cause) {
  return Fail(target.string() + ": cannot be saved: " + cause.message);
}

// Refuses a target that the player or the game marked read-only: the rename
// would replace it all the same.
Status RefuseReadOnly(FileSystem& files, const fs::path& target) {
  PW_ASSIGN(const bool readOnly, files.isReadOnly(target));
  if (readOnly) return Fail(target.string() + ": cannot be saved: the file is read-only");
  return Ok();
}

// Writes the whole new content to a fresh temporary beside `target` and
// closes it. On failure nothing is left behind.
Result<fs::path> WriteTemporary(FileSystem& files, const fs::path& target,
                                std::string_view temporaryName, const Producer& produce) {
  PW_TRY(RefuseReadOnly(files, target));
  const fs::path folder = target.parent_path();
  // A temporary left by an earlier failure (in any letter case), or anything
  // planted under its name, is removed rather than written through.
  if (Status cleared = files.remove(MatchInFolder(folder, temporaryName)); !cleared) {
    return NotSaved(target, cleared.takeError());
  }
  const fs::path temporary = folder / fs::path(std::string(temporaryName));

  auto created = files.createNew(temporary, PermsOf(target));
  if (!created) return NotSaved(target, created.takeError());
  std::unique_ptr<OutputFile> out = std::move(created).value();

  auto abandon = [&](Error error) -> Error {
    if (out) (void)out->close();
    (void)files.remove(temporary);
    return error;
  };

  LineWriter writer(*out);
  // The content's own refusals name the target already.
  if (Status produced = produce(writer); !produced) return abandon(produced.takeError());
  if (Status flushed = writer.flush(); !flushed) {
    return abandon(NotSaved(target, flushed.takeError()));
  }
  if (Status synced = out->sync(); !synced) return abandon(NotSaved(target, synced.takeError()));
  Status closed = out->close();
  out.reset();
  if (!closed) return abandon(NotSaved(target, closed.takeError()));
  return temporary;
}

// Puts the closed temporary in the target's place in one rename.
Status Commit(FileSystem& files, const fs::path& temporary, const fs::path& target) {
  if (Status replaced = files.replace(temporary, target); !replaced) {
    (void)files.remove(temporary);
    return replaced;
  }
  // The new content is in place. A folder that cannot be flushed only makes
  // the rename less sure to survive a power cut; reporting a failed change
  // now would invite the user to make it twice.
  (void)files.syncFolder(target.parent_path());
  return Ok();
}

// The transform over `in`, refusing when reading failed part-way: a
// shortened copy must never replace the file.
Producer Transforming(const fs::path& target, LineReader& in, const Transform& transform) {
  return [&target, &in, &transform](LineWriter& out) -> Status {
    PW_TRY(transform(in, out));
    if (in.failed()) return Fail(target.string() + ": read error");
    return Ok();
  };
}

}  // namespace

Status SafeRewrite(FileSystem& files, const fs::path& target, std::string_view temporary,
                   const Transform& transform, WhenMissing missing) {
  // The read and the write are one change of the target's folder, whatever
  // else holds a Change.
  PW_ASSIGN(const Change change, LockFolderForChange(target.parent_path()));
  std::optional<fs::path> written;
  // The target is closed again when ReadFile returns, before the rename:
  // some systems refuse to replace a file that is still open.
  const Status read = ReadFile(
      files, target,
      [&](LineReader& in) -> Status {
        PW_ASSIGN(written,
                  WriteTemporary(files, target, temporary, Transforming(target, in, transform)));
        return Ok();
      },
      missing);
  if (!read) {
    if (written) (void)files.remove(*written);
    return read;
  }
  if (!written) return Ok();  // a missing target that is left alone
  return Commit(files, *written, target);
}

Status WriteWholeFile(FileSystem& files, const fs::path& target, std::string_view temporary,
                      const Producer& produce) {
  PW_ASSIGN(const Change change, LockFolderForChange(target.parent_path()));
  PW_ASSIGN(const fs::path written, WriteTemporary(files, target, temporary, produce));
  return Commit(files, written, target);
}

}  // namespace pwedit
