#include "Calform.h"

TCalendarForm::TCalendarForm(const quillo::RegionalSettings&, QWidget* parent) : QDialog(parent) {}
