/*
 * Holds the fixed lists of values for the editor's choices. Each list is built once, on the first
 * call of its function, and handed out by const reference, so callers share one copy that stays
 * valid while the program runs.
 */
#include "gamedata/field_values.h"

namespace pwedit {

const std::vector<std::string>& AlignValues() {
  static const std::vector<std::string> values = {"Face", "Heel"};
  return values;
}

const std::vector<std::string>& StyleValues() {
  static const std::vector<std::string> values = {
      "Big Man",         "Powerful",          "Basic Wrestler",     "Hardcore",     "High Flyer",
      "Old Heavyweight", "Super Heavyweight", "Technical Wrestler", "Cruiserweight"};
  return values;
}

const std::vector<std::string>& FinisherTypeCodes() {
  static const std::vector<std::string> values = {"p", "s"};
  return values;
}

const std::vector<std::string>& DayOfWeekValues() {
  // Sunday is at index 0.
  static const std::vector<std::string> values = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
  return values;
}

const std::vector<std::string>& DayOfMonthValues() {
  // The days are plain decimal text without a leading zero, "1" and not "01", and run to 31
  // whatever the month.
  static const std::vector<std::string> values = [] {
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));
    return days;
  }();
  return values;
}

const std::vector<std::string>& MonthValues() {
  // January is at index 0, so a month's number is its index plus one.
  static const std::vector<std::string> values = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
  return values;
}

}  // namespace pwedit
