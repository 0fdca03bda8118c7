/*
 * Checks the calendar window as a user meets it: its looks, the places of its controls, the date
 * it takes from the clock when activated, and what stepping and closing do to it. A fresh form is
 * made before each test, with a clock that reads today_, so a test sets today_ first and then
 * activates the window to start from that date. Mouse and key events go to controls found by
 * object name, and the outcome is read back from the grid, the three panels and the kept date text
 * together. Error boxes are modal, so an answerer must exist before the step that raises one.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Calform.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FakeRepeatTimer.h"
#include "MessageDialog.h"
#include "ModalAnswerer.h"
#include "StringTable.h"
#include "TCalendar.h"
#include "TSpinButton.h"

using quillo::TCalendar;
using quillo::TCalendarForm;
using quillo::TSpinButton;

using namespace std::chrono_literals;

namespace {

// The default settings with the string table's names.
quillo::RegionalSettings Settings() {
  quillo::RegionalSettings settings;
  // Walks the string ids upwards from first, one for each entry of the table, so the ids of a
  // table's names must follow one another without a gap and in the table's order.
  auto fill = [](auto& table, quillo::StringId first) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      table[i] =
          quillo::LoadStr(static_cast<quillo::StringId>(static_cast<std::size_t>(first) + i));
    }
  };
  fill(settings.ShortMonthNames, quillo::StringId::SShortMonthName1);
  fill(settings.LongMonthNames, quillo::StringId::SLongMonthName1);
  fill(settings.ShortDayNames, quillo::StringId::SShortDayName1);
  fill(settings.LongDayNames, quillo::StringId::SLongDayName1);
  return settings;
}

// Points inside a spin button of 20 x 39: y 5 lies in the upper half and y 30 in the lower, with
// the middle near y 19.
constexpr QPoint kUpHalf{10, 5};
constexpr QPoint kDownHalf{10, 30};

}  // namespace

class CalformTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row, so no date or window state carries over. The form is
  // a child of calculator_, which deletes it; form_ is a plain pointer to it.
  void init() {
    calculator_ = std::make_unique<QWidget>();
    form_ = new TCalendarForm(Settings(), calculator_.get());
    // The source reads today_ at the time of the call, so a test can move the clock after this
    // line and the next activation sees the new date.
    form_->SetTodaySource([this] { return today_; });
    today_ = QDate(1996, 7, 4);
  }

  void cleanup() { calculator_.reset(); }

  void windowLooks() {
    QCOMPARE(form_->windowType(), Qt::Dialog);
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    // The window keeps a title but none of the title bar buttons. CustomizeWindowHint is what
    // makes Qt leave out its default ones, so both hints and the absence of the four button flags
    // are checked.
    QVERIFY(form_->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(form_->windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!(form_->windowFlags() & buttons));
    QVERIFY(!form_->isModal());
    // This must come before the first Child() or ShowAndActivate() call, as both show the form.
    QVERIFY(!form_->isVisible());

    ShowAndActivate();
    QCOMPARE(form_->windowTitle(), QString("Quillo:  Calendar"));
    // Offscreen windows have no frame: the client area is the outer size.
    QCOMPARE(form_->frameGeometry(), QRect(98, 95, 435, 317));
    QCOMPARE(form_->minimumSize(), QSize(0, 0));
    const QImage picture = form_->grab().toImage();
    // Pixel (5, 5) lies outside the bevel, which begins at (24, 18), so it shows the bare
    // background. The same offset inside Panel1 must not be red, which proves that the panel
    // paints its own face.
    QCOMPARE(picture.pixelColor(5, 5), QColor(255, 0, 0));
    QVERIFY(picture.pixelColor(Child<QLabel>("Panel1")->geometry().topLeft() + QPoint(5, 5)) !=
            QColor(255, 0, 0));

    for (const char* name : {"Panel1", "Panel2", "Panel3", "Calendar1"}) {
      QWidget* control = Child<QWidget>(name);
      QCOMPARE(control->font().family(), QString("Arial"));
      QCOMPARE(control->font().pixelSize(), 13);
      QVERIFY(control->font().bold());
      const QColor ink = control->palette().color(control->foregroundRole());
      // The comparison with a QString compares the text, not the pointers. The grid writes in
      // black and the three panels in dark red.
      QCOMPARE(ink, name == QStringLiteral("Calendar1") ? QColor(0, 0, 0) : QColor(0x80, 0, 0));
    }
    QCOMPARE(Child<TCalendar>("Calendar1")->StartOfWeek(), 0);

    // The panels, spin buttons and OK button share the silver button face
    // of the program's other windows, not the style's lighter grey. The
    // style shades a button's face a little around that colour.
    const QColor silver(0xC0, 0xC0, 0xC0);
    for (const char* name :
         {"Panel1", "Panel2", "Panel3", "SpinButton1", "SpinButton2", "BitBtn1"}) {
      QCOMPARE(Child<QWidget>(name)->palette().color(QPalette::Button), silver);
    }
    for (const char* name : {"Panel1", "Panel3"}) {
      QCOMPARE(picture.pixelColor(Child<QWidget>(name)->geometry().topLeft() + QPoint(5, 5)),
               silver);
    }
    for (const char* name : {"SpinButton1", "SpinButton2"}) {
      // Near the foot of the upper half, where the shading ends.
      const QRect button = Child<QWidget>(name)->geometry();
      // The upper half of a 39 high button ends at 39 / 2 = 19, so the probe is 15 pixels below
      // the top and 3 from the left edge. A difference of up to 8 in the red channel is allowed
      // for the shading.
      const QColor face =
          picture.pixelColor(button.left() + 3, button.top() + button.height() / 2 - 4);
      QVERIFY2(std::abs(face.red() - silver.red()) <= 8, qPrintable(face.name()));
    }

    auto* ok = Child<QPushButton>("BitBtn1");
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->toolTip(), QString("Close Calendar"));
    QVERIFY(!ok->icon().isNull());
  }

  void controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Each spin button overlaps its panel by one pixel column: Panel1 covers x 38 to 178 and
    // SpinButton1 begins at 178, and Panel2 covers 226 to 366 with SpinButton2 at 366.
    QTest::newRow("Bevel1") << "Bevel1" << QRect(24, 18, 379, 255);
    QTest::newRow("Panel1") << "Panel1" << QRect(38, 30, 141, 41);
    QTest::newRow("SpinButton1") << "SpinButton1" << QRect(178, 30, 20, 39);
    QTest::newRow("Panel2") << "Panel2" << QRect(226, 30, 141, 41);
    QTest::newRow("SpinButton2") << "SpinButton2" << QRect(366, 30, 20, 39);
    QTest::newRow("Calendar1") << "Calendar1" << QRect(54, 92, 317, 120);
    QTest::newRow("Panel3") << "Panel3" << QRect(54, 234, 99, 27);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(300, 234, 75, 25);
  }

  void controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QCOMPARE(Child<QWidget>(name)->geometry(), geometry);
  }

  void tabOrder() {
    ShowAndActivate();
    QCOMPARE(QApplication::focusWidget(), Child<QWidget>("Calendar1"));
    // Four Tab presses go round the whole ring, so the last one must come back to the calendar,
    // where the focus began.
    for (const char* next : {"SpinButton1", "SpinButton2", "BitBtn1", "Calendar1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
  }

  void activationShowsToday() {
    ShowAndActivate();
    ExpectShown({1996, 7, 4}, "July", "1996", "7/4/96");
    auto* grid = Child<TCalendar>("Calendar1");
    // 4 July 1996 is a Thursday and the week starts on Sunday here, so the day is in column 4 of
    // the first day row, cell {4, 1}. Its highlighted corner pixel shows that the grid painted the
    // selection and did not merely store the date.
    const QRect selected =
        quillo::calendar::CellRect(grid->size(), 1, quillo::calendar::CellOfDay(1996, 7, 4, 0));
    QCOMPARE(selected, quillo::calendar::CellRect(grid->size(), 1, {4, 1}));
    QCOMPARE(grid->grab().toImage().pixelColor(selected.topLeft() + QPoint(1, 1)),
             grid->palette().color(QPalette::Highlight));

    // Moves the date away from today, so the return to today on the next activation can be seen.
    QTest::mouseClick(Child<TSpinButton>("SpinButton1"), Qt::LeftButton, {}, kUpHalf);
    ExpectShown({1996, 8, 4}, "August", "1996", "8/4/96");

    // Each activation goes back to today, as the clock then tells it.
    today_ = QDate(2024, 2, 29);
    ShowAndActivate();
    ExpectShown({2024, 2, 29}, "February", "2024", "2/29/24");
  }

  // The focus coming back to the window, from the error box or the message
  // dialog (as when stepping past the last date fails) or from no window of
  // the program (offscreen, where a closed box hands the focus to no
  // window), is no activation by the user: the date stays.
  void focusComingBackKeepsTheDate() {
    ShowAndActivate();
    // The 20th differs from today_, which is the 4th, so a wrong return to today would show up in
    // the comparison below.
    Child<TCalendar>("Calendar1")->SetCalendarDate({1996, 7, 20});
    const std::function<void()> boxes[] = {[] { quillo::ShowErrorBox("Quillo", "Failed"); },
                                           [] { quillo::ShowNotice("Notice"); }};
    for (const auto& showBox : boxes) {
      ModalAnswerer answerer;
      showBox();
      QCOMPARE(answerer.boxes.size(), 1);
      // Activates the form directly. ShowAndActivate() would not do here, because it activates
      // another window of the program first, and that counts as a real activation.
      form_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form_));
      ExpectShown({1996, 7, 20}, "July", "1996", "7/20/96");
    }
  }

  void clockOutsideTheRangeIsIgnored() {
    // One year past the last, a date before year 1, and a null date. The calendar is first set to
    // another date, which has to survive the activation.
    for (const QDate bad : {QDate(10000, 1, 1), QDate(-1, 12, 31), QDate()}) {
      Child<TCalendar>("Calendar1")->SetCalendarDate({2001, 5, 6});
      today_ = bad;
      ShowAndActivate();
      ExpectShown({2001, 5, 6}, "May", "2001", "5/6/01");
      // Hidden again so that the next round shows the window anew with its own bad date.
      form_->hide();
    }
  }

  void spinButtonsStep_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("half");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // A day that the target month lacks becomes that month's last day: 31 January 2024 steps to 29
    // February, and 31 March 2023 to 28 February.
    QTest::newRow("next month") << "SpinButton1" << kUpHalf << QDate(2024, 1, 31)
                                << QDate(2024, 2, 29);
    QTest::newRow("previous month")
        << "SpinButton1" << kDownHalf << QDate(2023, 3, 31) << QDate(2023, 2, 28);
    QTest::newRow("next year") << "SpinButton2" << kUpHalf << QDate(2024, 2, 29)
                               << QDate(2025, 2, 28);
    QTest::newRow("previous year")
        << "SpinButton2" << kDownHalf << QDate(2024, 2, 29) << QDate(2023, 2, 28);
    // Stepping back from year 1 leaves the date as it is. No answerer waits for a box in this
    // test, as none is expected, unlike a month step out of the range.
    QTest::newRow("previous year from year 1")
        << "SpinButton2" << kDownHalf << QDate(1, 3, 1) << QDate(1, 3, 1);
  }

  void spinButtonsStep() {
    QFETCH(QString, button);
    QFETCH(QPoint, half);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Set before the activation, which is what puts the starting date into the calendar.
    today_ = from;
    ShowAndActivate();
    QTest::mouseClick(Child<TSpinButton>(button), Qt::LeftButton, {}, half);
    // The month is spelled by the C locale, which has to agree with the string table's English
    // names. The short date has a two-digit year, so year 1 gives "3/1/01" while the year panel
    // shows plain "1".
    ExpectShown(
        {to.year(), to.month(), to.day()}, QLocale::c().monthName(to.month()),
        QString::number(to.year()),
        QString("%1/%2/%3").arg(to.month()).arg(to.day()).arg(to.year() % 100, 2, 10, QChar('0')));
  }

  void holdingStepsOnTheRepeatSchedule() {
    auto* spin = Child<TSpinButton>("SpinButton1");
    auto timer = std::make_unique<FakeRepeatTimer>();
    // Taken before the move: the button owns the timer from then on, and this pointer is how the
    // test winds its clock.
    FakeRepeatTimer* clock = timer.get();
    spin->SetRepeatTimer(std::move(timer));
    ShowAndActivate();

    QTest::mousePress(spin, Qt::LeftButton, {}, kUpHalf);
    // Holding for 650 ms makes four steps in all, from July to November.
    clock->Advance(650ms);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, kUpHalf);
    ExpectShown({1996, 11, 4}, "November", "1996", "11/4/96");

    QTest::mousePress(spin, Qt::LeftButton, {}, kDownHalf);
    clock->Advance(450ms);
    // x 40 is outside the 20 wide button. The 1000 ms that follow must add no steps, so the whole
    // second press goes back one month only, from November to October.
    QTest::mouseMove(spin, QPoint(40, 30));
    clock->Advance(1000ms);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(40, 30));
    ExpectShown({1996, 10, 4}, "October", "1996", "10/4/96");
  }

  // A step past 9999 or before 0001 shows the date error in the error box,
  // from a click as from the keys, and leaves the window as it was.
  void stepPastTheRangeShowsTheErrorAndKeepsTheDate() {
    // The box's text ends with a full stop, which the exception's own text does not have. A failed
    // QCOMPARE in here leaves the lambda, not the test.
    const auto expectDateError = [](const ShownBox& box) {
      QCOMPARE(box.text, QString("Invalid argument to date encode."));
      QCOMPARE(box.buttons, QStringList{"OK"});
      QCOMPARE(box.icon, QMessageBox::Critical);
    };
    today_ = QDate(9999, 12, 31);
    ShowAndActivate();
    {
      ModalAnswerer answerer;
      QTest::mouseClick(Child<TSpinButton>("SpinButton1"), Qt::LeftButton, {}, kUpHalf);
      // The key goes to the year button, so both the month step by mouse and the year step by key
      // are tried from 9999, and two boxes are expected.
      Child<TSpinButton>("SpinButton2")->setFocus();
      QTest::keyClick(Child<TSpinButton>("SpinButton2"), Qt::Key_Up);
      QCOMPARE(answerer.boxes.size(), 2);
      for (const ShownBox& box : answerer.boxes) expectDateError(box);
    }
    ExpectShown({9999, 12, 31}, "December", "9999", "12/31/99");
    // The form is hidden and activated again so that it takes up the new today, the first date of
    // the range.
    today_ = QDate(1, 1, 1);
    form_->hide();
    ShowAndActivate();
    {
      ModalAnswerer answerer;
      // The month button is used because a year step back from year 1 raises no error at all.
      QTest::mouseClick(Child<TSpinButton>("SpinButton1"), Qt::LeftButton, {}, kDownHalf);
      QCOMPARE(answerer.boxes.size(), 1);
      expectDateError(answerer.boxes[0]);
    }
    ExpectShown({1, 1, 1}, "January", "1", "1/1/01");
  }

  void okAndCloseOnlyHide() {
    // Counts the signal on which a QApplication quits by default; closing the calendar must not
    // send it. The QPointer turns null if the form is deleted, so it tells hiding from
    // destruction.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QPointer<TCalendarForm> form = form_;
    ShowAndActivate();
    QTest::mouseClick(Child<QPushButton>("BitBtn1"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    ShowAndActivate();
    QVERIFY(form->close());
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QCOMPARE(lastClosed.count(), 0);
  }

  void keptTextIsCut() {
    quillo::RegionalSettings settings = Settings();
    // The quotes make the whole format literal text, so the result does not depend on the date.
    // These forms have no today source set, and they live on the stack without a parent.
    settings.sShortDate = "'" + std::string(300, 'x') + "é'";
    TCalendarForm form(settings, nullptr);
    form.show();
    QCOMPARE(form.DateText(), std::string(TCalendarForm::kDateTextChars, 'x'));
    // 254 letters and "é" are 255 characters but 256 bytes in UTF-8. The text must be kept whole,
    // so the limit counts characters and may not split the last one into half its bytes.
    settings.sShortDate = "'" + std::string(254, 'x') + "é'";
    TCalendarForm wide(settings, nullptr);
    wide.show();
    // Appended rather than added: g++ 12 sees a false bounds error in the
    // inlined std::string operator+.
    std::string whole(254, 'x');
    whole += "é";
    QCOMPARE(wide.DateText(), whole);
  }

 private:
  // The window builds its controls when it is first shown.
  template <typename T>
  T* Child(const QString& name) {
    // Without any child widget the controls are not built yet, so the form is shown and hidden
    // once. A form that already has them keeps its visibility.
    if (form_->findChild<QWidget*>() == nullptr) {
      form_->show();
      form_->hide();
    }
    T* child = form_->findChild<T*>(name);
    // Ends the whole test run on a misspelled name or wrong type, so callers may use the result
    // without a null check.
    if (child == nullptr) qFatal("no control %s", qPrintable(name));
    return child;
  }

  // Activates another window first: offscreen windows stay active while hidden.
  void ShowAndActivate() {
    // A local window, gone when this function returns. A QVERIFY that fails here leaves this
    // helper only; the calling test is marked as failed but runs on.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void ExpectShown(quillo::Date date, const QString& month, const QString& year,
                   const QString& shortDate) {
    // The grid, the panels and the form's own copy of the text are compared together, so a change
    // that updates just some of them is caught.
    auto* grid = Child<TCalendar>("Calendar1");
    QCOMPARE(grid->CalendarDate(), date);
    QCOMPARE(Child<QLabel>("Panel1")->text(), month);
    QCOMPARE(Child<QLabel>("Panel2")->text(), year);
    QCOMPARE(Child<QLabel>("Panel3")->text(), shortDate);
    QCOMPARE(QString::fromStdString(form_->DateText()), shortDate);
  }

  // Owns the form. It is never shown itself, so the calendar is not kept company by a visible
  // parent.
  std::unique_ptr<QWidget> calculator_;
  TCalendarForm* form_ = nullptr;
  QDate today_;
};

QTEST_MAIN(CalformTest)
#include "CalformTest.moc"
