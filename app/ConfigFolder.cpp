/*
 * Builds the folder path from the environment, then the password database, taking only absolute
 * paths and passing an empty string on as "no folder".
 */
#include "ConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <QFile>

namespace quillo {
namespace {

bool IsAbsolute(const QString& path) { return path.startsWith(u'/'); }

QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (IsAbsolute(home)) return home;
  const passwd* user = getpwuid(geteuid());
  // The entry is in storage that a later getpwuid may overwrite; decodeName copies the path out.
  const QString fromDatabase =
      user != nullptr && user->pw_dir != nullptr ? QFile::decodeName(user->pw_dir) : QString();
  return IsAbsolute(fromDatabase) ? fromDatabase : QString();
}

}  // namespace

QString ConfigFolder() {
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (IsAbsolute(configHome)) return configHome + "/quillo";
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + "/.config/quillo";
}

}  // namespace quillo
