#pragma once
// The answers of quillo-calc: an amount (or a tax-inclusive total) and a
// rate in, the calculator's texts out, for a person, as one JSON object or
// as one CSV record of the tape's columns (TapeCsv), appended to one output
// buffer without allocating once that is large enough (the tape's CSV
// aside).

#include <string>
#include <string_view>
#include <vector>

#include "AmountFromTotal.h"
#include "JsonWriter.h"
#include "LayeredTaxes.h"
#include "RateBook.h"
#include "RegionalSettings.h"

namespace quillo {

enum class CalcDirection { kTaxFromAmount, kAmountFromTotal };
enum class CalcFormat { kText, kJson, kCsv };

// Forward, text:  ("100", "8.25") -> "Tax     $8.25\nTotal   $108.25\n"
// Forward, JSON:  {"amount":"100","rate":"8.25","tax":"$8.25","tax_value":"8.25",
//                  "total":"$108.25","total_value":"108.25"}
// Back, text:     ("108.25", "8.25") -> "Amount  100.00\nTax     $8.25\nTotal   $108.25\n"
// Back, JSON:     {"total":"$108.25","total_value":"108.25","rate":"8.25","amount":"100.00",
//                  "amount_value":"100.00","tax":"$8.25","tax_value":"8.25"}
// No amount gives the total ("108.26", "8.25"), text:
//   "No amount gives the total $108.26\nBelow   100.00 gives $108.25\n"
//   "Above   100.01 gives $108.27\n"
// and JSON: {"error":"No amount gives the total $108.26","total":"108.26","rate":"8.25",
//            "below":{"amount":"100.00","amount_value":"100.00","total":"$108.25",
//            "total_value":"108.25"},"above":{...}} (a neighbour beyond the range is null).
// A text that is no number (or too large, or a negative rate going back):
// text form error "'abc' is not a valid floating point value", JSON
// {"error":"'abc' is not a valid floating point value","amount":"abc","rate":"8.25"}.
// Every JSON error object carries the inputs as given, under "amount" (or
// "total") and "rate", and in batch mode the input's "line" after "error".
// The "_value" members are PlainNumber with ".". JSON keeps UTF-8, invalid
// UTF-8 replaced, never failing.
// CSV, as the tape window saves it (after the header TapeCsvHeader()):
//   ("100", "8.25") -> "100,8.25,$8.25,8.25,$108.25,108.25,no,\r\n"
//   back ("108.25", "8.25") -> "100.00,8.25,$8.25,8.25,$108.25,108.25,yes,\r\n"
// with an empty time; an error, and a total no amount gives (with the two
// amounts around it), is a message in error as in the text form, and no
// record.
// With taxes in layers (LayeredAnswer) the input is one amount or total and
// each tax is on a line of its own, named by its layer:
//   text ("100", "5 GST; 9.975 QST"): "GST 5 %      $5.00\nQST 9.975 %  $9.98\n"
//                                     "Tax          $14.98\nTotal        $114.98\n"
//   JSON: {"amount":"100","taxes":[{"name":"GST","rate":"5","tax":"$5.00",
//          "tax_value":"5.00"},...],"tax":"$14.98","tax_value":"14.98",
//          "total":"$114.98","total_value":"114.98"}
//   CSV (after LayeredTaxesCsvHeader): "100,$5.00,5.00,$9.98,9.98,$14.98,14.98,"
//                                      "$114.98,114.98,no\r\n"
// and the same for the amount found in a total, "Amount" first (CSV: the
// amount found and "yes"); no amount and errors as above, with "taxes" in
// place of "rate".
class CalcAnswerer {
 public:
  // Appends to output, which must outlive the answerer, as must settings
  // and layers, the taxes in layers of LayeredAnswer (nullptr without).
  CalcAnswerer(CalcDirection direction, CalcFormat format, const RegionalSettings& settings,
               std::string& output, const std::vector<TaxLayer>* layers);

  // The answer to first (amount or total) and rate. line is the number of
  // the input line, 0 for the operands. Gives true when it is exact. In the
  // text and CSV forms an error's message (no program name, no newline) is
  // put in error, which is left empty otherwise.
  bool Answer(std::string_view first, std::string_view rate, long line, std::string& error);

  // The answer to first (amount or total) under the layers, as Answer
  // gives it.
  bool LayeredAnswer(std::string_view first, long line, std::string& error);

  // The answer to an input line that is not two fields (one with layers):
  // an error.
  void MalformedLine(long line, std::string& error, bool layered = false);

  // The answer to an input line longer than kMaxLineBytes: an error that
  // says so.
  void OverlongLine(long line, std::string& error);

 private:
  bool TaxAnswer(std::string_view amount, std::string_view rate);
  bool AmountAnswer(std::string_view total, std::string_view rate, long line, std::string& error);
  void ErrorAnswer(std::string_view message, std::string_view first, std::string_view rate,
                   long line, std::string& error, std::string_view rateKey = "rate");
  bool LayeredTaxAnswer(std::string_view amount);
  bool LayeredAmountAnswer(std::string_view total, long line, std::string& error);
  void LayeredLines(std::string_view amount, const LayeredTaxValues& values);
  // No amount gives total: the two amounts around it. rateKey and rate name
  // what the total was taken with.
  void NoAmountAnswer(const std::string& total, std::string_view typed, std::string_view rateKey,
                      std::string_view rate, const std::optional<AmountAndShownTotal>& below,
                      const std::optional<AmountAndShownTotal>& above, long line,
                      std::string& error);
  void TextLine(std::string_view label, std::string_view value, std::size_t width = kLabelWidth);
  void TextMoneyLine(std::string_view label, long double value, std::size_t width = kLabelWidth);

  // Labels are padded to this width so that the values line up.
  static constexpr std::size_t kLabelWidth = 8;

  CalcDirection direction_;
  CalcFormat format_;
  const RegionalSettings& settings_;
  std::string& output_;
  JsonWriter json_;
  std::string_view firstName_;
  // With taxes in layers: the layers, the labels of the text form (padded
  // to the terminal column of the values) and that column. Forward, their rates read once and the
  // values of the last answer; back, their search and its last answer. Each keeps its room for the
  // next answer.
  const std::vector<TaxLayer>* layers_;
  std::vector<std::string> labels_;
  std::size_t layerLabelWidth_ = kLabelWidth;
  std::vector<LayerRate> rates_;
  LayeredTaxValues values_;
  std::optional<LayeredAmountSearch> search_;
  quillo::LayeredAmountAnswer found_;
};

}  // namespace quillo
