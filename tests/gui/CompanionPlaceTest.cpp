// Where the windows that work beside the calculator first open, on a
// 1024 x 768 screen with the calculator at its designed place.

#include <QtTest>
#include <vector>

#include "CompanionPlace.h"

// Test columns hand their values over as meta-types, so both column types that Qt does not define
// are declared here.
Q_DECLARE_METATYPE(quillo::CompanionSide)
Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

const QRect kRoom(0, 0, 1024, 768);
// The calculator covers x 447 to 613 and y 22 to 162, so a window touching it starts at x 614 on
// the right or y 163 below.
const QRect kCalculator(447, 22, 167, 141);
// Framed sizes of the tape and of Amount from Total.
const QSize kTape(564, 264);
const QSize kTotal(294, 128);

}  // namespace

class CompanionPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void placesInViewAndApart_data() {
    QTest::addColumn<quillo::CompanionSide>("preferred");
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<std::vector<QRect>>("taken");
    QTest::addColumn<QPoint>("place");
    using quillo::CompanionSide;
    QTest::newRow("below, nothing taken") << CompanionSide::kBelow << kCalculator << kTotal
                                          << std::vector<QRect>{} << QPoint(447, 163);
    QTest::newRow("beside, nothing taken") << CompanionSide::kBeside << QRect(10, 22, 167, 141)
                                           << kTape << std::vector<QRect>{} << QPoint(177, 22);
    // Beside would end at 614 + 564 = 1178, past the 1024 pixel width; below ends at 447 + 564 =
    // 1011 and fits.
    QTest::newRow("no room beside: below") << CompanionSide::kBeside << kCalculator << kTape
                                           << std::vector<QRect>{} << QPoint(447, 163);
    QTest::newRow("below taken by the tape: beside")
        << CompanionSide::kBelow << kCalculator << kTotal
        << std::vector<QRect>{{QPoint(447, 163), kTape}} << QPoint(614, 22);
    QTest::newRow("below and beside taken: on the left")
        << CompanionSide::kBelow << kCalculator << QSize(344, 156)
        << std::vector<QRect>{{QPoint(447, 163), kTape}, {QPoint(614, 22), kTotal}}
        << QPoint(102, 22);
    // The place is under the tape: 163 + 264 = 427. The frame then ends at y 427 + 272 = 699,
    // still inside the 768 pixel height.
    QTest::newRow("every side taken: below a taken one")
        << CompanionSide::kBelow << kCalculator << QSize(304, 272)
        << std::vector<QRect>{{QPoint(447, 163), kTape},
                              {QPoint(614, 22), kTotal},
                              {QPoint(102, 22), QSize(344, 156)}}
        << QPoint(447, 427);
    // A frame of 1000 x 700 fits at no side, so the preferred place comes back even though it runs
    // off the screen.
    QTest::newRow("nowhere free: the preferred side")
        << CompanionSide::kBelow << kCalculator << QSize(1000, 700) << std::vector<QRect>{}
        << QPoint(447, 163);
    // Above and left would need negative coordinates. With below and beside taken, the window goes
    // under the lower tape, at 141 + 264 = 405.
    QTest::newRow("the calculator at the screen's top-left: not above or left")
        << CompanionSide::kBelow << QRect(0, 0, 167, 141) << kTotal
        << std::vector<QRect>{{QPoint(0, 141), kTape}, {QPoint(167, 0), kTape}} << QPoint(0, 405);
  }
  void placesInViewAndApart() {
    QFETCH(quillo::CompanionSide, preferred);
    QFETCH(QRect, calculator);
    QFETCH(QSize, frame);
    QFETCH(std::vector<QRect>, taken);
    QFETCH(QPoint, place);
    QCOMPARE(quillo::CompanionPlace(preferred, calculator, frame, kRoom, taken), place);
  }
};

// Placement is plain arithmetic on rectangles, so the test runs without a GUI application or a
// display.
QTEST_GUILESS_MAIN(CompanionPlaceTest)
#include "CompanionPlaceTest.moc"
