// A change locks the working folder and the game folder: another holder
// (as another process would be) makes it wait a bounded time and fail with
// the message, a change inside a change shares the locks, and the locks go
// with the last holder.

#include "gamedata/change.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/foreign_lock.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace pwtest {
namespace {

using namespace std::chrono_literals;

class ChangeTest : public OwnTempFolder, public TestGame, public ::testing::Test {
 protected:
  ChangeTest() : TestGame(tmp.path() / "work", tmp.path() / "game") {
    fs::create_directories(game());
    writeOptions();
  }
};

TEST_F(ChangeTest, WaitsABoundedTimeForAnotherChangeThenSaysSo) {
  for (const fs::path& held : {work(), game()}) {
    ForeignLock other(held);
    ASSERT_TRUE(other.take());
    const auto start = std::chrono::steady_clock::now();
    const auto change = pwedit::BeginChange(workspace(), 60ms);
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(change) << held;
    EXPECT_EQ(change.error(), held.string() + ": another change to this game is in progress");
    EXPECT_GE(waited, 60ms);
    EXPECT_LT(waited, 2s);
  }
}

TEST_F(ChangeTest, GoesAheadOnceTheOtherChangeIsDone) {
  ForeignLock other(game());
  ASSERT_TRUE(other.take());
  std::thread finish([&] {
    std::this_thread::sleep_for(50ms);
    other.release();
  });
  const auto change = pwedit::BeginChange(workspace(), 5s);
  finish.join();
  EXPECT_TRUE(change) << change.error();
}

TEST_F(ChangeTest, AChangeInsideAChangeSharesTheLocksWhichGoWithTheLast) {
  {
    auto outer = pwedit::BeginChange(workspace(), 0ms);
    ASSERT_TRUE(outer) << outer.error();
    {
      // A rewrite inside a command locks its folder again: no wait for itself.
      auto inner = pwedit::LockFolderForChange(game(), 0ms);
      ASSERT_TRUE(inner) << inner.error();
      auto again = pwedit::BeginChange(workspace(), 0ms);
      ASSERT_TRUE(again) << again.error();
    }
    ForeignLock other(game());
    EXPECT_FALSE(other.take()) << "the outer change still holds the game folder";
  }
  ForeignLock work(this->work());
  ForeignLock other(game());
  EXPECT_TRUE(work.take());
  EXPECT_TRUE(other.take());
}

TEST_F(ChangeTest, WithoutAGameFolderOnlyTheWorkingFolderIsLocked) {
  fs::remove(work() / "options.dat");
  auto change = pwedit::BeginChange(workspace(), 0ms);
  ASSERT_TRUE(change) << change.error();
  ForeignLock other(game());
  EXPECT_TRUE(other.take());
  ForeignLock work(this->work());
  EXPECT_FALSE(work.take());
}

}  // namespace
}  // namespace pwtest
