#pragma once
// One answer of quillo-calc: an amount (or a tax-inclusive total) and a rate
// in, the calculator's texts out, for a person, as one JSON object or as
// one CSV record of the tape's columns (TapeCsv).

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

enum class CalcDirection { kTaxFromAmount, kAmountFromTotal };
enum class CalcFormat { kText, kJson, kCsv };

struct CalcAnswer {
  // What goes to standard output, each line ending in "\n"; may be empty.
  std::string output;
  // A message for standard error (no program name, no newline); empty when
  // none. The text and CSV formats use it: JSON carries errors in the
  // object.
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
// CSV, as the tape window saves it (after the header TapeCsvHeader()):
//   ("100", "8.25") -> "100,8.25,$8.25,8.25,$108.25,108.25,no,\r\n"
//   back ("108.25", "8.25") -> "100.00,8.25,$8.25,8.25,$108.25,108.25,yes,\r\n"
// with an empty time; an error, and a total no amount gives (with the two
// amounts around it), is a message for standard error and no record.
CalcAnswer Answer(CalcDirection direction, CalcFormat format, std::string_view first,
                  std::string_view rate, const RegionalSettings& settings);

// The answer to a line of input that is not two fields: an error.
CalcAnswer MalformedLineAnswer(CalcDirection direction, CalcFormat format);

}  // namespace quillo
