/*
 * Joins the configuration folder to two file names, and reads the regional settings from one of
 * those paths.
 */
#include "CalcSettings.h"

#include "ConfigFolder.h"
#include "ProgramProfile.h"

namespace quillo {

std::string IntlIniPath() { return ConfigFile(ConfigFolder(), kIntlFileName); }

std::string ProfilePath() { return ConfigFile(ConfigFolder(), kProfileFileName); }

RegionalSettings ReadCalcSettings() { return ReadSystemRegionalSettings(IntlIniPath()); }

}  // namespace quillo
