#pragma once
// The calendar window: a month grid that opens on today's date.

#include <QDialog>

#include "RegionalSettings.h"

class TCalendarForm : public QDialog {
  Q_OBJECT

 public:
  TCalendarForm(const quillo::RegionalSettings& settings, QWidget* parent);
};
