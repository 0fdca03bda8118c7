/*
 * Answers the operands of the command line through a CalcAnswerer, then reports its error, if
 * there is one.
 */
#include "CalcOperands.h"

#include "ExitStatus.h"

namespace quillo {

int AnswerOperands(const CalcOptions& options, const RegionalSettings& settings,
                   CalcOutput& output) {
  CalcAnswerer answerer(options.direction, options.format, settings, output.Buffer(),
                        options.layers ? &*options.layers : nullptr);
  std::string error;
  // ReadCalcOptions also lets an empty operand list through, so the caller must rule that out
  // first.
  const bool exact = options.layers
                         ? answerer.LayeredAnswer(options.operands[0], 0, error)
                         : answerer.Answer(options.operands[0], options.operands[1], 0, error);
  if (!error.empty()) {
    output.Report(error);
  }
  return exact ? kExitExact : kExitNotExact;
}

}  // namespace quillo
