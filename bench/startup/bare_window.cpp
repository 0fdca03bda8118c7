// The yardstick for Quillo's start-up: a bare Qt window of the calculator's
// size with the same kinds of controls, built the plainest way.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setWindowTitle("Bare");
    setFixedSize(165, 117);
    for (int row = 0; row < 4; ++row) {
      auto* label = new QLabel(QString("Label %1").arg(row + 1), this);
      label->move(8, 7 + 24 * row);
      auto* edit = new QLineEdit("0.00", this);
      edit->setGeometry(60, 4 + 24 * row, 100, 20);
    }
    for (const char* caption : {"Stay-on-Top", "Calendar", "About", "View Readme.txt"}) {
      menu_.addAction(caption);
    }
  }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override { menu_.popup(event->globalPos()); }

 private:
  QMenu menu_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.show();
  return app.exec();
}
