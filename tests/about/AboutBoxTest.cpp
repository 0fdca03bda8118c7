#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "Aboutbx.h"

namespace {

using quillo::TAboutBox;

// Fixed system texts; each reading of the memory figures gives new ones.
class FakeSource final : public quillo::SystemInfoSource {
 public:
  std::string osRelease = "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
  std::string kernelName = "Linux";
  std::string kernelRelease = "6.1.0-18-amd64";
  int wordBits = 64;
  std::string cpuInfo = "processor\t: 0\nflags\t\t: fpu vme de\n";
  bool garbageMemory = false;
  mutable int memoryReadings = 0;

  std::string OsRelease() const override { return osRelease; }
  std::string KernelName() const override { return kernelName; }
  std::string KernelRelease() const override { return kernelRelease; }
  int WordBits() const override { return wordBits; }
  std::string CpuInfo() const override { return cpuInfo; }
  std::string MemInfo() const override {
    ++memoryReadings;
    if (garbageMemory) return "MemTotal: ##\n\xff\xfe";
    return "MemTotal: 1000 kB\nMemAvailable: " + std::to_string(100 * memoryReadings) + " kB\n";
  }
};

const char* const kRows[] = {"Label5", "Label6", "Label7", "Label11", "Label12", "Label13"};

QString Row(const QDialog& box, const char* name) { return box.findChild<QLabel*>(name)->text(); }

struct Showing {
  int result = -1;
  bool okHadFocus = false;
  QStringList rows;
};

// Runs the box modally, reads its rows and presses Enter where the focus is.
// A box that Enter does not close is rejected after a while, so a fault fails
// the test instead of hanging it.
Showing ShowAndPressEnter(TAboutBox& box) {
  Showing showing;
  QTimer::singleShot(0, &box, [&] {
    if (!QTest::qWaitForWindowActive(&box)) return;
    showing.okHadFocus = QApplication::focusWidget() == box.findChild<QPushButton*>("OKButton");
    for (const char* name : kRows) showing.rows << Row(box, name);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box,
                    Qt::Key_Return);
  });
  QTimer::singleShot(5000, &box, &QDialog::reject);
  showing.result = box.exec();
  return showing;
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void everyShowingHasFreshMemoryFiguresAndEnterCloses() {
    TAboutBox box(std::make_unique<FakeSource>());
    const Showing first = ShowAndPressEnter(box);
    const Showing second = ShowAndPressEnter(box);
    for (const Showing& showing : {first, second}) {
      QCOMPARE(showing.result, int(QDialog::Accepted));
      QVERIFY(showing.okHadFocus);
    }
    QCOMPARE(first.rows.mid(0, 4), (QStringList{"Debian GNU/Linux 12 (bookworm)", "Linux 6.1",
                                                "64-bit Mode", "Present"}));
    QCOMPARE(second.rows.mid(0, 4), first.rows.mid(0, 4));
    QCOMPARE(first.rows.mid(4), (QStringList{"100 KB Free", "10% Free"}));
    QCOMPARE(second.rows.mid(4), (QStringList{"200 KB Free", "20% Free"}));
  }

  // The box is created at start-up and first shown much later: what the
  // system rows show is what the system was then.
  void systemRowsAreThoseOfCreation() {
    auto source = std::make_unique<FakeSource>();
    FakeSource* system = source.get();
    TAboutBox box(std::move(source));
    system->osRelease = "PRETTY_NAME=\"Upgraded Linux 13\"\n";
    system->kernelRelease = "7.0.0";
    system->wordBits = 32;
    system->cpuInfo = "flags\t\t: vme de\n";
    const Showing showing = ShowAndPressEnter(box);
    QCOMPARE(showing.rows.mid(0, 4), (QStringList{"Debian GNU/Linux 12 (bookworm)", "Linux 6.1",
                                                  "64-bit Mode", "Present"}));
  }

  // The version is this build's, as the command line gives it, and OK shows
  // the calendar's check mark rather than the theme's picture.
  void versionAndOkPictureAreTheProgramsOwn() {
    TAboutBox box(std::make_unique<FakeSource>());
    box.show();
    QCOMPARE(Row(box, "Version"), QString("Version " QUILLO_VERSION));
    const QIcon picture = box.findChild<QPushButton*>("OKButton")->icon();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixmap(16).toImage(), QIcon(":/calendar/ok-check.xpm").pixmap(16).toImage());
  }

  void garbageGivesPlaceholders() {
    auto source = std::make_unique<FakeSource>();
    source->osRelease = "\xff\xfe\x00garbage";
    source->kernelName.clear();
    source->kernelRelease = "???";
    source->wordBits = 0;
    source->cpuInfo = "\n\n:::\n";
    source->garbageMemory = true;
    TAboutBox box(std::move(source));
    box.show();
    for (const char* name : kRows) QCOMPARE(Row(box, name), QString("Unknown"));
  }

  // Every label shows its whole text inside the panel; only a system text
  // too long for the panel is shortened, and it stays readable whole in the
  // tool tip. Markup in a system text is shown as it is.
  void labelsFitTheirTextWithinThePanel() {
    auto source = std::make_unique<FakeSource>();
    const QString longName =
        "<b>Extraordinarily</b> Long Distribution Name GNU/Linux 2099 (codename)";
    source->osRelease = "PRETTY_NAME=\"" + longName.toStdString() + "\"\n";
    source->cpuInfo = "flags\t\t: vme de\n";
    TAboutBox box(std::move(source));
    box.show();
    const QWidget* panel = box.findChild<QWidget*>("Panel1");
    const QLabel* label5 = box.findChild<QLabel*>("Label5");
    QCOMPARE(Row(box, "Label11"), QString("Not Present"));
    QCOMPARE(label5->toolTip(), longName);
    QVERIFY(label5->text().endsWith(QChar(0x2026)));
    QCOMPARE(label5->textFormat(), Qt::PlainText);
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
      if (label->objectName() == "ProgramIcon") continue;
      const QString name = label->objectName();
      QVERIFY2(panel->contentsRect().contains(label->geometry()), qPrintable(name));
      if (label != label5) QVERIFY2(label->toolTip().isEmpty(), qPrintable(name));
      if (label->wordWrap()) {
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(name));
      } else {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
        QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(name));
      }
    }
  }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
