#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace quillo {

void ShowErrorBox(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Critical, caption, message + '.', QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace quillo
