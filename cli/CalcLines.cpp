#include "CalcLines.h"

#include <unistd.h>

#include <cstring>
#include <vector>

#include "CalcOperands.h"
#include "ExitStatus.h"
#include "LineStream.h"

namespace quillo {
namespace {

// Splits a line at runs of spaces and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

}  // namespace

int AnswerLines(const CalcOptions& options, const RegionalSettings& settings, CalcOutput& output) {
  bool allExact = true;
  long lineNumber = 0;
  const auto take = [&](const CalcAnswer& answer) {
    allExact = allExact && answer.exact;
    output.Buffer() += answer.output;
    if (!answer.error.empty()) {
      output.Report("line " + std::to_string(lineNumber) + ": " + answer.error);
    }
  };
  const int readError = ReadLines(
      STDIN_FILENO,
      [&](std::optional<std::string_view> line) {
        ++lineNumber;
        if (!line) {
          take(MalformedLineAnswer(options.direction, options.format, options.layers.has_value()));
          return;
        }
        const std::vector<std::string_view> fields = Fields(*line);
        if (fields.empty()) {
          return;  // blank lines separate nothing and need no answer
        }
        take(AnswerFields(options, fields, settings));
      },
      // A reader that went away takes no more answers.
      [&] { return output.Flush(); });
  if (readError != 0) {
    output.Report(std::string("cannot read standard input: ") + std::strerror(readError));
    return kExitNotExact;
  }
  return allExact ? kExitExact : kExitNotExact;
}

}  // namespace quillo
