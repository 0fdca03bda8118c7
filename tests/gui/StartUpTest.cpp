// Start-up and shutdown of the whole program, and the splash window.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "Aboutbx.h"
#include "Calform.h"
#include "Fsplash.h"
#include "GuiTest.h"
#include "ProgramPicture.h"
#include "QuilloApplication.h"
#include "StartUp.h"
#include "Unit1.h"

namespace {

using quillo::kProgramPictureSizes;
using quillo::ProgramIcon;
using quillo::ProgramPicture;
using quillo::QuilloApplication;
using quillo::TAboutBox;
using quillo::TCalendarForm;
using quillo::TForm1;
using quillo::TSplashForm;

// Gives the first top-level widget of the wanted class, or null. It finds windows that start-up
// makes for itself, which the test holds no pointer to, and it finds hidden ones too.
template <typename Window>
Window* FindTopLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) return window;
  }
  return nullptr;
}

// Watches every event of the program while it starts.
class StartUpWatcher : public QObject {
 public:
  // The calculator window when it receives its first event, then the
  // companion windows in the order they were made.
  QStringList creationOrder;
  bool splashPainted = false;
  bool splashUpWhenCalculatorCreated = false;
  bool splashCentred = false;
  bool splashGoneWhenCalculatorShown = false;
  std::function<void(TForm1*)> onCalculatorShown;  // runs once the event loop runs

  // Installed on the application object, so it sees each event before its receiver does. It only
  // records and returns false, since true would swallow the event and change the start-up being
  // watched.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<TSplashForm*>(receiver))
      splashPainted = true;
    // The name in the list works as a latch: the splash window's state is taken once, at the
    // calculator's first event, and later events can't overwrite it.
    if (qobject_cast<TForm1*>(receiver) && !creationOrder.contains("TForm1")) {
      creationOrder << "TForm1";
      const TSplashForm* splash = FindTopLevel<TSplashForm>();
      // A window counts as visible from the moment it is shown, even with nothing drawn yet, so an
      // earlier paint event is required as well.
      splashUpWhenCalculatorCreated = splash && splash->isVisible() && splashPainted;
      splashCentred =
          splash && splash->frameGeometry().center() == splash->screen()->geometry().center();
    }
    if (event->type() == QEvent::Show && qobject_cast<TForm1*>(receiver)) {
      // Hidden windows are listed too, so null here means that the splash window no longer exists,
      // not merely that it is out of sight.
      splashGoneWhenCalculatorShown = FindTopLevel<TSplashForm>() == nullptr;
      auto* form = qobject_cast<TForm1*>(receiver);
      // A zero timer waits for the event loop, by which time the show in progress has finished.
      // With the form as context, the call is dropped if the form is destroyed first. The callback
      // must be set before the run, because calling an empty std::function throws.
      QTimer::singleShot(0, form, [this, form] { onCalculatorShown(form); });
    }
    return false;
  }
};

// Makes missing parent folders first, because opening a file for writing doesn't create them.
void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

}  // namespace

// Qt Test runs these slots in the order they are declared and takes the rows for a slot from the
// one with the same name plus _data.
class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty value stands for a variable that is not set. In the first row nothing points to
  // Wayland, so the platform must stay unset; in the last, "wayland" was chosen beforehand and
  // must not become "xcb".
  void waylandSessionAsksForX11_data() {
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X11 session") << QByteArray("x11") << QByteArray() << QByteArray()
                                 << QByteArray();
    QTest::newRow("Wayland session")
        << QByteArray("wayland") << QByteArray() << QByteArray() << QByteArray("xcb");
    QTest::newRow("Wayland display")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray("xcb");
    QTest::newRow("user's choice kept") << QByteArray("wayland") << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray("wayland");
  }
  void waylandSessionAsksForX11() {
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, platform);
    const QByteArray names[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QByteArray values[] = {sessionType, waylandDisplay, chosen};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
      saved[i] = qgetenv(names[i]);
      if (values[i].isEmpty()) {
        qunsetenv(names[i]);
      } else {
        qputenv(names[i], values[i]);
      }
    }

    quillo::PreferX11InWaylandSession();
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");

    // The environment is put back before the comparison, because a failing QCOMPARE leaves the
    // function at once and the row's values would leak into later tests.
    for (int i = 0; i < 3; ++i) {
      // A null array means the variable was not set, while a set but empty one gives an empty
      // array that is not null. Testing isEmpty() here would unset the second kind.
      if (saved[i].isNull()) {
        qunsetenv(names[i]);
      } else {
        qputenv(names[i], saved[i]);
      }
    }
    QCOMPARE(result, platform);
  }

  void splashWindowLooks() {
    TSplashForm splash;
    splash.ShowPainted();
    QVERIFY(splash.isVisible());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.size(), QSize(313, 158));
    QCOMPARE(splash.frameGeometry().center(), splash.screen()->geometry().center());
    QCOMPARE(splash.findChild<QLabel*>("ProductName")->text(),
             QString("Quillo:  stay-on-top Sales Tax Calculator"));
    QCOMPARE(splash.findChild<QLabel*>("ProductName")->font().pixelSize(), 16);
    QCOMPARE(splash.findChild<QLabel*>("Copyright")->font().pixelSize(), 11);
    QVERIFY(!splash.findChild<QLabel*>("ProgramIcon")->pixmap().isNull());
  }

  // Bypassing the window manager, the splash window would cover a box that
  // start-up opens (an error about the profile): it hides for any other
  // window, but not for a control of its own.
  void splashWindowMakesWayForAnotherWindow() {
    TSplashForm splash;
    splash.ShowPainted();
    (new QLabel("shown inside", &splash))->show();
    QVERIFY(splash.isVisible());
    QWidget box;
    box.show();
    QVERIFY(!splash.isVisible());
  }

  // Decoded with libpng, each size of the picture is pixel for pixel what
  // Qt's reader makes of its resource, and the window icon holds them all.
  void programPictureIsTheResourceAsQtReadsIt() {
    QList<QSize> sizes;
    for (const int size : kProgramPictureSizes) {
      const QImage picture = ProgramPicture(size);
      QCOMPARE(picture.size(), QSize(size, size));
      const QString resource = QStringLiteral(":/icons/quillo-%1.png").arg(size);
      // Both sides are brought to one format, so that only pixel values count and not how each
      // reader happens to store them.
      QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
               QImage(resource).convertToFormat(QImage::Format_ARGB32));
      sizes << QSize(size, size);
    }
    // 24 is not among the sizes offered: the answer is a null image, not a scaled neighbour.
    QVERIFY(ProgramPicture(24).isNull());
    QCOMPARE(ProgramIcon().availableSizes(), sizes);
  }

  // Runs the real start-up against a temporary configuration. RunQuillo blocks until the
  // calculator closes, so the watcher and a callback inside the event loop gather the facts, and
  // the checks follow once it has returned.
  void startsInOrderAndEndsWithTheCalculatorWindow() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qunsetenv("QUILLO_INTL");
    // With this currency text and position a zero tax reads "0.00EUR": the sign follows the
    // number, and the blank after EUR in the file is not shown.
    WriteFile(config.filePath("quillo/intl.ini"), "[intl]\nsCurrency=EUR \niCurrency=1\n");
    WriteFile(config.filePath("quillo/QUILLO.INI"), "[SalesTax]\nRate=6.5\n");
    // The application object must be a QuilloApplication; with another kind the cast gives null
    // and the calls below would crash.
    auto* app = qobject_cast<QuilloApplication*>(QCoreApplication::instance());
    ModalAnswerer answerer;
    StartUpWatcher watcher;
    app->installEventFilter(&watcher);

    // Filled in by the callback and checked after the run. A failing QVERIFY inside a lambda would
    // leave only the lambda, skipping the close that ends the program. The false defaults also
    // make a callback that never ran show up as a failure.
    struct Running {
      bool calculatorVisible = false;
      bool companionsHidden = false;
      QString tax;
      bool runningAfterCompanionsClosed = false;
    } running;
    watcher.onCalculatorShown = [&running, &watcher](TForm1* form) {
      // A window's children are listed in the order they were made.
      for (const QObject* child : form->children()) {
        if (qobject_cast<const TAboutBox*>(child)) watcher.creationOrder << "TAboutBox";
        if (qobject_cast<const TCalendarForm*>(child)) watcher.creationOrder << "TCalendarForm";
      }
      auto* aboutBox = form->findChild<TAboutBox*>();
      auto* calendarForm = form->findChild<TCalendarForm*>();
      running.calculatorVisible = form->isVisible();
      running.companionsHidden = !aboutBox->isVisible() && !calendarForm->isVisible();
      running.tax = form->findChild<QLineEdit*>("Edit3")->text();
      // Closing either companion window must not end the program, so each is opened and closed
      // while the calculator stays up.
      calendarForm->show();
      calendarForm->close();
      aboutBox->show();
      aboutBox->close();
      // The wait gives a quit caused by those closes time to take effect. The event loop would
      // then be over, this timer would not fire during the run, and the flag would stay false.
      // Otherwise closing the calculator here is what lets RunQuillo return.
      QTimer::singleShot(100, form, [&running, form] {
        running.runningAfterCompanionsClosed = form->isVisible();
        form->close();
      });
    };

    app->SetTitle({});  // start-up gives it
    const int exitCode = quillo::RunQuillo(*app);
    app->removeEventFilter(&watcher);

    QCOMPARE(exitCode, 0);
    QCOMPARE(watcher.creationOrder, (QStringList{"TForm1", "TAboutBox", "TCalendarForm"}));
    QVERIFY(watcher.splashUpWhenCalculatorCreated);
    QVERIFY(watcher.splashCentred);
    QVERIFY(watcher.splashGoneWhenCalculatorShown);
    QVERIFY(running.calculatorVisible);
    QVERIFY(running.companionsHidden);
    QCOMPARE(running.tax, QString("0.00EUR"));
    QVERIFY(running.runningAfterCompanionsClosed);
    QCOMPARE(app->Title(), QString("Quillo"));
    QCOMPARE(QApplication::windowIcon().availableSizes(), ProgramIcon().availableSizes());
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.quillo.Quillo"));
    // No message box may have opened during the whole run, for example about the profile.
    QVERIFY(answerer.boxes.isEmpty());

    QFile profile(config.filePath("quillo/QUILLO.INI"));
    QVERIFY(profile.open(QIODevice::ReadOnly));
    // The whole file is compared: the rate section written above must survive unchanged, with the
    // window's position added after a blank line.
    QCOMPARE(profile.readAll(),
             QByteArray("[SalesTax]\nRate=6.5\n\n[Position]\nLeft=447\nTop=22\n"));
  }
};

// The moc output is included below because a class with Q_OBJECT that is defined in a .cpp file
// needs its generated code in the same translation unit.
QUILLO_GUI_TEST_MAIN(StartUpTest)

#include "StartUpTest.moc"
