// The user's language: which translation is chosen from the UI languages,
// and the windows, the menu and an error message in it. English, and the C
// and POSIX locales, keep the program's own texts.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "Aboutbx.h"
#include "Calform.h"
#include "GuiTest.h"
#include "QuilloApplication.h"
#include "RegionalSettings.h"
#include "StringTable.h"
#include "Totalform.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

// Returns the name of the language that was chosen, or an empty string when the program keeps its
// own English texts. Translators are added to the running application, so what one call installs
// stays in force until cleanup() takes it away.
QString Install(const QStringList& languages) {
  return quillo::InstallTranslations(*qApp, languages, quillo::TranslationFolders());
}

QString MarchInTheStringTable() {
  // The string table is a second route to translated text, separate from
  // QCoreApplication::translate(), so a test has to look at both. fromStdString() decodes UTF-8,
  // which the umlaut in "März" depends on.
  return QString::fromStdString(std::string(quillo::LoadStr(quillo::StringId::SLongMonthName3)));
}

// Sets or, for nullptr, removes an environment variable for the life of the object.
class EnvironmentVariable {
 public:
  // The old state is read in the initialiser list, before the body changes the variable. Only the
  // pointer to the name is kept, so the name must outlive the object; the callers pass string
  // literals.
  EnvironmentVariable(const char* name, const char* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    value != nullptr ? qputenv(name, value) : qunsetenv(name);
  }
  ~EnvironmentVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  // Kept apart from old_ so that a variable that was set but empty is put back as empty, not
  // removed.
  bool had_;
  QByteArray old_;
};

}  // namespace

// Each private slot is a test, and Qt Test runs the slot of the same name ending in _data first to
// fill its table of rows. The rows share one application object, so the installed language is
// state that would carry over from row to row without cleanup().
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every row, also after one that failed. Deleting a QTranslator removes
  // it from the application, and passing nullptr does the same for the string table's own hook.
  // Without both steps an English row after a German one could still show German.
  void cleanup() {
    qDeleteAll(qApp->findChildren<QTranslator*>());
    quillo::InstallStringTranslator(nullptr);
  }

  void choosesTheFirstLanguageItHas_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("march");
    // As QLocale gives them for LANG=de_DE.UTF-8, es_MX.UTF-8, and so on.
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de_DE"
                            << "Betrag"
                            << "März";
    // The result names the language asked for, es_MX, although the texts come from the general
    // Spanish translation.
    QTest::newRow("region without a file of its own")
        << QStringList{"es-MX", "es-Latn-MX"} << "es_MX"
        << "Importe"
        << "marzo";
    // Neither "xx" nor "C" ends the search; it goes on to the French entries. The result has the
    // underscore form with a region, fr_FR, though the first French entry is a bare "fr".
    QTest::newRow("unknown language skipped")
        << QStringList{"xx", "C", "fr", "fr-Latn-FR", "fr-FR"} << "fr_FR"
        << "Montant"
        << "mars";
    // English counts as a match that needs no translation, so the search stops there with an empty
    // result and the German entries after it are not used.
    QTest::newRow("English before German")
        << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << ""
        << "Amount"
        << "March";
    // Running out of languages gives the same empty result as finding English.
    QTest::newRow("no translation") << QStringList{"ja-JP", "ja"} << ""
                                    << "Amount"
                                    << "March";
    QTest::newRow("C locale") << QStringList{} << ""
                              << "Amount"
                              << "March";
  }
  void choosesTheFirstLanguageItHas() {
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QString, amount);
    QFETCH(QString, march);
    // Must come before the two lookups below, which read whatever is installed at that moment.
    QCOMPARE(Install(languages), chosen);
    // translate() hands back its source text when no translator knows it, which is why the
    // untranslated rows expect "Amount" itself.
    QCOMPARE(QCoreApplication::translate("TForm1", "Amount"), amount);
    QCOMPARE(MarchInTheStringTable(), march);
  }

  // Messages in the C or POSIX locale stay English whatever LANGUAGE says;
  // any other locale takes LANGUAGE's order (CTest runs this test with
  // LANG=de_DE.UTF-8 and LANGUAGE=fr:de).
  void cLocaleIgnoresLanguage_data() {
    // In this column and the next an empty string means that the variable is removed, not that it
    // is set to nothing.
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("first");
    QTest::newRow("LANG=C") << ""
                            << "C"
                            << "";
    QTest::newRow("LANG=C.UTF-8") << ""
                                  << "C.UTF-8"
                                  << "";
    QTest::newRow("LANG=POSIX") << ""
                                << "POSIX"
                                << "";
    // LC_ALL outranks LANG, so the German LANG must have no effect here.
    QTest::newRow("LC_ALL=C over LANG") << "C"
                                        << "de_DE.UTF-8"
                                        << "";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "";
    // The row sets no LANGUAGE itself and relies on the value fr:de from the test's environment.
    // With that, "fr" comes first even though LANG names German.
    QTest::newRow("German locale, LANGUAGE first") << ""
                                                   << "de_DE.UTF-8"
                                                   << "fr";
  }
  void cLocaleIgnoresLanguage() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(QString, first);
    const EnvironmentVariable all("LC_ALL", lcAll.isEmpty() ? nullptr : qPrintable(lcAll));
    // LC_MESSAGES ranks between LC_ALL and LANG, so a value left over from the surrounding
    // environment would override the row's LANG.
    const EnvironmentVariable messages("LC_MESSAGES", nullptr);
    const EnvironmentVariable language("LANG", lang.isEmpty() ? nullptr : qPrintable(lang));
    const QStringList languages = quillo::UserLanguages();
    // value(0) gives an empty string for an empty list, where first() would be invalid. The rows
    // that expect "" therefore pass when no language is returned at all.
    QCOMPARE(languages.value(0), first);
  }

  void windowsMenuAndErrorsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("calendarCaption");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("aboutCaption");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("okButton");
    // The Amount from Total window's caption, labels and Use button.
    QTest::addColumn<QStringList>("totalWindow");
    // The ampersands mark the shortcut letters and are part of what text() returns. The last four
    // menu entries have one each and no letter may repeat within a language: here M, G, s and z.
    // "September" is spelt as in English, so this row alone would not show an untranslated month.
    QTest::newRow("German") << "de" << QStringList{"Betrag", "Satz", "MwSt.", "Gesamt"}
                            << QStringList{"Immer im Vordergrund", "Kalender",
                                           "Über Quillo",          "Readme.txt anzeigen",
                                           "Netto aus Brutto…",    "&MwSt. kopieren",
                                           "&Gesamt kopieren",     "Rechen&streifen",
                                           "Steuersät&ze"}
                            << "Quillo:  Kalender"
                            << "September"
                            << "Info"
                            << "„x“ ist keine gültige Zahl."
                            << "OK" << QStringList{"Quillo:  Netto aus Brutto",
                                                   "Brutto",
                                                   "MwSt.-Satz",
                                                   "Netto",
                                                   "MwSt.",
                                                   "&Übernehmen"};
    QTest::newRow("French") << "fr" << QStringList{"Montant", "Taux TVA", "TVA", "Total"}
                            << QStringList{"Toujours au premier plan",
                                           "Calendrier",
                                           "À propos de Quillo",
                                           "Afficher Readme.txt",
                                           "Montant hors taxe…",
                                           "Copier la T&VA",
                                           "Copier le t&otal",
                                           "&Bande",
                                           "&Taux"}
                            << "Quillo :  Calendrier"
                            << "septembre"
                            << "À propos"
                            << "«\u202Fx\u202F» n'est pas un nombre valide."
                            << "OK" << QStringList{"Quillo :  Montant hors taxe",
                                                   "Total TTC",
                                                   "Taux TVA",
                                                   "Montant HT",
                                                   "TVA",
                                                   "&Reporter"};
    // The only row whose button differs from "OK", so it is the one that notices when Qt's own
    // translation is not loaded.
    QTest::newRow("Spanish")
        << "es" << QStringList{"Importe", "Tipo IVA", "IVA", "Total"}
        << QStringList{"Siempre visible", "Calendario",       "Acerca de Quillo",
                       "Ver Readme.txt",  "Importe sin IVA…", "Copiar &IVA",
                       "Copiar &total",   "Ci&nta",           "T&asas"}
        << "Quillo:  Calendario"
        << "septiembre"
        << "Acerca de"
        << "«x» no es un número válido."
        << "Aceptar" << QStringList{"Quillo:  Importe sin IVA",
                                    "Total (IVA incl.)",
                                    "Tipo IVA",
                                    "Base imponible",
                                    "IVA",
                                    "&Usar"};
    QTest::newRow("English")
        << "en" << QStringList{"Amount", "Tax Rate", "Tax", "Total"}
        << QStringList{"Stay-on-Top",
                       "Calendar",
                       "About Quillo",
                       "View Readme.txt",
                       "Amount from Total…",
                       "Copy Ta&x",
                       "Copy T&otal",
                       "Ta&pe",
                       "&Rates"}
        << "Quillo:  Calendar"
        << "September"
        << "About"
        << "'x' is not a valid floating point value."
        << "OK"
        << QStringList{"Quillo:  Amount from Total", "Total", "Tax Rate", "Amount", "Tax", "&Use"};
  }
  void windowsMenuAndErrorsInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, menu);
    QFETCH(QString, calendarCaption);
    QFETCH(QString, month);
    QFETCH(QString, aboutCaption);
    QFETCH(QString, error);
    QFETCH(QString, okButton);
    QFETCH(QStringList, totalWindow);
    // Comes before the settings and the windows are made, since month names and captions may be
    // fetched while those are built.
    Install({language});
    // The names come from the string table as start-up reads them.
    const quillo::RegionalSettings settings =
        quillo::ReadRegionalSettings([](std::string_view) { return std::optional<std::string>(); });

    // Holds the INI file, so the test stays away from a user's real one. Declared before the form
    // and therefore deleted after it.
    QTemporaryDir folder;
    quillo::TForm1 form({settings, folder.filePath("QUILLO.INI"), folder.path() + "/", {}});
    auto* about = new quillo::TAboutBox(&form);
    auto* calendar = new quillo::TCalendarForm(settings, &form);
    // A fixed day makes the expected month September whenever the test runs. It has to be set
    // before the calendar is shown.
    calendar->SetTodaySource([] { return QDate(2026, 9, 30); });
    form.SetCompanionWindows(about, calendar);

    QStringList shownLabels;
    // The order of the names must match the order of the labels column. A name that finds no child
    // gives a null pointer, so renaming a widget crashes the test here.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
      shownLabels << form.findChild<QLabel*>(name)->text();
    QCOMPARE(shownLabels, labels);
    QStringList shownMenu;
    // actions() returns separators too, with empty text, so the comparison fixes the order and
    // also that no separator stands among the nine entries.
    for (const QAction* action : form.findChild<QMenu*>("PopupMenu1")->actions())
      shownMenu << action->text();
    QCOMPARE(shownMenu, menu);

    // Declared after the form, so it is destroyed first; a window on the stack must not still be
    // there for its parent to delete.
    const quillo::TTotalForm total(settings, &form);
    QStringList shownTotalWindow{total.windowTitle()};
    for (const char* name : {"TotalLabel", "RateLabel", "AmountLabel", "TaxLabel"})
      shownTotalWindow << total.findChild<QLabel*>(name)->text();
    shownTotalWindow << total.findChild<QPushButton*>("UseButton")->text();
    QCOMPARE(shownTotalWindow, totalWindow);

    calendar->show();
    QCOMPARE(calendar->windowTitle(), calendarCaption);
    QCOMPARE(calendar->findChild<QLabel*>("Panel1")->text(), month);
    calendar->hide();

    QString shownAboutCaption;
    // exec() does not return until the box is closed, so the timer is queued beforehand and fires
    // once the box's event loop runs. It reads the caption while the box is open, then accept()
    // lets exec() return. Capturing by reference is fine because that happens before this function
    // ends.
    QTimer::singleShot(0, about, [&] {
      shownAboutCaption = about->windowTitle();
      about->accept();
    });
    about->exec();
    QCOMPARE(shownAboutCaption, aboutCaption);

    // The error box's text from the string table, its button from Qt's own
    // translation.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Must exist before the text is set. The box is counted straight after setText() with no event
    // loop in between, so it has to be opened and answered within that call.
    ModalAnswerer answerer;
    form.findChild<QLineEdit*>("Edit2")->setText("x");
    // Guards the two lines below: first() is invalid on an empty list, and a failed QCOMPARE
    // leaves the function.
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().text, error);
    QCOMPARE(answerer.boxes.first().buttons, QStringList{okButton});
  }
};

// The class has Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it; without that its meta-object would be missing when linking.
QUILLO_GUI_TEST_MAIN(TranslationsTest)

#include "TranslationsTest.moc"
