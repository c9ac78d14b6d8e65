/*
 * Turns a roster record into the labelled text of the preview, one field after another, with the
 * codes for card position and finisher type put into words.
 */
#include "exchange/export_preview.h"

#include <array>

#include "gamedata/text.h"

namespace pwedit {

namespace {

constexpr std::string_view kEnd = "\r\n";

// The words bring their own line end and a blank line, which is why the caller does not use `part`
// for them. For an unknown type the next label follows on the same line: "Type : Tag Team : ".
std::string_view TypeWords(std::string_view finisherType) {
  if (finisherType == kPowerMoveType) return "Power Move\r\n\r\n";
  if (finisherType == kSubmissionType) return "Submission\r\n\r\n";
  return "";
}

}  // namespace

std::string_view CarderWord(std::string_view carder) {
  constexpr std::array<std::string_view, 3> kWords = {"Lower", "Middle", "Upper"};
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    // Compared as a number, not as text, because the files may hold plain digits or the number
    // form. Index 0 stands for 1, so "2" gives "Middle".
    if (NumberEquals(carder, static_cast<long long>(i) + 1)) return kWords[i];
  }
  return "";
}

std::string ExportPreview(const RosterRecord& r) {
  using enum RosterField;
  std::string text;
  const auto part = [&](std::string_view label, std::string_view value) {
    text.append(label).append(value).append(kEnd);
  };
  part("Name : ", r[name]);
  part("Draw : ", r[draw]);
  part("Ent  : ", r[ent]);
  part("Wages: ", r[wages]);
  part("Value: ", r[value]);
  text.append(kEnd).append("Discription: ").append(kEnd);
  text.append(r[description]).append(kEnd).append(kEnd);
  part("Carder : ", CarderWord(r[carder]));
  part("Align : ", r[align]);
  part("Contract : ", r[contract]);
  text.append(kEnd);
  part("Finisher : ", r[finisher]);
  text.append("Type : ").append(TypeWords(r[finisherType]));
  part("Tag Team : ", r[tagTeam]);
  text.append("Injuried for ").append(r[injury]).append(" weeks").append(kEnd);
  part("Morale : ", r[morale]);
  part("Stable : ", r[stable]);
  part("Manager : ", r[manager]);
  part("Weapon : ", r[weapon]);
  part("Style : ", r[style]);
  part("Years left : ", r[yearsLeft]);
  return text;
}

}  // namespace pwedit
