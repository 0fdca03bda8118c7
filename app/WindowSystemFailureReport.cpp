/*
 * Holds Qt's messages while the application object is made, and turns a fatal one into a single
 * line and exit code 1. The constructor installs HoldOrReport, which queues copies of the other
 * messages until End() puts the former handler back and replays them. The state is global because
 * a Qt message handler carries no object, and a mutex guards it because any thread may log.
 * Separately, ReportShallowDisplay checks the colour depth of the screens once a connection
 * exists.
 */
#include "WindowSystemFailureReport.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Utf8Text.h"

namespace quillo {
namespace {

// A copy of a C string that may be null, as a message's source file is in
// release builds.
class HeldText {
 public:
  explicit HeldText(const char* text)
      : text_(text ? std::optional<std::string>(text) : std::nullopt) {}
  // Null stays null, distinct from empty text; the pointer is good only while this object lives.
  const char* Get() const { return text_ ? text_->c_str() : nullptr; }

 private:
  std::optional<std::string> text_;
};

struct HeldMessage {
  QtMsgType type;
  HeldText file;
  int line;
  HeldText function;
  HeldText category;
  QString text;
};

// The report's state; the message handler is a plain function.
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;
CommandLine reportedCommandLine;
bool reporting = false;

// Only Qt's X11 platform, asked for or by default.
bool AsksForX11Only(const QByteArray& platforms) {
  // A list such as "xcb;wayland" does not count: it fails both comparisons, so the failure line
  // names the platforms rather than a display.
  return platforms.isEmpty() || platforms == "xcb" || platforms.startsWith("xcb:");
}

// The display named, and what named it: "\":7\" named by DISPLAY".
std::string NamedDisplay(const CommandLine& commandLine) {
  const bool displayOption = !commandLine.display.empty();
  const std::string display =
      displayOption ? commandLine.display : qgetenv("DISPLAY").toStdString();
  return "\"" + display + "\" named by " + (displayOption ? "-display" : "DISPLAY");
}

std::string FailureLine(const CommandLine& commandLine) {
  const bool platformOption = !commandLine.platform.empty();
  // The option outranks the variable, so the line blames the setting that was in force.
  const QByteArray platforms =
      platformOption ? QByteArray::fromStdString(commandLine.platform) : qgetenv("QT_QPA_PLATFORM");
  if (!AsksForX11Only(platforms)) {
    return "quillo: cannot start the window system platform \"" + platforms.toStdString() +
           "\" named by " + (platformOption ? "-platform" : "QT_QPA_PLATFORM");
  }
  // A DISPLAY that is set but empty counts as not set; a -display value makes the variable
  // irrelevant.
  const bool noDisplay = commandLine.display.empty() && qEnvironmentVariableIsEmpty("DISPLAY");
  const std::string missing =
      noDisplay ? "no display to open a window on: DISPLAY is not set"
                : "cannot connect to the X11 display " + NamedDisplay(commandLine);
  return "quillo: " + missing + " (Quillo needs an X11 session, or XWayland in a Wayland session)";
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(heldMutex);
  if (!reporting) {
    // A message of another thread that came while End() put the handler back.
    lock.unlock();
    qt_message_output(type, context, text);
    return;
  }
  // The messages held so far are dropped here. _Exit runs no exit handlers or static destructors
  // and need not flush stdio, but stderr is unbuffered, so the line still gets out.
  if (type == QtFatalMsg) {
    std::fputs((FailureLine(reportedCommandLine) + "\n").c_str(), stderr);
    // Nothing of the half-made application object is worth cleaning up;
    // returning would let Qt abort.
    std::_Exit(1);
  }
  // The context's pointers belong to the caller, so the texts are copied to outlast this call.
  heldMessages.push_back({type, HeldText(context.file), context.line, HeldText(context.function),
                          HeldText(context.category), text});
}

}  // namespace

WindowSystemFailureReport::WindowSystemFailureReport(const CommandLine& commandLine) {
  std::lock_guard lock(heldMutex);
  reportedCommandLine = commandLine;
  // Set under the lock together with the handler, so that the first message to arrive finds the
  // report active.
  reporting = true;
  previousHandler = qInstallMessageHandler(HoldOrReport);
}

WindowSystemFailureReport::~WindowSystemFailureReport() { End(); }

void WindowSystemFailureReport::End() {
  std::vector<HeldMessage> messages;
  {
    std::lock_guard lock(heldMutex);
    // Makes a second call harmless: the destructor calls End() again after an explicit one and
    // must not reinstall the old handler over a newer one.
    if (!reporting) return;
    reporting = false;
    qInstallMessageHandler(previousHandler);
    messages.swap(heldMessages);
  }
  // Replayed after the lock is released, so that a slow handler does not block other threads
  // waiting for heldMutex.
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(message.file.Get(), message.line, message.function.Get(),
                                     message.category.Get());
    qt_message_output(message.type, context, message.text);
  }
}

bool ReportShallowDisplay(const CommandLine& commandLine) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const int depth = screen->depth();
    // Depth 8 is reported, while 15, 16 and 24 pass; the first shallow screen ends the search, so
    // one line at most is printed.
    if (depth >= kFewestBitsPerPixel) continue;
    const std::string display = QGuiApplication::platformName() == "xcb"
                                    ? "the X11 display " + NamedDisplay(commandLine)
                                    : "the screen \"" + ToUtf8(screen->name()) + "\"";
    std::fprintf(
        stderr, "quillo: %s has %d bits a pixel; Quillo needs at least %d (thousands of colours)\n",
        display.c_str(), depth, kFewestBitsPerPixel);
    return true;
  }
  return false;
}

}  // namespace quillo
