// A typed total and rate through the back-calculation, under varied
// regional settings. Only the documented errors may escape the core, and
// every answer must be one the forward computation gives back: an exact
// amount shows the total, and each neighbour shows the total it names.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "AmountFromTotal.h"
#include "Errors.h"
#include "SalesTax.h"

namespace {

constexpr std::size_t kSettingsBytes = 2;

// Byte 0 picks the texts and iCurrency, byte 1 iCurrDigits and iNegCurr,
// each reaching past its largest meaningful value.
quillo::RegionalSettings SettingsFrom(const std::uint8_t* bytes) {
  constexpr std::string_view kCurrencies[] = {"$", "", "\u20AC", "SFr."};
  constexpr std::string_view kThousands[] = {",", "\u202F", ".", "'"};
  constexpr std::string_view kDecimals[] = {".", ",", "\u066B", ","};
  quillo::RegionalSettings settings;
  settings.sCurrency = kCurrencies[bytes[0] & 3];
  settings.sThousand = kThousands[(bytes[0] >> 2) & 3];
  settings.sDecimal = kDecimals[(bytes[0] >> 4) & 3];
  settings.iCurrency = bytes[0] >> 6;
  settings.iCurrDigits = bytes[1] % 20;
  settings.iNegCurr = bytes[1] / 20;
  return settings;
}

void ExpectShownTotal(const std::string& amount, std::string_view rateText,
                      const quillo::RegionalSettings& settings, const std::string& total) {
  if (quillo::ComputeTaxAndTotal(amount, rateText, settings).total != total) {
    std::abort();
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
  // "total\nrate"; without a line break the rate is a typical one.
  const std::size_t lineBreak = body.find('\n');
  const std::string_view totalText = body.substr(0, lineBreak);
  const std::string_view rateText =
      lineBreak == std::string_view::npos ? "8.25" : body.substr(lineBreak + 1);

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
