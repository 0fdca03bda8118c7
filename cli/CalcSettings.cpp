#include "CalcSettings.h"

#include <cstdlib>

namespace quillo {

std::string IntlIniPath() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  // A relative XDG_CONFIG_HOME is ignored, as the freedesktop rules ask.
  if (configHome != nullptr && configHome[0] == '/') {
    folder = configHome;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home != nullptr ? home : "") + "/.config";
  }
  return folder + "/quillo/intl.ini";
}

RegionalSettings ReadCalcSettings() { return ReadSystemRegionalSettings(IntlIniPath()); }

}  // namespace quillo
