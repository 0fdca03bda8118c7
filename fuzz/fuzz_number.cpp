// Typed text through the whole arithmetic: text to number, six-byte real,
// money text and the tax computation, under varied regional settings. Only
// the two documented errors may escape the core; anything else aborts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "SixByteReal.h"
#include "TextToNumber.h"

namespace {

constexpr std::size_t kSettingsBytes = 3;

// Byte 0 picks the texts, byte 1 iCurrDigits, byte 2 iCurrency and iNegCurr,
// each reaching past its largest meaningful value.
quillo::RegionalSettings SettingsFrom(const std::uint8_t* bytes) {
  constexpr std::string_view kCurrencies[] = {"$", "", "\u20AC", "SFr."};
  constexpr std::string_view kThousands[] = {",", "\u202F", ".", "'"};
  constexpr std::string_view kDecimals[] = {".", ",", "\u066B", " "};
  quillo::RegionalSettings settings;
  settings.sCurrency = kCurrencies[bytes[0] & 3];
  settings.sThousand = kThousands[(bytes[0] >> 2) & 3];
  settings.sDecimal = kDecimals[(bytes[0] >> 4) & 3];
  settings.iCurrDigits = bytes[1] & 31;
  settings.iCurrency = bytes[2] & 7;
  settings.iNegCurr = bytes[2] >> 3;
  return settings;
}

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
  if (size < kSettingsBytes) {
    return 0;
  }
  const quillo::RegionalSettings settings = SettingsFrom(data);
  const std::string_view body(reinterpret_cast<const char*>(data) + kSettingsBytes,
                              size - kSettingsBytes);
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
