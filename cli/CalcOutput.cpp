#include "CalcOutput.h"

#include <unistd.h>

#include "WriteAll.h"

namespace quillo {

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
