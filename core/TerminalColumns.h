#pragma once
// How wide text shows in a terminal, for lining up columns of text that
// holds any script.

#include <cstddef>
#include <string_view>

namespace quillo {

// The columns valid UTF-8 text takes in a terminal, as glibc's wcwidth gives
// them under C.UTF-8 whatever the user's locale: two for a wide character
// (most of CJK, emoji), none for a combining mark or a format character, one
// for others, also for those it knows no width of (controls, unassigned).
// Where C.UTF-8 is missing, one column a code point.
//   "GST" -> 3, "\u6D88\u8CBB\u7A0E" -> 6, "e\u0301" -> 1, "A\u202EB" -> 2
std::size_t TerminalColumns(std::string_view text);

}  // namespace quillo
