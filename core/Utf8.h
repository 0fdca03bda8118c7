#pragma once
// UTF-8 helpers for outside text (profile values, locale strings).

#include <cstddef>
#include <string>
#include <string_view>

namespace quillo {

// True when text is well-formed UTF-8: no overlong forms, no surrogates
// (U+D800..U+DFFF), nothing above U+10FFFF, no cut sequence at the end.
//   "abc", "\u20AC", "" -> true;  "\xA0", "\xC0\x80", "\xED\xA0\x80", "\xE2\x82" -> false
bool IsValidUtf8(std::string_view text);

// The number of code points in valid UTF-8 text: "\u20AC1" -> 2.
// On invalid text it counts the bytes that are not continuation bytes.
std::size_t CodePointCount(std::string_view text);

// The first maxCodePoints code points of valid UTF-8 text, never splitting
// one: ("\u20AC12", 2) -> "\u20AC1"; the whole text when it is shorter.
// On invalid text the cut still lies within text.
std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

// The code points of valid UTF-8 text: "a\u20AC" -> U"a\u20AC".
// On invalid text it reads within text's bounds, its values meaningless.
std::u32string CodePoints(std::string_view text);

}  // namespace quillo
