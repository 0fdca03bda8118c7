/*
 * Validates, counts, cuts and decodes UTF-8. Counting and cutting rely on each code point having
 * exactly one byte that is not a continuation byte. That holds for valid text only, which
 * IsValidUtf8 establishes and the other functions do not check.
 */
#include "Utf8.h"

#include "CharacterClasses.h"

namespace quillo {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The second byte's range rules out overlongs (E0, F0), surrogates (ED)
    // and code points above U+10FFFF (F4); other leads allow 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // 80..BF cannot start a sequence, C0 and C1 could only encode values that fit one byte, and
      // F5..FF would lie above U+10FFFF.
      return false;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the reads below within
    // bounds.
    if (text.size() - i < length) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Cutting at the next lead byte, not right after the last counted one, keeps the
      // continuation bytes of the last code point.
      if (seen == maxCodePoints) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

std::string_view TruncateCharacters(std::string_view text, std::size_t maxCodePoints) {
  const std::string_view byCodePoints = TruncateCodePoints(text, maxCodePoints);
  if (byCodePoints.size() == text.size()) return text;
  const std::u32string kept = CodePoints(byCodePoints);
  // Some text is left after the cut here, so there is a first code point to take.
  const char32_t next = CodePoints(TruncateCodePoints(text.substr(byCodePoints.size()), 1))[0];
  constexpr char32_t kZeroWidthJoiner = 0x200D;
  // Whether a cut before kept[cut] would part two code points of one
  // character.
  const auto partsCharacter = [&](std::size_t cut) {
    const char32_t after = cut == kept.size() ? next : kept[cut];
    const char32_t before = kept[cut - 1];
    return IsCombiningMark(after) || after == kZeroWidthJoiner || IsVirama(before) ||
           before == kZeroWidthJoiner;
  };
  std::size_t cut = kept.size();
  while (cut > 0 && partsCharacter(cut)) --cut;
  // When no earlier cut will do, the plain code point cut stands, so that a single long character
  // does not give an empty result.
  return cut == 0 ? byCodePoints : TruncateCodePoints(text, cut);
}

std::u32string CodePoints(std::string_view text) {
  std::u32string codePoints;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte gives the sequence's length and its top bits.
    const int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead's payload bits: 1F, 0F or 07 for one, two or three continuations. E2
    // 82 AC gives 2, then 82, then 20AC (hexadecimal).
    char32_t value = continuations == 0 ? lead : lead & (0x3F >> continuations);
    for (int k = 0; k < continuations && i < text.size() &&
                    IsContinuation(static_cast<unsigned char>(text[i]));
         ++k) {
      value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    codePoints += value;
  }
  return codePoints;
}

}  // namespace quillo
