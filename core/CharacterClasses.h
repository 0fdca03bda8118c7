#pragma once
// Classes of Unicode code points that decide whether a character may stand
// beside the digits of a number without misleading the reader.

namespace quillo {

// Decimal digits of any script (general category Nd), marks that combine
// with the character before them (Mn, Mc, Me), controls (Cc) and format
// characters (Cf: the soft hyphen, zero-width spaces and joiners, bidi
// controls, the byte-order mark), as the Unicode version named in
// CharacterClasses.cpp classifies them.
//   U+0030 '0', U+0663 ARABIC-INDIC THREE, U+0301, U+0009, U+200B -> true
//   ',', '.', U+00A0, U+202F, U+066B, U+066C, '-', 'e' -> false
bool IsDigitMarkControlOrFormat(char32_t codePoint);

// The marks that combine with the character before them (general category
// Mn, Mc, Me).
//   U+0301, U+0338, U+064B, U+0903, U+20DD, U+FE0F -> true
//   '0', 'a', U+00B4 ACUTE ACCENT, U+200B, U+200D -> false
bool IsCombiningMark(char32_t codePoint);

// The viramas (canonical combining class 9), marks that join the letter
// after them into one cluster with the letter before them.
//   U+094D DEVANAGARI SIGN VIRAMA, U+0BCD, U+1039, U+17D2 -> true
//   U+0942, U+0939, 'a', U+200D -> false
bool IsVirama(char32_t codePoint);

// The bidi controls (the Unicode property Bidi_Control): U+061C, U+200E,
// U+200F, U+202A..U+202E and U+2066..U+2069. Any of them can reorder the
// text around it, so that "$-8.00" reads as "8.00-$".
bool IsBidiControl(char32_t codePoint);

// The controls (general category Cc): U+0000..U+001F and U+007F..U+009F.
bool IsControl(char32_t codePoint);

// The space separators (general category Zs): U+0020, U+00A0, U+1680,
// U+2000..U+200A, U+202F, U+205F, U+3000.
bool IsSpaceSeparator(char32_t codePoint);

}  // namespace quillo
