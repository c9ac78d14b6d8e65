#pragma once
// The NAME argument of the commands that take a wrestler's, a manager's or
// an alter ego's name. A name is passed on byte for byte: blanks, commas,
// quotes and bytes above 127 included. Names are matched exactly, letter
// case included; a name not found says which one differs only in case.

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "gamedata/paths.h"

namespace pwedit::cli {

// How to give a name that looks like an option; shown in every such
// command's help.
inline constexpr const char* kNameFooter =
    "A NAME that begins with \"-\" goes after \"--\", for example: roster show -- \"-Dash\"";

// Adds the required positional NAME to `command`, storing it in `name`.
inline CLI::Option* AddNameArgument(CLI::App& command, std::string& name,
                                    const std::string& description) {
  command.footer(kNameFooter);
  return command.add_option("NAME", name, description)->required();
}

// Hands each name of a list to `see`.
using NameVisit = std::function<void(const std::function<void(const std::string&)>& see)>;

// The first name of `names` that differs from `name` only in letter case,
// when `name` itself is not among them.
inline std::optional<std::string> CaseTwin(const std::string& name, const NameVisit& names) {
  std::optional<std::string> twin;
  bool itself = false;
  names([&](const std::string& candidate) {
    itself = itself || candidate == name;
    if (!twin && SameNameIgnoringCase(candidate, name)) twin = candidate;
  });
  return itself ? std::nullopt : twin;
}
inline std::optional<std::string> CaseTwin(const std::string& name,
                                           const std::vector<std::string>& names) {
  return CaseTwin(name, [&](const auto& see) {
    for (const std::string& candidate : names) see(candidate);
  });
}

// What a "not found" adds when a name differs from the one given only in
// letter case; nothing otherwise.
inline std::string CaseHint(const std::optional<std::string>& twin) {
  if (!twin) return {};
  return "; names are matched exactly, letter case included: \"" + *twin + "\" is there";
}

// On a terminal that gives its text in UTF-8 (Linux in a UTF-8 locale) a
// name with accents comes as UTF-8, while the files hold Windows-1252. The
// command's NAME (or KEY) given so is taken as the stored name whose
// characters it spells, where no stored name has the bytes as given: those
// still match first. The names looked at are the slot's four federations,
// its managers and alterego.dat, read only for such a name.
void TakeNamesAsStored(const CommandContext& ctx, CLI::App& command);

// Hands `see` the name of every wrestler of the command's slot's roster;
// a roster that cannot be read hands none (the command itself says why).
void VisitRosterNames(const CommandContext& ctx,
                      const std::function<void(const std::string&)>& see);

// The wrestler of the command's slot whose name differs from `name` only in
// letter case: a read of the roster made only when a name was not found.
std::optional<std::string> RosterCaseTwin(const CommandContext& ctx, const std::string& name);
// "no wrestler named "NAME" in the roster", with that name.
std::string NotInRoster(const CommandContext& ctx, const std::string& name);

}  // namespace pwedit::cli
