#include "CalcOutput.h"

#include <unistd.h>

#include <cerrno>

namespace quillo {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written < 0) {
      return errno;
    }
    if (written == 0) {
      return EIO;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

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
  line.append(message).append("\n");
  // Nothing is left to tell of a standard error that fails.
  WriteAll(STDERR_FILENO, line);
}

}  // namespace quillo
