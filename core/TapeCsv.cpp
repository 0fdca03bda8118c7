#include "TapeCsv.h"

#include <array>

#include "PlainNumber.h"

namespace quillo {
namespace {

constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kPlainDecimalMark = ".";
constexpr std::array<std::string_view, 8> kHeader = {
    "amount", "rate", "tax", "tax_value", "total", "total_value", "from_total", "time"};

std::string Record(const std::array<std::string, kHeader.size()>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += CsvField(fields[i]);
  }
  return record.append(kRecordEnd);
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string TapeCsvHeader() {
  std::array<std::string, kHeader.size()> fields;
  for (std::size_t i = 0; i < kHeader.size(); ++i) fields[i] = kHeader[i];
  return Record(fields);
}

std::string TapeCsvRecord(const TapeLine& line, const RegionalSettings& settings) {
  return Record({line.amount, line.rate, line.tax,
                 PlainNumber(line.taxValue, settings, kPlainDecimalMark), line.total,
                 PlainNumber(line.totalValue, settings, kPlainDecimalMark),
                 line.fromTotal ? "yes" : "no", line.time});
}

}  // namespace quillo
