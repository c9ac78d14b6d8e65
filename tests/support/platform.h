#pragma once
// What a test needs that one kind of system does not have. Such a test is
// skipped there with the reason, never left out.

#include <gtest/gtest.h>

namespace pwtest {

inline constexpr const char* kNoSymbolicLinks =
    "Windows makes symbolic links only for administrators or in developer mode, Wine none";
inline constexpr const char* kNoPermissionBits =
    "Windows keeps one read-only attribute, no permission bits for owner, group and others";
inline constexpr const char* kNoOwnerIds =
    "Windows gives a file an owner's security descriptor, no user and group numbers";
inline constexpr const char* kNoFileNumbers =
    "Windows tells this program no file numbers: a backup copies the file a rename replaces";
inline constexpr const char* kNoCaseTwins =
    "a Windows folder cannot hold two names that differ only in letter case";

}  // namespace pwtest

#ifdef _WIN32
#define PWTEST_POSIX_ONLY(reason) GTEST_SKIP() << (reason)
#define PWTEST_WINDOWS_ONLY(reason) static_cast<void>(reason)
#else
#define PWTEST_POSIX_ONLY(reason) static_cast<void>(reason)
#define PWTEST_WINDOWS_ONLY(reason) GTEST_SKIP() << (reason)
#endif
