#include "StringTable.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

TEST(StringTable, FormatsTheArgumentLiterally) {
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "1,5"), "'1,5' is not a valid floating point value");
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, ""), "'' is not a valid floating point value");
  EXPECT_EQ(FmtLoadStr(StringId::SInvalidFloat, "%s%d"), "'%s%d' is not a valid floating point value");
}

TEST(StringTable, NamesRunJanuaryAndSundayFirst) {
  EXPECT_EQ(LoadStr(StringId::SLongMonthName1), "January");
  EXPECT_EQ(LoadStr(StringId::SShortMonthName12), "Dec");
  EXPECT_EQ(LoadStr(StringId::SShortDayName1), "Sun");
  EXPECT_EQ(LoadStr(StringId::SLongDayName7), "Saturday");
}

}  // namespace
}  // namespace quillo
