#include "CalcLines.h"

#include <unistd.h>

#include <cstring>

#include "Blanks.h"
#include "ExitStatus.h"
#include "LineStream.h"

namespace quillo {
namespace {

// The fields of a line, split at runs of spaces and tabs: the first two,
// and how many there are, counting no further than three.
struct LineFields {
  std::string_view first;
  std::string_view second;
  int count = 0;
};

// A loop over the characters, not find_first_of, which looks each one up in
// its set with a call of its own: the split is a good part of a batch's time.
LineFields Fields(std::string_view line) {
  LineFields fields;
  std::size_t at = 0;
  while (fields.count < 3) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) break;
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    (fields.count == 0 ? fields.first : fields.second) = line.substr(at, end - at);
    ++fields.count;
    at = end;
  }
  return fields;
}

}  // namespace

int AnswerLines(const CalcOptions& options, const RegionalSettings& settings, CalcOutput& output) {
  CalcAnswerer answerer(options.direction, options.format, settings, output.Buffer(),
                        options.layers ? &*options.layers : nullptr);
  bool allExact = true;
  long lineNumber = 0;
  std::string error;
  const auto reportError = [&] {
    if (!error.empty()) {
      output.Report("line " + std::to_string(lineNumber) + ": " + error);
    }
  };
  const int readError = ReadLines(
      STDIN_FILENO,
      [&](std::optional<std::string_view> line) {
        ++lineNumber;
        if (!line) {
          answerer.OverlongLine(lineNumber, error);
          allExact = false;
          reportError();
          return;
        }
        const LineFields fields = Fields(*line);
        if (fields.count == 0) {
          return;  // blank lines separate nothing and need no answer
        }
        if (options.layers && fields.count == 1) {
          allExact = answerer.LayeredAnswer(fields.first, lineNumber, error) && allExact;
        } else if (!options.layers && fields.count == 2) {
          allExact = answerer.Answer(fields.first, fields.second, lineNumber, error) && allExact;
        } else {
          answerer.MalformedLine(lineNumber, error, options.layers.has_value());
          allExact = false;
        }
        reportError();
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
