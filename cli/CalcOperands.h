#pragma once
// The answer to the two operands of the command line.

#include <string_view>
#include <vector>

#include "CalcOptions.h"
#include "CalcOutput.h"
#include "RegionalSettings.h"

namespace quillo {

// The answer to the fields of one request, the operands or a line of input:
// an amount (or total) and a rate, or one amount (or total) with
// options.layers; other counts of fields are an error.
CalcAnswer AnswerFields(const CalcOptions& options, const std::vector<std::string_view>& fields,
                        const RegionalSettings& settings);

// Answers options.operands (two, or one with layers) into output, an error to standard error;
// gives the exit status of the answer (kExitExact or kExitNotExact).
int AnswerOperands(const CalcOptions& options, const RegionalSettings& settings,
                   CalcOutput& output);

}  // namespace quillo
