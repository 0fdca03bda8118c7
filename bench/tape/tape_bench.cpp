// The tape window holding the most lines the tape keeps: adding a line (the
// oldest goes, the view follows the newest) and painting the view again, a
// key in the list and its repaint, and a repaint alone. Each should stay
// well within a frame (16 ms) for the window to answer a keystroke at once.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <string>

#include "RegionalSettings.h"
#include "TapeModel.h"
#include "Tapeform.h"

namespace {

quillo::TapeLine Line(long number) {
  const std::string amount = std::to_string(number) + ".99";
  return {amount, "8.25", "$1,234.56", "$123,456.78", 1234.56L, 123456.78L, false, "9:05 pm"};
}

// A shown tape window over a full tape.
struct FullTape {
  quillo::TapeModel tape;
  quillo::TTapeForm window{tape, quillo::RegionalSettings{}, nullptr};
  QTableView* view = nullptr;
  long next = 0;

  FullTape() {
    for (; next < quillo::TapeModel::kMaxLines; ++next) tape.Add(Line(next));
    window.show();
    view = window.findChild<QTableView*>("TapeView");
    view->setFocus();
    QApplication::processEvents();
  }
  void Repaint() const { view->viewport()->repaint(); }
};

FullTape& Tape() {
  static FullTape tape;
  return tape;
}

void BM_AddLineAndRepaint(benchmark::State& state) {
  FullTape& full = Tape();
  for (auto _ : state) {
    full.tape.Add(Line(full.next++));
    full.Repaint();
  }
  state.counters["lines"] = full.tape.rowCount();
}
BENCHMARK(BM_AddLineAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_KeyInListAndRepaint(benchmark::State& state) {
  FullTape& full = Tape();
  bool up = true;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(full.view, &press);
    full.Repaint();
    up = !up;
  }
}
BENCHMARK(BM_KeyInListAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_Repaint(benchmark::State& state) {
  FullTape& full = Tape();
  for (auto _ : state) full.Repaint();
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
