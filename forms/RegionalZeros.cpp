/*
 * Rewrites the boxes in place, replacing each "." in a text, however many it holds.
 */
#include "RegionalZeros.h"

#include "Utf8Text.h"

namespace quillo {

void WriteRegionalZeros(const RegionalSettings& settings, std::initializer_list<QLineEdit*> boxes) {
  const QString decimalSeparator = FromUtf8(settings.sDecimal);
  for (QLineEdit* box : boxes) {
    box->setText(box->text().replace('.', decimalSeparator));
  }
}

}  // namespace quillo
