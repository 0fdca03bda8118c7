#pragma once
// The regional settings of quillo-calc: the chain the calculator window
// reads (QUILLO_INTL, intl.ini, the POSIX locale, the defaults).

#include <string>

#include "RegionalSettings.h"

namespace quillo {

// intl.ini in the configuration folder the window uses (ConfigFolder); empty
// when there is none.
std::string IntlIniPath();

// The profile in the configuration folder, whose rate book --rate-book
// reads; empty when there is none.
std::string ProfilePath();

// ReadSystemRegionalSettings(IntlIniPath()).
RegionalSettings ReadCalcSettings();

}  // namespace quillo
