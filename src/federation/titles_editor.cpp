#include "federation/titles_editor.h"

#include "gamedata/change.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// A federation the game does not run has no captions; the player is told so.
std::string UnknownFederation(const Workspace& ws, SlotId slot, std::string_view fedKey) {
  const auto file = SavedGameFilePath(ws, slot);
  return (file ? file->string() + ": " : std::string()) + "line 2: the federation \"" +
         std::string(fedKey) + "\" is neither WWF nor WCW, so the titles have no captions";
}

}  // namespace

TitlesEditor::TitlesEditor(WindowContext context) : context_(std::move(context)) {}

Outcome TitlesEditor::LoadTitles() {
  context_.slot.load();
  const Workspace& ws = context_.workspace;
  choices_ = {std::string(kVacant)};
  holdersRead_ = false;
  holders_ = {};
  captions_ = {};
  unwritable_.clear();
  PW_ASSIGN(const TitleHolders titles, ReadTitleHolders(ws, slot()));
  holders_ = titles.titleHolders;
  holdersRead_ = true;
  captions_ = TitleCaptions(titles.fedKey);
  PW_ASSIGN(const std::vector<std::string> names, ListRosterNames(ws, slot()));
  choices_.insert(choices_.end(), names.begin(), names.end());
  if (captions_[0].empty()) return Outcome().warn(UnknownFederation(ws, slot(), titles.fedKey));
  return {};
}

void TitlesEditor::TypeHolder(int title, std::string text) {
  if (title < 0 || title >= kTitleCount) return;
  holders_[static_cast<std::size_t>(title)] = std::move(text);
  unwritable_.typed(title);
}

void TitlesEditor::TypeUnwritable(int title, std::string why) {
  unwritable_.unwritable(title, std::move(why));
}

Outcome TitlesEditor::ApplyTitles() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Boxes never filled from the file would write five empty holders.
  if (!holdersRead_) {
    return Fail("The title holders could not be read when the window opened. Nothing was written.");
  }
  PW_TRY(unwritable_.check());
  return WriteTitleHolders(context_.workspace, slot(), holders_);
}

}  // namespace pwedit
