#include "CalcOperands.h"

#include "ExitStatus.h"

namespace quillo {

CalcAnswer AnswerFields(const CalcOptions& options, const std::vector<std::string_view>& fields,
                        const RegionalSettings& settings) {
  if (options.layers) {
    return fields.size() == 1 ? LayeredAnswer(options.direction, options.format, fields[0],
                                              *options.layers, settings)
                              : MalformedLineAnswer(options.direction, options.format, true);
  }
  return fields.size() == 2
             ? Answer(options.direction, options.format, fields[0], fields[1], settings)
             : MalformedLineAnswer(options.direction, options.format, false);
}

int AnswerOperands(const CalcOptions& options, const RegionalSettings& settings,
                   CalcOutput& output) {
  const CalcAnswer answer = AnswerFields(options, options.operands, settings);
  output.Buffer() += answer.output;
  if (!answer.error.empty()) {
    output.Report(answer.error);
  }
  return answer.exact ? kExitExact : kExitNotExact;
}

}  // namespace quillo
