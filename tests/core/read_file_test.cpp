// ReadFile is where every read passes: no exception thrown while a file is
// read (no memory left, a reader's own) leaves it; each becomes the error
// of the operation, naming the file.

#include "gamedata/read_file.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "support/temp_folder.h"

namespace pwedit {
namespace {

TEST(ReadFile, AnExceptionWhileReadingIsAnErrorThatNamesTheFile) {
  pwtest::TempFolder tmp;
  const fs::path file = tmp.path() / "yourfed.pw1";
  pwtest::WriteBytes(file, "one\r\ntwo\r\n");
  const struct {
    const char* what;
    std::function<void()> raise;
    std::string said;
  } cases[] = {
      {"memory", [] { throw std::bad_alloc(); }, ": not enough memory to read it"},
      {"other", [] { throw std::length_error("too long"); }, ": too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Status read = ReadFile(SystemFileSystem(), file, [&](LineReader& in) -> Status {
      std::string line;
      in.next(line);
      c.raise();
      return Ok();
    });
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), file.string() + c.said);
  }
}

}  // namespace
}  // namespace pwedit
