// The windows on a screen too small for their designed places: run on a
// 320 x 200 offscreen screen and at a scale factor of 3.

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Aboutbx.h"
#include "Calform.h"
#include "ErrorBox.h"
#include "KeepOnScreen.h"
#include "MessageDialog.h"
#include "ModalAnswerer.h"
#include "Unit1.h"

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void keptWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("fits where it is") << QRect(10, 20, 100, 50) << QPoint(10, 20);
    QTest::newRow("past the right edge") << QRect(447, 22, 167, 141) << QPoint(153, 22);
    QTest::newRow("past the bottom") << QRect(10, 180, 100, 50) << QPoint(10, 150);
    QTest::newRow("before the top-left") << QRect(-30, -5, 100, 50) << QPoint(0, 0);
    QTest::newRow("as large as the area") << QRect(5, 5, 320, 200) << QPoint(0, 0);
    QTest::newRow("taller than the area") << QRect(158, 59, 150, 360) << QPoint(158, 0);
    QTest::newRow("larger than the area") << QRect(98, 95, 435, 317) << QPoint(0, 0);
  }
  void keptWithin() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    QCOMPARE(quillo::KeptWithin(frame, QRect(0, 0, 320, 200)), kept);
    QCOMPARE(quillo::KeptWithin(frame.translated(1000, 50), QRect(1000, 50, 320, 200)),
             kept + QPoint(1000, 50));
  }

  // Each window opens on the screen, at its designed size: wholly where it
  // fits, from the screen's top-left where it is larger.
  void windowsOpenOnTheScreen() {
    QTemporaryDir folder;
    quillo::TForm1 calculator(
        {quillo::RegionalSettings(), folder.filePath("QUILLO.INI"), folder.path() + "/", {}});
    auto* about = new quillo::TAboutBox(&calculator);
    auto* calendar = new quillo::TCalendarForm(quillo::RegionalSettings(), &calculator);
    const QSize calculatorSize = calculator.size();
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    ExpectOnScreen(calculator, calculatorSize);

    calendar->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar));
    // The calendar's designed size is its outer size.
    ExpectOnScreen(*calendar, calendar->size());
    QCOMPARE(calendar->frameGeometry().size(), QSize(435, 317));

    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    ExpectOnScreen(*about, QSize(298, 337));
    // Shown again after the user moved it off: on the screen again.
    about->hide();
    about->move(1000, 1000);
    about->show();
    ExpectOnScreen(*about, QSize(298, 337));
  }

  // However long the message, the boxes fit the screen.
  void boxesFitTheScreen() {
    const QString message = "'" + QString(150'000, '1') + "' is not a valid floating point value";
    ModalAnswerer answerer;
    quillo::ShowErrorBox("Quillo", message);
    quillo::ShowNotice(QString("word ").repeated(2'000));
    QCOMPARE(answerer.boxes.size(), 2);
    for (const ShownBox& box : answerer.boxes) {
      QVERIFY2(box.screen.contains(box.geometry), qPrintable(Describe(box.geometry, box.screen)));
    }
  }

 private:
  static void ExpectOnScreen(const QWidget& window, QSize designed) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QCOMPARE(window.size(), designed);
    if (frame.width() <= area.width()) {
      QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(),
               qPrintable(Describe(frame, area)));
    } else {
      QCOMPARE(frame.left(), area.left());
    }
    if (frame.height() <= area.height()) {
      QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(),
               qPrintable(Describe(frame, area)));
    } else {
      QCOMPARE(frame.top(), area.top());
    }
  }
  static QString Describe(const QRect& frame, const QRect& area) {
    return QString("frame %1,%2 %3x%4 on %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
  }
};

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
