#pragma once
// A change: one command or one window operation that reads files to decide
// and then writes. While a Change is held no other process changes the same
// game: it holds an exclusive lock on the working folder and on the game
// folder that options.dat names, for the whole read, decision and write.
// A process that finds them held waits a bounded time and then fails with
// "another change to this game is in progress"; it never touches the other
// one's temporaries. The locks are taken on the folders themselves, so no
// file is added to the game's folders.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

// How long a change waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds kChangeWait{10000};

class FolderLock;

// Held for the whole of a change. The same process may begin a change
// inside another (a command runs a window's operation, a rewrite inside an
// operation): the folders it holds already are shared, not locked again.
// The locks go with the last Change of this process that holds them.
class [[nodiscard]] Change {
 public:
  Change() = default;
  Change(Change&&) noexcept = default;
  Change& operator=(Change&&) noexcept = default;
  ~Change();

 private:
  friend Result<Change> BeginChange(const Workspace&, std::chrono::milliseconds);
  friend Result<Change> LockFolderForChange(const fs::path&, std::chrono::milliseconds);
  Status hold(const fs::path& folder, std::chrono::milliseconds wait);
  void join();

  std::vector<std::shared_ptr<FolderLock>> locks_;
  std::shared_ptr<const std::uint64_t> number_;
};

// The number of the change this process holds now, one more for each
// change begun while it held none (a change inside another shares its
// number); 0 while it holds none. What belongs to one change (its entry in
// the history) is told by it.
std::uint64_t CurrentChangeNumber();

// What the change this process holds sets out to do, in words the program
// reads back (a trade says which wrestler goes where), kept in its entry of
// the history: a change cut off half-way is then known by what it meant.
// Empty while no change is held or the change said nothing.
void SayWhatTheChangeMeans(std::string meant);
std::string WhatTheChangeMeans();

// Begins a change of the working folder of `ws` and of the game folder its
// options.dat names (when it names one that exists). Every operation that
// changes files holds one from before its first read.
Result<Change> BeginChange(const Workspace& ws, std::chrono::milliseconds wait = kChangeWait);

// The lock of one folder alone, which every rewrite takes for its target's
// folder, so that even a write outside a change never meets another one.
// A folder that does not exist is not locked: the write will fail there.
Result<Change> LockFolderForChange(const fs::path& folder,
                                   std::chrono::milliseconds wait = kChangeWait);

}  // namespace pwedit
