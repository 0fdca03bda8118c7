#include "CalcOutput.h"

#include <unistd.h>

#include <cstdio>

#include "WriteAll.h"

namespace quillo {
namespace {

// A message quotes outside text (an operand, an input line, a rate-book
// name), which may hold controls that a terminal obeys: ESC begins a
// sequence that can move the cursor, retitle the window or hide what
// follows. Every control but the line break and the tab is written as an
// escape of JSON's form ("\u001b", as --json shows ESC): the C0 controls,
// DEL, and the C1 controls written in UTF-8 ("\xC2\x9B" is "\u009b").
std::string WithControlsEscaped(std::string_view message) {
  std::string shown;
  shown.reserve(message.size());
  const auto escape = [&](unsigned code) {
    char escaped[sizeof "\\u0000"];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
    shown += escaped;
  };
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto byte = static_cast<unsigned char>(message[i]);
    const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0u;
    if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
      escape(byte);
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      escape(next);
      ++i;
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}

}  // namespace

bool CalcOutput::Flush() {
  if (writeError_ == 0 && codeset_ != nullptr) {
    converted_.clear();
    codeset_->Append(buffer_, converted_);
    writeError_ = WriteAll(STDOUT_FILENO, converted_);
  } else if (writeError_ == 0) {
    writeError_ = WriteAll(STDOUT_FILENO, buffer_);
  }
  buffer_.clear();
  return writeError_ == 0;
}

void CalcOutput::Report(std::string_view message) {
  Flush();
  std::string line = "quillo-calc: ";
  line.append(WithControlsEscaped(message)).append("\n");
  // Nothing is left to tell of a standard error that fails.
  WriteAll(STDERR_FILENO, line);
}

}  // namespace quillo
