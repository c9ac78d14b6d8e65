#pragma once
// The filter above every list of names: which entries of a list hold the
// typed text, letter case and accents aside. It only chooses what is shown;
// the list's entries, and what selecting one of them does, stay the
// window's own.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

// `bytes` (file bytes, Windows-1252) for matching: each letter small and
// without its accent ("É" and "e" alike), "ß" as "ss", "Æ" as "ae", "Œ"
// as "oe". Other bytes stay as they are.
std::string FoldForMatching(std::string_view bytes);

class NameFilter {
 public:
  // The text typed into the filter box, as file bytes; empty shows all.
  void setText(std::string_view typed);
  // Text typed that no file byte can hold: no name matches.
  void matchNothing();
  const std::string& text() const { return typed_; }
  bool empty() const { return folded_.empty() && !nothing_; }

  bool matches(std::string_view name) const;
  // The positions in `names` of the entries shown, in list order. Two
  // entries of one name stay two entries, each at its own position.
  std::vector<std::size_t> shown(const std::vector<std::string>& names) const;

 private:
  std::string typed_;
  std::string folded_;
  bool nothing_ = false;
};

}  // namespace pwedit
