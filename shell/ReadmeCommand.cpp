#include "ReadmeCommand.h"

#include <QDir>
#include <QFileInfo>

#include "StringTable.h"
#include "Utf8Text.h"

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

QString OpenReadme(const QString& programFolder, const ProgramLauncher& launch) {
  const QString notFound = FromUtf8(LoadStr(StringId::SReadmeNotFound));
  // A relative folder would make the answer depend on the current folder.
  if (!QDir::isAbsolutePath(programFolder)) return notFound;
  const QString path = programFolder +
                       (programFolder.endsWith(u'/') ? QString() : QStringLiteral("/")) +
                       QStringLiteral("README.TXT");
  // isFile() holds for regular files only, after following symlinks. The name
  // has no leading dot, so the file is never a hidden one.
  if (!QFileInfo(path).isFile()) return notFound;
  const QString editor = ReadmeEditor();
  if (launch(editor, QStringList{path}, QString(), ShowMode::kShow) > kLaunchFailedMax) return {};
  return FromUtf8(FmtLoadStr(StringId::SEditorNotStarted, ToUtf8(editor)));
}

}  // namespace quillo
