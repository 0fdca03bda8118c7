#pragma once
// Answers every modal box that opens while it lives, the way a user would:
// notes what the box showed, then clicks its first button. Tests that make
// the program open a box read what it showed; a box nobody expected fails
// the test instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <functional>

struct ShownBox {
  QString caption;
  QString text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  QRect geometry;
  QRect screen;
  int textWidth = 0;
  int textHeight = 0;
  int beepsBefore = 0;  // beeps counted by the test when the box was up
};

class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<int()> beepCount = [] { return 0; })
      : beepCount_(std::move(beepCount)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start();
  }

  QList<ShownBox> boxes;

 private:
  void Answer() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    ShownBox box;
    box.caption = dialog->windowTitle();
    box.geometry = dialog->geometry();
    box.screen = dialog->screen()->geometry();
    box.beepsBefore = beepCount_();
    QList<QAbstractButton*> buttons;
    if (auto* messageBox = qobject_cast<QMessageBox*>(dialog)) {
      box.text = messageBox->text();
      box.icon = messageBox->icon();
      box.textFormat = messageBox->textFormat();
      buttons = messageBox->buttons();
    } else {
      if (auto* message = dialog->findChild<QLabel*>("Message")) {
        box.text = message->text();
        box.textFormat = message->textFormat();
        box.textWidth = message->width();
        box.textHeight = message->height();
      }
      if (dialog->findChild<QLabel*>("StopIcon") != nullptr) box.icon = QMessageBox::Critical;
      buttons = dialog->findChildren<QAbstractButton*>();
    }
    for (QAbstractButton* button : buttons) box.buttons << button->text();
    boxes << box;
    if (buttons.isEmpty()) {
      dialog->reject();
    } else {
      buttons.first()->click();
    }
  }

  std::function<int()> beepCount_;
  QTimer timer_;
};
