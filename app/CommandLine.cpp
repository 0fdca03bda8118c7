/*
 * Reads argv once, left to right, into a request and the values of two Qt options, and answers a
 * request for help or version on standard output. ReadCommandLine looks options up in the table to
 * tell which arguments are values, so that it steps over these instead of taking them for
 * requests. AnswerCommandLine turns the outcome of its printing into the exit code.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace quillo {
namespace {

// The options of QGuiApplication, QApplication and Qt's X11 platform that
// take the next argument as their value, without their leading dash.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
};

constexpr char kHelp[] =
    "Usage: quillo [--help | --version] [QT-OPTION...]\n"
    "A stay-on-top sales tax calculator: type an amount and a tax rate in percent,\n"
    "and its window shows the tax and the total as money in your regional format.\n"
    "\n"
    "  --help       print this help and exit\n"
    "  --version    print the version and exit\n"
    "\n"
    "Qt's standard options work, among them -platform NAME, -display DISPLAY and\n"
    "-style STYLE; other arguments are ignored. Quillo needs an X11 session, or\n"
    "XWayland in a Wayland session. Keys, files and environment: man quillo.\n";

constexpr char kVersion[] = "quillo " QUILLO_VERSION "\n";

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine commandLine;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (commandLine.request == CommandLineRequest::kRun) {
      if (argument == "--help") commandLine.request = CommandLineRequest::kShowHelp;
      if (argument == "--version") commandLine.request = CommandLineRequest::kShowVersion;
    }
    if (!argument.starts_with('-')) continue;
    // Qt takes "--display" for "-display".
    const std::string_view option = argument.substr(argument.starts_with("--") ? 2 : 1);
    const bool takesValue = std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(),
                                      option) != kQtOptionsWithValue.end();
    // As the last argument, such an option has no value: argv[argc] is null and must not reach the
    // std::string assignments below.
    if (!takesValue || i + 1 == argc) continue;
    // Advancing i consumes the value: with "-platform" at 1 and "--help" at 2, platform becomes
    // "--help", the loop resumes at 3 and the request stays kRun.
    const char* value = argv[++i];
    if (option == "platform") commandLine.platform = value;
    if (option == "display") commandLine.display = value;
  }
  return commandLine;
}

int AnswerCommandLine(CommandLineRequest request) {
  const char* text = request == CommandLineRequest::kShowVersion ? kVersion : kHelp;
  // Output may be buffered, so a full disk can show only at the flush.
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quillo: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace quillo
