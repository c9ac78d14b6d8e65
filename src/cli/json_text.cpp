/*
 * Turns the bytes into UTF-8 first and then escapes that text a byte at a time, adding to what
 * `out` already holds.
 */
#include "cli/json_text.h"

#include "gamedata/codepage.h"

namespace pwedit::cli {

void AppendJsonString(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (const char c : BytesToUtf8(bytes)) {
    // Unsigned, since a plain char may be negative from 0x80 up and would then pass the test for
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out.push_back(kHex[byte >> 4]);
          out.push_back(kHex[byte & 0xf]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

}  // namespace pwedit::cli
