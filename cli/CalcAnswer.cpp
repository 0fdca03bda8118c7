#include "CalcAnswer.h"

#include <nlohmann/json.hpp>

#include "AmountFromTotal.h"
#include "Errors.h"
#include "SalesTax.h"
#include "StringTable.h"
#include "TapeCsv.h"

namespace quillo {
namespace {

using Json = nlohmann::ordered_json;

std::string JsonLine(const Json& object) {
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// "Total   $108.25": the label padded so that the values line up.
std::string TextLine(std::string_view label, std::string_view value) {
  std::string line(label);
  line.resize(8, ' ');
  return line.append(value) + "\n";
}

CalcAnswer ErrorAnswer(CalcFormat format, const std::string& message) {
  if (format == CalcFormat::kJson) {
    return {JsonLine(Json{{"error", message}}), "", false};
  }
  return {"", message, false};
}

// The record of a computed answer; a batch run has no time of its own.
std::string CsvRecord(std::string_view amount, std::string_view rate, const TaxAndTotal& result,
                      bool fromTotal, const RegionalSettings& settings) {
  return TapeCsvRecord({std::string(amount), std::string(rate), result.tax, result.total,
                        result.taxValue, result.totalValue, fromTotal, ""},
                       settings);
}

CalcAnswer TaxAnswer(CalcFormat format, std::string_view amount, std::string_view rate,
                     const RegionalSettings& settings) {
  const TaxAndTotal result = ComputeTaxAndTotal(amount, rate, settings);
  if (format == CalcFormat::kCsv) {
    return {CsvRecord(amount, rate, result, false, settings), "", true};
  }
  if (format == CalcFormat::kJson) {
    return {JsonLine(Json{
                {"amount", amount}, {"rate", rate}, {"tax", result.tax}, {"total", result.total}}),
            "", true};
  }
  return {TextLine("Tax", result.tax) + TextLine("Total", result.total), "", true};
}

CalcAnswer AmountAnswer(CalcFormat format, std::string_view total, std::string_view rate,
                        const RegionalSettings& settings) {
  const AmountFromTotalAnswer answer = AmountFromTotal(total, rate, settings);
  if (answer.exact) {
    if (format == CalcFormat::kCsv) {
      // The forward computation of the amount found shows the same texts
      // and gives their values.
      return {CsvRecord(answer.amount, rate, ComputeTaxAndTotal(answer.amount, rate, settings),
                        true, settings),
              "", true};
    }
    if (format == CalcFormat::kJson) {
      return {JsonLine(Json{{"total", answer.total},
                            {"rate", rate},
                            {"amount", answer.amount},
                            {"tax", answer.tax}}),
              "", true};
    }
    return {TextLine("Amount", answer.amount) + TextLine("Tax", answer.tax) +
                TextLine("Total", answer.total),
            "", true};
  }
  const std::string message = FmtLoadStr(StringId::SNoExactAmount, answer.total);
  if (format == CalcFormat::kJson) {
    const auto neighbour = [](const std::optional<AmountAndShownTotal>& amount) {
      return amount ? Json{{"amount", amount->amount}, {"total", amount->total}} : Json();
    };
    return {JsonLine(Json{{"error", message},
                          {"below", neighbour(answer.below)},
                          {"above", neighbour(answer.above)}}),
            "", false};
  }
  if (format == CalcFormat::kCsv) {
    std::string error = message;
    for (const auto& amount : {answer.below, answer.above}) {
      if (amount) error += "; " + amount->amount + " gives " + amount->total;
    }
    return {"", error, false};
  }
  std::string output = message + "\n";
  for (const auto& [label, amount] :
       {std::pair{"Below", &answer.below}, {"Above", &answer.above}}) {
    if (*amount) {
      output += TextLine(label, (*amount)->amount + " gives " + (*amount)->total);
    }
  }
  return {output, "", false};
}

}  // namespace

CalcAnswer Answer(CalcDirection direction, CalcFormat format, std::string_view first,
                  std::string_view rate, const RegionalSettings& settings) {
  try {
    return direction == CalcDirection::kTaxFromAmount ? TaxAnswer(format, first, rate, settings)
                                                      : AmountAnswer(format, first, rate, settings);
  } catch (const Exception& error) {
    return ErrorAnswer(format, error.Message());
  }
}

CalcAnswer MalformedLineAnswer(CalcDirection direction, CalcFormat format) {
  return ErrorAnswer(format, direction == CalcDirection::kTaxFromAmount
                                 ? "expected an amount and a rate"
                                 : "expected a total and a rate");
}

}  // namespace quillo
