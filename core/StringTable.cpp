/*
 * Looks up texts by StringId, preferring an installed translation to the English; the id's value
 * indexes both arrays, so it must match the entry order in strings.def.
 */
#include "StringTable.h"

#include <array>

namespace quillo {
namespace {

struct Entry {
  const char* id;
  const char* english;
};

constexpr std::array kEntries = {
#define QUILLO_STRING(id, text) Entry{#id, text},
#include "strings.def"
#undef QUILLO_STRING
};

// The installed translations; an empty one stands for the English text.
std::array<std::string, kEntries.size()>& Translations() {
  static std::array<std::string, kEntries.size()> translations;
  return translations;
}

}  // namespace

std::string_view LoadStr(StringId id) {
  const auto index = static_cast<std::size_t>(id);
  const std::string& translation = Translations()[index];
  // A view of a translation points into the stored string, so it must not be used after
  // InstallStringTranslator replaces that string.
  return translation.empty() ? std::string_view(kEntries[index].english) : translation;
}

std::string FmtLoadStr(StringId id, std::string_view argument) {
  std::string text(LoadStr(id));
  // Only the first "%s" is replaced; a text without one drops the argument.
  if (const auto at = text.find("%s"); at != std::string::npos) {
    text.replace(at, 2, argument);
  }
  return text;
}

void InstallStringTranslator(StringTranslator translate) {
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // A null translator empties every slot, which brings back the English.
    Translations()[i] =
        translate != nullptr ? translate(kEntries[i].id, kEntries[i].english) : std::string();
  }
}

}  // namespace quillo
