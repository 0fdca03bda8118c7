// A typed total and rate through the back-calculation, under varied
// regional settings. Only the documented errors may escape the core, and
// every answer must be one the forward computation gives back: an exact
// amount shows the total, and each neighbour shows the total it names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "AmountFromTotal.h"
#include "Errors.h"
#include "FuzzSettings.h"
#include "SalesTax.h"

namespace {

void ExpectShownTotal(const std::string& amount, std::string_view rateText,
                      const quillo::RegionalSettings& settings, const std::string& total) {
  if (quillo::ComputeTaxAndTotal(amount, rateText, settings).total != total) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<fuzzing::TextAndRate> input = fuzzing::SplitInput(data, size);
  if (!input) return 0;
  const quillo::RegionalSettings& settings = input->settings;
  const std::string_view totalText = input->text;
  const std::string_view rateText = input->rate;

  try {
    const quillo::AmountFromTotalAnswer answer =
        quillo::AmountFromTotal(totalText, rateText, settings);
    if (answer.exact) {
      ExpectShownTotal(answer.amount, rateText, settings, answer.total);
    }
    for (const auto& neighbour : {answer.below, answer.above}) {
      if (neighbour) {
        ExpectShownTotal(neighbour->amount, rateText, settings, neighbour->total);
      }
    }
  } catch (const quillo::EConvertError&) {
  } catch (const quillo::EOverflow&) {
  } catch (const quillo::ENegativeRate&) {
  }
  return 0;
}
