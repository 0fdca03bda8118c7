#pragma once
// The calendar window: a month grid that opens on today's date.

#include <QDialog>

class TCalendarForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCalendarForm(QWidget* parent = nullptr);
};
