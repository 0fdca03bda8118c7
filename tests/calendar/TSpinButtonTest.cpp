/*
 * Drives a 20 by 39 pixel spin button with synthetic mouse and key events and counts its two click
 * signals through spies. Time moves only when a test advances the fake timer, so hold and repeat
 * behaviour is checked to the millisecond without waiting. A fresh button, timer and pair of spies
 * is set up before each test function, so counts start at zero. The geometry test instead calls
 * the free half-finding functions directly, row by row from a data table.
 */
#include <QSignalSpy>
#include <QTest>

#include "FakeRepeatTimer.h"
#include "TSpinButton.h"

using quillo::SpinHalf;
using quillo::SpinHalfAt;
using quillo::SpinHalfRect;
using quillo::TSpinButton;

using namespace std::chrono_literals;

// Lets the enum travel through the QVariant-based test data table, which addColumn and QFETCH rely
// on.
Q_DECLARE_METATYPE(SpinHalf)

class TSpinButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    button_ = std::make_unique<TSpinButton>();
    // The odd height makes the split uneven: rows 0 to 18 are the upper half and rows 19 to 38 the
    // lower.
    button_->resize(20, 39);
    auto timer = std::make_unique<FakeRepeatTimer>();
    // The raw pointer must be taken before the move, which leaves the local unique_ptr empty.
    timer_ = timer.get();
    button_->SetRepeatTimer(std::move(timer));
    button_->show();
    QVERIFY(QTest::qWaitForWindowExposed(button_.get()));
    up_ = std::make_unique<QSignalSpy>(button_.get(), &TSpinButton::OnUpClick);
    down_ = std::make_unique<QSignalSpy>(button_.get(), &TSpinButton::OnDownClick);
  }

  void cleanup() {
    up_.reset();
    down_.reset();
    button_.reset();
  }

  void halfAtPoint_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<SpinHalf>("half");
    QTest::newRow("top left") << QPoint(0, 0) << SpinHalf::kUp;
    QTest::newRow("last row of the upper half") << QPoint(19, 18) << SpinHalf::kUp;
    QTest::newRow("first row of the lower half") << QPoint(0, 19) << SpinHalf::kDown;
    QTest::newRow("bottom right") << QPoint(19, 38) << SpinHalf::kDown;
    QTest::newRow("left of it") << QPoint(-1, 5) << SpinHalf::kNone;
    QTest::newRow("right of it") << QPoint(20, 5) << SpinHalf::kNone;
    QTest::newRow("above it") << QPoint(5, -1) << SpinHalf::kNone;
    QTest::newRow("below it") << QPoint(5, 39) << SpinHalf::kNone;
  }

  void halfAtPoint() {
    QFETCH(QPoint, point);
    QFETCH(SpinHalf, half);
    QCOMPARE(SpinHalfAt(QSize(20, 39), point), half);
    // Checks that the two geometry functions agree; kNone is left out because such a point lies on
    // neither half.
    if (half != SpinHalf::kNone) QVERIFY(SpinHalfRect(QSize(20, 39), half).contains(point));
  }

  void clickRaisesOnReleaseOnly() {
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kUp);
    QCOMPARE(up_->count(), 0);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kUp);
    QCOMPARE(up_->count(), 1);
    QTest::mouseClick(button_.get(), Qt::LeftButton, {}, kDown);
    QCOMPARE(down_->count(), 1);
    QCOMPARE(up_->count(), 1);
  }

  // Covers both ways off a pressed half, onto the other half and out of the widget. The clock
  // stands still, so no repeat can add a count.
  void releaseOffTheHalfRaisesNothing() {
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kUp);
    QTest::mouseMove(button_.get(), kDown);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kDown);
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kDown);
    QTest::mouseMove(button_.get(), kOutside);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kOutside);
    QCOMPARE(up_->count(), 0);
    QCOMPARE(down_->count(), 0);
  }

  // 400, 500 and 600 ms into a 650 ms hold, and once more on release.
  void holdRepeatsAt400ThenEvery100() {
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kUp);
    timer_->Advance(399ms);
    QCOMPARE(up_->count(), 0);
    timer_->Advance(1ms);
    QCOMPARE(up_->count(), 1);
    // The clock goes from 400 to 650 ms, passing the beats at 500 and 600, hence 1 + 2 = 3.
    timer_->Advance(250ms);
    QCOMPARE(up_->count(), 3);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kUp);
    QCOMPARE(up_->count(), 4);
    timer_->Advance(1000ms);
    QCOMPARE(up_->count(), 4);
    QCOMPARE(down_->count(), 0);
  }

  void leavingTheHalfStopsTheRepeat() {
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kDown);
    timer_->Advance(450ms);
    QCOMPARE(down_->count(), 1);
    QTest::mouseMove(button_.get(), kUp);
    timer_->Advance(500ms);
    QCOMPARE(down_->count(), 1);
    // Back on its half the hold goes on in the same 100 ms beat.
    QTest::mouseMove(button_.get(), kDown);
    // The clock goes from 950 to 1050 ms and passes the beat at 1000. A fresh 400 ms delay on
    // return would leave the count at 1.
    timer_->Advance(100ms);
    QCOMPARE(down_->count(), 2);
    QTest::mouseMove(button_.get(), kOutside);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kOutside);
    timer_->Advance(1000ms);
    QCOMPARE(down_->count(), 2);
    QCOMPARE(up_->count(), 0);
  }

  // The first tick's handler opens a box, during which the clock runs on:
  // the next tick ends the hold instead of raising behind the box.
  void aHoldEndsWhileItsEventShowsABox() {
    // The spy was connected first, in init, so it has already counted the signal when this handler
    // runs. The check for 1 keeps a later signal from advancing the clock again.
    connect(button_.get(), &TSpinButton::OnUpClick, this, [this] {
      if (up_->count() == 1) timer_->Advance(300ms);
    });
    QTest::mousePress(button_.get(), Qt::LeftButton, {}, kUp);
    timer_->Advance(400ms);
    QCOMPARE(up_->count(), 1);
    timer_->Advance(1000ms);
    QTest::mouseRelease(button_.get(), Qt::LeftButton, {}, kUp);
    QCOMPARE(up_->count(), 1);
  }

  void arrowKeysRaiseTheirHalf() {
    button_->setFocus();
    QTest::keyClick(button_.get(), Qt::Key_Up);
    QTest::keyClick(button_.get(), Qt::Key_Up);
    QTest::keyClick(button_.get(), Qt::Key_Down);
    QCOMPARE(up_->count(), 2);
    QCOMPARE(down_->count(), 1);
  }

 private:
  static constexpr QPoint kUp{10, 5};
  static constexpr QPoint kDown{10, 30};
  // Shares its row with kDown, but x = 40 is past the 20 pixel width.
  static constexpr QPoint kOutside{40, 30};

  std::unique_ptr<TSpinButton> button_;
  FakeRepeatTimer* timer_ = nullptr;
  std::unique_ptr<QSignalSpy> up_;
  std::unique_ptr<QSignalSpy> down_;
};

QTEST_MAIN(TSpinButtonTest)
#include "TSpinButtonTest.moc"
