// The calculator window on a given profile, in a process of its own that
// the fault tests drive through stdin and may kill at any moment. It runs
// the window's own profile code: the reading at creation and the writing
// at close.
//
// Usage: profile_closer PROFILE
// Creates the window (hidden) and prints
//   "created left=<x> rate=<Tax Rate text> read=<bytes read meanwhile>"
// then reads commands, one a line:
//   "rate TEXT"  types TEXT into the Tax Rate box (replacing its text);
//   "move X"     moves the window's left edge to X;
//   "close"      closes the window, prints "closed beeps=<n> boxes=<n>" (the
//                beeps and the modal boxes the close brought) and exits 0;
//   "loop A B"   prints "looping", then forever closes the window with rate
//                A, creates it again, closes it with rate B, and so on: a
//                save after a save, for a test that kills the process.

#include <QLineEdit>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "Beep.h"
#include "QuilloApplication.h"
#include "Unit1.h"

namespace {

// Bytes this process has read through read() and its kin so far.
long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string field;
  long long value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return -1;
}

std::unique_ptr<quillo::TForm1> CreateWindow(const QString& profile) {
  // The read-me command is not used here; nothing must start.
  auto launch = [](const QString&, const QStringList&, const QString&, quillo::ShowMode) {
    return 0;
  };
  return std::make_unique<quillo::TForm1>(
      quillo::TForm1Services{quillo::RegionalSettings{}, profile, QString(), launch});
}

QLineEdit* TaxRateBox(quillo::TForm1& window) { return window.findChild<QLineEdit*>("Edit2"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: profile_closer PROFILE\n";
    return 2;
  }
  quillo::QuilloApplication app(argc, argv);
  app.SetTitle("Quillo");
  const QString profile = QString::fromLocal8Bit(argv[1]);

  int beeps = 0;
  quillo::ReplaceBeepFunction([&beeps] { ++beeps; });
  // A modal box runs an event loop of its own, and only there does this timer
  // fire: it counts the box and closes it, so a box fails the test instead of
  // hanging it.
  int boxes = 0;
  QTimer boxCloser;
  boxCloser.setInterval(5);
  QObject::connect(&boxCloser, &QTimer::timeout, [&boxes] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++boxes;
      box->close();
    }
  });
  boxCloser.start();

  const long long before = BytesRead();
  std::unique_ptr<quillo::TForm1> window = CreateWindow(profile);
  const long long read = BytesRead() - before;
  std::cout << "created left=" << window->x()
            << " rate=" << TaxRateBox(*window)->text().toStdString() << " read=" << read
            << std::endl;

  std::string line;
  while (std::getline(std::cin, line)) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument =
        space == std::string::npos ? std::string() : line.substr(space + 1);
    if (command == "rate") {
      TaxRateBox(*window)->setText(QString::fromStdString(argument));
    } else if (command == "move") {
      window->move(std::stoi(argument), window->y());
    } else if (command == "close") {
      window->close();
      std::cout << "closed beeps=" << beeps << " boxes=" << boxes << std::endl;
      return 0;
    } else if (command == "loop") {
      const auto second = argument.find(' ');
      const QString rates[] = {QString::fromStdString(argument.substr(0, second)),
                               QString::fromStdString(argument.substr(second + 1))};
      std::cout << "looping" << std::endl;
      for (int i = 0;; i = 1 - i) {
        TaxRateBox(*window)->setText(rates[i]);
        window->close();
        window = CreateWindow(profile);
      }
    } else {
      std::cerr << "unknown command: " << line << "\n";
      return 2;
    }
  }
  return 2;
}
