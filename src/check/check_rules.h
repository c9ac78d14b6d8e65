#pragma once
// The rules a check of a save holds its files to: each with the id a
// player names it by, how grave a finding is, and whether the program can
// mend it without guessing.

#include <optional>
#include <string_view>
#include <vector>

namespace pwedit {

// error: the game or the editor will misread it; warning: it will be read,
// but not as the player likely meant; note: worth knowing, read correctly.
enum class Severity { Error, Warning, Note };
std::string_view SeverityWord(Severity severity);

// clang-format off
enum class Rule {
  FedTwice, NameTwice, HolderMissing, TagChampionMissing, ManagerMissing, AlterEgoOrphan,
  AlterEgoTwice, ChoiceCode, ChoiceValue, NotANumber, FeudLevel, FeudMark, HeaderNumber,
  HeaderChoice, FedKey, BackgroundMissing, CutRecord, RosterHeader, ShortSavedGame, SlotTitles, LineEnds,
  ManagersStep,
};
// clang-format on

struct RuleInfo {
  Rule rule;
  std::string_view id;  // "holder-missing"
  Severity severity;
  std::string_view summary;  // what the rule finds, for the help
  // The program mends a finding of it by itself (some findings of the rule
  // may still need the player: a wrestler in two federations).
  bool safeFix;
};

// Every rule, in the order findings are listed within a file.
const std::vector<RuleInfo>& Rules();
const RuleInfo& InfoOf(Rule rule);
std::optional<Rule> RuleById(std::string_view id);

}  // namespace pwedit
