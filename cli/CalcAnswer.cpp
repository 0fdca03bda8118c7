/*
 * Computes one answer at a time and appends it to the caller's buffer as text, a JSON object or a
 * CSV record. Answer and LayeredAnswer choose the calculation by direction and turn an Exception
 * into an error answer. JSON errors go into the buffer, while the other forms hand the message
 * back through error. The constructor prepares what layered answers need, either the rates or the
 * search, so LayeredAnswer may be called only on an answerer made with layers. The results of
 * layered answers live in members that the next answer overwrites.
 */
#include "CalcAnswer.h"

#include <algorithm>

#include "AmountFromTotal.h"
#include "BidiText.h"
#include "Errors.h"
#include "LayeredTaxesCsv.h"
#include "LineStream.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "StringTable.h"
#include "TapeCsv.h"
#include "TerminalColumns.h"

namespace quillo {
namespace {

// The room after the longest label of a layer.
constexpr std::size_t kLabelGap = 2;

}  // namespace

CalcAnswerer::CalcAnswerer(CalcDirection direction, CalcFormat format,
                           const RegionalSettings& settings, std::string& output,
                           const std::vector<TaxLayer>* layers)
    : direction_(direction),
      format_(format),
      settings_(settings),
      output_(output),
      json_(output),
      firstName_(direction == CalcDirection::kTaxFromAmount ? "amount" : "total"),
      layers_(layers) {
  // Without layers, search_ stays empty and layers_ null, and the layered methods dereference them
  // unchecked.
  if (layers_ == nullptr) return;
  if (direction_ == CalcDirection::kAmountFromTotal) {
    search_.emplace(*layers_, settings_);
  } else {
    rates_ = ReadLayerRates(*layers_);
  }
  std::vector<std::size_t> columns;
  for (const TaxLayer& layer : *layers_) {
    // The name's bidi controls end with it: an override left open would
    // turn the tax's digits on its line around.
    labels_.push_back(TaxLayerLabel({layer.rate, WithBidiClosed(layer.name), layer.onTotal}));
    columns.push_back(TerminalColumns(labels_.back()));
    // The width starts at kLabelWidth and only grows. "GST 5 %" takes 7 columns and "QST 9.975 %"
    // 11, so the values start after 13 columns.
    layerLabelWidth_ = std::max(layerLabelWidth_, columns.back() + kLabelGap);
  }
  // Each label padded once to the column of the values, in any script.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    // The subtraction cannot wrap, as the width is at least kLabelGap more than each label's
    // columns. "GST 5 %" gets 6 spaces here.
    labels_[i].append(layerLabelWidth_ - columns[i], ' ');
  }
}

bool CalcAnswerer::Answer(std::string_view first, std::string_view rate, long line,
                          std::string& error) {
  // The caller may pass the same string for line after line, so the last message must go first.
  error.clear();
  try {
    return direction_ == CalcDirection::kTaxFromAmount ? TaxAnswer(first, rate)
                                                       : AmountAnswer(first, rate, line, error);
  } catch (const Exception& exception) {
    // The calculation runs before anything is appended, so its failure leaves no half-written
    // answer in front of this one.
    ErrorAnswer(exception.Message(), first, rate, line, error);
    return false;
  }
}

bool CalcAnswerer::LayeredAnswer(std::string_view first, long line, std::string& error) {
  error.clear();
  try {
    return direction_ == CalcDirection::kTaxFromAmount ? LayeredTaxAnswer(first)
                                                       : LayeredAmountAnswer(first, line, error);
  } catch (const Exception& exception) {
    // There is no typed rate here, so JSON shows the layers written back as text, under "taxes".
    ErrorAnswer(exception.Message(), first, TaxLayersText(*layers_), line, error, "taxes");
    return false;
  }
}

void CalcAnswerer::MalformedLine(long line, std::string& error, bool layered) {
  error.clear();
  const bool amounts = direction_ == CalcDirection::kTaxFromAmount;
  // With both inputs empty, the JSON object carries the message and the line but no input members.
  ErrorAnswer(layered ? (amounts ? "expected an amount" : "expected a total")
                      : (amounts ? "expected an amount and a rate" : "expected a total and a rate"),
              {}, {}, line, error);
}

void CalcAnswerer::OverlongLine(long line, std::string& error) {
  error.clear();
  ErrorAnswer("longer than " + std::to_string(kMaxLineBytes) + " bytes", {}, {}, line, error);
}

// Pads by bytes, so the label must be one byte to a column and no longer than width: the unsigned
// subtraction would wrap. "Tax" at width 8 gets 5 spaces.
void CalcAnswerer::TextLine(std::string_view label, std::string_view value, std::size_t width) {
  output_ += label;
  output_.append(width - label.size(), ' ');
  output_ += value;
  output_ += '\n';
}

// As TextLine, with the same bound on the label, but the value is formatted straight into the
// output instead of through a string of its own.
void CalcAnswerer::TextMoneyLine(std::string_view label, long double value, std::size_t width) {
  output_ += label;
  output_.append(width - label.size(), ' ');
  AppendMoneyText(value, settings_, output_);
  output_ += '\n';
}

bool CalcAnswerer::TaxAnswer(std::string_view amount, std::string_view rate) {
  const TaxAndTotalValues values = ComputeTaxAndTotalValues(amount, rate, settings_);
  if (format_ == CalcFormat::kCsv) {
    // A batch run has no time of its own.
    output_ +=
        TapeCsvRecord({std::string(amount), std::string(rate), MoneyText(values.tax, settings_),
                       MoneyText(values.total, settings_), values.tax, values.total, false, ""},
                      settings_);
  } else if (format_ == CalcFormat::kJson) {
    json_.BeginObject();
    json_.String("amount", amount);
    json_.String("rate", rate);
    json_.Money("tax", values.tax, settings_);
    json_.Money("total", values.total, settings_);
    json_.EndObject();
  } else {
    TextMoneyLine("Tax", values.tax);
    TextMoneyLine("Total", values.total);
  }
  return true;
}

bool CalcAnswerer::AmountAnswer(std::string_view total, std::string_view rate, long line,
                                std::string& error) {
  const AmountFromTotalAnswer answer = AmountFromTotal(total, rate, settings_);
  if (answer.exact) {
    if (format_ == CalcFormat::kCsv) {
      output_ += TapeCsvRecord({answer.amount, std::string(rate), answer.tax, answer.total,
                                answer.taxValue, answer.totalValue, true, ""},
                               settings_);
    } else if (format_ == CalcFormat::kJson) {
      json_.BeginObject();
      json_.Money("total", answer.totalValue, settings_);
      json_.String("rate", rate);
      // The amount found is text already, so its decimal mark goes along with it; the tax and
      // total are passed as numbers.
      json_.Amount("amount", answer.amount, settings_.sDecimal);
      json_.Money("tax", answer.taxValue, settings_);
      json_.EndObject();
    } else {
      TextLine("Amount", answer.amount);
      TextLine("Tax", answer.tax);
      TextLine("Total", answer.total);
    }
    return true;
  }
  NoAmountAnswer(answer.total, total, "rate", rate, answer.below, answer.above, line, error);
  return false;
}

// Takes the total twice: total is the formatted text for the message, typed the input as given for
// JSON. The callers return false after it.
void CalcAnswerer::NoAmountAnswer(const std::string& total, std::string_view typed,
                                  std::string_view rateKey, std::string_view rate,
                                  const std::optional<AmountAndShownTotal>& below,
                                  const std::optional<AmountAndShownTotal>& above, long line,
                                  std::string& error) {
  const std::string message = FmtLoadStr(StringId::SNoExactAmount, total);
  if (format_ == CalcFormat::kCsv) {
    // A record has no room for the amounts around the total: the message
    // names them in its place.
    error = message;
    // The pointers save copying the optionals, and *neighbour tests whether there is an amount on
    // that side. "108.26" at 8.25 gives "No amount gives the total $108.26; 100.00 gives $108.25;
    // 100.01 gives $108.27".
    for (const auto* neighbour : {&below, &above}) {
      if (*neighbour) error += "; " + (*neighbour)->amount + " gives " + (*neighbour)->total;
    }
    return;
  }
  if (format_ == CalcFormat::kJson) {
    json_.BeginObject();
    json_.String("error", message);
    if (line > 0) json_.Number("line", line);
    json_.String("total", typed);
    json_.String(rateKey, rate);
    for (const auto& [key, neighbour] : {std::pair{"below", &below}, std::pair{"above", &above}}) {
      if (!*neighbour) {
        json_.Null(key);
        continue;
      }
      json_.BeginObject(key);
      json_.Amount("amount", (*neighbour)->amount, settings_.sDecimal);
      json_.Money("total", (*neighbour)->totalValue, settings_);
      json_.EndObject();
    }
    json_.EndObject();
    return;
  }
  // In the text form this is an answer, not an error message: it goes to the output and error
  // stays empty, so the caller has only the false result to tell it by.
  output_ += message;
  output_ += '\n';
  for (const auto& [label, neighbour] : {std::pair{"Below", &below}, std::pair{"Above", &above}}) {
    if (*neighbour) {
      TextLine(label, (*neighbour)->amount + " gives " + (*neighbour)->total);
    }
  }
}

bool CalcAnswerer::LayeredTaxAnswer(std::string_view amount) {
  ComputeLayeredTaxValues(amount, rates_, settings_, values_);
  LayeredLines(amount, values_);
  return true;
}

bool CalcAnswerer::LayeredAmountAnswer(std::string_view total, long line, std::string& error) {
  // The search exists only when going back. It fills found_, whose values hold for an exact answer
  // and whose neighbours serve the other case.
  search_->Find(total, found_);
  if (found_.exact) {
    LayeredLines(found_.amount, found_.values);
    return true;
  }
  NoAmountAnswer(found_.total, total, "taxes", TaxLayersText(*layers_), found_.below, found_.above,
                 line, error);
  return false;
}

// Forward, amount is the typed amount: JSON and CSV name it, text does not.
// Back, it is the amount found, which all show.
void CalcAnswerer::LayeredLines(std::string_view amount, const LayeredTaxValues& values) {
  const bool found = direction_ == CalcDirection::kAmountFromTotal;
  const std::vector<TaxLayer>& layers = *layers_;
  if (format_ == CalcFormat::kCsv) {
    AppendLayeredTaxesCsvRecord(amount, values, found, settings_, output_);
    return;
  }
  if (format_ == CalcFormat::kJson) {
    json_.BeginObject();
    if (found) {
      json_.Amount("amount", amount, settings_.sDecimal);
    } else {
      json_.String("amount", amount);
    }
    json_.BeginArray("taxes");
    // Taxes and layers are matched by index, so values must come from these same layers in this
    // order. The name is written as given, without the closing bidi controls of the text labels.
    for (std::size_t i = 0; i < layers.size(); ++i) {
      json_.BeginElement();
      json_.String("name", layers[i].name);
      json_.String("rate", layers[i].rate);
      json_.Money("tax", values.taxes[i], settings_);
      json_.EndObject();
    }
    json_.EndArray();
    json_.Money("tax", values.tax, settings_);
    json_.Money("total", values.total, settings_);
    json_.EndObject();
    return;
  }
  if (found) TextLine("Amount", amount, layerLabelWidth_);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // The label is already padded, so its own byte count as the width adds no spaces.
    // layerLabelWidth_ counts columns, and a label with multi-byte letters can have more bytes
    // than that, which would make the padding wrap.
    TextMoneyLine(labels_[i], values.taxes[i], labels_[i].size());
  }
  TextMoneyLine("Tax", values.tax, layerLabelWidth_);
  TextMoneyLine("Total", values.total, layerLabelWidth_);
}

void CalcAnswerer::ErrorAnswer(std::string_view message, std::string_view first,
                               std::string_view rate, long line, std::string& error,
                               std::string_view rateKey) {
  if (format_ != CalcFormat::kJson) {
    error = message;
    return;
  }
  json_.BeginObject();
  json_.String("error", message);
  if (line > 0) json_.Number("line", line);
  // One non-empty input is enough to show both, so an amount typed with an empty rate still
  // appears with "rate" as an empty string.
  if (!first.empty() || !rate.empty()) {
    json_.String(firstName_, first);
    json_.String(rateKey, rate);
  }
  json_.EndObject();
}

}  // namespace quillo
