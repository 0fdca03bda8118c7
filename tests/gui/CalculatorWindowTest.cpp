// The calculator window: recalculation, focus moves, the profile, the
// pop-up menu and its commands.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include "Beep.h"
#include "DollarSettings.h"
#include "GuiTest.h"
#include "IniFile.h"
#include "QuilloApplication.h"
#include "RegionalSettings.h"
#include "Totalform.h"
#include "Unit1.h"

namespace {

using quillo::DollarSettings;
using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TTotalForm;

// Notes, when exec() is called, whether the calculator window is top-most.
class FakeAboutBox : public QDialog {
 public:
  // Returns at once instead of running a modal loop, so the test that triggers the About command
  // goes on directly. What the test wants to know is sampled here, because the state may change
  // again before trigger() returns.
  int exec() override {
    ++shown;
    // Needs the calculator's native window: windowHandle() is null until the window has been
    // created, so About may be triggered only after ShowCalculator().
    topMostWhileShown = (*calculator)->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    minimisedWhenShown = isMinimized();
    return QDialog::Accepted;
  }
  // Points at the owning pointer, not at the form, so init() can set it before a form exists and
  // it still finds whichever form MakeCalculator() builds later.
  std::unique_ptr<TForm1>* calculator = nullptr;
  // Zeroed by init(). The two flags below are not reset there, so their values mean something only
  // once shown has been checked to be 1.
  int shown = 0;
  bool topMostWhileShown = false;
  bool minimisedWhenShown = false;
};

// Holds a null byte near its start, so its length must come from sizeof; read as a C string it
// would end after two bytes.
constexpr char kGarbage[] = "\xff\xfe\0[[\n=\n\x01Rate\n[SalesTax\n";

// The arguments of one launch request, recorded by the callback in MakeCalculator() in place of
// starting a program.
struct Launch {
  QString file;
  QStringList parameters;
  QString folder;
};

// Asks the native window, not the widget, because that is where the stacking flag takes effect.
// The form must have been shown first, or windowHandle() is null.
bool IsTopMost(const TForm1& form) {
  return form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

// Each test sets up what the window reads at start (profile, settings, paths), then builds it with
// MakeCalculator(), or with ShowCalculator() when focus, activation or the native window matters.
// Key and mouse events drive it, and results are read back by object name. The temporary folder,
// the beep count and the answered message boxes come from GuiTest.
class CalculatorWindowTest : public GuiTest {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and again before each data row, so no row sees
  // what another left behind. No window is built here, because a test may first have to write the
  // profile or change the settings.
  void init() {
    // Comes first, since the paths below are built from folder_.
    StartFixture();
    profilePath_ = folder_->filePath("QUILLO.INI");
    // The trailing slash belongs to the value: file names are appended to it directly, as in
    // readmeCommand().
    programFolder_ = folder_->filePath("program") + "/";
    QDir().mkpath(programFolder_);
    launches_.clear();
    about_.calculator = &form_;
    about_.shown = 0;
    // Puts back the dollar format after a row of zerosTakeTheRegionalDecimalSeparator() has
    // changed the separators.
    settings_ = DollarSettings();
  }

  void cleanup() {
    // The window goes before the fixture is taken down, so it is not alive while what it works
    // with disappears.
    form_.reset();
    EndFixture();
  }

  void amountRecalculatesOnlyWhenTheFocusMovesOn_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("keypad Enter") << "keypad Enter";
    // The part after "click " is the object name of the box to click.
    QTest::newRow("click on Tax Rate") << "click Edit2";
    QTest::newRow("click on Tax") << "click Edit3";
  }
  void amountRecalculatesOnlyWhenTheFocusMovesOn() {
    QFETCH(QString, how);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    // The dollar sign shows that a calculation has already run with the stored rate; without one
    // the designed text "0.00" would still stand here.
    QCOMPARE(Text("Edit3"), QString("$0.00"));

    // The box must read "100" afterwards, so the first key has to replace the designed zero. That
    // works because the window opens with the Amount text selected.
    QTest::keyClicks(Box("Edit1"), "100");
    QCOMPARE(Text("Edit1"), QString("100"));
    QCOMPARE(Text("Edit3"), QString("$0.00"));
    QCOMPARE(Text("Edit4"), QString("$0.00"));

    if (how == "Tab") QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    if (how == "Enter") QTest::keyClick(Box("Edit1"), Qt::Key_Return);
    // The keypad key has its own key code and modifier, so handling Key_Return alone would miss
    // it.
    if (how == "keypad Enter") QTest::keyClick(Box("Edit1"), Qt::Key_Enter, Qt::KeypadModifier);
    // mid(6) cuts off the six characters of "click " and leaves the box's name.
    if (how.startsWith("click ")) QTest::mouseClick(Box(how.mid(6)), Qt::LeftButton);

    // 100 at 8.25 percent gives a tax of 8.25 and a total of 108.25, and the amount itself is not
    // reformatted.
    QCOMPARE(Text("Edit3"), QString("$8.25"));
    QCOMPARE(Text("Edit4"), QString("$108.25"));
    QCOMPARE(Text("Edit1"), QString("100"));
    // Tab, both Enter keys and the click on Edit2 end in the Tax Rate box; the click on Edit3
    // alone puts the focus elsewhere.
    QCOMPARE(QApplication::focusWidget(), how == "click Edit3" ? Box("Edit3") : Box("Edit2"));
    QCOMPARE(beeps_, 0);
    QVERIFY(answerer_->boxes.isEmpty());
  }

  void focusLeavingTheWindowDoesNotRecalculate_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu opens") << "menu";
    QTest::newRow("another window activated") << "window";
  }
  // Amount recalculates when the focus goes to another box of the window. A menu or another window
  // also takes the focus away, but the user has not finished the entry then, so nothing may be
  // calculated.
  void focusLeavingTheWindowDoesNotRecalculate() {
    QFETCH(QString, how);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    QTest::keyClicks(Box("Edit1"), "100");

    QWidget otherWindow;
    // The only child that can take the focus, so it receives it when its window is activated. That
    // proves the focus really left the calculator.
    auto* otherBox = new QLineEdit(&otherWindow);
    if (how == "menu") {
      QVERIFY(RightPressOver("Label1"));
      Menu()->close();
      // Completes the click that opened the menu, so no pressed button is carried into the steps
      // that follow.
      ReleaseRightButton("Label1");
    } else {
      otherWindow.show();
      otherWindow.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
      QCOMPARE(QApplication::focusWidget(), otherBox);
      form_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    // Focus comes back through the event loop after the menu or window gives it up, so the check
    // retries instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), Box("Edit1"));
    QCOMPARE(Text("Edit3"), QString("$0.00"));

    // The entry is still pending after the detour: the first real move to another box calculates
    // 8.25 from it.
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QCOMPARE(Text("Edit3"), QString("$8.25"));
  }

  // Once left, a long negative amount shows its sign, in both windows' entry
  // boxes; a menu opening over the box leaves the cursor where it was typed.
  void leftEntryBoxShowsTheStartOfItsText_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("calculator Amount") << "calculator"
                                       << "Edit1" << false;
    QTest::newRow("calculator Tax Rate") << "calculator"
                                         << "Edit2" << false;
    QTest::newRow("calculator Amount, menu opened") << "calculator"
                                                    << "Edit1" << true;
    QTest::newRow("Amount from Total Total") << "total"
                                             << "TotalBox" << false;
    QTest::newRow("Amount from Total Tax Rate") << "total"
                                                << "RateBox" << false;
  }
  void leftEntryBoxShowsTheStartOfItsText() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, byMenu);
    QVERIFY(ShowCalculator());
    QWidget* shown = form_.get();
    if (window == "total") {
      // The Total window is a child of the calculator and opens without blocking, so the test can
      // look it up on the next line.
      Action("AmountfromTotal1")->trigger();
      shown = form_->findChild<TTotalForm*>();
      QTRY_COMPARE(QApplication::focusWidget(), shown->findChild<QLineEdit*>("TotalBox"));
    }
    auto* entry = shown->findChild<QLineEdit*>(box);
    // With the Tab reason a line edit selects its text on gaining focus, so the typed text
    // replaces the old one instead of being added to it.
    entry->setFocus(Qt::TabFocusReason);
    // A long rate is a number too, so no error box takes the focus.
    const QString text =
        box == "Edit1" || box == "TotalBox" ? "-123456789012.34" : "12345678901234567890";
    QTest::keyClicks(entry, text);
    // Guards the test itself: if the text fitted the box, its start would be visible whatever the
    // cursor did.
    QVERIFY(entry->fontMetrics().horizontalAdvance(text) > entry->width());
    if (byMenu) {
      QVERIFY(RightPressOver("Label1"));
      Menu()->close();
      ReleaseRightButton("Label1");
      QCOMPARE(entry->cursorPosition(), text.size());
    } else {
      QTest::keyClick(entry, Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != entry);
      // A line edit scrolls to keep its cursor in view, so position 0 is what brings the minus
      // sign or the first digits back into sight.
      QCOMPARE(entry->cursorPosition(), 0);
    }
    QCOMPARE(entry->text(), text);
  }

  // Enter goes round between the two entry boxes, but only leaving Amount calculates. Amount is
  // changed to 200 behind the window's back: a calculation on leaving Tax Rate would show $16.50,
  // whereas $8.25 has to stay until Amount itself is left.
  void enterInTaxRateWrapsToAmountWithoutRecalculating() {
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    QTest::keyClicks(Box("Edit1"), "100");
    QTest::keyClick(Box("Edit1"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Box("Edit2"));
    QCOMPARE(Text("Edit3"), QString("$8.25"));

    Box("Edit1")->setText("200");  // not a change the window acts on
    QTest::keyClick(Box("Edit2"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Box("Edit1"));
    QCOMPARE(Text("Edit2"), QString("8.25"));
    QCOMPARE(Text("Edit3"), QString("$8.25"));

    QTest::keyClick(Box("Edit1"), Qt::Key_Return);
    QCOMPARE(Text("Edit3"), QString("$16.50"));
    QCOMPARE(Text("Edit4"), QString("$216.50"));
    QCOMPARE(beeps_, 0);
  }

  void everyRateChangeRecalculates() {
    QVERIFY(ShowCalculator());
    // Leaves the results as they are; the next change of the rate reads this amount.
    Box("Edit1")->setText("100");
    Box("Edit2")->setFocus(Qt::MouseFocusReason);
    // The mouse reason does not select the text, so this is needed for the 5 to replace the old
    // rate.
    Box("Edit2")->selectAll();
    QTest::keyClick(Box("Edit2"), Qt::Key_5);
    QCOMPARE(Text("Edit3"), QString("$5.00"));
    QTest::keyClick(Box("Edit2"), Qt::Key_Period);
    QTest::keyClick(Box("Edit2"), Qt::Key_5);
    // Each key counts as a change, so the rate passes through "5." on its way to "5.5", and 100 at
    // 5.5 percent gives 5.50.
    QCOMPARE(Text("Edit3"), QString("$5.50"));
    QCOMPARE(Text("Edit4"), QString("$105.50"));
  }

  // "text" is put into the box directly and "then" is the key that makes it fail: a change in Tax
  // Rate, or leaving Amount with Tab.
  void badInputShowsTheErrorAndKeepsTheResults_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("message");
    QTest::newRow("rate emptied") << "Edit2"
                                  << "8"
                                  << "Backspace"
                                  << "'' is not a valid floating point value.";
    QTest::newRow("letter typed into rate") << "Edit2"
                                            << "8.2"
                                            << "x"
                                            << "'8.2x' is not a valid floating point value.";
    QTest::newRow("thousands separator in amount")
        << "Edit1"
        << "1,000"
        << "Tab"
        << "'1,000' is not a valid floating point value.";
    // 1e39 is well formed but beyond the range of a single-precision number, whose largest value
    // is about 3.4e38, so it gets a message of its own.
    QTest::newRow("amount too large") << "Edit1"
                                      << "1e39"
                                      << "Tab"
                                      << "Floating point overflow.";
  }
  void badInputShowsTheErrorAndKeepsTheResults() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, then);
    QFETCH(QString, message);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    Box("Edit1")->setText("100");
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);

    QLineEdit* edit = Box(box);
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(text);
    // Read after setText(), so whatever that call did to the results is included and only the
    // failing step is measured.
    const QString tax = Text("Edit3");
    const QString total = Text("Edit4");
    // The results must differ from zero first; otherwise keeping them could not be told from
    // resetting them.
    QVERIFY(tax.startsWith("$") && tax != "$0.00");
    if (then == "Backspace") {
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (then == "Tab") {
      QTest::keyClick(edit, Qt::Key_Tab);
    } else {
      QTest::keyClicks(edit, then);
    }

    // One bad entry gives exactly one box, also where the focus moves because of it.
    QCOMPARE(answerer_->boxes.size(), 1);
    QCOMPARE(answerer_->boxes.first().text, message);
    QCOMPARE(answerer_->boxes.first().caption, QString("Quillo"));
    QCOMPARE(Text("Edit3"), tax);
    QCOMPARE(Text("Edit4"), total);
  }

  // Digits of other scripts, right-to-left letters, marks and joiners are
  // no number: each text fails as a whole, whether typed into Amount or
  // pasted into Tax Rate, and the results stay. Characters that show nothing
  // there (format characters, marks that no letter carries) are named by
  // their codes. The error box's line reads
  // left to right as a sentence: behind a LEFT-TO-RIGHT MARK where the
  // message would start right to left, and without direction controls,
  // which would turn the words after the quoted text round.
  void foreignTextIsRejectedAsTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Appends the fixed end of the message, so the rows state only the quoted part, with any mark
    // in front of it.
    const auto row = [](const char* name, const QString& text, const QString& shown) {
      QTest::newRow(name) << text << shown + " is not a valid floating point value.";
    };
    row("Arabic-Indic digits", "\u0661\u0662\u0663", "'\u0661\u0662\u0663'");
    row("Arabic decimal separator", "1\u066B5", "'1\u066B5'");
    row("full-width digits", "\uFF11\uFF12\uFF13", "'\uFF11\uFF12\uFF13'");
    row("Devanagari digits", "\u0967\u0968", "'\u0967\u0968'");
    // The first strongly directed character sets the direction of a line. Here that is a Hebrew
    // letter, so a LEFT-TO-RIGHT MARK is expected in front; the rows with digits alone start left
    // to right through the word "is" and get none.
    row("Hebrew", "\u05E9\u05DC\u05D5\u05DD", "\u200E'\u05E9\u05DC\u05D5\u05DD'");
    row("Arabic letters then digits", "\u0645\u0631 12", "\u200E'\u0645\u0631 12'");
    row("right-to-left mark before digits", "\u200F12", "'\u27E8U+200F\u27E912'");
    // The override is left out of the message, which therefore quotes '12' although the entered
    // text is longer and no number.
    row("digits then right-to-left override", "12\u202E", "'12'");
    row("digits in a right-to-left isolate", "\u206712\u2069", "'12'");
    row("combining acute on a digit", "1\u0301", "'1\u27E8U+0301\u27E9'");
    row("combining mark alone", "\u0301", "'\u27E8U+0301\u27E9'");
    row("zero-width space inside", "1\u200B2", "'1\u27E8U+200B\u27E92'");
    // Unlike the zero-width space above, this one takes up room on the line, so it is quoted as it
    // is and not by its code.
    row("no-break space after", "12\u00A0", "'12\u00A0'");
    row("superscript two", "\u00B2", "'\u00B2'");
    // Takes two UTF-16 units, so this row also fails if the text is typed or quoted one unit at a
    // time.
    row("mathematical bold one (outside the BMP)", QString::fromUcs4(U"\U0001D7CF"),
        "'" + QString::fromUcs4(U"\U0001D7CF") + "'");
  }
  void foreignTextIsRejectedAsTyped() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    QTest::keyClicks(Box("Edit1"), "100");
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QCOMPARE(Text("Edit3"), QString("$8.25"));

    Box("Edit1")->setFocus(Qt::TabFocusReason);
    Box("Edit1")->selectAll();
    // Types over the selected text. The box must then hold exactly the same characters, so nothing
    // is filtered out on entry and the failure comes from reading the number.
    Type(Box("Edit1"), text);
    QCOMPARE(Text("Edit1"), text);
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QCOMPARE(answerer_->boxes.size(), 1);
    QCOMPARE(answerer_->boxes.last().text, shown);

    // Makes Amount valid again, so the second error can come from the rate alone.
    Box("Edit1")->setText("100");
    Paste(Box("Edit2"), text);
    QCOMPARE(Text("Edit2"), text);
    // Replacing the selection by the paste counts as one change and gives one more box, not one
    // for the removal and another for the insertion.
    QCOMPARE(answerer_->boxes.size(), 2);
    QCOMPARE(answerer_->boxes.last().text, shown);
    QCOMPARE(Text("Edit3"), QString("$8.25"));
    QCOMPARE(Text("Edit4"), QString("$108.25"));
  }

  // A paste is taken whole, even far beyond Qt's own limit of 32767
  // characters: cut there, these texts would read as the number 1.
  void longPasteIsTakenWholeAndItsErrorFitsTheScreen_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Amount") << "Edit1";
    QTest::newRow("Tax Rate") << "Edit2";
  }
  void longPasteIsTakenWholeAndItsErrorFitsTheScreen() {
    QFETCH(QString, box);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    // 1 + 99,998 + 1 makes 100,000 characters, over Qt's default limit and under the 150,000 that
    // the boxes take. The final x is what makes the text fail.
    const QString pasted = "1" + QString(99'998, ' ') + "x";

    Paste(Box(box), pasted);
    QCOMPARE(Text(box), pasted);
    // Amount is read when it is left, while the paste alone is enough to have Tax Rate read.
    if (box == "Edit1") QTest::keyClick(Box("Edit1"), Qt::Key_Tab);

    QCOMPARE(answerer_->boxes.size(), 1);
    const ShownBox& shown = answerer_->boxes.first();
    // The spaces fill no line of their own.
    QVERIFY(shown.text.startsWith("'1\n"));
    // Line breaks are turned back into spaces before the comparison, so the test does not depend
    // on where the message was wrapped.
    QVERIFY(QString(shown.text)
                .replace('\n', ' ')
                .endsWith(" x' is not a valid floating point value."));
    QVERIFY(!shown.text.contains("\n\n"));
    QVERIFY(shown.screen.contains(shown.geometry));
    // The stored rate had already produced "$0.00" at start, and the failed entry leaves it there.
    QCOMPARE(Text("Edit3"), QString("$0.00"));
    QCOMPARE(beeps_, 0);
  }

  // Longer than the boxes take: refused whole with a beep, never cut.
  void overlongPasteIsRefusedWhole() {
    QVERIFY(ShowCalculator());
    Box("Edit2")->setText("8.25");
    // One character over the limit. The old text is selected at this moment, so the refusal must
    // come before the selection is deleted for "8.25" to survive.
    Paste(Box("Edit2"), QString(150'001, '1'));
    QCOMPARE(Text("Edit2"), QString("8.25"));
    QCOMPARE(beeps_, 1);
    QVERIFY(answerer_->boxes.isEmpty());

    // Exactly at the limit, so it is taken without a further beep; the single key typed after it
    // is one too many and brings the count to 2.
    Paste(Box("Edit2"), QString(150'000, '1'));
    QCOMPARE(Text("Edit2").size(), 150'000);
    // Drops any selection, so the next key would have to add a character and not replace some.
    QTest::keyClick(Box("Edit2"), Qt::Key_End);
    QTest::keyClick(Box("Edit2"), Qt::Key_1);
    QCOMPARE(Text("Edit2").size(), 150'000);
    QCOMPARE(beeps_, 2);
  }

  // A null profile means that no file is written. In "tax", "$0.00" shows that a calculation ran
  // at start, while "0.00" is the designed text left untouched.
  void storedRateAtStart_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("error");
    QTest::newRow("6.5 comes back") << QByteArray("[SalesTax]\nRate=6.5\n") << "6.5"
                                    << "$0.00"
                                    << "";
    QTest::newRow("0.00 keeps the initial texts") << QByteArray("[SalesTax]\nRate=0.00\n") << "0.00"
                                                  << "0.00"
                                                  << "";
    // Written untouched by a run in a comma region.
    QTest::newRow("0,00 is the zero too") << QByteArray("[SalesTax]\nRate=0,00\n") << "0.00"
                                          << "0.00"
                                          << "";
    QTest::newRow("no file") << QByteArray() << "0.00"
                             << "0.00"
                             << "";
    // Subtracting 1 drops the terminating null but keeps the one inside the text.
    QTest::newRow("garbage") << QByteArray(kGarbage, sizeof kGarbage - 1) << "0.00"
                             << "0.00"
                             << "";
    // An unreadable rate is shown as stored and reported once, and the results keep their designed
    // texts.
    QTest::newRow("rate no number") << QByteArray("[SalesTax]\nRate=abc\n") << "abc"
                                    << "0.00"
                                    << "'abc' is not a valid floating point value.";
    QTest::newRow("rate not UTF-8")
        << QByteArray("[SalesTax]\nRate=6\xff\n") << QString("6\uFFFD") << "0.00"
        << QString("'6\uFFFD' is not a valid floating point value.");
    // Each byte of a malformed sequence becomes U+FFFD, which is no digit:
    // no sequence can read as the digit it encodes too long, or at all.
    QTest::newRow("rate an overlong 5")
        << QByteArray("[SalesTax]\nRate=\xC0\xB5\n") << QString("\uFFFD\uFFFD") << "0.00"
        << QString("'\uFFFD\uFFFD' is not a valid floating point value.");
    QTest::newRow("rate an encoded surrogate")
        << QByteArray("[SalesTax]\nRate=1\xED\xA0\x80\n") << QString("1\uFFFD\uFFFD\uFFFD")
        << "0.00" << QString("'1\uFFFD\uFFFD\uFFFD' is not a valid floating point value.");
    QTest::newRow("rate cut inside a character")
        << QByteArray("[SalesTax]\nRate=6\xE2\x82\n") << QString("6\uFFFD\uFFFD") << "0.00"
        << QString("'6\uFFFD\uFFFD' is not a valid floating point value.");
    // This one is well-formed UTF-8 and is decoded to real digits; it fails because the number
    // reader takes no digits of other scripts.
    QTest::newRow("rate in Arabic-Indic digits")
        << QByteArray("[SalesTax]\nRate=\xD9\xA6\xD9\xAB\xD9\xA5\n")
        << QString("\u0666\u066B\u0665") << "0.00"
        << QString("'\u0666\u066B\u0665' is not a valid floating point value.");
  }
  void storedRateAtStart() {
    QFETCH(QByteArray, profile);
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    QFETCH(QString, error);
    // isNull() and not isEmpty(), so an empty profile could still be written as a file.
    if (!profile.isNull()) WriteProfile(profile);
    // The window is not shown: the rate is loaded, calculated and, if need be, reported while it
    // is being built.
    MakeCalculator();
    QCOMPARE(Text("Edit2"), rate);
    QCOMPARE(Text("Edit3"), tax);
    QCOMPARE(Text("Edit4"), tax);
    QCOMPARE(Text("URLabel"), QString("     Quillo (tm)     "));
    QCOMPARE(answerer_->boxes.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty()) QCOMPARE(answerer_->boxes.first().text, error);
  }

  // Where the decimal separator is not ".", the designed zeros take it, so
  // that they read as numbers from the first move on.
  void zerosTakeTheRegionalDecimalSeparator_data() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousand");
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("error");
    QTest::newRow("comma, no profile") << ","
                                       << "." << QByteArray() << "0,00"
                                       << "";
    // A stored default rate is rewritten to the regional form, although "0.00" would not read as a
    // number where the comma is the decimal separator.
    QTest::newRow("comma, the default rate stored")
        << ","
        << "." << QByteArray("[SalesTax]\nRate=0.00\n") << "0,00"
        << "";
    // Only the zero is adapted. Any other stored rate stays as written, so 8.25 is shown with its
    // point and reported at start.
    QTest::newRow("comma, a rate stored with a point")
        << ","
        << "." << QByteArray("[SalesTax]\nRate=8.25\n") << "8.25"
        << "'8.25' is not a valid floating point value.";
    QTest::newRow("Arabic decimal separator")
        << QString("\u066B") << QString("\u066C") << QByteArray() << QString("0\u066B00") << "";
  }
  void zerosTakeTheRegionalDecimalSeparator() {
    QFETCH(QString, decimal);
    QFETCH(QString, thousand);
    QFETCH(QByteArray, profile);
    QFETCH(QString, rate);
    QFETCH(QString, error);
    // The settings hold UTF-8 strings, which lets a separator outside ASCII pass through. They
    // must be set before the window is built.
    settings_.sDecimal = decimal.toStdString();
    settings_.sThousand = thousand.toStdString();
    if (!profile.isNull()) WriteProfile(profile);
    QVERIFY(ShowCalculator());
    const QString zero = "0" + decimal + "00";
    QCOMPARE((QStringList{Text("Edit1"), Text("Edit2"), Text("Edit3"), Text("Edit4")}),
             (QStringList{zero, rate, zero, zero}));
    QCOMPARE(answerer_->boxes.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty()) {
      QCOMPARE(answerer_->boxes.first().text, error);
      // The steps below need a rate that can be read, so the row with the error ends here.
      return;
    }

    // Leaves Amount with the designed zeros still in place: both must read as numbers in this
    // region, or an error box would appear instead of a result.
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QCOMPARE(Text("Edit3"), "$" + zero);
    Box("Edit1")->setText("1000");
    Box("Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    // Tab has selected the rate, so this replaces it. Type() is used because the separator may lie
    // outside Latin-1. 1000 at 8.25 percent gives 82.50 and a total of 1082.50, shown in the comma
    // rows as $1.082,50.
    Type(Box("Edit2"), "8" + decimal + "25");
    QCOMPARE(Text("Edit3"), "$82" + decimal + "50");
    QCOMPARE(Text("Edit4"), "$1" + thousand + "082" + decimal + "50");
    QVERIFY(answerer_->boxes.isEmpty());
  }

  // The profile tests keep the window hidden: offscreen, a shown window's
  // frame is a pretended one that Qt places differently from an X11 window
  // manager. The end-to-end test checks the placement on a real one.
  void storedPosition_data() {
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("top");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // A null value leaves the key out of the profile, while an empty one writes the key with
    // nothing after the equals sign.
    const QByteArray none;
    QTest::newRow("on the screen") << QByteArray("300") << QByteArray("200") << 300 << 200;
    // A window that is still partly visible keeps its stored place, negative coordinates included.
    QTest::newRow("partly off the screen")
        << QByteArray("-100") << QByteArray("-50") << -100 << -50;
    // 447 and 22 are the designed position, used for a coordinate that is missing, unreadable or
    // out of reach.
    QTest::newRow("missing") << none << none << 447 << 22;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << 447 << 22;
    QTest::newRow("no number") << QByteArray("abc") << QByteArray("1.5") << 447 << 22;
    QTest::newRow("too large for an int") << QByteArray("99999999999") << none << 447 << 22;
    QTest::newRow("wholly left of every screen") << QByteArray("-5000") << none << 447 << 22;
    QTest::newRow("wholly right of every screen") << QByteArray("100000") << none << 447 << 22;
    // Each coordinate is judged on its own: Left stays at 300 and only Top falls back to 22.
    QTest::newRow("wholly below every screen")
        << QByteArray("300") << QByteArray("100000") << 300 << 22;
    // At the ends of the int range, adding or subtracting a window size could overflow, so these
    // rows guard the arithmetic of the visibility check.
    QTest::newRow("largest int") << QByteArray("2147483647") << QByteArray("2147483647") << 447
                                 << 22;
    QTest::newRow("smallest int") << QByteArray("-2147483648") << QByteArray("-2147483648") << 447
                                  << 22;
  }
  void storedPosition() {
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, top);
    QFETCH(int, x);
    QFETCH(int, y);
    QByteArray profile = "[Position]\n";
    if (!left.isNull()) profile += "Left=" + left + "\n";
    if (!top.isNull()) profile += "Top=" + top + "\n";
    WriteProfile(profile);
    MakeCalculator();
    QCOMPARE(form_->x(), x);
    QCOMPARE(form_->y(), y);
  }

  // Saving changes only the program's own keys. Comments, foreign sections, unknown keys, their
  // order and the file's line endings have to survive.
  void profileRoundTripKeepsEverythingElse() {
    WriteProfile(
        "; my "
        "notes\r\n[Other]\r\nKeep=me\r\n[Position]\r\nLeft=300\r\n[SalesTax]\r\nRate=6.5\r\nExtra="
        "1\r\n");
    MakeCalculator();
    QCOMPARE(form_->x(), 300);
    QCOMPARE(Text("Edit2"), QString("6.5"));

    // Written meanwhile, by another instance or an editor.
    WriteProfile(ReadProfile() + "[Instance2]\r\nKey=2\r\n");
    Box("Edit2")->setText("7.25");
    // Closing is what writes the profile. Top was missing, so it is added to the existing Position
    // section, after Left and with the file's own line ending.
    form_->close();

    QCOMPARE(ReadProfile(),
             QByteArray("; my notes\r\n[Other]\r\nKeep=me\r\n[Position]\r\nLeft=300\r\nTop=22\r\n"
                        "[SalesTax]\r\nRate=7.25\r\nExtra=1\r\n[Instance2]\r\nKey=2\r\n"));
  }

  void profileIsCreatedWithItsFolder() {
    // Neither of the two folders exists yet, so saving has to create both. A new file gets plain
    // line feeds and an empty line between its sections.
    profilePath_ = folder_->filePath("config/quillo/QUILLO.INI");
    MakeCalculator();
    Box("Edit2")->setText("6.5");
    form_->close();
    QCOMPARE(ReadProfile(), QByteArray("[Position]\nLeft=447\nTop=22\n\n[SalesTax]\nRate=6.5\n"));
  }

  void rateWithLineBreaksStaysOneProfileLine() {
    MakeCalculator();
    // Written as it stands, this rate would open a second Position section and could move the
    // window at the next start. The breaks are stored as spaces, which keeps everything in the one
    // Rate value.
    Box("Edit2")->setText("6\n[Position]\nLeft=1");
    form_->close();
    const quillo::IniFile profile = quillo::IniFile::Load(profilePath_.toStdString());
    // value_or() turns a missing key into an empty string, so the comparison fails with a readable
    // message.
    QCOMPARE(profile.Get("SalesTax", "Rate").value_or(""), std::string("6 [Position] Left=1"));
    QCOMPARE(profile.Get("Position", "Left").value_or(""), std::string("447"));
  }

  // A folder can be neither read nor written as a file. Both failures stay silent: the window
  // starts with its defaults, and closing it shows no error and leaves the folder in place.
  void profileThatIsAFolderGivesDefaultsAndIsLeftAlone() {
    QVERIFY(QDir().mkpath(profilePath_));
    MakeCalculator();
    QCOMPARE(Text("Edit2"), QString("0.00"));
    QCOMPARE(form_->x(), 447);
    form_->close();
    QVERIFY(QFileInfo(profilePath_).isDir());
    QVERIFY(answerer_->boxes.isEmpty());
  }

  // Every text is bold Arial of a size in pixels, so the designed geometry
  // fits it whatever the screen's dots per inch. The boxes' frames are drawn
  // in grey, not in a shade of the window's red.
  void fontsAreArialBoldInPixels() {
    QVERIFY(ShowCalculator());
    const std::pair<const char*, int> sizes[] = {
        {"TForm1", 13}, {"Label1", 12}, {"Label2", 12},  {"Label3", 12},
        {"Label4", 12}, {"Label5", 16}, {"URLabel", 12}, {"Edit1", 12},
        {"Edit2", 12},  {"Edit3", 12},  {"Edit4", 12},
    };
    for (const auto& [name, pixels] : sizes) {
      const QWidget* control =
          name == QStringLiteral("TForm1") ? form_.get() : form_->findChild<QWidget*>(name);
      // family() gives the requested name and not the font found for it, so the check also holds
      // on a machine without Arial.
      QCOMPARE(control->font().family(), QString("Arial"));
      QVERIFY2(control->font().bold(), name);
      QCOMPARE(control->font().pixelSize(), pixels);
    }
    const QImage picture = form_->grab().toImage();
    // A point on the left edge of the box, ten pixels down to stay clear of the corner. In a shade
    // of red the red part would exceed the green one; in grey they are equal.
    const QPoint frame = Box("Edit2")->geometry().topLeft() + QPoint(0, 10);
    QCOMPARE(picture.pixelColor(frame).red(), picture.pixelColor(frame).green());
  }

  void menuHasItsCommandsInOrder() {
    MakeCalculator();
    QStringList captions;
    for (const QAction* action : Menu()->actions()) captions << action->text();
    // The ampersands mark the shortcut letters and are part of the compared captions.
    QCOMPARE(captions,
             (QStringList{"Stay-on-Top", "Calendar", "About Quillo", "View Readme.txt",
                          "Amount from Total…", "Copy Ta&x", "Copy T&otal", "Ta&pe", "&Rates"}));
    QVERIFY(Action("StayonTop1")->isCheckable());
    QVERIFY(!Action("StayonTop1")->isChecked());
  }

  void menuOpensAtThePointerOverEveryPart_data() {
    QTest::addColumn<QString>("part");
    for (const char* part :
         {"Label1", "Label5", "URLabel", "Bevel1", "Edit1", "Edit2", "Edit3", "Edit4", ""}) {
      // The background has an empty part name, which PointOver() turns into a point of the bare
      // window, so its row needs a name of its own.
      QTest::newRow(*part ? part : "window background") << part;
    }
  }
  void menuOpensAtThePointerOverEveryPart() {
    QFETCH(QString, part);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    QTest::keyClicks(Box("Edit1"), "100");

    QVERIFY(RightPressOver(part));
    QCOMPARE(QApplication::activePopupWidget(), Menu());
    // The menu's top left corner lies exactly at the pointer, in screen coordinates.
    QCOMPARE(Menu()->pos(), form_->mapToGlobal(PointOver(part)));
    // Closed before the release, so letting the button go cannot choose an entry under the
    // pointer.
    Menu()->close();
    ReleaseRightButton(part);

    // The press moved no focus: leaving the Amount box would have recalculated.
    QTRY_COMPARE(QApplication::focusWidget(), Box("Edit1"));
    QCOMPARE(Text("Edit3"), QString("$0.00"));
  }

  void menuOpensFromTheKeyboardBelowTheFocusedBox_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    for (const char* key : {"Menu", "Shift+F10"}) {
      for (const char* box : {"Edit1", "Edit2", "Edit4"}) {
        QTest::addRow("%s in %s", key, box) << key << box;
      }
    }
  }
  void menuOpensFromTheKeyboardBelowTheFocusedBox() {
    QFETCH(QString, key);
    QFETCH(QString, box);
    WriteProfile("[SalesTax]\nRate=8.25\n");
    QVERIFY(ShowCalculator());
    QTest::keyClicks(Box("Edit1"), "100");
    Box(box)->setFocus(Qt::OtherFocusReason);
    // Read after the focus has moved: going from Amount to Edit2 or Edit4 has calculated by then,
    // while in the Edit1 rows the typed 100 is still pending.
    const QString tax = Text("Edit3");

    PressMenuKey(Box(box), key);
    QTRY_COMPARE(QApplication::activePopupWidget(), Menu());
    // The lower left corner of the box, since a menu opened by key has no pointer position to go
    // by.
    QCOMPARE(Menu()->pos(), Box(box)->mapToGlobal(QPoint(0, Box(box)->height())));
    // Escape leaves without a choice, so the checkable first entry must still be unchecked
    // afterwards.
    QTest::keyClick(Menu(), Qt::Key_Escape);

    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), Box(box));
    QCOMPARE(Text("Edit3"), tax);  // leaving Amount for the menu is no move to another box
    QVERIFY(!Action("StayonTop1")->isChecked());
    QVERIFY(answerer_->boxes.isEmpty());
  }

  void keyboardMenuRunsTheChosenCommand() {
    QVERIFY(ShowCalculator());
    PressMenuKey(Box("Edit1"), "Menu");
    QTRY_COMPARE(QApplication::activePopupWidget(), Menu());
    // The menu opens with no entry highlighted: the first Down reaches Stay-on-Top and the second
    // reaches Calendar.
    QTest::keyClick(Menu(), Qt::Key_Down);
    QTest::keyClick(Menu(), Qt::Key_Down);
    QTest::keyClick(Menu(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(calendar_.isVisible());
    QVERIFY(!Action("StayonTop1")->isChecked());
    calendar_.hide();

    // The calendar had become the active window, so the calculator must be active again before it
    // can take the next key.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    PressMenuKey(Box("Edit1"), "Shift+F10");
    QTRY_COMPARE(QApplication::activePopupWidget(), Menu());
    QTest::keyClick(Menu(), Qt::Key_Down);
    // One Down selects the first entry, and the keypad's Enter has to run it just as Return does.
    QTest::keyClick(Menu(), Qt::Key_Enter);
    QTRY_VERIFY(Action("StayonTop1")->isChecked());
    QVERIFY(IsTopMost(*form_));
  }

  // Near misses of Shift+F10: the key without its modifier, with one modifier too many, and a
  // neighbouring key.
  void otherKeysOpenNoMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Shift+F10")
        << int(Qt::Key_F10) << int(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("Shift+F9") << int(Qt::Key_F9) << int(Qt::ShiftModifier);
  }
  void otherKeysOpenNoMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(ShowCalculator());
    QTest::keyClick(Box("Edit1"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A menu might open only once the event loop runs, so the test gives it a moment before
    // concluding that none came.
    QTest::qWait(20);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
  }

  void stayOnTopChangesOnlyTheStacking() {
    QVERIFY(ShowCalculator());
    const QRect geometry = form_->geometry();
    // Changing the flags through QWidget hides the window and can give it a new native one, seen
    // as a flicker or a jump. An unchanged id and geometry rule that out.
    const WId window = form_->winId();

    Action("StayonTop1")->trigger();
    QVERIFY(Action("StayonTop1")->isChecked());
    QVERIFY(IsTopMost(*form_));
    QCOMPARE(form_->geometry(), geometry);
    QCOMPARE(form_->winId(), window);

    Action("StayonTop1")->trigger();
    QVERIFY(!Action("StayonTop1")->isChecked());
    QVERIFY(!IsTopMost(*form_));
    QCOMPARE(form_->geometry(), geometry);
    QCOMPARE(form_->winId(), window);
  }

  void aboutLiftsTheTopMostStateWhileShown_data() {
    QTest::addColumn<bool>("stayOnTop");
    QTest::newRow("Stay-on-Top checked") << true;
    QTest::newRow("Stay-on-Top unchecked") << false;
  }
  // A top-most calculator could cover the About box, so the flag is lifted while exec() runs and
  // then put back to its earlier value, not simply switched on.
  void aboutLiftsTheTopMostStateWhileShown() {
    QFETCH(bool, stayOnTop);
    QVERIFY(ShowCalculator());
    if (stayOnTop) Action("StayonTop1")->trigger();

    Action("About1")->trigger();

    // Also proves that the flag checked next was set by this run.
    QCOMPARE(about_.shown, 1);
    QVERIFY(!about_.topMostWhileShown);
    QCOMPARE(IsTopMost(*form_), stayOnTop);
    QCOMPARE(Action("StayonTop1")->isChecked(), stayOnTop);
  }

  // A box closed while minimised would otherwise open minimised again.
  void aboutOpensNormallyAfterClosingMinimised() {
    QVERIFY(ShowCalculator());
    // Leaves the box, still hidden, in the state it would have after being closed while minimised.
    about_.setWindowState(Qt::WindowMinimized);
    Action("About1")->trigger();
    QCOMPARE(about_.shown, 1);
    QVERIFY(!about_.minimisedWhenShown);
  }

  // Whatever state the calendar window is in, the command brings it back
  // in front, active.
  void calendarCommandBringsTheCalendarBack_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("behind the calculator") << "behind";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("maximised, behind") << "maximised";
  }
  void calendarCommandBringsTheCalendarBack() {
    QFETCH(QString, state);
    QVERIFY(ShowCalculator());
    // The hidden row needs no preparation. The others open the calendar in the wanted state and
    // then bring the calculator back in front of it.
    if (state != "hidden") {
      calendar_.show();
      if (state == "minimised") calendar_.showMinimized();
      if (state == "maximised") calendar_.showMaximized();
      form_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    Action("Calendar1")->trigger();
    QVERIFY(calendar_.isVisible());
    QVERIFY(!calendar_.isMinimized());
    // Only the minimised state is undone; a maximised calendar comes back maximised.
    QCOMPARE(calendar_.isMaximized(), state == "maximised");
    QVERIFY(QTest::qWaitForWindowActive(&calendar_));
    // The calendar widget is shared by all tests of the class, so its state is cleared for the
    // next row.
    calendar_.setWindowState(Qt::WindowNoState);
    calendar_.hide();
  }

  void readmeCommand_data() {
    QTest::addColumn<QString>("present");
    QTest::newRow("file present") << "file";
    QTest::newRow("absent") << "";
    QTest::newRow("only a folder of that name") << "folder";
  }
  void readmeCommand() {
    QFETCH(QString, present);
    const QString readme = programFolder_ + "README.TXT";
    if (present == "file") {
      QFile file(readme);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder called README.TXT must be treated like a missing file, so a mere test for existence
    // would not do.
    if (present == "folder") QVERIFY(QDir().mkpath(readme));
    QVERIFY(ShowCalculator());

    Action("ViewReadmetxt1")->trigger();

    if (present == "file") {
      // QCOMPARE needs both sides to be of the same type, and the vector counts in std::size_t.
      QCOMPARE(launches_.size(), std::size_t{1});
      // The full path is passed as one parameter, so it arrives whole even if the folder's name
      // contains spaces.
      QCOMPARE(launches_.front().parameters, QStringList{readme});
      QCOMPARE(beeps_, 0);
      QVERIFY(answerer_->boxes.isEmpty());
    } else {
      QVERIFY(launches_.empty());
      QCOMPARE(beeps_, 1);
      QCOMPARE(answerer_->boxes.size(), 1);
      // The beep sounds before the box opens, not after it is answered.
      QCOMPARE(answerer_->boxes.first().beepsBefore, 1);
      QCOMPARE(answerer_->boxes.first().text,
               QString("The README.TXT file was not found in the program directory."));
      QCOMPARE(answerer_->boxes.first().buttons, QStringList{"&OK"});
    }
  }

 private:
  // Replaces the whole profile. A failing QVERIFY here marks the test as failed but returns only
  // from this helper, so the calling test runs on.
  void WriteProfile(const QByteArray& text) {
    QFile file(profilePath_);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  // Gives an empty array when the file cannot be opened, which then fails the caller's comparison.
  QByteArray ReadProfile() const {
    QFile file(profilePath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Builds the window without showing it, from the profile path and settings as they are at this
  // moment. Anything a test wants to change must be set before this call.
  void MakeCalculator() {
    auto launch = [this](const QString& file, const QStringList& parameters, const QString& folder,
                         quillo::ShowMode) {
      launches_.push_back({file, parameters, folder});
      // The lowest value above the failure range, so the window takes the launch as successful
      // although nothing was started.
      return quillo::kLaunchFailedMax + 1;
    };
    form_ =
        std::make_unique<TForm1>(TForm1Services{settings_, profilePath_, programFolder_, launch});
    // The form is handed plain pointers. Both windows belong to the test object and have to
    // outlive the form, which cleanup() sees to.
    form_->SetCompanionWindows(&about_, &calendar_);
  }

  // Returns a result instead of checking inside, so that QVERIFY in the test itself can end it.
  // Success means that the window is active and Amount has the focus, which the typing in the
  // tests relies on.
  [[nodiscard]] bool ShowCalculator() {
    MakeCalculator();
    form_->show();
    return QTest::qWaitForWindowActive(form_.get()) && QApplication::focusWidget() == Box("Edit1");
  }

  // Gives null for an unknown name or a control that is no line edit, and the callers use the
  // result without checking it.
  QLineEdit* Box(const QString& name) const { return form_->findChild<QLineEdit*>(name); }
  // Looks for a label first and otherwise expects a line edit, so one call reads captions and
  // boxes alike.
  QString Text(const QString& name) const {
    if (auto* label = form_->findChild<QLabel*>(name)) return label->text();
    return Box(name)->text();
  }
  QMenu* Menu() const { return form_->findChild<QMenu*>("PopupMenu1"); }
  QAction* Action(const QString& name) const { return form_->findChild<QAction*>(name); }

  // The middle of the named control, or a point of the bare window.
  QPoint PointOver(const QString& part) const {
    if (part.isEmpty()) return QPoint(2, 2);
    const auto* widget = form_->findChild<QWidget*>(part);
    // mapTo() also gives the right point for a control that lies inside another one.
    return widget->mapTo(form_.get(), widget->rect().center());
  }

  // The press goes to the native window, so Qt itself finds the control under the pointer, as with
  // a real mouse. The button stays down: each successful call needs a ReleaseRightButton() with
  // the same part.
  [[nodiscard]] bool RightPressOver(const QString& part) {
    QTest::mousePress(form_->windowHandle(), Qt::RightButton, {}, PointOver(part));
    return QTest::qWaitFor([this] { return Menu()->isVisible(); });
  }

  // Types text one character at a time, as a keyboard layout or an input
  // method would (QTest::keyClicks takes Latin-1 only).
  static void Type(QLineEdit* box, const QString& text) {
    // Splitting into whole code points keeps a character outside the BMP together, where going
    // through the QString would send its two halves as separate keys.
    for (const char32_t character : text.toUcs4()) {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                          Qt::NoModifier);
    }
  }

  // Replaces the box's text with text through the clipboard, as Ctrl+V does.
  static void Paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::TabFocusReason);
    // Needed where the box already has the focus: setFocus() then does nothing and selects no
    // text.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  // Sends one of the two keys that open the menu; any other name sends nothing.
  static void PressMenuKey(QWidget* box, const QString& key) {
    if (key == "Menu") QTest::keyClick(box, Qt::Key_Menu);
    if (key == "Shift+F10") QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
  }

  void ReleaseRightButton(const QString& part) {
    QTest::mouseRelease(form_->windowHandle(), Qt::RightButton, {}, PointOver(part));
  }

  QString profilePath_;
  QString programFolder_;
  std::vector<Launch> launches_;
  // Declared before the two companion windows, so it would be destroyed after them; cleanup()
  // therefore releases it explicitly at the end of each test.
  std::unique_ptr<TForm1> form_;
  FakeAboutBox about_;
  QWidget calendar_;
  quillo::RegionalSettings settings_;  // DollarSettings unless a test changes them
};

QUILLO_GUI_TEST_MAIN(CalculatorWindowTest)

#include "CalculatorWindowTest.moc"
