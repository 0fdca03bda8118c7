// Typed text through the whole arithmetic: text to number, six-byte real,
// money text and the tax computation, under varied regional settings. Only
// the two documented errors may escape the core; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
  if (size < fuzzing::kSettingsBytes) {
    return 0;
  }
  const quillo::RegionalSettings settings = fuzzing::SettingsFrom(data);
  const std::string_view body(reinterpret_cast<const char*>(data) + fuzzing::kSettingsBytes,
                              size - fuzzing::kSettingsBytes);
  // "amount\nrate"; without a line break the rate is a typical one.
  const std::size_t lineBreak = body.find('\n');
  const std::string_view amountText = body.substr(0, lineBreak);
  const std::string_view rateText =
      lineBreak == std::string_view::npos ? "8.25" : body.substr(lineBreak + 1);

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
