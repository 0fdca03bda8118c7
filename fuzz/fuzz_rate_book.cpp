// A profile's [Rates] section read as the rate book, under varied regional
// settings. Every entry read must be written back as the same entry, the
// unreadable ones must stay, and a total typed before the profile goes
// through the layered back-calculation of the first entry: only the documented errors
// may escape, and every answer must be one the forward computation gives
// back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Errors.h"
#include "FuzzSettings.h"
#include "IniFile.h"
#include "LayeredTaxes.h"
#include "RateBook.h"

namespace {

void Expect(bool holds) {
  if (!holds) std::abort();
}

void ExpectKeepsItsPromise(std::string_view totalText, const std::vector<quillo::TaxLayer>& layers,
                           const quillo::RegionalSettings& settings) {
  try {
    const quillo::LayeredAmountAnswer answer =
        quillo::LayeredAmountFromTotal(totalText, layers, settings);
    if (answer.exact) {
      Expect(quillo::ComputeLayeredTaxes(answer.amount, layers, settings).total == answer.total);
    }
    for (const auto& neighbour : {answer.below, answer.above}) {
      if (neighbour) {
        Expect(quillo::ComputeLayeredTaxes(neighbour->amount, layers, settings).total ==
               neighbour->total);
      }
    }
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
  // "total\nprofile"
  const std::size_t lineBreak = body.find('\n');
  const std::string_view totalText = body.substr(0, lineBreak);
  const std::string_view profileText =
      lineBreak == std::string_view::npos ? std::string_view() : body.substr(lineBreak + 1);

  quillo::IniFile profile = quillo::IniFile::Parse(profileText);
  const quillo::RateBook book = quillo::ReadRateBook(profile);
  for (const quillo::RateBookEntry& entry : book.entries) {
    Expect(quillo::ParseTaxLayers(quillo::TaxLayersText(entry.layers)) == entry.layers);
    const std::string shown = quillo::TaxLayersText(entry.layers, settings.sDecimal);
    if (settings.sDecimal.find_first_of(" \t;") == std::string::npos) {
      Expect(quillo::ParseTaxLayers(shown, settings.sDecimal) == entry.layers);
    }
  }
  // The back-calculation on the first entry only, so that an input costs one
  // search however many entries it holds.
  if (!book.entries.empty())
    ExpectKeepsItsPromise(totalText, book.entries.front().layers, settings);
  // Entries the profile holds twice in other cases are read once; written
  // back, every entry reads as it was and the unreadable ones stay.
  if (quillo::WriteRateBook(profile, book.entries)) {
    const quillo::RateBook again = quillo::ReadRateBook(quillo::IniFile::Parse(profile.Text()));
    Expect(again.entries == book.entries);
    Expect(again.unreadable == book.unreadable);
  }
  return 0;
}
