#pragma once
// Saved Game/save1.pw1: the federation's header, title holders, tag team
// champions and feuds in its first 30 lines. Every line after those is the
// game's own and is copied through every rewrite unchanged.

#include <array>
#include <string>
#include <string_view>

#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kSavedGameFile = "Saved Game/save1.pw1";
inline constexpr std::string_view kSavedGameTemporary = "save1.tmp";
inline constexpr long long kFeudMark = 33023;
inline constexpr int kFeudCount = 5;
inline constexpr int kTitleCount = 5;
// A title without a holder.
inline constexpr std::string_view kVacant = "Vacant";

// Line numbers as the file counts them, from 1. Each operation reads the
// file only as far as its last line; the check and Show point at them.
inline constexpr std::size_t kCommissionerLine = 1;
inline constexpr std::size_t kFedKeyLine = 2;
inline constexpr std::size_t kDayOfWeekLine = 3;
inline constexpr std::size_t kDayOfMonthLine = 4;
inline constexpr std::size_t kMonthLine = 5;
inline constexpr std::size_t kYearLine = 6;
inline constexpr std::size_t kBankAccountLine = 7;
inline constexpr std::size_t kFirstTitleLine = 8;
inline constexpr std::size_t kLastTitleLine = kFirstTitleLine + kTitleCount - 1;
inline constexpr std::size_t kTagTeamNameLine = 13;
inline constexpr std::size_t kTagPartner1Line = 14;
inline constexpr std::size_t kTagPartner2Line = 15;
inline constexpr std::size_t kFirstFeudNameLine = 16;
inline constexpr std::size_t kFirstFeudPairLine = kFirstFeudNameLine + kFeudCount;
inline constexpr std::size_t kLastFeudLine = kFirstFeudPairLine + 2 * kFeudCount - 1;

struct HeaderData {
  std::string commissioner;
  std::string fedKey;
  std::string dayOfWeek;
  std::string dayOfMonth;
  std::string month;
  std::string year;
  std::string bankAccount;
};

struct TitleHolders {
  std::string fedKey;
  std::array<std::string, kTitleCount> titleHolders;
  bool operator==(const TitleHolders&) const = default;
};

struct TagTeamChampions {
  std::string tagTeamName;
  std::string tagPartner1;
  std::string tagPartner2;
};

struct FeudEntry {
  std::string feudName;
  // The line as stored; its meaning is the game's, and WriteFeuds writes
  // 33023 in its place whatever it holds.
  std::string feudMark;
  long long feudLevel = 0;
  bool operator==(const FeudEntry&) const = default;
};

using Feuds = std::array<FeudEntry, kFeudCount>;

struct Calendar {
  std::string month;
  long long year = 0;
};

Result<fs::path> SavedGameFilePath(const Workspace& ws, SlotId slot);

Result<std::string> ReadFedKey(const Workspace& ws, SlotId slot);
Result<HeaderData> ReadHeader(const Workspace& ws, SlotId slot);
// Replaces lines 1 and 3 to 7; the `fedKey` of `header` is not written.
Status WriteHeader(const Workspace& ws, SlotId slot, const HeaderData& header);
Result<TitleHolders> ReadTitleHolders(const Workspace& ws, SlotId slot);
Status WriteTitleHolders(const Workspace& ws, SlotId slot,
                         const std::array<std::string, kTitleCount>& holders);
Result<TagTeamChampions> ReadTagTeamChampions(const Workspace& ws, SlotId slot);
Result<Feuds> ReadFeuds(const Workspace& ws, SlotId slot);
// Writes the five names, then for each feud the mark 33023 (never the
// feudMark given) and its level.
Status WriteFeuds(const Workspace& ws, SlotId slot, const Feuds& feuds);
Result<Calendar> ReadCalendar(const Workspace& ws, SlotId slot);
// The federation key and, from the same reading, what ReadCalendar gives:
// a calendar the file cannot give (a year that is no number, a file that
// ends before it) is an error of the calendar's own, the key still read.
struct FedKeyAndCalendar {
  std::string fedKey;
  Result<Calendar> calendar;
};
Result<FedKeyAndCalendar> ReadFedKeyAndCalendar(const Workspace& ws, SlotId slot);

// The title captions of lines 8 to 12 for a federation; empty captions for a
// key other than "WWF" and "WCW".
std::array<std::string_view, kTitleCount> TitleCaptions(std::string_view fedKey);

}  // namespace pwedit
