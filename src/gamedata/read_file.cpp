#include "gamedata/read_file.h"

#include <exception>
#include <istream>
#include <new>
#include <streambuf>
#include <vector>

#include "gamedata/paths.h"

namespace pwedit {

namespace {

// The bytes of an InputFile as a stream for the line reader. A failed read
// ends the stream with its bad bit set, which the reader takes as failed(),
// and keeps the cause.
class InputStream final : public std::istream {
 public:
  explicit InputStream(InputFile* file) : std::istream(nullptr), buffer_(file, *this) {
    rdbuf(&buffer_);
  }
  const Status& status() const { return buffer_.status; }

 private:
  class Buffer final : public std::streambuf {
   public:
    Buffer(InputFile* file, std::istream& stream) : file_(file), stream_(stream) {}
    Status status;

   protected:
    int_type underflow() override {
      const std::size_t got = readInto(bytes_.data(), bytes_.size());
      if (got == 0) return traits_type::eof();
      setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
      return traits_type::to_int_type(bytes_[0]);
    }
    // The line reader asks for whole blocks: once the buffer is used up they
    // go straight from the file into its block, without a second copy.
    std::streamsize xsgetn(char* into, std::streamsize count) override {
      if (gptr() != egptr() || count <= 0) return std::streambuf::xsgetn(into, count);
      return static_cast<std::streamsize>(readInto(into, static_cast<std::size_t>(count)));
    }

   private:
    // Up to `size` bytes of the file; 0 at its end or after a failed read.
    std::size_t readInto(char* into, std::size_t size) {
      if (file_ == nullptr || !status) return 0;
      auto read = file_->read(into, size);
      if (!read) {
        status = read.takeError();
        stream_.setstate(std::ios::badbit);
        return 0;
      }
      return *read;
    }

    InputFile* file_;
    std::istream& stream_;
    std::vector<char> bytes_ = std::vector<char>(64 * 1024);
  };

  Buffer buffer_;
};

}  // namespace

Status ReadFile(FileSystem& files, const fs::path& file, const Reader& read, WhenMissing missing) {
  return ReadFileFrom(files, file, 0, read, missing);
}

Status ReadFileFrom(FileSystem& files, const fs::path& file, std::uint64_t offset,
                    const Reader& read, WhenMissing missing) {
  PW_ASSIGN(std::unique_ptr<InputFile> opened, files.openForReading(file));
  if (!opened) {
    if (missing == WhenMissing::Fail) return Fail(PathBytes(file) + ": file not found");
    if (missing == WhenMissing::Skip) return Ok();
  }
  if (opened && offset != 0) PW_TRY(opened->skip(offset));
  // A missing file read as empty is a stream without bytes.
  InputStream source(opened.get());
  LineReader lines(source, LineEnds::Game);
  Status result;
  // No exception leaves the library: one thrown while the file is read (no
  // memory left) fails the operation like any other failure.
  try {
    result = read(lines);
  } catch (const std::bad_alloc&) {
    return Fail(file.string() + ": not enough memory to read it");
  } catch (const std::exception& error) {
    return Fail(file.string() + ": " + error.what());
  }
  if (!source.status()) return source.status();
  PW_TRY(LinesRead(file, lines));
  return result;
}

Result<std::string> ReadFileBytes(FileSystem& files, const fs::path& file, std::uint64_t most) {
  PW_ASSIGN(std::unique_ptr<InputFile> opened, files.openForReading(file));
  if (!opened) return Fail(PathBytes(file) + ": file not found");
  std::string bytes;
  std::vector<char> block(64 * 1024);
  for (;;) {
    PW_ASSIGN(const std::size_t got, opened->read(block.data(), block.size()));
    if (got == 0) return bytes;
    if (bytes.size() + got > most) {
      return Fail(PathBytes(file) + ": is longer than " + std::to_string(most >> 20) +
                  " MiB, more than any roster needs");
    }
    bytes.append(block.data(), got);
  }
}

Status LinesRead(const fs::path& file, const LineReader& lines) {
  if (lines.tooLong()) {
    return Fail(file.string() + ": line " + std::to_string(lines.lineCount() + 1) +
                " is longer than 16 MiB, which no file of the game has");
  }
  if (lines.failed()) return Fail(file.string() + ": read error");
  return Ok();
}

}  // namespace pwedit
