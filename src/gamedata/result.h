#pragma once
// The one result type of the library: a value, or an error with a message
// that names the file and the problem. No exception leaves the library.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace pwedit {

struct Error {
  std::string message;
};

inline Error Fail(std::string message) { return Error{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Error error) : data_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(data_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(data_); }
  T& value() & { return std::get<T>(data_); }
  T&& value() && { return std::get<T>(std::move(data_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  const std::string& error() const { return std::get<Error>(data_).message; }
  Error takeError() const { return std::get<Error>(data_); }

 private:
  std::variant<T, Error> data_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_->message; }
  Error takeError() const { return *error_; }

 private:
  std::optional<Error> error_;
};

using Status = Result<void>;

inline Status Ok() { return {}; }

}  // namespace pwedit

// Return early from a function returning a Result when a Status fails.
#define PW_TRY(expr)                                             \
  do {                                                           \
    auto pw_try_status_ = (expr);                                \
    if (!pw_try_status_.ok()) return pw_try_status_.takeError(); \
  } while (false)

// Declares or assigns `target` from the value of a Result, or returns its
// error from a function returning a Result:
//   PW_ASSIGN(auto file, RosterFilePath(ws, slot));
// The Result is held in a variable named after the line, so one line holds
// one PW_ASSIGN.
#define PW_ASSIGN(target, ...) \
  PW_ASSIGN_FROM_(PW_ASSIGN_NAME_(pw_assign_result_, __LINE__), target, __VA_ARGS__)
#define PW_ASSIGN_FROM_(result, target, ...)   \
  auto result = (__VA_ARGS__);                 \
  if (!result.ok()) return result.takeError(); \
  target = std::move(result).value()
#define PW_ASSIGN_NAME_(prefix, line) PW_ASSIGN_JOIN_(prefix, line)
#define PW_ASSIGN_JOIN_(prefix, line) prefix##line
