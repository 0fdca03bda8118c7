/*
 * Checks the exact bytes of the tape's CSV: the header, whole records and the quoting of single
 * fields. The record test first runs an amount and a rate through ComputeTaxAndTotal, so it also
 * covers the calculation and the money format of the settings. The quoting test uses literal texts
 * and needs no settings.
 */
#include <gtest/gtest.h>

#include "DollarSettings.h"
#include "SalesTax.h"
#include "TapeCsv.h"

namespace quillo {
namespace {

TapeLine Calculated(const char* amount, const char* rate, const RegionalSettings& settings) {
  const TaxAndTotal result = ComputeTaxAndTotal(amount, rate, settings);
  return {amount, rate,     result.tax, result.total, result.taxValue, result.totalValue,
          false,  "9:05 pm"};
}

TEST(TapeCsv, WritesHeaderAndRecordsWithPlainNumbersBesideTheMoneyTexts) {
  EXPECT_EQ(TapeCsvHeader(), "amount,rate,tax,tax_value,total,total_value,from_total,time\r\n");
  EXPECT_EQ(TapeCsvRecord(Calculated("100", "8.25", DollarSettings()), DollarSettings()),
            "100,8.25,$8.25,8.25,$108.25,108.25,no,9:05 pm\r\n");
  // The tax is -60 and the total -1060. The money text shows a negative in parentheses and groups
  // thousands with a comma, so of these fields only the total's text needs quotes.
  EXPECT_EQ(TapeCsvRecord(Calculated("-1000", "6", DollarSettings()), DollarSettings()),
            "-1000,6,($60.00),-60.00,\"($1,060.00)\",-1060.00,no,9:05 pm\r\n");
  TapeLine fromTotal = Calculated("1234,56", "20", EuroSettings());
  fromTotal.fromTotal = true;
  fromTotal.time.clear();
  EXPECT_EQ(TapeCsvRecord(fromTotal, EuroSettings()),
            "\"1234,56\",20,\"246,92 \u20AC\",246.92,\"1\u202F481,48 \u20AC\",1481.48,yes,\r\n");
}

TEST(TapeCsv, QuotesFieldsThatHoldCommasQuotesOrLineBreaks) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {"8.25", "8.25"},
      {"", ""},
      {"$1,060.00", "\"$1,060.00\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" spaced ", " spaced "},
      {"\u20B9 1,00,000", "\"\u20B9 1,00,000\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
  }
  // In place, the fields before it untouched.
  std::string csv = "\"a,b\",say \"hi\"";
  // The second field starts at index 6: five characters for the quoted a,b and one for the comma.
  QuoteCsvField(csv, 6);
  EXPECT_EQ(csv, "\"a,b\",\"say \"\"hi\"\"\"");
}

}  // namespace
}  // namespace quillo
