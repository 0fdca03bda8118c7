#pragma once
// The answers to standard input, one line at a time as the lines arrive.

#include "CalcOptions.h"
#include "CalcOutput.h"
#include "RegionalSettings.h"

namespace quillo {

// Reads standard input, one pair a line separated by spaces or tabs (one
// amount or total a line with taxes in layers), and
// answers each line in turn into output: blank lines are passed over, a line
// of one field or of three is an error in its place, an error message goes to
// standard error after the answers before it, as "line N: message". Answers
// go out after each read, and the reading stops once a write fails. Gives
// kExitExact when every answer was exact, else kExitNotExact (a read error
// is reported and ends the answers).
int AnswerLines(const CalcOptions& options, const RegionalSettings& settings, CalcOutput& output);

}  // namespace quillo
