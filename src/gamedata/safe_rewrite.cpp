#include "gamedata/safe_rewrite.h"

#include <exception>
#include <optional>
#include <system_error>

#include "gamedata/change.h"

namespace pwedit {

namespace {

// The player knows the target, not its temporary: a failure on the
// temporary is said for the target, with the temporary's as the cause.
Error NotSaved(const fs::path& target, const Error& cause) {
  return Fail(PathBytes(target) + ": cannot be saved: " + cause.message);
}

// Refuses a target that the player or the game marked read-only: the rename
// would replace it all the same.
Status RefuseReadOnly(FileSystem& files, const fs::path& target) {
  PW_ASSIGN(const bool readOnly, files.isReadOnly(target));
  if (readOnly) return Fail(PathBytes(target) + ": cannot be saved: the file is read-only");
  return Ok();
}

// A temporary left by an earlier failure, or a link planted under its name,
// is removed rather than written through: no other change is running, so it
// is nobody's. Only the exact name: "Temp" beside "temp" is another file
// where names tell case apart. A folder or anything else that is no file is
// no leftover, and stays.
Status ClearLeftover(FileSystem& files, const fs::path& target, const fs::path& temporary) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(temporary, ec).type();
  if (type == fs::file_type::not_found) return Ok();
  if (type == fs::file_type::directory) {
    return NotSaved(target, Fail(temporary.string() +
                                 ": is a folder where the temporary goes; it is left as it is"));
  }
  if (type != fs::file_type::regular && type != fs::file_type::symlink) {
    return NotSaved(target, Fail(temporary.string() +
                                 ": is no file, where the temporary goes; it is left as it is"));
  }
  if (Status cleared = files.remove(temporary); !cleared) {
    return NotSaved(target, cleared.takeError());
  }
  return Ok();
}

// Writes the whole new content to a fresh temporary beside `target` and
// closes it. On failure nothing is left behind.
Result<fs::path> WriteTemporary(FileSystem& files, const fs::path& target,
                                std::string_view temporaryName, const Producer& produce) {
  PW_TRY(RefuseReadOnly(files, target));
  // The new file keeps the old one's permissions and owner; one whose mode
  // cannot be read is not replaced by a file of other permissions.
  PW_ASSIGN(const std::optional<FileMode> mode, files.modeOf(target));
  const fs::path temporary = target.parent_path() / PathFromBytes(temporaryName);
  PW_TRY(ClearLeftover(files, target, temporary));

  auto created = files.createNew(temporary, mode.value_or(FileMode()));
  if (!created) return NotSaved(target, created.takeError());
  std::unique_ptr<OutputFile> out = std::move(created).value();

  auto abandon = [&](Error error) -> Error {
    if (out) (void)out->close();
    (void)files.remove(temporary);
    return error;
  };

  LineWriter writer(*out);
  // The content's own refusals name the target already.
  Status produced;
  try {
    produced = produce(writer);
  } catch (const std::exception& error) {
    produced = NotSaved(target, Fail(error.what()));
  }
  if (!produced) return abandon(produced.takeError());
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
    return LinesRead(target, in);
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
