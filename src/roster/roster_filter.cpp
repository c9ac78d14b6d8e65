/*
 * Turns a filter text into a list of tests and checks roster records against them. Parsing makes
 * one test of each part between semicolons, and the first part it can't use fails the whole
 * filter. A caller that reads only some fields of a record needs those the filter names before it
 * asks whether the record passes.
 */
#include "roster/roster_filter.h"

#include <limits>

#include "gamedata/text.h"
#include "roster/injury_clinic.h"
#include "roster/roster_values.h"

namespace pwedit {

namespace {

// The parts of a filter joined by ";".
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  // Gives at least one part: an empty text, or the end of "injured;", yields an empty part, which
  // Parse refuses.
  for (;;) {
    const std::size_t semicolon = text.find(';');
    parts.push_back(text.substr(0, semicolon));
    if (semicolon == std::string_view::npos) return parts;
    text.remove_prefix(semicolon + 1);
  }
}

// No number lies below this bound, so the answer depends only on whether the line reads as a
// number.
bool IsNumberLine(std::string_view line) {
  return NumberAtLeast(line, std::numeric_limits<long long>::min());
}

}  // namespace

Result<RosterFilter> RosterFilter::Parse(std::string_view text) {
  RosterFilter filter;
  for (std::string_view part : Parts(text)) {
    if (part == "injured") {
      filter.tests_.push_back({Test::Kind::Injured, RosterField::injury, {}, 0});
      continue;
    }
    // The first operator splits the part, so later ones belong to the text: "name=a<b" looks for
    // the name "a<b".
    const std::size_t at = part.find_first_of("=<>");
    if (at == std::string_view::npos || at == 0) {
      return Fail("\"" + std::string(part) +
                  "\" is no filter: name=TEXT, injured, FIELD<N, FIELD>N or FIELD=TEXT");
    }
    const auto field = RosterFieldByName(part.substr(0, at));
    if (!field) {
      return Fail("\"" + std::string(part.substr(0, at)) + "\" is not a field of a wrestler");
    }
    const std::string rest(part.substr(at + 1));
    if (part[at] == '=') {
      filter.tests_.push_back({Test::Kind::Equals, *field, rest, 0});
      continue;
    }
    const auto number = ParseNumber(rest);
    if (!number) return Fail("\"" + std::string(part) + "\" compares with no whole number");
    filter.tests_.push_back(
        {part[at] == '<' ? Test::Kind::Below : Test::Kind::Above, *field, rest, *number});
  }
  return filter;
}

FieldSet RosterFilter::fields() const {
  // The name is included even when no test reads it.
  FieldSet set = RosterFields({RosterField::name});
  for (const Test& test : tests_) set.set(static_cast<std::size_t>(test.field));
  return set;
}

bool RosterFilter::passes(const RosterRecord& record) const {
  for (const Test& test : tests_) {
    const std::string& line = record[test.field];
    bool passed = false;
    switch (test.kind) {
      case Test::Kind::Injured:
        passed = IsInjured(record);
        break;
      case Test::Kind::Below:
        // A line that is no number also fails NumberAtLeast, so without the first check it would
        // count as below.
        passed = IsNumberLine(line) && !NumberAtLeast(line, test.number);
        break;
      case Test::Kind::Above:
        // Tested in two steps because N + 1 would overflow at the largest number.
        passed = NumberAtLeast(line, test.number) && !NumberEquals(line, test.number);
        break;
      case Test::Kind::Equals: {
        const auto number = ParseNumber(test.text);
        // The numeric match is kept to number fields; elsewhere digits have to match as text.
        passed = line == test.text || ShownValue(test.field, line) == test.text ||
                 (number && IsNumberField(test.field) && NumberEquals(line, *number));
        break;
      }
    }
    if (!passed) return false;
  }
  return true;
}

}  // namespace pwedit
