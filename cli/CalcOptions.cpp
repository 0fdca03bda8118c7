#include "CalcOptions.h"

#include <getopt.h>

namespace quillo {
namespace {

constexpr std::string_view kHelp =
    "Usage: quillo-calc [--json] AMOUNT RATE\n"
    "       quillo-calc --from-total [--json] TOTAL RATE\n"
    "       quillo-calc [--from-total] [--json] < LINES\n"
    "\n"
    "Tax and total of AMOUNT at RATE percent, as the Quillo calculator shows\n"
    "them in the regional money format. With --from-total, the smallest amount\n"
    "whose total is TOTAL, with its tax, or the two amounts around it when no\n"
    "amount gives that total. Without operands, reads one pair a line from\n"
    "standard input, separated by spaces or a tab, and answers each in turn.\n"
    "\n"
    "  --from-total  find the amount inside a tax-inclusive total\n"
    "  --json        one JSON object a line\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 every answer exact, 1 some input was no number or no\n"
    "amount gives its total, 2 usage error.\n";

constexpr std::string_view kVersion =
    "quillo-calc (Quillo) " QUILLO_VERSION
    "\n"
    "Copyright (C) 2026 The Quillo developers\n"
    "License Expat: <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

enum OptionValue { kFromTotal = 1, kJson, kHelpOption, kVersionOption };

bool IsNegativeOperand(std::string_view argument, std::string_view decimalSeparator) {
  if (argument.size() < 2 || argument[0] != '-') {
    return false;
  }
  const std::string_view rest = argument.substr(1);
  return (rest[0] >= '0' && rest[0] <= '9') ||
         (!decimalSeparator.empty() && rest.starts_with(decimalSeparator));
}

CalcOptions UsageError(std::string message) {
  CalcOptions options;
  options.request = CalcRequest::kUsageError;
  options.usageError = std::move(message);
  return options;
}

}  // namespace

CalcOptions ReadCalcOptions(int argc, char** argv, std::string_view decimalSeparator) {
  CalcOptions options;
  // getopt_long sees only the long options; a lone "-x" is named here whole,
  // whatever bytes it holds.
  std::vector<char*> longOptions{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      options.operands.insert(options.operands.end(), argv + i + 1, argv + argc);
      break;
    }
    if (argument.size() < 2 || argument[0] != '-' ||
        IsNegativeOperand(argument, decimalSeparator)) {
      options.operands.push_back(argument);
    } else if (argument[1] != '-') {
      return UsageError("unknown option '" + std::string(argument) + "'");
    } else {
      longOptions.push_back(argv[i]);
    }
  }

  const option table[] = {{"from-total", no_argument, nullptr, kFromTotal},
                          {"json", no_argument, nullptr, kJson},
                          {"help", no_argument, nullptr, kHelpOption},
                          {"version", no_argument, nullptr, kVersionOption},
                          {nullptr, 0, nullptr, 0}};
  opterr = 0;
  optind = 0;  // also resets getopt's state
  const int count = static_cast<int>(longOptions.size());
  for (int value; (value = getopt_long(count, longOptions.data(), "", table, nullptr)) != -1;) {
    switch (value) {
      case kFromTotal:
        options.direction = CalcDirection::kAmountFromTotal;
        break;
      case kJson:
        options.format = CalcFormat::kJson;
        break;
      case kHelpOption:
        options.request = CalcRequest::kHelp;
        return options;
      case kVersionOption:
        options.request = CalcRequest::kVersion;
        return options;
      default:
        // optopt holds the option's value when it was given a value, 0 for
        // an unknown or ambiguous one.
        return UsageError(std::string(optopt != 0 ? "option takes no value" : "unknown option") +
                          " '" + longOptions[optind - 1] + "'");
    }
  }
  if (!options.operands.empty() && options.operands.size() != 2) {
    return UsageError(std::string(options.direction == CalcDirection::kTaxFromAmount
                                      ? "expected AMOUNT and RATE"
                                      : "expected TOTAL and RATE") +
                      ", or none to read standard input");
  }
  return options;
}

std::string_view CalcHelpText() { return kHelp; }
std::string_view CalcVersionText() { return kVersion; }

}  // namespace quillo
