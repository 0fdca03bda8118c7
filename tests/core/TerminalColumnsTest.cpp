#include <gtest/gtest.h>

#include "TerminalColumns.h"

namespace quillo {
namespace {

TEST(TerminalColumnsTest, WideCharactersTakeTwoMarksAndFormatCharactersNone) {
  struct Case {
    const char* text;
    std::size_t columns;
  };
  const Case cases[] = {
      {"", 0},
      {"GST 5 %", 7},
      {"\u6D88\u8CBB\u7A0E 10 %", 11},              // Japanese consumption tax
      {"\uBD80\uAC00\uC138", 6},                    // Korean
      {"e\u0301", 1},                               // a combining accent
      {"\u092A\u0942\u0930\u094D\u0935\u093E", 4},  // Devanagari: signs over letters
      {"A\u202EB\u202C", 2},                        // bidi controls
      {"\U0001F600", 2},                            // an emoji
      {"\u00DF", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalColumns(c.text), c.columns) << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace quillo
