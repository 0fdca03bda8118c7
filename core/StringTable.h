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

// The text of a string-table entry. Never fails: every id has a text.
std::string_view LoadStr(StringId id);

// LoadStr(id) with its first "%s" replaced by argument, copied as it is
// (a "%" in the argument is not a format directive).
// Example: FmtLoadStr(StringId::SInvalidFloat, "1,5") == "'1,5' is not a valid floating point value".
std::string FmtLoadStr(StringId id, std::string_view argument);

}  // namespace quillo
