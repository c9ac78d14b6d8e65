/*
 * Searches a message for a piece of text and, when it is missing, quotes both in the failure.
 */
#include "support/mentions.h"

namespace pwtest {

::testing::AssertionResult Mentions(const std::string& message, std::string_view part) {
  if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "\"" << message << "\" does not mention \"" << part << "\"";
}

}  // namespace pwtest
