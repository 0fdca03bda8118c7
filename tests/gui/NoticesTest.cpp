// The error box, the message dialog, the beep, and the one place that
// catches errors raised while an event is handled.

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

#include "Beep.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "MessageDialog.h"
#include "ModalAnswerer.h"
#include "QuilloApplication.h"

namespace {

// Raises error on every key press that reaches the watched object.
class ThrowingKeyFilter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) throw quillo::EConvertError("'x' is not a valid floating point value");
    return false;
  }
};

}  // namespace

class NoticesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    beeps_ = 0;
    previousBeep_ = quillo::ReplaceBeepFunction([this] { ++beeps_; });
  }
  void cleanup() { quillo::ReplaceBeepFunction(previousBeep_); }

  void errorBoxShowsMessageWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("conversion") << "'' is not a valid floating point value";
    QTest::newRow("markup stays text") << "'<b>1</b>' is not a valid floating point value";
  }
  void errorBoxShowsMessageWithFullStop() {
    QFETCH(QString, message);
    ModalAnswerer answerer(Beeps());
    quillo::ShowErrorBox("Quillo", message);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QCOMPARE(box.caption, QString("Quillo"));
    QCOMPARE(box.text, message + ".");
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(beeps_, 0);
  }

  void noticeBeepsOnceThenShowsTheMessageDialog() {
    ModalAnswerer answerer(Beeps());
    const QString text = "The README.TXT file was not found in the program directory.";
    quillo::ShowNotice(text);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QCOMPARE(box.beepsBefore, 1);
    QCOMPARE(beeps_, 1);
    QCOMPARE(box.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(box.text, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttons, QStringList{"&OK"});
    QVERIFY(qAbs(box.geometry.center().x() - box.screen.center().x()) <= 1);
    QVERIFY(qAbs(box.geometry.center().y() - box.screen.center().y()) <= 1);
  }

  void noticeWrapsAtHalfTheScreenWidth() {
    ModalAnswerer answerer(Beeps());
    const QString longText = QString("word ").repeated(200).trimmed();
    quillo::ShowNotice(longText);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QVERIFY(box.textWidth <= box.screen.width() / 2);
    QVERIFY(box.textWidth > box.screen.width() / 3);
    QVERIFY(box.textHeight > 5 * QFontMetrics(QApplication::font()).height());
  }

  void eventLoopReportsWhatASlotThrows() {
    ModalAnswerer answerer(Beeps());
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
      ++clicks;
      if (clicks == 1) throw quillo::EOverflow("Floating point overflow");
      throw std::runtime_error("not a quillo error");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(clicks, 2);
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(answerer.boxes[0].text, QString("Floating point overflow."));
    QCOMPARE(answerer.boxes[1].text, QString("not a quillo error."));
    QCOMPARE(answerer.boxes[0].caption, QString("Quillo"));
  }

  void eventLoopReportsWhatAnEventFilterThrows() {
    ModalAnswerer answerer(Beeps());
    QLineEdit edit;
    ThrowingKeyFilter filter;
    edit.installEventFilter(&filter);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));

    QTest::keyClick(&edit, Qt::Key_1);

    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("'x' is not a valid floating point value."));
    QCOMPARE(edit.text(), QString());  // the failed key press did nothing more
    edit.removeEventFilter(&filter);
    QTest::keyClick(&edit, Qt::Key_2);
    QCOMPARE(edit.text(), QString("2"));
  }

  void reportErrorsWorksOutsideTheEventLoop() {
    ModalAnswerer answerer(Beeps());
    bool after = false;
    QuilloApplication::ReportErrors([] { throw quillo::EDateError("Invalid argument to date encode"); });
    QuilloApplication::ReportErrors([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("Invalid argument to date encode."));
  }

 private:
  std::function<int()> Beeps() {
    return [this] { return beeps_; };
  }

  int beeps_ = 0;
  quillo::BeepFunction previousBeep_;
};

int main(int argc, char** argv) {
  QuilloApplication app(argc, argv);
  app.SetTitle("Quillo");
  NoticesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "NoticesTest.moc"
