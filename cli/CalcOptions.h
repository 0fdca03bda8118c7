#pragma once
// quillo-calc's command line: long options only, so that an argument such
// as "-10" or "-.5" is a negative operand, not an option.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalcAnswer.h"
#include "RateBook.h"

namespace quillo {

enum class CalcRequest { kAnswer, kHelp, kVersion, kUsageError };

struct CalcOptions {
  CalcRequest request = CalcRequest::kAnswer;
  CalcDirection direction = CalcDirection::kTaxFromAmount;
  CalcFormat format = CalcFormat::kText;
  // --taxes LAYERS and --rate-book NAME, at most one of them: the taxes in
  // layers that answer one amount (or total) instead of an amount and a rate.
  std::optional<std::string_view> taxes;
  std::optional<std::string_view> rateBookName;
  // The layers either names, once ReadCalcLayers has read them.
  std::optional<std::vector<TaxLayer>> layers;
  // The operands in their order: none (read standard input), or two, or one
  // with taxes in layers.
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
//   {"--taxes", "5 GST; 9.975 QST", "100"} -> kAnswer, taxes, operands {"100"}
CalcOptions ReadCalcOptions(int argc, char** argv, std::string_view decimalSeparator);

// Fills options.layers from --taxes, written as in the rate book (rates with
// "."), or from the entry --rate-book names in the profile at profilePath.
// Gives the usage error, or an empty text:
//   "taxes 'GST 5' are no rates and names, like '5 GST; 9.975 QST'"
//   "no rate-book entry 'Texa' in /home/u/.config/quillo/QUILLO.INI"
//   "the rate-book entry 'Broken' cannot be read"
std::string ReadCalcLayers(CalcOptions& options, const std::string& profilePath);

// The text of --help and of --version, each ending in "\n".
std::string_view CalcHelpText();
std::string_view CalcVersionText();

}  // namespace quillo
