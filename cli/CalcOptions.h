#pragma once
// quillo-calc's command line: long options only, so that an argument such
// as "-10" or "-.5" is a negative operand, not an option.

#include <string>
#include <string_view>
#include <vector>

#include "CalcAnswer.h"

namespace quillo {

enum class CalcRequest { kAnswer, kHelp, kVersion, kUsageError };

struct CalcOptions {
  CalcRequest request = CalcRequest::kAnswer;
  CalcDirection direction = CalcDirection::kTaxFromAmount;
  CalcFormat format = CalcFormat::kText;
  // The operands in their order: none (read standard input) or two.
  std::vector<std::string_view> operands;
  // For kUsageError: the message, without program name or hint.
  std::string usageError;
};

// Reads argv. Arguments after "--", and those that begin with "-" and then a
// digit or decimalSeparator, are operands; other arguments that begin with
// "-" (besides "-" itself) are options, wherever they stand:
//   {"--json", "-10", "8.25"} -> kAnswer, kJson, operands {"-10", "8.25"}
//   {"-x"} -> kUsageError "unknown option '-x'"
//   {"--json=yes"} -> kUsageError "option takes no value '--json=yes'"
//   {"1", "2", "3"} -> kUsageError "expected AMOUNT and RATE, or none to read standard input"
CalcOptions ReadCalcOptions(int argc, char** argv, std::string_view decimalSeparator);

// The text of --help and of --version, each ending in "\n".
std::string_view CalcHelpText();
std::string_view CalcVersionText();

}  // namespace quillo
