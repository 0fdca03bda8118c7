// The rate book from the calculator's menu: the Rates submenu, the Taxes
// window it opens for an entry of several taxes, and the Rates window that
// edits the entries in the profile.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ModalAnswerer.h"
#include "QuilloApplication.h"
#include "Ratesform.h"
#include "RegionalSettings.h"
#include "Taxesform.h"
#include "Unit1.h"

namespace {

using quillo::QuilloApplication;
using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TRatesForm;
using quillo::TTaxesForm;

quillo::RegionalSettings DollarSettings() {
  quillo::RegionalSettings settings;
  settings.sCurrency = std::string("$");  // not a literal: GCC 12 warns falsely on that
  return settings;
}

constexpr const char* kProfile =
    "[Rates]\n"
    "; kept\n"
    "Texas=8.25\n"
    "Broken=five\n"
    "Quebec=5 GST; 9.975 QST\n"
    "PEI 2012=5 GST; 10 PST on total\n";

}  // namespace

class RateBookWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    WriteProfile(kProfile);
    answerer_ = std::make_unique<ModalAnswerer>();
    form_ = std::make_unique<TForm1>(
        TForm1Services{DollarSettings(), Path(), folder_->path() + "/", {}});
    form_->SetCompanionWindows(&about_, &calendar_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    answerer_.reset();
  }

  // The entries that can be read, by name, above Edit Rates…; the menu is
  // read anew each time it opens.
  void ratesMenuListsTheEntries() {
    QMenu* rates = form_->findChild<QMenu*>("Rates1");
    const QList<QAction*> items = form_->findChild<QMenu*>("PopupMenu1")->actions();
    QCOMPARE(items.last(), rates->menuAction());
    QCOMPARE(RatesMenu(), (QStringList{"Texas", "Quebec", "PEI 2012", "", "&Edit Rates…"}));
    WriteProfile("[Rates]\nR&D=1\n");
    QCOMPARE(RatesMenu(), (QStringList{"R&&D", "", "&Edit Rates…"}));
    WriteProfile("");
    QCOMPARE(RatesMenu(), (QStringList{"&Edit Rates…"}));
  }

  // One tax: its rate goes into Tax Rate and the calculator recalculates.
  void oneTaxEntryPutsItsRate() {
    Calculator("Edit1")->setText("100");
    ChooseEntry("Texas");
    QCOMPARE(Calculator("Edit2")->text(), QString("8.25"));
    QCOMPARE(Calculator("Edit3")->text(), QString("$8.25"));
    QCOMPARE(Calculator("Edit4")->text(), QString("$108.25"));
    QVERIFY(Taxes() == nullptr);
  }

  // Several taxes: the Taxes window with the calculator's amount, a line
  // for each tax, their sum and the total; typing a total finds the amount.
  void taxesWindowWorksBothWays() {
    Calculator("Edit1")->setText("100");
    ChooseEntry("PEI 2012");
    QVERIFY(Taxes() != nullptr && Taxes()->isVisible());
    QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == Box("Edit1"); }));
    QCOMPARE(Taxes()->windowTitle(), QString("Quillo:  Taxes"));
    QCOMPARE(Box("Edit1")->text(), QString("100"));
    QCOMPARE(Shown({"LayerName1", "LayerTax1", "LayerRate1"}),
             (QStringList{"GST", "$5.00", "5 %"}));
    QCOMPARE(LayerLine(1), (QStringList{"PST", "$10.50", "10 % on total"}));
    QCOMPARE(Box("Edit3")->text(), QString("$15.50"));
    QCOMPARE(Box("Edit2")->text(), QString("$115.50"));
    QVERIFY(Taxes()->findChild<QPushButton*>("Button1")->isEnabled());

    Type("Edit2", "114.99");
    QCOMPARE(Box("Edit1")->text(), QString("99.55"));
    QCOMPARE(LayerLine(1), (QStringList{"PST", "$10.46", "10 % on total"}));
    QCOMPARE(Line(), QString());

    Type("Edit2", "115.05");
    QCOMPARE(Box("Edit1")->text(), QString());
    QCOMPARE(Line(), QString("No amount gives $115.05.\u2028"
                             "99.60 gives $115.04\u2028"
                             "99.61 gives $115.06"));
    QVERIFY(!Taxes()->findChild<QPushButton*>("Button1")->isEnabled());
  }

  void taxesWindowReportsTextsThatAreNoNumbers() {
    ChooseEntry("Quebec");
    Type("Edit1", "1,5");
    QCOMPARE(Line(), QString("'1,5' is not a valid floating point value."));
    QCOMPARE(Box("Edit2")->text(), QString());
    QCOMPARE(Box("Edit3")->text(), QString());
    QVERIFY(!Taxes()->findChild<QPushButton*>("Button1")->isEnabled());

    // A long text is quoted by its start and end, as the error box would
    // show it, in either box: the window stays within the screen.
    for (const char* box : {"Edit1", "Edit2"}) {
      Box(box)->setText(QString(100000, 'x'));
      const QString line = Line().replace(QChar::LineSeparator, ' ');
      QVERIFY2(line.contains("x…") && line.endsWith("xx' is not a valid floating point value."),
               box);
      QVERIFY2(Taxes()->height() <= Taxes()->screen()->availableGeometry().height(), box);
    }
  }

  // Use puts the amount found into the calculator, which recalculates.
  void useTakesTheAmountIntoTheCalculator() {
    Calculator("Edit2")->setText("8.25");
    ChooseEntry("Quebec");
    QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == Box("Edit1"); }));
    Type("Edit2", "114.98");
    QCOMPARE(Box("Edit1")->text(), QString("100.00"));
    QTest::keyClick(Box("Edit2"), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(!Taxes()->isVisible());
    QCOMPARE(Calculator("Edit1")->text(), QString("100.00"));
    QCOMPARE(Calculator("Edit4")->text(), QString("$108.25"));
  }

  // Each change is written to the profile at once; the lines of the
  // profile that are no readable entry stay as they were.
  void ratesWindowEditsTheProfile() {
    OpenRates();
    QCOMPARE(ListNames(), (QStringList{"Texas", "Quebec", "PEI 2012"}));
    QVERIFY(Message().contains("Not read from the profile: Broken"));
    QCOMPARE(Rates()->windowTitle(), QString("Quillo:  Rates"));

    List()->setCurrentRow(1);
    QCOMPARE(RatesBox("Edit1")->text(), QString("Quebec"));
    QCOMPARE(RatesBox("Edit2")->text(), QString("5 GST; 9.975 QST"));
    RatesBox("Edit1")->setText("Québec");
    RatesBox("Edit2")->setText("5 TPS; 9.975 TVQ");
    Click("Button1");  // Save
    Click("Button4");  // Up
    List()->setCurrentRow(2);
    Click("Button3");  // Remove
    Click("Button2");  // New
    RatesBox("Edit1")->setText("India");
    RatesBox("Edit2")->setText("9 CGST;9 SGST");
    Click("Button1");
    QCOMPARE(ListNames(), (QStringList{"Québec", "Texas", "India"}));
    QCOMPARE(ReadProfile(),
             QString("[Rates]\n; kept\nBroken=five\nQuébec=5 TPS; 9.975 TVQ\nTexas=8.25\n"
                     "India=9 CGST; 9 SGST\n"));
  }

  void ratesWindowRefusesWhatCannotBeKept() {
    OpenRates();
    const struct {
      const char* name;
      const char* taxes;
      const char* message;
    } cases[] = {
        {"", "5", "A rate needs a name"},
        {"a=b", "5", "A rate needs a name"},
        {"New", "5x",
         "Type each tax as a rate in percent and a name, separated by \";\": "
         "5 GST; 9.975 QST."},
        {"texas", "6", "There is already a rate named texas."},
        {"broken", "6", "There is already a rate named broken."},
    };
    for (const auto& c : cases) {
      Click("Button2");
      RatesBox("Edit1")->setText(c.name);
      RatesBox("Edit2")->setText(c.taxes);
      Click("Button1");
      QVERIFY2(Message().startsWith(c.message), qPrintable(QString(c.name) + ": " + Message()));
    }
    QCOMPARE(ReadProfile(), QString(kProfile));
  }

  // Add This Rate… starts an entry with the calculator's rate, to be named.
  void addThisRateTakesTheCalculatorsRate() {
    Calculator("Edit2")->setText("6.5");
    OpenRates();
    QTest::keyClick(List(), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(RatesBox("Edit2")->text(), QString("6.5"));
    QCOMPARE(QApplication::focusWidget(), RatesBox("Edit1"));
    QTest::keyClicks(RatesBox("Edit1"), "Ohio");
    QTest::keyClick(RatesBox("Edit1"), Qt::Key_Return);
    QCOMPARE(ListNames(), (QStringList{"Texas", "Quebec", "PEI 2012", "Ohio"}));
    QVERIFY(ReadProfile().endsWith("PEI 2012=5 GST; 10 PST on total\nOhio=6.5\n"));
  }

  // A profile that cannot be written keeps the entries shown as they were.
  void ratesWindowSaysWhenTheProfileCannotBeWritten() {
    OpenRates();
    QFile::setPermissions(Path(), QFile::ReadOwner);
    if (QFileInfo(Path()).isWritable() && geteuid() != 0) QSKIP("the file stays writable");
    List()->setCurrentRow(0);
    Click("Button3");
    QCOMPARE(Message().section(QChar::LineSeparator, 0, 0),
             QString("The rates could not be written to the profile."));
    QCOMPARE(ListNames(), (QStringList{"Texas", "Quebec", "PEI 2012"}));
    QCOMPARE(ReadProfile(), QString(kProfile));
  }

  // However many entries of the profile cannot be read, the window that
  // names them stays within the screen; a screen reader still hears them all.
  void ratesWindowNamingManyUnreadableEntriesFitsTheScreen() {
    QByteArray profile = "[Rates]\nTexas=8.25\n";
    for (int i = 0; i < 10000; ++i) profile += "Broken " + QByteArray::number(i) + "=five\n";
    WriteProfile(profile);
    OpenRates();
    QVERIFY(Rates()->height() <= Rates()->screen()->availableGeometry().height());
    QVERIFY(Rates()->findChild<QLabel*>("Label3")->text().contains(QString("…")));
    QVERIFY(Message().endsWith("Broken 9998, Broken 9999"));
  }

  // The one-line boxes show a pasted line break or tab as a space, and keep
  // it as one.
  void ratesWindowKeepsPastedLineBreaksAsSpaces() {
    OpenRates();
    Click("Button2");
    RatesBox("Edit1")->setText("Line\nbreak");
    RatesBox("Edit2")->setText("5 GST;\r\n9.975\tQST");
    Click("Button1");
    QCOMPARE(ListNames(), (QStringList{"Texas", "Quebec", "PEI 2012", "Line break"}));
    QVERIFY(
        ReadProfile().endsWith("PEI 2012=5 GST; 10 PST on total\nLine break=5 GST; 9.975 QST\n"));
  }

 private:
  QString Path() const { return folder_->filePath("QUILLO.INI"); }
  void WriteProfile(const QByteArray& text) const {
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  QString ReadProfile() const {
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
  }

  QStringList RatesMenu() const {
    QMenu* rates = form_->findChild<QMenu*>("Rates1");
    emit rates->aboutToShow();
    QStringList captions;
    for (const QAction* action : rates->actions()) captions << action->text();
    return captions;
  }
  void ChooseEntry(const QString& name) {
    QMenu* rates = form_->findChild<QMenu*>("Rates1");
    emit rates->aboutToShow();
    for (QAction* action : rates->actions()) {
      if (action->text() == name) return action->trigger();
    }
    QFAIL(qPrintable("no entry " + name));
  }
  void OpenRates() {
    form_->findChild<QAction*>("EditRates1")->trigger();
    QVERIFY(Rates() != nullptr && Rates()->isVisible());
    // A transient window counts as active with its parent: wait for the focus.
    QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == List(); }));
  }

  TTaxesForm* Taxes() const { return form_->findChild<TTaxesForm*>(); }
  TRatesForm* Rates() const { return form_->findChild<TRatesForm*>(); }
  QLineEdit* Calculator(const char* name) const { return form_->findChild<QLineEdit*>(name); }
  QLineEdit* Box(const char* name) const { return Taxes()->findChild<QLineEdit*>(name); }
  QLineEdit* RatesBox(const char* name) const { return Rates()->findChild<QLineEdit*>(name); }
  QListWidget* List() const { return Rates()->findChild<QListWidget*>("ListBox1"); }
  QString Line() const { return Taxes()->findChild<QLabel*>("Label4")->text(); }
  // The message line unwrapped, as a screen reader hears it.
  QString Message() const { return Rates()->findChild<QLabel*>("Label3")->accessibleDescription(); }
  void Click(const char* button) { Rates()->findChild<QPushButton*>(button)->click(); }

  void Type(const char* box, const QString& text) {
    Box(box)->setFocus(Qt::TabFocusReason);
    Box(box)->selectAll();
    QTest::keyClick(Box(box), Qt::Key_Backspace);
    QTest::keyClicks(Box(box), text);
  }

  QStringList Shown(std::initializer_list<const char*> names) const {
    QStringList texts;
    for (const char* name : names) {
      if (auto* label = Taxes()->findChild<QLabel*>(name)) texts << label->text();
      if (auto* box = Taxes()->findChild<QLineEdit*>(name)) texts << box->text();
    }
    return texts;
  }
  // The texts of the layer line at index, whether designed or made.
  QStringList LayerLine(int index) const {
    const int top = Taxes()->findChild<QLineEdit*>("LayerTax1")->y() +
                    index * (Box("Edit2")->y() - Box("Edit1")->y());
    QStringList texts;
    for (QLabel* label : Taxes()->findChildren<QLabel*>()) {
      if (label->isVisible() && label->y() == top + 3 && label->x() < 100) texts << label->text();
    }
    for (QLineEdit* box : Taxes()->findChildren<QLineEdit*>()) {
      if (box->isVisible() && box->y() == top) texts << box->text();
    }
    for (QLabel* label : Taxes()->findChildren<QLabel*>()) {
      if (label->isVisible() && label->y() == top + 3 && label->x() >= 100) texts << label->text();
    }
    return texts;
  }
  QStringList ListNames() const {
    QStringList names;
    for (int i = 0; i < List()->count(); ++i) names << List()->item(i)->text();
    return names;
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<TForm1> form_;
  QDialog about_;
  QWidget calendar_;
};

int main(int argc, char** argv) {
  QuilloApplication app(argc, argv);
  app.SetTitle("Quillo");
  RateBookWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "RateBookWindowsTest.moc"
