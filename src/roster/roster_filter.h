#pragma once
// Which wrestlers a change of many takes: `name=TEXT`, `injured`,
// `FIELD<N`, `FIELD>N`, `FIELD=TEXT`, several joined by ";" for those that
// pass every one.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/result.h"
#include "gamedata/roster_file.h"

namespace pwedit {

class RosterFilter {
 public:
  // Reads the filter; refuses an unknown field, a comparison with no whole
  // number and an empty filter.
  static Result<RosterFilter> Parse(std::string_view text);

  // The fields the filter reads of each record.
  FieldSet fields() const;
  // Whether the wrestler passes. `FIELD=TEXT` takes the line exactly as
  // stored, its choice word (carder=Upper Carder) or, for a number, a line
  // of the same number (morale=80 takes " 80 "); `FIELD<N` and `FIELD>N`
  // a line that is a number below or above N; `injured` a wrestler out
  // for a week or more, as the injury clinic lists him.
  bool passes(const RosterRecord& record) const;

 private:
  struct Test {
    enum class Kind { Equals, Below, Above, Injured };
    Kind kind;
    RosterField field;
    std::string text;
    long long number = 0;
  };
  std::vector<Test> tests_;
};

}  // namespace pwedit
