#include "CalcAnswer.h"

#include "AmountFromTotal.h"
#include "Errors.h"
#include "MoneyText.h"
#include "SalesTax.h"
#include "StringTable.h"
#include "TapeCsv.h"

namespace quillo {
namespace {

// Labels are padded to this width so that the values line up.
constexpr std::size_t kLabelWidth = 8;

}  // namespace

CalcAnswerer::CalcAnswerer(CalcDirection direction, CalcFormat format,
                           const RegionalSettings& settings, std::string& output)
    : direction_(direction),
      format_(format),
      settings_(settings),
      output_(output),
      json_(output),
      firstName_(direction == CalcDirection::kTaxFromAmount ? "amount" : "total") {}

bool CalcAnswerer::Answer(std::string_view first, std::string_view rate, long line,
                          std::string& error) {
  error.clear();
  try {
    return direction_ == CalcDirection::kTaxFromAmount ? TaxAnswer(first, rate)
                                                       : AmountAnswer(first, rate, line, error);
  } catch (const Exception& exception) {
    ErrorAnswer(exception.Message(), first, rate, line, error);
    return false;
  }
}

void CalcAnswerer::MalformedLine(long line, std::string& error) {
  error.clear();
  ErrorAnswer(direction_ == CalcDirection::kTaxFromAmount ? "expected an amount and a rate"
                                                          : "expected a total and a rate",
              {}, {}, line, error);
}

void CalcAnswerer::TextLine(std::string_view label, std::string_view value) {
  output_ += label;
  output_.append(kLabelWidth - label.size(), ' ');
  output_ += value;
  output_ += '\n';
}

void CalcAnswerer::TextMoneyLine(std::string_view label, long double value) {
  output_ += label;
  output_.append(kLabelWidth - label.size(), ' ');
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
  const std::string message = FmtLoadStr(StringId::SNoExactAmount, answer.total);
  if (format_ == CalcFormat::kCsv) {
    error = message;
    for (const auto& neighbour : {answer.below, answer.above}) {
      if (neighbour) error += "; " + neighbour->amount + " gives " + neighbour->total;
    }
    return false;
  }
  if (format_ == CalcFormat::kJson) {
    json_.BeginObject();
    json_.String("error", message);
    if (line > 0) json_.Number("line", line);
    json_.String("total", total);
    json_.String("rate", rate);
    for (const auto& [key, neighbour] :
         {std::pair{"below", &answer.below}, std::pair{"above", &answer.above}}) {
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
    return false;
  }
  output_ += message;
  output_ += '\n';
  for (const auto& [label, neighbour] :
       {std::pair{"Below", &answer.below}, std::pair{"Above", &answer.above}}) {
    if (*neighbour) {
      TextLine(label, (*neighbour)->amount + " gives " + (*neighbour)->total);
    }
  }
  return false;
}

void CalcAnswerer::ErrorAnswer(std::string_view message, std::string_view first,
                               std::string_view rate, long line, std::string& error) {
  if (format_ != CalcFormat::kJson) {
    error = message;
    return;
  }
  json_.BeginObject();
  json_.String("error", message);
  if (line > 0) json_.Number("line", line);
  if (!first.empty() || !rate.empty()) {
    json_.String(firstName_, first);
    json_.String("rate", rate);
  }
  json_.EndObject();
}

}  // namespace quillo
