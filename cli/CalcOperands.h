#pragma once
// The answer to the two operands of the command line.

#include "CalcOptions.h"
#include "CalcOutput.h"
#include "RegionalSettings.h"

namespace quillo {

// Answers options.operands (two, or one with layers) into output, an error to standard error;
// gives the exit status of the answer (kExitExact or kExitNotExact).
int AnswerOperands(const CalcOptions& options, const RegionalSettings& settings,
                   CalcOutput& output);

}  // namespace quillo
