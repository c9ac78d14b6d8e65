// help [COMMAND...]: the help of pwedit-cli or of one of its commands, the
// same text as "COMMAND --help".

#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/typed_line.h"

namespace pwedit::cli {

namespace {

const CLI::App* SubcommandNamed(const CLI::App& app, const std::string& name) {
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (sub->get_name() == name) return sub;
  }
  return nullptr;
}

int PrintHelp(CommandContext& ctx, const CLI::App& root, const std::vector<std::string>& words) {
  // CLI11 names a command by its parents' names before its own.
  std::string parents;
  const CLI::App* shown = &root;
  for (const std::string& word : words) {
    parents = parents.empty() ? "pwedit-cli" : parents + " " + shown->get_name();
    const CLI::App* sub = SubcommandNamed(*shown, word);
    if (sub == nullptr) {
      std::vector<std::string> names;
      for (const CLI::App* candidate : shown->get_subcommands({}))
        names.push_back(candidate->get_name());
      const std::string above = shown == &root ? "" : parents.substr(parents.find(' ') + 1) + " ";
      ctx.err << "pwedit-cli: unknown command \"" << above << word << "\"";
      if (const auto nearest = Nearest(word, names)) {
        ctx.err << "; did you mean \"" << above << *nearest << "\"?";
      }
      ctx.err << "\nSee \"pwedit-cli help\".\n";
      return kExitUsage;
    }
    shown = sub;
  }
  // The root's own help would follow the command parsed, "help" itself.
  ctx.out << (shown == &root
                  ? root.get_formatter()->make_help(&root, "pwedit-cli", CLI::AppFormatMode::Normal)
                  : shown->help(parents));
  return kExitOk;
}

}  // namespace

void RegisterHelpCommands(CommandTable& table) {
  auto words = std::make_shared<std::vector<std::string>>();
  const CLI::App* root = &table.app();
  CLI::App* help = table.add(
      table.app(), "help", "Print the help of pwedit-cli, or of COMMAND (\"help roster list\")",
      [words, root](CommandContext& ctx) { return PrintHelp(ctx, *root, *words); }, Needs::Nothing);
  help->add_option("COMMAND", *words, "A command and its subcommands");
}

}  // namespace pwedit::cli
