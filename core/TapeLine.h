#pragma once
// One settled calculation of the calculator, as its tape keeps it.

#include <string>

namespace quillo {

struct TapeLine {
  std::string amount;  // the Amount text as typed (or as Amount from Total put it)
  std::string rate;    // the Tax Rate text as typed
  std::string tax;     // the money texts as shown
  std::string total;
  long double taxValue = 0;  // the values those money texts show (TaxAndTotal)
  long double totalValue = 0;
  bool fromTotal = false;  // the amount was found inside a total
  std::string time;        // when it was settled, as the short time pattern writes it

  // The same calculation: everything but the time.
  bool SameCalculation(const TapeLine& other) const {
    return amount == other.amount && rate == other.rate && tax == other.tax &&
           total == other.total && fromTotal == other.fromTotal;
  }
};

}  // namespace quillo
