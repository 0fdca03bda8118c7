#pragma once
// Tape lines as CSV (RFC 4180): UTF-8, fields separated by ",", every record
// ending in CRLF, a field quoted when it holds a comma, a quote, CR or LF,
// with its quotes doubled. Beside each money text stands its plain number
// with "." as the decimal mark (PlainNumber), which spreadsheets read in any
// locale:
//   amount,rate,tax,tax_value,total,total_value,from_total,time
//   100,8.25,$8.25,8.25,$108.25,108.25,no,9:05 pm
//   1000,6,$60.00,60.00,"$1,060.00",1060.00,no,9:06 pm

#include <string>
#include <string_view>

#include "RegionalSettings.h"
#include "TapeLine.h"

namespace quillo {

// What ends every record, the decimal mark of the plain numbers, and the
// words of the from_total column.
inline constexpr std::string_view kCsvRecordEnd = "\r\n";
inline constexpr std::string_view kCsvDecimalMark = ".";
inline constexpr std::string_view kCsvYes = "yes";
inline constexpr std::string_view kCsvNo = "no";

// The header record, CRLF included.
std::string TapeCsvHeader();

// One record, CRLF included. from_total is "yes" or "no"; an empty time
// stays an empty field. Throws what PlainNumber throws (never for values
// that ComputeTaxAndTotal gave).
std::string TapeCsvRecord(const TapeLine& line, const RegionalSettings& settings);

// One field, quoted when it must be: "a,b" -> "\"a,b\"", "say \"hi\"" ->
// "\"say \"\"hi\"\"\"", "8.25" -> "8.25".
std::string CsvField(std::string_view text);

// The same in place: csv from start on is one field's text, which is quoted
// when it must be. Allocates nothing once csv has room for the quotes, so
// that a field can be written straight into a long output.
void QuoteCsvField(std::string& csv, std::size_t start);

}  // namespace quillo
