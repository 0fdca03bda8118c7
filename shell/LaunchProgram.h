#pragma once
// Starting another program, never through a shell.

#include <QString>
#include <QStringList>

namespace quillo {

// How a started program's window should appear (only "shown normally and
// activated" is used).
enum class ShowMode { kShow };

// A result above this means the program was started.
constexpr int kLaunchFailedMax = 32;

// Starts file with parameters as separate arguments in folder (empty: the
// current folder) and does not wait for it. file is executed directly (a
// name without "/" is looked up in PATH); no shell reads file or parameters,
// so no text in them can start anything else. Returns a value above
// kLaunchFailedMax when it started, else kLaunchFailedMax or less.
int LaunchProgram(const QString& file, const QStringList& parameters, const QString& folder,
                  ShowMode showMode);

}  // namespace quillo
