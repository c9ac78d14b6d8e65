// The text rules: lines come back as the plain rule cuts them; a number
// ParseNumber reads compares equal to itself; a value ItemLine stores reads
// back whole as an item.

#include <sstream>

#include "fuzz/fuzz_game.h"
#include "gamedata/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pwfuzz;
  const std::string input(reinterpret_cast<const char*>(data), size);

  std::istringstream stream(input);
  pwedit::LineReader reader(stream);
  std::vector<std::string> lines;
  for (std::string line; reader.next(line);) lines.push_back(line);
  Require(lines == GameLines(input), "the line reader cut the lines otherwise than the rule");

  if (const auto number = pwedit::ParseNumber(input)) {
    Require(pwedit::NumberEquals(input, *number), "a parsed number does not equal itself");
    Require(pwedit::NumberAtLeast(input, *number), "a parsed number is below itself");
    Require(pwedit::ParseNumber(pwedit::NumberForm(*number)) == number,
            "the number form does not read back");
  }

  if (const auto stored = pwedit::ItemLine("fuzz", input)) {
    std::istringstream back(*stored + "\r\n");
    pwedit::LineReader backLines(back);
    pwedit::ItemReader items(backLines);
    std::string item;
    Require(items.next(item), "a stored value gives no item");
    // The stored line is the value as LineWriter::copy writes it.
    std::string expected = input;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] != '\r') continue;
      if (i + 1 < expected.size() && expected[i + 1] == '\n') expected.erase(i + 1, 1);
      expected[i] = ' ';
    }
    Require(item == expected, "a stored value does not read back whole");
  }
  return 0;
}
