#include "CalcOperands.h"

#include "ExitStatus.h"

namespace quillo {

int AnswerOperands(const CalcOptions& options, const RegionalSettings& settings,
                   CalcOutput& output) {
  const CalcAnswer answer =
      Answer(options.direction, options.format, options.operands[0], options.operands[1], settings);
  output.Buffer() += answer.output;
  if (!answer.error.empty()) {
    output.Report(answer.error);
  }
  return answer.exact ? kExitExact : kExitNotExact;
}

}  // namespace quillo
