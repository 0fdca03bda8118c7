#pragma once
// The regional settings of a real locale in tests: compiled from the
// system's locale sources (package locales) into a temporary folder, since
// only the C locales are installed.

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RegionalSettings.h"
#include "TempFolder.h"

// What ReadSystemRegionalSettings gives under the locale source's UTF-8
// locale ("de_DE" -> de_DE.UTF-8), with no intl file; nullopt when localedef
// or the locale's source is missing. The process's environment is as it was
// afterwards.
inline std::optional<quillo::RegionalSettings> CompiledLocaleSettings(const std::string& source) {
  const TempFolder folder;
  const std::string name = source + ".UTF-8";
  const std::string command =
      "localedef -i " + source + " -f UTF-8 '" + (folder / name) + "' >/dev/null 2>&1";
  // localedef exits 1 for mere warnings: the compiled locale is what counts.
  if (std::system(command.c_str()) == -1 || !std::filesystem::exists(folder / name)) {
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* variable : {"LOCPATH", "LC_ALL", "QUILLO_INTL"}) {
    const char* value = getenv(variable);
    saved.emplace_back(variable,
                       value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  setenv("LOCPATH", folder.path().c_str(), 1);
  setenv("LC_ALL", name.c_str(), 1);
  unsetenv("QUILLO_INTL");
  const quillo::RegionalSettings settings =
      quillo::ReadSystemRegionalSettings(folder / "no-intl.ini");
  for (const auto& [variable, value] : saved) {
    if (value) {
      setenv(variable.c_str(), value->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
  return settings;
}
