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
