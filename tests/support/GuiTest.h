#pragma once
// What the GUI tests share: the main that runs a test object under the
// program's own application object, and the fixture most of them set up for
// each test function.

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Beep.h"
#include "ModalAnswerer.h"
#include "QuilloApplication.h"

// A test object's base. StartFixture, from init(): a fresh scratch folder,
// beeps counted in beeps_ instead of sounded, and every modal box answered
// and noted in answerer_->boxes. EndFixture, from cleanup() once the windows
// under test are gone, puts the beep back.
class GuiTest : public QObject {
 protected:
  void StartFixture() {
    folder_ = std::make_unique<QTemporaryDir>();
    beeps_ = 0;
    previousBeep_ = quillo::ReplaceBeepFunction([this] { ++beeps_; });
    answerer_ = std::make_unique<ModalAnswerer>([this] { return beeps_; });
  }

  void EndFixture() {
    answerer_.reset();
    quillo::ReplaceBeepFunction(previousBeep_);
    folder_.reset();
  }

  std::unique_ptr<QTemporaryDir> folder_;
  int beeps_ = 0;
  std::unique_ptr<ModalAnswerer> answerer_;

 private:
  quillo::BeepFunction previousBeep_;
};

// The main of a GUI test: a QuilloApplication titled as start-up titles it,
// so that the error box has the program's caption, running TestClass's slots.
#define QUILLO_GUI_TEST_MAIN(TestClass)        \
  int main(int argc, char** argv) {            \
    quillo::QuilloApplication app(argc, argv); \
    app.SetTitle("Quillo");                    \
    TestClass test;                            \
    return QTest::qExec(&test, argc, argv);    \
  }
