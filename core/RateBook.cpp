/*
 * Converts tax layers between text and structures, and keeps named lists of them in one section of
 * a profile. Parsing cuts the text at ";" and takes each piece from both ends: the rate from the
 * front, "on total" from the back, and what remains is the name. The name checks use the same
 * helpers as the parser, so a name is accepted only if it would be read back unchanged. Rates are
 * held with "." whatever separator the text had. WriteRateBook alters only the IniFile it is
 * given; storing that in a file is left to the caller.
 */
#include "RateBook.h"

#include <algorithm>
#include <unordered_set>

#include "AsciiCase.h"
#include "SixByteReal.h"
#include "TextToNumber.h"
#include "Utf8.h"

namespace quillo {
namespace {

// The form that is written; reading matches the two words below one at a time, so that any run of
// blanks may stand between them.
constexpr std::string_view kOnTotal = "on total";
constexpr std::string_view kOn = "on";
constexpr std::string_view kTotal = "total";
constexpr char kLayerSeparator = ';';
constexpr std::string_view kPercent = "%";
constexpr std::string_view kFileDecimalSeparator = ".";

// A rate of more digits than this is no tax rate; the limit also keeps the
// reading of the digits far inside the extended range.
constexpr std::size_t kMaxRateDigits = 40;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasControlCharacter(std::string_view text) {
  // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would be
  // negative there and count as below 0x20.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

bool IsPlainText(std::string_view text) { return IsValidUtf8(text) && !HasControlCharacter(text); }

bool EndsWithWord(std::string_view text, std::string_view word) {
  if (text.size() < word.size() ||
      !EqualsIgnoringAsciiCase(text.substr(text.size() - word.size()), word)) {
    return false;
  }
  // The word must be the whole text or follow a blank, so "Subtotal" does not end with the word
  // "total".
  return text.size() == word.size() || IsBlank(text[text.size() - word.size() - 1]);
}

// text without a final "on total" (any blanks between the words) that
// stands alone or after a blank.
std::optional<std::string_view> WithoutOnTotal(std::string_view text) {
  if (!EndsWithWord(text, kTotal)) return std::nullopt;
  const std::string_view before = Trim(text.substr(0, text.size() - kTotal.size()));
  if (before.size() == text.size() - kTotal.size() || !EndsWithWord(before, kOn)) {
    return std::nullopt;
  }
  // For "PST on  total", before is "PST on" and the result "PST". A bare "on total" gives an empty
  // view, not nullopt: a layer on total without a name.
  return Trim(before.substr(0, before.size() - kOn.size()));
}

// The rate written with "." from one written with decimalSeparator.
std::optional<std::string> ParseRate(std::string_view text, std::string_view decimalSeparator) {
  // Digits are copied as they stand, so "5." and "007" keep their form. A second separator, a sign
  // or an exponent falls through to the refusal, and an empty decimalSeparator allows whole
  // numbers only.
  std::string rate;
  std::size_t digits = 0;
  bool separatorSeen = false;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      rate += text.front();
      ++digits;
      text.remove_prefix(1);
    } else if (!separatorSeen && !decimalSeparator.empty() && text.starts_with(decimalSeparator)) {
      rate += kFileDecimalSeparator;
      separatorSeen = true;
      text.remove_prefix(decimalSeparator.size());
    } else {
      return std::nullopt;
    }
  }
  // The separator is not counted, so "." alone has no digits and is refused. The count is checked
  // before the conversion, which thus gets 40 digits at most.
  if (digits == 0 || digits > kMaxRateDigits) return std::nullopt;
  if (TextToNumber(rate, kFileDecimalSeparator) >= kSixByteOverflowThreshold) return std::nullopt;
  return rate;
}

// A name that begins with a "%" standing alone would be read as the rate's.
bool StartsWithPercentWord(std::string_view name) {
  return name.starts_with(kPercent) &&
         (name.size() == kPercent.size() || IsBlank(name[kPercent.size()]));
}

std::optional<TaxLayer> ParseTaxLayer(std::string_view text, std::string_view decimalSeparator) {
  text = Trim(text);
  // Without a blank the search gives npos, and the minimum makes the whole piece the rate. An
  // empty piece gives an empty rate, which ParseRate refuses.
  const std::size_t rateEnd = std::min(text.find_first_of(" \t"), text.size());
  std::string_view rateText = text.substr(0, rateEnd);
  std::string_view name = Trim(text.substr(rateEnd));
  // A percent sign after the rate, as people write it, says nothing more.
  if (rateText.ends_with(kPercent)) {
    // Only one percent sign is taken, here or in the branch below. In "5% % GST" the second stays
    // at the head of the name, and IsTaxLayerName refuses the layer.
    rateText.remove_suffix(kPercent.size());
  } else if (StartsWithPercentWord(name)) {
    name = Trim(name.substr(kPercent.size()));
  }
  std::optional<std::string> rate = ParseRate(rateText, decimalSeparator);
  if (!rate) return std::nullopt;
  // Taken off before the name is checked, since IsTaxLayerName refuses a name with that ending.
  // Only one is taken, so "A on total on total" leaves "A on total" and fails.
  const std::optional<std::string_view> beforeOnTotal = WithoutOnTotal(name);
  if (beforeOnTotal) name = *beforeOnTotal;
  if (!IsTaxLayerName(name)) return std::nullopt;
  return TaxLayer{std::move(*rate), std::string(name), beforeOnTotal.has_value()};
}

bool CanWriteLayers(const std::vector<TaxLayer>& layers) {
  if (layers.empty() || layers.size() > kMaxTaxLayers) return false;
  return std::all_of(layers.begin(), layers.end(), [](const TaxLayer& layer) {
    // Comparing with the optional also covers a failed parse, as nullopt equals no string. A rate
    // held as "9,975" is refused here.
    return IsTaxLayerName(layer.name) && ParseRate(layer.rate, kFileDecimalSeparator) == layer.rate;
  });
}

}  // namespace

std::optional<std::vector<TaxLayer>> ParseTaxLayers(std::string_view text,
                                                    std::string_view decimalSeparator) {
  std::vector<TaxLayer> layers;
  while (true) {
    const std::size_t end = std::min(text.find(kLayerSeparator), text.size());
    std::optional<TaxLayer> layer = ParseTaxLayer(text.substr(0, end), decimalSeparator);
    if (!layer || layers.size() == kMaxTaxLayers) return std::nullopt;
    layers.push_back(std::move(*layer));
    // Only a piece with no ";" after it ends the loop. For "5;" the rest is empty and goes round
    // once more, where it fails as a layer.
    if (end == text.size()) return layers;
    text.remove_prefix(end + 1);
  }
}

// Layers are joined with "; " and the parts of a layer with one blank. With "," as
// decimalSeparator, "9.975" becomes "9,975", which reads back only when ParseTaxLayers is given
// "," too.
std::string TaxLayersText(const std::vector<TaxLayer>& layers, std::string_view decimalSeparator) {
  std::string text;
  for (const TaxLayer& layer : layers) {
    if (!text.empty()) text += "; ";
    for (const char c : layer.rate) {
      if (c == kFileDecimalSeparator.front()) {
        text += decimalSeparator;
      } else {
        text += c;
      }
    }
    if (!layer.name.empty()) text += " " + layer.name;
    if (layer.onTotal) text += " " + std::string(kOnTotal);
  }
  return text;
}

// For display only: the name comes before the rate, an order that ParseTaxLayers does not read.
std::string TaxLayerLabel(const TaxLayer& layer) {
  std::string label = layer.name.empty() ? "" : layer.name + " ";
  label.append(layer.rate).append(" ").append(kPercent);
  if (layer.onTotal) label.append(" ").append(kOnTotal);
  return label;
}

bool IsTaxLayerName(std::string_view name) {
  // Each test guards against a misreading by ParseTaxLayer: outer blanks would be trimmed, a ";"
  // would split the layer, a final "on total" would set the flag, and a lone "%" in front would be
  // dropped.
  return IsPlainText(name) && Trim(name) == name &&
         name.find(kLayerSeparator) == std::string_view::npos && !WithoutOnTotal(name) &&
         !StartsWithPercentWord(name);
}

bool IsRateBookName(std::string_view name) {
  // The empty test comes first because front() needs a character.
  return !name.empty() && Trim(name) == name && IsPlainText(name) &&
         name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '[';
}

RateBook ReadRateBook(const IniFile& profile) {
  RateBook book;
  for (const IniFile::Entry& entry : profile.Entries(kRateBookSection)) {
    std::optional<std::vector<TaxLayer>> layers = ParseTaxLayers(entry.value);
    // Both must hold: an entry with good layers but a refused name is listed as unreadable too.
    if (layers && IsRateBookName(entry.key)) {
      book.entries.push_back({entry.key, std::move(*layers)});
    } else {
      book.unreadable.push_back(entry.key);
    }
  }
  return book;
}

bool SameRateBookName(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(a, b);
}

// Every entry is checked before the profile is first changed, so a refused name or layer leaves it
// as it was.
bool WriteRateBook(IniFile& profile, const std::vector<RateBookEntry>& entries) {
  const RateBook old = ReadRateBook(profile);
  // Folded names, so that a book of many entries is checked in linear time.
  std::unordered_set<std::string> unreadable;
  for (const std::string& name : old.unreadable) unreadable.insert(AsciiFolded(name));
  std::unordered_set<std::string> names;
  for (const RateBookEntry& entry : entries) {
    if (!IsRateBookName(entry.name) || !CanWriteLayers(entry.layers)) return false;
    std::string folded = AsciiFolded(entry.name);
    // A name that an unreadable entry holds is refused, since writing it would touch a line that
    // has to stay. The insertion fails for a second name that folds to the same text, such as
    // "texas" after "Texas".
    if (unreadable.contains(folded) || !names.insert(std::move(folded)).second) return false;
  }

  // Names are compared with their case, so respelling "texas" as "Texas" counts as a change of
  // order. Lists of different lengths are unequal, which also keeps old.entries[i] below within
  // range.
  const bool sameOrder =
      std::equal(old.entries.begin(), old.entries.end(), entries.begin(), entries.end(),
                 [](const RateBookEntry& a, const RateBookEntry& b) { return a.name == b.name; });
  if (!sameOrder) {
    // Every line of an old name goes: a later one, never read, would
    // otherwise become the entry in the place of the one removed.
    std::vector<std::string_view> oldNames;
    // The views point into old, a copy separate from the profile, so removing the keys does not
    // disturb them.
    oldNames.reserve(old.entries.size());
    for (const RateBookEntry& entry : old.entries) oldNames.push_back(entry.name);
    profile.RemoveKeys(kRateBookSection, oldNames);
  }
  std::vector<IniFile::Entry> changed;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An unchanged entry is skipped to keep its line as the user typed it: "5% GST" would come out
    // of TaxLayersText as "5 GST". After a change of order all old lines are gone, so every entry
    // is written.
    if (sameOrder && old.entries[i] == entries[i]) continue;
    changed.push_back({entries[i].name, TaxLayersText(entries[i].layers)});
  }
  return profile.SetKeys(kRateBookSection, changed);
}

}  // namespace quillo
