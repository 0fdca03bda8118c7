/*
 * Turns argv into CalcOptions in two passes. The first walk sets operands apart from long options,
 * so that getopt_long sees no negative number; the second reads the options and checks them
 * against each other and the operand count. Taxes stay as raw text until ReadCalcLayers, called
 * later on the same object, parses them or looks the name up in the profile's rate book. The first
 * usage error ends either step: ReadCalcOptions gives it as a request, ReadCalcLayers as a text.
 */
#include "CalcOptions.h"

#include <getopt.h>

#include "IniFile.h"
#include "ProgramProfile.h"

namespace quillo {
namespace {

// The exit statuses at the end repeat the constants of ExitStatus.h by hand, so a change there
// must be made here too.
constexpr std::string_view kHelp =
    "Usage: quillo-calc [--json | --csv] AMOUNT RATE\n"
    "       quillo-calc --from-total [--json | --csv] TOTAL RATE\n"
    "       quillo-calc [--from-total] [--json | --csv] < LINES\n"
    "       quillo-calc (--taxes LAYERS | --rate-book NAME) [--from-total]\n"
    "                   [--json | --csv] [AMOUNT]\n"
    "\n"
    "Tax and total of AMOUNT at RATE percent, as the Quillo calculator shows\n"
    "them in the regional money format. With --from-total, the smallest amount\n"
    "whose total is TOTAL, with its tax, or the two amounts around it when no\n"
    "amount gives that total. Without operands, reads one pair a line from\n"
    "standard input, separated by spaces or a tab, and answers each in turn.\n"
    "With taxes in layers, each tax is rounded on its own line and the total is\n"
    "the amount plus them; the operand, or each line, is one amount or total.\n"
    "\n"
    "  --from-total  find the amount inside a tax-inclusive total\n"
    "  --taxes LAYERS  taxes in layers, as \"5 GST; 9.975 QST\" or\n"
    "                \"5 GST; 10 PST on total\" (rates with \".\")\n"
    "  --rate-book NAME  the taxes of entry NAME of the profile's rate book\n"
    "  --json        one JSON object a line\n"
    "  --csv         CSV as the Quillo tape saves it: a header row, then one\n"
    "                record an answer, plain numbers beside the money texts;\n"
    "                with taxes in layers, two columns for each tax\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 every answer exact, 1 some input was no number or no\n"
    "amount gives its total, 2 usage error.\n";

// QUILLO_VERSION must be a string literal, since it is joined to the literals around it at compile
// time.
constexpr std::string_view kVersion =
    "quillo-calc (Quillo) " QUILLO_VERSION
    "\n"
    "Copyright (C) 2026 The Quillo developers\n"
    "License Expat: <https://opensource.org/license/mit>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Counting starts at 1 because an optopt of 0 means an unknown option below; the values also stay
// clear of ':' and '?', which getopt_long returns for errors.
enum OptionValue { kFromTotal = 1, kJson, kCsv, kHelpOption, kVersionOption, kTaxes, kRateBook };

// With "," as the separator, "-5" and "-,5" are operands but "-.5" is not. The check for an empty
// separator matters: every text starts with an empty one, so even "--json" would pass as an
// operand.
bool IsNegativeOperand(std::string_view argument, std::string_view decimalSeparator) {
  if (argument.size() < 2 || argument[0] != '-') {
    return false;
  }
  const std::string_view rest = argument.substr(1);
  return (rest[0] >= '0' && rest[0] <= '9') ||
         (!decimalSeparator.empty() && rest.starts_with(decimalSeparator));
}

// The options whose value is the next argument ("--taxes", "5 GST"), as
// getopt_long reads them: whole or any unique start of the name.
constexpr std::string_view kOptionsWithValues[] = {"taxes", "rate-book"};

// The argument must begin with "--". "--tax" gives true, as "taxes" starts with "tax"; "--taxes=5
// GST" gives false, as it carries its own value. An option with a required value in the getopt
// table must also be in kOptionsWithValues, or its separate value would be sorted as an argument
// of its own.
bool TakesNextArgument(std::string_view argument) {
  const std::string_view name = argument.substr(2);
  if (name.empty() || name.find('=') != std::string_view::npos) return false;
  for (const std::string_view option : kOptionsWithValues) {
    if (option.starts_with(name)) return true;
  }
  return false;
}

// Starts from fresh options, so nothing read before the error is left in the result.
CalcOptions UsageError(std::string message) {
  CalcOptions options;
  options.request = CalcRequest::kUsageError;
  options.usageError = std::move(message);
  return options;
}

}  // namespace

// The operands, taxes and rateBookName are views into argv, which must outlive the result.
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
    // An empty argument and a lone "-" count as operands too.
    if (argument.size() < 2 || argument[0] != '-' ||
        IsNegativeOperand(argument, decimalSeparator)) {
      options.operands.push_back(argument);
    } else if (argument[1] != '-') {
      return UsageError("unknown option '" + std::string(argument) + "'");
    } else {
      longOptions.push_back(argv[i]);
      // Its value may look like anything, a negative number or "--" too.
      if (TakesNextArgument(argument) && i + 1 < argc) longOptions.push_back(argv[++i]);
    }
  }

  const option table[] = {{"from-total", no_argument, nullptr, kFromTotal},
                          {"json", no_argument, nullptr, kJson},
                          {"csv", no_argument, nullptr, kCsv},
                          {"help", no_argument, nullptr, kHelpOption},
                          {"version", no_argument, nullptr, kVersionOption},
                          {"taxes", required_argument, nullptr, kTaxes},
                          {"rate-book", required_argument, nullptr, kRateBook},
                          {nullptr, 0, nullptr, 0}};
  // Keeps getopt_long from printing messages of its own; errors go back to the caller as text.
  opterr = 0;
  optind = 0;  // also resets getopt's state
  const int count = static_cast<int>(longOptions.size());
  // The leading ":" in the short options makes a missing value come back as ':' instead of '?',
  // which gives it its own message.
  for (int value; (value = getopt_long(count, longOptions.data(), ":", table, nullptr)) != -1;) {
    switch (value) {
      case kFromTotal:
        options.direction = CalcDirection::kAmountFromTotal;
        break;
      case kJson:
      case kCsv: {
        const CalcFormat format = value == kJson ? CalcFormat::kJson : CalcFormat::kCsv;
        // Repeating one format is accepted: only a second, different one is refused.
        if (options.format != CalcFormat::kText && options.format != format) {
          return UsageError("--json and --csv exclude each other");
        }
        options.format = format;
        break;
      }
      case kTaxes:
        options.taxes = optarg;
        break;
      case kRateBook:
        options.rateBookName = optarg;
        break;
      // Returns before the operands are counted, so "--help 1 2 3" still shows the help. A lone
      // "-x" anywhere still wins, because the first walk has already refused it.
      case kHelpOption:
        options.request = CalcRequest::kHelp;
        return options;
      case kVersionOption:
        options.request = CalcRequest::kVersion;
        return options;
      // getopt_long has moved optind past the option by now, so the one before it is the option to
      // quote.
      case ':':
        return UsageError("option needs a value '" + std::string(longOptions[optind - 1]) + "'");
      default:
        // optopt holds the option's value when it was given a value, 0 for
        // an unknown or ambiguous one.
        return UsageError(std::string(optopt != 0 ? "option takes no value" : "unknown option") +
                          " '" + longOptions[optind - 1] + "'");
    }
  }
  if (options.taxes && options.rateBookName) {
    return UsageError("--taxes and --rate-book name two kinds of taxes: give one");
  }
  if (options.taxes || options.rateBookName) {
    // One operand is answered directly and none means standard input; a rate beside the amount, as
    // in "100 5", is one too many.
    if (options.operands.size() > 1) {
      return UsageError(std::string(options.direction == CalcDirection::kTaxFromAmount
                                        ? "expected AMOUNT"
                                        : "expected TOTAL") +
                        " with taxes in layers, or none to read standard input");
    }
    return options;
  }
  // A single operand is refused here as well as three: an amount without its rate cannot be
  // answered.
  if (!options.operands.empty() && options.operands.size() != 2) {
    return UsageError(std::string(options.direction == CalcDirection::kTaxFromAmount
                                      ? "expected AMOUNT and RATE"
                                      : "expected TOTAL and RATE") +
                      ", or none to read standard input");
  }
  return options;
}

// Relies on ReadCalcOptions having refused --taxes together with --rate-book. With neither given,
// layers stays empty and so does the returned text.
std::string ReadCalcLayers(CalcOptions& options, const std::string& profilePath) {
  if (options.taxes) {
    options.layers = ParseTaxLayers(*options.taxes);
    if (!options.layers) {
      return "taxes '" + std::string(*options.taxes) +
             "' are no rates and names, like '5 GST; 9.975 QST'";
    }
  }
  if (options.rateBookName) {
    const std::string name(*options.rateBookName);
    const RateBook book = ReadProfileRateBook(profilePath);
    // The first entry that matches wins, and readable entries are searched before unreadable ones,
    // so a broken entry is reported only when no readable one has the same name.
    for (const RateBookEntry& entry : book.entries) {
      if (SameRateBookName(entry.name, name)) {
        options.layers = entry.layers;
        return {};
      }
    }
    for (const std::string& unreadable : book.unreadable) {
      if (SameRateBookName(unreadable, name)) {
        return "the rate-book entry '" + name + "' cannot be read";
      }
    }
    // A profile that is there but not read (a folder, a file too large)
    // has no entries either: it is named, not taken for one without this.
    if (!IniFile::LoadForRewrite(profilePath)) {
      return "the profile " + profilePath + " cannot be read";
    }
    return "no rate-book entry '" + name + "' in " + profilePath;
  }
  return {};
}

// Both views point at string literals and stay valid for the whole run.
std::string_view CalcHelpText() { return kHelp; }
std::string_view CalcVersionText() { return kVersion; }

}  // namespace quillo
