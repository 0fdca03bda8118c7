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

// The folder of the running executable (/proc/self/exe with symlinks
// resolved), ending in "/". Empty when the executable's file cannot be found
// (it was deleted while running).
QString ProgramFolder();

// The editor: the program that the environment variable QUILLO_EDITOR names
// (a program name looked up in PATH, or a path; the whole value is that one
// program, spaces included), else "xdg-open".
QString ReadmeEditor();

// When programFolder is an absolute path and holds README.TXT that is a
// regular file (or a symlink to one; folders, devices and pipes do not
// count), calls launch(ReadmeEditor(), {that file's path, whole}, "",
// ShowMode::kShow). Returns the notice for the user when that did not open
// the file, else an empty text:
//   no such file:            "The README.TXT file was not found in the program directory."
//   the editor did not start: "The program 'xdg-open' that opens README.TXT could not be
//                             started. Set QUILLO_EDITOR to the editor to use." (the name is
//                             ReadmeEditor(), whole)
// An editor that starts and then fails is not seen.
QString OpenReadme(const QString& programFolder, const ProgramLauncher& launch);

}  // namespace quillo
