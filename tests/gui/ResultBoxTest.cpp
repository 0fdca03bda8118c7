// Results wider than their box: the fitting of a text into a width, and the
// Tax and Total boxes of the calculator window with long results under
// Hebrew and Arabic money formats.

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "CompiledLocale.h"
#include "GuiTest.h"
#include "QuilloApplication.h"
#include "RegionalSettings.h"
#include "TResultBox.h"
#include "TextFit.h"
#include "Unit1.h"
#include "VisualOrder.h"

namespace {

using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TResultBox;
namespace textfit = quillo::textfit;

// he_IL's money format: "₪ 1,060.00", "₪ 10.00-".
quillo::RegionalSettings HebrewSettings() {
  quillo::RegionalSettings settings;
  settings.sCurrency = "\u20AA";
  settings.iCurrency = 2;
  settings.iNegCurr = 10;
  return settings;
}

// ar_EG's: a right-to-left currency string and three decimals.
quillo::RegionalSettings ArabicSettings() {
  quillo::RegionalSettings settings = HebrewSettings();
  settings.sCurrency = "\u062C.\u0645.";
  settings.iCurrDigits = 3;
  return settings;
}

QString Accessible(QWidget* widget, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(widget)->text(text);
}

}  // namespace

Q_DECLARE_METATYPE(quillo::RegionalSettings)

class ResultBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Widths of a fake font: each character is as wide as the pixel size;
  // a combining mark has no width.
  void fitText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("shown");
    const QString middle =
        QString(textfit::kLeftToRightMark) + textfit::kEllipsis + textfit::kLeftToRightMark;
    QTest::newRow("fits as designed") << "$1.00" << 100 << 12 << "$1.00";
    QTest::newRow("just fits as designed") << "$1.00" << 60 << 12 << "$1.00";
    QTest::newRow("fits one size smaller") << "$10.00" << 66 << 11 << "$10.00";
    QTest::newRow("fits at the floor") << "$100.00" << 63 << 9 << "$100.00";
    // Room 63 at 9 pixels: 9 for the ellipsis (its marks have no width),
    // 27 for the end and 27 for the start, 3 characters each.
    QTest::newRow("shortened in the middle") << "($1,000.00)" << 63 << 9 << "($1" + middle + "00)";
    QTest::newRow("a mark stays with its letter")
        << QString("A\u0301BCDEFGHIJ\u0301") << 36 << 9 << QString("A\u0301B") + middle + "J\u0301";
    QTest::newRow("no room for a character") << "($1,000.00)" << 8 << 9 << middle;
  }
  void fitText() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(int, size);
    QFETCH(QString, shown);
    const textfit::WidthAtSize width = [](int pixelSize, const QString& part) {
      int characters = 0;
      for (const QChar c : part) {
        if (c.category() != QChar::Mark_NonSpacing && c != textfit::kLeftToRightMark) ++characters;
      }
      return characters * pixelSize;
    };
    QCOMPARE(textfit::FitText(text, room, 12, 9, width), (textfit::Fitted{size, shown}));
  }

  // Shortened, a result shows the two ends of the whole as it would show
  // them, left and right, in either direction: the sign beside the digits
  // it belongs to, the currency at its own end.
  void shortenedResultKeepsBothEndsInPlace_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("amount");
    QTest::newRow("ar_EG") << "ar_EG"
                           << "-123456789012";
    QTest::newRow("he_IL") << "he_IL"
                           << "-123456789012";
    QTest::newRow("en_US") << "en_US"
                           << "-123456789012345";
  }
  void shortenedResultKeepsBothEndsInPlace() {
    QFETCH(QString, locale);
    QFETCH(QString, amount);
    const auto settings = CompiledLocaleSettings(locale.toStdString());
    if (!settings) QSKIP("localedef or the locale's source is missing");
    ShowCalculator(*settings);
    Enter(amount, "8" + QString::fromStdString(settings->sDecimal) + "25");
    for (const char* name : {"Edit3", "Edit4"}) {
      TResultBox* box = Box(name);
      QVERIFY2(box->ShownText() != box->text(), qPrintable(box->text()));
      const QString whole = VisualOrder(box->text(), box->font());
      const QString shown = VisualOrder(box->ShownText(), box->font());
      const qsizetype ellipsis = shown.indexOf(textfit::kEllipsis);
      QVERIFY2(ellipsis > 0 && ellipsis < shown.size() - 1, qPrintable(shown));
      QVERIFY2(whole.startsWith(shown.left(ellipsis)) && whole.endsWith(shown.mid(ellipsis + 1)),
               qPrintable(shown + " of " + whole));
    }
  }

  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() {
    form_.reset();
    folder_.reset();
  }

  // A result that fits is drawn exactly as by a plain entry box with the
  // same looks.
  void fittingResultLooksAsInAnEntryBox() {
    ShowCalculator(quillo::RegionalSettings{});
    Enter("8888.88", "8.88");
    TResultBox* total = Box("Edit4");
    QCOMPARE(total->text(), QString("9,678.22"));
    QCOMPARE(total->ShownText(), total->text());
    QCOMPARE(total->font().pixelSize(), 12);
    QCOMPARE(Accessible(total, QAccessible::Description), QString());
    QCOMPARE(total->toolTip(), QString());

    QLineEdit plain(form_.get());
    plain.setGeometry(total->geometry());
    plain.setPalette(total->palette());
    plain.setFont(total->font());
    plain.setFocusPolicy(total->focusPolicy());
    plain.setReadOnly(true);
    plain.setText(total->text());
    plain.setCursorPosition(0);
    QCOMPARE(total->grab().toImage(), plain.grab().toImage());
  }

  void longResultIsShownSmallerOrShortenedButNeverCut_data() {
    QTest::addColumn<quillo::RegionalSettings>("settings");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("he_IL, 16 characters") << HebrewSettings() << "-12345678" << 11 << false;
    QTest::newRow("he_IL, 19 characters") << HebrewSettings() << "-1234567890" << 9 << false;
    QTest::newRow("he_IL, 21 characters") << HebrewSettings() << "-123456789012" << 9 << true;
    QTest::newRow("ar_EG, 23 characters") << ArabicSettings() << "-1234567890" << 9 << true;
  }
  void longResultIsShownSmallerOrShortenedButNeverCut() {
    QFETCH(quillo::RegionalSettings, settings);
    QFETCH(QString, amount);
    QFETCH(int, size);
    QFETCH(bool, shortened);
    ShowCalculator(settings);
    Enter(amount, "8.25");
    TResultBox* total = Box("Edit4");
    const QString whole = total->text();
    const QString shown = total->ShownText();
    const QString currency = QString::fromStdString(settings.sCurrency);
    QVERIFY2(whole.startsWith(currency + " ") && whole.endsWith("-"), qPrintable(whole));

    QCOMPARE(total->font().pixelSize(), size);
    const QRect room = total->contentsRect().adjusted(2, 1, -2, -1);
    QVERIFY2(total->fontMetrics().horizontalAdvance(shown) <= room.width(), qPrintable(shown));
    if (!shortened) {
      QCOMPARE(shown, whole);
      return;
    }
    // The sign and the currency stay; the digits on both sides of the
    // ellipsis read in their order, left to right.
    QVERIFY2(shown.startsWith(currency + " ") && shown.endsWith("-"), qPrintable(shown));
    const qsizetype ellipsis = shown.indexOf(textfit::kEllipsis);
    QVERIFY(ellipsis > 0);
    QVERIFY(shown[ellipsis - 2].isDigit() && shown[ellipsis + 2].isDigit());
    QVERIFY(VisualX(shown, total->font(), ellipsis - 2) < VisualX(shown, total->font(), ellipsis));
    QVERIFY(VisualX(shown, total->font(), ellipsis) < VisualX(shown, total->font(), ellipsis + 2));

    QCOMPARE(Accessible(total, QAccessible::Description), whole);
    QCOMPARE(Accessible(total, QAccessible::Value), whole);
    QCOMPARE(total->toolTip(), whole);

    // A click selects all of it, which Ctrl+C copies whole.
    QTest::mouseClick(total, Qt::LeftButton, {}, total->rect().center());
    QCOMPARE(total->selectedText(), whole);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
             QGuiApplication::clipboard()->supportsSelection() ? whole : QString());
    QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    // A part of it cannot be selected.
    QTest::keyClick(total, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(total->selectedText(), whole);
    QTest::mouseMove(total, total->rect().topLeft() + QPoint(5, 5));
    QCOMPARE(total->selectedText(), whole);

    // A short result shows as before.
    Enter("1", "8.25");
    QCOMPARE(total->ShownText(), total->text());
    QCOMPARE(total->font().pixelSize(), 12);
    QCOMPARE(Accessible(total, QAccessible::Description), QString());
  }

 private:
  void ShowCalculator(const quillo::RegionalSettings& settings) {
    form_ = std::make_unique<TForm1>(
        TForm1Services{settings, folder_->filePath("QUILLO.INI"), folder_->path() + "/", {}});
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // Types the rate and the amount, then leaves the Amount box.
  void Enter(const QString& amount, const QString& rate) {
    form_->findChild<QLineEdit*>("Edit2")->setText(rate);
    auto* amountBox = form_->findChild<QLineEdit*>("Edit1");
    amountBox->setFocus(Qt::TabFocusReason);
    amountBox->setText(amount);
    QTest::keyClick(amountBox, Qt::Key_Tab);
  }

  TResultBox* Box(const char* name) const { return form_->findChild<TResultBox*>(name); }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<TForm1> form_;
};

QUILLO_GUI_TEST_MAIN(ResultBoxTest)

#include "ResultBoxTest.moc"
