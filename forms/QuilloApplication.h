#pragma once
// The application object: holds the application title and is the one
// place where errors raised while an event is handled are caught.

#include <QApplication>
#include <QString>
#include <functional>

namespace quillo {

class QuilloApplication : public QApplication {
  Q_OBJECT

 public:
  QuilloApplication(int& argc, char** argv);

  // The application title: the caption of the error box. Not Qt's
  // applicationDisplayName, which the X11 platform would append to the
  // captions of every other window.
  void SetTitle(const QString& title);
  QString Title() const;

  // Delivers the event; an error raised meanwhile is reported (below) and
  // the event has no further effect.
  bool notify(QObject* receiver, QEvent* event) override;

  // Runs handler; a Exception or other std::exception it raises goes
  // no further and is shown in the error box, with the title of the running
  // QuilloApplication as caption. Handlers run from signals go through here
  // too, so that no error crosses Qt's signal delivery, and so that errors
  // of a handler run before the event loop starts are reported as well.
  static void ReportErrors(const std::function<void()>& handler);

 private:
  QString title_;
};

}  // namespace quillo
