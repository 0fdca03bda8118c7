// The messages Qt gives while a start-up report is held reach the handler
// that was there before, in order and with their categories, once the report
// ends; its failure path ends the process and is run by command_line_test.sh.

#include <QLoggingCategory>
#include <QStringList>
#include <QtTest>

#include "CommandLine.h"
#include "WindowSystemFailureReport.h"

namespace {

Q_LOGGING_CATEGORY(lcHeld, "quillo.test.held")

QStringList captured;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  captured << QStringLiteral("%1 %2: %3").arg(type).arg(context.category, text);
}

}  // namespace

class WindowSystemFailureReportTest : public QObject {
  Q_OBJECT

 private slots:
  void passesHeldMessagesOnAtEnd() {
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    captured.clear();
    {
      quillo::WindowSystemFailureReport report{quillo::CommandLine{}};
      qWarning("first");
      qCInfo(lcHeld) << "second";
      QVERIFY(captured.isEmpty());
      report.End();
      qWarning("after");
    }
    qInstallMessageHandler(previous);
    const QStringList expected = {QStringLiteral("%1 default: first").arg(QtWarningMsg),
                                  QStringLiteral("%1 quillo.test.held: second").arg(QtInfoMsg),
                                  QStringLiteral("%1 default: after").arg(QtWarningMsg)};
    QCOMPARE(captured, expected);
  }
};

QTEST_APPLESS_MAIN(WindowSystemFailureReportTest)
#include "WindowSystemFailureReportTest.moc"
