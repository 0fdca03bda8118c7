// Typed text through the whole arithmetic: text to number, six-byte real,
// money text and the tax computation, under varied regional settings. Only
// the two documented errors may escape the core; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Errors.h"
#include "FuzzSettings.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace {

template <typename Step>
void AllowingCoreErrors(Step step) {
  try {
    step();
  } catch (const quillo::EConvertError&) {
  } catch (const quillo::EOverflow&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<fuzzing::TextAndRate> input = fuzzing::SplitInput(data, size);
  if (!input) return 0;
  const quillo::RegionalSettings& settings = input->settings;
  const std::string_view amountText = input->text;
  const std::string_view rateText = input->rate;

  AllowingCoreErrors([&] {
    const long double read = quillo::TextToNumber(amountText, settings.sDecimal);
    quillo::MoneyText(read, settings);
    const long double amount = quillo::RoundToSixByteReal(read);
    const std::string text = quillo::MoneyText(amount, settings);
    // The value a money text shows must show the same text again.
    if (quillo::MoneyText(quillo::ShownMoneyValue(amount, settings), settings) != text) {
      std::abort();
    }
  });
  AllowingCoreErrors([&] { quillo::ComputeTaxAndTotal(amountText, rateText, settings); });
  return 0;
}
