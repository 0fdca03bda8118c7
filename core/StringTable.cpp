#include "StringTable.h"

#include <array>

namespace quillo {
namespace {

constexpr std::array kTexts = {
#define QUILLO_STRING(id, text) std::string_view(text),
#include "strings.def"
#undef QUILLO_STRING
};

}  // namespace

std::string_view LoadStr(StringId id) {
  return kTexts[static_cast<std::size_t>(id)];
}

std::string FmtLoadStr(StringId id, std::string_view argument) {
  std::string text(LoadStr(id));
  if (const auto at = text.find("%s"); at != std::string::npos) {
    text.replace(at, 2, argument);
  }
  return text;
}

}  // namespace quillo
