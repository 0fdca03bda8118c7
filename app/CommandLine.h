#pragma once
// The program's command line, read before anything connects to the window
// system: --help and --version are answered without a display. Qt's own
// options (-platform, -display, -style, ...) are left in place for the
// application object, which reads them itself; every other argument is
// ignored.

#include <string>

namespace quillo {

enum class CommandLineRequest { kRun, kShowHelp, kShowVersion };

struct CommandLine {
  // The first of --help and --version, or Run when neither is given.
  CommandLineRequest request = CommandLineRequest::kRun;
  // The values of Qt's -platform and -display options (the last one given),
  // empty when absent; they name what the window system start tried.
  std::string platform;
  std::string display;
};

// Reads argv as Qt does: an option may start with one dash or two, and
// Qt's options that take a value take the next argument, so that in
// "-qwindowtitle --help" the text is a window title. For example:
//   {"quillo"} -> Run;  {"quillo", "--version", "--help"} -> ShowVersion;
//   {"quillo", "-platform", "offscreen", "--help"} -> ShowHelp, platform "offscreen";
//   {"quillo", "--display", ":1", "notes.txt"} -> Run, display ":1".
CommandLine ReadCommandLine(int argc, const char* const* argv);

// Prints the help (usage, options, a pointer to the manual page) or the
// version line "quillo 1.2.0" to standard output and returns the exit code:
// 0, or 1 with a line on standard error when the output cannot be written.
int AnswerCommandLine(CommandLineRequest request);

}  // namespace quillo
