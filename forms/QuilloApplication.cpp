/*
 * Puts a try block around event delivery, so that an error thrown by a handler ends in an error
 * box and does not unwind through Qt's event loop. notify passes the base call to ReportErrors,
 * which callers can also use directly.
 */
#include "QuilloApplication.h"

#include <exception>

#include "ErrorBox.h"
#include "Errors.h"
#include "Utf8Text.h"

namespace quillo {

QuilloApplication::QuilloApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuilloApplication::SetTitle(const QString& title) { title_ = title; }

QString QuilloApplication::Title() const { return title_; }

bool QuilloApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when the handler throws.
  bool handled = false;
  ReportErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void QuilloApplication::ReportErrors(const std::function<void()>& handler) {
  const auto show = [](const QString& message) {
    // Null when another kind of application, or none, is running; the caption is then empty.
    const auto* application = qobject_cast<QuilloApplication*>(QCoreApplication::instance());
    ShowErrorBox(application ? application->Title() : QString(), message);
  };
  try {
    handler();
  } catch (const Exception& error) {
    show(FromUtf8(error.Message()));
  } catch (const std::exception& error) {
    show(FromUtf8(error.what()));
  }
}

}  // namespace quillo
