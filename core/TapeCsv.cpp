/*
 * Builds CSV text for tape lines: TapeCsvHeader and TapeCsvRecord each fill an array of eight
 * texts, which Record quotes, joins with commas and ends. QuoteCsvField does the quoting in place,
 * and CsvField runs it on a copy.
 */
#include "TapeCsv.h"

#include <algorithm>
#include <array>

#include "PlainNumber.h"

namespace quillo {
namespace {

// Only position ties a name to its value, so this order must match the initializer in
// TapeCsvRecord.
constexpr std::array<std::string_view, 8> kHeader = {
    "amount", "rate", "tax", "tax_value", "total", "total_value", "from_total", "time"};

std::string Record(const std::array<std::string, kHeader.size()>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += CsvField(fields[i]);
  }
  return record.append(kCsvRecordEnd);
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field(text);
  QuoteCsvField(field, 0);
  return field;
}

void QuoteCsvField(std::string& csv, std::size_t start) {
  if (csv.find_first_of(",\"\r\n", start) == std::string::npos) {
    return;
  }
  const std::size_t end = csv.size();
  const auto quotes = static_cast<std::size_t>(
      std::count(csv.begin() + static_cast<std::ptrdiff_t>(start), csv.end(), '"'));
  // Moved back to front into its longer place, each quote doubled.
  csv.resize(end + quotes + 2);
  // Before each read, to is ahead of from by one plus the quotes not yet moved, so no unread
  // character is overwritten. For a"b, 3 characters grow to 6: "a""b".
  std::size_t to = csv.size();
  csv[--to] = '"';
  for (std::size_t from = end; from > start;) {
    const char c = csv[--from];
    csv[--to] = c;
    if (c == '"') csv[--to] = '"';
  }
  csv[--to] = '"';
}

std::string TapeCsvHeader() {
  std::array<std::string, kHeader.size()> fields;
  for (std::size_t i = 0; i < kHeader.size(); ++i) fields[i] = kHeader[i];
  return Record(fields);
}

std::string TapeCsvRecord(const TapeLine& line, const RegionalSettings& settings) {
  return Record({line.amount, line.rate, line.tax,
                 PlainNumber(line.taxValue, settings, kCsvDecimalMark), line.total,
                 PlainNumber(line.totalValue, settings, kCsvDecimalMark),
                 std::string(line.fromTotal ? kCsvYes : kCsvNo), line.time});
}

}  // namespace quillo
