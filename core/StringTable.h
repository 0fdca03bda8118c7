#pragma once
// The program's messages and names, read from resources/strings.def.

#include <string>
#include <string_view>

namespace quillo {

enum class StringId {
#define QUILLO_STRING(id, text) id,
#include "strings.def"
#undef QUILLO_STRING
};

// The text of a string-table entry: its translation when one is installed,
// else the English text of strings.def. Never fails: every id has a text.
std::string_view LoadStr(StringId id);

// LoadStr(id) with its first "%s" replaced by argument, copied as it is
// (a "%" in the argument is not a format directive).
// Example: FmtLoadStr(StringId::SInvalidFloat, "1,5") == "'1,5' is not a valid floating point
// value".
std::string FmtLoadStr(StringId id, std::string_view argument);

// Gives the UTF-8 translation of an entry from its identifier's name (for
// example "SLongMonthName5") and its English text; both are zero-terminated
// and live as long as the program.
using StringTranslator = std::string (*)(const char* id, const char* english);

// Asks translate once for every entry and keeps the answers, which LoadStr
// gives from then on; an empty answer keeps the English text. nullptr
// restores English. Call at start-up, before any text is loaded: texts
// loaded earlier keep their language.
void InstallStringTranslator(StringTranslator translate);

}  // namespace quillo
