/*
 * Builds paths from the environment and, failing that, the password database. A candidate that is
 * not absolute falls through to the next, and an empty string carries the failure on.
 */
#include "ConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quillo {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
  // A later call may overwrite this entry, so the folder is returned as a copy.
  const passwd* user = getpwuid(geteuid());
  return user != nullptr && IsAbsolute(user->pw_dir) ? user->pw_dir : std::string();
}

}  // namespace

std::string ConfigFolder() {
  if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(configHome)) {
    return std::string(configHome) + "/quillo";
  }
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/.config/quillo";
}

std::string ConfigFile(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string() : folder + "/" + std::string(name);
}

}  // namespace quillo
