#pragma once
// The calculator's computation: amount and rate texts to tax and total money
// texts.

#include <string>
#include <string_view>

#include "RegionalSettings.h"

namespace quillo {

struct TaxAndTotal {
  std::string tax;
  std::string total;
};

// Amount and rate are read with TextToNumber and rounded to the six-byte
// real; tax = ((rate * 0.01) * amount) + 0.0049 in extended; the total is
// amount + the value the tax text shows, so the shown total is always the
// amount plus the shown tax.
//   ("100", "8.25") -> {"$8.25", "$108.25"}, ("-10", "8.25") -> {"($0.82)", "($10.82)"}
// Throws what TextToNumber / RoundToSixByteReal throw; the amount is read
// first, and its failure means the rate text is not examined.
TaxAndTotal ComputeTaxAndTotal(std::string_view amountText, std::string_view rateText,
                               const RegionalSettings& settings);

}  // namespace quillo
