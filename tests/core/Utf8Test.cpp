#include <gtest/gtest.h>

#include "Utf8.h"

namespace quillo {
namespace {

TEST(Utf8Test, ValidityFollowsTheEncodingRules) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ASCII", true},
      {std::string_view("\0", 1), true},
      {"\u20AC", true},             // three bytes
      {"\u202F", true},             // narrow no-break space
      {"\U0010FFFF", true},         // the last code point
      {"\uD7FF\uE000", true},       // either side of the surrogates
      {"\xA0", false},              // Latin-1 no-break space
      {"\x80", false},              // lone continuation byte
      {"\xC0\x80", false},          // overlong NUL
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x9F\xBF", false},      // overlong three-byte
      {"\xF0\x8F\xBF\xBF", false},  // overlong four-byte
      {"\xED\xA0\x80", false},      // surrogate U+D800
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xE2\x82", false},   // cut at the end
      {"\xE2\x82x", false},  // cut in the middle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(std::string(c.text));
  }
}

TEST(Utf8Test, CountsAndCutsWholeCodePoints) {
  EXPECT_EQ(CodePointCount(""), 0u);
  EXPECT_EQ(CodePointCount("\u20AC1\U0001F600"), 3u);
  EXPECT_EQ(TruncateCodePoints("\u20AC12", 2), "\u20AC1");
  EXPECT_EQ(TruncateCodePoints("\u20AC12", 0), "");
  EXPECT_EQ(TruncateCodePoints("ab", 7), "ab");
  EXPECT_EQ(TruncateCodePoints("\U0001F600\U0001F600", 1), "\U0001F600");
  EXPECT_EQ(CodePoints(""), U"");
  EXPECT_EQ(CodePoints("a\u00A0\u20AC\U0001F600\x7F"), U"a\u00A0\u20AC\U0001F600\x7F");
}

// Locale texts longer than a field: the morning markers of Hindi and of
// Assamese, Chhattisgarhi's, a Mon one, and joined emoji.
TEST(Utf8Test, CutsWholeCharactersOnly) {
  struct Case {
    const char* text;
    std::size_t maxCodePoints;
    const char* cut;
  };
  const Case cases[] = {
      {"abcdefghi", 7, "abcdefg"},
      {"ab", 7, "ab"},
      {"e\u0301t", 2, "e\u0301"},
      {"te\u0301", 2, "t"},
      {"e\u0301", 1, "e"},
      // A mark after the cut stays with its letter.
      {"\u092A\u0942\u0930\u094D\u0935\u093E\u0939\u094D\u0928", 7,
       "\u092A\u0942\u0930\u094D\u0935\u093E"},
      // Conjuncts of letters joined by viramas stay whole.
      {"\u09AA\u09C2\u09F0\u09CD\u09AC\u09CD\u09AC\u09BE\u09B9\u09CD\u09A8", 7, "\u09AA\u09C2"},
      {"\u0939\u094D\u0928x", 2, "\u0939\u094D"},  // one character is longer
      {"\u092E\u0902\u091D\u0928\u093F\u092F\u093E\u0901", 7, "\u092E\u0902\u091D\u0928\u093F"},
      {"\u1010\u1039\u105A\u1032\u1005\u1031\u105A\u103A", 7,
       "\u1010\u1039\u105A\u1032\u1005\u1031"},
      // A zero-width joiner stays between the two it joins.
      {"ab\U0001F469\u200D\U0001F4BB", 3, "ab"},
      {"ab\U0001F469\u200D\U0001F4BB", 4, "ab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncateCharacters(c.text, c.maxCodePoints), c.cut)
        << testing::PrintToString(std::string(c.text)) << " to " << c.maxCodePoints;
  }
}

TEST(Utf8Test, InvalidTextIsHandledWithinItsBounds) {
  EXPECT_EQ(CodePointCount("\x80\x80"), 0u);
  EXPECT_EQ(CodePoints("\xF0\x9F").size(), 1u);  // a cut sequence at the end
  EXPECT_EQ(TruncateCodePoints("\xE2\x82", 1), "\xE2\x82");
  EXPECT_EQ(TruncateCodePoints("a\xFF"
                               "b",
                               2),
            "a\xFF");
}

}  // namespace
}  // namespace quillo
