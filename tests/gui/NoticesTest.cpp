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
#include "GuiTest.h"
#include "MessageDialog.h"
#include "QuilloApplication.h"

namespace {

// The array holds a NUL in mid-text, so users must pass sizeof minus 1 as the length, which leaves
// out just the terminator. Built from the bare pointer, a string would end after "'1".
constexpr char kMessageWithNul[] = "'1\0x' is not a valid floating point value";

// Raises error on every key press that reaches the watched object.
class ThrowingKeyFilter : public QObject {
 public:
  // The throw leaves before any result is returned, so the watched object never receives the key
  // press. Other events pass through, which lets the widget still be shown and activated.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      throw quillo::EConvertError("'x' is not a valid floating point value");
    return false;
  }
};

}  // namespace

class NoticesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row, so every count starts at zero. The replaced
  // function is kept for cleanup() to put back.
  void init() {
    beeps_ = 0;
    previousBeep_ = quillo::ReplaceBeepFunction([this] { ++beeps_; });
  }
  void cleanup() { quillo::ReplaceBeepFunction(previousBeep_); }

  void errorBoxShowsMessageWithFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << "'' is not a valid floating point value"
                                << "'' is not a valid floating point value.";
    QTest::newRow("markup stays text") << "'<b>1</b>' is not a valid floating point value"
                                       << "'<b>1</b>' is not a valid floating point value.";
    QTest::newRow("line breaks show as spaces")
        << "'1\n2\r\n3\u20284' is not a valid floating point value"
        << "'1 2  3 4' is not a valid floating point value.";
    QTest::newRow("NUL shows as its symbol")
        << QString::fromUtf8(kMessageWithNul, sizeof kMessageWithNul - 1)
        << "'1\u2400x' is not a valid floating point value.";
    // Characters that would be invisible are written out as their code points in angle brackets,
    // so the user can see what the rejected input held.
    QTest::newRow("a soft hyphen and a tag are named")
        << "'\u00AD\U000E0041' is not a valid floating point value"
        << "'\u27E8U+00AD\u27E9\u27E8U+E0041\u27E9' is not a valid floating point value.";
    // Combining marks that do show on their letter, here two accents on a Latin e and a Devanagari
    // vowel sign, must not be spelled out like the invisible characters above.
    QTest::newRow("marks on letters stay") << "'e\u0301\u0302\u0915\u093F' is not a valid "
                                              "floating point value"
                                           << "'e\u0301\u0302\u0915\u093F' is not a valid "
                                              "floating point value.";
    // A leading Hebrew letter would turn the whole sentence right-to-left; the left-to-right mark
    // put before it keeps the English order.
    QTest::newRow("right-to-left start") << "\u05D0 is not a valid floating point value"
                                         << "\u200E\u05D0 is not a valid floating point value.";
  }
  void errorBoxShowsMessageWithFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The answerer must exist before the box is shown, because it records the box while it is up.
    // The assertions then work on that record, not on a live widget.
    ModalAnswerer answerer(Beeps());
    quillo::ShowErrorBox("Quillo", message);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QCOMPARE(box.caption, QString("Quillo"));
    QCOMPARE(box.text, shown);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    // An error box makes no sound through the beep function, unlike a notice, which beeps once.
    QCOMPARE(beeps_, 0);
  }

  // The message is shown whole, in lines no wider than half the screen:
  // broken between words, or within a word longer than a line.
  void errorBoxWrapsAWholeMessageAtHalfTheScreenWidth_data() {
    QTest::addColumn<QString>("quoted");
    // Even this shortest row must wrap, as the test asks for more than one line. The third row has
    // 300 digits without a space, so it can only break inside the word.
    QTest::newRow("40 characters") << QString("1234567890").repeated(4);
    QTest::newRow("words") << QString("12345 ").repeated(60).trimmed();
    QTest::newRow("one long word") << QString("1234567890").repeated(30);
  }
  void errorBoxWrapsAWholeMessageAtHalfTheScreenWidth() {
    QFETCH(QString, quoted);
    ModalAnswerer answerer(Beeps());
    const QString message = "'" + quoted + "' is not a valid floating point value";
    quillo::ShowErrorBox("Quillo", message);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    const QStringList lines = box.text.split('\n');
    QVERIFY(lines.size() > 1);
    const QFontMetrics metrics(QApplication::font());
    // Each line is measured in the application font, which must therefore be the font the limit is
    // worked out with.
    for (const QString& line : lines)
      QVERIFY(metrics.horizontalAdvance(line) <= box.screen.width() / 2);
    // Wrapping may turn a space into a line break or add a break inside a word, so both sides are
    // compared without them. What remains proves that no other character was lost, added or moved.
    QCOMPARE(WithoutSpaces(box.text), WithoutSpaces(message + '.'));
    QVERIFY(box.screen.contains(box.geometry));
  }

  // The white space a line is broken at shows on neither side of the break,
  // also a no-break space inside a word longer than a line; the indent of a
  // line of its own stays.
  void noWhiteSpaceShowsAtABreakButAnIndentStays() {
    ModalAnswerer answerer(Beeps());
    // The quoted part is 1600 characters with a no-break space at every fourth and no ordinary
    // space, so it has to be broken as one overlong word, with breaks that can fall next to a
    // no-break space.
    quillo::ShowErrorBox("Quillo", "'" + QString("123\u00A0").repeated(400) +
                                       "' is not a valid floating point value");
    quillo::ShowNotice("First line.\n  An indented line.");
    QCOMPARE(answerer.boxes.size(), 2);
    const QStringList lines = answerer.boxes[0].text.split('\n');
    QVERIFY(lines.size() > 2);
    for (const QString& line : lines) {
      // QChar::isSpace() also counts the no-break space. front() and back() need a non-empty line,
      // so this text must not produce blank ones.
      QVERIFY2(!line.front().isSpace() && !line.back().isSpace(), qPrintable(line));
    }
    QCOMPARE(answerer.boxes[1].text, QString("First line.\n  An indented line."));
  }

  // A message too long for the screen keeps its first and last lines; the
  // middle ones give way to one "…" line, so the box fits the screen.
  void errorBoxElidesTheMiddleOfAMessageTooLongForTheScreen_data() {
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The first and last two digits differ from the 3s between them, so the expected start and end
    // can only match the true ends of the input.
    QTest::newRow("digits") << "12" + QString(150'000, '3') + "45"
                            << "'123"
                            << "345'";
    QTest::newRow("wide characters") << QString(100'000, QChar(0x4E00)) << "'\u4E00"
                                     << "\u4E00'";
    // This character takes two UTF-16 units. A cut made by unit count could leave half a pair next
    // to the elision, and half a pair has no glyph.
    const QString boldOne = QString::fromUcs4(U"\U0001D7CF");  // a surrogate pair
    QTest::newRow("pairs outside the BMP stay whole")
        << boldOne.repeated(50'000) << "'" + boldOne << boldOne + "'";
  }
  void errorBoxElidesTheMiddleOfAMessageTooLongForTheScreen() {
    QFETCH(QString, quoted);
    QFETCH(QString, start);
    QFETCH(QString, end);
    ModalAnswerer answerer(Beeps());
    quillo::ShowErrorBox("Quillo", "'" + quoted + "' is not a valid floating point value");
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QVERIFY(box.text.startsWith(start));
    // The tail may be wrapped at any point, so it is compared without spaces and line breaks; the
    // start is short enough to compare as it is.
    QVERIFY(WithoutSpaces(box.text).endsWith(
        WithoutSpaces(end + " is not a valid floating point value.")));
    QVERIFY(box.text.contains("\n\u2026\n"));
    QVERIFY(box.screen.contains(box.geometry));
  }

  // A letter under 100 000 combining marks keeps the first few: the message
  // around it is shown whole.
  void errorBoxShortensACharacterOfManyMarks() {
    ModalAnswerer answerer(Beeps());
    quillo::ShowErrorBox(
        "Quillo", "'a" + QString(100'000, QChar(0x0301)) + "' is not a valid floating point value");
    QCOMPARE(answerer.boxes.size(), 1);
    const QString text = answerer.boxes.first().text;
    QVERIFY(text.startsWith("'a\u0301"));
    // The text around the marks has 40 characters, so fewer than 60 of the 100 000 marks may
    // remain.
    QVERIFY(text.size() < 100);
    QVERIFY(WithoutSpaces(text).endsWith(WithoutSpaces("' is not a valid floating point value.")));
  }

  void noticeBeepsOnceThenShowsTheMessageDialog() {
    ModalAnswerer answerer(Beeps());
    const QString text = "The README.TXT file was not found in the program directory.";
    quillo::ShowNotice(text);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    // beepsBefore is the count when the dialog came up, and the next check takes it after closing.
    // Both being 1 means that the beep came first and was not repeated.
    QCOMPARE(box.beepsBefore, 1);
    QCOMPARE(beeps_, 1);
    // A notice is captioned with the file name of the running program, not with a title given by
    // the caller as in ShowErrorBox.
    QCOMPARE(box.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QCOMPARE(box.text, text);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttons, QStringList{"&OK"});
    // Centring halves whole pixels, so an odd difference in size may put the centre one pixel off.
    QVERIFY(qAbs(box.geometry.center().x() - box.screen.center().x()) <= 1);
    QVERIFY(qAbs(box.geometry.center().y() - box.screen.center().y()) <= 1);
  }

  // The dialog has no control that takes typing: O alone is its access key.
  void noticeClosesOnItsAccessKey_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("o") << QKeyCombination(Qt::Key_O);
    QTest::newRow("shift+o") << QKeyCombination(Qt::SHIFT, Qt::Key_O);
  }
  void noticeClosesOnItsAccessKey() {
    QFETCH(QKeyCombination, key);
    bool closed = false;
    // ShowNotice() returns only once the dialog is closed, so the key press is queued beforehand
    // and runs in the dialog's own event loop. A failed QVERIFY in here leaves just the lambda;
    // closed then stays false for the check after the call.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog != nullptr && QTest::qWaitForWindowActive(dialog));
      QTest::keyClick(dialog->focusWidget(), key.key(), key.keyboardModifiers());
      closed = !dialog->isVisible();
      // If the key did not work, the dialog is closed by hand, so that the test fails instead of
      // hanging in ShowNotice().
      if (!closed) dialog->close();
    });
    quillo::ShowNotice("text");
    QVERIFY(closed);
  }

  void noticeKeepsItsLineBreaks() {
    ModalAnswerer answerer(Beeps());
    quillo::ShowNotice("First line.\n\nThird line.");
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().text, QString("First line.\n\nThird line."));
  }

  void noticeWrapsAtHalfTheScreenWidth() {
    ModalAnswerer answerer(Beeps());
    const QString longText = QString("word ").repeated(200).trimmed();
    quillo::ShowNotice(longText);
    QCOMPARE(answerer.boxes.size(), 1);
    const ShownBox& box = answerer.boxes.first();
    QVERIFY(box.textWidth <= box.screen.width() / 2);
    // The lower bound shows that lines fill the width allowed: 200 words in a narrow column would
    // pass the upper bound too.
    QVERIFY(box.textWidth > box.screen.width() / 3);
    QVERIFY(box.textHeight > 5 * QFontMetrics(QApplication::font()).height());
  }

  void eventLoopReportsWhatASlotThrows() {
    ModalAnswerer answerer(Beeps());
    QPushButton button("Go");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
      ++clicks;
      // The first click throws one of the program's own errors and the second a plain standard
      // exception, as both kinds must end in an error box.
      if (clicks == 1) throw quillo::EOverflow("Floating point overflow");
      throw std::runtime_error("not a quillo error");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    // The second click reached the slot, so the first exception did not stop event handling.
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
    // The edit has to be in the active window before keys are sent, so that they arrive as they
    // would from a user.
    QVERIFY(QTest::qWaitForWindowActive(&edit));

    QTest::keyClick(&edit, Qt::Key_1);

    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("'x' is not a valid floating point value."));
    QCOMPARE(edit.text(), QString());  // the failed key press did nothing more
    // With the filter gone the same edit takes the next key, which shows that the exception left
    // it in working order.
    edit.removeEventFilter(&filter);
    QTest::keyClick(&edit, Qt::Key_2);
    QCOMPARE(edit.text(), QString("2"));
  }

  void reportErrorsShowsAWholeMessageThatHoldsANul() {
    ModalAnswerer answerer(Beeps());
    quillo::QuilloApplication::ReportErrors([] {
      // The explicit length carries the NUL into the error. Reading the message back as a C string
      // would cut it to "'1", so the report has to use the full length.
      throw quillo::EConvertError(std::string(kMessageWithNul, sizeof kMessageWithNul - 1));
    });
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("'1\u2400x' is not a valid floating point value."));
  }

  void reportErrorsWorksOutsideTheEventLoop() {
    ModalAnswerer answerer(Beeps());
    bool after = false;
    quillo::QuilloApplication::ReportErrors(
        [] { throw quillo::EDateError("Invalid argument to date encode"); });
    // A callable that throws nothing runs to its end and adds no box, even right after a reported
    // error; the count below stays at 1.
    quillo::QuilloApplication::ReportErrors([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QString("Invalid argument to date encode."));
  }

 private:
  // The text of a box without the line breaks and spaces that wrapping moves.
  static QString WithoutSpaces(QString text) { return text.remove('\n').remove(' '); }

  // The returned function reads the counter when it is called, which is how a box can record the
  // beeps made up to that moment.
  std::function<int()> Beeps() {
    return [this] { return beeps_; };
  }

  int beeps_ = 0;
  // Holds the function that init() replaced until cleanup() restores it, so the counting lambda,
  // which points to this object, is installed only while a test runs.
  quillo::BeepFunction previousBeep_;
};

QUILLO_GUI_TEST_MAIN(NoticesTest)

#include "NoticesTest.moc"
