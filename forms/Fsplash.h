#pragma once
// The splash window shown while start-up creates the windows. It has no
// behaviour of its own.

#include <QWidget>
#include <memory>

namespace Ui {
class TSplashForm;
}

namespace quillo {

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashForm(QWidget* parent = nullptr);
  ~TSplashForm() override;

  // Shows the window centred on the screen and returns once it is painted.
  // From then on it hides itself as soon as another window of the program
  // is shown (an error box during start-up), which it would cover.
  void ShowPainted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<Ui::TSplashForm> ui;
  bool painted_ = false;
};

}  // namespace quillo
