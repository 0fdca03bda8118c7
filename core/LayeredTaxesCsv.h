#pragma once
// Answers under taxes in layers as CSV, in the family of the tape's CSV
// (TapeCsv): RFC 4180, UTF-8, every record ending in CRLF, a field quoted
// when it must be, each money text with its plain number beside it, "." as
// its decimal mark. The layers are the same for every record of a run, so
// a record is one receipt, each layer in two columns headed by its receipt
// label (TaxLayerLabel), the second with "_value" after it. With "$" (the
// header is one record, broken here):
//   amount,GST 5 %,GST 5 %_value,QST 9.975 %,QST 9.975 %_value,
//     tax,tax_value,total,total_value,from_total
//   100,$5.00,5.00,$9.98,9.98,$14.98,14.98,$114.98,114.98,no
//   100.00,$5.00,5.00,$9.98,9.98,$14.98,14.98,$114.98,114.98,yes
// The header names every column once: a label ends in "%" or "on total",
// never in "_value" nor like a column of the amount, tax or total, and a
// label that an earlier layer has already is followed by its layer's number:
//   5 %,5 %_value,5 % (2),5 % (2)_value

#include <string>
#include <string_view>
#include <vector>

#include "LayeredTaxes.h"
#include "RateBook.h"
#include "RegionalSettings.h"

namespace quillo {

// The header record, CRLF included.
std::string LayeredTaxesCsvHeader(const std::vector<TaxLayer>& layers);

// One record appended to csv, CRLF included: amount as given (or as found
// inside a total, then fromTotal), the taxes of values in the header's
// order, their sum and the total. Allocates nothing once csv is long enough
// (money below 10^18). Throws what PlainNumber throws, never for values
// that ComputeLayeredTaxValues gave for an amount text, and then leaves csv
// as it was.
void AppendLayeredTaxesCsvRecord(std::string_view amount, const LayeredTaxValues& values,
                                 bool fromTotal, const RegionalSettings& settings,
                                 std::string& csv);

}  // namespace quillo
