/*
 * Checks that CodesetToUtf8 turns a byte text in a named codeset into UTF-8, or gives nullopt when
 * some part of it cannot be converted. One table holds both outcomes, and one loop compares each
 * row's result with the expected optional, so a partly converted text fails too.
 */
#include <gtest/gtest.h>

#include "CodesetToUtf8.h"

namespace quillo {
namespace {

TEST(CodesetToUtf8Test, ConvertsWholeTextsOrNothing) {
  struct Case {
    std::string text;
    const char* codeset;
    // An empty string is a successful conversion of empty text and nullopt is a refusal; the first
    // row needs the two kept apart.
    std::optional<std::string> utf8;
  };
  const Case cases[] = {
      {"", "ISO-8859-1", ""},
      {"1.5", "ANSI_X3.4-1968", "1.5"},
      {"\xA0", "ISO-8859-1", "\u00A0"},
      {"\xA4", "ISO-8859-15", "\u20AC"},
      {"z\xB3", "ISO-8859-2", "z\u0142"},                // "zł"
      {"\xD2\xD5\xC2", "KOI8-R", "\u0440\u0443\u0431"},  // "руб"
      {"\xF0\xF3\xE1", "CP1251", "\u0440\u0443\u0431"},
      {"\xA1\xEF", "EUC-JP", "\uFFE5"},             // full-width yen sign
      {"\x1B$B$3\x1B(B", "ISO-2022-JP", "\u3053"},  // shifts in and back out
      {"\u20AC", "UTF-8", "\u20AC"},
      // Invalid or cut sequences, unknown codesets: nothing.
      {"\xA1", "EUC-JP", std::nullopt},
      {"a\xFF", "EUC-JP", std::nullopt},
      {"\xC3", "UTF-8", std::nullopt},
      {"\xED\xA0\x80", "UTF-8", std::nullopt},  // a surrogate
      {"\xA0", "ANSI_X3.4-1968", std::nullopt},
      {"x", "NO-SUCH-CODESET", std::nullopt},
      {"x", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodesetToUtf8(c.text, c.codeset), c.utf8)
        << testing::PrintToString(c.text) << " in " << c.codeset;
  }
}

}  // namespace
}  // namespace quillo
