#include "CalcAnswer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "AmountFromTotal.h"
#include "Errors.h"
#include "LayeredTaxes.h"
#include "SalesTax.h"
#include "StringTable.h"

namespace quillo {
namespace {

using Json = nlohmann::ordered_json;

std::string JsonLine(const Json& object) {
  return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The width of the labels of TextLine, and the room after a longer one.
constexpr std::size_t kLabelWidth = 8;
constexpr std::size_t kLabelGap = 2;

// "Total   $108.25": the label padded to width so that the values line up.
std::string TextLine(std::string_view label, std::string_view value,
                     std::size_t width = kLabelWidth) {
  std::string line(label);
  line.resize(width, ' ');
  return line.append(value) + "\n";
}

CalcAnswer ErrorAnswer(CalcFormat format, const std::string& message) {
  if (format == CalcFormat::kJson) {
    return {JsonLine(Json{{"error", message}}), "", false};
  }
  return {"", message, false};
}

// No amount gives total: the two amounts around it.
CalcAnswer NoAmountAnswer(CalcFormat format, const std::string& total,
                          const std::optional<AmountAndShownTotal>& below,
                          const std::optional<AmountAndShownTotal>& above) {
  const std::string message = FmtLoadStr(StringId::SNoExactAmount, total);
  if (format == CalcFormat::kJson) {
    const auto neighbour = [](const std::optional<AmountAndShownTotal>& amount) {
      return amount ? Json{{"amount", amount->amount}, {"total", amount->total}} : Json();
    };
    return {JsonLine(
                Json{{"error", message}, {"below", neighbour(below)}, {"above", neighbour(above)}}),
            "", false};
  }
  std::string output = message + "\n";
  for (const auto& [label, amount] : {std::pair{"Below", &below}, {"Above", &above}}) {
    if (*amount) {
      output += TextLine(label, (*amount)->amount + " gives " + (*amount)->total);
    }
  }
  return {output, "", false};
}

CalcAnswer TaxAnswer(CalcFormat format, std::string_view amount, std::string_view rate,
                     const RegionalSettings& settings) {
  const TaxAndTotal result = ComputeTaxAndTotal(amount, rate, settings);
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
  return NoAmountAnswer(format, answer.total, answer.below, answer.above);
}

// "GST 5 %", "PST 10 % on total", "8.25 %" for a layer without a name.
std::string LayerLabel(const TaxLayer& layer) {
  std::string label = layer.name.empty() ? "" : layer.name + " ";
  label += layer.rate + " %";
  return layer.onTotal ? label + " on total" : label;
}

CalcAnswer LayeredTaxesAnswer(CalcFormat format, const std::string* amount,
                              const LayeredTaxes& taxes, const std::vector<TaxLayer>& layers) {
  if (format == CalcFormat::kJson) {
    Json lines = Json::array();
    for (std::size_t i = 0; i < layers.size(); ++i) {
      lines.push_back(
          Json{{"name", layers[i].name}, {"rate", layers[i].rate}, {"tax", taxes.taxes[i]}});
    }
    return {JsonLine(Json{{"amount", amount != nullptr ? *amount : std::string()},
                          {"taxes", lines},
                          {"tax", taxes.tax},
                          {"total", taxes.total}}),
            "", true};
  }
  std::size_t width = kLabelWidth;
  for (const TaxLayer& layer : layers) {
    width = std::max(width, LayerLabel(layer).size() + kLabelGap);
  }
  std::string output = amount != nullptr ? TextLine("Amount", *amount, width) : "";
  for (std::size_t i = 0; i < layers.size(); ++i) {
    output += TextLine(LayerLabel(layers[i]), taxes.taxes[i], width);
  }
  return {output + TextLine("Tax", taxes.tax, width) + TextLine("Total", taxes.total, width), "",
          true};
}

CalcAnswer LayeredBackAnswer(CalcFormat format, std::string_view total,
                             const std::vector<TaxLayer>& layers,
                             const RegionalSettings& settings) {
  const LayeredAmountAnswer answer = LayeredAmountFromTotal(total, layers, settings);
  if (answer.exact) return LayeredTaxesAnswer(format, &answer.amount, answer.taxes, layers);
  return NoAmountAnswer(format, answer.total, answer.below, answer.above);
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

CalcAnswer LayeredAnswer(CalcDirection direction, CalcFormat format, std::string_view first,
                         const std::vector<TaxLayer>& layers, const RegionalSettings& settings) {
  try {
    if (direction == CalcDirection::kAmountFromTotal) {
      return LayeredBackAnswer(format, first, layers, settings);
    }
    const std::string amount(first);
    return LayeredTaxesAnswer(format, format == CalcFormat::kJson ? &amount : nullptr,
                              ComputeLayeredTaxes(first, layers, settings), layers);
  } catch (const Exception& error) {
    return ErrorAnswer(format, error.Message());
  }
}

CalcAnswer MalformedLineAnswer(CalcDirection direction, CalcFormat format, bool layered) {
  if (layered) {
    return ErrorAnswer(format, direction == CalcDirection::kTaxFromAmount ? "expected an amount"
                                                                          : "expected a total");
  }
  return ErrorAnswer(format, direction == CalcDirection::kTaxFromAmount
                                 ? "expected an amount and a rate"
                                 : "expected a total and a rate");
}

}  // namespace quillo
