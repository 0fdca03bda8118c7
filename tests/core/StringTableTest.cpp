#include <gtest/gtest.h>

#include <cstring>

#include "StringTable.h"

namespace quillo {
namespace {

TEST(StringTable, FormatsTheArgumentLiterally) {
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "1,5"),
            "'1,5' is not a valid floating point value");
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, ""), "'' is not a valid floating point value");
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "%s%d"),
            "'%s%d' is not a valid floating point value");
}

TEST(StringTable, NamesRunJanuaryAndSundayFirst) {
  EXPECT_EQ(LoadStr(StringId::SLongMonthName1), "January");
  EXPECT_EQ(LoadStr(StringId::SShortMonthName12), "Dec");
  EXPECT_EQ(LoadStr(StringId::SShortDayName1), "Sun");
  EXPECT_EQ(LoadStr(StringId::SLongDayName7), "Saturday");
}

// A stand-in for a translation: knows two entries, by their identifiers, and
// gives nothing for the others.
std::string FakeGerman(const char* id, const char* english) {
  if (std::strcmp(id, "SInvalidFloat") == 0) return "'%s' ist keine gültige Zahl";
  // Short and long "May" share their English text; the identifier tells them apart.
  if (std::strcmp(id, "SShortMonthName5") == 0) return std::string("Mai (") + english + ")";
  return {};
}

TEST(StringTable, AnInstalledTranslatorGivesTheTextsUntilItIsRemoved) {
  InstallStringTranslator(FakeGerman);
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "1,5"), "'1,5' ist keine gültige Zahl");
  EXPECT_EQ(LoadStr(StringId::SShortMonthName5), "Mai (May)");
  EXPECT_EQ(LoadStr(StringId::SLongMonthName5), "May") << "no answer keeps the English text";

  InstallStringTranslator(nullptr);
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "1,5"),
            "'1,5' is not a valid floating point value");
  EXPECT_EQ(LoadStr(StringId::SShortMonthName5), "May");
}

}  // namespace
}  // namespace quillo
