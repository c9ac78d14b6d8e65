#include "gamedata/csv.h"

namespace pwedit {

namespace {

bool NeedsQuotes(std::string_view field) {
  if (field.find_first_of(",\"\r\n") != std::string_view::npos) return true;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !field.empty() && (blank(field.front()) || blank(field.back()));
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) line += ',';
    const std::string& field = fields[i];
    if (!NeedsQuotes(field)) {
      line += field;
      continue;
    }
    line += '"';
    for (char c : field) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

Result<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  std::vector<CsvRecord> records;
  std::size_t line = 1;
  std::size_t at = 0;
  const auto lineEnd = [&](std::size_t i) -> std::size_t {
    if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
  };
  while (at < text.size()) {
    CsvRecord record{line, {}};
    for (;;) {
      std::string field;
      if (at < text.size() && text[at] == '"') {
        const std::size_t opened = line;
        ++at;
        for (;;) {
          if (at >= text.size()) {
            return Fail("line " + std::to_string(opened) + ": a quote is never closed");
          }
          if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
              field += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          if (const std::size_t end = lineEnd(at)) {
            field.append(text.substr(at, end));
            at += end;
            ++line;
            continue;
          }
          field += text[at++];
        }
        if (at < text.size() && text[at] != ',' && lineEnd(at) == 0) {
          return Fail("line " + std::to_string(line) + ": text after a closing quote");
        }
      } else {
        while (at < text.size() && text[at] != ',' && lineEnd(at) == 0) field += text[at++];
      }
      record.fields.push_back(std::move(field));
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      break;
    }
    if (at < text.size()) {
      at += lineEnd(at);
      ++line;
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace pwedit
