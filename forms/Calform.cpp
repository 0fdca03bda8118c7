#include "Calform.h"

TCalendarForm::TCalendarForm(QWidget* parent) : QDialog(parent) {}
