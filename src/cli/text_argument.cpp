#include "cli/text_argument.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/codepage.h"

namespace pwedit::cli {

namespace {

// The options whose text lands in a file, by the name every command gives
// them. A path (FILE, DIR, FOLDER, --file, -C) is not among them: the system
// spells it, in UTF-8 on such a terminal. Nor is managers set's SEX, which
// only chooses between two words and is never written.
constexpr const char* kTextOptions[] = {"FIELD=VALUE",  "FILTER",  "EGO",     "--as",
                                        "NEW",          "HOLDER",  "--title", "--text",
                                        "--background", "--border"};

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The game's bytes for a word typed in UTF-8; nothing where the word stays
// as given (ASCII alone, or bytes that are not UTF-8).
Result<std::optional<std::string>> BytesOfTyped(const CLI::Option& option,
                                                const std::string& word) {
  if (IsAscii(word) || !IsUtf8(word)) return std::optional<std::string>();
  Result<std::string> bytes = Utf8ToBytes(word);
  if (!bytes) return Fail(option.get_name() + " \"" + word + "\": " + bytes.error());
  return std::optional<std::string>(std::move(*bytes));
}

}  // namespace

Status TakeTextsAsBytes(CLI::App& command) {
  // Every word is turned before any option takes its new value, so that a
  // refusal leaves them all as given.
  std::vector<std::pair<CLI::Option*, std::vector<std::string>>> turned;
  for (const char* name : kTextOptions) {
    CLI::Option* option = command.get_option_no_throw(name);
    if (option == nullptr || option->count() == 0) continue;
    std::vector<std::string> words = option->results();
    bool changed = false;
    for (std::string& word : words) {
      PW_ASSIGN(const std::optional<std::string> bytes, BytesOfTyped(*option, word));
      if (!bytes) continue;
      word = *bytes;
      changed = true;
    }
    if (changed) turned.emplace_back(option, std::move(words));
  }
  for (auto& [option, words] : turned) {
    option->clear();
    for (std::string& word : words) option->add_result(std::move(word));
    option->run_callback();
  }
  return {};
}

}  // namespace pwedit::cli
