#pragma once
// The rate book: named tax rates kept in the program profile, section
// [Rates], one key each. A value is one or more layers separated by ";",
// each a rate in percent, a name, and optionally "on total" (that layer's
// tax is computed on the amount plus the shown taxes of the layers above
// it):
//   Texas=8.25
//   Germany reduced=7 MwSt
//   Quebec=5 GST; 9.975 QST
//   PEI 2012=5 GST; 10 PST on total
// Rates are written with "." in the file, so that one file reads the same
// under every locale; names are any UTF-8 text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniFile.h"

namespace quillo {

inline constexpr std::string_view kRateBookSection = "Rates";

// A sale has a few taxes at most; an entry of more layers is not offered
// (a window shows every layer on a line of its own).
inline constexpr std::size_t kMaxTaxLayers = 8;

struct TaxLayer {
  // Digits with "." before the decimals, as in the file: "9.975".
  std::string rate;
  // May be empty: "Texas=8.25" has one layer without a name.
  std::string name;
  bool onTotal = false;
  friend bool operator==(const TaxLayer&, const TaxLayer&) = default;
};

struct RateBookEntry {
  std::string name;
  std::vector<TaxLayer> layers;
  friend bool operator==(const RateBookEntry&, const RateBookEntry&) = default;
};

struct RateBook {
  // The entries that could be read, in the file's order.
  std::vector<RateBookEntry> entries;
  // The names of those that could not, which stay in the file as they are.
  std::vector<std::string> unreadable;
};

// Reads layers written with decimalSeparator ("." in the file; a window may
// show them with the regional one). Around ";" and the parts of a layer any
// spaces or tabs may stand; "on total" is matched without regard to ASCII
// case. A rate is digits with at most one separator and at least one digit
// ("7", "9.975", ".5", "5."), below the six-byte real's limit; no sign, no
// exponent; a "%" may follow it, with or without a blank between.
//   "5 GST; 9.975 QST" -> {{"5", "GST"}, {"9.975", "QST"}}
//   "5% GST; 9.975 % QST" -> the same
//   "10 PST on total" -> {{"10", "PST", onTotal}},  "8.25" -> {{"8.25", ""}}
//   "9,975 QST" with "," -> {{"9.975", "QST"}}
// nullopt for anything else: "", "5;", "-5 X", "5 x", "1e3", "x", a name
// that IsTaxLayerName refuses ("5 A on total on total"), more than
// kMaxTaxLayers layers.
std::optional<std::vector<TaxLayer>> ParseTaxLayers(std::string_view text,
                                                    std::string_view decimalSeparator = ".");

// The text ParseTaxLayers reads back: "5 GST; 10 PST on total", with
// decimalSeparator in place of ".".
std::string TaxLayersText(const std::vector<TaxLayer>& layers,
                          std::string_view decimalSeparator = ".");

// A layer as a receipt line labels it: "GST 5 %", "PST 10 % on total", and
// "8.25 %" for a layer without a name; the rate with ".".
std::string TaxLayerLabel(const TaxLayer& layer);

// Whether name can be a layer's name that reads back as written: valid
// UTF-8 without control characters or ";", no spaces or tabs around it,
// not ending in "on total" and not beginning with a "%" of its own. The
// empty name is one.
bool IsTaxLayerName(std::string_view name);

// Whether name can name an entry: a profile key (not empty, no spaces or
// tabs around it, no "=", not starting with ";" or "["), valid UTF-8
// without control characters.
bool IsRateBookName(std::string_view name);

// Whether two names name the same entry, as the profile matches keys:
// without regard to ASCII case ("texas" and "Texas"; "é" and "É" differ).
bool SameRateBookName(std::string_view a, std::string_view b);

// The entries of the profile's [Rates] section.
RateBook ReadRateBook(const IniFile& profile);

// Makes entries, in their order, the readable entries of the profile's
// [Rates] section; the unreadable ones, comments and everything else stay
// as they were. An entry whose layers are unchanged keeps its line; one
// that goes (removed, renamed, moved) takes with it the later lines of its
// name in the section, which were never read. Returns false, changing
// nothing, when a name or a layer cannot be written or two names are the
// same but for ASCII case (the profile would read only the first).
bool WriteRateBook(IniFile& profile, const std::vector<RateBookEntry>& entries);

}  // namespace quillo
