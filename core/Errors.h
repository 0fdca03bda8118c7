#pragma once
// Errors the core raises. Each carries the message the user sees; the
// program's event loop shows it in the error box, adding a full stop.
// Nothing in the core catches them.

#include <stdexcept>
#include <string>

namespace quillo {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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

// A date outside 0001-01-01 .. 9999-12-31: "Invalid argument to date encode".
class EDateError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quillo
