#include "cli/program.h"

#include <sstream>

#include "cli/commands.h"
#include "cli/decimal_number.h"
#include "cli/typed_line.h"

namespace pwedit::cli {

namespace {

// A command line that does not parse: what is wrong, the usage of the
// command as far as it was given, and where to read more.
int UsageError(std::ostream& err, const CLI::App& root, const std::string& message,
               const std::string& command) {
  const CLI::App* app = &root;
  std::string name = "pwedit-cli";
  std::istringstream words(command);
  for (std::string word; words >> word;) {
    for (const CLI::App* sub : app->get_subcommands({})) {
      if (sub->get_name() == word) app = sub;
    }
    name += " " + word;
  }
  err << "pwedit-cli: " << message << '\n'
      << CLI::Formatter().make_usage(app, name) << "See \"pwedit-cli help"
      << (command.empty() ? "" : " " + command) << "\".\n";
  return kExitUsage;
}

}  // namespace

Program::Program()
    : app_("Edits the saved games of Promotion Wars from the command line.", "pwedit-cli"),
      table_(app_) {
  app_.require_subcommand(1);
  app_.fallthrough(false);
  // The same command line on every system: on Windows CLI11 would take a
  // folder such as /games/pw for an option.
  app_.allow_windows_style_options(false);
  app_.set_version_flag("--version", std::string("pwedit-cli ") + PWEDIT_VERSION,
                        "Print the version of pwedit-cli");
  app_.add_option("-C", folder_,
                  "Run as if started in DIR: options.dat, alterego.dat and every relative "
                  "path of the command are taken from there")
      ->option_text("DIR");
  app_.add_option("--slot", slot_, "Save slot 1 to 4 (default 1)")
      ->transform(DecimalNumber())
      ->check(CLI::Range(1, 4))
      ->option_text("N");
  app_.add_flag("--json", json_,
                "Print what the command lists or shows as one JSON document: field names of the "
                "record layout, values as strings in UTF-8 (see pwedit-cli(1))");
  for (RegisterCommands registerGroup : kCommandGroups) registerGroup(table_);
  // After the commands, which would take it for their own.
  app_.footer(
      "The options above may stand before or after the command. \"--opt=VALUE\" and \"--opt "
      "VALUE\" are the same (\"--opt=\" gives an empty value); \"--\" ends the options.");
}

std::optional<int> Program::parse(const std::vector<std::string>& typed, std::ostream& out,
                                  std::ostream& err) {
  const SpelledLine line = SpellOut(app_, typed);
  if (!line.error.empty()) return UsageError(err, app_, line.error, line.command);
  std::vector<const char*> argv{"pwedit-cli"};
  for (const std::string& arg : line.args) argv.push_back(arg.c_str());
  try {
    app_.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::Success& asked) {
    return app_.exit(asked, out, err) == 0 ? kExitOk : kExitUsage;
  } catch (const CLI::ParseError& error) {
    return UsageError(err, app_, error.what(), line.command);
  }
  if (command() == nullptr) return UsageError(err, app_, "no command given", line.command);
  return std::nullopt;
}

}  // namespace pwedit::cli
