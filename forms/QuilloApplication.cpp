#include "QuilloApplication.h"

#include <exception>

#include "ErrorBox.h"

QuilloApplication::QuilloApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void QuilloApplication::SetTitle(const QString& title) { title_ = title; }

QString QuilloApplication::Title() const { return title_; }

bool QuilloApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ReportErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void QuilloApplication::ReportErrors(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // quillo::Exception is a std::exception; its what() is the message.
    const auto* application = qobject_cast<QuilloApplication*>(QCoreApplication::instance());
    quillo::ShowErrorBox(application ? application->Title() : QString(),
                         QString::fromUtf8(error.what()));
  }
}
