#pragma once
// The regional settings of quillo-calc: the chain the calculator window
// reads (QUILLO_INTL, intl.ini, the POSIX locale, the defaults).

#include <string>

#include "RegionalSettings.h"

namespace quillo {

// $XDG_CONFIG_HOME/quillo/intl.ini when XDG_CONFIG_HOME is an absolute
// path, else $HOME/.config/quillo/intl.ini: where the window looks.
std::string IntlIniPath();

// ReadSystemRegionalSettings(IntlIniPath()).
RegionalSettings ReadCalcSettings();

}  // namespace quillo
