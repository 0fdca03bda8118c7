#pragma once
// quillo-calc's standard output and standard error. Answers collect in one
// buffer that goes out in whole writes; the first failure to write is kept,
// so that it is reported once at the end whatever came after it.

#include <string>
#include <string_view>

#include "OutputCodeset.h"

namespace quillo {

class CalcOutput {
 public:
  // Where answers are appended until the next Flush.
  std::string& Buffer() { return buffer_; }

  // Writes the buffer to standard output and empties it; false once any
  // write has failed (later flushes write nothing).
  bool Flush();

  // Flushes, then writes "quillo-calc: " message "\n" to standard error, so
  // that the two streams stay in order. A control in message but "\n" and
  // "\t" is written as an escape: "'\x1B[2J'" as "'\u001b[2J'".
  void Report(std::string_view message);

  // The errno of the first failed write to standard output, or 0.
  int WriteError() const { return writeError_; }

  // From now on what Flush writes is first converted to codeset, when that
  // converts (the codeset must outlive this output).
  void ConvertTo(OutputCodeset& codeset) { codeset_ = codeset.Active() ? &codeset : nullptr; }

 private:
  std::string buffer_;
  OutputCodeset* codeset_ = nullptr;
  std::string converted_;
  int writeError_ = 0;
};

}  // namespace quillo
