#pragma once
// The read-me command: README.TXT from the program's own folder, opened in
// the user's text editor.

#include <QString>
#include <QStringList>
#include <functional>

#include "LaunchProgram.h"

namespace quillo {

using ProgramLauncher = std::function<int(const QString& file, const QStringList& parameters,
                                          const QString& folder, ShowMode showMode)>;

// The folder of the running executable (symlinks resolved), ending in "/".
QString ProgramFolder();

// When programFolder holds a regular file README.TXT, hands the editor and
// that file's path to launch and returns true (whether the editor started is
// not looked at). Otherwise starts nothing and returns false.
bool OpenReadme(const QString& programFolder, const ProgramLauncher& launch);

}  // namespace quillo
