#include "LaunchProgram.h"

#include <QProcess>

namespace quillo {
namespace {

// Values in the range a shell's execute service gives: an instance above the
// failure range when started, "file not found" otherwise.
constexpr int kLaunchStarted = kLaunchFailedMax + 1;
constexpr int kLaunchFileNotFound = 2;

}  // namespace

// A started program's window appears as its desktop places it, shown and
// active: the one show mode there is.
int LaunchProgram(const QString& file, const QStringList& parameters, const QString& folder,
                  ShowMode) {
  if (file.isEmpty()) return kLaunchFileNotFound;
  return QProcess::startDetached(file, parameters, folder) ? kLaunchStarted : kLaunchFileNotFound;
}

}  // namespace quillo
