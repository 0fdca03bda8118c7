/*
 * Parses layer texts, computes their taxes and checks the CSV header and records made from them,
 * byte for byte. A header is returned as a new string, while records are appended to a string the
 * caller passes in, so one output can take receipts computed under different regional settings. An
 * append that throws must leave that string unchanged.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DollarSettings.h"
#include "Errors.h"
#include "LayeredTaxesCsv.h"

namespace quillo {
namespace {

TEST(LayeredTaxesCsv, HeadsEachLayersColumnsWithItsLabelOnceAndQuoted) {
  const struct {
    const char* layers;
    const char* header;
  } cases[] = {
      {"5 GST; 9.975 QST",
       "amount,GST 5 %,GST 5 %_value,QST 9.975 %,QST 9.975 %_value,"
       "tax,tax_value,total,total_value,from_total\r\n"},
      {"8.25", "amount,8.25 %,8.25 %_value,tax,tax_value,total,total_value,from_total\r\n"},
      // The same label again carries its layer's number.
      {"5; 5 on total; 5; 5",
       "amount,5 %,5 %_value,5 % on total,5 % on total_value,5 % (3),5 % (3)_value,"
       "5 % (4),5 % (4)_value,tax,tax_value,total,total_value,from_total\r\n"},
      {"5 \"G,S\"; 10 \u00E9t\u00E9 on total",
       "amount,\"\"\"G,S\"\" 5 %\",\"\"\"G,S\"\" 5 %_value\",\u00E9t\u00E9 10 % on total,"
       "\u00E9t\u00E9 10 % on total_value,tax,tax_value,total,total_value,from_total\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LayeredTaxesCsvHeader(ParseTaxLayers(c.layers).value()), c.header) << c.layers;
  }
}

TEST(LayeredTaxesCsv, AppendsOneReceiptARecordWithPlainNumbersBesideTheMoneyTexts) {
  const std::vector<TaxLayer> quebec = ParseTaxLayers("5 GST; 9.975 QST").value();
  std::string csv = "before\r\n";
  AppendLayeredTaxesCsvRecord("-1000", ComputeLayeredTaxValues("-1000", quebec, DollarSettings()),
                              false, DollarSettings(), csv);
  // The comma makes this amount and its money texts need quotes, while the plain numbers keep a
  // point under EuroSettings too. 5 % of 1234.50 is 61.725, expected as 61.73; 9.975 % is
  // 123.141375, expected as 123.15.
  AppendLayeredTaxesCsvRecord("1234,50", ComputeLayeredTaxValues("1234,50", quebec, EuroSettings()),
                              true, EuroSettings(), csv);
  EXPECT_EQ(
      csv,
      "before\r\n"
      "-1000,($50.00),-50.00,($99.75),-99.75,($149.75),-149.75,\"($1,149.75)\",-1149.75,no\r\n"
      "\"1234,50\",\"61,73 \u20AC\",61.73,\"123,15 \u20AC\",123.15,\"184,88 \u20AC\",184.88,"
      "\"1\u202F419,38 \u20AC\",1419.38,yes\r\n");
}

TEST(LayeredTaxesCsv, LeavesTheOutputAsItWasWhenAValueCannotBeWritten) {
  LayeredTaxValues values;
  // The infinity sits in the second layer, after a value that can be written, so a record built
  // directly in csv would leave its first fields behind.
  values.taxes = {1, std::numeric_limits<long double>::infinity()};
  std::string csv = "kept";
  EXPECT_THROW(AppendLayeredTaxesCsvRecord("1", values, false, DollarSettings(), csv), EOverflow);
  EXPECT_EQ(csv, "kept");
}

}  // namespace
}  // namespace quillo
