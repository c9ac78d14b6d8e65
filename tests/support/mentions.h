#pragma once
// Checks that an error message names what it is about.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pwtest {

// Succeeds when `message` holds `part`; the failure quotes both.
::testing::AssertionResult Mentions(const std::string& message, std::string_view part);

}  // namespace pwtest
