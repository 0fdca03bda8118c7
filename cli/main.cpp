// quillo-calc: Quillo's arithmetic on the command line. Tax and total of an
// amount, or (--from-total) the amount and tax inside a tax-inclusive
// total, for the operands or for each line of standard input, in the
// regional money format the calculator window uses. Links only the core.
//
// main reads the settings (CalcSettings), then the command line
// (CalcOptions), whose negative operands depend on the decimal separator,
// and the taxes in layers it names (from the profile's rate book for
// --rate-book);
// it answers the operands (CalcOperands) or the lines of standard input
// (CalcLines) into one output buffer (CalcOutput), whose first write
// failure decides the exit status at the end; text goes out in the locale's
// codeset (OutputCodeset).

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

#include "CalcLines.h"
#include "CalcOperands.h"
#include "CalcOptions.h"
#include "CalcOutput.h"
#include "CalcSettings.h"
#include "ExitStatus.h"
#include "LayeredTaxesCsv.h"
#include "TapeCsv.h"

int main(int argc, char** argv) {
  using namespace quillo;
  const RegionalSettings settings = ReadCalcSettings();
  CalcOptions options = ReadCalcOptions(argc, argv, settings.sDecimal);
  if (options.request == CalcRequest::kAnswer) {
    if (std::string error = ReadCalcLayers(options, ProfilePath()); !error.empty()) {
      options.request = CalcRequest::kUsageError;
      options.usageError = std::move(error);
    }
  }
  CalcOutput output;
  // JSON is UTF-8 whatever the locale; text for a person is in its codeset.
  OutputCodeset codeset;
  if (options.format == CalcFormat::kText) {
    output.ConvertTo(codeset);
  }
  int status = kExitExact;
  switch (options.request) {
    case CalcRequest::kUsageError:
      output.Report(options.usageError + "\nTry 'quillo-calc --help'.");
      return kExitUsage;
    case CalcRequest::kHelp:
      output.Buffer() += CalcHelpText();
      break;
    case CalcRequest::kVersion:
      output.Buffer() += CalcVersionText();
      break;
    case CalcRequest::kAnswer:
      if (options.format == CalcFormat::kCsv) {
        output.Buffer() +=
            options.layers ? LayeredTaxesCsvHeader(*options.layers) : TapeCsvHeader();
      }
      if (!options.operands.empty()) {
        status = AnswerOperands(options, settings, output);
        break;
      }
      if (isatty(STDIN_FILENO)) {
        const bool amounts = options.direction == CalcDirection::kTaxFromAmount;
        output.Report(options.layers
                          ? (amounts ? "reading AMOUNT lines from standard input (Ctrl+D ends)"
                                     : "reading TOTAL lines from standard input (Ctrl+D ends)")
                          : (amounts
                                 ? "reading AMOUNT RATE lines from standard input (Ctrl+D ends)"
                                 : "reading TOTAL RATE lines from standard input (Ctrl+D ends)"));
      }
      status = AnswerLines(options, settings, output);
      break;
  }
  if (!output.Flush()) {
    output.Report(std::string("cannot write standard output: ") +
                  std::strerror(output.WriteError()));
    return kExitNotExact;
  }
  return status;
}
