/*
 * Writes a header and records that fit under it: a pair of columns per layer, a pair each for tax
 * and total, then a yes/no field. Fields go straight onto the caller's string and are quoted in
 * place from where they start. The values must come from the same layers in the same order as the
 * header, since nothing here compares the two.
 */
#include "LayeredTaxesCsv.h"

#include <algorithm>

#include "MoneyText.h"
#include "PlainNumber.h"
#include "TapeCsv.h"

namespace quillo {
namespace {

constexpr std::string_view kValueSuffix = "_value";

void AppendField(std::string_view text, std::string& csv) {
  const std::size_t start = csv.size();
  csv += text;
  QuoteCsvField(csv, start);
}

// The money text and its plain number, each after a ",".
void AppendMoney(long double value, const RegionalSettings& settings, std::string& csv) {
  csv += ',';
  const std::size_t start = csv.size();
  AppendMoneyText(value, settings, csv);
  QuoteCsvField(csv, start);
  csv += ',';
  // Needs no quoting: the plain number holds no comma or quote.
  AppendPlainNumber(value, settings, kCsvDecimalMark, csv);
}

}  // namespace

std::string LayeredTaxesCsvHeader(const std::vector<TaxLayer>& layers) {
  std::string header = "amount";
  std::vector<std::string> labels;
  for (const TaxLayer& layer : layers) {
    std::string label = TaxLayerLabel(layer);
    if (std::find(labels.begin(), labels.end(), label) != labels.end()) {
      // The number is the layer's position, so labels A, B, A end with "A (3)".
      label += " (" + std::to_string(labels.size() + 1) + ")";
    }
    for (const std::string_view suffix : {std::string_view(), kValueSuffix}) {
      header += ',';
      AppendField(label + std::string(suffix), header);
    }
    labels.push_back(std::move(label));
  }
  return header.append(",tax,tax_value,total,total_value,from_total").append(kCsvRecordEnd);
}

void AppendLayeredTaxesCsvRecord(std::string_view amount, const LayeredTaxValues& values,
                                 bool fromTotal, const RegionalSettings& settings,
                                 std::string& csv) {
  const std::size_t start = csv.size();
  try {
    AppendField(amount, csv);
    for (const long double tax : values.taxes) AppendMoney(tax, settings, csv);
    AppendMoney(values.tax, settings, csv);
    AppendMoney(values.total, settings, csv);
  } catch (...) {
    // Earlier fields may already be written when a later value throws, such as an infinite total.
    csv.resize(start);
    throw;
  }
  csv += ',';
  csv += fromTotal ? kCsvYes : kCsvNo;
  csv += kCsvRecordEnd;
}

}  // namespace quillo
