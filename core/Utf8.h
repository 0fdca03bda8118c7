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

// The first maxCodePoints code points of valid UTF-8 text or fewer, so that
// no character is cut from what it carries: the cut never leaves a combining
// mark without its letter, nor a virama or zero-width joiner at the end
// without the letter it joins. When no such cut exists (the first character
// alone is longer), it is TruncateCodePoints's. The whole text when it is shorter.
//   ("e\u0301t", 2) -> "e\u0301";  ("te\u0301", 2) -> "t";  ("e\u0301", 1) -> "e"
//   ("\u092A\u0942\u0930\u094D\u0935\u093E\u0939\u094D\u0928", 7), the nine code
//   points of the Hindi morning marker, -> its first six, "\u092A\u0942\u0930\u094D\u0935\u093E"
std::string_view TruncateCharacters(std::string_view text, std::size_t maxCodePoints);

// The code points of valid UTF-8 text: "a\u20AC" -> U"a\u20AC".
// On invalid text it reads within text's bounds, its values meaningless.
std::u32string CodePoints(std::string_view text);

}  // namespace quillo
