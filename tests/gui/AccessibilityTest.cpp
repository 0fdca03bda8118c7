// Every window without a mouse and at any scale: the accessible names that
// a screen reader speaks, closing the companion windows by keyboard, and
// texts that fit their controls. CTest runs this at scale factor 1 and 2,
// and the test of texts that fit in every language the program has.

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Aboutbx.h"
#include "Calform.h"
#include "Fsplash.h"
#include "GuiTest.h"
#include "QuilloApplication.h"
#include "Ratesform.h"
#include "RegionalSettings.h"
#include "TCalendar.h"
#include "TResultBox.h"
#include "Tapeform.h"
#include "Taxesform.h"
#include "Totalform.h"
#include "Translations.h"
#include "Unit1.h"

namespace {

using quillo::TAboutBox;
using quillo::TCalendar;
using quillo::TCalendarForm;
using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TRatesForm;
using quillo::TResultBox;
using quillo::TSplashForm;
using quillo::TTapeForm;
using quillo::TTaxesForm;
using quillo::TTotalForm;

// The default settings with the string table's names, and "$".
quillo::RegionalSettings Settings() {
  quillo::RegionalSettings settings =
      quillo::ReadRegionalSettings([](std::string_view) { return std::optional<std::string>(); });
  settings.sCurrency = std::string("$");
  return settings;
}

QString Accessible(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(text) : QString("(no interface)");
}

// Where a text is clipped, what and by how much; empty when all fit. A
// label shortened with "…", or lying over another, counts as clipped.
QStringList ClippedTexts(const QWidget& window) {
  QStringList clipped;
  const auto report = [&](const QWidget* widget, const QString& text, int needed, int room) {
    if (needed > room) {
      clipped << QString("%1 '%2': %3 > %4").arg(widget->objectName(), text).arg(needed).arg(room);
    }
  };
  QList<const QLabel*> labels;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisibleTo(&window)) continue;
    if (!label->toolTip().isEmpty()) clipped << QString("%1 shortened").arg(label->objectName());
    for (const QLabel* other : labels) {
      if (other->parentWidget() == label->parentWidget() &&
          other->geometry().intersects(label->geometry())) {
        clipped << QString("%1 over %2").arg(label->objectName(), other->objectName());
      }
    }
    labels << label;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      report(label, label->text(), label->heightForWidth(label->width()), label->height());
    } else {
      report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
             room.width());
      report(label, label->text(), label->fontMetrics().height(), room.height());
    }
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // As the button draws it: the "&" of an access key takes no room.
    const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    report(button, button->text(), icon + textWidth, room.width());
    report(button, button->text(), button->fontMetrics().height(), room.height());
  }
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    const auto* resultBox = qobject_cast<const TResultBox*>(box);
    const QString text = resultBox != nullptr ? resultBox->ShownText() : box->text();
    // As QLineEdit lays out its text: inside the frame, less its own margins
    // of 2 pixels across and 1 down.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect room = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .adjusted(2, 1, -2, -1);
    report(box, text, box->fontMetrics().horizontalAdvance(text), room.width());
    report(box, text, box->fontMetrics().height(), room.height());
  }
  if (const auto* grid = window.findChild<TCalendar*>()) {
    const QRect cell = quillo::calendar::CellRect(grid->size(), TCalendar::kGridLineWidth, {0, 0});
    QStringList texts{"28"};
    for (const std::string& name : Settings().ShortDayNames) texts << QString::fromStdString(name);
    for (const QString& text : texts) {
      report(grid, text, grid->fontMetrics().horizontalAdvance(text), cell.width());
    }
    report(grid, "cell", grid->fontMetrics().height(), cell.height());
  }
  // Every month's name in the month panel, not only the one shown.
  if (const auto* panel = window.findChild<QLabel*>("Panel1");
      panel && window.findChild<TCalendar*>()) {
    for (const std::string& name : Settings().LongMonthNames) {
      const QString text = QString::fromStdString(name);
      report(panel, text, panel->fontMetrics().horizontalAdvance(text),
             panel->contentsRect().width());
    }
  }
  return clipped;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // The texts checked are those of the user's languages, as at start-up.
  void initTestCase() {
    quillo::InstallTranslations(*qApp, quillo::UserLanguages(), quillo::TranslationFolders());
  }

  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    form_ = std::make_unique<TForm1>(
        TForm1Services{Settings(), folder_->filePath("QUILLO.INI"), folder_->path() + "/", {}});
    // Owned by the calculator window, as at start-up.
    about_ = new TAboutBox(form_.get());
    calendar_ = new TCalendarForm(Settings(), form_.get());
    // The widest month name, and a two-digit day.
    calendar_->SetTodaySource([] { return QDate(2026, 9, 30); });
    form_->SetCompanionWindows(about_, calendar_);
  }

  void cleanup() {
    form_.reset();
    folder_.reset();
  }

  void everyControlHasASpokenName_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* window, const char* control, const char* name,
                        const char* description) {
      QTest::addRow("%s %s", window, control) << window << control << name << description;
    };
    row("calculator", "Edit1", "Amount", "");
    row("calculator", "Edit2", "Tax Rate", "In percent");
    row("calculator", "Edit3", "Tax", "");
    row("calculator", "Edit4", "Total", "");
    // A panel's name is what it shows; its description what that is.
    row("calendar", "Panel1", "September", "Month");
    row("calendar", "Panel2", "2026", "Year");
    row("calendar", "Panel3", "9/30/26", "Date");
    row("calendar", "Calendar1", "Calendar", "9/30/26");
    row("calendar", "SpinButton1", "Month up/down",
        "Up arrow: next month. Down arrow: previous month.");
    row("calendar", "SpinButton2", "Year up/down",
        "Up arrow: next year. Down arrow: previous year.");
    row("calendar", "BitBtn1", "OK", "Close Calendar");
    row("about", "Panel1", "About Quillo", "");
    row("about", "ProgramIcon", "Program icon", "");
    row("about", "OKButton", "OK", "Close the About box");
    // The Total box's description is the window's message line, empty
    // while the amount is exact.
    row("total", "TotalBox", "Total", "");
    row("total", "RateBox", "Tax Rate", "In percent");
    row("total", "AmountBox", "Amount", "");
    row("total", "TaxBox", "Tax", "");
    row("total", "UseButton", "Use", "Put the amount into the calculator");
    row("total", "CloseButton", "Close", "Close Amount from Total");
  }
  void everyControlHasASpokenName() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QStringList spoken;
    const auto listen = [&](QWidget* owner) {
      if (auto* widget = owner->findChild<QWidget*>(control)) {
        spoken << Accessible(widget, QAccessible::Name)
               << Accessible(widget, QAccessible::Description);
      }
    };
    if (window == "calculator") listen(form_.get());
    if (window == "calendar") {
      ShowActive(calendar_);
      listen(calendar_);
    }
    if (window == "about") WhileAboutBoxShows([&] { listen(about_); });
    if (window == "total") listen(OpenTotalForm());
    QCOMPARE(spoken, (QStringList{name, description}));
  }

  // A screen reader tells which label names a box.
  void labelsNameTheirBoxes() {
    const QList<std::pair<const char*, const char*>> calculatorLabels = {
        {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "Edit3"}, {"Label4", "Edit4"}};
    const QList<std::pair<const char*, const char*>> totalFormLabels = {
        {"TotalLabel", "TotalBox"},
        {"RateLabel", "RateBox"},
        {"AmountLabel", "AmountBox"},
        {"TaxLabel", "TaxBox"}};
    for (const auto& [window, labels] :
         {std::pair{static_cast<QWidget*>(form_.get()), calculatorLabels},
          std::pair{OpenTotalForm(), totalFormLabels}}) {
      for (const auto& [label, box] : labels) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(box));
        const auto labelledBy = accessible->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object(), window->findChild<QObject*>(label));
      }
    }
  }

  // Its line is what a screen reader in the Total box hears.
  void totalBoxDescriptionIsTheMessageLine() {
    QWidget* window = OpenTotalForm();
    auto* total = window->findChild<QLineEdit*>("TotalBox");
    QTest::keyClicks(total, "x");
    QCOMPARE(Accessible(total, QAccessible::Description),
             QString("'x' is not a valid floating point value."));
  }

  void totalFormClosesByKeyboardFromEveryControl_data() {
    QTest::addColumn<int>("tabs");
    for (int tabs = 0; tabs < 4; ++tabs) QTest::addRow("Escape after %d tabs", tabs) << tabs;
  }
  void totalFormClosesByKeyboardFromEveryControl() {
    QFETCH(int, tabs);
    QWidget* window = OpenTotalForm();
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->window(), window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(form_->isVisible());
  }

  void gridDescriptionFollowsTheDate() {
    ShowActive(calendar_);
    auto* grid = calendar_->findChild<TCalendar*>("Calendar1");
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(Accessible(grid, QAccessible::Description), QString("10/1/26"));
  }

  // Ctrl+Tab and Ctrl+Shift+Tab reach every box, the results too, with its
  // text selected for copying; Tab still moves between the entry boxes.
  void everyBoxIsReachedByCtrlTab_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("boxes");  // in their tab order
    QTest::newRow("calculator") << "calculator" << QStringList{"Edit1", "Edit2", "Edit3", "Edit4"};
    QTest::newRow("Amount from Total")
        << "total" << QStringList{"TotalBox", "RateBox", "AmountBox", "TaxBox"};
  }
  void everyBoxIsReachedByCtrlTab() {
    QFETCH(QString, window);
    QFETCH(QStringList, boxes);
    QWidget* shown = form_.get();
    if (window == "calculator") ShowActive(form_.get());
    if (window == "total") shown = OpenTotalForm();
    const auto box = [shown](const QString& name) { return shown->findChild<QLineEdit*>(name); };
    box(boxes[0])->setFocus(Qt::TabFocusReason);
    const auto press = [](Qt::KeyboardModifiers modifiers) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      return QApplication::focusWidget()->objectName();
    };
    QStringList forward, back;
    for (int i = 0; i < 4; ++i) forward << press(Qt::ControlModifier);
    for (int i = 0; i < 4; ++i) back << press(Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(forward, (QStringList{boxes[1], boxes[2], boxes[3], boxes[0]}));
    QCOMPARE(back, (QStringList{boxes[3], boxes[2], boxes[1], boxes[0]}));
    press(Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box(boxes[3])->selectedText(), box(boxes[3])->text());
    QCOMPARE(press(Qt::NoModifier), boxes[0]);
    QCOMPARE(press(Qt::NoModifier), boxes[1]);
  }

  // The spin buttons tell the month and the year they step and step them
  // by their increase and decrease actions.
  void spinButtonsHaveValuesAndActions() {
    ShowActive(calendar_);
    QAccessibleInterface* month =
        QAccessible::queryAccessibleInterface(calendar_->findChild<QWidget*>("SpinButton1"));
    QAccessibleInterface* year =
        QAccessible::queryAccessibleInterface(calendar_->findChild<QWidget*>("SpinButton2"));
    QCOMPARE(month->role(), QAccessible::SpinBox);
    QCOMPARE(month->valueInterface()->currentValue().toInt(), 9);
    QCOMPARE(year->valueInterface()->currentValue().toInt(), 2026);
    month->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QTRY_COMPARE(month->valueInterface()->currentValue().toInt(), 10);
    year->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QTRY_COMPARE(year->valueInterface()->currentValue().toInt(), 2025);
    QCOMPARE(calendar_->findChild<QLabel*>("Panel1")->text(), QString("October"));
  }

  // The grid is a table of day cells under day-name headers, its selected
  // and focused cell the date's, in whatever month it turns to. (The focus
  // events that follow the date need a screen reader's bridge: the
  // end-to-end test checks them.)
  void gridIsATableWhoseCellFollowsTheDate() {
    ShowActive(calendar_);
    auto* grid = calendar_->findChild<TCalendar*>("Calendar1");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->tableInterface()->columnDescription(0), QString("Sun"));
    QAccessibleInterface* today = table->tableInterface()->cellAt(4, 3);  // Wednesday 30
    QCOMPARE(today->text(QAccessible::Name), QString("30"));
    QVERIFY(today->state().selected);
    QVERIFY(today->state().focused);

    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(!today->state().selected);
    QAccessibleInterface* eighth = table->tableInterface()->cellAt(1, 4);  // Thursday 8 October
    QCOMPARE(eighth->text(QAccessible::Name), QString("8"));
    QVERIFY(eighth->state().selected);
    QVERIFY(eighth->state().focused);
  }

  // Stay-on-Top is a check box, so that a reader tells it off from on.
  void stayOnTopIsACheckBox() {
    ShowActive(form_.get());
    auto* stayOnTop = form_->findChild<QAction*>("StayonTop1");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(stayOnTop);
    QVERIFY(item != nullptr);
    QCOMPARE(item->role(), QAccessible::CheckBox);
    QCOMPARE(item->text(QAccessible::Name), QString("Stay-on-Top"));
    QVERIFY(item->state().checkable);
    QVERIFY(!item->state().checked);
    stayOnTop->trigger();
    QVERIFY(item->state().checked);
  }

  void calendarClosesByKeyboardFromEveryControl_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    for (int tabs = 0; tabs < 4; ++tabs) {
      QTest::addRow("Enter after %d tabs", tabs) << tabs << int(Qt::Key_Return);
      QTest::addRow("Escape after %d tabs", tabs) << tabs << int(Qt::Key_Escape);
    }
  }
  void calendarClosesByKeyboardFromEveryControl() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    form_->show();
    ShowActive(calendar_);
    for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!calendar_->isVisible());
    QVERIFY(form_->isVisible());
  }

  void aboutBoxClosesWithEscape() {
    QTimer::singleShot(0, about_, [this] {
      if (QTest::qWaitForWindowActive(about_))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // A box that stays open fails the test instead of hanging it.
    QTimer::singleShot(5000, about_, &QDialog::accept);
    QCOMPARE(about_->exec(), int(QDialog::Rejected));
  }

  void noTextIsClipped_data() {
    QTest::addColumn<QString>("window");
    for (const char* window :
         {"calculator", "calendar", "about", "splash", "total no amount",
          "total no amount of ten digits", "total error", "tape", "rates", "taxes"})
      QTest::newRow(window) << window;
  }
  void noTextIsClipped() {
    QFETCH(QString, window);
    if (window == "calculator") {
      ShowActive(form_.get());
      // The widest results of four-digit amounts.
      form_->findChild<QLineEdit*>("Edit1")->setText("8888.88");
      form_->findChild<QLineEdit*>("Edit2")->setText("8.88");
      QVERIFY(form_->findChild<QLineEdit*>("Edit4")->text().startsWith("$9,678."));
      QVERIFY2(ClippedTexts(*form_).isEmpty(), qPrintable(ClippedTexts(*form_).join("; ")));
      // Results too wide for their boxes.
      form_->findChild<QLineEdit*>("Edit1")->setText("-123456789012");
      form_->findChild<QLineEdit*>("Edit2")->setText("8.25");
      QVERIFY(form_->findChild<QLineEdit*>("Edit4")->text().startsWith("($133,641,974,"));
      QVERIFY2(ClippedTexts(*form_).isEmpty(), qPrintable(ClippedTexts(*form_).join("; ")));
    } else if (window == "calendar") {
      ShowActive(calendar_);
      QVERIFY2(ClippedTexts(*calendar_).isEmpty(), qPrintable(ClippedTexts(*calendar_).join("; ")));
    } else if (window == "about") {
      QStringList clipped;
      WhileAboutBoxShows([&] { clipped = ClippedTexts(*about_); });
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    } else if (window.startsWith("total")) {
      QWidget* total = OpenTotalForm();
      // Four-digit neighbours; ten-digit ones, on more lines than the
      // window was designed for; an error over two lines.
      const bool tenDigits = window == "total no amount of ten digits";
      total->findChild<QLineEdit*>("RateBox")->setText(tenDigits ? "8.25" : "8.88");
      total->findChild<QLineEdit*>("TotalBox")
          ->setText(tenDigits                 ? "9999999999.97"
                    : window == "total error" ? "9,678.92"
                                              : "9678.92");
      QVERIFY(!total->findChild<QLabel*>("MessageLine")->text().isEmpty());
      QVERIFY2(ClippedTexts(*total).isEmpty(), qPrintable(ClippedTexts(*total).join("; ")));
    } else if (window == "tape") {
      ShowActive(form_.get());
      form_->findChild<QAction*>("Tape1")->trigger();
      auto* tape = form_->findChild<TTapeForm*>();
      QVERIFY(QTest::qWaitForWindowExposed(tape));
      QVERIFY2(ClippedTexts(*tape).isEmpty(), qPrintable(ClippedTexts(*tape).join("; ")));
    } else if (window == "rates" || window == "taxes") {
      // The longest messages; the widest taxes of four-digit amounts.
      QWidget* opened = window == "rates" ? OpenRatesForm() : OpenTaxesForm();
      if (window == "rates") {
        opened->findChild<QLineEdit*>("Edit2")->setText("x");
        opened->findChild<QPushButton*>("Button1")->click();
      } else {
        opened->findChild<QLineEdit*>("Edit1")->setText("8888.88");
      }
      QVERIFY2(ClippedTexts(*opened).isEmpty(), qPrintable(ClippedTexts(*opened).join("; ")));
    } else {
      TSplashForm splash;
      splash.show();
      QVERIFY(QTest::qWaitForWindowExposed(&splash));
      QVERIFY2(ClippedTexts(splash).isEmpty(), qPrintable(ClippedTexts(splash).join("; ")));
    }
  }

 private:
  // Runs look while the About box is shown modally, as the About command
  // shows it; its controls exist from its first showing on.
  void WhileAboutBoxShows(const std::function<void()>& look) {
    QTimer::singleShot(0, about_, [&] {
      if (QTest::qWaitForWindowExposed(about_)) look();
      about_->accept();
    });
    about_->exec();
  }

  // The Amount from Total window, opened from the calculator's menu with the
  // focus in its Total box.
  QWidget* OpenTotalForm() {
    ShowActive(form_.get());
    form_->findChild<QAction*>("AmountfromTotal1")->trigger();
    auto* window = form_->findChild<TTotalForm*>();
    auto* total = window->findChild<QWidget*>("TotalBox");
    if (!QTest::qWaitFor([total] { return QApplication::focusWidget() == total; })) {
      qWarning("the Total box has no focus");
    }
    return window;
  }

  // A rate book of one unreadable entry and one of two taxes, the second on
  // total, whose names fill their lines.
  void WriteRateBook() {
    QFile profile(folder_->filePath("QUILLO.INI"));
    if (!profile.open(QIODevice::WriteOnly)) qWarning("no profile");
    profile.write(
        "[Rates]\nBroken entry of the rate book=x\nCanada=8.888 GST; 9.975 QST on total\n");
  }

  QWidget* OpenRatesForm() {
    WriteRateBook();
    ShowActive(form_.get());
    form_->findChild<QAction*>("EditRates1")->trigger();
    return form_->findChild<TRatesForm*>();
  }

  QWidget* OpenTaxesForm() {
    WriteRateBook();
    ShowActive(form_.get());
    auto* rates = form_->findChild<QMenu*>("Rates1");
    emit rates->aboutToShow();
    rates->actions().first()->trigger();
    return form_->findChild<TTaxesForm*>();
  }

  static void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<TForm1> form_;
  TAboutBox* about_ = nullptr;
  TCalendarForm* calendar_ = nullptr;
};

QUILLO_GUI_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
