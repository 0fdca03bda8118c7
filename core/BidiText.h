#pragma once
// Outside text shown on one line with other text, as a layer's name beside
// its tax: bidi controls in it must not reach past its end.

#include <string>
#include <string_view>

namespace quillo {

// Valid UTF-8 text followed by what ends the embeddings, overrides and
// isolates it opens and leaves open, innermost first: U+202C (pop
// directional formatting) for U+202A..U+202E, U+2069 (pop directional
// isolate) for U+2066..U+2068, as the bidi algorithm pairs them (an isolate's
// end also ends the embeddings opened inside it; a stray end does nothing).
// Text that leaves nothing open comes back as it is.
//   "A\u202EB" -> "A\u202EB\u202C";  "\u2067x\u202Dy" -> "\u2067x\u202Dy\u202C\u2069"
//   "a\u202Eb\u202Cc", "GST", "\u200F" -> unchanged
std::string WithBidiClosed(std::string_view text);

}  // namespace quillo
