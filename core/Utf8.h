#pragma once
// UTF-8 helpers for outside text (profile values, locale strings).

#include <cstddef>
#include <string>
#include <string_view>

namespace quillo {

// True when text is well-formed UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The number of code points in valid UTF-8 text.
std::size_t CodePointCount(std::string_view text);

// The first maxCodePoints code points of valid UTF-8 text.
std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

}  // namespace quillo
