/*
 * Turns values into text or JSON and hands the result to the stream in large writes. A listing
 * gathers its rows in one buffer; `begun_` decides whether a JSON row opens the array or follows a
 * comma, and finish closes it. ShowRecord keeps no state: it builds one record and writes it at
 * once.
 */
#include "cli/listing.h"

#include "cli/json_text.h"

namespace pwedit::cli {

void Listing::row(std::initializer_list<std::string_view> values) {
  if (format_ == Format::Text) {
    std::size_t column = 0;
    for (const std::string_view value : values) {
      const Column* shape = column < columns_.columns.size() ? &columns_.columns[column] : nullptr;
      ++column;
      // Skipped before the separator is added, so "a", an empty hidden value and "c" print as a
      // and c with one separator between.
      if (shape != nullptr && value.empty() && !shape->textWhenEmpty) continue;
      if (column > 1) buffer_ += columns_.separator;
      if (shape != nullptr) buffer_ += shape->textBefore;
      buffer_.append(value);
      if (shape != nullptr) buffer_ += shape->textAfter;
    }
    buffer_.push_back('\n');
  } else {
    buffer_ += begun_ ? ",\n  {" : "[\n  {";
    std::size_t column = 0;
    for (const std::string_view value : values) {
      if (column > 0) buffer_ += ", ";
      // `at` throws when a row has more values than there are columns; in text such a value is
      // printed bare.
      AppendJsonString(buffer_, columns_.columns.at(column).name);
      buffer_ += ": ";
      AppendJsonString(buffer_, value);
      ++column;
    }
    buffer_.push_back('}');
  }
  begun_ = true;
  if (buffer_.size() >= kFlushSize) flush();
}

void Listing::flush() {
  if (buffer_.empty()) return;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

void Listing::finish() {
  // The destructor calls finish again, and a second call must not close the array twice.
  if (finished_) return;
  finished_ = true;
  if (format_ == Format::Json) buffer_ += begun_ ? "\n]\n" : "[]\n";
  flush();
}

void ShowRecord(std::ostream& out, Format format, const std::vector<std::string_view>& names,
                const std::vector<std::string_view>& values, RecordText text) {
  std::string shown;
  if (format == Format::Text) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (text.assignments) shown.append(names.at(i)).push_back('=');
      shown.append(values[i]).push_back('\n');
    }
  } else {
    shown = "{";
    for (std::size_t i = 0; i < values.size(); ++i) {
      shown += i == 0 ? "\n  " : ",\n  ";
      AppendJsonString(shown, names.at(i));
      shown += ": ";
      AppendJsonString(shown, values[i]);
    }
    shown += values.empty() ? "}\n" : "\n}\n";
  }
  out.write(shown.data(), static_cast<std::streamsize>(shown.size()));
}

}  // namespace pwedit::cli
