#pragma once
// Errors the core raises. Each carries the message the user sees; the
// program's event loop shows it in the error box, adding a full stop.
// Nothing in the core catches them.

#include <stdexcept>
#include <string>

namespace quillo {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}

  // The whole message. what() ends at the first NUL, and a message may quote
  // a typed text that holds one.
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text that is not a number: "'abc' is not a valid floating point value".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A number too large for the six-byte real: "Floating point overflow".
class EOverflow : public Exception {
 public:
  using Exception::Exception;
};

// A tax rate below zero given to the back-calculation, which has no
// meaningful inverse for it.
class ENegativeRate : public Exception {
 public:
  using Exception::Exception;
};

// A date outside 0001-01-01 .. 9999-12-31: "Invalid argument to date encode".
class EDateError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quillo
