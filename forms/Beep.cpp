/*
 * Keeps one replaceable function, the system beep at first, which Beep() calls.
 */
#include "Beep.h"

#include <QApplication>
#include <utility>

namespace quillo {
namespace {

BeepFunction& CurrentBeep() {
  static BeepFunction beep = [] { QApplication::beep(); };
  return beep;
}

}  // namespace

void Beep() { CurrentBeep()(); }

// beep must not be empty, or Beep() would throw std::bad_function_call.
BeepFunction ReplaceBeepFunction(BeepFunction beep) {
  return std::exchange(CurrentBeep(), std::move(beep));
}

}  // namespace quillo
