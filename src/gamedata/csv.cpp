/*
 * Writes one record as a line of comma-separated text and reads such text back. The reader walks a
 * view of the text with a single place, an offset and a line number: next() calls field() for each
 * field, and both move that place on. The text must therefore outlive the reader, and after a
 * failure the place stays where reading stopped, inside the record.
 */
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
      // A quote in the field is written twice, so a"b becomes "a""b".
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  return line;
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.starts_with(kUtf8Mark)) text_.remove_prefix(kUtf8Mark.size());
}

// Gives the length of the line end at i: 2 for CR LF, 1 for CR or LF alone, 0 for none. The index
// must lie inside the text.
std::size_t CsvReader::lineEnd(std::size_t i) const {
  if (text_[i] == '\r') return i + 1 < text_.size() && text_[i + 1] == '\n' ? 2 : 1;
  return text_[i] == '\n' ? 1 : 0;
}

Status CsvReader::field(std::string& into) {
  std::size_t& at = place_.at;
  into.clear();
  // Only a quote in first position opens a quoted field; one further on is an ordinary character.
  if (at >= text_.size() || text_[at] != '"') {
    const std::size_t start = at;
    while (at < text_.size() && text_[at] != ',' && lineEnd(at) == 0) ++at;
    into.assign(text_.substr(start, at - start));
    return Ok();
  }
  const std::size_t opened = place_.line;
  ++at;
  for (;;) {
    if (at >= text_.size()) {
      return Fail("line " + std::to_string(opened) + ": a quote is never closed");
    }
    if (text_[at] == '"') {
      if (at + 1 < text_.size() && text_[at + 1] == '"') {
        into += '"';
        at += 2;
        continue;
      }
      ++at;
      break;
    }
    if (const std::size_t end = lineEnd(at)) {
      into.append(text_.substr(at, end));
      at += end;
      ++place_.line;
      continue;
    }
    into += text_[at++];
  }
  if (at < text_.size() && text_[at] != ',' && lineEnd(at) == 0) {
    return Fail("line " + std::to_string(place_.line) + ": text after a closing quote");
  }
  return Ok();
}

Status CsvReader::next(CsvRecord& record) {
  record.line = place_.line;
  std::size_t count = 0;
  for (;;) {
    // Strings from an earlier record are reused, and the resize below drops those left over from a
    // longer one. For "a," the loop runs twice and gives "a" and an empty field.
    if (count == record.fields.size()) record.fields.emplace_back();
    PW_TRY(field(record.fields[count]));
    ++count;
    if (place_.at < text_.size() && text_[place_.at] == ',') {
      ++place_.at;
      continue;
    }
    break;
  }
  record.fields.resize(count);
  // The last record may lack a line end; then there is nothing to step over.
  if (place_.at < text_.size()) {
    place_.at += lineEnd(place_.at);
    ++place_.line;
  }
  return Ok();
}

Result<std::vector<CsvRecord>> ReadCsv(std::string_view text) {
  CsvReader reader(text);
  std::vector<CsvRecord> records;
  while (!reader.done()) {
    CsvRecord record;
    PW_TRY(reader.next(record));
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace pwedit
