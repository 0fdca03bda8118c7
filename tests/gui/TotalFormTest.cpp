// The Amount from Total window, opened from the calculator's menu: its
// answers to every change, its messages in the window, Use and the keys.

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "AmountFromTotal.h"
#include "Beep.h"
#include "CompiledLocale.h"
#include "DollarSettings.h"
#include "Errors.h"
#include "GuiTest.h"
#include "QuilloApplication.h"
#include "RegionalSettings.h"
#include "TResultBox.h"
#include "Totalform.h"
#include "Unit1.h"
#include "VisualOrder.h"

namespace {

using quillo::DollarSettings;
using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TResultBox;
using quillo::TTotalForm;

// The message the core gives for a negative rate, as the window shows it.
QString NegativeRateMessage() {
  try {
    quillo::AmountFromTotal("1", "-1", DollarSettings());
  } catch (const quillo::ENegativeRate& error) {
    return QString::fromStdString(error.Message()) + '.';
  }
  return "(no error)";
}

}  // namespace

class TotalFormTest : public GuiTest {
  Q_OBJECT

 private slots:
  void init() {
    StartFixture();
    MakeCalculator(DollarSettings());
  }

  void cleanup() {
    form_.reset();
    EndFixture();
  }

  void madeOnFirstUseInFrontOfTheCalculator() {
    QVERIFY(form_->findChild<TTotalForm*>() == nullptr);
    QVERIFY(Open());
    TTotalForm* window = form_->findChild<TTotalForm*>();
    QCOMPARE(window->windowTitle(), QString("Quillo:  Amount from Total"));
    QCOMPARE(window->windowType(), Qt::Dialog);
    QVERIFY(!window->isModal());
    // Transient for the calculator, so in front of it even when it is top-most.
    QCOMPARE(window->windowHandle()->transientParent(), form_->windowHandle());
    Action("StayonTop1")->trigger();
    QVERIFY(window->isVisible());

    QTest::keyClick(Box("TotalBox"), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(Open());
    QCOMPARE(form_->findChildren<TTotalForm*>().size(), 1);
  }

  // It opens below the calculator, not over the boxes it works with.
  void opensBelowTheCalculator() {
    QVERIFY(Open());
    QCOMPARE(Window()->frameGeometry().left(), form_->frameGeometry().left());
    QVERIFY(Window()->frameGeometry().top() > form_->frameGeometry().bottom());
  }

  // Answers too wide for their boxes are fitted, as in the calculator's
  // result boxes (smaller, or shortened around an ellipsis), never cut.
  void wideAnswersAreFittedNotCut() {
    QVERIFY(Open());
    TypeInto("RateBox", "8.25");
    TypeInto("TotalBox", "-133641974092.50");
    const QFont designed = Box("TotalBox")->font();
    for (const auto& [name, text] : {std::pair{"AmountBox", "-123456789000.06"},
                                     std::pair{"TaxBox", "($10,185,185,092.50)"}}) {
      auto* box = qobject_cast<TResultBox*>(Box(name));
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), QString(text));
      QVERIFY(QFontMetrics(designed).horizontalAdvance(box->text()) > box->width());
      QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->ShownText()) < box->width());
    }
  }

  // The calculator's looks: red, white bold labels, its box sizes and colours.
  void looksLikeTheCalculator() {
    QVERIFY(Open());
    QCOMPARE(Window()->grab().toImage().pixelColor(2, 2), QColor(255, 0, 0));
    for (const char* name : {"TotalLabel", "RateLabel", "AmountLabel", "TaxLabel", "MessageLine"}) {
      const auto* label = Window()->findChild<QLabel*>(name);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
      QVERIFY(label->font().bold());
      QCOMPARE(label->font().pixelSize(), 12);
    }
    const struct {
      const char* box;
      const char* twin;  // the calculator's box of the same kind
    } boxes[] = {
        {"TotalBox", "Edit1"}, {"RateBox", "Edit2"}, {"AmountBox", "Edit4"}, {"TaxBox", "Edit3"}};
    for (const auto& [box, twin] : boxes) {
      QCOMPARE(Box(box)->size(), Calculator(twin)->size());
      QCOMPARE(Box(box)->palette().color(QPalette::Base),
               Calculator(twin)->palette().color(QPalette::Base));
      QCOMPARE(Box(box)->font(), Calculator(twin)->font());
      QCOMPARE(Box(box)->isReadOnly(), Calculator(twin)->isReadOnly());
    }
  }

  // Where the decimal separator is a comma the window opens on "0,00",
  // which reads as zero: no error, an exact answer.
  void opensOnTheRegionalZero_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tax");
    QTest::newRow("de_DE") << "de_DE"
                           << "0,00 \u20AC";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "0,00 \u20AC";
    QTest::newRow("es_ES") << "es_ES"
                           << "0,00 \u20AC";
  }
  void opensOnTheRegionalZero() {
    QFETCH(QString, locale);
    QFETCH(QString, tax);
    const auto settings = CompiledLocaleSettings(locale.toStdString());
    if (!settings) QSKIP("localedef or the locale's source is missing");
    MakeCalculator(*settings);
    QVERIFY(Open());
    QCOMPARE(Box("TotalBox")->text(), QString("0,00"));
    QCOMPARE(Box("RateBox")->text(), QString("8,25"));
    QCOMPARE(Line(), QString());
    QCOMPARE(Box("AmountBox")->text(), QString("0,00"));
    QCOMPARE(Box("TaxBox")->text(), tax);
    QVERIFY(Button("UseButton")->isEnabled());
  }

  // Money texts and amounts in the message line show as they do alone and
  // leave the sentence's order alone, in right-to-left regions too; a
  // currency sign stays joined to its number.
  void messageLineKeepsTheSentencesOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("total");
    QTest::newRow("ar_EG") << "ar_EG"
                           << "-133641974105.896";
    QTest::newRow("he_IL") << "he_IL"
                           << "108.26";
  }
  void messageLineKeepsTheSentencesOrder() {
    QFETCH(QString, locale);
    QFETCH(QString, total);
    const auto settings = CompiledLocaleSettings(locale.toStdString());
    if (!settings) QSKIP("localedef or the locale's source is missing");
    MakeCalculator(*settings);
    QVERIFY(Open());
    TypeInto("TotalBox", total);
    const quillo::AmountFromTotalAnswer answer =
        quillo::AmountFromTotal(total.toStdString(), "8.25", *settings);
    QVERIFY(!answer.exact && answer.below && answer.above);
    const QFont font = Window()->findChild<QLabel*>("MessageLine")->font();
    const auto shown = [&font](const std::string& text) {
      return VisualOrder(QString::fromStdString(text).replace(' ', QChar(0x00A0)), font);
    };
    // The sentences as the window makes them, before they are wrapped.
    const QStringList sentences =
        Box("TotalBox")->accessibleDescription().split(QChar::LineSeparator);
    QCOMPARE(sentences.size(), 3);
    QCOMPARE(VisualOrder(sentences[0], font), "No amount gives " + shown(answer.total) + ".");
    QCOMPARE(VisualOrder(sentences[1], font),
             shown(answer.below->amount) + " gives " + shown(answer.below->total));
    QCOMPARE(VisualOrder(sentences[2], font),
             shown(answer.above->amount) + " gives " + shown(answer.above->total));
  }

  void answersEveryChange_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("line");
    const auto row = [](const char* name, const char* total, const char* rate, const char* amount,
                        const char* tax, const QString& line) {
      QTest::newRow(name) << total << rate << amount << tax << line;
    };
    row("exact", "108.25", "8.25", "100.00", "$8.25", "");
    row("no exact amount", "108.26", "8.25", "", "",
        "No amount gives $108.26. 100.00 gives $108.25 100.01 gives $108.27");
    row("zero", "0", "8.25", "0.00", "$0.00", "");
    row("refund", "-108.25", "8.25", "-100.00", "($8.25)", "");
    row("rate zero", "108.25", "0", "108.25", "$0.00", "");
    row("total no number", "1,000", "8.25", "", "", "'1,000' is not a valid floating point value.");
    row("rate emptied", "108.25", "", "", "", "'' is not a valid floating point value.");
    row("negative rate", "108.25", "-1", "", "", NegativeRateMessage());
  }
  void answersEveryChange() {
    QFETCH(QString, total);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, tax);
    QFETCH(QString, line);
    QVERIFY(Open());
    // An exact answer first, so that the row's texts replace it.
    TypeInto("TotalBox", "108.25");
    QCOMPARE(Box("AmountBox")->text(), QString("100.00"));

    TypeInto("RateBox", rate);
    TypeInto("TotalBox", total);

    QCOMPARE(Box("AmountBox")->text(), amount);
    QCOMPARE(Box("TaxBox")->text(), tax);
    QCOMPARE(Line().replace(QChar::LineSeparator, ' '), line);
    QCOMPARE(Button("UseButton")->isEnabled(), !amount.isEmpty());
    QVERIFY(answerer_->boxes.isEmpty());
    QCOMPARE(beeps_, 0);
    QVERIFY(Window()->isVisible());
  }

  // A paste longer than Qt's usual limit is taken whole: cut short, this one
  // would read as 1.
  void longPasteIsTakenWhole() {
    QVERIFY(Open());
    Box("TotalBox")->setText("1" + QString(40'000, ' ') + "x");
    QCOMPARE(Box("TotalBox")->text().size(), 40'002);
    QVERIFY(Line().endsWith(" is not a valid floating point value."));
    QVERIFY(!Button("UseButton")->isEnabled());
  }

  // As in the calculator: past 150 000 characters a paste is refused whole
  // with a beep (a longer text costs seconds at every keystroke).
  void overlongPasteIsRefusedWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Total") << "TotalBox";
    QTest::newRow("Tax Rate") << "RateBox";
  }
  void overlongPasteIsRefusedWhole() {
    QFETCH(QString, box);
    QVERIFY(Open());
    QLineEdit* entry = Box(qPrintable(box));
    TypeInto(qPrintable(box), "7");
    QGuiApplication::clipboard()->setText(QString(150'001, '1'));
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text(), QString("7"));
    QCOMPARE(beeps_, 1);

    QGuiApplication::clipboard()->setText(QString(150'000, '1'));
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text().size(), 150'000);
    QCOMPARE(beeps_, 1);
  }

  // An Alt combination is an access key or nothing: it types no letter into
  // any entry box of either window, also when its button is disabled.
  void altCombinationsTypeNothing() {
    QVERIFY(Open());
    TypeInto("TotalBox", "108.26");
    QVERIFY(!Button("UseButton")->isEnabled());
    const QList<QLineEdit*> boxes = {Box("TotalBox"), Box("RateBox"), Calculator("Edit1"),
                                     Calculator("Edit2")};
    for (QLineEdit* box : boxes) {
      const QString before = box->text();
      box->setFocus(Qt::TabFocusReason);
      box->end(false);
      for (const Qt::Key key : {Qt::Key_U, Qt::Key_Z, Qt::Key_5}) {
        QTest::keyClick(box, key, Qt::AltModifier);
      }
      QTest::keyClick(box, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
      QCOMPARE(box->text(), before);
    }
    QVERIFY(Window()->isVisible());
    QVERIFY(answerer_->boxes.isEmpty());
  }

  void rateComesFromTheCalculatorEachTimeItOpens() {
    QVERIFY(Open());
    QCOMPARE(Box("RateBox")->text(), QString("8.25"));
    QCOMPARE(QApplication::focusWidget(), Box("TotalBox"));
    QCOMPARE(Box("TotalBox")->selectedText(), Box("TotalBox")->text());
    TypeInto("RateBox", "5");
    TypeInto("TotalBox", "105");
    QTest::keyClick(Box("TotalBox"), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!Window()->isVisible());

    Calculator("Edit2")->setText("6");
    QVERIFY(Open());
    QCOMPARE(Box("RateBox")->text(), QString("6"));
    QCOMPARE(Box("TotalBox")->text(), QString("105"));
    QCOMPARE(Box("AmountBox")->text(), QString("99.05"));
    QCOMPARE(QApplication::focusWidget(), Box("TotalBox"));
  }

  void useFillsTheCalculatorOnlyWithAnExactAmount() {
    QVERIFY(Open());
    TypeInto("TotalBox", "108.26");
    // Each neighbour on a line of its own.
    QCOMPARE(
        Line(),
        QString("No amount gives $108.26.\u2028100.00 gives $108.25\u2028100.01 gives $108.27"));
    QTest::keyClick(Box("TotalBox"), Qt::Key_U, Qt::AltModifier);
    QTest::qWait(200);  // a button's shortcut clicks it after 100 ms
    QVERIFY(Window()->isVisible());
    QCOMPARE(Calculator("Edit1")->text(), QString("0.00"));

    TypeInto("TotalBox", "108.25");
    QTest::keyClick(Box("TotalBox"), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(!Window()->isVisible());
    QCOMPARE(Calculator("Edit1")->text(), QString("100.00"));
    QCOMPARE(Calculator("Edit3")->text(), QString("$8.25"));
    QCOMPARE(Calculator("Edit4")->text(), QString("$108.25"));
    QVERIFY(answerer_->boxes.isEmpty());
  }

  // Use carries the rate the amount was found for: the calculator then
  // shows the very total typed, whatever its own rate was.
  void useCarriesTheRateToo() {
    QVERIFY(Open());
    TypeInto("RateBox", "19");
    TypeInto("TotalBox", "119");
    QTest::keyClick(Box("TotalBox"), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(!Window()->isVisible());
    QCOMPARE(Calculator("Edit1")->text(), QString("100.00"));
    QCOMPARE(Calculator("Edit2")->text(), QString("19"));
    QCOMPARE(Calculator("Edit3")->text(), QString("$19.00"));
    QCOMPARE(Calculator("Edit4")->text(), QString("$119.00"));
    QVERIFY(answerer_->boxes.isEmpty());
  }

  // The amount Use puts into the calculator shows its start there, sign
  // and all, wherever the calculator's focus is when it comes back.
  void useShowsTheStartOfALongAmount() {
    for (const char* focused : {"Edit1", "Edit2"}) {
      Calculator(focused)->setFocus();
      QVERIFY(Open());
      TypeInto("RateBox", "8.25");
      TypeInto("TotalBox", "-133641974105.90");
      QTest::keyClick(Box("TotalBox"), Qt::Key_U, Qt::AltModifier);
      QTRY_VERIFY(!Window()->isVisible());
      QCOMPARE(Calculator("Edit1")->text(), QString("-123456789012.43"));
      QCOMPARE(Calculator("Edit1")->cursorPosition(), 0);
    }
  }

  void enterMovesBetweenTheEntriesAndTabReachesTheButtons() {
    QVERIFY(Open());
    QTest::keyClick(Box("TotalBox"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), Box("RateBox"));
    QTest::keyClick(Box("RateBox"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), Box("TotalBox"));
    QVERIFY(Window()->isVisible());
    QCOMPARE(beeps_, 0);

    for (const char* next : {"RateBox", "UseButton", "CloseButton", "TotalBox"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
    QTest::keyClick(Box("TotalBox"), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!Window()->isVisible());
  }

  // The window ends below its boxes while the amount is exact. A message
  // line grows it to show the text whole, eighteen decimals on many lines,
  // and it shrinks back for a shorter text and an exact amount.
  void messageLineGrowsTheWindowAsItsTextNeeds() {
    quillo::RegionalSettings settings = DollarSettings();
    settings.iCurrDigits = 18;
    MakeCalculator(settings);
    QVERIFY(Open());
    const int exact = Window()->height();
    // No more below the boxes than twice the margin above them.
    QVERIFY(exact <= Box("TaxBox")->geometry().bottom() + 1 + 2 * Box("TotalBox")->y());
    auto* line = Window()->findChild<QLabel*>("MessageLine");

    TypeInto("TotalBox", "x");
    const int error = Window()->height();
    QVERIFY(error > exact);
    TypeInto("TotalBox", "0.123456789012345678");
    QVERIFY(!Button("UseButton")->isEnabled());
    QVERIFY(Window()->height() > error);
    QCOMPARE(line->height(), line->heightForWidth(line->width()));
    QVERIFY(line->geometry().bottom() < Window()->height());

    TypeInto("TotalBox", "x");
    QCOMPARE(Window()->height(), error);
    TypeInto("TotalBox", "0");
    QCOMPARE(Window()->height(), exact);
  }

 private:
  // A shown calculator with the rate 8.25.
  void MakeCalculator(const quillo::RegionalSettings& settings) {
    form_ = std::make_unique<TForm1>(
        TForm1Services{settings, folder_->filePath("QUILLO.INI"), folder_->path() + "/", {}});
    form_->SetCompanionWindows(&about_, &calendar_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Calculator("Edit2")->setText("8" + QString::fromStdString(settings.sDecimal) + "25");
  }

  // Opens the window from the calculator's menu.
  [[nodiscard]] bool Open() {
    Action("AmountfromTotal1")->trigger();
    // A transient window counts as active with its parent: wait for the focus.
    return Window() != nullptr &&
           QTest::qWaitFor([this] { return QApplication::focusWidget() == Box("TotalBox"); });
  }

  void TypeInto(const char* box, const QString& text) {
    Box(box)->setFocus(Qt::TabFocusReason);
    Box(box)->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(Box(box), Qt::Key_Backspace);
    } else {
      QTest::keyClicks(Box(box), text);
    }
  }

  // The message line's text; the isolates round its money texts are left out
  // (messageLineKeepsTheSentencesOrder checks what they do).
  QString Line() const {
    return Window()
        ->findChild<QLabel*>("MessageLine")
        ->text()
        .remove(QChar(0x2068))
        .remove(QChar(0x2069));
  }
  TTotalForm* Window() const { return form_->findChild<TTotalForm*>(); }
  QLineEdit* Box(const char* name) const { return Window()->findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) const { return Window()->findChild<QPushButton*>(name); }
  QLineEdit* Calculator(const char* name) const { return form_->findChild<QLineEdit*>(name); }
  QAction* Action(const char* name) const { return form_->findChild<QAction*>(name); }

  std::unique_ptr<TForm1> form_;
  QDialog about_;
  QWidget calendar_;
};

QUILLO_GUI_TEST_MAIN(TotalFormTest)

#include "TotalFormTest.moc"
