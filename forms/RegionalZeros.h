#pragma once
// The zeros a window is designed with, in the user's regional format.

#include <QLineEdit>
#include <initializer_list>

#include "RegionalSettings.h"

namespace quillo {

// Writes the designed texts of boxes ("0.00") with the regional decimal
// separator, so that they read as numbers there: "0,00" where it is a comma.
void WriteRegionalZeros(const RegionalSettings& settings, std::initializer_list<QLineEdit*> boxes);

}  // namespace quillo
