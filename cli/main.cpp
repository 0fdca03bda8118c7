// quillo-calc: Quillo's arithmetic on the command line. Tax and total of an
// amount, or (--from-total) the amount and tax inside a tax-inclusive
// total, for the operands or for each line of standard input, in the
// regional money format the calculator window uses. Links only the core.

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "CalcAnswer.h"
#include "CalcSettings.h"
#include "LineStream.h"

namespace {

using quillo::CalcDirection;
using quillo::CalcFormat;

constexpr int kExitExact = 0;
constexpr int kExitNotExact = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kHelp =
    "Usage: quillo-calc [--json] [--] AMOUNT RATE\n"
    "       quillo-calc --from-total [--json] [--] TOTAL RATE\n"
    "       quillo-calc [--from-total] [--json] < LINES\n"
    "\n"
    "Tax and total of AMOUNT at RATE percent, as the Quillo calculator shows\n"
    "them in the regional money format. With --from-total, the smallest amount\n"
    "whose total is TOTAL, with its tax, or the two amounts around it when no\n"
    "amount gives that total. Without operands, reads one pair a line from\n"
    "standard input, separated by spaces or a tab, and answers each in turn.\n"
    "Put -- before a negative number.\n"
    "\n"
    "  --from-total  find the amount inside a tax-inclusive total\n"
    "  --json        one JSON object a line\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Exit status: 0 every answer exact, 1 some input was no number or no\n"
    "amount gives its total, 2 usage error.\n";

int UsageError(const std::string& message) {
  std::cerr << "quillo-calc: " << message << "\n"
            << "Try 'quillo-calc --help'; put -- before a negative number.\n";
  return kExitUsage;
}

// Writes all of text to standard output; false when that fails.
bool WriteOut(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Splits a line at runs of spaces and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  CalcDirection direction = CalcDirection::kTaxFromAmount;
  CalcFormat format = CalcFormat::kText;
  enum { kFromTotal = 1, kJson, kHelpOption, kVersion };
  const option options[] = {{"from-total", no_argument, nullptr, kFromTotal},
                            {"json", no_argument, nullptr, kJson},
                            {"help", no_argument, nullptr, kHelpOption},
                            {"version", no_argument, nullptr, kVersion},
                            {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (int option; (option = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
    switch (option) {
      case kFromTotal:
        direction = CalcDirection::kAmountFromTotal;
        break;
      case kJson:
        format = CalcFormat::kJson;
        break;
      case kHelpOption:
        std::cout << kHelp;
        return kExitExact;
      case kVersion:
        std::cout << "quillo-calc " << QUILLO_VERSION << "\n";
        return kExitExact;
      default:
        // optopt holds a short option's letter, a long option's value when
        // it was given a value, and 0 for an unknown long option.
        if (optopt > kVersion) {
          return UsageError(std::string("unknown option '-") + static_cast<char>(optopt) + "'");
        }
        return UsageError(std::string(optopt != 0 ? "option takes no value" : "unknown option") +
                          " '" + argv[optind - 1] + "'");
    }
  }
  const int operands = argc - optind;
  if (operands != 0 && operands != 2) {
    return UsageError(std::string(direction == CalcDirection::kTaxFromAmount
                                      ? "expected AMOUNT and RATE"
                                      : "expected TOTAL and RATE") +
                      ", or none to read standard input");
  }

  const quillo::RegionalSettings settings = quillo::ReadCalcSettings();
  bool allExact = true;
  std::string output;
  const auto take = [&](const quillo::CalcAnswer& answer, const std::string& where) {
    allExact = allExact && answer.exact;
    output += answer.output;
    if (!answer.error.empty()) {
      // Answers so far go out first, so that the two streams stay in order.
      WriteOut(output);
      output.clear();
      std::cerr << "quillo-calc: " << where << answer.error << "\n";
    }
  };

  bool written = true;
  if (operands == 2) {
    take(quillo::Answer(direction, format, argv[optind], argv[optind + 1], settings), "");
  } else {
    long lineNumber = 0;
    const int readError = quillo::ReadLines(
        STDIN_FILENO,
        [&](std::optional<std::string_view> line) {
          ++lineNumber;
          const std::string where = "line " + std::to_string(lineNumber) + ": ";
          if (!line) {
            take(quillo::MalformedLineAnswer(direction, format), where);
            return;
          }
          const std::vector<std::string_view> fields = Fields(*line);
          if (fields.empty()) {
            return;  // blank lines separate nothing and need no answer
          }
          take(fields.size() == 2
                   ? quillo::Answer(direction, format, fields[0], fields[1], settings)
                   : quillo::MalformedLineAnswer(direction, format),
               where);
        },
        [&] {
          // A reader that went away takes no more answers.
          written = WriteOut(output);
          output.clear();
          return written;
        });
    if (readError != 0) {
      WriteOut(output);
      std::cerr << "quillo-calc: cannot read standard input: " << std::strerror(readError) << "\n";
      return kExitNotExact;
    }
  }
  written = WriteOut(output) && written;
  if (!written) {
    std::cerr << "quillo-calc: cannot write standard output: " << std::strerror(errno) << "\n";
    return kExitNotExact;
  }
  return allExact ? kExitExact : kExitNotExact;
}
