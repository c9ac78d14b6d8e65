#pragma once
// A record a window shows can change on disk while the window is open (by
// another window, the game, a text editor). The window's apply then asks
// before it writes over the newer record, and a refresh never replaces
// boxes the user typed into: it keeps them and says the record changed.
// ShownRecord holds what the boxes were filled from; the words are shared.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/outcome.h"

namespace pwedit {

inline constexpr std::string_view kChangedElsewhereTitle = "Changed elsewhere";

// How a window names what its boxes show, for its questions and messages.
struct ShownWords {
  std::string subject;     // with its verb: "The feuds were", "Al was"
  std::string object;      // what the boxes showed: "them", "this manager"
  std::string_view apply;  // the apply button's caption
};

// "<subject> changed elsewhere since the boxes showed <object>. Overwrite,
// reload or cancel?": Overwrite runs `overwrite`, Reload runs `reload`,
// Cancel keeps the boxes as they are.
Outcome AskOverwriteOrReload(const ShownWords& words, const std::function<Outcome()>& overwrite,
                             const std::function<Outcome()>& reload);

// What a refresh says when it kept the boxes over a record changed
// elsewhere.
Outcome SayChangedElsewhere(const ShownWords& words);

// The record the boxes were filled from, and the boxes as they showed it.
template <class Record, class Boxes>
class ShownRecord {
 public:
  void show(Record record, Boxes boxes) {
    record_ = std::move(record);
    boxes_ = std::move(boxes);
  }
  // The boxes show no record (nothing selected yet, or a read that failed).
  void forget() { record_.reset(); }
  bool shown() const { return record_.has_value(); }
  // Boxes typed before any record is shown are no edits of one.
  bool edited(const Boxes& boxes) const { return record_ && boxes != boxes_; }
  // The boxes as the record was shown, which a discard puts back.
  const Boxes& boxes() const { return boxes_; }

  // The apply: `write` at once when `onDisk` is the record shown (or none
  // was shown), else the question of AskOverwriteOrReload.
  Outcome applyOver(const Record& onDisk, const ShownWords& words,
                    const std::function<Outcome()>& write,
                    const std::function<Outcome()>& reload) const {
    if (!changed(onDisk)) return write();
    return AskOverwriteOrReload(words, write, reload);
  }
  // The refresh of boxes holding edits: they stay, and a record changed on
  // disk is said.
  Outcome keepEdits(const Record& onDisk, const ShownWords& words) const {
    return changed(onDisk) ? SayChangedElsewhere(words) : Outcome();
  }

 private:
  bool changed(const Record& onDisk) const { return record_ && onDisk != *record_; }

  std::optional<Record> record_;
  Boxes boxes_{};
};

}  // namespace pwedit
