#include "MessageDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "ActivationSource.h"
#include "Beep.h"
#include "MessageLabel.h"

namespace quillo {

void ShowNotice(const QString& text) {
  Beep();

  // Parented to the active window so that it is transient for it and comes
  // in front of a top-most calculator window.
  QDialog dialog(QApplication::activeWindow());
  MarkAsNoticeBox(dialog);
  dialog.setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

  auto* message = new QLabel(&dialog);
  message->setObjectName("Message");

  auto* okButton = new QPushButton(QCoreApplication::translate("MessageDialog", "&OK"), &dialog);
  okButton->setObjectName("OKButton");
  okButton->setDefault(true);
  QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
  // No control here takes typing, so the access key works without Alt, in
  // either case, as Alt+O does.
  for (const QKeyCombination key :
       {QKeyCombination(Qt::Key_O), QKeyCombination(Qt::SHIFT, Qt::Key_O)}) {
    QObject::connect(new QShortcut(key, &dialog), &QShortcut::activated, okButton,
                     &QPushButton::click);
  }

  auto* layout = new QVBoxLayout(&dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(message);
  layout->addWidget(okButton, 0, Qt::AlignHCenter);

  const QRect screenArea = dialog.screen()->geometry();
  SetMessage(*message, dialog, text, screenArea);

  // The frame's size is known only once the window is shown, so the client
  // area is what is centred.
  dialog.adjustSize();
  dialog.setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog.size(), screenArea));
  dialog.exec();
}

}  // namespace quillo
