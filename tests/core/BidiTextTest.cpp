#include <gtest/gtest.h>

#include "BidiText.h"

namespace quillo {
namespace {

TEST(BidiTextTest, EndsWhatTheTextLeavesOpen) {
  struct Case {
    const char* text;
    const char* closed;
  };
  const Case cases[] = {
      {"GST", "GST"},
      {"", ""},
      {"\u05DE\u05E2\"\u05DE \u200F", "\u05DE\u05E2\"\u05DE \u200F"},  // marks open nothing
      {"A\u202EB", "A\u202EB\u202C"},
      {"a\u202Eb\u202Cc", "a\u202Eb\u202Cc"},
      {"\u202A\u202B\u202D", "\u202A\u202B\u202D\u202C\u202C\u202C"},
      {"\u2067x\u202Dy", "\u2067x\u202Dy\u202C\u2069"},
      {"\u2066\u2068", "\u2066\u2068\u2069\u2069"},
      // An isolate's end ends the embeddings inside it, and nothing outside.
      {"\u202Ea\u2068b\u202Bc\u2069", "\u202Ea\u2068b\u202Bc\u2069\u202C"},
      // A stray end, or a formatting pop facing an isolate, ends nothing.
      {"\u202C\u2069x", "\u202C\u2069x"},
      {"\u2066\u202C", "\u2066\u202C\u2069"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithBidiClosed(c.text), c.closed) << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace quillo
