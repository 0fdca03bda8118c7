#pragma once
// One answer of quillo-calc: an amount (or a tax-inclusive total) and a rate
// in, the calculator's texts out, for a person or as one JSON object.

#include <string>
#include <string_view>
#include <vector>

#include "RateBook.h"
#include "RegionalSettings.h"

namespace quillo {

enum class CalcDirection { kTaxFromAmount, kAmountFromTotal };
enum class CalcFormat { kText, kJson };

struct CalcAnswer {
  // What goes to standard output, each line ending in "\n"; may be empty.
  std::string output;
  // A message for standard error (no program name, no newline); empty when
  // none. Only the text format uses it: JSON carries errors in the object.
  std::string error;
  // True when the answer is exact: tax and total computed, or an amount
  // found that gives the total.
  bool exact = false;
};

// Forward, text:  ("100", "8.25") -> "Tax     $8.25\nTotal   $108.25\n"
// Forward, JSON:  {"amount":"100","rate":"8.25","tax":"$8.25","total":"$108.25"}
// Back, text:     ("108.25", "8.25") -> "Amount  100.00\nTax     $8.25\nTotal   $108.25\n"
// Back, JSON:     {"total":"$108.25","rate":"8.25","amount":"100.00","tax":"$8.25"}
// No amount gives the total ("108.26", "8.25"), text:
//   "No amount gives the total $108.26\nBelow   100.00 gives $108.25\n"
//   "Above   100.01 gives $108.27\n"
// and JSON: {"error":"No amount gives the total $108.26",
//            "below":{"amount":"100.00","total":"$108.25"},"above":{...}}
// A text that is no number (or too large, or a negative rate going back):
// text form error "'abc' is not a valid floating point value", JSON
// {"error":"'abc' is not a valid floating point value"}. JSON is written
// with invalid UTF-8 replaced, never failing.
CalcAnswer Answer(CalcDirection direction, CalcFormat format, std::string_view first,
                  std::string_view rate, const RegionalSettings& settings);

// The same for taxes in layers: an amount (or a total) and the layers. Each
// tax is on a line of its own, named by its layer:
// Forward, text:  ("100", "5 GST; 9.975 QST") ->
//   "GST 5 %      $5.00\nQST 9.975 %  $9.98\nTax          $14.98\nTotal        $114.98\n"
// Forward, JSON:  {"amount":"100","taxes":[{"name":"GST","rate":"5","tax":"$5.00"},
//                  {"name":"QST","rate":"9.975","tax":"$9.98"}],"tax":"$14.98","total":"$114.98"}
// Back: the same with the amount found ("Amount" first in text); no amount
// and errors as above.
CalcAnswer LayeredAnswer(CalcDirection direction, CalcFormat format, std::string_view first,
                         const std::vector<TaxLayer>& layers, const RegionalSettings& settings);

// The answer to a line of input that is not two fields (one with taxes in
// layers): an error.
CalcAnswer MalformedLineAnswer(CalcDirection direction, CalcFormat format, bool layered);

}  // namespace quillo
