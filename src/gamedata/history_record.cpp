/*
 * Turns history entries and the versions noted after a change into lines of text, and reads them
 * back. EntryText pairs with ParseEntry and AfterText with ParseAfter, and both pairs share
 * PutVersion and GetVersion for their "file" lines, so a change of format must be made on both
 * sides. The parsers give nothing unless the closing line is there and last. KeptUnchanged and
 * SmallFile serve the code that compares and loads such records.
 */
#include "gamedata/history_record.h"

#include <memory>
#include <sstream>

namespace pwedit {

namespace {

constexpr std::string_view kFirstLine = "pwedit history 1";
constexpr std::string_view kEnd = "end";
// SmallFile stops here without an error; a longer record loses its closing line and so does not
// parse.
constexpr std::size_t kMostBytes = 64 * 1024;

// These words are stored on disk: changing one makes ParseEntry refuse the records that already
// use it.
std::string_view KindWord(EntryKind kind) {
  switch (kind) {
    case EntryKind::Undo:
      return "undo";
    case EntryKind::Redo:
      return "redo";
    case EntryKind::Restore:
      return "restore";
    case EntryKind::Change:
      break;
  }
  return "change";
}

// Goes through KindWord so that writing and reading cannot disagree. A new kind must join this
// list too, or its records will not parse.
std::optional<EntryKind> KindOf(std::string_view word) {
  for (EntryKind kind : {EntryKind::Change, EntryKind::Undo, EntryKind::Redo, EntryKind::Restore}) {
    if (KindWord(kind) == word) return kind;
  }
  return std::nullopt;
}

// A value kept on one line: line ends become blanks.
std::string OneLine(std::string text) {
  // A line end inside a label would otherwise start a line that ParseEntry refuses or takes for
  // another field.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// The name comes last because it may hold blanks; the four numbers before it cannot. A line reads
// like "file 120 99 7 3 options.dat".
void PutVersion(std::ostringstream& text, const FileVersion& v, const std::string& stored) {
  text << "file " << v.size << ' ' << v.modified << ' ' << v.number << ' ' << v.device << ' '
       << stored << '\n';
}

// Takes exactly one blank after the numbers, and all that follows is the name; an empty name
// fails.
bool GetVersion(std::istringstream& rest, FileVersion& version, std::string& stored) {
  return static_cast<bool>(rest >> version.size >> version.modified >> version.number >>
                           version.device) &&
         rest.get() == ' ' && std::getline(rest, stored) && !stored.empty();
}

}  // namespace

std::string EntryText(const HistoryEntry& entry) {
  std::ostringstream text;
  text << kFirstLine << '\n'
       << "slot " << entry.slot.number() << '\n'
       << "time " << OneLine(entry.time) << '\n'
       << "kind " << KindWord(entry.label.kind) << '\n'
       << "of " << entry.label.of << '\n'
       << "what " << OneLine(entry.label.what) << '\n'
       << "change " << OneLine(entry.label.change) << '\n'
       << "taken " << entry.taken << '\n';
  // Left out when empty, and ParseEntry then keeps the field's default.
  if (!entry.label.meant.empty()) text << "meant " << OneLine(entry.label.meant) << '\n';
  for (const auto& [stored, version] : entry.versions) PutVersion(text, version, stored);
  for (const std::string& stored : entry.held) text << "held " << stored << '\n';
  for (const std::string& stored : entry.absent) text << "absent " << stored << '\n';
  text << kEnd << '\n';
  return text.str();
}

// Fields may come in any order, and one that is missing keeps its default; an unknown word refuses
// the whole record.
std::optional<HistoryEntry> ParseEntry(std::string_view bytes) {
  std::istringstream lines{std::string(bytes)};
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
  HistoryEntry entry;
  bool ended = false;
  while (std::getline(lines, line)) {
    // Even an empty line after the closing one refuses the record.
    if (ended) return std::nullopt;
    if (line == kEnd) {
      ended = true;
      continue;
    }
    const std::size_t blank = line.find(' ');
    // An empty value still has its blank, as in "what " with nothing after it.
    if (blank == std::string::npos) return std::nullopt;
    const std::string word = line.substr(0, blank);
    const std::string value = line.substr(blank + 1);
    std::istringstream rest(value);
    if (word == "slot") {
      int number = 0;
      const auto slot = (rest >> number) ? SlotId::FromNumber(number) : std::nullopt;
      if (!slot) return std::nullopt;
      entry.slot = *slot;
    } else if (word == "time") {
      entry.time = value;
    } else if (word == "kind") {
      const auto kind = KindOf(value);
      if (!kind) return std::nullopt;
      entry.label.kind = *kind;
    } else if (word == "of") {
      if (!(rest >> entry.label.of)) return std::nullopt;
    } else if (word == "what") {
      entry.label.what = value;
    } else if (word == "change") {
      entry.label.change = value;
    } else if (word == "meant") {
      entry.label.meant = value;
    } else if (word == "taken") {
      if (!(rest >> entry.taken)) return std::nullopt;
    } else if (word == "file") {
      FileVersion version;
      std::string stored;
      std::istringstream all(value);
      if (!GetVersion(all, version, stored)) return std::nullopt;
      entry.versions[stored] = version;
    } else if (word == "absent") {
      if (value.empty()) return std::nullopt;
      entry.absent.insert(value);
    } else if (word == "held") {
      if (value.empty()) return std::nullopt;
      entry.held.insert(value);
    } else {
      return std::nullopt;
    }
  }
  if (!ended || !lines.eof()) return std::nullopt;
  return entry;
}

std::string AfterText(const std::map<std::string, FileVersion>& versions) {
  std::ostringstream text;
  for (const auto& [stored, version] : versions) PutVersion(text, version, stored);
  text << kEnd << '\n';
  return text.str();
}

std::optional<std::map<std::string, FileVersion>> ParseAfter(std::string_view bytes) {
  std::istringstream lines{std::string(bytes)};
  std::map<std::string, FileVersion> versions;
  std::string line;
  while (std::getline(lines, line)) {
    if (line == kEnd) {
      // The closing line must end the text; anything after it refuses the whole.
      return lines.peek() == EOF ? std::optional(versions) : std::nullopt;
    }
    if (line.rfind("file ", 0) != 0) return std::nullopt;
    std::istringstream rest(line.substr(5));
    FileVersion version;
    std::string stored;
    if (!GetVersion(rest, version, stored)) return std::nullopt;
    versions[stored] = version;
  }
  return std::nullopt;
}

// With a matching version, a file written three seconds before the entry was taken is told
// unchanged, one written a second before is not. A missing file, or one the entry has no version
// of, is never told unchanged.
bool KeptUnchanged(const HistoryEntry& entry, const std::string& stored,
                   const std::optional<FileVersion>& version) {
  const auto known = entry.versions.find(stored);
  if (!version || known == entry.versions.end() || known->second != *version) return false;
  // In unsigned ticks, so that no time read from a record overflows.
  return version->modified < entry.taken &&
         static_cast<std::uint64_t>(entry.taken) - static_cast<std::uint64_t>(version->modified) >=
             static_cast<std::uint64_t>(kTrustedAfter);
}

// An empty file gives an empty string, a missing one gives nothing.
Result<std::optional<std::string>> SmallFile(FileSystem& files, const fs::path& path) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openUnlinked(path));
  if (!in) return std::optional<std::string>();
  std::string bytes(kMostBytes, '\0');
  std::size_t got = 0;
  // A read may return less than was asked for, so it goes on until the buffer is full or a read
  // gives 0.
  while (got < bytes.size()) {
    PW_ASSIGN(const std::size_t n, in->read(bytes.data() + got, bytes.size() - got));
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return std::optional<std::string>(std::move(bytes));
}

}  // namespace pwedit
