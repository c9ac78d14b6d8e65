// header, header set FIELD=VALUE...: the federation settings of the slot,
// as the settings window shows and applies them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/window_runner.h"
#include "federation/fed_settings_editor.h"

namespace pwedit::cli {

namespace {

// One parsed FIELD=VALUE. `value` may be empty: "FIELD=" asks for an empty text.
struct HeaderAssignment {
  FedBox box;
  std::string value;
};

// FIELD and VALUE split at the first "=": a value may hold more of them.
std::optional<HeaderAssignment> ParseHeaderAssignment(const std::string& text) {
  // With "a=b=c" `equals` is 1, the name looked up is "a" and the value is "b=c". When "=" is the
  // last character, substr starts at the end of the text, which is allowed and gives an empty
  // value.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto box = FedBoxByName(std::string_view(text).substr(0, equals));
  if (!box) return std::nullopt;
  return HeaderAssignment{*box, text.substr(equals + 1)};
}

// The validator CLI11 calls for each assignment: an empty result accepts it, any other text is the
// error shown. The missing "=" is tested first, so that the second message can cut the name off
// before it.
std::string CheckHeaderAssignment(const std::string& text) {
  if (text.find('=') == std::string::npos) return "\"" + text + "\" is not FIELD=VALUE";
  if (!ParseHeaderAssignment(text)) {
    return "\"" + text.substr(0, text.find('=')) + "\" is not a field of the header";
  }
  return {};
}

std::string HeaderFieldList() {
  std::string list;
  for (std::string_view name : kFedBoxNames) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Runs `use` on the settings window of the command's slot once it loaded.
template <class Use>
int WithSettings(CommandContext& ctx, Use use) {
  return WithWindow<FedSettingsEditor>(ctx, [&](FedSettingsEditor& editor) {
    PW_CLI_TRY(ctx, editor.LoadFederationSettings());
    return use(editor);
  });
}

// The index is cast straight to FedBox, so kFedBoxNames must list the names in the order of the
// enumerators from 0 up; otherwise values would be printed under the wrong names.
int PrintHeader(CommandContext& ctx, const FedSettingsEditor& editor) {
  std::vector<std::string> boxes;
  for (std::size_t i = 0; i < kFedBoxNames.size(); ++i) {
    boxes.push_back(editor.box(static_cast<FedBox>(i)));
  }
  ctx.show(kFedBoxNames, boxes, {.assignments = true});
  return kExitOk;
}

// Checked while parsing, so every assignment is well formed here.
int SetHeader(CommandContext& ctx, const std::vector<std::string>& assignments) {
  // The window is loaded before anything is typed, so boxes not named keep the loaded text, and it
  // is applied once, after the last assignment. A field given twice is typed twice, in the order
  // given.
  return WithSettings(ctx, [&](FedSettingsEditor& editor) {
    for (const std::string& text : assignments) {
      if (const auto assignment = ParseHeaderAssignment(text))
        editor.TypeBox(assignment->box, assignment->value);
    }
    return ctx.check(editor.ApplyFederationSettings());
  });
}

}  // namespace

void RegisterHeaderCommands(CommandTable& table) {
  CLI::App* header = table.add(
      table.app(), "header",
      "Print the slot's title and its header as \"Fed Edit\" shows them, one FIELD=VALUE a line",
      [](CommandContext& ctx) {
        return WithSettings(ctx,
                            [&](FedSettingsEditor& editor) { return PrintHeader(ctx, editor); });
      });
  auto assignments = std::make_shared<std::vector<std::string>>();
  CLI::App* set =
      table.add(*header, "set",
                "Change the slot's title and header as \"Apply Changes\" of \"Fed "
                "Edit\" does; fields not given keep their values",
                [assignments](CommandContext& ctx) { return SetHeader(ctx, *assignments); });
  set->add_option("FIELD=VALUE", *assignments, "A field and its new text, written as given")
      ->required()
      ->check(CLI::Validator(CheckHeaderAssignment, ""));
  // Built from the names PrintHeader prints, so the help lists the same fields.
  set->footer("Fields: " + HeaderFieldList() + ".");
}

}  // namespace pwedit::cli
