#pragma once
// What a window's logic asks of the program after an event. Every operation
// of every window returns one Outcome: whether it failed (and why), what the
// player should be told, and the steps the program takes next. The window
// manager applies the steps in one place; the command line and the tests
// read them, and answer questions and file choices themselves.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/record_to_show.h"
#include "framework/window_kind.h"
#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit {

class Outcome;

// What a window is opened with, beyond the main window's slot.
struct WindowArgs {
  std::optional<SlotId> slot;  // a slot the opener hands on (not the main window's)
  std::string name;            // a wrestler's name
  std::string path;            // a file
  bool operator==(const WindowArgs&) const = default;
};

// Close these windows where they are open.
struct CloseWindows {
  std::vector<WindowKind> kinds;
};
// Close the window whose event this was.
struct CloseThisWindow {};
// Load the main window again: slot 1, the slot windows closed.
struct ReloadMainWindow {};
// Bring the window whose event this was to the front (after a reload).
struct ShowThisWindow {};
// Open the window of `kind` with `args`, or bring it to the front as it is
// (an open window keeps what it shows; the new arguments are not given).
struct OpenWindow {
  WindowKind kind;
  WindowArgs args;
};
// A yes/no question; the answer is handed to `answer`, whose outcome is
// applied in turn. Its title and question are text of the game's files
// (a feud's caption), in the files' bytes.
struct AskYesNo {
  std::string title;
  std::string question;
  std::function<Outcome(bool yes)> answer;
};
// A question with several answers ("Overwrite", "Reload", "Cancel"); the
// place of the answer given is handed to `answer`. The last answer is the
// one Esc and closing the question give. Title and question are file bytes,
// as for AskYesNo.
struct AskChoice {
  std::string title;
  std::string question;
  std::vector<std::string> answers;
  std::function<Outcome(std::size_t answer)> answer;
};
// An open-file dialog (a save dialog with `save`); the full path chosen, or nothing when cancelled,
// is handed to `chosen`. The working folder does not move. Its title and filter are the program's
// own text, in UTF-8 like every message.
struct ChooseFile {
  std::string title;
  std::string filter;  // such as "Wrestler files (*.pwe)"
  std::function<Outcome(std::optional<std::string> path)> chosen;
  std::string control;  // the dialog's name on the window's form, such as "CommonDialog1"
  bool save = false;    // a file to write, which need not be there yet
};
// A value for the window of `to` (a name the name-conflict dialog chose).
// A value that belongs to a slot (a wrestler added to its roster) is taken
// only by a window that works on that slot: the window that asked may have
// been closed and opened again on another one.
struct HandBack {
  WindowKind to;
  std::string value;
  std::optional<SlotId> slot;
};

// Open the window of `kind` on `slot` with `record` selected, or have the
// open window select it. A window open on another slot is closed first
// (asking about its edits) and opened on this one.
struct ShowRecord {
  WindowKind kind;
  RecordToShow record;
  SlotId slot;
};

using Step = std::variant<CloseWindows, CloseThisWindow, ReloadMainWindow, ShowThisWindow,
                          OpenWindow, AskYesNo, ChooseFile, HandBack, AskChoice, ShowRecord>;

class [[nodiscard]] Outcome {
 public:
  // Done, with nothing further to do.
  Outcome() = default;
  // Done or failed as `status` says; a failure is the event's message.
  Outcome(Status status) : status_(std::move(status)) {}
  Outcome(Error error) : status_(std::move(error)) {}

  // Adds a step, taken after those before it.
  Outcome& then(Step step) & {
    steps_.push_back(std::move(step));
    return *this;
  }
  Outcome&& then(Step step) && { return std::move(then(std::move(step))); }

  // A message for the player that is no failure: the event was done, but
  // something is amiss (a file that ends inside a record).
  Outcome& warn(std::string warning) & {
    warning_ = std::move(warning);
    return *this;
  }
  Outcome&& warn(std::string warning) && { return std::move(warn(std::move(warning))); }

  // What the event did, for the player, where nothing failed and nothing
  // is amiss: the file an export went to.
  Outcome& tell(std::string note) & {
    note_ = std::move(note);
    return *this;
  }
  Outcome&& tell(std::string note) && { return std::move(tell(std::move(note))); }

  // The files the event changed are files of records that all kept their
  // names, in the same order (an apply that renamed no one): a window
  // showing no more of them than the names need not read them again.
  Outcome& keepsNames() & {
    namesKept_ = true;
    return *this;
  }
  Outcome&& keepsNames() && { return std::move(keepsNames()); }

  bool ok() const { return status_.ok(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return status_; }
  const std::vector<Step>& steps() const { return steps_; }
  const std::string& warning() const { return warning_; }
  const std::string& note() const { return note_; }
  bool namesKept() const { return namesKept_; }

  // What the window's message line says after the event: the failure, else
  // the warning, else what the event did, else nothing.
  std::string message() const {
    if (!ok()) return status_.error();
    return warning_.empty() ? note_ : warning_;
  }

  // The first step of type S, or nullptr.
  template <class S>
  const S* find() const {
    for (const Step& step : steps_) {
      if (const S* found = std::get_if<S>(&step)) return found;
    }
    return nullptr;
  }
  template <class S>
  bool has() const {
    return find<S>() != nullptr;
  }

 private:
  Status status_;
  std::vector<Step> steps_;
  std::string warning_;
  std::string note_;
  bool namesKept_ = false;
};

// A check of a file that found it damaged is a warning, not a failure of
// the event: the window shows what it could read and stays usable.
inline Outcome WarnOfDamage(const Status& check) {
  return check.ok() ? Outcome() : Outcome().warn(check.error());
}

// What a window shows afresh once its change is on disk: a reading that
// fails then is a warning, never a failure, so that the player does not
// make the change twice.
inline Outcome ShownAfterSaving(Outcome shown) {
  if (shown.ok()) return shown;
  return Outcome().warn("The change is saved, but it could not be shown afresh: " +
                        shown.status().error());
}

}  // namespace pwedit
