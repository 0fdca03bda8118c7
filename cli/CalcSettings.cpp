#include "CalcSettings.h"

#include "ConfigFolder.h"

namespace quillo {

std::string IntlIniPath() { return ConfigFile(ConfigFolder(), kIntlFileName); }

RegionalSettings ReadCalcSettings() { return ReadSystemRegionalSettings(IntlIniPath()); }

}  // namespace quillo
