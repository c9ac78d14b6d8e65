// titles, titles set N HOLDER: the five title holders of the slot, as the
// titles window shows and applies them.

#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/decimal_number.h"
#include "cli/window_runner.h"
#include "federation/titles_editor.h"

namespace pwedit::cli {

namespace {

// Runs `use` on the titles window of the command's slot once it loaded the
// holders. The roster's names, which only the boxes' choices show, are not
// read: a roster that cannot be read leaves the window able to apply, as on
// the desktop; holders that cannot be read do not.
template <class Use>
int WithTitles(CommandContext& ctx, Use use) {
  return WithWindow<TitlesEditor>(ctx, [&](TitlesEditor& editor) {
    const Outcome loaded = editor.LoadHolders();
    if (!loaded && !editor.holdersRead()) return ctx.fail(loaded.message());
    ctx.warn(loaded.message());
    return use(editor);
  });
}

struct SetTitleArguments {
  int title = 1;
  std::string holder;
};

}  // namespace

void RegisterTitleCommands(CommandTable& table) {
  CLI::App* titles =
      table.add(table.app(), "titles",
                "Print the five titles, one CAPTION<TAB>HOLDER a line (no caption for a federation "
                "other than WWF and WCW)",
                [](CommandContext& ctx) {
                  return WithTitles(ctx, [&](TitlesEditor& editor) {
                    return ctx.listed({{{"caption"}, {"holder"}}}, [&](Listing& listing) {
                      for (int title = 0; title < kTitleCount; ++title) {
                        const auto index = static_cast<std::size_t>(title);
                        listing.row({editor.captions()[index], editor.holders()[index]});
                      }
                      return kExitOk;
                    });
                  });
                });
  auto args = std::make_shared<SetTitleArguments>();
  CLI::App* set = table.add(*titles, "set",
                            "Give title N its HOLDER as the titles window's box and \"Apply "
                            "Changes\" do: any text, such as \"Vacant\" or a wrestler's name",
                            [args](CommandContext& ctx) {
                              return WithTitles(ctx, [&](TitlesEditor& editor) {
                                editor.TypeHolder(args->title - 1, args->holder);
                                return ctx.check(editor.ApplyTitles());
                              });
                            });
  set->add_option("N", args->title, "The title, 1 to 5 from the top")
      ->required()
      ->transform(DecimalNumber())
      ->check(CLI::Range(1, kTitleCount));
  set->add_option("HOLDER", args->holder, "The holder's name, written as given")->required();
  set->footer("A HOLDER that begins with \"-\" goes after \"--\".");
}

}  // namespace pwedit::cli
