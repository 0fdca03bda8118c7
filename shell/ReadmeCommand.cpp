#include "ReadmeCommand.h"

#include <QDir>
#include <QFileInfo>

namespace quillo {

QString ProgramFolder() {
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (program.isEmpty()) return {};
  const QString folder = QFileInfo(program).path();
  return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString ReadmeEditor() {
  const QString editor = qEnvironmentVariable("QUILLO_EDITOR");
  return editor.isEmpty() ? QStringLiteral("xdg-open") : editor;
}

bool OpenReadme(const QString& programFolder, const ProgramLauncher& launch) {
  // A relative folder would make the answer depend on the current folder.
  if (!QDir::isAbsolutePath(programFolder)) return false;
  const QString path =
      programFolder + (programFolder.endsWith(u'/') ? QString() : QStringLiteral("/")) + QStringLiteral("README.TXT");
  // isFile() holds for regular files only, after following symlinks. The name
  // has no leading dot, so the file is never a hidden one.
  if (!QFileInfo(path).isFile()) return false;
  launch(ReadmeEditor(), QStringList{path}, QString(), ShowMode::Show);
  return true;
}

}  // namespace quillo
