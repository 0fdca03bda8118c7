#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "AmountFromTotal.h"
#include "LayeredTaxes.h"
#include "MoneyText.h"
#include "PosixLocale.h"
#include "RateBook.h"
#include "RegionalSettings.h"
#include "SalesTax.h"
#include "TextToNumber.h"

namespace {

struct TypicalEntry {
  std::string_view amount;
  std::string_view rate;
};

// What a user types: cents, whole amounts, large and negative ones.
constexpr std::array<TypicalEntry, 6> kTypicalEntries = {{{"100", "8.25"},
                                                          {"19.99", "8.25"},
                                                          {"53252.95", "7.8"},
                                                          {"1508.35", "0.6"},
                                                          {"-10", "8.25"},
                                                          {"1234567.89", "6.875"}}};

quillo::RegionalSettings UsSettings() {
  quillo::RegionalSettings settings;
  settings.sCurrency = "$";
  return settings;
}

void BM_ComputeTaxAndTotal(benchmark::State& state) {
  const quillo::RegionalSettings settings = UsSettings();
  std::size_t next = 0;
  for (auto _ : state) {
    const TypicalEntry& entry = kTypicalEntries[next];
    next = (next + 1) % kTypicalEntries.size();
    benchmark::DoNotOptimize(quillo::ComputeTaxAndTotal(entry.amount, entry.rate, settings));
  }
}
BENCHMARK(BM_ComputeTaxAndTotal);

void BM_TextToNumber(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    const TypicalEntry& entry = kTypicalEntries[next];
    next = (next + 1) % kTypicalEntries.size();
    benchmark::DoNotOptimize(quillo::TextToNumber(entry.amount, "."));
  }
}
BENCHMARK(BM_TextToNumber);

void BM_MoneyText(benchmark::State& state) {
  const quillo::RegionalSettings settings = UsSettings();
  // Unrounded taxes: full 64-bit significands, as the computation gives them.
  constexpr std::array<long double, 4> kValues = {8.2549L, 4153.74330049L, -0.8201L, 1310978.4601L};
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::MoneyText(kValues[next], settings));
    next = (next + 1) % kValues.size();
  }
}
BENCHMARK(BM_MoneyText);

// The ends of the extended range take the long way through a whole number
// of up to 11514 digits.
void BM_MoneyTextExtremes(benchmark::State& state) {
  const quillo::RegionalSettings settings = UsSettings();
  const long double value = state.range(0) == 0 ? std::numeric_limits<long double>::max()
                                                : std::numeric_limits<long double>::denorm_min();
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::MoneyText(value, settings));
  }
}
BENCHMARK(BM_MoneyTextExtremes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Tax-inclusive totals below 10^9 at two decimals, exact ones and ones no
// amount gives ("108.26" at 8.25 %).
void BM_AmountFromTotal(benchmark::State& state) {
  constexpr std::array<TypicalEntry, 6> kTotals = {{{"108.25", "8.25"},
                                                    {"108.26", "8.25"},
                                                    {"21.64", "8.25"},
                                                    {"57406.69", "7.8"},
                                                    {"-10.82", "8.25"},
                                                    {"987654321.09", "6.875"}}};
  const quillo::RegionalSettings settings = UsSettings();
  std::size_t next = 0;
  for (auto _ : state) {
    const TypicalEntry& entry = kTotals[next];
    next = (next + 1) % kTotals.size();
    benchmark::DoNotOptimize(quillo::AmountFromTotal(entry.amount, entry.rate, settings));
  }
}
BENCHMARK(BM_AmountFromTotal)->Unit(benchmark::kMicrosecond);

// Four layers, two of them on total, at two decimals: totals of cents to
// millions, exact ones and ones no amount gives.
void BM_LayeredAmountFromTotal(benchmark::State& state) {
  const std::vector<quillo::TaxLayer> layers =
      *quillo::ParseTaxLayers("5 GST; 9.975 QST on total; 2.5 City; 1.25 Fund on total");
  constexpr std::array<std::string_view, 6> kTotals = {"119.17",   "119.18", "21.64",
                                                       "57406.69", "-10.82", "987654321.09"};
  const quillo::RegionalSettings settings = UsSettings();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::LayeredAmountFromTotal(kTotals[next], layers, settings));
    next = (next + 1) % kTotals.size();
  }
}
BENCHMARK(BM_LayeredAmountFromTotal)->Unit(benchmark::kMicrosecond);

// The slowest kind: 18 decimals near the top of the six-byte range, where
// the search runs over 57-digit amounts.
void BM_AmountFromTotalLargest(benchmark::State& state) {
  quillo::RegionalSettings settings = UsSettings();
  settings.iCurrDigits = 18;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::AmountFromTotal("1.7e38", "8.25", settings));
  }
}
BENCHMARK(BM_AmountFromTotalLargest)->Unit(benchmark::kMicrosecond);

// What start-up does with the locale's values: every string converted to
// UTF-8, then the record filled. Arg 0: a UTF-8 locale (checked only);
// 1: ISO-8859-1, as sv_SE.ISO-8859-1 gives it (each string through iconv).
void BM_RegionalSettingsFromLocaleValues(benchmark::State& state) {
  const bool latin1 = state.range(0) == 1;
  quillo::PosixLocaleValues values;
  values.monetaryCodeset = values.numericCodeset = values.timeCodeset =
      latin1 ? "ISO-8859-1" : "UTF-8";
  values.currency_symbol = "kr";
  values.mon_thousands_sep = values.thousands_sep = latin1 ? "\xA0" : "\u00A0";
  values.mon_decimal_point = values.decimal_point = ",";
  values.frac_digits = 2;
  values.p_cs_precedes = values.n_cs_precedes = 0;
  values.p_sep_by_space = values.n_sep_by_space = 1;
  values.n_sign_posn = 1;
  values.d_fmt = "%Y-%m-%d";
  values.t_fmt = "%H:%M:%S";
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::ReadRegionalSettings(quillo::PosixLocaleKeySource(values)));
  }
}
BENCHMARK(BM_RegionalSettingsFromLocaleValues)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Loading the three locale categories of the environment (set LOCPATH and
// LC_ALL to measure a given locale).
void BM_ReadPosixLocaleValues(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::ReadPosixLocaleValues());
  }
}
BENCHMARK(BM_ReadPosixLocaleValues)->Unit(benchmark::kMicrosecond);

// A rate book of 1 000 and of 10 000 entries, far more than any user keeps:
// reading it (the window's Rates menu, quillo-calc --rate-book) and writing
// it after its first entry is removed (the Rates window's Remove).
std::string LargeRateBookProfile(benchmark::State& state) {
  std::string text = "[Rates]\n";
  for (int i = 0; i < state.range(0); ++i) {
    text += "Entry " + std::to_string(i) + "=5 GST; 9.975 QST\n";
  }
  return text;
}

void BM_ReadLargeRateBook(benchmark::State& state) {
  const quillo::IniFile profile = quillo::IniFile::Parse(LargeRateBookProfile(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(quillo::ReadRateBook(profile));
  }
}
BENCHMARK(BM_ReadLargeRateBook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WriteLargeRateBook(benchmark::State& state) {
  const quillo::IniFile profile = quillo::IniFile::Parse(LargeRateBookProfile(state));
  std::vector<quillo::RateBookEntry> entries = quillo::ReadRateBook(profile).entries;
  entries.erase(entries.begin());
  for (auto _ : state) {
    quillo::IniFile changed = profile;
    benchmark::DoNotOptimize(quillo::WriteRateBook(changed, entries));
  }
}
BENCHMARK(BM_WriteLargeRateBook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
