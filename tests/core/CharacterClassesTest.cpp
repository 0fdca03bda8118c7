/*
 * Checks the character predicates against hand-picked code points, pairing accepted ones with near
 * misses that must be refused. The misses are often direct neighbours of a range or members of a
 * related class, so a range that is one too wide or a mixed-up class shows as a failure.
 */
#include <gtest/gtest.h>

#include "CharacterClasses.h"

namespace quillo {
namespace {

TEST(CharacterClassesTest, DigitsMarksControlsAndFormatCharactersOfAnyScript) {
  // The element type is spelled out because character literals and plain integers mixed in a
  // braced loop list would give no single type to deduce.
  const char32_t members[] = {
      U'0',   U'9',   0x0663, 0x06F5, 0xFF11, 0x0966,           // digits: ASCII, Arabic-Indic, ...
      0x0300, 0x0301, 0x036F, 0x064B, 0x20DD, 0xFE0F, 0xE0100,  // marks
      0x0000, 0x0009, 0x001F, 0x007F, 0x0085, 0x009F,           // controls
      0x00AD, 0x061C, 0x200B, 0x200D, 0x200E, 0x202E, 0x2066,  0xFEFF, 0xE0001,  // format
  };
  for (const char32_t c : members) {
    EXPECT_TRUE(IsDigitMarkControlOrFormat(c)) << std::hex << static_cast<unsigned>(c);
  }
  // Separators and signs found around numbers must be refused, even Arabic ones: 0x066B fails here
  // while the digit 0x0663 passes above.
  const char32_t others[] = {
      U' ',   U',',   U'.',   U'\'',  U'/',   U':',   U'e',   U'-',   U'+',   0x00A0,
      0x00A4, 0x02BC, 0x066B, 0x066C, 0x202F, 0x2019, 0x20AC, 0x3000, 0xFFFD, 0x10FFFF,
  };
  for (const char32_t c : others) {
    EXPECT_FALSE(IsDigitMarkControlOrFormat(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(CharacterClassesTest, CombiningMarksAlone) {
  for (const char32_t c : {0x0300, 0x0301, 0x036F, 0x064B, 0x0903, 0x20DD, 0xFE0F, 0xE01EF}) {
    EXPECT_TRUE(IsCombiningMark(c)) << std::hex << static_cast<unsigned>(c);
  }
  // 0x02FF and 0x0370 sit just outside the block 0x0300 to 0x036F. The digits, 0x200B, 0x200D and
  // 0xE0001 satisfy the wider predicate tested above, but not this one.
  const char32_t others[] = {U'0', U'a', 0x00B4, 0x02FF, 0x0370, 0x0663, 0x200B, 0x200D, 0xE0001};
  for (const char32_t c : others) {
    EXPECT_FALSE(IsCombiningMark(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(CharacterClassesTest, ViramasAlone) {
  // The first and last in the table, two-wide ranges' ends, and common ones.
  for (const char32_t c :
       {0x094D, 0x09CD, 0x0BCD, 0x0D3B, 0x0D3C, 0x1039, 0x103A, 0x17D2, 0x11D97}) {
    EXPECT_TRUE(IsVirama(c)) << std::hex << static_cast<unsigned>(c);
  }
  // 0x094C and 0x094E flank the virama 0x094D, while 0x103B and 0x11D98 directly follow accepted
  // code points.
  const char32_t others[] = {U'a', 0x0939, 0x093E, 0x094C, 0x094E, 0x0942, 0x103B, 0x200D, 0x11D98};
  for (const char32_t c : others) {
    EXPECT_FALSE(IsVirama(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(CharacterClassesTest, BidiControlsControlsAndSpaces) {
  // Each range and its neighbours.
  for (const char32_t c : {0x061C, 0x200E, 0x200F, 0x202A, 0x202E, 0x2066, 0x2069}) {
    EXPECT_TRUE(IsBidiControl(c)) << std::hex << static_cast<unsigned>(c);
  }
  for (const char32_t c : {0x061B, 0x061D, 0x200D, 0x2010, 0x2029, 0x202F, 0x2065, 0x206A}) {
    EXPECT_FALSE(IsBidiControl(c)) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_TRUE(IsControl(0x0000) && IsControl(0x001F) && IsControl(0x007F) && IsControl(0x009F));
  // 0x00A0 comes right after 0x009F, the last control.
  EXPECT_FALSE(IsControl(U' ') || IsControl(0x00A0) || IsControl(0x200B));
  EXPECT_TRUE(IsSpaceSeparator(U' ') && IsSpaceSeparator(0x00A0) && IsSpaceSeparator(0x2009) &&
              IsSpaceSeparator(0x202F) && IsSpaceSeparator(0x3000));
  // A tab is a control and 0x200B a format character, so neither counts as a space separator.
  EXPECT_FALSE(IsSpaceSeparator(U'\t') || IsSpaceSeparator(0x200B) || IsSpaceSeparator(U'.'));
}

}  // namespace
}  // namespace quillo
