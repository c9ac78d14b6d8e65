#pragma once
// The words the command line names the four federations of a slot by.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/trade_feds.h"

namespace pwedit::cli {

struct FedWord {
  std::string_view word;
  TradeFed fed;
};

inline constexpr std::array<FedWord, 4> kFedWords = {{
    {"yourfed", TradeFed::YourFed},
    {"otherbig", TradeFed::OtherBig},
    {"ecw", TradeFed::Ecw},
    {"otherindy", TradeFed::OtherIndy},
}};

inline constexpr const char* kFedWordsHelp =
    "otherbig (the big federation the player does not run), ecw, or otherindy "
    "(the other and independent federations)";

// The words of the computer federations, or of all four.
inline std::vector<std::string> FedWords(bool withYourFed) {
  std::vector<std::string> words;
  for (const FedWord& entry : kFedWords) {
    if (withYourFed || entry.fed != TradeFed::YourFed) words.emplace_back(entry.word);
  }
  return words;
}

// The federation of a word checked against FedWords.
inline TradeFed FedOfWord(std::string_view word) {
  for (const FedWord& entry : kFedWords) {
    if (entry.word == word) return entry.fed;
  }
  return TradeFed::YourFed;
}

}  // namespace pwedit::cli
