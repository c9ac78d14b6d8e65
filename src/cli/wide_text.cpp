#include "cli/wide_text.h"

#include <cstdio>
#include <optional>

#include "gamedata/codepage.h"

namespace pwedit::cli {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character at `pos`, moving past it; a surrogate without its other
// half stands for itself, which no byte holds.
char32_t TakeCharacter(const std::u16string& word, std::size_t& pos) {
  const char16_t unit = word[pos++];
  if (IsHighSurrogate(unit) && pos < word.size() && IsLowSurrogate(word[pos])) {
    const char16_t low = word[pos++];
    return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
  }
  return unit;
}

std::string CodePoint(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The word with "?" for each character without a byte: what a message can
// show of it.
std::string Shown(const std::u16string& word) {
  std::string shown;
  for (std::size_t pos = 0; pos < word.size();) {
    shown.push_back(ByteOfCharacter(TakeCharacter(word, pos)).value_or('?'));
  }
  return shown;
}

}  // namespace

Result<std::vector<std::string>> WordsAsBytes(const std::vector<std::u16string>& words) {
  std::vector<std::string> bytes;
  bytes.reserve(words.size());
  for (const std::u16string& word : words) {
    std::string& out = bytes.emplace_back();
    for (std::size_t pos = 0; pos < word.size();) {
      const char32_t c = TakeCharacter(word, pos);
      const std::optional<char> byte = ByteOfCharacter(c);
      if (!byte) {
        return Fail("the character " + CodePoint(c) + " in \"" + Shown(word) +
                    "\" cannot be given: the game's files have no byte for it");
      }
      out.push_back(*byte);
    }
  }
  return bytes;
}

namespace {

// The length of the UTF-8 sequence `bytes` begins with, when it begins one
// that is whole and sound; 0 when it does not, and the length it would have
// when it is cut short at the end.
struct Sequence {
  std::size_t length = 0;
  bool cut = false;
};
Sequence Utf8SequenceAt(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {length, true};
    const unsigned char next = byte(i);
    // The second byte also keeps out overlong forms, surrogates and what
    // lies past U+10FFFF.
    const unsigned char low = i > 1 ? 0x80 : lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = i > 1 ? 0xBF : lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (next < low || next > high) return {};
  }
  return {length, false};
}

char32_t Utf8Character(std::string_view sequence) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  const std::size_t length = sequence.size();
  char32_t c = byte(0) & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

// Gathers what the stream is given and hands it on as characters.
class TerminalBuffer : public std::streambuf {
 public:
  explicit TerminalBuffer(ShownOnTerminal::Show show) : show_(std::move(show)) {
    setp(buffer_, buffer_ + kSize);
  }
  ~TerminalBuffer() override { flush(true); }

 protected:
  int_type overflow(int_type c) override {
    if (!flush(false)) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return flush(false) ? 0 : -1; }

 private:
  bool flush(bool last) {
    const std::u32string characters =
        text_.take(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())), last);
    setp(buffer_, buffer_ + kSize);
    return characters.empty() || show_(characters);
  }

  static constexpr std::ptrdiff_t kSize = 4096;
  ShownOnTerminal::Show show_;
  TerminalText text_;
  char buffer_[kSize];
};

}  // namespace

std::u32string TerminalText::take(std::string_view bytes, bool last) {
  std::string joined;
  if (!pending_.empty()) {
    joined = std::move(pending_) + std::string(bytes);
    pending_.clear();
    bytes = joined;
  }
  std::u32string characters;
  characters.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Sequence sequence = Utf8SequenceAt(bytes.substr(at));
    if (sequence.cut && !last) {
      pending_ = std::string(bytes.substr(at));
      break;
    }
    if (sequence.length != 0 && !sequence.cut) {
      characters.push_back(Utf8Character(bytes.substr(at, sequence.length)));
      at += sequence.length;
    } else {
      characters.push_back(CharacterOfByte(bytes[at++]));
    }
  }
  return characters;
}

std::string Utf8Of(std::u32string_view characters) {
  std::string text;
  text.reserve(characters.size());
  for (const char32_t c : characters) {
    if (c < 0x80) {
      text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (c >> 6)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (c >> 12)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (c >> 18)));
      text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return text;
}

std::u16string Utf16Of(std::u32string_view characters) {
  std::u16string text;
  text.reserve(characters.size());
  for (const char32_t c : characters) {
    if (c < 0x10000) {
      text.push_back(static_cast<char16_t>(c));
    } else {
      text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return text;
}

ShownOnTerminal::ShownOnTerminal(std::ostream& stream, Show show)
    : stream_(stream),
      before_(stream.rdbuf()),
      buffer_(std::make_unique<TerminalBuffer>(std::move(show))) {
  stream_.rdbuf(buffer_.get());
}

ShownOnTerminal::~ShownOnTerminal() {
  stream_.flush();
  // The buffer's last characters go out as it goes, before the stream
  // writes where it wrote before.
  buffer_.reset();
  stream_.rdbuf(before_);
}

std::u16string BytesAsWide(std::string_view bytes) {
  std::u16string wide;
  wide.reserve(bytes.size());
  // Every character of the code page lies in the Basic Multilingual Plane.
  for (char byte : bytes) wide.push_back(static_cast<char16_t>(CharacterOfByte(byte)));
  return wide;
}

}  // namespace pwedit::cli
