/*
 * Walks the typed words once, left to right, going down the tree of CLI11 commands as they are
 * named, and sorts the words into the program's options and the command's words. SpellOut leads
 * the walk; the helpers look up options from the current command outwards, and Nearest, by edit
 * distance, finds the suggestions for its messages. The walk goes on after an error and keeps the
 * first message, so words and command path come back even then. The tree itself is only read.
 */
#include "cli/typed_line.h"

#include <algorithm>
#include <cctype>

namespace pwedit::cli {

namespace {

// The owner tells the program's options from a command's, which decides the list a word goes to.
// Both pointers are borrowed from the CLI11 tree.
struct FoundOption {
  const CLI::Option* option;
  const CLI::App* owner;
};

// An option word: "-" alone is an argument (a file name such as stdin's).
bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// "--name=value", "-Nvalue": the option's name and the value written with it.
std::pair<std::string, std::optional<std::string>> SplitOptionWord(const std::string& word) {
  if (word.rfind("--", 0) == 0) {
    const std::size_t equals = word.find('=');
    // No value differs from an empty one: "--slot" gives nothing, so the next word is taken, while
    // "--slot=" gives an empty text and takes none.
    if (equals == std::string::npos) return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
  }
  // A short option is one letter, and what follows is its value: "-Cdir" gives "-C" and "dir".
  if (word.size() > 2) return {word.substr(0, 2), word.substr(2)};
  return {word, std::nullopt};
}

// The option `name` of `app` or of a command it belongs to.
std::optional<FoundOption> FindOption(const CLI::App* app, const std::string& name) {
  // The search goes from the command outwards, so a command's own option wins over one of the same
  // name further out, and the program's options are found after a command too.
  for (; app != nullptr; app = app->get_parent()) {
    const CLI::Option* option = app->get_option_no_throw(name);
    if (option != nullptr && option->nonpositional()) return FoundOption{option, app};
  }
  return std::nullopt;
}

// A flag expects no items, so its maximum is 0.
bool TakesValue(const CLI::Option& option) { return option.get_items_expected_max() > 0; }

bool IsHelpOrVersion(const FoundOption& found) {
  return found.option == found.owner->get_help_ptr() || found.option->check_name("--version");
}

const CLI::App* SubcommandNamed(const CLI::App& app, const std::string& name) {
  // The empty filter makes CLI11 return all subcommands defined; without an argument the call
  // returns only those already parsed.
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_name() == name) return sub;
  }
  return nullptr;
}

std::vector<std::string> SubcommandNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : app.get_subcommands({})) names.push_back(sub->get_name());
  return names;
}

std::vector<std::string> OptionNames(const CLI::App* app) {
  std::vector<std::string> names;
  // The same way outwards as in FindOption, so a suggestion is an option that would be accepted
  // here. CLI11 keeps the names without dashes, which are put back.
  for (; app != nullptr; app = app->get_parent()) {
    for (const CLI::Option* option : app->get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
      for (const std::string& name : option->get_snames()) names.push_back("-" + name);
    }
  }
  return names;
}

bool TakesArguments(const CLI::App& app) {
  return !app.get_options([](const CLI::Option* option) { return !option->nonpositional(); })
              .empty();
}

std::string Words(const std::string& command, const std::string& word) {
  return command.empty() ? word : command + " " + word;
}

std::string DidYouMean(const std::optional<std::string>& nearest) {
  return nearest ? "; did you mean \"" + *nearest + "\"?" : "";
}

std::string CommandList(const CLI::App& app) {
  std::string list;
  for (const std::string& name : SubcommandNames(app)) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// Letters compared without regard to case; a swap of two neighbours is one
// edit, as a slip of the fingers is.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  // d[i][j] is the number of edits between the first i letters of a and the first j of b; row 0
  // and column 0 are pure insertions and deletions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // For "lsit" and "list" this applies at i = 3, j = 3: d[1][1] + 1 gives 1, where two
      // replacements would give 2.
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> Nearest(std::string_view word,
                                   const std::vector<std::string>& candidates) {
  std::optional<std::string> best;
  std::size_t bestDistance = 0;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(word, candidate);
    // A different word in the same case counts as a slip only when short
    // words are off by one letter, longer ones by two.
    const std::size_t allowed = std::min(candidate.size(), word.size()) > 4 ? 2 : 1;
    // The shorter word sets the limit: "set" and "reset" are 2 apart with 1 allowed, so nothing is
    // suggested. On a tie the earlier candidate stays.
    if (distance <= allowed && (!best || distance < bestDistance)) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

SpelledLine SpellOut(const CLI::App& root, const std::vector<std::string>& typed) {
  std::vector<std::string> programOptions;
  std::vector<std::string> commandWords;
  const CLI::App* current = &root;
  std::string command;
  std::string error;
  bool optionsEnded = false;
  bool helpAsked = false;
  const auto refuse = [&](std::string message) {
    // The first error is kept, as later ones may only follow from it.
    if (error.empty()) error = std::move(message);
  };

  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::string& word = typed[i];
    if (optionsEnded) {
      commandWords.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      // The "--" is passed on, so that CLI11 ends its options at the same place.
      commandWords.push_back(word);
      continue;
    }
    if (IsOptionWord(word)) {
      auto [name, value] = SplitOptionWord(word);
      const auto found = FindOption(current, name);
      if (!found) {
        // A short option is looked up by its two first letters ("-CDIR"),
        // but named as typed.
        const std::string shown = name.rfind("--", 0) == 0 ? name : word;
        const auto nearest = Nearest(shown, OptionNames(current));
        std::string said = "unknown option \"" + shown + "\"" + DidYouMean(nearest);
        if (!nearest && TakesArguments(*current)) {
          said += "; an argument that begins with \"-\" goes after \"--\"";
        }
        refuse(said);
        commandWords.push_back(word);
        continue;
      }
      std::vector<std::string>& into = found->owner == &root ? programOptions : commandWords;
      // A flag goes on as typed, with a "=value" written to it, and takes no further word.
      if (!TakesValue(*found->option)) {
        helpAsked = helpAsked || IsHelpOrVersion(*found);
        into.push_back(word);
        continue;
      }
      // The value is the rest of the word after "=", empty too, or else
      // the next argument whatever it looks like.
      if (!value && i + 1 < typed.size()) value = typed[++i];
      // Name and value become two words. A value option at the end of the line goes on alone,
      // which leaves the missing value to CLI11.
      into.push_back(name);
      if (value) into.push_back(*value);
      continue;
    }
    if (SubcommandNamed(*current, word) != nullptr) {
      current = SubcommandNamed(*current, word);
      command = Words(command, word);
    } else if (!SubcommandNames(*current).empty() && !TakesArguments(*current)) {
      auto nearest = Nearest(word, SubcommandNames(*current));
      // The suggestion shows the whole path: "roster lst" leads to "roster list".
      if (nearest) nearest = Words(command, *nearest);
      refuse("unknown command \"" + Words(command, word) + "\"" + DidYouMean(nearest));
    }
    commandWords.push_back(word);
  }

  // A request for help or the version needs no subcommand: "roster" alone is refused here, "roster
  // --help" is not.
  if (error.empty() && !helpAsked && current->get_require_subcommand_min() > 0) {
    error = current == &root
                ? "no command given; \"pwedit-cli help\" lists them"
                : "\"" + command + "\" needs one of its commands: " + CommandList(*current);
  }
  // The program's options go in front, so they also stand before a "--" among the command's words:
  // "list --slot 2" becomes "--slot 2 list".
  programOptions.insert(programOptions.end(), commandWords.begin(), commandWords.end());
  return {std::move(programOptions), std::move(command), std::move(error)};
}

}  // namespace pwedit::cli
